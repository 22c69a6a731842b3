// `./course spy`'s reader (win32_spy): the windowed examples run without a
// display from a script, and what the spy shows on standard error is read
// back line by line; the program's own output must come through untouched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "sandbox.h"

namespace {

using Lines = std::vector<std::string>;

Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs `program` under the spy, with `options` before it, and the user
// actions of `script`, without a display.
RunResult Spy(Sandbox& box, const std::string& program, const std::string& script, const Lines& options = {},
              const Lines& args = {}, double timeoutSeconds = 20)
{
    box.write("script.txt", script);
    box.setEnv("WIN32_SCRIPT", box.path("script.txt"));
    box.unsetEnv("WIN32_TRACE");
    box.unsetEnv("DISPLAY");
    box.unsetEnv("WAYLAND_DISPLAY");
    Lines launcher = {SPY_PROGRAM};
    launcher.insert(launcher.end(), options.begin(), options.end());
    launcher.push_back("--");
    box.setLauncher(launcher);
    return box.run(program, "", args, timeoutSeconds);
}

// Whether `wanted` appear in `lines` in this order (other lines between them).
::testing::AssertionResult InOrder(const Lines& wanted, const std::string& shown)
{
    Lines lines = SplitLines(shown);
    size_t at = 0;
    for (const std::string& line : wanted) {
        while (at < lines.size() && lines[at] != line) at++;
        if (at == lines.size()) return ::testing::AssertionFailure() << "missing, or out of order: " << line << "\nin:\n" << shown;
        at++;
    }
    return ::testing::AssertionSuccess();
}

int Count(const std::string& shown, const std::string& part)
{
    int n = 0;
    for (size_t at = shown.find(part); at != std::string::npos; at = shown.find(part, at + 1)) n++;
    return n;
}

TEST(Spy, ShowsEachMessageDecodedAndTheCallsMadeInAnswer)
{
    Sandbox box;
    RunResult run = Spy(box, "mouse_coords", "move 100 200\nmouse 123 45 left\nmouse 7 8\nrdown 5 6\nclose\n");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_TRUE(InOrder({"WM_CREATE",
                         "WM_MOVE  x=100 y=200",
                         "    TextOutA (0, 0) « 100, 200 (fenêtre)      * »",
                         "    TextOutA (0, 80) «  WM_MOVE : Coordonnées écran : (100, 200)     »",
                         "WM_MOUSEMOVE  x=123 y=45  boutons: gauche",
                         "    TextOutA (0, 20) « 123, 45 (souris)    »",
                         "WM_MOUSEMOVE  x=7 y=8  boutons: aucun",
                         "WM_RBUTTONDOWN  x=5 y=6  boutons: droit",
                         "    MessageBoxA « Une boîte MessageBox » : « Exemple de Coder brindalo avec de la "
                         "programmation par événements ! »  MB_OK|MB_ICONINFORMATION  -> IDOK",
                         "WM_CLOSE",
                         "    DefWindowProcA hWnd=3 Msg=WM_CLOSE wParam=0 lParam=0",
                         "WM_DESTROY",
                         "    PostQuitMessage nExitCode=0"},
                        run.err));
}

// The notifications of controls (the form is a test fixture) by their names.
TEST(Spy, NamesTheNotificationsOfControls)
{
    Sandbox box;
    RunResult run = Spy(box, "control_form", "type A\nclick 102\n");
    EXPECT_EQ(0, run.status);
    EXPECT_TRUE(InOrder({"WM_COMMAND  id=101 (contrôle, EN_SETFOCUS)", "WM_COMMAND  id=101 (contrôle, EN_UPDATE)",
                         "WM_COMMAND  id=101 (contrôle, EN_CHANGE)", "WM_COMMAND  id=101 (contrôle, EN_KILLFOCUS)",
                         "WM_COMMAND  id=102 (contrôle, BN_CLICKED)"},
                        run.err));
}

// The cursor's messages: WM_NCHITTEST at the screen's point (the fixture's
// client area starts at 308, 231 headless), WM_SETCURSOR with its hit-test
// code and mouse message by name, and the leave TrackMouseEvent asked for.
TEST(Spy, NamesTheCursorsMessages)
{
    Sandbox box;
    RunResult run = Spy(box, "cursor_zones", "mouse 100 100\nleave\n");
    EXPECT_EQ(0, run.status);
    EXPECT_TRUE(InOrder({"WM_NCHITTEST  x=408 y=331", "WM_SETCURSOR  zone=HTCLIENT souris=WM_MOUSEMOVE",
                         "WM_MOUSEMOVE  x=100 y=100  boutons: aucun", "WM_MOUSELEAVE"},
                        run.err));
}

TEST(Spy, MenuCommandsAndTheirBoxes)
{
    Sandbox box;
    RunResult run = Spy(box, "menu_window", "menu 9902\nmenu 9901\n");
    EXPECT_EQ(0, run.status);
    EXPECT_TRUE(InOrder({"WM_COMMAND  id=9902 (menu)",
                         "    MessageBoxA « Réaction normale » : « Commande Rien du tout »  MB_OK  -> IDOK",
                         "WM_COMMAND  id=9901 (menu)",
                         "    PostMessageA hWnd=3 Msg=WM_CLOSE wParam=0 lParam=0"},
                        run.err));
}

TEST(Spy, HidesAMessageWithTheCallsThatAnswerIt)
{
    Sandbox box;
    RunResult run = Spy(box, "mouse_coords", "mouse 1 2\nmove 3 4\nmouse 5 6\n", {"--sans", "WM_MOUSEMOVE"});
    EXPECT_EQ(0, run.status);
    // No line of the message itself (WM_SETCURSOR still names the move it comes before).
    EXPECT_EQ(0, Count(run.err, "\nWM_MOUSEMOVE")) << run.err;
    EXPECT_EQ(2, Count(run.err, "souris=WM_MOUSEMOVE")) << run.err;
    EXPECT_EQ(0, Count(run.err, "(souris)")) << run.err;
    EXPECT_TRUE(InOrder({"WM_MOVE  x=3 y=4", "    TextOutA (0, 0) « 3, 4 (fenêtre)      * »", "WM_CLOSE"}, run.err));
}

TEST(Spy, KeepsTheRawTraceWhenAsked)
{
    Sandbox box;
    RunResult run = Spy(box, "mouse_coords", "mouse 1 2\n", {"--trace", box.path("brut.txt")});
    EXPECT_EQ(0, run.status);
    std::string raw = box.read("brut.txt");
    EXPECT_NE(std::string::npos, raw.find("\nWndProc hwnd=3 uMsg=512 wParam=0 lParam=131073\n")) << raw;
    EXPECT_EQ(SplitLines(raw).size(), SplitLines(run.err).size());
}

// Lines the spy does not know, as a newer layer may write them: a program
// that writes them into the trace itself, and prints on its own output.
TEST(Spy, ShowsUnknownCallsAndMessagesPlainlyAndLeavesTheProgramOutputAlone)
{
    Sandbox box;
    box.write("program.sh",
              "printf '%s\\n' 'WndProc hwnd=3 uMsg=1025 wParam=4 lParam=5' 'WndProc hwnd=3 uMsg=2 wParam=0 lParam=0' "
              "'FrobnicateA hWnd=3 lpText=\"a \\\"b\\\" \\xE9\" rc={left=1 top=\"{x}\"} -> 7' 'not a call=' "
              "'GetTickCount -> 99' >>\"$WIN32_TRACE\"\n"
              "echo sortie du programme\nexit 3\n");
    RunResult run = Spy(box, "/bin/sh", "", {}, {box.path("program.sh")});
    EXPECT_EQ(3, run.status);
    EXPECT_EQ("sortie du programme\n", run.out);
    EXPECT_EQ("message 0x0401  wParam=4 lParam=5\n"
              "WM_DESTROY\n"
              "    FrobnicateA hWnd=3 lpText=« a \"b\" é » rc={left=1 top=« {x} »}  -> 7\n"
              "not a call=\n"
              "    GetTickCount  -> 99\n",
              run.err);
}

// A raw trace the spy could not read back as it grows: a FIFO would hold the
// start forever, a device never ends or reads nothing. Refused, the program not run.
struct NotAFileCase {
    const char* title;
    std::string path;  // "" : a FIFO of the test's folder
};

const NotAFileCase kNotAFileCases[] = {
    {"a FIFO", ""},
    {"a device that reads zeros forever", "/dev/full"},
    {"a device that reads nothing", "/dev/null"},
};

void PrintTo(const NotAFileCase& c, std::ostream* os)
{
    *os << c.title;
}

class SpyTrace : public testing::TestWithParam<NotAFileCase> {};

TEST_P(SpyTrace, RefusesWhatIsNotARegularFile)
{
    Sandbox box;
    std::string path = GetParam().path;
    if (path.empty()) {
        path = box.path("tube");
        ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644));
    }
    box.write("program.sh", "echo lance > \"$0.lance\"\n");
    RunResult run = Spy(box, "/bin/sh", "", {"--trace", path}, {box.path("program.sh")}, 10);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(path + " n'est pas un fichier ordinaire (un tube, un périphérique...) : --trace attend le nom d'un "
                     "fichier.\n",
              run.err);
    EXPECT_FALSE(box.exists("program.sh.lance"));
}

INSTANTIATE_TEST_SUITE_P(NotAFile, SpyTrace, testing::ValuesIn(kNotAFileCases), TitleName());

// The temporary trace does not keep what is shown: 3 MB of calls, hidden;
// once the spy (the program's parent, which reads at idle priority, later
// on a loaded machine) has read them all, as its position in the file says,
// the program waits a moment for the disk space of its trace to fall under
// 2 MB, and says what it holds. Every line still comes through.
TEST(Spy, FreesTheShownPartOfItsTemporaryTrace)
{
    Sandbox box;
    box.write("program.sh",
              "awk 'BEGIN { pad = sprintf(\"%190s\", \"\"); gsub(/ /, \"x\", pad);\n"
              "  for (i = 0; i < 15000; i++) print \"GetTickCount pad=\" pad \" -> 99\" }' >>\"$WIN32_TRACE\"\n"
              "size=$(stat -c %s \"$WIN32_TRACE\")\n"
              "read_so_far() { for fd in /proc/$PPID/fd/*; do [ \"$(readlink \"$fd\")\" = \"$WIN32_TRACE\" ] &&\n"
              "  sed -n 's/^pos:[[:space:]]*//p' \"/proc/$PPID/fdinfo/${fd##*/}\"; done; }\n"
              "until [ \"$(read_so_far)\" -ge \"$size\" ] 2>/dev/null || ! kill -0 $PPID 2>/dev/null; do sleep 0.02; done\n"
              "for i in $(seq 100); do [ $(stat -c %b \"$WIN32_TRACE\") -le 4096 ] && break; sleep 0.02; done\n"
              "stat -c %b \"$WIN32_TRACE\"\n"
              "echo 'WndProc hwnd=3 uMsg=2 wParam=0 lParam=0' >>\"$WIN32_TRACE\"\n");
    RunResult run = Spy(box, "/bin/sh", "", {"--sans", "GetTickCount"}, {box.path("program.sh")});
    EXPECT_EQ(0, run.status);
    EXPECT_LE(std::stol(run.out), 4096) << "blocks of 512 bytes kept";
    EXPECT_EQ("WM_DESTROY\n", run.err);
}

// A brush refused past the quota of GDI objects: the trace line says so
// with quota= (tests/win32_trace_test.cpp), and the spy says why in French.
TEST(Spy, SaysWhyABrushIsRefusedPastTheQuota)
{
    Sandbox box;
    box.write("program.sh", "echo 'CreateSolidBrush color=255 quota=10000 -> 0' >>\"$WIN32_TRACE\"\n");
    RunResult run = Spy(box, "/bin/sh", "", {}, {box.path("program.sh")});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("    CreateSolidBrush color=255  -> 0  (refusé : le programme a déjà 10000 objets GDI, le maximum de "
              "Windows ; chaque pinceau ou stylo créé doit être détruit par DeleteObject)\n",
              run.err);
}

TEST(Spy, RefusesAnUnknownMessageName)
{
    Sandbox box;
    RunResult run = Spy(box, "mouse_coords", "", {"--sans", "WM_MOUSMOVE"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(0u, run.err.find("Message inconnu : WM_MOUSMOVE")) << run.err;
}

}  // namespace
