// The Win32 test fixtures (tests/win32_fixtures/): small programs that
// journal what they observe. Driven by the same user actions, written once
// here and played as xdotool commands on an X display or as a WIN32_SCRIPT
// headless, every one must journal the same facts:
// - under Wine (./course test windows), the .exe's journal, corrected where
//   Wine departs from Windows' documentation, is the one kept beside the
//   fixture (NAME.journal);
// - on the layer, headless (./course test) and on the X display (./course
//   test windows), the journal is that same file.
// With COURSE_WRITE_JOURNALS=1 (./course journals) the Wine runs write their
// corrected journals there instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "platform.h"
#include "sandbox.h"

namespace {

using namespace std::chrono_literals;

// ------------------------------------------------------------------ actions

enum class Act {
    Keys, Type, Click, DoubleClick, Press, Release, Hold, Let, Wheel, Size, Minimize, Restore, Maximize,
    Unmaximize, Box, Pressed, Chooser, Menu, GrayedMenu, Close, Wait, Popup, GrayedPopup, Pick, Move, Leave, BoxType,
    BoxClose
};

struct Step {
    Act act;
    std::string keys = "";     // xdotool key names; the text typed
    int x = 0, y = 0;          // a point of the client area; for Size, how much larger
    int value = 0;             // a mouse button (1 to 3), wheel notches, a menu command, milliseconds
    std::string caption = "";  // for Box, how xdotool finds the box (a pattern)
};

// Keys pressed one after another; "shift+a" holds Shift while a goes down.
Step Strokes(const std::string& keys) { return {Act::Keys, keys}; }
Step Type(const std::string& utf8) { return {Act::Type, utf8}; }
Step Click(int button, int x, int y) { return {Act::Click, "", x, y, button}; }
Step DoubleClick(int x, int y) { return {Act::DoubleClick, "", x, y, 1}; }
Step Press(int button, int x, int y) { return {Act::Press, "", x, y, button}; }
Step Release(int button, int x, int y) { return {Act::Release, "", x, y, button}; }
Step Hold(const std::string& key) { return {Act::Hold, key}; }
Step Let(const std::string& key) { return {Act::Let, key}; }
Step Wheel(int x, int y, int notches) { return {Act::Wheel, "", x, y, notches}; }
// The client area made dx wider and dy higher than it is.
Step Size(int dx, int dy) { return {Act::Size, "", dx, dy}; }
Step Minimize() { return {Act::Minimize}; }
Step Restore() { return {Act::Restore}; }
Step Maximize() { return {Act::Maximize}; }
Step Unmaximize() { return {Act::Unmaximize}; }
// Keys pressed on the message box of that caption, as long as it is open.
Step Box(const std::string& caption, const std::string& keys) { return {Act::Box, keys, 0, 0, 0, caption}; }
// Keys pressed on whatever window has the keyboard (a box without a caption).
Step Pressed(const std::string& keys) { return {Act::Pressed, keys}; }
// In the file dialog of that caption, a file name typed into its name field
// (its text selected, as when it opens), then keys pressed.
Step Chooser(const std::string& caption, const std::string& name, const std::string& keys)
{
    return {Act::Chooser, name + "\n" + keys, 0, 0, 0, caption};
}
// Text typed into the dialog box of that caption, and its close box.
Step BoxType(const std::string& caption, const std::string& utf8) { return {Act::BoxType, utf8, 0, 0, 0, caption}; }
Step BoxClose(const std::string& caption) { return {Act::BoxClose, "", 0, 0, 0, caption}; }
// A menu command chosen from the keyboard; a grayed one chooses nothing, and
// two Escapes then leave the menu.
// Headless, the drop-down of the bar at `position` opens (-1: the one that
// holds the command).
Step Menu(const std::string& keys, int command, int position = -1) { return {Act::Menu, keys, position, 0, command}; }
Step GrayedMenu(const std::string& keys, int command) { return {Act::GrayedMenu, keys, 0, 0, command}; }
// Keys pressed while a shortcut menu is open, which has the keyboard: a
// command chosen (headless, the script's `menu`), or keys alone (command 0).
// A grayed command chooses nothing, and Escape then closes the menu.
Step Popup(const std::string& keys, int command = 0) { return {Act::Popup, keys, 0, 0, command}; }
Step GrayedPopup(const std::string& keys, int command) { return {Act::GrayedPopup, keys, 0, 0, command}; }
Step Close() { return {Act::Close}; }
// The pointer moved to a point of the client area, or past its edge
// (negative coordinates too), the buttons held as they are.
Step Move(int x, int y) { return {Act::Move, "", x, y}; }
// The pointer leaves the window past its upper-left corner (a window away from the screen's).
Step Leave() { return {Act::Leave, "", -40, -40}; }
// Time passes on the program's clock (headless) or the display's, the user doing nothing.
Step Wait(int milliseconds) { return {Act::Wait, "", 0, 0, milliseconds}; }
// The item of that text chosen in the list box `id` (the script's pick),
// which the display shows at x, y.
Step Pick(int id, const std::string& text, int x, int y) { return {Act::Pick, text, x, y, id}; }

// Where Wine departs from Windows' documentation: every occurrence of `wine`
// in its journal reads `documented` instead. Each must occur at least once.
struct Correction {
    std::string wine;
    std::string documented;
};

struct Fixture {
    const char* title;   // the fixture's program
    std::string window;  // how xdotool finds its window (a pattern), "" for none
    std::vector<Step> steps;
    std::vector<Correction> corrections;
    // The fixture's normalisation, when it has one: the lines after each
    // line `unorderedAfter`, up to the next WM_PAINT, compared in any order;
    // a line starting with one of `repeatsDropped` that repeats the last line
    // starting with it, dropped.
    std::string unorderedAfter = "";
    std::vector<std::string> repeatsDropped = {};
    // The focus lost and given back at once (WM_KILLFOCUS, WM_SETFOCUS) just
    // after a line starting with `bounceAfter`, dropped.
    std::string bounceAfter = "";
};

const std::vector<Fixture>& Fixtures()
{
    static const std::vector<Fixture> fixtures = {
        {"paint_regions", "^Zones",
         {Size(40, 0), Size(0, 30), Size(-40, -30), DoubleClick(200, 150), Click(3, 200, 150), Close()},
         // GetPixel: outside the clipping region (the paint DC's is the update region), CLR_INVALID.
         {{"  left of rcPaint: RGB(0,128,255)", "  left of rcPaint: invalid"},
          {"  above rcPaint: RGB(0,128,255)", "  above rcPaint: invalid"}}},
        {"size_states", "^Tailles",
         {Click(1, 200, 100), Size(50, 0), Size(-50, 0), Minimize(), Restore(), Maximize(), Unmaximize(), Close()},
         // ShowWindow: SW_RESTORE brings a minimised window back to its place;
         // Wine first reports it where its icon would be, below the screen.
         {{"WM_SIZE SIZE_MINIMIZED 0 x 0\nWM_MOVE elsewhere on the screen\n", "WM_SIZE SIZE_MINIMIZED 0 x 0\n"}},
         // The user's restore: Wine follows the window manager (WM_SIZE, WM_MOVE,
         // WM_ERASEBKGND), Windows its SW_RESTORE (WM_ERASEBKGND, WM_MOVE, WM_SIZE).
         "WM_SIZE SIZE_MINIMIZED 0 x 0",
         // The window manager places a maximised or restored window in two
         // steps; Wine reports them as one move (or size) when it reads both
         // at once, as two when it reads them apart, as a loaded machine makes
         // it: a repeated WM_MOVE or WM_SIZE line tells nothing new.
         {"WM_MOVE ", "WM_SIZE "}},
        {"gdi_shapes", "", {},
         // DeleteObject: zero for an object still selected into a DC.
         {{"DeleteObject(brush still selected) -> 1", "DeleteObject(brush still selected) -> 0"}}},
        {"text_layout", "", {}, {}},
        {"keyboard_input", "^Clavier$",
         {Strokes("a shift+a Return Left F1 ctrl+c alt+x Escape BackSpace Tab m"), Box("^Touche M$", "Return"),
          Strokes("F2"), Type("aZ1 \xC3\xA9\xE2\x82\xAC\xC3\xA7"), Close()},
         {},
         "",
         {},
         // Once the box has given the focus back, the window manager under
         // load may take it away and give it back again at once: Wine reports
         // that bounce, which tells nothing of the program.
         "MessageBoxA -> "},
        {"mouse_input", "^Souris$",
         {Click(1, 30, 40), Click(2, 50, 60), Click(3, 70, 80), DoubleClick(90, 100), Press(1, 110, 120),
          Click(3, 110, 120), Release(1, 110, 120), Hold("shift"), Click(1, 130, 140), Let("shift"),
          Wheel(150, 160, 1), Hold("ctrl"), Wheel(150, 160, -1), Let("ctrl"), Close()},
         {}},
        {"timer_ticks", "", {}, {}},
        {"menu_states", "^Menus$",
         {Menu("alt+f c", 101), Menu("alt+f c", 101), GrayedMenu("alt+f e", 103), Menu("alt+f a", 102),
          Menu("alt+f e", 103), Menu("alt+f q", 104)},
         {}},
        {"box_answers", "",
         {Box("^Question 1$", "Return"), Box("^Question 2$", "Escape"), Box("^Question 3$", "Escape"),
          Box("^Question 4$", "Return"), Box("^Question 5$", "Escape Return"), Box("^Question 6$", "Return"),
          Box("^Question 7$", "Tab Return"), Box("^Question 8$", "Escape"), Box("^Question 9$", "Tab Return"),
          Box("^Question 10$", "Return"), Box("^Question 11$", "Tab Return")},
         // MessageBox: Escape on a box with an OK button and no Cancel one
         // returns IDOK; on a box without either, it does nothing.
         {{"box 2 (Escape) -> IDCANCEL", "box 2 (Escape) -> IDOK"},
          {"box 5 (Escape, then Return) -> IDCANCEL", "box 5 (Escape, then Return) -> IDYES"}}},
        {"paint_heavy", "", {}, {}},
        {"far_shapes", "", {}, {}},
        {"control_form", "^Formulaire$",
         {Type("Marie"), Strokes("Tab"), Strokes("space"), Strokes("Tab"), Strokes("Tab"), Strokes("shift+Tab"),
          Click(1, 170, 85), Strokes("Return"), Click(1, 260, 21), Type("!"), Click(1, 50, 123), Strokes("Tab"),
          Type("Zo\xC3\xA9"), Strokes("Return"), Strokes("Escape"), Close()},
         {}},
        {"note_pad", "^Bloc-notes$",
         {Type("pain"), Strokes("Return"), Type("laiz"), Strokes("BackSpace"), Type("t"), Strokes("Tab"), Type("x"),
          Click(1, 370, 23), Size(40, 0), Click(1, 410, 23), Close()},
         {}},
        {"number_field", "^Nombre$",
         {Type("12a345"), Click(1, 170, 23), Click(1, 60, 51), Type("abc"), Click(1, 60, 81), Type("x"),
          Click(1, 170, 23), Click(1, 170, 58), Click(1, 60, 21), Type("9"), Click(1, 170, 23), Close()},
         // GetDlgItemInt: with bSigned FALSE a minus sign is not looked for, so "-7" is no number.
         {{"\"-7\" unsigned: GetDlgItemInt 4294967289, a number: yes", "\"-7\" unsigned: GetDlgItemInt 0, a number: no"}}},
        {"careless_calls", "", {},
         // PostMessageA: at most 10,000 posted messages in a queue, as its documentation says.
         {{"PostMessageA: 10001 posted before FALSE", "PostMessageA: 10000 posted before FALSE"},
          {"after 10001 posted commands", "after 10000 posted commands"},
          // GDI objects: Windows' default quota is 10,000 per process.
          {"CreateSolidBrush: NULL after 9,900 to 10,000 brushes: no",
           "CreateSolidBrush: NULL after 9,900 to 10,000 brushes: yes"}}},
        {"careless_form", "^Formulaire fragile$", {Type("abcdefg"), Strokes("Tab"), Click(1, 60, 100), Strokes("Tab")}, {}},
        {"child_windows", "filles$",
         {Click(1, 50, 50), Click(1, 250, 50), Click(1, 50, 50), Click(1, 50, 130), Click(3, 350, 150),
          Click(1, 250, 50), Close()},
         {}},
        {"control_geometry", "om.*trie$", {Click(1, 60, 60), Click(1, 60, 60), Click(1, 60, 60), Close()}, {}},
        {"move_sizes", "placements$",
         {Click(1, 200, 100), Click(1, 200, 100), Click(1, 200, 100), Click(1, 200, 100), Close()},
         {}},
        {"system_colours", "", {}, {}},
        {"box_endings", "", {}, {}},
        {"box_timer", "^Minuteur et", {Click(1, 200, 100), Wait(400), Box("^Minuteur$", "Return"), Close()}, {}},
        {"radio_tab", "^Tabulation$",
         {Click(1, 40, 76), Strokes("Tab"), Strokes("Tab"), Strokes("Tab"), Click(1, 40, 101), Strokes("Tab"), Close()},
         {}},
        {"border_frames", "^Cadres$", {Click(1, 300, 180), Close()}, {}},
        {"system_keys", "^Touches syst",
         {Strokes("alt"), Strokes("F10"), Hold("alt"), Strokes("x"), Let("alt"), Strokes("shift+F10"), Strokes("b"),
          Menu("alt+f o", 101), Strokes("c"), Close()},
         {}},
        {"control_keys", "^Touches Ctrl$",
         {Strokes("ctrl+Return ctrl+BackSpace ctrl+bracketleft ctrl+bracketright ctrl+backslash ctrl+space ctrl+minus "
                  "ctrl+2 ctrl+Tab ctrl+Escape ctrl+shift+2 ctrl+shift+6 ctrl+shift+minus ctrl+shift+a x"),
          Close()},
         {}},
        {"accelerator_keys", "^Raccourcis$",
         {Strokes("ctrl+n n ctrl+shift+n F5 ctrl+F5 shift+Delete Delete a shift+a F6 F7 x"), Close()},
         {}},
        {"edit_subclass", "^Sans chiffres$", {Type("a1b2"), Close()}, {}},
        {"resource_script", "^Ressources$", {Menu("alt+f o", 101), Close()}, {}},
        {"rect_functions", "", {}, {}},
        {"more_shapes", "", {},
         // PolyBezier: the current position is neither used nor updated.
         {{"  the current position stays: (300,150)", "  the current position stays: (250,140)"}}},
        {"regions", "", {},
         // A region that is a single rectangle is a SIMPLEREGION; Wine keeps a small ellipse's rows apart.
         {{"CreateEllipticRgn(0,0,3,3): COMPLEXREGION {0,0,2,2}:", "CreateEllipticRgn(0,0,3,3): SIMPLEREGION {0,0,2,2}:"}}},
        {"focus_moves", "^Focus$",
         {Click(1, 100, 62), Click(3, 300, 150), Click(1, 100, 22), Click(2, 300, 150), Close()}, {}},
        {"window_longs", "^Longs", {Close()}, {}},
        {"child_border", "^Cadre fille$", {Click(1, 20, 50), Click(1, 21, 50), Click(1, 10, 50), Close()}, {}},
        {"disabled_window", "^Inactive$", {Click(1, 50, 60), Click(1, 70, 80), Wait(1500), Click(1, 90, 100), Close()}, {}},
        {"file_dialogs", "",
         {Chooser("^Ouvrir une note$", "note.txt", "Return"), Chooser("^Ouvrir une note$", "absent.txt", "Return"),
          Pressed("Return"), Chooser("^Ouvrir une note$", "", "Escape"),
          Chooser("^Enregistrer la note$", "garde", "Return"), Pressed("Tab Return"),
          Chooser("^Enregistrer la note$", "copie", "Return"), Chooser("^Trop court$", "long_nom.txt", "Return"),
          Chooser("^Annuler tout$", "", "Escape")},
         {}},
        {"colour_dialog", "", {Box("^Couleur du trait$", "Return"), Box("^(Color|Couleurs)$", "Escape")}, {}},
        {"context_menu", "^Menu contextuel$",
         {Click(3, 100, 80), Popup("c", 201), Click(3, 120, 90), Popup("e", 203), Strokes("shift+F10"), Popup("Escape"),
          Strokes("Menu"), GrayedPopup("l", 202), Click(3, 300, 40), Popup("c", 201), Click(3, 60, 60), Popup("Escape"),
          Click(3, 60, 60), Click(1, 400, 180), Close()},
         // TrackPopupMenu: with TPM_NONOTIFY no message goes to the window.
         {{"WM_CONTEXTMENU of the zone at 300,40\n  WM_EXITMENULOOP wParam 1\n", "WM_CONTEXTMENU of the zone at 300,40\n"}}},
        {"menu_changes", "^Menus changeants$",
         {Menu("alt+f d", 110, 0), Menu("alt+f t", 111, 0), Menu("alt+a g", 203, 1), Menu("alt+f q", 103, 0), Close()},
         // ModifyMenuA makes the item what its flags say, a command here, and
         // destroys the drop-down it opened.
         {{"ModifyMenuA(the drop-down into a command) -> 1, the drop-down destroyed: no",
           "ModifyMenuA(the drop-down into a command) -> 1, the drop-down destroyed: yes"},
          {"&Plus 0x110", "&Plus 0x0"},
          // CheckMenuRadioItem clears both MFT_RADIOCHECK and MF_CHECKED on
          // the group's other items; a call that fails changes nothing.
          {"&Petit 0x208 | &Moyen 0x200 | &Grand 0x0", "&Petit 0x208 | &Moyen 0x0 | &Grand 0x0"},
          {"&Petit 0x200 | &Moyen 0x200 | &Grand 0x0", "&Petit 0x208 | &Moyen 0x0 | &Grand 0x0"},
          {"&Petit 0x200 | &Moyen 0x200 | &Grand 0x208", "&Petit 0x0 | &Moyen 0x0 | &Grand 0x208"}}},
        {"bitmap_files", "", {},
         {{"top_down24.bmp: GetObjectA -> 32: 3 x 2, 32 bits, 1 plane(s), bits in memory no\n"
           "  BitBlt 1, row 0: RGB(0,0,0) RGB(0,0,0) RGB(0,0,0)\n  BitBlt 1, row 1: RGB(0,0,0) RGB(0,0,0) RGB(0,0,0)\n",
           "top_down24.bmp: GetObjectA -> 32: 3 x 2, 32 bits, 1 plane(s), bits in memory no\n"
           "  BitBlt 1, row 0: RGB(255,0,0) RGB(0,160,0) RGB(0,0,255)\n"
           "  BitBlt 1, row 1: RGB(255,255,255) RGB(128,128,128) RGB(18,52,86)\n"},
          {"header cut short: NULL no", "header cut short: NULL yes"},
          {"pixel rows cut short: NULL no", "pixel rows cut short: NULL yes"},
          {"pixels past the end (bfOffBits): NULL no", "pixels past the end (bfOffBits): NULL yes"},
          {"width 0: NULL no", "width 0: NULL yes"},
          {"height 0: NULL no", "height 0: NULL yes"},
          {"depth 7: NULL no", "depth 7: NULL yes"},
          {"RLE8 compression: NULL no", "RLE8 compression: NULL yes"},
          {"compression 99: NULL no", "compression 99: NULL yes"},
          {"1000 colours of 256: NULL no", "1000 colours of 256: NULL yes"}}},
        {"sprite_mask", "", {},
         {{"DeleteObject(a bitmap still selected) -> 1", "DeleteObject(a bitmap still selected) -> 0"},
          {"previous is the mask no", "previous is the mask yes"},
          {"DeleteObject(no longer selected) -> 0, 1", "DeleteObject(no longer selected) -> 1, 1"},
          {"CreateCompatibleBitmap(-1 x 5) -> NULL no", "CreateCompatibleBitmap(-1 x 5) -> NULL yes"},
          {"DeleteDC(the window's DC) -> 1", "DeleteDC(the window's DC) -> 0"}}},
        {"double_buffer", "^Double tampon$",
         {Strokes("Right"), Wait(300), Strokes("Right"), Wait(300), Strokes("Down"), Wait(300), Strokes("Left"), Wait(300),
          Close()},
         {}},
        {"text_fonts", "", {},
         // DeleteObject: zero for an object still selected into a DC (a stock
         // one too); Wine deletes a selected font. GetTextAlign: GDI_ERROR on
         // failure; Wine gives 0 for a NULL hdc.
         {{"  DeleteObject while selected -> 1\n  DeleteObject -> 0,", "  DeleteObject while selected -> 0\n  DeleteObject -> 1,"},
          {"lfPitchAndFamily 0x22; DeleteObject -> 1\nDEFAULT_GUI_FONT", "lfPitchAndFamily 0x22; DeleteObject -> 0\nDEFAULT_GUI_FONT"},
          {"GetTextAlign -> 0x0\n", "GetTextAlign -> 0xFFFFFFFF\n"}}},
        // The lists' items are 16 pixels high below a one-pixel border: the
        // cities' second from y 27 to 42, the third from 43 to 58.
        {"list_box", "^Listes$",
         {Click(1, 60, 35), Click(1, 60, 29), Strokes("Down"), Strokes("End"), Strokes("Down"), Strokes("Home"),
          Strokes("Next"), Strokes("Prior"), Type("n"), Type("n"), DoubleClick(60, 51), Click(1, 250, 19),
          Hold("shift"), Click(1, 250, 51), Let("shift"), Hold("ctrl"), Click(1, 250, 83), Let("ctrl"),
          Strokes("Down"), Pick(203, "vert", 250, 147), Click(1, 150, 102), Close()},
         {}},
        // The fields are 22 pixels high; the cities' list below theirs, from y 32,
        // as the colours' list once dropped down; the colours' button from x 253.
        {"combo_boxes", "^Combos$",
         {Click(1, 60, 57), Type("x"), Click(1, 262, 21), Click(1, 210, 72), Type("z"), Click(1, 350, 21),
          Strokes("Down"), Strokes("Return"), Type("t"), Strokes("Up"), Close()},
         // CB_LIMITTEXT: the return value is always TRUE.
         {{" LIMITTEXT 0 ", " LIMITTEXT 1 "}}},
        // Windows loads a table once ("if the accelerator table has not yet
        // been loaded"); Wine makes a new one at each call.
        {"resource_tables", "^Tables$", {Strokes("ctrl+n a ctrl+q F2"), Close()},
         {{"LoadAcceleratorsA(\"#300\") -> the same no", "LoadAcceleratorsA(\"#300\") -> the same yes"}}},
        {"rubber_band", "^Elastique$",
         {Press(1, 100, 80), Move(-20, -30), Release(1, -20, -30), Press(3, 200, 100), Move(-20, -30),
          Release(3, -20, -30), Click(1, 50, 50), Close()},
         {}},
        {"min_size", "^Taille minimale$", {Size(-300, -150), Size(350, 200), Close()}, {}},
        {"cursor_zones", "^Zones du curseur$",
         {Move(100, 100), Move(300, 100), Click(1, 100, 100), Leave(), Move(300, 100), Move(420, 100),
          Click(1, 420, 100), Click(1, 300, 100), Close()},
         {}},
        // The box is found by the end of its title: under Wine without a UTF-8
        // locale, its « À » does not reach the window's name.
        {"about_dialog", "^Mon programme$",
         {Menu("alt+a p", 101), BoxType(" propos$", "Marie"), Box(" propos$", "Return"), Menu("alt+a p", 101),
          Box(" propos$", "Tab space Escape"), Menu("alt+a p", 101), BoxClose(" propos$"), Close()},
         {}},
        {"tool_window", "^Palette$", {Box("^Outils$", "Tab space Tab Tab Return shift+Tab Return"), Close()}, {}},
        {"broken_templates", "", {}, {}},
        {"coloured_controls", "^Couleurs$", {Click(1, 380, 200), Close()}, {}},
        {"dialog_fonts", "", {}, {}},
        {"dialog_colours", "^Couleurs du dialogue$", {Click(1, 20, 180), Close()}, {}},
        // The vertical bar lies at x 400 to 417 of a client area 208 high, its arrows 17 high.
        {"text_scroll", "^Texte long$",
         {Press(1, 408, 28), Release(1, 408, 200), Click(1, 408, 8), Click(1, 408, 60), Click(1, 408, 200),
          Wheel(200, 100, -1), Wheel(200, 100, 1), Click(1, 408, 30), Close()},
         // GetScrollInfo: a NULL SCROLLINFO is a failure (0), where Wine returns the exception's code.
         {{"GetScrollInfo, NULL info -> -1073741819", "GetScrollInfo, NULL info -> 0"},
          // ScrollWindowEx returns the kind of the invalidated region: a rectangle is SIMPLEREGION,
          // two strips COMPLEXREGION.
          {"lines -> NULLREGION", "lines -> SIMPLEREGION"},
          {"by a line up -> NULLREGION", "by a line up -> SIMPLEREGION"},
          {"amounts -> NULLREGION", "amounts -> SIMPLEREGION"},
          {"into a region -> NULLREGION", "into a region -> COMPLEXREGION"},
          // SetScrollInfo: nPage within 0 to nMax - nMin + 1, nPos within nMin to nMax - (nPage - 1), as
          // documented, for the widest range too, whose size Wine computes in 32 bits (0).
          {"the largest page, pos 5 -> 5", "the largest page, pos 5 -> -2147483647"},
          {"page 0, pos 5, trackpos 5", "page 4294967295, pos -2147483647, trackpos -2147483647"},
          {"pos 2147483647 -> 2147483647", "pos 2147483647 -> 2147482648"}}},
        // The horizontal control lies at x 50 to 350, y 50 to 67, its thumb at 130 to 193 for the position 5;
        // the vertical one at x 380 to 397, y 20 to 170; the child's bar at x 153 to 170, y 120 to 180.
        {"scroll_control", "^Barres$",
         {Click(1, 342, 58), Click(1, 250, 58), Click(1, 58, 58), Press(1, 161, 58), Release(1, 340, 58),
          Click(1, 388, 162), Click(1, 161, 172), Click(1, 200, 150), Strokes("Left Right Prior Next Home End"), Close()},
         {}},
        // The narrow edit from x 80 to 140, the caret edit's text from x 80 on, both from y 10 and 50, 22 high.
        {"control_gaps", "^Lacunes$",
         {Strokes("alt+x alt+shift+x alt+1"), Click(1, 110, 21), Type("mmmmmmmmmmmmmmmm"), Click(1, 96, 61),
          Click(1, 260, 61), Close()},
         {}},
        // The first radio button from y 70 to 92.
        {"dialog_keys", "^Touches du dialogue$",
         {Strokes("alt+n"), Type("n"), Strokes("alt+v"), Strokes("alt+z"), Click(1, 40, 81), Strokes("Down"),
          Strokes("Down"), Strokes("Down"), Strokes("Up"), Strokes("e"), Strokes("a"), Strokes("Down"), Close()},
         // A label's mnemonic gives the keyboard to the first tab stop after
         // the label, as the dialog boxes' Mnemonics documentation says; Wine
         // leaves it where it was.
         {{"key 1 up: focus on 103", "key 1 up: focus on 101"},
          {"key 2 up: focus on 103", "key 2 up: focus on 101"},
          {"name \"\", town \"n\"", "name \"n\", town \"\""}}},
        {"dialog_mnemonics", "",
         {BoxType("^Fiche$", "x"), Box("^Fiche$", "alt+g Left Left g alt+v")},
         {}},
    };
    return fixtures;
}

// ------------------------------------------------------- the script's side

// The script's name of an xdotool key: its VK_ name, or the letter or digit itself.
std::string VirtualKey(const std::string& name)
{
    static const std::pair<const char*, const char*> named[] = {
        {"Return", "VK_RETURN"}, {"Escape", "VK_ESCAPE"}, {"BackSpace", "VK_BACK"}, {"Tab", "VK_TAB"},
        {"Left", "VK_LEFT"},     {"Right", "VK_RIGHT"},   {"Prior", "VK_PRIOR"},    {"Next", "VK_NEXT"},
        {"Home", "VK_HOME"},     {"End", "VK_END"},     {"F1", "VK_F1"},         {"F2", "VK_F2"},          {"F4", "VK_F4"},          {"F5", "VK_F5"},
        {"F6", "VK_F6"},         {"F7", "VK_F7"},         {"F10", "VK_F10"},        {"Delete", "VK_DELETE"},
        {"shift", "VK_SHIFT"},   {"ctrl", "VK_CONTROL"},  {"alt", "VK_MENU"},       {"space", "VK_SPACE"},
        {"Menu", "VK_APPS"},     {"bracketleft", "VK_OEM_4"}, {"bracketright", "VK_OEM_6"}, {"backslash", "VK_OEM_5"}, {"minus", "VK_OEM_MINUS"},
        {"Right", "VK_RIGHT"},   {"Up", "VK_UP"},         {"Down", "VK_DOWN"},  {"Home", "VK_HOME"}, {"End", "VK_END"},
        {"Prior", "VK_PRIOR"},   {"Next", "VK_NEXT"},
    };
    for (const auto& [key, code] : named) {
        if (name == key) return code;
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    }
    ADD_FAILURE() << "no virtual key for " << name;
    return "";
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The script lines of xdotool's keys: the modifiers of a combination go
// down, then its key; the modifiers come up first, as xdotool releases them.
std::string KeyLines(const std::string& keys)
{
    std::string lines;
    for (const std::string& combination : Words(keys)) {
        std::vector<std::string> parts;
        std::istringstream in(combination);
        for (std::string part; std::getline(in, part, '+');) parts.push_back(part);
        if (parts.size() == 1) {
            lines += "key " + VirtualKey(parts[0]) + "\n";
            continue;
        }
        for (const std::string& part : parts) lines += "key " + VirtualKey(part) + " down\n";
        for (const std::string& part : parts) lines += "key " + VirtualKey(part) + " up\n";
    }
    return lines;
}

const char* const kButtonNames[] = {"", "l", "m", "r"};

std::string Point(int x, int y)
{
    return std::to_string(x) + " " + std::to_string(y);
}

// The whole script of a fixture's steps. Headless, a 450 x 250 window has
// Windows' client area of 434 x 211.
std::string Script(const std::vector<Step>& steps)
{
    int width = 434, height = 211;
    std::string script;
    for (const Step& s : steps) {
        const std::string at = Point(s.x, s.y);
        const std::string button = s.value >= 1 && s.value <= 3 ? kButtonNames[s.value] : "";
        switch (s.act) {
        case Act::Keys: script += KeyLines(s.keys); break;
        case Act::Type: script += "type " + s.keys + "\n"; break;
        case Act::Click: script += "mouse " + at + "\n" + button + "down " + at + "\n" + button + "up " + at + "\n"; break;
        case Act::DoubleClick:
            script += "mouse " + at + "\nldown " + at + "\nlup " + at + "\nldouble " + at + "\nlup " + at + "\n";
            break;
        case Act::Press: script += "mouse " + at + "\n" + button + "down " + at + "\n"; break;
        case Act::Release: script += button + "up " + at + "\n"; break;
        case Act::Hold: script += "key " + VirtualKey(s.keys) + " down\n"; break;
        case Act::Let: script += "key " + VirtualKey(s.keys) + " up\n"; break;
        case Act::Wheel: script += "mouse " + at + "\nwheel " + at + " " + std::to_string(120 * s.value) + "\n"; break;
        case Act::Size:
            width += s.x;
            height += s.y;
            script += "size " + Point(width, height) + "\n";
            break;
        case Act::Minimize: script += "minimize\n"; break;
        case Act::Restore: case Act::Unmaximize: script += "restore\n"; break;
        case Act::Maximize: script += "maximize\n"; break;
        case Act::Box: case Act::Pressed: script += KeyLines(s.keys); break;
        case Act::BoxType: script += "type " + s.keys + "\n"; break;
        case Act::BoxClose: script += "close\n"; break;
        case Act::Chooser: {
            size_t end = s.keys.find('\n');
            if (end > 0) script += "type " + s.keys.substr(0, end) + "\n";
            script += KeyLines(s.keys.substr(end + 1));
            break;
        }
        case Act::Menu: case Act::GrayedMenu:
            script += "menu " + std::to_string(s.value) + (s.x >= 0 && s.act == Act::Menu ? " " + std::to_string(s.x) : "") + "\n";
            break;
        case Act::Close: script += "close\n"; break;
        case Act::Wait: script += "wait " + std::to_string(s.value) + "\n"; break;
        case Act::Popup: script += s.value != 0 ? "menu " + std::to_string(s.value) + "\n" : KeyLines(s.keys); break;
        case Act::GrayedPopup: script += "menu " + std::to_string(s.value) + "\nkey VK_ESCAPE\n"; break;
        case Act::Pick: script += "pick " + std::to_string(s.value) + " " + s.keys + "\n"; break;
        case Act::Move: script += "mouse " + at + "\n"; break;
        case Act::Leave: script += "leave\n"; break;
        }
    }
    return script;
}

// ------------------------------------------------------ the display's side

std::string Journal(const Sandbox& box)
{
    return box.exists("journal.txt") ? box.read("journal.txt") : "";
}

// Waits for the program to react to a step: for its journal to change from
// what it was `before` (up to two seconds: some steps journal nothing), then
// to stay as it is for a while.
void Settle(const Sandbox& box, const std::string& before)
{
    for (auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;) {
        if (Journal(box) != before) break;
        std::this_thread::sleep_for(50ms);
    }
    std::string seen = Journal(box);
    for (int quiet = 0; quiet < 6;) {
        std::this_thread::sleep_for(50ms);
        std::string now = Journal(box);
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
}

int WindowInfo(const std::string& window, const std::string& name)
{
    return std::atoi(Shell("xwininfo -id " + window + " | sed -n 's/^ *" + name + ": *//p'").c_str());
}

bool Viewable(const std::string& window)
{
    return Shell("xwininfo -id " + window + " | grep -c IsViewable") == "1";
}

// Double-clicks the title bar that the window manager draws above the window.
void DoubleClickTitle(const std::string& window)
{
    std::vector<std::string> extents = Words(Shell("xprop -id " + window + " _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g'"));
    int top = extents.size() == 4 ? std::atoi(extents[2].c_str()) : 20;
    int x = WindowInfo(window, "Absolute upper-left X") + 60;
    int y = WindowInfo(window, "Absolute upper-left Y") - top / 2;
    Shell("xdotool mousemove " + Point(x, y) + " click --repeat 2 --delay 100 1");
}

void Perform(const Running& program, const std::string& window, const Step& s)
{
    // "--" ends xdotool's options: the point may be negative.
    const std::string move = "xdotool mousemove --window " + window + " -- " + Point(s.x, s.y);
    switch (s.act) {
    case Act::Keys: case Act::Menu: Keys(window, s.keys); break;
    case Act::GrayedMenu: Keys(window, s.keys + " Escape Escape"); break;
    // The open menu has the keyboard: the window is not activated again.
    case Act::Popup: case Act::GrayedPopup:
        for (const std::string& key : Words(s.keys + (s.act == Act::GrayedPopup ? " Escape" : ""))) {
            Shell("xdotool key " + key);
            std::this_thread::sleep_for(200ms);
        }
        break;
    case Act::Close: Keys(window, "alt+F4"); break;
    case Act::Wait: std::this_thread::sleep_for(std::chrono::milliseconds(s.value)); break;
    case Act::Move: case Act::Leave: Shell(move); break;
    case Act::Type:
        Keys(window, "");
        Shell("xdotool type --delay 100 '" + s.keys + "'");
        break;
    case Act::Click: Shell(move + " click " + std::to_string(s.value)); break;
    case Act::Pick: Shell(move + " click 1"); break;
    case Act::DoubleClick: Shell(move + " click --repeat 2 --delay 80 1"); break;
    case Act::Press: Shell(move + " mousedown " + std::to_string(s.value)); break;
    case Act::Release: Shell(move + " mouseup " + std::to_string(s.value)); break;
    case Act::Hold: Shell("xdotool keydown " + s.keys); break;
    case Act::Let: Shell("xdotool keyup " + s.keys); break;
    case Act::Wheel: Shell(move + " click " + std::string(s.value > 0 ? "4" : "5")); break;
    case Act::Size:
        Shell("xdotool windowsize --sync " + window + " " +
              Point(WindowInfo(window, "Width") + s.x, WindowInfo(window, "Height") + s.y));
        break;
    case Act::Minimize: Shell("xdotool windowminimize --sync " + window); break;
    case Act::Restore: Shell("xdotool windowactivate --sync " + window); break;
    case Act::Maximize: case Act::Unmaximize: DoubleClickTitle(window); break;
    case Act::Pressed:
        for (const std::string& key : Words(s.keys)) {
            Shell("xdotool key " + key);
            std::this_thread::sleep_for(200ms);
        }
        break;
    case Act::Chooser: {
        const std::string dialog = program.window(s.caption);
        ASSERT_NE("", dialog) << "no file dialog " << s.caption;
        size_t end = s.keys.find('\n');
        Keys(dialog, "");
        if (end > 0) Shell("xdotool type --delay 100 '" + s.keys.substr(0, end) + "'");
        Keys(dialog, s.keys.substr(end + 1));
        break;
    }
    case Act::BoxType: case Act::BoxClose: {
        const std::string box = program.window(s.caption);
        ASSERT_NE("", box) << "no box " << s.caption;
        Keys(box, s.act == Act::BoxClose ? "alt+F4" : "");
        if (s.act == Act::BoxType) Shell("xdotool type --delay 100 '" + s.keys + "'");
        break;
    }
    case Act::Box: {
        const std::string box = program.window(s.caption);
        ASSERT_NE("", box) << "no box " << s.caption;
        for (const std::string& key : Words(s.keys)) {
            if (!Viewable(box)) break;  // closed by the keys before
            Keys(box, key);
        }
        break;
    }
    }
}

// Runs `executable` on the X display through the fixture's steps; returns its journal.
std::string RunOnDisplay(const Fixture& f, const std::string& executable)
{
    Sandbox box;
    Running program(box, executable);
    std::string window;
    if (!f.window.empty()) {
        window = program.window(f.window);
        EXPECT_NE("", window) << "no window " << f.window;
        if (window.empty()) return "";
    }
    Settle(box, "");
    for (const Step& step : f.steps) {
        const std::string before = Journal(box);
        Perform(program, window, step);
        Settle(box, before);
    }
    EXPECT_EQ(0, program.exitStatus()) << box.read("stderr.txt");
    return Journal(box);
}

// ----------------------------------------------------------------- journals

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ExpectedPath(const Fixture& f)
{
    return std::string(FIXTURE_DIR "/") + f.title + ".journal";
}

// Wine's journal, its text-mode line breaks read back, then corrected.
std::string Corrected(const Fixture& f, const std::string& journal)
{
    std::string text = TextModeRead(journal);
    for (const Correction& c : f.corrections) {
        size_t at = text.find(c.wine);
        EXPECT_NE(std::string::npos, at) << "Wine no longer journals \"" << c.wine << "\"";
        for (; at != std::string::npos; at = text.find(c.wine, at + c.documented.size())) {
            text.replace(at, c.wine.size(), c.documented);
        }
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of two journals, "-" for Wine's only, "+" for the other's only,
// from their longest common sequence.
std::string LineDiff(const std::string& wine, const std::string& other)
{
    std::vector<std::string> a = Lines(wine), b = Lines(other);
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::string diff;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            diff += "  " + a[i++] + "\n";
            j++;
        } else if (j < b.size() && (i == a.size() || common[i][j + 1] >= common[i + 1][j])) {
            diff += "+ " + b[j++] + "\n";
        } else {
            diff += "- " + a[i++] + "\n";
        }
    }
    return diff;
}

// The lines less those that repeat the last line of the same kind, for the
// kinds (line beginnings) in `kinds`.
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& lines, const std::vector<std::string>& kinds)
{
    std::vector<std::string> kept, last(kinds.size());
    for (const std::string& line : lines) {
        bool repeated = false;
        for (size_t k = 0; k < kinds.size(); k++) {
            if (line.rfind(kinds[k], 0) != 0) continue;
            repeated = line == last[k];
            last[k] = line;
        }
        if (!repeated) kept.push_back(line);
    }
    return kept;
}

// A journal with the fixture's normalisation applied.
// The lines less a WM_KILLFOCUS and WM_SETFOCUS pair just after a line
// starting with `after` (none when it is empty).
std::vector<std::string> WithoutBounce(std::vector<std::string> lines, const std::string& after)
{
    for (size_t i = 0; i + 2 < lines.size() && !after.empty(); i++) {
        if (lines[i].rfind(after, 0) == 0 && lines[i + 1] == "WM_KILLFOCUS" && lines[i + 2] == "WM_SETFOCUS") {
            lines.erase(lines.begin() + static_cast<long>(i) + 1, lines.begin() + static_cast<long>(i) + 3);
        }
    }
    return lines;
}

std::string Normalised(const Fixture& f, const std::string& journal)
{
    std::vector<std::string> lines = WithoutBounce(WithoutRepeats(Lines(journal), f.repeatsDropped), f.bounceAfter);
    for (size_t i = 0; i < lines.size() && !f.unorderedAfter.empty(); i++) {
        if (lines[i] != f.unorderedAfter) continue;
        size_t end = i + 1;
        while (end < lines.size() && lines[end].rfind("WM_PAINT", 0) != 0) end++;
        std::sort(lines.begin() + static_cast<long>(i) + 1, lines.begin() + static_cast<long>(end));
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Compares a journal with Wine's after the fixture's normalisation, and
// shows the lines that differ.
void ExpectJournal(const Fixture& f, const std::string& wine, const std::string& journal, const std::string& more = "")
{
    const std::string expected = Normalised(f, wine), actual = Normalised(f, journal);
    EXPECT_TRUE(expected == actual) << "- Wine's (expected), + this run's:\n" << LineDiff(expected, actual) << more;
}

void PrintTo(const Fixture& f, std::ostream* os)
{
    *os << f.title;
}

// The fixtures named in `names` (blank-separated): those that pass on the
// layer so far, in one way or the other (tests/win32_fixtures/fixtures.cmake).
std::vector<Fixture> Named(const std::string& names)
{
    std::vector<Fixture> kept;
    for (const Fixture& f : Fixtures()) {
        for (const std::string& name : Words(names)) {
            if (name == f.title) kept.push_back(f);
        }
    }
    return kept;
}

bool HasDisplay()
{
    return std::getenv("DISPLAY") != nullptr;
}

// The .exe under Wine gives the journal kept in the repository.
class UnderWine : public testing::TestWithParam<Fixture> {};

TEST_P(UnderWine, GivesTheKeptJournal)
{
    const Fixture& f = GetParam();
    if (!HasDisplay()) GTEST_SKIP() << "pas d'écran X (./course test windows en démarre un)";
    const std::string journal = Corrected(f, RunOnDisplay(f, ProgramPath(f.title)));
    if (std::getenv("COURSE_WRITE_JOURNALS") != nullptr) {
        std::ofstream(ExpectedPath(f), std::ios::binary) << journal;
        return;
    }
    ExpectJournal(f, ReadFile(ExpectedPath(f)), journal);
}

// The layer, on the same display with the same xdotool actions, gives it too.
class OnTheLayerDesktop : public testing::TestWithParam<Fixture> {};

#ifdef COURSE_LAYER_BUILD
TEST_P(OnTheLayerDesktop, GivesWinesJournal)
{
    const Fixture& f = GetParam();
    if (!HasDisplay()) GTEST_SKIP() << "pas d'écran X (./course test windows en démarre un)";
    ExpectJournal(f, ReadFile(ExpectedPath(f)), RunOnDisplay(f, std::string(COURSE_LAYER_BUILD "/bin/") + f.title));
}
#endif

// Runs the fixture in `box` on the layer headless, its steps as a script; returns its journal.
std::string RunHeadless(const Fixture& f, Sandbox& box)
{
    box.write("script.txt", Script(f.steps));
    box.setEnv("WIN32_SCRIPT", box.path("script.txt"));
    box.unsetEnv("DISPLAY");
    box.unsetEnv("WAYLAND_DISPLAY");
    RunResult run = box.run(f.title);
    EXPECT_EQ(0, run.status) << run.err;
    return Journal(box);
}

// The layer headless, with the same actions as a script, gives it too.
class OnTheLayerHeadless : public testing::TestWithParam<Fixture> {};

TEST_P(OnTheLayerHeadless, GivesWinesJournal)
{
    const Fixture& f = GetParam();
    Sandbox box;
    const std::string journal = RunHeadless(f, box);
    ExpectJournal(f, ReadFile(ExpectedPath(f)), journal, "script:\n" + box.read("script.txt"));
}

// Through Wine, the .exe files and the layer's desktop; natively, the layer
// headless. A fixture not yet passing on the layer has its Wine run only.
#ifdef COURSE_LAYER_BUILD
INSTANTIATE_TEST_SUITE_P(Journal, UnderWine, testing::ValuesIn(Fixtures()), TitleName());
INSTANTIATE_TEST_SUITE_P(Journal, OnTheLayerDesktop, testing::ValuesIn(Named(WIN32_DESKTOP_FIXTURES)), TitleName());
#else
INSTANTIATE_TEST_SUITE_P(Journal, OnTheLayerHeadless, testing::ValuesIn(Named(WIN32_HEADLESS_FIXTURES)), TitleName());
#endif
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnderWine);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OnTheLayerDesktop);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OnTheLayerHeadless);

}  // namespace
