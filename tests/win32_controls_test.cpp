// The predefined controls of the Win32 layer, played headless from a
// script: clicks, focus and typing, the notifications the trace shows, and
// the screenshot that draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop.h"
#include "sandbox.h"
#include "script_run.h"

namespace {

// The notifications the controls of a window sent it, as "id code" pairs,
// from the trace's WM_COMMAND lines that name a control (lParam not 0).
Lines Notifications(const Lines& trace)
{
    Lines seen;
    for (const std::string& message : Messages(trace)) {
        if (!StartsWith(message, "uMsg=273 ") || Field(" " + message, "lParam") == "0") continue;
        unsigned long wParam = std::stoul(Field(" " + message, "wParam"));
        seen.push_back(std::to_string(wParam & 0xFFFF) + " " + std::to_string(wParam >> 16));
    }
    return seen;
}

// The form (a test fixture) gives its edit field the keyboard at the start;
// `click ID` presses a control as a user's click in its middle does, and
// `focus ID` gives it the keyboard; `type` goes to the control that has it.
TEST(ScriptControls, ClickFocusAndTypeActOnTheControlsAndTheTraceTellsTheNotifications)
{
    Sandbox box;
    WindowRun run = RunScript(box, "control_form", "click 102\nfocus 101\ntype Ab\nclick 104\nclick 1\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // EN_SETFOCUS 0x100, EN_KILLFOCUS 0x200, EN_CHANGE 0x300, EN_UPDATE 0x400; BN_CLICKED 0.
    EXPECT_LINES(Lines({"101 256", "101 512", "102 0", "101 256", "101 1024", "101 768", "101 1024", "101 768",
                        "101 512", "104 0", "1 0"}),
                 Notifications(run.trace));
    EXPECT_NE(std::string::npos, box.read("journal.txt").find("  edit text \"Ab\" length 2\n  checks: subscribed 1 red 0 green 1\n  focus on 1\n"))
        << box.read("journal.txt");
}

// A disabled control takes neither a click nor the keyboard; without
// IsDialogMessageA, Return on a push button presses nothing.
TEST(ScriptControls, ADisabledControlTakesNeitherClickNorFocus)
{
    Sandbox box;
    WindowRun run = RunScript(box, "number_field", "click 304\nfocus 300\nclick 300\ntype 9\nkey VK_RETURN\nclick 303\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    EXPECT_NE(std::string::npos, box.read("journal.txt").find("  number: GetDlgItemInt 42, a number: yes\n"))
        << box.read("journal.txt");
    EXPECT_NE(std::string::npos, box.read("journal.txt").find("  focus on 303\n")) << box.read("journal.txt");
}

// Before EM_SETLIMITTEXT, a user may type 32,767 characters into an edit,
// as Windows documents; the rest is refused with EN_MAXTEXT.
TEST(ScriptControls, AnEditTakesAtMost32767TypedCharacters)
{
    Sandbox box;
    // The note pad (a test fixture) starts with "Courses :" and a line break,
    // 11 characters. Without the trace: twenty lines a character, 40 MB
    // written and read back, made this the suite's slowest test.
    UseScript(box, "type " + std::string(32760, 'x') + "\nclick 201\n");
    box.unsetEnv("WIN32_TRACE");
    RunResult run = box.run("note_pad");
    EXPECT_EQ(0, run.status) << run.err;
    const std::string journal = box.read("journal.txt");
    EXPECT_NE(std::string::npos, journal.find("WM_COMMAND id 200 EN_MAXTEXT\n")) << journal.substr(journal.size() - 300);
    // The line of x, as long as the limit lets it be, wraps at the edit's 300 pixels into hundreds.
    size_t read = journal.find("\" length 32767 lines ");
    ASSERT_NE(std::string::npos, read) << journal.substr(journal.size() - 300);
    EXPECT_LT(100, std::atoi(journal.c_str() + read + std::strlen("\" length 32767 lines "))) << journal.substr(read, 40);
}

// A button pressed and released off it is not clicked: it keeps the mouse
// from the press to the release, as Windows' buttons do.
TEST(ScriptControls, AButtonReleasedOffItIsNotClicked)
{
    Sandbox box;
    // The number field's "Lire" button (a test fixture) is at 130, 10 (80 x 26).
    WindowRun run = RunScript(box, "number_field", "ldown 170 23\nlup 300 150\nldown 300 150\nlup 170 23\nclick 303\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    Lines notifications = Notifications(run.trace);
    EXPECT_EQ(1, std::count(notifications.begin(), notifications.end(), "303 0")) << Join(notifications);
    EXPECT_EQ("303 0", notifications.back()) << "clicked before the last click";
}

// Headless, the screenshot shows the controls over the client area, and a
// check box clicked shows its check.
TEST(ScriptControls, TheScreenshotShowsTheControlsAndTheirState)
{
    Sandbox box;
    WindowRun run = RunScript(box, "control_form", "screenshot avant.png\nclick 102\nscreenshot apres.png\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // The check box at 10, 45 (150 x 20), its box on the left; the edit field at 80, 10 (200 x 22);
    // nothing below the check box changes.
    EXPECT_NE("#FFFFFF ", Colours(box.path("avant.png"), "150x20+10+45")) << "no check box drawn";
    EXPECT_NE("#FFFFFF ", Colours(box.path("avant.png"), "200x22+80+10")) << "no edit field drawn";
    EXPECT_NE("0", Differing(box.path("avant.png"), box.path("apres.png"), "13x20+10+45"));
    EXPECT_EQ("0", Differing(box.path("avant.png"), box.path("apres.png"), "434x141+0+70"));
}

// The colours a parent answers WM_CTLCOLOR* with paint the controls: the
// red label's text over the window's white (it gives no brush), the yellow
// edit's field and the text on it; a label left to DefWindowProcA keeps
// black on COLOR_BTNFACE; the check box takes the yellow brush, the push
// button keeps the system's colours, as Windows documents. The WS_EX_CLIENTEDGE edit has its two rings
// (COLOR_BTNSHADOW then COLOR_3DDKSHADOW on its left, COLOR_BTNHIGHLIGHT then
// COLOR_3DLIGHT on its right) around a client area of COLOR_WINDOW.
TEST(ScriptControls, TheParentsColoursPaintTheControls)
{
    Sandbox box;
    WindowRun run = RunScript(box, "coloured_controls", "screenshot couleurs.png\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    const std::string shot = box.path("couleurs.png");
    struct Case {
        const char* what;
        const char* area;  // WxH+X+Y of the client area (the fixture's places)
        const char* colours;
    } cases[] = {
        {"the red label", "150x24+10+10", "#FF0000 #FFFFFF "},
        {"the yellow edit within its frame", "148x22+11+45", "#000000 #FFFF00 "},
        {"the label left to DefWindowProcA", "100x24+180+82", "#000000 #F0F0F0 "},
        {"the check box given the yellow brush, right of its box", "80x24+200+48", "#000000 #FFFF00 "},
        {"the push button given the yellow brush, inside its edge", "98x26+181+11", "#000000 #E1E1E1 "},
        {"the WS_EX_CLIENTEDGE edit's outer ring, left", "1x20+10+153", "#A0A0A0 "},
        {"the WS_EX_CLIENTEDGE edit's inner ring, left", "1x20+11+153", "#696969 "},
        {"the WS_EX_CLIENTEDGE edit's outer ring, right", "1x20+159+153", "#FFFFFF "},
        {"the WS_EX_CLIENTEDGE edit's inner ring, right", "1x20+158+153", "#E3E3E3 "},
        {"the WS_EX_CLIENTEDGE edit's field, right of its text", "40x20+116+153", "#FFFFFF "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colours, Colours(shot, c.area)) << c.what;
}

// Headless, the screenshot shows a window's scroll bar beside its client
// area, its thumb where the position puts it, and a SCROLLBAR control
// drawn into its parent's picture (both windows are test fixtures).
TEST(ScriptControls, TheScreenshotShowsTheScrollBars)
{
    Sandbox box;
    WindowRun run = RunScript(box, "text_scroll", "screenshot avant.png\nscroll vert page-down\nscreenshot apres.png\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // The client area is 400 x 208, the bar at x 400 to 417, its arrows 17 high.
    EXPECT_EQ("417 208", Shell("identify -format '%w %h' " + box.path("avant.png")));
    EXPECT_NE("#FFFFFF ", Colours(box.path("avant.png"), "17x208+400+0")) << "no bar drawn";
    EXPECT_EQ("0", Differing(box.path("avant.png"), box.path("apres.png"), "17x17+400+0"));
    EXPECT_NE("0", Differing(box.path("avant.png"), box.path("apres.png"), "17x174+400+17")) << "the thumb stayed";

    Sandbox other;
    run = RunScript(other, "scroll_control", "screenshot barres.png\n");
    EXPECT_EQ(0, run.result.status) << run.result.err;
    // The horizontal control at 50, 50 (300 x 17): its track, arrows and thumb, over the parent's face.
    std::string colours = Colours(other.path("barres.png"), "300x17+50+50");
    EXPECT_LE(3, std::count(colours.begin(), colours.end(), '#')) << colours;
}

}  // namespace
