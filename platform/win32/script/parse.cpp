// The script's lines: each verb and its arguments, checked before the
// program starts.
#include "script.h"

#include "../backend.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace win32 {

namespace {

// The # operator takes the argument unexpanded, so the same word gives both the text "VK_BACK" and
// the number it stands for.
#define VK_NAME(name) {#name, name}
const std::map<std::string, int> kKeyNames = {
    VK_NAME(VK_BACK),     VK_NAME(VK_TAB),      VK_NAME(VK_RETURN),    VK_NAME(VK_SHIFT),   VK_NAME(VK_CONTROL),
    VK_NAME(VK_MENU),     VK_NAME(VK_PAUSE),    VK_NAME(VK_CAPITAL),   VK_NAME(VK_ESCAPE),  VK_NAME(VK_SPACE),
    VK_NAME(VK_PRIOR),    VK_NAME(VK_NEXT),     VK_NAME(VK_END),       VK_NAME(VK_HOME),    VK_NAME(VK_LEFT),
    VK_NAME(VK_UP),       VK_NAME(VK_RIGHT),    VK_NAME(VK_DOWN),      VK_NAME(VK_INSERT),  VK_NAME(VK_DELETE),
    VK_NAME(VK_NUMPAD0),  VK_NAME(VK_NUMPAD1),  VK_NAME(VK_NUMPAD2),   VK_NAME(VK_NUMPAD3), VK_NAME(VK_NUMPAD4),
    VK_NAME(VK_NUMPAD5),  VK_NAME(VK_NUMPAD6),  VK_NAME(VK_NUMPAD7),   VK_NAME(VK_NUMPAD8), VK_NAME(VK_NUMPAD9),
    VK_NAME(VK_MULTIPLY), VK_NAME(VK_ADD),      VK_NAME(VK_SUBTRACT),  VK_NAME(VK_DECIMAL), VK_NAME(VK_DIVIDE),
    VK_NAME(VK_F1),       VK_NAME(VK_F2),       VK_NAME(VK_F3),        VK_NAME(VK_F4),      VK_NAME(VK_F5),
    VK_NAME(VK_F6),       VK_NAME(VK_F7),       VK_NAME(VK_F8),        VK_NAME(VK_F9),      VK_NAME(VK_F10),
    VK_NAME(VK_F11),      VK_NAME(VK_F12),      VK_NAME(VK_OEM_1),     VK_NAME(VK_OEM_PLUS), VK_NAME(VK_OEM_COMMA),
    VK_NAME(VK_OEM_MINUS), VK_NAME(VK_OEM_PERIOD), VK_NAME(VK_OEM_2),  VK_NAME(VK_OEM_3),   VK_NAME(VK_OEM_4),
    VK_NAME(VK_OEM_5),    VK_NAME(VK_OEM_6),    VK_NAME(VK_OEM_7),     VK_NAME(VK_LSHIFT),  VK_NAME(VK_RSHIFT),
    VK_NAME(VK_LCONTROL), VK_NAME(VK_RCONTROL), VK_NAME(VK_LMENU),     VK_NAME(VK_RMENU),   VK_NAME(VK_APPS),
};
#undef VK_NAME

// Reads a whole word as a decimal number and writes value only on success. The default range takes
// in 16-bit numbers, signed or unsigned.
bool ParseInt(const std::string& word, int& value, long low = -32768, long high = 65535)
{
    // Without this test an empty word would pass as 0, since strtol stops at once on the final
    // NUL.
    if (word.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise look like a new one.
    errno = 0;
    long parsed = std::strtol(word.c_str(), &end, 10);
    // The whole word must be used up: "12x" stops at the x and is refused.
    if (*end != '\0' || errno != 0 || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
}

// The order of the trials matters: a VK_ name, then a single letter or digit, then a number. So
// "5" is the digit key, code 53, "a" is 65, and "13" is the code of VK_RETURN. A code below 10
// needs a leading zero: "08" gives 8.
bool ParseKey(const std::string& word, int& key)
{
    auto named = kKeyNames.find(word);
    if (named != kKeyNames.end()) {
        key = named->second;
        return true;
    }
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        key = std::toupper(static_cast<unsigned char>(word[0]));
        return true;
    }
    return ParseInt(word, key, 1, 254);
}

// The rest of the line after its first word and one blank, without its line break.
std::string Rest(const std::string& line, const std::string& verb)
{
    // Skips exactly one character after the word, so further blanks belong to the text: "type  hi"
    // with two blanks gives " hi". For "pick 12 Foo", searching for "12" finds 5, and the text
    // starts at 8.
    size_t at = line.find(verb) + verb.size() + 1;
    // The test also keeps substr from throwing when the line ends right after the word.
    std::string rest = at < line.size() ? line.substr(at) : "";
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

}  // namespace

// Returns an empty string when the line is good, else the message that the player prints before it
// exits. The line must hold at least one word, as w[0] is read unchecked; the player skips blank
// lines beforehand.
std::string Parse(const std::string& line, Action& action)
{
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    action.verb = w[0];
    const std::string& verb = w[0];
    bool point = verb == "move" || verb == "mouse" || verb == "ldown" || verb == "lup" || verb == "rdown" ||
                 verb == "rup" || verb == "ldouble" || verb == "mdown" || verb == "mup";
    if (point) {
        bool withLeft = verb == "mouse" && w.size() == 4;
        // Only a mouse line may have a fourth word; for the other verbs withLeft is false and the
        // count must be 3.
        if (w.size() != 3 && !withLeft) return "expected: " + verb + " X Y";
        if (withLeft && w[3] != "left") return "expected: mouse X Y left";
        if (!ParseInt(w[1], action.x) || !ParseInt(w[2], action.y)) return "bad coordinates";
        action.left = withLeft;
        return "";
    }
    if (verb == "wheel") {
        // The count is tested first, so that the words read after it exist. The delta must fit a
        // signed 16-bit number.
        if (w.size() != 4 || !ParseInt(w[1], action.x) || !ParseInt(w[2], action.y) ||
            !ParseInt(w[3], action.delta, -32768, 32767)) {
            return "expected: wheel X Y DELTA";
        }
        return "";
    }
    if (verb == "size") {
        // The limits keep both sizes within a signed 16-bit number, as the player packs them into
        // the halves of an LPARAM.
        if (w.size() != 3 || !ParseInt(w[1], action.x, 0, 32767) || !ParseInt(w[2], action.y, 0, 32767)) {
            return "expected: size W H";
        }
        return "";
    }
    if (verb == "key") {
        if (w.size() < 2 || w.size() > 3 || !ParseKey(w[1], action.x) || (w.size() == 3 && w[2] != "down" && w[2] != "up")) {
            return "expected: key VK [down|up]";
        }
        // Empty text stands for a press and a release: the player presses unless it is "up" and
        // releases unless it is "down".
        action.text = w.size() == 3 ? w[2] : "";
        return "";
    }
    if (verb == "type") {
        action.text = Rest(line, verb);  // blanks included: they are typed too
        return action.text.empty() ? "expected: type TEXT" : "";
    }
    if (verb == "screenshot") {
        if (w.size() != 2) return "expected: screenshot FILE";
        // The file name is a single word, so it cannot hold blanks.
        action.text = w[1];
        return "";
    }
    if (verb == "wait") {
        // At most one day: 24 * 3600 * 1000 milliseconds.
        if (w.size() != 2 || !ParseInt(w[1], action.x, 0, 86400000)) return "expected: wait MS";
        return "";
    }
    // Has to come before the general answer case below, which takes numbers only. The -1 cannot be
    // mistaken for a button, as those start at 1.
    if (verb == "answer" && w.size() == 2 && w[1] == "escape") {
        action.x = -1;
        return "";
    }
    if (verb == "pick") {
        if (w.size() < 3 || !ParseInt(w[1], action.x) || action.x < 0) return "expected: pick ID TEXT";
        action.text = Rest(line, w[1]);  // blanks included: an item's text may hold some
        return "";
    }
    if (verb == "menu") {
        // Stands for no position given; a position on the line replaces it and must be 0 or more.
        action.y = -1;
        if (w.size() < 2 || w.size() > 3 || !ParseInt(w[1], action.x) || action.x < 0 ||
            (w.size() == 3 && (!ParseInt(w[2], action.y) || action.y < 0))) {
            return "expected: menu NUMBER [POSITION]";
        }
        return "";
    }
    if (verb == "answer" || verb == "click" || verb == "focus") {
        // An answer starts at 1 because the player keeps 0 for no answer yet; a control's ID may
        // be 0.
        if (w.size() != 2 || !ParseInt(w[1], action.x) || action.x < (verb == "answer" ? 1 : 0)) {
            return "expected: " + verb + " NUMBER";
        }
        return "";
    }
    for (const char* alone : {"close", "minimize", "restore", "maximize", "leave"}) {
        if (verb == alone) return w.size() == 1 ? "" : "expected: " + verb;
    }
    return "unknown action \"" + verb + "\"";
}

// Reads byte by byte so that a NUL is kept in the line, where the player looks for it as the last
// character. The line break is kept too.
bool ReadLine(std::FILE* file, std::string& line)
{
    line.clear();
    for (int c; (c = std::getc(file)) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n' || c == '\0' || line.size() > kLongestLine) return true;  // a bad line ends here
    }
    // A last line without a line break still counts. After a read error the result is false even
    // with part of a line read, and the player then asks ferror to tell this from the end of the
    // file.
    return !line.empty() && !std::ferror(file);
}

}  // namespace win32
