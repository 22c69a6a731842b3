// The two windowed examples, and the shell's question of recycle_purge, on a
// real X display, driven with xdotool as a user would drive them. Each test saves a screenshot in the build folder
// (screenshots/) for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "desktop.h"
#include "sandbox.h"
#include "trash.h"

namespace {

void Screenshot(const std::string& name)
{
    Shell("mkdir -p '" SCREENSHOT_DIR "' && import -window root '" SCREENSHOT_DIR "/" + name + ".png'");
}

// A value of xwininfo's report for a window ("Width", "Absolute upper-left X", ...).
int WindowInfo(const std::string& window, const std::string& name)
{
    return std::atoi(Shell("xwininfo -id " + window + " | sed -n 's/^ *" + name + ": *//p'").c_str());
}

class Desktop : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "pas d'écran X (./course test en démarre un)";
    }
};

const std::string kMoveLine = "TextOutA hdc=4 x=0 y=0 lpString=\"";

TEST_F(Desktop, MouseCoordsFollowsTheWindowAndThePointer)
{
    Sandbox box;
    Running program(box, "mouse_coords");
    std::string window = program.window("CODER BRINDALO");
    ASSERT_NE("", window);
    EXPECT_EQ("CODER BRINDALO : coordonn\xC3\xA9" "es souris (VAZ04)", Shell("xdotool getwindowname " + window));
    // 450 x 250 with the frame: a client area of 434 x 211 inside a standard frame.
    EXPECT_EQ(434, WindowInfo(window, "Width"));
    EXPECT_EQ(211, WindowInfo(window, "Height"));

    // The window drawn where the client area now lies on the screen.
    Shell("xdotool windowmove --sync " + window + " 150 120");
    int x = 0, y = 0;
    EXPECT_TRUE(Eventually([&] {
        x = WindowInfo(window, "Absolute upper-left X");
        y = WindowInfo(window, "Absolute upper-left Y");
        std::string text = std::to_string(x) + ", " + std::to_string(y) + " (fen\\xEAtre)      *";
        std::string line = kMoveLine + text + "\" c=" + std::to_string(text.size() - 3);  // \xEA is one byte
        bool moved = std::abs(x - 150) <= 20 && std::abs(y - 120) <= 40;  // within the frame's size
        return moved && program.trace().find(line + "\n") != std::string::npos;
    })) << x << ", " << y << "\n" << program.trace();

    Shell("xdotool mousemove --sync " + std::to_string(x + 30) + " " + std::to_string(y + 40));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=20 lpString=\"30, 40 (souris)   \" c=18"));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=120 lpString=\" Bouton GAUCHE maintenu = 0 \" c=28"));
    Shell("xdotool mousedown 1 mousemove --sync " + std::to_string(x + 31) + " " + std::to_string(y + 41));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=20 lpString=\"31, 41 (souris)   \" c=18"));
    EXPECT_TRUE(program.traced("TextOutA hdc=4 x=0 y=120 lpString=\" Bouton GAUCHE maintenu = 1 \" c=28"));
    Shell("xdotool mouseup 1");
    Screenshot("mouse_coords");

    Shell("xdotool click 3");
    std::string box_window = program.window("Une bo");
    ASSERT_NE("", box_window);
    EXPECT_EQ("Une bo\xC3\xAEte MessageBox", Shell("xdotool getwindowname " + box_window));
    Screenshot("mouse_coords_box");
    Keys(box_window, "Return");
    EXPECT_TRUE(program.traced("MessageBoxA hWnd=3 lpText=\"Exemple de Coder brindalo avec de la programmation par "
                               "\\xE9v\\xE9nements !\" lpCaption=\"Une bo\\xEEte MessageBox\" uType=64 -> 1"));

    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

// The distinct colours of an area (WxH+X+Y) of a PNG file, as #RRGGBB words.
std::string Colours(const std::string& png, const std::string& area)
{
    return Shell("convert '" + png + "[" + area + "]' -unique-colors -depth 8 txt:- | sed -n 's/.*\\(#[0-9A-F]\\{6\\}\\).*/\\1/p' | tr '\\n' ' '");
}

// The trace lines of WndProc after the first one holding `from`.
std::vector<std::string> MessagesAfter(const std::string& trace, const std::string& from)
{
    std::vector<std::string> lines;
    std::istringstream in(trace.substr(std::min(trace.size(), trace.find(from))));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("WndProc ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

// mouse_coords' window with the pointer's line drawn (the pointer at 30, 40
// of the client area, whose place is x, y) and a picture of it in
// avant.png; its id, or "" if it did not show or draw.
std::string ShownWithThePointerLine(const Sandbox& box, const Running& program, int& x, int& y)
{
    std::string window = program.window("CODER BRINDALO");
    if (window.empty()) return "";
    x = WindowInfo(window, "Absolute upper-left X");
    y = WindowInfo(window, "Absolute upper-left Y");
    Shell("xdotool mousemove --sync " + std::to_string(x + 30) + " " + std::to_string(y + 40));
    if (!program.traced("TextOutA hdc=4 x=0 y=20 lpString=\"30, 40 (souris)   \" c=18")) return "";
    Shell("import -window " + window + " '" + box.path("avant.png") + "'");
    return window;
}

TEST_F(Desktop, MouseCoordsKeepsItsTextWhenWidenedAndItsPlaceWhenRestored)
{
    Sandbox box;
    Running program(box, "mouse_coords");
    int x = 0, y = 0;
    std::string window = ShownWithThePointerLine(box, program, x, y);
    ASSERT_NE("", window);

    // Wider and higher: the part that stays keeps its pixels, the new strips get the class background.
    Shell("xdotool windowsize --sync " + window + " 600 300");
    ASSERT_TRUE(program.traced("WndProc hwnd=3 uMsg=5 wParam=0 lParam=" + std::to_string(600 | 300 << 16)));
    EXPECT_TRUE(program.traced("WndProc hwnd=3 uMsg=15 wParam=0 lParam=0"));
    Shell("import -window " + window + " '" + box.path("apres.png") + "'");
    EXPECT_EQ("0", Shell("(compare -metric AE '" + box.path("avant.png") + "[434x211+0+0]' '" + box.path("apres.png") +
                         "[434x211+0+0]' null: 2>&1)"));
    EXPECT_EQ("#C8C8C8 ", Colours(box.path("apres.png"), "166x300+434+0"));
    Screenshot("mouse_coords_wider");

    // Minimised and restored: every WM_MOVE after the minimise's own (off the
    // screen, as on Windows) is on the screen, the last one where the client
    // area now is (the window manager may place it anew).
    Shell("xdotool windowminimize --sync " + window);
    ASSERT_TRUE(program.traced("WndProc hwnd=3 uMsg=5 wParam=1 lParam=0"));
    Shell("xdotool windowactivate --sync " + window);
    const std::string restored = "WndProc hwnd=3 uMsg=5 wParam=0 lParam=" + std::to_string(600 | 300 << 16);
    ASSERT_TRUE(Eventually([&] {
        std::vector<std::string> after = MessagesAfter(program.trace(), "uMsg=5 wParam=1 lParam=0");
        return std::find(after.begin(), after.end(), restored) != after.end();
    })) << program.trace();
    std::string last;
    EXPECT_TRUE(Eventually([&] {
        x = WindowInfo(window, "Absolute upper-left X");
        y = WindowInfo(window, "Absolute upper-left Y");
        for (const std::string& line : MessagesAfter(program.trace(), "uMsg=5 wParam=1 lParam=0")) {
            if (line.find(" uMsg=3 ") != std::string::npos) last = line;
        }
        return last == "WndProc hwnd=3 uMsg=3 wParam=0 lParam=" + std::to_string(x | y << 16);
    })) << last << " for " << x << ", " << y;
    for (const std::string& line : MessagesAfter(program.trace(), "uMsg=5 wParam=1 lParam=0")) {
        if (line.find(" uMsg=3 ") == std::string::npos) continue;
        long lParam = std::atol(line.substr(line.find("lParam=") + 7).c_str());
        int moveX = static_cast<short>(lParam & 0xFFFF), moveY = static_cast<short>(lParam >> 16);
        EXPECT_TRUE(moveX >= 0 && moveX < 1280 && moveY >= 0 && moveY < 1024) << line;
    }
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

// As on Windows with desktop composition: a window covered and uncovered
// keeps its pixels, and gets no WM_PAINT for it.
TEST_F(Desktop, MouseCoordsKeepsItsPixelsWhenCoveredAndUncovered)
{
    Sandbox box;
    Running program(box, "mouse_coords");
    int x = 0, y = 0;
    std::string window = ShownWithThePointerLine(box, program, x, y);
    ASSERT_NE("", window);
    const std::string paints = "WndProc hwnd=3 uMsg=15 ";
    auto count = [&] {
        std::string trace = program.trace();
        int n = 0;
        for (size_t at = trace.find(paints); at != std::string::npos; at = trace.find(paints, at + 1)) n++;
        return n;
    };
    int before = count();
    // Another window over it for a second, then gone.
    Shell("timeout 1 xmessage -geometry 300x150+" + std::to_string(x + 10) + "+" + std::to_string(y + 10) + " par-dessus");
    Shell("sleep 0.3; import -window " + window + " '" + box.path("apres.png") + "'");
    EXPECT_EQ("0", Shell("(compare -metric AE '" + box.path("avant.png") + "' '" + box.path("apres.png") + "' null: 2>&1)"));
    EXPECT_EQ(before, count()) << program.trace();
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

TEST_F(Desktop, MenuWindowMnemonicsOpenTheBoxAndQuitterEndsTheProgram)
{
    Sandbox box;
    box.write("MSFicone.ico", [] {
        std::ifstream icon(COURSE_DATA_DIR "/MSFicone.ico", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(icon), {});
    }());
    Running program(box, "menu_window");
    std::string window = program.window("RED03");
    ASSERT_NE("", window);
    EXPECT_EQ("RED03 : Essai MS-Windows avec menu", Shell("xdotool getwindowname " + window));
    EXPECT_EQ(std::string::npos, program.trace().find("MessageBoxA")) << "the icon file was not loaded";

    Keys(window, "alt+f r");
    std::string reaction = program.window("action normale");
    ASSERT_NE("", reaction);
    EXPECT_EQ("R\xC3\xA9" "action normale", Shell("xdotool getwindowname " + reaction));
    Screenshot("menu_window");
    Keys(reaction, "Return");
    EXPECT_TRUE(program.traced("MessageBoxA hWnd=3 lpText=\"Commande Rien du tout\" lpCaption=\"R\\xE9" "action normale\" uType=0 -> 1"));

    Keys(window, "alt+f q");
    EXPECT_EQ(0, program.exitStatus());
    EXPECT_NE(std::string::npos, program.trace().find("WndProc hwnd=3 uMsg=273 wParam=9901 lParam=0\n"));
}

TEST_F(Desktop, MenuWindowReportsTheMissingIconBeforeItsWindowShows)
{
    Sandbox box;
    Running program(box, "menu_window");
    std::string error = program.window("Erreur");
    ASSERT_NE("", error);
    EXPECT_EQ("", Shell("xdotool search --onlyvisible --name 'RED03 : Essai' | head -1"));
    Screenshot("menu_window_missing_icon");
    Keys(error, "Return");
    std::string window = program.window("RED03");
    ASSERT_NE("", window);
    Keys(window, "alt+F4");
    EXPECT_EQ(0, program.exitStatus());
}

// Another client destroys the X window (as a window manager may): the window
// procedure gets WM_DESTROY as after a close, and the program ends quietly.
TEST_F(Desktop, AWindowDestroyedFromOutsideEndsTheProgramQuietly)
{
    for (const char* program_name : {"mouse_coords", "menu_window"}) {
        Sandbox box;
        box.write("MSFicone.ico", [] {
            std::ifstream icon(COURSE_DATA_DIR "/MSFicone.ico", std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(icon), {});
        }());
        Running program(box, program_name);
        std::string window = program.window(" : ");
        ASSERT_NE("", window) << program_name;
        Shell("xdotool windowclose " + window);
        EXPECT_EQ(0, program.exitStatus()) << program_name;
        EXPECT_EQ("", box.read("stderr.txt")) << program_name;
        EXPECT_NE(std::string::npos, program.trace().find("WndProc hwnd=3 uMsg=2 wParam=0 lParam=0\n")) << program_name;
    }
}

// A home trash of two items in `box`, the user's home and data folders
// pointed there; empty when the program runs only where the user has no
// trash on the real mounts, which it would empty too.
std::string FillTemporaryTrash(const Sandbox& box)
{
    std::ifstream file("/proc/self/mountinfo");
    std::ostringstream mounts;
    mounts << file.rdbuf();
    std::vector<trash::Folder> real = trash::Open(trash::Candidates(mounts.str(), ::getuid(), "", ""), ::getuid());
    if (!real.empty()) return "cette machine a une corbeille en " + real[0].path + ", que le programme viderait";
    for (const char* folder : {"home", "Trash", "Trash/files", "Trash/info"}) box.makeDir(folder);
    box.write("Trash/files/lettre.txt", "Ch\xC3\xA8re Ana");
    box.write("Trash/files/note.txt", "note");
    box.write("Trash/info/lettre.txt.trashinfo", "[Trash Info]\nPath=/home/ana/lettre.txt\n");
    box.write("Trash/info/note.txt.trashinfo", "[Trash Info]\nPath=/home/ana/note.txt\n");
    ::setenv("HOME", box.path("home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", box.dir().c_str(), 1);
    return "";
}

struct QuestionCase {
    const char* title;
    const char* keys;
    int answer;
};

const QuestionCase kQuestionCases[] = {
    {"Return takes the default Non", "Return", 7},
    {"Alt O answers Oui", "alt+o", 6},
};

void PrintTo(const QuestionCase& c, std::ostream* os)
{
    *os << c.title;
}

class ShellQuestion : public Desktop, public testing::WithParamInterface<QuestionCase> {};

TEST_P(ShellQuestion, IsADialogWithOuiAndNon)
{
    const QuestionCase& c = GetParam();
    Sandbox box;
    if (std::string why = FillTemporaryTrash(box); !why.empty()) GTEST_SKIP() << why;
    Running program(box, "recycle_purge");
    std::string dialog = program.window("Vider la Corbeille");
    ASSERT_NE("", dialog);
    if (c.answer == 7) Screenshot("recycle_purge");
    Keys(dialog, c.keys);
    EXPECT_EQ(0, program.exitStatus());
    EXPECT_TRUE(program.traced("SHEmptyRecycleBinA hwnd=0 pszRootPath=0 dwFlags=0 question=\"Voulez-vous vraiment "
                               "supprimer d\\xE9" "finitivement ces 2 \\xE9l\\xE9ments ?\" answer=" +
                               std::to_string(c.answer) + (c.answer == 6 ? " -> 0" : " -> -2147023673")))
        << program.trace();
    EXPECT_EQ(c.answer == 7, box.exists("Trash/files/lettre.txt"));
    EXPECT_EQ(c.answer == 7, box.exists("Trash/info/note.txt.trashinfo"));
    EXPECT_TRUE(box.exists("Trash/files"));
    EXPECT_EQ("", box.read("stdout.txt"));
}

INSTANTIATE_TEST_SUITE_P(Purge, ShellQuestion, testing::ValuesIn(kQuestionCases), TitleName());

}  // namespace
