// The two windowed examples, run without a display: the user's actions come
// from a script (WIN32_SCRIPT) and every call the program makes into the
// Win32 layer is read back from the trace (WIN32_TRACE, script_run.h).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop.h"
#include "sandbox.h"
#include "script_run.h"

namespace {

// A string as the trace writes it.
std::string Quoted(const std::string& text)
{
    // Taking the bytes as unsigned char matters for accented letters: \xE9 is formatted as \xE9,
    // while a negative char would be widened by %X to FFFFFFE9 and cut by the small buffer. A
    // quote or backslash gets a backslash in front, so a"b becomes "a\"b".
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    return shown + "\"";
}

// The part of a TextOutA line after its device context.
std::string DrawnLine(int y, const std::string& text)
{
    // The count is taken from the raw text, before quoting: a byte shown as the four characters
    // \xE9 still adds one to c=.
    return "x=0 y=" + std::to_string(y) + " lpString=" + Quoted(text) + " c=" + std::to_string(text.size());
}

// The lines drawn, without their device context; checks on the way that each
// is drawn with the context GetDC gave, released before the message ends.
Lines Drawn(const Lines& trace)
{
    // The loop is a small state machine: dc is empty while no context is held and carries the
    // handle between GetDC and ReleaseDC.
    Lines drawn;
    std::string dc;
    for (const std::string& line : Calls(trace, {"GetDC", "TextOutA", "ReleaseDC", "WndProc"})) {
        if (StartsWith(line, "GetDC ")) {
            EXPECT_EQ("", dc) << "GetDC twice without ReleaseDC";
            dc = Result(line);
        } else if (StartsWith(line, "TextOutA ")) {
            EXPECT_EQ(dc, Field(line, "hdc")) << line;
            // Cutting just after the blank before x= leaves text that starts like DrawnLine's, so
            // the two can be compared directly.
            drawn.push_back(line.substr(line.find(" x=") + 1));
        } else if (StartsWith(line, "ReleaseDC ")) {
            EXPECT_EQ(dc, Field(line, "hDC")) << line;
            dc.clear();
        } else {
            // A WndProc line marks the start of a message, so a handle still in dc here was left
            // over from an earlier one.
            EXPECT_EQ("", dc) << "a device context kept past its message";
        }
    }
    EXPECT_EQ("", dc) << "a device context never released";
    return drawn;
}

std::string MessageBox(const std::string& text, const std::string& caption, int type)
{
    // The type is written in decimal, as in the trace: 0x40 gives uType=64 and 0x10 gives
    // uType=16.
    return "lpText=" + Quoted(text) + " lpCaption=" + Quoted(caption) + " uType=" + std::to_string(type);
}

// The boxes shown, without their owner; checks that each box is owned by the window.
Lines Boxes(const Lines& trace)
{
    Lines boxes;
    std::string window;
    for (const std::string& line : Calls(trace, {"WndProc", "MessageBoxA"})) {
        if (StartsWith(line, "WndProc ")) {
            // Remembers the window of the latest message. A box opened before any message would be
            // compared with an empty string and fail.
            window = Field(line, "hwnd");
        } else {
            EXPECT_EQ(window, Field(line, "hWnd")) << line;
            // The return value is cut off at the last arrow, not the first, because a box's text
            // could itself contain " -> ". The two additions and subtractions of 1 skip the blank
            // before lpText=.
            boxes.push_back(line.substr(line.find(" lpText=") + 1, line.rfind(" -> ") - line.find(" lpText=") - 1));
        }
    }
    return boxes;
}

// The messages the window procedure passed on to default processing.
Lines Defaulted(const Lines& trace)
{
    Lines messages;
    // Message numbers stay decimal text, so WM_CLOSE is compared as "16".
    for (const std::string& line : Calls(trace, {"DefWindowProcA"})) messages.push_back(Field(line, "Msg"));
    return messages;
}


// The literal is split after \xE9 because a hex escape takes in all the hex digits that follow it,
// and the e of "es" is one. Before a letter such as t no split is needed.
const std::string kCoordsTitle = "CODER BRINDALO : coordonn\xE9" "es souris (VAZ04)";
const std::string kMenuTitle = "RED03 : Essai MS-Windows avec menu";

// ------------------------------------------------------------- both programs

struct StartCase {
    const char* title;
    std::string program;
    std::string className;
    std::string windowTitle;
    // The outer size given to CreateWindowExA, frame and caption included; 450 x 250 leaves a
    // client area of 434 x 211.
    int width, height;
};

class Start : public testing::TestWithParam<StartCase> {};

TEST_P(Start, RegistersItsClassAndCreatesItsWindow)
{
    const StartCase& c = GetParam();
    // The script closes the window at once, which ends the message loop and lets the run finish
    // with a full trace.
    WindowRun run = RunScript(c.program, "close\n");
    ASSERT_EQ(0, run.result.status) << run.result.err;
    // Has to stop the test, not just record a failure: the indexes and the five-line range below
    // would read past a shorter trace.
    ASSERT_GE(run.trace.size(), 5u);
    // Handles are chosen at run time, so they are read from the trace and put into the expected
    // lines. Using this one for both LoadIconA lines and for hIcon and hIconSm also checks that
    // all of them agree.
    const std::string icon = Result(run.trace[0]);
    const std::string cursor = Result(run.trace[2]);
    EXPECT_LINES((Lines{
                     "LoadIconA hInstance=0 lpIconName=32512 -> " + icon,
                     "LoadIconA hInstance=0 lpIconName=32512 -> " + icon,
                     "LoadCursorA hInstance=0 lpCursorName=32512 -> " + cursor,
                     "RegisterClassExA lpwcx={cbSize=80 style=8 lpfnWndProc=(pointer) cbClsExtra=0 cbWndExtra=0 "
                     "hInstance=4194304 hIcon=" + icon + " hCursor=" + cursor + " hbrBackground=1 lpszMenuName=0 "
                     "lpszClassName=" + Quoted(c.className) + " hIconSm=" + icon + "} -> 49152",
                     // 13565952 is WS_OVERLAPPEDWINDOW, -2147483648 CW_USEDEFAULT.
                     "CreateWindowExA dwExStyle=0 lpClassName=" + Quoted(c.className) +
                         " lpWindowName=" + Quoted(c.windowTitle) + " dwStyle=13565952 X=-2147483648 Y=-2147483648 nWidth=" +
                         std::to_string(c.width) + " nHeight=" + std::to_string(c.height) +
                         " hWndParent=0 hMenu=0 hInstance=4194304 lpParam=0",
                 }),
                 (Lines(run.trace.begin(), run.trace.begin() + 5)));
    // The comparison above takes its handles from the trace and would accept a failed load
    // returning 0, so null is ruled out separately.
    EXPECT_NE("0", icon);
    EXPECT_NE("0", cursor);
    // Shown once with the start-up value SW_SHOWDEFAULT, and nothing else before the loop.
    Lines shown = Calls(run.trace, {"ShowWindow", "GetMessageA", "UpdateWindow"});
    ASSERT_FALSE(shown.empty());
    // ShowWindow has to come first among the three calls: a GetMessageA or UpdateWindow line has
    // no nCmdShow=, so substr would throw and the test would fail.
    EXPECT_EQ("nCmdShow=10", shown[0].substr(shown[0].find("nCmdShow=")));
}

TEST_P(Start, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    for (const char* script : {"close\n", ""}) {  // the close box, or the script used up
        WindowRun run = RunScript(GetParam().program, script);
        EXPECT_EQ(0, run.result.status) << run.result.err;
        EXPECT_EQ("", run.result.out);
        Lines end = Calls(run.trace, {"WndProc", "DefWindowProcA", "PostQuitMessage", "GetMessageA"});
        // The closing sequence is counted back from the end, since the number of lines before it
        // differs between the two programs. This check keeps end() - 9 inside the list.
        ASSERT_GE(end.size(), 9u);
        // The handle comes from the first of the nine lines, and the expected lines then require
        // the others to name the same window.
        const std::string window = Field(end[end.size() - 9], "hwnd");
        EXPECT_LINES((Lines{
                         "WndProc hwnd=" + window + " uMsg=16 wParam=0 lParam=0",
                         "DefWindowProcA hWnd=" + window + " Msg=16 wParam=0 lParam=0",
                         // The window loses the keyboard (WM_KILLFOCUS) before WM_DESTROY, as on Windows.
                         "WndProc hwnd=" + window + " uMsg=8 wParam=0 lParam=0",
                         "DefWindowProcA hWnd=" + window + " Msg=8 wParam=0 lParam=0",
                         "WndProc hwnd=" + window + " uMsg=2 wParam=0 lParam=0",
                         "PostQuitMessage nExitCode=0",
                         // WM_NCDESTROY, the last message a window receives.
                         "WndProc hwnd=" + window + " uMsg=130 wParam=0 lParam=0",
                         "DefWindowProcA hWnd=" + window + " Msg=130 wParam=0 lParam=0",
                         "GetMessageA lpMsg={hwnd=0 message=18 wParam=0 lParam=0} hWnd=0 wMsgFilterMin=0 "
                         "wMsgFilterMax=0 -> 0",
                     }),
                     (Lines(end.end() - 9, end.end())));
    }
}

// The titles are copied while the test program starts, so kCoordsTitle and kMenuTitle must stay
// defined above: objects at namespace scope in one source file are initialised from top to bottom.
const StartCase kStartCases[] = {
    {"mouse_coords", "mouse_coords", "CODER BRD", kCoordsTitle, 450, 250},
    {"menu_window", "menu_window", "ProgBRD", kMenuTitle, 640, 480},
};

INSTANTIATE_TEST_SUITE_P(Windows, Start, testing::ValuesIn(kStartCases), TitleName());

// ---------------------------------------------------------------- mouse_coords

struct DrawCase {
    const char* title;
    std::string script;
    // What the script adds to the lines of the first show; the test puts kShownLines in front. An
    // empty list therefore means that nothing more is drawn.
    Lines drawn;
};

// Coordinates are passed as text so that a case can state the exact digits expected. The blanks at
// the end belong to the text and to its count: for 100 and 200 the first line is "100, 200
// (fenêtre)      *" with c=25.
Lines MoveLines(const std::string& x, const std::string& y)
{
    return {DrawnLine(0, x + ", " + y + " (fen\xEAtre)      *"),
            DrawnLine(80, " WM_MOVE : Coordonn\xE9" "es \xE9" "cran : (" + x + ", " + y + ")    ")};
}

// A pointer move accounts for three lines, at y=20, 100 and 120, which do not share a row with the
// two of MoveLines. The last argument is the digit shown for the left button, "1" when held.
Lines MouseLines(const std::string& x, const std::string& y, const std::string& left)
{
    return {DrawnLine(20, x + ", " + y + " (souris)   "),
            DrawnLine(100, " WM_MOUSEMOVE : Pointeur souris : (" + x + "," + y + ")   "),
            DrawnLine(120, " Bouton GAUCHE maintenu = " + left + " ")};
}

// The first list is taken by value and extended, so a shared constant such as kShownLines is not
// changed by the call.
Lines Concat(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Negative positions are expected as unsigned 16-bit words: -8 becomes 65536 - 8 = 65528 and -1
// becomes 65535. The long case goes from large numbers to small ones and back, and expects full
// sets of lines in the order of the actions.
const DrawCase kDrawCases[] = {
    {"a move draws the window position", "move 100 200\n", MoveLines("100", "200")},
    {"the origin", "move 0 0\n", MoveLines("0", "0")},
    {"a client area 8 pixels left of the screen shows 65528", "move -8 10\n", MoveLines("65528", "10")},
    {"a client area above the screen", "move 30 -1\n", MoveLines("30", "65535")},
    {"the pointer with the left button up", "mouse 123 45\n", MouseLines("123", "45", "0")},
    {"the pointer with the left button held", "mouse 123 45 left\n", MouseLines("123", "45", "1")},
    {"every move draws again, shorter numbers included", "move 1000 700\nmouse 5 6\nmove 9 8\nmouse 400 3 left\n",
     Concat(Concat(MoveLines("1000", "700"), MouseLines("5", "6", "0")),
            Concat(MoveLines("9", "8"), MouseLines("400", "3", "1")))},
    {"button presses and releases draw nothing", "ldown 3 4\nlup 3 4\nrup 3 4\nldouble 3 4\n", {}},
};

class MouseCoordsDraws : public testing::TestWithParam<DrawCase> {};

// The first show sends WM_MOVE, as Windows does: the client area's default
// place, under the frame of a window at 0, 0.
const Lines kShownLines = MoveLines("8", "31");

TEST_P(MouseCoordsDraws, EachLineWithItsTextPositionAndLength)
{
    const DrawCase& c = GetParam();
    WindowRun run = RunScript("mouse_coords", c.script);
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // The order counts as well as the content: first the two lines of the first show, then those
    // of the script.
    EXPECT_LINES(Concat(kShownLines, c.drawn), Drawn(run.trace));
    EXPECT_TRUE(Boxes(run.trace).empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, MouseCoordsDraws, testing::ValuesIn(kDrawCases), TitleName());

const std::string kCoordsBox = MessageBox(
    "Exemple de Coder brindalo avec de la programmation par \xE9v\xE9nements !", "Une bo\xEEte MessageBox", 0x40);

TEST(MouseCoords, EachRightButtonPressOpensOneInformationBox)
{
    // The two releases are in the script to show that they add no box: four button actions must
    // give exactly two.
    WindowRun run = RunScript("mouse_coords", "rdown 10 10\nrup 10 10\nrdown 20 20\nrup 20 20\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    EXPECT_LINES((Lines{kCoordsBox, kCoordsBox}), Boxes(run.trace));
    EXPECT_LINES(kShownLines, Drawn(run.trace));
}

TEST(MouseCoords, OtherMessagesGoToDefaultProcessing)
{
    // A right press is left out because the program handles it with a box; the release alone is
    // enough to get the WM_CONTEXTMENU in the list below.
    WindowRun run = RunScript("mouse_coords", "ldown 1 1\nlup 1 1\nldouble 1 1\nrup 1 1\nclose\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // WM_GETMINMAXINFO, then WM_CREATE; on the first show WM_SETFOCUS,
    // WM_ERASEBKGND and WM_SIZE (WM_MOVE is handled); the first WM_PAINT;
    // the button messages, each after WM_NCHITTEST and WM_SETCURSOR, the
    // right one's release followed by the WM_CONTEXTMENU its default
    // processing sends; WM_CLOSE, then WM_KILLFOCUS as the window goes and
    // WM_NCDESTROY, its last.
    EXPECT_LINES((Lines{"36", "1", "7", "20", "5", "15", "132", "32", "513", "132", "32", "514", "132", "32", "515", "132",
                        "32", "517", "123", "16", "8", "130"}),
                 Defaulted(run.trace));
}

// The class background, COLOR_SCROLLBAR in Windows 10's scheme.
const std::string kGrey = "#C8C8C8 ";

TEST(MouseCoordsPaint, AWiderWindowKeepsWhatItShowedAndErasesOnlyTheNewStrip)
{
    // The sandbox is held here because both screenshots are opened from it by path after the
    // program has ended.
    Sandbox box;
    WindowRun run = RunScript(box, "mouse_coords", "mouse 30 40\nscreenshot avant.png\nsize 600 300\nscreenshot apres.png\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // 434 x 211 before, the client area of a 450 x 250 window.
    EXPECT_EQ("0", Differing(box.path("avant.png"), box.path("apres.png"), "434x211+0+0"));
    // Guards the comparison above, which two blank pictures would also pass.
    EXPECT_NE(kGrey, Colours(box.path("avant.png"), "434x211+0+0")) << "nothing was drawn";
    // The right-hand strip: 600 - 434 = 166 pixels wide, starting at x=434, over the full new
    // height of 300.
    EXPECT_EQ(kGrey, Colours(box.path("apres.png"), "166x300+434+0"));
    // The strip below the old area: 300 - 211 = 89 pixels high from y=211. With the right-hand
    // strip it covers the added area exactly, without overlap.
    EXPECT_EQ(kGrey, Colours(box.path("apres.png"), "434x89+0+211"));
    // The new strips are erased at once, then WM_SIZE, then the loop's WM_PAINT;
    // the program draws nothing again (it draws on WM_MOVE and WM_MOUSEMOVE only).
    Lines messages = Messages(run.trace);
    // WM_SIZE packs the width in the low word and the height in the high word. The shift binds
    // tighter than the |, so this is 600 + 300 * 65536 = 19661400.
    auto sized = std::find(messages.begin(), messages.end(), "uMsg=5 wParam=0 lParam=" + std::to_string(600 | 300 << 16));
    ASSERT_NE(messages.end(), sized) << Join(messages);
    // The neighbours on both sides can be read once the line is found: start-up messages come
    // before a resize, and the closing messages follow it.
    EXPECT_EQ("uMsg=20 wParam=4 lParam=0", *(sized - 1));
    EXPECT_EQ("uMsg=15 wParam=0 lParam=0", *(sized + 1));
    EXPECT_LINES(Concat(kShownLines, MouseLines("30", "40", "0")), Drawn(run.trace));
}

TEST(MouseCoordsPaint, ANarrowerWindowIsNotPaintedAgain)
{
    WindowRun run = RunScript("mouse_coords", "size 200 100\nmouse 1 1\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines messages = Messages(run.trace);
    // Here the packed size is 200 + 100 * 65536 = 6553800. The three messages right after it are
    // what the test examines.
    auto sized = std::find(messages.begin(), messages.end(), "uMsg=5 wParam=0 lParam=" + std::to_string(200 | 100 << 16));
    ASSERT_NE(messages.end(), sized) << Join(messages);
    // WM_NCHITTEST (the screen's point of 1, 1) and WM_SETCURSOR come before the move.
    ASSERT_LT(3, messages.end() - sized) << Join(messages);
    // The client area starts at 8, 31 on the screen, so the client point 1, 1 is the screen point
    // 9, 32, packed as 9 + 32 * 65536 = 2097161.
    EXPECT_EQ("uMsg=132 wParam=0 lParam=" + std::to_string(9 | 32 << 16), *(sized + 1));
    // Matched by its beginning only, because wParam of WM_SETCURSOR is a window handle, which is
    // not fixed.
    EXPECT_EQ(0u, (sized + 2)->find("uMsg=32 ")) << *(sized + 2);
    // 65537 is 1 + 1 * 65536, the client point 1, 1. Finding it in third place proves that no
    // erase or paint slipped in between.
    EXPECT_EQ("uMsg=512 wParam=0 lParam=65537", *(sized + 3)) << "no WM_ERASEBKGND nor WM_PAINT for a smaller window";
}

TEST(MouseCoordsPaint, MinimisedAndRestoredTheWindowIsErasedAndToldItsPlaceAgain)
{
    Sandbox box;
    WindowRun run = RunScript(box, "mouse_coords", "move 100 200\nmouse 30 40\nminimize\nrestore\nscreenshot apres.png\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines messages = Messages(run.trace);
    // This line anchors the eight messages compared below: two before it, itself and five after.
    // In the WM_MOVE before it, -32000 is the 16-bit word 65536 - 32000 = 0x8300, used for both
    // halves; the cast to int gives the negative number that the signed lParam shows.
    auto minimized = std::find(messages.begin(), messages.end(), "uMsg=5 wParam=1 lParam=0");
    ASSERT_NE(messages.end(), minimized) << Join(messages);
    // As Windows: WM_KILLFOCUS, WM_MOVE off the screen (-32000, -32000), WM_SIZE
    // SIZE_MINIMIZED; then on the restore WM_ERASEBKGND, WM_MOVE back at the
    // window's place, WM_SIZE SIZE_RESTORED, WM_SETFOCUS and WM_PAINT.
    EXPECT_LINES((Lines{"uMsg=8 wParam=0 lParam=0", "uMsg=3 wParam=0 lParam=" + std::to_string(static_cast<int>(0x83008300)),
                        "uMsg=5 wParam=1 lParam=0", "uMsg=20 wParam=4 lParam=0",
                        "uMsg=3 wParam=0 lParam=" + std::to_string(100 | 200 << 16),
                        "uMsg=5 wParam=0 lParam=" + std::to_string(434 | 211 << 16), "uMsg=7 wParam=0 lParam=0",
                        "uMsg=15 wParam=0 lParam=0"}),
                 (Lines(minimized - 2, minimized + 6)));
    // Nothing was drawn while minimised; after the restore, only the window's
    // place, drawn again by WM_MOVE, shows: the pointer's lines were erased.
    EXPECT_NE(kGrey, Colours(box.path("apres.png"), "434x16+0+0"));
    // The band from y=20 to 35 is where "mouse 30 40" had drawn its first line. WM_MOVE draws at
    // y=0 and 80, so after the erasing this band stays plain background.
    EXPECT_EQ(kGrey, Colours(box.path("apres.png"), "434x16+0+20"));
}

// Alt+F4 reaches the window as WM_SYSKEYDOWN, whose default processing closes it.
TEST(MouseCoordsKeys, AltF4ClosesTheWindow)
{
    // The last action aims a pointer move at a window that should already be gone; the final check
    // relies on it.
    WindowRun run = RunScript("mouse_coords", "key VK_MENU down\nkey VK_F4 down\nmouse 1 1\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines messages = Messages(run.trace);
    // 0x3E is F4's scan code; bit 29: Alt is held.
    const std::string altF4 = "uMsg=260 wParam=115 lParam=" + std::to_string(1 | 0x3E << 16 | 1 << 29);
    // Bit 0 is a repeat count of 1, so lParam is 1 + 62 * 65536 + 536870912 = 540934145. wParam
    // 115 is VK_F4.
    auto pressed = std::find(messages.begin(), messages.end(), altF4);
    ASSERT_NE(messages.end(), pressed) << Join(messages);
    // WM_CLOSE must be the very next message, which ties the closing to the key and not to the
    // script running out.
    EXPECT_EQ("uMsg=16 wParam=0 lParam=0", *(pressed + 1));
    EXPECT_EQ(0u, Calls(run.trace, {"TextOutA hdc=4 x=0 y=20"}).size()) << "the window was gone before the pointer moved";
}

TEST(MouseCoordsPaint, MaximisedTheWindowFillsTheScreenBelowItsCaption)
{
    WindowRun run = RunScript("mouse_coords", "maximize\nrestore\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines messages = Messages(run.trace);
    // The client area is 1280 wide and 1001 high; starting at y=23 under the caption, it ends at
    // 1024.
    auto maximized = std::find(messages.begin(), messages.end(), "uMsg=5 wParam=2 lParam=" + std::to_string(1280 | 1001 << 16));
    ASSERT_NE(messages.end(), maximized) << Join(messages);
    // As Windows: the new strips erased, then WM_MOVE, then WM_SIZE.
    EXPECT_EQ("uMsg=20 wParam=4 lParam=0", *(maximized - 2));
    EXPECT_EQ("uMsg=3 wParam=0 lParam=" + std::to_string(0 | 23 << 16), *(maximized - 1));
    // The search starts at the maximised line, not at the beginning, because the first show
    // already sent a WM_SIZE with the same 434 x 211 and would be found instead.
    auto restored = std::find(maximized, messages.end(), "uMsg=5 wParam=0 lParam=" + std::to_string(434 | 211 << 16));
    ASSERT_NE(messages.end(), restored) << Join(messages);
    // Back at the default place 8, 31, the same as in kShownLines.
    EXPECT_EQ("uMsg=3 wParam=0 lParam=" + std::to_string(8 | 31 << 16), *(restored - 1));
}

// ----------------------------------------------------------------- menu_window

const std::string kMissingIconBox = MessageBox("Fichier .ico introuvable !", "Erreur", 0x10);

// Every whole word `from` of a trace line replaced by `to`.
std::string Replace(std::string line, const std::string& from, const std::string& to)
{
    // Creation passes bar and drop while they are still empty, before their menus exist. An empty
    // word would match wherever a blank follows another blank or an equals sign.
    if (from.empty()) return line;
    // A blank at both ends lets a word at the start or end of the line match the same pattern as
    // one in the middle.
    line = " " + line + " ";
    for (const char* before : {"=", " "}) {
        // The separators on both sides keep the match to whole words: handle 5 is replaced in
        // "hMenu=5 " but not in "hMenu=50 " or "hMenu=15 ".
        std::string word = before + from + " ";
        // Searching again from the start finds words that share a blank with the one just
        // replaced. The new word must differ from the old one, or the loop would not end.
        for (size_t at; (at = line.find(word)) != std::string::npos;) line.replace(at, word.size(), before + to + " ");
    }
    // Takes off the two blanks added above.
    return line.substr(1, line.size() - 2);
}

// The calls from WM_CREATE up to ShowWindow, handles replaced by what they stand for.
Lines Creation(const Lines& trace)
{
    Lines lines;
    bool creating = false;
    std::string bar, drop, window;
    for (const std::string& line : trace) {
        // WM_CREATE opens the part that is kept; lines before it are skipped, and its hwnd
        // supplies the window's handle.
        if (StartsWith(line, "WndProc ") && Field(line, "uMsg") == "1") {
            creating = true;
            window = Field(line, "hwnd");
        }
        if (!creating) continue;
        // Handles are picked up before the replacement below, so the line that creates a menu
        // already shows its new name: "CreateMenu -> BAR".
        if (StartsWith(line, "CreateMenu ")) bar = Result(line);
        if (StartsWith(line, "CreatePopupMenu ")) drop = Result(line);
        lines.push_back(Replace(Replace(Replace(line, window, "WINDOW"), bar, "BAR"), drop, "DROP"));
        // Leaves after the line has been stored, so ShowWindow is the last entry when the trace
        // contains one.
        if (StartsWith(line, "ShowWindow ")) break;
    }
    return lines;
}

// The list ends with the failed load, which returns 0, because the tests add different endings: an
// error box without the icon file, WM_SETICON with it. In that last line type 1 is IMAGE_ICON and
// fuLoad 16 is LR_LOADFROMFILE.
const Lines kMenuCreation = {
    // lParam points to the CREATESTRUCTA.
    "WndProc hwnd=WINDOW uMsg=1 wParam=0 lParam=(pointer)",
    "CreateMenu -> BAR",
    "CreatePopupMenu -> DROP",
    "AppendMenuA hMenu=DROP uFlags=0 uIDNewItem=9902 lpNewItem=\"&Rien du tout\"",
    "AppendMenuA hMenu=DROP uFlags=0 uIDNewItem=9901 lpNewItem=\"&Quitter\"",
    // The drop-down hangs on the bar under "Fichier" (MF_POPUP is 16).
    "AppendMenuA hMenu=BAR uFlags=16 uIDNewItem=DROP lpNewItem=\"&Fichier\"",
    "SetMenu hWnd=WINDOW hMenu=BAR",
    "LoadImageA hInst=0 name=\"MSFicone.ico\" type=1 cx=32 cy=32 fuLoad=16 -> 0",
};

TEST(MenuWindow, WithoutTheIconFileTheErrorBoxOpensBeforeTheWindowIsShown)
{
    // Command 9901 is "Quitter", used here just to end the run; Creation stops reading at
    // ShowWindow, before the command arrives.
    WindowRun run = RunScript("menu_window", "menu 9901\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines expected = kMenuCreation;
    expected.push_back("MessageBoxA hWnd=WINDOW " + kMissingIconBox + " -> 1");
    expected.push_back("ShowWindow hWnd=WINDOW nCmdShow=10");
    EXPECT_LINES(expected, Creation(run.trace));
}

std::string DataFile(const std::string& name)
{
    // COURSE_DATA_DIR has to be a string literal supplied from outside this source, such as by the
    // build.
    std::FILE* file = std::fopen((std::string(COURSE_DATA_DIR) + "/" + name).c_str(), "rb");
    EXPECT_NE(nullptr, file) << name;
    std::string bytes;
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and an empty string returned before fgetc could receive a null stream.
    if (file == nullptr) return bytes;
    // The int is needed to tell EOF from a byte 0xFF, which an icon file may well contain.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    return bytes;
}

TEST(MenuWindow, TheIconFileBecomesTheLargeIcon)
{
    Sandbox box;
    // The file must be in place before the run, since the program loads it by its bare name during
    // WM_CREATE.
    box.write("MSFicone.ico", DataFile("MSFicone.ico"));
    WindowRun run = RunScript(box, "menu_window", "menu 9901\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines creation = Creation(run.trace);
    // Four lines more than the common list: SendMessageA, WndProc, DefWindowProcA and ShowWindow.
    // The exact size also makes the indexes and ranges below valid.
    ASSERT_EQ(kMenuCreation.size() + 4, creation.size()) << Join(creation);
    const std::string& load = creation[kMenuCreation.size() - 1];
    // Compares the LoadImageA calls without their results: the expected line loses its final "0"
    // and the real one its handle, so both end in "-> ".
    EXPECT_EQ(kMenuCreation.back().substr(0, kMenuCreation.back().size() - 1), load.substr(0, load.size() - Result(load).size()));
    const std::string icon = Result(load);
    EXPECT_NE("0", icon);
    // WM_SETICON (128) with ICON_BIG (1), then the window procedure passes it on.
    EXPECT_LINES((Lines{"SendMessageA hWnd=WINDOW Msg=128 wParam=1 lParam=" + icon,
                        "WndProc hwnd=WINDOW uMsg=128 wParam=1 lParam=" + icon,
                        "DefWindowProcA hWnd=WINDOW Msg=128 wParam=1 lParam=" + icon}),
                 (Lines(creation.begin() + kMenuCreation.size(), creation.end() - 1)));
    EXPECT_EQ("ShowWindow hWnd=WINDOW nCmdShow=10", creation.back());
    EXPECT_TRUE(Boxes(run.trace).empty());
}

TEST(MenuWindow, AFileThatIsNoIconIsReportedLikeAMissingOne)
{
    // The second content starts like a real icon but stops after 40 bytes. The 6-byte header and
    // one 16-byte entry take 22 of them, and the 18 left cannot hold even the 40-byte header of a
    // picture.
    for (const std::string& bytes : {std::string("not an icon\n"), DataFile("MSFicone.ico").substr(0, 40)}) {
        Sandbox box;
        box.write("MSFicone.ico", bytes);
        WindowRun run = RunScript(box, "menu_window", "menu 9901\n");
        EXPECT_EQ(0, run.result.status) << run.result.err;
        EXPECT_LINES((Lines{kMissingIconBox}), Boxes(run.trace));
    }
}

TEST(MenuWindow, TheIconFileHoldsAnUncompressed32By32Entry)
{
    const std::string ico = DataFile("MSFicone.ico");
    // Past the end of the file it gives 0, so a short file makes the checks fail instead of
    // reading outside the string.
    auto byte = [&](size_t at) { return at < ico.size() ? static_cast<unsigned char>(ico[at]) : 0u; };
    // Puts four bytes together with the lowest first. byte() yields an unsigned value, so shifting
    // a byte of 0x80 or more by 24 does not overflow a signed int.
    auto dword = [&](size_t at) { return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24; };
    // The explicit length of 4 is needed because the literal begins with a zero byte and would
    // otherwise make an empty string. The bytes are a reserved word 0 and type 1, an icon.
    ASSERT_EQ(std::string("\0\0\1\0", 4), ico.substr(0, 4));
    bool found = false;
    // The number of entries is the 16-bit word at bytes 4 and 5, low byte first.
    for (unsigned entry = 0; entry < (byte(4) | byte(5) << 8); entry++) {
        // Entries of 16 bytes follow the 6-byte header: the first is at 6, the second at 22. Width
        // and height are their first two bytes, and the picture's offset is at +12.
        size_t at = 6 + 16 * entry;
        size_t offset = dword(at + 12);
        // A BMP-format entry starts with a 40-byte BITMAPINFOHEADER, not a PNG signature.
        found = found || (byte(at) == 32 && byte(at + 1) == 32 && dword(offset) == 40);
    }
    EXPECT_TRUE(found);
}

struct CommandCase {
    const char* title;
    std::string script;
    // The full list for the run, starting with the missing-icon box that opens during creation.
    Lines boxes;
};

// Type 0x10 shows the error icon and is traced as uType=16.
const std::string kLeftClickBox = MessageBox("Utilisez le menu syst\xE8me en haut \xE0 gauche pour quitter.",
                                             "Action sur clic gauche", 0x10);
const std::string kNothingBox = MessageBox("Commande Rien du tout", "R\xE9" "action normale", 0);

// No icon file is supplied, so the rows all begin with kMissingIconBox. The commands 1234 and 0
// are followed by 9902 to show that the program is still answering after ignoring them.
const CommandCase kCommandCases[] = {
    {"Rien du tout opens a box without icon", "menu 9902\n", {kMissingIconBox, kNothingBox}},
    {"an unknown command does nothing", "menu 1234\nmenu 0\nmenu 9902\n", {kMissingIconBox, kNothingBox}},
    {"a left click opens the error box", "ldown 5 5\nlup 5 5\n", {kMissingIconBox, kLeftClickBox}},
    {"other mouse messages open nothing", "mouse 5 5\nlup 5 5\nrup 5 5\nldouble 5 5\n", {kMissingIconBox}},
};

class MenuWindowCommands : public testing::TestWithParam<CommandCase> {};

TEST_P(MenuWindowCommands, OpenTheirBoxes)
{
    const CommandCase& c = GetParam();
    WindowRun run = RunScript("menu_window", c.script);
    EXPECT_EQ(0, run.result.status) << run.result.err;
    EXPECT_LINES(c.boxes, Boxes(run.trace));
    // None of these scripts chooses "Quitter", and the run ends when its script is used up, so the
    // program has no reason to post a message.
    EXPECT_TRUE(Calls(run.trace, {"PostMessageA"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuWindowCommands, testing::ValuesIn(kCommandCases), TitleName());

TEST(MenuWindow, CommandsReturnWithoutDefaultProcessing)
{
    // These are commands and button presses that the window procedure answers itself, the unknown
    // command 1234 included; the last one ends the run.
    WindowRun run = RunScript("menu_window", "menu 9902\nmenu 1234\nldown 1 1\nrdown 1 1\nmenu 9901\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // Only WM_CREATE's neighbours and WM_CLOSE: no WM_COMMAND (273) nor button press.
    for (const std::string& message : Defaulted(run.trace)) {
        EXPECT_TRUE(message != "273" && message != "513" && message != "516") << message;
    }
}

TEST(MenuWindow, QuitterPostsCloseAndEndsWithStatusZero)
{
    // The pointer move after the command must leave no trace: the ten lines compared run from
    // WM_COMMAND to the very end, with no WM_MOUSEMOVE among them.
    WindowRun run = RunScript("menu_window", "menu 9901\nmouse 1 1\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines end = Calls(run.trace, {"WndProc", "PostMessageA", "DefWindowProcA", "PostQuitMessage"});
    ASSERT_GE(end.size(), 10u);
    // Read from the first message of the whole run, so the lines at the end are also checked to
    // concern the window created at the start.
    const std::string window = Field(end.front(), "hwnd");
    EXPECT_LINES((Lines{
                     "WndProc hwnd=" + window + " uMsg=273 wParam=9901 lParam=0",
                     // WM_CLOSE is posted, then handled by default processing.
                     "PostMessageA hWnd=" + window + " Msg=16 wParam=0 lParam=0",
                     "WndProc hwnd=" + window + " uMsg=16 wParam=0 lParam=0",
                     "DefWindowProcA hWnd=" + window + " Msg=16 wParam=0 lParam=0",
                     "WndProc hwnd=" + window + " uMsg=8 wParam=0 lParam=0",
                     "DefWindowProcA hWnd=" + window + " Msg=8 wParam=0 lParam=0",
                     "WndProc hwnd=" + window + " uMsg=2 wParam=0 lParam=0",
                     "PostQuitMessage nExitCode=0",
                     // WM_NCDESTROY, the last message a window receives.
                     "WndProc hwnd=" + window + " uMsg=130 wParam=0 lParam=0",
                     "DefWindowProcA hWnd=" + window + " Msg=130 wParam=0 lParam=0",
                 }),
                 (Lines(end.end() - 10, end.end())));
}

std::string RealPath(const std::string& path)
{
    // realpath needs room for PATH_MAX bytes when the caller supplies the buffer. If it fails, the
    // path is returned unchanged.
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
}

TEST(MenuWindow, ARightClickShowsThePathOfTheRunningExecutable)
{
    WindowRun run = RunScript("menu_window", "rdown 5 5\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // The program is expected to report its path with symbolic links resolved, so the expected
    // path is resolved too; otherwise a build folder reached through a link would fail the
    // comparison.
    const std::string path = RealPath(ProgramPath("menu_window"));
    Lines calls = Calls(run.trace, {"GetModuleHandleA", "GetModuleFileNameA"});
    ASSERT_EQ(2u, calls.size());
    const std::string module = Result(calls[0]);
    EXPECT_EQ("GetModuleHandleA lpModuleName=0 -> " + module, calls[0]);
    // The count returned is the length without the terminating zero, which holds while the path
    // fits in the 260 bytes.
    EXPECT_EQ("GetModuleFileNameA hModule=" + module + " lpFilename=" + Quoted(path) + " nSize=260 -> " +
                  std::to_string(path.size()),
              calls[1]);
    EXPECT_LINES((Lines{kMissingIconBox,
                        MessageBox(path, "Je suis la version vivante de ce fichier ex\xE9" "cutable :", 0x40)}),
                 Boxes(run.trace));
}

TEST(MenuWindow, APathLongerThanTheBufferIsCut)
{
    Sandbox box;
    std::string folder;
    // The length is built from nested folders with 40-letter names because a single name of that
    // size would exceed the usual limit of 255 bytes. Each level is made before the one inside it,
    // until the path reaches 300 and so passes 260 even before the program's name.
    while (box.dir().size() + folder.size() < 300) {
        folder += (folder.empty() ? "" : "/") + std::string(40, 'd');
        box.makeDir(folder);
    }
    const std::string copy = box.path(folder + "/menu_window");
    // The program itself is copied, since what it reports is the location of its own executable.
    // The quotes keep a blank in either path from splitting the command.
    ASSERT_EQ(0, std::system(("cp '" + ProgramPath("menu_window") + "' '" + copy + "'").c_str()));
    box.write("script.txt", "rdown 5 5\n");
    // The script and trace variables are set by hand here because the copy is started by its full
    // path instead of through RunScript.
    box.setEnv("WIN32_SCRIPT", box.path("script.txt"));
    box.setEnv("WIN32_TRACE", box.path("trace.txt"));
    RunResult result = box.run(copy);
    EXPECT_EQ(0, result.status) << result.err;
    Lines calls = Calls(SplitLines(box.read("trace.txt")), {"GetModuleFileNameA"});
    ASSERT_EQ(1u, calls.size());
    // 259 bytes and the terminating zero fill the 260 bytes; the count is the buffer's size.
    const std::string cut = RealPath(copy).substr(0, 259);
    EXPECT_EQ("lpFilename=" + Quoted(cut) + " nSize=260 -> 260", calls[0].substr(calls[0].find("lpFilename=")));
}

TEST(Display, WithoutDisplayNorScriptTheProgramSaysSoAndEnds)
{
    for (const char* program : {"mouse_coords", "menu_window"}) {
        Sandbox box;
        // The script has to be removed along with both display variables, because with a script
        // the programs run without a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WIN32_SCRIPT"}) box.unsetEnv(name);
        RunResult result = box.run(program);
        EXPECT_EQ(1, result.status);
        EXPECT_EQ("", result.out);
        EXPECT_NE(std::string::npos, result.err.find("session graphique")) << result.err;
        // Exactly one newline: the message is a single line, with nothing else on the error
        // output.
        EXPECT_EQ(1, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
    }
}

}  // namespace
