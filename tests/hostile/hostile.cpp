/*
 * Makes troublesome inputs for a set of small programs, runs a program on one and judges the
 * result, and keeps a failing input on disk. IsWindowed picks the path: a console program gets
 * text derived from the sample sessions in Subjects, a windowed one gets a script of user actions.
 * FixedInputs needs no seed, RandomInput draws from an engine the caller owns, and HostileInputs
 * joins the two. CheckRun puts the input into a Sandbox, starts the program and returns a text
 * that is empty on success. SaveReproducer and LoadReproducer share their file names through
 * InputFileName and DataFileName.
 */
#include "hostile.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/stat.h>

#include "sandbox.h"

namespace {

// A run that takes longer than this is taken for a hang: the slowest honest
// run (a 1 MiB line echoed code by code, under the sanitizers) takes well
// under a second.
const double kTimeLimitSeconds = 10;
const size_t kMiB = 1 << 20;

// What a program reads: valid sessions, each a list of answers, one per read.
using Subject = std::vector<std::vector<std::string>>;

// The keys are the console programs; a windowed program has no entry. The static map is built on
// the first call, which C++ makes safe when several threads arrive together, and the search does
// call this from several threads.
const std::map<std::string, Subject>& Subjects()
{
    static const std::map<std::string, Subject> subjects = {
        {"record_store", {{"0"}, {"16"}, {"48"}, {"64"}, {"8"}, {"-16"}, {"  +32"}}},
        {"record_store_b", {{"0"}, {"12"}, {"36"}, {"48"}, {"4"}, {"-12"}}},
        {"poem_file", {{"trois"}, {"un vers un peu plus long que les autres, et encore"}, {""}}},
        {"album_catalog",
         {{"Quatuor", "Automne", "1957", "4.5"}, {"Toto", "In love", "1982", "12"}, {"A", "B", "-3", "-0.25"}}},
        {"menu_choice", {{"1"}, {"2"}, {"3"}, {"+3"}, {"-1"}, {"  2abc"}}},
        {"keyboard_reads",
         {{"bonjour", "", "42", "1.5", "2.25"}, {"0123456789", "42", "0.1", "0.2"}, {"0123456789abc", "7", "1", "2"}}},
    };
    return subjects;
}

// Tokens that break naive input code: numbers outside 32 and 64 bits, lone
// and doubled signs, decimal commas, accented letters (Latin-1 and UTF-8),
// zero bytes, words longer than any buffer, bare white space.
const std::vector<std::string>& Tokens()
{
    // The tokens with a zero byte give their length, because a string built from a bare literal
    // would stop at that byte. In "1\0002" the octal escape takes three digits, so the token is
    // three bytes: '1', zero, '2'.
    static const std::vector<std::string> tokens = {
        "2147483648", "-2147483649", "4294967296", "99999999999999999999999999",
        "-9223372036854775809", "18446744073709551616", "1e400", "-1e400", "1e-400",
        "3.4e38", "3.5e38", "nan", "inf", "0x10", "+", "-", "+-1", "--5", "- 5", "+ ", "4,5",
        "1,5", "0,1", ",", ".", "", " ", "\t", "\r", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9",
        std::string("\0", 1), std::string("1\0002", 3), "123456789012",
        "abcdefghijklmnopqrstuvwxyzabcdefghijklm", std::string(100, 'w'), "%s%n%d",
    };
    return tokens;
}

// Ends each answer with a line break, the last one included: {"A", "B"} becomes "A\nB\n", and an
// empty answer becomes a bare line break, as if the user had just pressed Enter.
std::string Join(const std::vector<std::string>& answers)
{
    std::string text;
    for (const std::string& answer : answers) text += answer + "\n";
    return text;
}

// The poem files of the fixed inputs (the first goes with every typed one):
// empty, ordinary, without a final line break, with lines at the
// 49-character limit of a piece.
const std::vector<std::string>& FixedPoems()
{
    // FixedInputs takes element 0 as the file for the typed inputs, so the order matters. The 14
    // of the last poem is its full byte count, zero byte included; it must follow any change to
    // the literal.
    static const std::vector<std::string> poems = {
        "un\ndeux\n", "", "un\ndeux", std::string(49, 'p') + "\n" + std::string(50, 'q'),
        std::string("nul\0octet\n\xE9\xFF\r\n", 14),
    };
    return poems;
}

// Where a saved folder keeps the input: standard input, or the script.
std::string InputFileName(const std::string& program)
{
    return IsWindowed(program) ? "script.txt" : "stdin";
}

// The data file a run starts with, if the program has one.
std::string DataFileName(const std::string& program)
{
    // An empty name means that the program has no data file. CheckRun and SaveReproducer ask for
    // the name only for poem_file or when the input carries data, so they do not build a path from
    // an empty name.
    if (program == "poem_file") return "poem_file.txt";
    if (program == "menu_window") return "MSFicone.ico";
    return "";
}

// Leaves the data file empty; FixedInputs fills it in afterwards for poem_file.
void Add(std::vector<HostileInput>& inputs, const std::string& kind, const std::string& input)
{
    inputs.push_back({kind, input, ""});
}

// Applies three kinds of change to each valid session: cut it, swap one answer for a token, or
// swap one answer for a huge line. Inputs that do not depend on a session come last, once each.
std::vector<HostileInput> FixedStdin(const Subject& subject)
{
    std::vector<HostileInput> inputs;
    for (const auto& answers : subject) {
        const std::string session = Join(answers);
        // The bound is inclusive, so the uncut session is tried too. For {"0"} the session is
        // "0\n" and the cuts give "", "0" and "0\n".
        for (size_t cut = 0; cut <= session.size(); cut++) {
            Add(inputs, "séance valide coupée à l'octet " + std::to_string(cut), session.substr(0, cut));
        }
        for (size_t slot = 0; slot < answers.size(); slot++) {
            for (const std::string& token : Tokens()) {
                // Starts again from the valid answers for each token, so one answer is wrong at a
                // time and the reads before it still get what they expect.
                std::vector<std::string> changed = answers;
                changed[slot] = token;
                Add(inputs, "réponse " + std::to_string(slot) + " remplacée par un jeton", Join(changed));
            }
            std::vector<std::string> huge = answers;
            huge[slot] = std::string(kMiB, 'x');
            Add(inputs, "une ligne de 1 Mio pour réponse " + std::to_string(slot), Join(huge));
        }
    }
    Add(inputs, "un nombre de 1 Mio", std::string(kMiB, '9') + "\n");
    Add(inputs, "une ligne de 1 Mio sans fin de ligne", std::string(kMiB, 'y'));
    Add(inputs, "1 Mio d'octets nuls", std::string(kMiB, '\0'));
    std::string high(kMiB, '\0');
    // Cycles through 0x80 to 0xFF: index 0 gives 0x80, 127 gives 0xFF, 128 gives 0x80 again. No
    // byte is a line break, so the whole MiB is one unfinished line.
    for (size_t i = 0; i < high.size(); i++) high[i] = static_cast<char>(0x80 + i % 0x80);
    Add(inputs, "1 Mio d'octets 0x80 à 0xFF", high);
    for (const char* blanks : {"\n", "\n\n\n\n\n\n", " ", "   \t  \n \n\r\n\v\f"}) {
        Add(inputs, "rien que des blancs et des fins de ligne", blanks);
    }
    Add(inputs, "64 Kio de fins de ligne", std::string(1 << 16, '\n'));
    return inputs;
}

// Gives 0 to bound - 1. The bound must be at least 1: zero would divide by zero, and a negative
// one would turn into a huge unsigned number. The result depends on the engine's output alone, not
// on a library's distribution classes.
int Below(std::mt19937_64& random, int bound)
{
    return static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

// A length that is mostly short and now and then long.
size_t RandomLength(std::mt19937_64& random)
{
    // Picks a scale first, then a length from 0 to that scale inclusive. Four scales in five stay
    // at 600 or less, yet 9000 can still come up. The 5 in the draw must match the size of the
    // table.
    static const int kScales[] = {4, 16, 80, 600, 9000};
    return static_cast<size_t>(Below(random, kScales[Below(random, 5)] + 1));
}

// Both ends are included: 0 and 255 make the draw Below(256), which covers each byte value.
std::string RandomBytes(std::mt19937_64& random, size_t length, int low, int high)
{
    std::string bytes;
    for (size_t i = 0; i < length; i++) bytes += static_cast<char>(low + Below(random, high - low + 1));
    return bytes;
}

// The alphabet must not be empty, or Below would get a bound of zero. Characters are drawn as
// single bytes, so a UTF-8 character in the alphabet can come out in pieces.
std::string RandomOf(std::mt19937_64& random, const std::string& alphabet, size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; i++) text += alphabet[static_cast<size_t>(Below(random, static_cast<int>(alphabet.size())))];
    return text;
}

const std::string& RandomToken(std::mt19937_64& random)
{
    return Tokens()[static_cast<size_t>(Below(random, static_cast<int>(Tokens().size())))];
}

const std::vector<std::string>& RandomSession(std::mt19937_64& random, const Subject& subject)
{
    return subject[static_cast<size_t>(Below(random, static_cast<int>(subject.size())))];
}

// A valid session with one to four random changes.
std::string Damaged(std::mt19937_64& random, const Subject& subject)
{
    // The changes apply one after another to the same text, so a later one may hit what an earlier
    // one inserted.
    std::string text = Join(RandomSession(random, subject));
    for (int changes = 1 + Below(random, 4); changes > 0; changes--) {
        // The + 1 lets a change fall at the very end of the text, and keeps the bound at 1 when an
        // earlier erase has left the text empty.
        size_t at = static_cast<size_t>(Below(random, static_cast<int>(text.size()) + 1));
        switch (Below(random, 5)) {
        // At the end position there is no byte to replace, so this change is dropped; the
        // insertions below accept that position.
        case 0: if (at < text.size()) text[at] = static_cast<char>(Below(random, 256)); break;
        case 1: text.insert(at, RandomToken(random)); break;
        // The length may run past the end; erase then stops at the end of the text.
        case 2: text.erase(at, RandomLength(random)); break;
        case 3: text.insert(at, std::string(RandomLength(random), static_cast<char>(Below(random, 256)))); break;
        // Doubles a piece in place: for "0\n" at position 0 with length 2 the text becomes
        // "0\n0\n". substr makes a copy first, so the insertion does not read from the text it is
        // moving.
        default: text.insert(at, text.substr(at, RandomLength(random))); break;
        }
    }
    return text;
}

// Tokens and answers strung together with random separators.
std::string TokenSoup(std::mt19937_64& random, const Subject& subject)
{
    // The empty separator glues neighbours into new tokens: "-" followed by "--5" reads as "---5".
    // The draw below uses 6, the size of this table.
    static const std::string kSeparators[] = {"\n", " ", "\t", "", "\r\n", "\n\n"};
    std::string text;
    for (int count = 1 + Below(random, 8); count > 0; count--) {
        const auto& answers = RandomSession(random, subject);
        text += Below(random, 2) ? RandomToken(random) : answers[static_cast<size_t>(Below(random, static_cast<int>(answers.size())))];
        text += kSeparators[Below(random, 6)];
    }
    return text;
}

// Leaves the data file empty in each case; RandomInput adds a poem when the program needs one.
HostileInput RandomStdin(std::mt19937_64& random, const Subject& subject)
{
    switch (Below(random, 6)) {
    case 0: return {"des octets au hasard", RandomBytes(random, RandomLength(random), 0, 255), ""};
    case 1: {
        std::string text = Damaged(random, subject);
        for (int zeros = 1 + Below(random, 4); zeros > 0; zeros--) {
            // Inserts rather than overwrites, so the zero bytes add to the damaged session without
            // removing anything. The + 1 allows the end position and an empty text.
            text.insert(static_cast<size_t>(Below(random, static_cast<int>(text.size()) + 1)), 1, '\0');
        }
        return {"des octets nuls dans une séance", text, ""};
    }
    case 2: return {"des octets 0x80 à 0xFF et des fins de ligne",
                    RandomOf(random, "\x80\xA0\xE9\xEA\xFF\xC3\xA9\n", RandomLength(random)), ""};
    case 3: return {"rien que des blancs et des fins de ligne", RandomOf(random, " \t\n\r\v\f", RandomLength(random)), ""};
    case 4: return {"une séance abîmée", Damaged(random, subject), ""};
    default: return {"des jetons gênants", TokenSoup(random, subject), ""};
    }
}

// A poem file that any user could have left: lines of any length, with or
// without a final line break, with zero bytes or bytes 0x80 to 0xFF.
std::string RandomPoem(std::mt19937_64& random)
{
    std::string poem;
    // Zero turns, one case in twelve, leave an empty file. The count is of pieces rather than
    // lines, since random bytes may contain line breaks of their own.
    for (int lines = Below(random, 12); lines > 0; lines--) {
        // One piece in four has 45 to 54 characters, so that lengths just below, at and just above
        // 49 come up often; the others follow the general spread of lengths.
        size_t length = static_cast<size_t>(Below(random, 4) == 0 ? 45 + Below(random, 10) : RandomLength(random));
        poem += Below(random, 3) ? RandomOf(random, "abc de\xE9\t", length) : RandomBytes(random, length, 0, 255);
        // One time in five the line break is left out: the piece then runs into the next one, or
        // the file ends without a line break.
        if (Below(random, 5)) poem += "\n";
    }
    return poem;
}

// What poem_file appends: the first line typed, up to 79 bytes with its
// line break, written with fputs, hence up to its first zero byte.
std::string TypedLine(const std::string& input)
{
    // Keeps the line break when there is one, otherwise takes the whole input. "trois\n" gives 6
    // bytes, while a line of 100 characters gives its first 79 and no line break. CheckRun
    // compares the file with this result.
    size_t lineEnd = input.find('\n');
    lineEnd = lineEnd == std::string::npos ? input.size() : lineEnd + 1;
    std::string line = input.substr(0, std::min<size_t>(79, lineEnd));
    // Without a zero byte find returns npos and substr keeps the whole line; "ab", zero, "c\n" is
    // reduced to "ab".
    return line.substr(0, line.find('\0'));
}

// ------------------------------------------------------------ window scripts

// Coordinates a script may give: the extremes the layer takes (a 16-bit
// pattern, signed or not), the edges of the windows, and any value between.
std::string Point(std::mt19937_64& random)
{
    static const int kEdges[] = {-32768, -32767, -8, -1, 0, 1, 449, 450, 639, 640, 32767, 32768, 65534, 65535};
    std::string point;
    for (int i = 0; i < 2; i++) {
        // Half the values are edges. The others span 98304 values, from -32768 + 0 to -32768 +
        // 98303 = 65535, which covers both the signed and the unsigned reading of 16 bits.
        int value = Below(random, 2) ? kEdges[Below(random, 14)] : -32768 + Below(random, 65535 + 32768 + 1);
        point += (i ? " " : "") + std::to_string(value);
    }
    return point;
}

// Known and unknown menu identifiers, and answers to the boxes.
std::string Number(std::mt19937_64& random, int low)
{
    static const int kKnown[] = {9901, 9902, 1, 2, 7, 9900, 9903, 65535};
    // The second branch gives low to 65535. The known values contain no zero, so a caller that
    // passes 1, as "answer" does, never gets 0.
    return std::to_string(Below(random, 2) ? kKnown[Below(random, 8)] : low + Below(random, 65536 - low));
}

// A key as a script names it: a VK_ name, a letter or digit, or any number a key may have.
std::string Key(std::mt19937_64& random)
{
    static const char* const kNames[] = {"VK_MENU", "VK_F4", "VK_F10", "VK_RETURN", "VK_ESCAPE", "VK_SHIFT",
                                         "VK_CONTROL", "VK_TAB", "A", "z", "7", "VK_LEFT"};
    // The numeric branch gives 1 to 254; the named branch must draw below the table's 12 entries.
    return Below(random, 2) ? kNames[Below(random, 12)] : std::to_string(1 + Below(random, 254));
}

// The user's other actions: keys, typing, the wheel, the middle button,
// sizes from nothing to the largest, the title bar's buttons, time passing.
std::string OtherAction(std::mt19937_64& random)
{
    static const char* const kStates[] = {"", " down", " up"};
    static const int kSizes[] = {0, 1, 100, 434, 1280, 4096, 32767};
    switch (Below(random, 8)) {
    case 0: return "key " + Key(random) + kStates[Below(random, 3)];
    // The remainder plus one gives 1 to 40 bytes, so there is always something to type. The bytes
    // of the accented letter and the euro sign are drawn separately, which yields broken UTF-8 as
    // well as whole characters.
    case 1: return "type " + RandomOf(random, "abc \xC3\xA9\xE2\x82\xAC!&1", 1 + RandomLength(random) % 40);
    case 2: return "wheel " + Point(random) + " " + std::to_string(Below(random, 65536) - 32768);
    case 3: return (Below(random, 2) ? "mdown " : "mup ") + Point(random);
    case 4: return "size " + std::to_string(kSizes[Below(random, 7)]) + " " + std::to_string(kSizes[Below(random, 7)]);
    // Two waits in three are below 100; the others go up to 86399999, so that long and short
    // pauses mix in one script.
    case 5: return "wait " + std::to_string(Below(random, 3) ? Below(random, 100) : Below(random, 86400000));
    case 6: return Below(random, 2) ? "answer escape" : "key VK_RETURN";
    default: {
        static const char* const kButtons[] = {"minimize", "restore", "maximize"};
        return kButtons[Below(random, 3)];
    }
    }
}

std::string RandomAction(std::mt19937_64& random)
{
    static const char* const kPointActions[] = {"move", "mouse", "ldown", "lup", "rdown", "rup", "ldouble"};
    // The repeated labels are weights out of 16: seven for the pointer, two for menus, one each
    // for an answer, a close and a line without action, and the remaining four for OtherAction. A
    // close may be followed by further actions, as RandomScript does not stop at it.
    switch (Below(random, 16)) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: {
        std::string verb = kPointActions[Below(random, 7)];
        // The " left" suffix goes with "mouse" alone. The && also means that the other verbs do
        // not use up a random number here.
        return verb + " " + Point(random) + (verb == "mouse" && Below(random, 2) ? " left" : "");
    }
    case 7: case 8: return "menu " + Number(random, 0);
    case 9: return "answer " + Number(random, 1);
    case 10: return "close";
    case 11: return Below(random, 2) ? "# " + RandomOf(random, "abc 123", 12) : RandomOf(random, " \t\v\f\r", 3);
    default: return OtherAction(random);
    }
}

std::string MouseStorm(std::mt19937_64& random, int moves)
{
    std::string storm;
    for (; moves > 0; moves--) storm += "mouse " + Point(random) + (Below(random, 2) ? " left\n" : "\n");
    return storm;
}

std::string RandomScript(std::mt19937_64& random)
{
    std::string script;
    // Up to 39 entries, possibly none. About one in twelve is a storm of 20 to 419 moves, so a
    // script can be far longer than the count suggests.
    for (int count = Below(random, 40); count > 0; count--) {
        if (Below(random, 12) == 0) {
            script += MouseStorm(random, 20 + Below(random, 400));
        } else {
            script += RandomAction(random) + (Below(random, 8) ? "\n" : "\r\n");
        }
    }
    return script;
}

// One session that does everything once, for both programs.
const std::string kFullSession =
    "move -8 -8\nmouse 123 45\nmouse 123 45 left\nldown 1 1\nlup 1 1\nanswer 2\nrdown 2 2\nrup 2 2\n"
    "ldouble 3 3\nmenu 9902\nmenu 4\nmove 65535 65535\nmouse -32768 -32768 left\nmenu 9901\n"
    "mouse 5 5\nclose\n";

const std::string& IconFile()
{
    // The file is read once, at the first call. If it cannot be opened the result is empty, which
    // the callers treat as a run without an icon.
    static const std::string icon = [] {
        std::string bytes;
        std::FILE* file = std::fopen(COURSE_DATA_DIR "/MSFicone.ico", "rb");
        if (file == nullptr) return bytes;
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
        std::fclose(file);
        return bytes;
    }();
    return icon;
}

std::vector<HostileInput> FixedScripts(const std::string& program)
{
    const std::string icon = program == "menu_window" ? IconFile() : "";
    std::vector<HostileInput> inputs;
    // The value 0 stands for the empty script; after that, end is the position of each line break
    // in turn. The first cut is "", the second "move -8 -8\n" (line break at 10, so 11 bytes), the
    // last the full session, and npos ends the loop.
    for (size_t end = 0; end != std::string::npos; end = kFullSession.find('\n', end + 1)) {
        std::string cut = kFullSession.substr(0, end == 0 ? 0 : end + 1);
        inputs.push_back({"la séance complète coupée après une ligne", cut, ""});
        if (!icon.empty()) inputs.push_back({"la séance complète coupée après une ligne, avec l'icône", cut, icon});
    }
    for (const char* verb : {"move", "mouse", "ldown", "lup", "rdown", "rup", "ldouble", "mdown", "mup"}) {
        for (const char* point : {"-32768 -32768", "65535 65535", "-1 65535", "0 0"}) {
            const std::string line = std::string(verb) + " " + point + "\n";
            inputs.push_back({"une action à un extrême", line, ""});
            // The line alone tests a script that ends without closing; this form tests an orderly
            // end after the same action.
            inputs.push_back({"une action à un extrême, puis close", line + "close\n", ""});
        }
    }
    for (const char* id : {"0", "9900", "9901", "9902", "9903", "65535"}) {
        inputs.push_back({"un identifiant de menu", "menu " + std::string(id) + "\nrdown 1 1\n", ""});
    }
    for (const char* script : {"size 32767 32767\nmaximize\nminimize\nsize 0 0\nrestore\nmouse 1 1\n",
                               "minimize\nrdown 1 1\nldown 1 1\nmenu 9902\nrestore\n",
                               "key VK_MENU down\nkey VK_F4\nkey VK_MENU up\nrdown 1 1\n",
                               "rdown 1 1\nkey VK_TAB\nkey VK_ESCAPE\nkey VK_RETURN\nwheel -32768 65535 -32768\n",
                               "type \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xFF\nwait 86400000\n",
                               "", "close\n", "close\nclose\nmenu 9902\n", "answer 65535\nanswer 1\n",
                               "# note\n\n \t\v\f\r\n\r\nrdown 1 1\r\n", "menu 9901\nmenu 9901\nclose\n"}) {
        inputs.push_back({"un court script", script, ""});
    }
    inputs.push_back({"une ligne de commentaire de 1 Mio", "# " + std::string(kMiB, 'x') + "\nrdown 1 1\n", ""});
    // 2000 moves: each costs about 0.7 ms under the sanitizers, and 5000 went
    // past the 10 s limit in the full parallel run on a loaded machine.
    std::mt19937_64 random(1);
    // The engine has a constant seed, so the storm belongs to the fixed inputs and is the same on
    // each call.
    inputs.push_back({"une tempête de 2000 mouvements de souris", MouseStorm(random, 2000), icon});
    return inputs;
}

const Subject& SubjectOf(const std::string& program)
{
    // at() throws for a name without sessions, so callers must deal with the windowed programs
    // first, as FixedInputs and RandomInput do.
    return Subjects().at(program);
}

}  // namespace

bool IsWindowed(const std::string& program)
{
    return program == "mouse_coords" || program == "menu_window";
}

const std::vector<std::string>& HostilePrograms()
{
    // LoadReproducer accepts just these names. A console program added here also needs an entry in
    // Subjects, and a windowed one must be known to IsWindowed.
    static const std::vector<std::string> programs = {
        "record_store", "record_store_b", "poem_file", "album_catalog", "menu_choice", "keyboard_reads",
        "mouse_coords", "menu_window",
    };
    return programs;
}

std::vector<HostileInput> FixedInputs(const std::string& program)
{
    if (IsWindowed(program)) return FixedScripts(program);
    std::vector<HostileInput> inputs = FixedStdin(SubjectOf(program));
    if (program == "poem_file") {
        // The typed inputs share one ordinary poem; the loop below then varies the poem against
        // three short inputs, so the two lists are not multiplied together.
        for (HostileInput& input : inputs) input.dataFile = FixedPoems()[0];
        for (const std::string& poem : FixedPoems()) {
            for (const char* typed : {"trois\n", "", "sans fin"}) {
                inputs.push_back({"un fichier de poème à lui", typed, poem});
            }
        }
    }
    return inputs;
}

HostileInput RandomInput(const std::string& program, std::mt19937_64& random)
{
    if (IsWindowed(program)) {
        // The draw comes second, so a program other than menu_window does not use up a random
        // number for it.
        bool withIcon = program == "menu_window" && Below(random, 2);
        return {"un script au hasard", RandomScript(random), withIcon ? IconFile() : ""};
    }
    HostileInput input = RandomStdin(random, SubjectOf(program));
    if (program == "poem_file") input.dataFile = RandomPoem(random);
    return input;
}

// The count is a goal, not a limit: when the fixed inputs already exceed it, they are still
// returned in full. For one seed, a larger count lengthens the list without changing its
// beginning, so an index keeps its meaning.
std::vector<HostileInput> HostileInputs(const std::string& program, std::uint64_t seed, size_t count)
{
    std::vector<HostileInput> inputs = FixedInputs(program);
    std::mt19937_64 random(seed);
    while (inputs.size() < count) inputs.push_back(RandomInput(program, random));
    return inputs;
}

std::string CheckRun(const std::string& program, const HostileInput& input)
{
    Sandbox box;
    // An empty poem is written as an empty file, while an empty icon means no file at all; hence
    // the separate test for poem_file.
    if (program == "poem_file" || !input.dataFile.empty()) box.write(DataFileName(program), input.dataFile);
    RunResult r;
    if (IsWindowed(program)) {
        box.write("script.txt", input.input);
        box.setEnv("WIN32_SCRIPT", box.path("script.txt"));
        // Keeps the settings of the developer's own session out of the run, so that a script
        // behaves the same on a desktop and on a machine without a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WIN32_TRACE"}) box.unsetEnv(name);
        r = box.run(program, "", {}, kTimeLimitSeconds);
    } else {
        r = box.run(program, input.input, {}, kTimeLimitSeconds);
    }
    if (r.timedOut) {
        return "pas fini au bout de " + std::to_string(static_cast<int>(kTimeLimitSeconds)) + " s";
    }
    // Comes before the test of the exit code, because a sanitizer usually makes the program exit
    // with an error too, and its report says more than the number.
    if (!r.sanitizerReport.empty()) {
        return "rapport d'un sanitizer (code de sortie " + std::to_string(r.status) + "), sortie d'erreur :\n" + r.err;
    }
    if (r.status != 0) return "code de sortie " + std::to_string(r.status) + " au lieu de 0 ; sortie d'erreur :\n" + r.err;
    if (program == "poem_file") {
        // The old content must survive byte for byte, with nothing added between: "un\ndeux" and
        // "trois\n" must give "un\ndeuxtrois\n".
        std::string expected = input.dataFile + TypedLine(input.input);
        std::string actual = box.read("poem_file.txt");
        if (actual != expected) return "poem_file.txt n'est pas son ancien contenu suivi de la ligne tapée (" + FirstDifference(expected, actual) + ")";
    }
    return "";
}

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// On failure the caller's text is left as it was; on success its old content is replaced. An empty
// file counts as success.
bool ReadFile(const std::string& path, std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    bytes.clear();
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    return true;
}

}  // namespace

std::string SaveReproducer(const std::string& program, const HostileInput& input, const std::string& name)
{
    // The parent folder is made before its child. mkdir fails when a folder already exists, which
    // is ignored, so saving again under the same name writes into the same folder.
    const std::string folder = std::string(HOSTILE_FAILURES_DIR) + "/" + program + "-" + name;
    ::mkdir(HOSTILE_FAILURES_DIR, 0755);
    ::mkdir(folder.c_str(), 0755);
    WriteFile(folder + "/program", program + "\n");
    WriteFile(folder + "/" + InputFileName(program), input.input);
    std::string copy;
    // The same condition as in CheckRun, so the folder holds a data file exactly when the run was
    // given one.
    if (program == "poem_file" || !input.dataFile.empty()) {
        WriteFile(folder + "/" + DataFileName(program), input.dataFile);
        // The command works on a copy in a temporary folder, since poem_file changes its data
        // file; the saved one stays ready for the next replay.
        copy = "cp '" + folder + "/" + DataFileName(program) + "' . && ";
    }
    const std::string executable = "'" + ProgramPath(program) + "'";
    const std::string start = IsWindowed(program)
        ? "env -u DISPLAY -u WAYLAND_DISPLAY WIN32_SCRIPT='" + folder + "/script.txt' " + executable
        : executable + " < '" + folder + "/stdin'";
    return "Entrée enregistrée dans " + folder + "\nPour la rejouer : ./course fuzz replay '" + folder + "'\n" +
           "       ou bien : (cd \"$(mktemp -d)\" && " + copy + start + ")";
}

bool LoadReproducer(const std::string& folder, std::string& program, HostileInput& input)
{
    if (!ReadFile(folder + "/program", program)) return false;
    program = program.substr(0, program.find('\n'));
    // The name comes from a file, so it is checked against the known programs before it is used to
    // choose file names or a program to run.
    if (std::find(HostilePrograms().begin(), HostilePrograms().end(), program) == HostilePrograms().end()) return false;
    input.kind = "enregistrée dans " + folder;
    // The data file is optional for menu_window; clearing it first keeps a caller's earlier
    // content from passing for an icon.
    input.dataFile.clear();
    const bool dataFileFound = !DataFileName(program).empty() && ReadFile(folder + "/" + DataFileName(program), input.dataFile);
    // The input must be present in any case, the data file just for poem_file. On false, the
    // output arguments may already be partly filled.
    return ReadFile(folder + "/" + InputFileName(program), input.input) && (dataFileFound || program != "poem_file");
}
