// The four file examples: binary records, their own executable, a poem file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

#include "platform.h"
#include "sandbox.h"

namespace {

// Bytes from the hexadecimal notation "41 41 00 ...".
std::string Hex(const std::string& text)
{
    std::string bytes;
    // A byte takes three characters, two digits and a blank, hence the step. The bound needs two
    // characters to be left: "41 00 " is read at 0 and 3, and the final blank is ignored.
    for (size_t i = 0; i + 1 < text.size(); i += 3) {
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

// ---------------------------------------------------------------- record_store

std::string StoreSlot(const std::string& ndx, const std::string& debut, const std::string& numelem,
                      const std::string& reference, const std::string& prix)
{
    // The values come as finished text, so the caller chooses the padding: a reference is passed
    // as " 2340" where the program is expected to print five columns.
    return "\n\n Indice ndx = " + ndx + "\n Debut   = " + debut + "\n Numelem = " + numelem +
           "\n Reference: " + reference + "\n     Prix : " + prix;
}

// The table is expected at the start of each run, before the prompt and even when the file cannot
// be opened.
const std::string kStoreTable = StoreSlot("0", "AAAA", "0", " 2340", "3.40") +
                                StoreSlot("1", "AAAA", "1", "87520", "75.20") +
                                StoreSlot("2", "AAAA", "2", "  124", "12.40") +
                                StoreSlot("3", "AAAA", "3", "12520", "25.20") +
                                StoreSlot("4", "AAAA", "4", " 1987", "9.87");
const std::string kStorePrompt = "\n\nSaisir 0, 16, 32 ou 48 :\n";
// One row per 16-byte record, 80 bytes in all. The blank ending each row matters: the literals are
// joined, and Hex would lose its step of three without it.
const std::string kStoreFile = Hex(
    "41 41 41 41 00 00 00 00 24 09 00 00 9A 99 59 40 "
    "41 41 41 41 01 00 00 00 E0 55 01 00 66 66 96 42 "
    "41 41 41 41 02 00 00 00 7C 00 00 00 66 66 46 41 "
    "41 41 41 41 03 00 00 00 E8 30 00 00 9A 99 C9 41 "
    "41 41 41 41 04 00 00 00 C3 07 00 00 85 EB 1D 41 ");

// One run of the program: what is typed, and the two parts of the output that depend on it.
struct OffsetCase {
    const char* title;
    std::string input;
    std::string decala;    // the number echoed on the offset line
    std::string readBack;  // the two slot displays after the read
};

// The slots as they stand before the read, when nothing replaces them.
const std::string kStoreUntouched =
    StoreSlot("0", "AAAA", "0", " 2340", "3.40") + StoreSlot("1", "AAAA", "1", "87520", "75.20");

// A slot that a read cannot fill is expected to keep its earlier content. At offset 64 only 16 of
// the 80 bytes are left, so slot 0 takes record 4 while slot 1 still shows record 1; from 80 on,
// both slots stay as they were. The table uses kStoreUntouched, which must stay defined above it,
// since these objects are initialized in order of appearance.
const OffsetCase kStoreCases[] = {
    {"offset 0 shows records 0 and 1", "0\n", "0", kStoreUntouched},
    {"offset 16 shows records 1 and 2", "16\n", "16",
     StoreSlot("0", "AAAA", "1", "87520", "75.20") + StoreSlot("1", "AAAA", "2", "  124", "12.40")},
    {"offset 48 shows records 3 and 4", "48\n", "48",
     StoreSlot("0", "AAAA", "3", "12520", "25.20") + StoreSlot("1", "AAAA", "4", " 1987", "9.87")},
    {"offset 64 reads record 4, then the end of the file", "64\n", "64",
     StoreSlot("0", "AAAA", "4", " 1987", "9.87") + StoreSlot("1", "AAAA", "1", "87520", "75.20")},
    {"offset 80 reads nothing", "80\n", "80", kStoreUntouched},
    {"offset 8 takes the bytes found there", "8\n", "8",
     // Debut from bytes 24 09; numelem the price bytes of record 0; reference
     // the marker AAAA of record 1; prix the record number 1 as a float.
     StoreSlot("0", "$\t", "1079613850", "1094795585", "0.00") +
         StoreSlot("1", "\xE0U\x01", "1117152870", "1094795585", "0.00")},
    {"a negative offset leaves the position at the end", "-16\n", "-16", kStoreUntouched},
    {"text without digits gives 0", "abc\n", "0", kStoreUntouched},
    {"an empty line gives 0", "\n", "0", kStoreUntouched},
    {"blanks and a sign before the digits", "  +16xyz\n", "16",
     StoreSlot("0", "AAAA", "1", "87520", "75.20") + StoreSlot("1", "AAAA", "2", "  124", "12.40")},
    {"a ten-digit line keeps its first nine digits", "1234567890\n", "123456789", kStoreUntouched},
    {"input already at its end gives 0", "", "0", kStoreUntouched},
    {"a line without its line break", "32", "32",
     StoreSlot("0", "AAAA", "2", "  124", "12.40") + StoreSlot("1", "AAAA", "3", "12520", "25.20")},
};

// Carries no state: it only gives the test its parameter type, and each case builds its own
// sandbox.
class RecordStore : public testing::TestWithParam<OffsetCase> {};

// Compares the complete output, not extracts, so a stray blank or line break fails the case.
TEST_P(RecordStore, ShowsWhichRecordLandedInEachSlot)
{
    const OffsetCase& c = GetParam();
    Sandbox box;
    RunResult r = box.run("record_store", c.input);
    std::string expected = kStoreTable + kStorePrompt + "\n\n DECALA = " + c.decala + c.readBack;
    EXPECT_BYTES(expected, r.out);
    EXPECT_EQ(0, r.status);
    // The offset only steers the read, so the same five records must be in the file after every
    // case.
    EXPECT_BYTES(kStoreFile, box.read("record_store.bin"));
}

INSTANTIATE_TEST_SUITE_P(Offsets, RecordStore, testing::ValuesIn(kStoreCases), TitleName());

// The old file is longer than the 80 bytes written, and offset 96 lies between the two sizes. If
// the old content survived, the read would find Z there instead of the end of the file, and the
// final comparison would see the remaining 120 bytes.
TEST(RecordStoreFile, AnOlderFileIsEmptiedFirst)
{
    Sandbox box;
    box.write("record_store.bin", std::string(200, 'Z'));
    RunResult r = box.run("record_store", "96\n");
    EXPECT_BYTES(kStoreTable + kStorePrompt + "\n\n DECALA = 96" + kStoreUntouched, r.out);
    EXPECT_BYTES(kStoreFile, box.read("record_store.bin"));
}

// The table still appears, because it is printed before the file is opened, but the prompt does
// not: the program must stop without asking for an offset.
TEST(RecordStoreFile, CannotBeCreated)
{
    Sandbox box;
    box.makeDir("record_store.bin");  // a folder blocks the file, even for root
    RunResult r = box.run("record_store", "16\n");
    EXPECT_BYTES(kStoreTable + "Ouverture impossible\n", r.out);
    EXPECT_EQ(1, r.status);
}

// -------------------------------------------------------------- record_store_b

std::string SlotB(const std::string& numelem, const std::string& reference, const std::string& prix)
{
    // This record has no Debut field, which makes it 12 bytes long instead of 16 and changes the
    // useful offsets accordingly.
    return "\n\n Numelem = " + numelem + "\n Reference: " + reference + "\n     Prix : " + prix;
}

const std::string kStoreBTable = SlotB("0", " 2340", "3.40") + SlotB("1", "87520", "75.20") +
                                 SlotB("2", "  124", "12.40") + SlotB("3", "12520", "25.20") +
                                 SlotB("4", " 1987", "9.87");
const std::string kStoreBPrompt = "\n\nSaisir 0, 12, 24 ou 36 :\n";
// Five rows of 12 bytes, 60 in all, so an offset of 60 or more finds nothing to read.
const std::string kStoreBFile = Hex(
    "00 00 00 00 24 09 00 00 9A 99 59 40 "
    "01 00 00 00 E0 55 01 00 66 66 96 42 "
    "02 00 00 00 7C 00 00 00 66 66 46 41 "
    "03 00 00 00 E8 30 00 00 9A 99 C9 41 "
    "04 00 00 00 C3 07 00 00 85 EB 1D 41 ");
const std::string kStoreBUntouched = SlotB("0", " 2340", "3.40") + SlotB("1", "87520", "75.20");

// There is no field for an echoed offset, as this program is expected to go from the prompt
// straight to the slots.
struct OffsetCaseB {
    const char* title;
    std::string input;
    std::string readBack;
};

// Same rules as for kStoreCases. At offset 4 the reference 2340 lands in Numelem, which is shown
// without padding, hence "2340" there and " 2340" elsewhere. The ten-digit line becomes 120000000,
// far beyond the 60 bytes, so both slots keep their content.
const OffsetCaseB kStoreBCases[] = {
    {"offset 0 shows records 0 and 1", "0\n", kStoreBUntouched},
    {"offset 12 shows records 1 and 2", "12\n", SlotB("1", "87520", "75.20") + SlotB("2", "  124", "12.40")},
    {"offset 36 shows records 3 and 4", "36\n", SlotB("3", "12520", "25.20") + SlotB("4", " 1987", "9.87")},
    {"offset 48 reads record 4, then the end of the file", "48\n",
     SlotB("4", " 1987", "9.87") + SlotB("1", "87520", "75.20")},
    {"offset 60 reads nothing", "60\n", kStoreBUntouched},
    // Slot 0: the reference of record 0, the price bytes of record 0 as an
    // integer, the record number 1 as a float; slot 1 the same one record on.
    {"offset 4 takes the bytes found there", "4\n",
     SlotB("2340", "1079613850", "0.00") + SlotB("87520", "1117152870", "0.00")},
    {"a negative offset leaves the position at the end", "-12\n", kStoreBUntouched},
    {"text without digits gives 0", "douze\n", kStoreBUntouched},
    {"an empty line gives 0", "\n", kStoreBUntouched},
    {"a ten-digit line keeps its first nine digits", "1200000000\n", kStoreBUntouched},
    {"input already at its end gives 0", "", kStoreBUntouched},
};

class RecordStoreB : public testing::TestWithParam<OffsetCaseB> {};

// Works as the record_store test does, with the output made of table, prompt and slots only.
TEST_P(RecordStoreB, ShowsWhichRecordLandedInEachSlot)
{
    const OffsetCaseB& c = GetParam();
    Sandbox box;
    RunResult r = box.run("record_store_b", c.input);
    EXPECT_BYTES(kStoreBTable + kStoreBPrompt + c.readBack, r.out);
    EXPECT_EQ(0, r.status);
    EXPECT_BYTES(kStoreBFile, box.read("record_store_b.bin"));
}

INSTANTIATE_TEST_SUITE_P(Offsets, RecordStoreB, testing::ValuesIn(kStoreBCases), TitleName());

// The folder takes the name of the data file, so opening it for writing fails whatever the user's
// rights.
TEST(RecordStoreBFile, CannotBeCreated)
{
    Sandbox box;
    box.makeDir("record_store_b.bin");
    RunResult r = box.run("record_store_b", "12\n");
    EXPECT_BYTES(kStoreBTable + "Ouverture impossible\n", r.out);
    EXPECT_EQ(1, r.status);
}

// ------------------------------------------------------------------- self_dump

// What the dump shows of the characters a file delivers: the first 200, each
// zero as a blank, and one byte 0xFF for each character missing.
std::string Dump(const std::string& characters)
{
    std::string shown = characters.substr(0, 200);
    for (char& c : shown) {
        if (c == '\0') c = ' ';
    }
    // The length is at most 200 after substr, so this unsigned subtraction cannot wrap. Three
    // characters leave 197 bytes 0xFF to add, and an empty file 200.
    return shown + std::string(200 - shown.size(), '\xFF');
}

// The file is what the test stores as self_dump.exe, and expected is the whole output for it.
struct DumpCase {
    const char* title;
    std::string file;
    std::string expected;
};

// Repeats the pattern past the wanted size, then cuts: 9 bytes for a count of 500 give 56 copies,
// 504 bytes, of which 500 are kept. The pattern must not be empty, or the loop would never end.
std::string Block(const std::string& pattern, size_t count)
{
    std::string bytes;
    while (bytes.size() < count) bytes += pattern;
    return bytes.substr(0, count);
}

// The pattern with zero bytes is built with its length, 9, because a string made from the literal
// alone would stop at the first zero. Its expected form has blanks in the same places, so both
// repeat in step.
const DumpCase kDumpCases[] = {
    {"a short file is followed by bytes 0xFF", "MZ\x90", "MZ\x90" + std::string(197, '\xFF')},
    {"an empty file gives 200 bytes 0xFF", "", std::string(200, '\xFF')},
    {"zero bytes show as blanks and only 200 bytes are read",
     Block(std::string("MZ\0\0\x03\0ab\n", 9), 500), Block("MZ  \x03 ab\n", 200)},
    // Unchanged on Linux; on Windows the text-mode read ends at 0x1A.
    {"bytes 0xFF, 0x1A and CR LF come as a text-mode read gives them",
     Block("\xFF\x1A\r\n", 300), Dump(TextModeRead(Block("\xFF\x1A\r\n", 300)))},
};

class SelfDump : public testing::TestWithParam<DumpCase> {};

// The program opens self_dump.exe by name in its folder, so a file with chosen content can stand
// there instead of a real executable. The last check makes sure that the dump leaves it unchanged.
TEST_P(SelfDump, PrintsTheFirst200Characters)
{
    const DumpCase& c = GetParam();
    Sandbox box;
    box.write("self_dump.exe", c.file);
    RunResult r = box.run("self_dump");
    EXPECT_BYTES(c.expected, r.out);
    EXPECT_EQ(0, r.status);
    EXPECT_BYTES(c.file, box.read("self_dump.exe"));
}

INSTANTIATE_TEST_SUITE_P(Files, SelfDump, testing::ValuesIn(kDumpCases), TitleName());

// Here the planted file is a copy of the real program, whose first bytes depend on the build; the
// expected dump is therefore computed from them instead of being written out.
TEST(SelfDumpOwnExecutable, DumpsItsOwnFirstBytes)
{
    Sandbox box;
    std::string executable;
    {
        std::FILE* file = std::fopen(ProgramPath("self_dump").c_str(), "rb");
        // This has to stop the test, since reading from a null stream below would crash it.
        ASSERT_NE(nullptr, file);
        char chunk[4096];
        size_t got;
        // The last block is usually shorter than the buffer, so only the bytes received are
        // appended. Passing the count also keeps the zero bytes that an executable contains.
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            executable.append(chunk, got);
        }
        std::fclose(file);
    }
    box.write("self_dump.exe", executable);
    RunResult r = box.run("self_dump");
    EXPECT_BYTES(Dump(TextModeRead(executable)), r.out);
    // This check and the next do not go through Dump, so a mistake in that helper cannot hide a
    // wrong output from them.
    EXPECT_EQ(ExecutableSignature(), r.out.substr(0, ExecutableSignature().size()));
    EXPECT_EQ(std::string::npos, r.out.find('\0'));
}

// Nothing is put in the sandbox, so the open fails. The message is expected on the standard
// output, with status 1.
TEST(SelfDumpOwnExecutable, AbsentFile)
{
    Sandbox box;
    RunResult r = box.run("self_dump");
    EXPECT_EQ("Ouverture impossible !\n", r.out);
    EXPECT_EQ(1, r.status);
}

// ------------------------------------------------------------------- poem_file

const std::string kPoemPrompt = "\n\nOserons-nous ajouter une ligne : ";

// The listing is the output expected before the prompt, and fileAfter the file once the typed line
// has been added. Both file texts use plain \n; the test passes them through TextFileBytes.
struct PoemCase {
    const char* title;
    std::string file;
    std::string input;
    std::string listing;
    std::string fileAfter;
};

// This is exactly the longest piece that the listing shows at once, so one more character, even
// the line break, goes to a new piece.
const std::string k49 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVW";  // 49 characters
// One character more than the program keeps of a typed line.
const std::string k80 = k49 + "0123456789012345678901234567890";                   // 80 characters

// A piece is shown as its number in at least three columns, its text, then a blank and a line
// break. A piece that holds its own line break thus gives "un\n \n", and one without it "deux \n".
// A line of 49 characters fills piece 0, and its line break alone becomes piece 1. When the typed
// line is cut at 79 characters, its line break is lost too, so the file ends without one.
const PoemCase kPoemCases[] = {
    {"two lines and a typed line", "un\ndeux\n", "trois\n", "  0: un\n \n  1: deux\n \n",
     "un\ndeux\ntrois\n"},
    {"an empty file lists nothing", "", "seul\n", "", "seul\n"},
    {"a last line without line break is joined to the typed line", "un\ndeux", "trois\n",
     "  0: un\n \n  1: deux \n", "un\ndeuxtrois\n"},
    {"a line of 49 characters gives two pieces", k49 + "\nfin\n", "x\n",
     "  0: " + k49 + " \n  1: \n \n  2: fin\n \n", k49 + "\nfin\nx\n"},
    {"a longer line gives a piece per 49 characters", k49 + k49 + "z\n", "x\n",
     "  0: " + k49 + " \n  1: " + k49 + " \n  2: z\n \n", k49 + k49 + "z\nx\n"},
    {"a typed line over 79 characters is cut", "un\n", k80 + "\n", "  0: un\n \n",
     "un\n" + k80.substr(0, 79)},
    {"an empty typed line adds an empty line", "un\n", "\n", "  0: un\n \n", "un\n\n"},
    {"input already at its end appends nothing", "un\ndeux\n", "", "  0: un\n \n  1: deux\n \n",
     "un\ndeux\n"},
    {"a typed line cut short by the end of input is kept as typed", "un\n", "trois", "  0: un\n \n",
     "un\ntrois"},
};

class PoemFile : public testing::TestWithParam<PoemCase> {};

// Both effects are checked: the listing must show the file as it was before the addition, and the
// file must then end with what was typed.
TEST_P(PoemFile, ListsThePiecesAndAppendsTheTypedLine)
{
    const PoemCase& c = GetParam();
    Sandbox box;
    box.write("poem_file.txt", TextFileBytes(c.file));
    RunResult r = box.run("poem_file", c.input);
    EXPECT_BYTES(c.listing + kPoemPrompt, r.out);
    EXPECT_EQ(0, r.status);
    EXPECT_BYTES(TextFileBytes(c.fileAfter), box.read("poem_file.txt"));
}

INSTANTIATE_TEST_SUITE_P(Files, PoemFile, testing::ValuesIn(kPoemCases), TitleName());

TEST(PoemFileNumbers, WidenPast999AndWrapPast32767)
{
    std::string file;
    for (int i = 0; i < 32770; i++) file += "v\n";
    Sandbox box;
    box.write("poem_file.txt", TextFileBytes(file));
    RunResult r = box.run("poem_file", "fin\n");
    // The line break before each number proves that nothing pads it: three columns are a minimum,
    // and 1000 simply takes four.
    EXPECT_NE(std::string::npos, r.out.find("\n \n999: v\n \n1000: v\n \n"));
    EXPECT_NE(std::string::npos, r.out.find("\n \n32767: v\n \n-32768: v\n \n-32767: v\n \n"));
    // The wrapped numbers are a matter of display only: the file keeps all its lines and gains the
    // typed one.
    EXPECT_EQ(TextFileBytes(file + "fin\n"), box.read("poem_file.txt"));
}

TEST(PoemFileNumbers, AnAbsentFileIsNotCreated)
{
    Sandbox box;
    RunResult r = box.run("poem_file", "trois\n");
    EXPECT_EQ("Ouverture impossible !\n", r.out);
    EXPECT_EQ(1, r.status);
    // Appending must not create the file, so the failed run has to leave the folder without it.
    EXPECT_FALSE(box.exists("poem_file.txt"));
}

TEST(PoemFileNumbers, AFolderUnderTheNameCannotBeOpened)
{
    Sandbox box;
    box.makeDir("poem_file.txt");
    RunResult r = box.run("poem_file", "trois\n");
    EXPECT_EQ("Ouverture impossible !\n", r.out);
    EXPECT_EQ(1, r.status);
}

// ------------------------------------------------------- on a full file system

// The sandbox's folder turned into a small file system of its own, mounted
// in a mount namespace of this test process alone (which takes root, and a
// native build), then filled to its last byte once the test has put its
// files there.
class FullFileSystem {
public:
    // The order matters: first a namespace of its own, then private propagation, so that the new
    // mount does not spread to the rest of the system, and only then the 64 KB tmpfs over the
    // folder. The chain stops at the first failure and leaves mounted_ false, which is the usual
    // result without root.
    explicit FullFileSystem(const Sandbox& box) : dir_(box.dir())
    {
        // Wine's server, started outside this namespace, would not see it.
        mounted_ = !OnWindows() && ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    // The tests declare the Sandbox first, so this runs before its destructor and uncovers the
    // original folder in time. MNT_DETACH lets the unmount succeed even if something in it is
    // still in use.
    ~FullFileSystem()
    {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Must be tested before fill(): on a folder that was not mounted, fill() would write until the
    // real disk is full.
    bool mounted() const { return mounted_; }

    // Call it after the test's own files are written, as no block is left for them afterwards.
    void fill() const
    {
        int fd = ::open((dir_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::string page(4096, 'f');
        // Ends when write returns -1 for lack of space. The filler takes whole pages, so a file
        // already there can still grow inside the last page it owns; FullPoemCase relies on that.
        while (::write(fd, page.data(), page.size()) > 0) {
        }
        ::close(fd);
    }

private:
    std::string dir_;
    bool mounted_ = false;
};

// There are two expected outputs because the disk can be made full in two ways, which differ in
// what the program reads back.
struct FullRecordCase {
    const char* title;
    const char* program;
    const char* dataFile;
    std::string output;        // with nothing in the file, every read finds its end
    std::string devFullOutput;  // /dev/full instead reads as endless zero bytes
};

// With /dev/full both slots are overwritten by zero bytes: the marker becomes an empty text and
// the numbers 0. On the full tmpfs the reads find nothing, so the slots keep records 0 and 1.
const FullRecordCase kFullRecordCases[] = {
    {"record_store", "record_store", "record_store.bin",
     kStoreTable + kStorePrompt + "\n\n DECALA = 16" + kStoreUntouched,
     kStoreTable + kStorePrompt + "\n\n DECALA = 16" + StoreSlot("0", "", "0", "    0", "0.00") +
         StoreSlot("1", "", "0", "    0", "0.00")},
    {"record_store_b", "record_store_b", "record_store_b.bin", kStoreBTable + kStoreBPrompt + kStoreBUntouched,
     kStoreBTable + kStoreBPrompt + SlotB("0", "    0", "0.00") + SlotB("0", "    0", "0.00")},
};

class FullRecordFile : public testing::TestWithParam<FullRecordCase> {};

// The writes fail unreported; the program goes on and ends normally.
TEST_P(FullRecordFile, WritesFailSilently)
{
    const FullRecordCase& c = GetParam();
    Sandbox box;
    FullFileSystem disk(box);
    // The mounted file system is preferred, as it also lets the test check that the data file
    // exists empty at the end.
    if (disk.mounted()) {
        disk.fill();
        RunResult r = box.run(c.program, "16\n");
        EXPECT_BYTES(c.output, r.out);
        EXPECT_EQ(0, r.status);
        EXPECT_EQ("", box.read(c.dataFile));
    } else {
        // Without root, the data file can still lead to a device that is always full.
        ASSERT_EQ(0, ::symlink("/dev/full", box.path(c.dataFile).c_str()));
        // The data file is not read back on this path, since reading /dev/full never reaches an
        // end.
        RunResult r = box.run(c.program, "16\n");
        EXPECT_BYTES(c.devFullOutput, r.out);
        EXPECT_EQ(0, r.status);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, FullRecordFile, testing::ValuesIn(kFullRecordCases), TitleName());

// The lines and the room must add up to one block of 4096 bytes: 128 lines of 32 bytes leave 0,
// and 127 leave 32.
struct FullPoemCase {
    const char* title;
    int lines;          // of 32 bytes each
    std::string input;  // the typed line
    size_t room;        // the bytes of it that still fit in the file's last block
};

// In the second case the typed line has 80 bytes with its line break, of which 32 fit and 48 do
// not.
const FullPoemCase kFullPoemCases[] = {
    {"the file fills its last block", 128, "trois\n", 0},
    {"the last block has room for part of the line", 127, std::string(79, 'x') + "\n", 32},
};

class FullPoemFile : public testing::TestWithParam<FullPoemCase> {};

// The typed line cannot be added whole: the program says so and ends with 1.
TEST_P(FullPoemFile, SaysTheLineCannotBeWritten)
{
    const FullPoemCase& c = GetParam();
    Sandbox box;
    FullFileSystem disk(box);
    // There is no other way to run this case, so it is skipped rather than failed.
    if (!disk.mounted()) {
        GTEST_SKIP() << "monter un petit système de fichiers demande root (et une compilation native), et /dev/full "
                        "ne peut pas remplacer le fichier du poème : il se lit comme une suite sans fin d'octets nuls";
    }
    std::string poem, listing;
    for (int i = 0; i < c.lines; i++) {
        // The dots bring the number to 26 characters whatever its length, so "vers ", the number
        // and the line break always make 32 bytes.
        std::string line = "vers " + std::string(26 - std::to_string(i).size(), '.') + std::to_string(i) + "\n";
        poem += line;
        char number[16];
        // Uses the same three-column numbers as the listing in kPoemCases.
        std::snprintf(number, sizeof number, "%3d: ", i);
        listing += number + line + " \n";
    }
    // Guards the setup: if the sizes no longer met the end of a block, the expected room would be
    // wrong and the later checks would mislead.
    ASSERT_EQ(4096u, poem.size() + c.room);
    // Written before fill() so that the poem owns its block. The text goes in as it is, without
    // TextFileBytes, because a mounted disk excludes Windows.
    box.write("poem_file.txt", poem);
    disk.fill();
    RunResult r = box.run("poem_file", c.input);
    EXPECT_BYTES(listing + kPoemPrompt + "Ecriture impossible !\n", r.out);
    EXPECT_EQ(1, r.status);
    // The part that fitted stays in the file: 32 of the x in the second case, nothing in the
    // first. The program reports the failure but does not take back what was written.
    EXPECT_BYTES(poem + c.input.substr(0, c.room), box.read("poem_file.txt"));
}

INSTANTIATE_TEST_SUITE_P(Files, FullPoemFile, testing::ValuesIn(kFullPoemCases), TitleName());

}  // namespace
