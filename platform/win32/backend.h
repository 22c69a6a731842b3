// The seam inside the layer. Above it, the areas (window.cpp, message.cpp,
// paint.cpp, gdi.cpp, text.cpp, keyboard.cpp, timer.cpp, menu.cpp,
// msgbox.cpp, resource.cpp, module.cpp) keep the state that Windows keeps:
// classes, windows and their client-area images, update regions, the
// message queue, device contexts, timers, menus, icons. Below it, a backend
// presents that state to a user (gtk/) or plays a script of user actions
// (script/), and reports what the user does through the *FromUser
// functions: Windows' messages for the window's frame, facts for the
// keyboard and the mouse. This file holds only what the backends need: the
// interface, the records they read, the reports and the helpers they call;
// what the areas ask of each other is layer.h.
#pragma once

#include <windows.h>

#include "list_items.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _cairo cairo_t;

namespace win32 {

class ShellDialogue;

struct MenuItem {
    UINT flags;        // MF_STRING, MF_POPUP or MF_SEPARATOR, with MF_CHECKED, MF_GRAYED, MF_DISABLED, MFT_RADIOCHECK
    UINT_PTR id;       // the command identifier, or the drop-down's HMENU for MF_POPUP
    std::string text;  // Windows-1252, with its & marks
};

struct Menu {
    std::vector<MenuItem> items;
};

// The client area's surface, kept above the seam so that both backends show
// the same pixels and GetPixel reads them: rows of 0x00RRGGBB words, the
// layout of a cairo CAIRO_FORMAT_RGB24 image (the stride is width * 4), and
// the bounds of what has been drawn since it was last presented. Until
// something is drawn that is not the background, the picture is all `fill`
// and `pixels` is empty: a window that only shows its background pays no
// memory for it.
struct Surface {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t fill = 0xFFFFFF;
    RECT drawn = {0, 0, 0, 0};  // empty: nothing new to present

    std::uint32_t at(int x, int y) const
    {
        return pixels.empty() ? fill : pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    std::uint32_t* row(int y)
    {
        if (pixels.empty()) pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
        return &pixels[static_cast<size_t>(y) * static_cast<size_t>(width)];
    }
};

enum class Placement { Normal, Minimized, Maximized };

// A cursor as the backends show it: a standard one by the name of the
// desktop's cursor of the same use, or a picture with its hot spot.
struct CursorView {
    const char* name;  // null for a picture
    GdkPixbuf* image;
    POINT hotspot;
};

// A predefined control: what the backends show of a window of the system
// classes BUTTON, EDIT, STATIC, LISTBOX and COMBOBOX (a GTK widget, or the headless
// picture). The layer keeps it in step with the window; backends only read it.
enum class ControlKind { Button, Edit, Static, ListBox, ComboBox };

struct Control {
    HWND handle;
    HWND parent;
    ControlKind kind;
    DWORD style;        // WS_ and the class's BS_, ES_ or SS_ styles
    int id;             // given in hMenu
    RECT place;         // in the parent's client area
    std::string text;   // Windows-1252; an edit's lines end with CR LF
    int check;          // BST_CHECKED or BST_UNCHECKED
    int font;           // its font's number (FaceOf): WM_SETFONT's, else the system font
    HGDIOBJ fontObject;  // the font WM_SETFONT gave it, for WM_GETFONT; NULL before any
    DWORD selStart, selEnd;  // an edit's selection; the caret is at selEnd
    DWORD limit;        // the most an edit takes from the user
    bool pushed;        // a button held down by the mouse or the space bar
    bool bordered;      // a one-pixel frame drawn at the edge of the control
    ListItems items;    // a list box's or a combo box's, in their order (list_items.h)
    int caret;          // a list box's item with the focus rectangle, a combo box's selection; -1 none
    int anchor;         // where an extended selection by Shift starts
    int top;            // the list's first item shown
    bool dropped;       // a combo box's list shown below its field (always for CBS_SIMPLE)
    int full;           // a combo box's height with its list, as created
    int edge;           // WS_EX_CLIENTEDGE's sunken edge around its client area: 2 pixels, or 0
    // Its colours as its parent answered WM_CTLCOLOR* when it was last drawn
    // (Windows' defaults until then, and for what the control does not take):
    std::optional<COLORREF> brush;  // its background, which its parent's picture shows; none: the parent's own
    COLORREF textColor, textBack;   // the text, and behind each line of it when opaqueText (SetBkMode OPAQUE)
    bool opaqueText;
    // A combo box's list, as WM_CTLCOLORLISTBOX's answer colours it (its field's are those above).
    std::optional<COLORREF> listBrush;
    COLORREF listText;
};

// A window's scroll bar (SB_HORZ, SB_VERT) as SetScrollInfo keeps it; whether
// it shows is the window's WS_HSCROLL or WS_VSCROLL, as on Windows.
struct ScrollBar {
    int min = 0, max = 100;  // Windows' default range of a window's bar
    UINT page = 0;
    int pos = 0;
    UINT disabled = ESB_ENABLE_BOTH;  // the ESB_DISABLE_ arrows
    bool made = false;                // shown or set once: GetScrollInfo reads it from then on
};

struct Window {
    HWND handle;
    HWND parent;  // null for a top-level window
    HWND owner;   // a top-level window's owner (a message box's), or null
    bool framed;  // a top-level window of the program's, which the backend shows (a message box is not)
    HDC dc;       // the window's device context, handed out by GetDC and BeginPaint (gdi.cpp has more)
    WNDPROC proc;  // the class's procedure, or the one SetWindowLongPtrA put in its place
    std::string className;
    UINT classStyle;
    HBRUSH background;  // the class brush: a COLOR_ value + 1, a brush, or NULL
    DWORD style, exStyle;  // WS_VISIBLE and WS_DISABLED as the window now is
    int id;                // a child's identifier, given in hMenu
    LONG_PTR userData;     // GWLP_USERDATA
    std::string title;  // the window's text, Windows-1252
    int x, y;           // a top-level's frame on the screen; a child's corner in its parent's client area
    int width, height;  // the frame's size in the normal (or maximised) placement
    Placement placement;
    HMENU menu;
    HICON bigIcon, smallIcon;
    Surface image;               // of the client area; kept while minimised
    std::vector<RECT> update;    // the update region: disjoint rectangles of the client area
    bool eraseUpdate;            // WM_ERASEBKGND is still to be sent for the region
    bool eraseRefused;           // it was sent and erased nothing: BeginPaint's fErase
    unsigned validations;        // how many times BeginPaint or ValidateRect took from the region
    bool placed;  // shown once: what the backend reports of its place and size is news
    std::optional<Control> control;  // what the backends show of a window of a system class
    ScrollBar bars[3];               // by SB_HORZ, SB_VERT and SB_CTL (a SCROLLBAR control's own)
};

// A font as the layer draws it, in one table that text.cpp and both
// backends' pictures of the controls read, by a number that FontIndex and a
// control's `font` give: 0 the system font (SYSTEM_FONT, every device
// context's default), 1 the default GUI font (DEFAULT_GUI_FONT), then the
// other stock fonts and those CreateFontA made.
struct FontFace {
    std::string family;  // the installed family drawn (fontconfig's)
    int weight;          // FW_ (400 normal, 700 bold)
    bool italic, underline, strikeOut;
    int pixels;  // the em size
    int cell;    // the line height, as tmHeight
    int ascent;  // from the cell's top to the baseline, as tmAscent
};
// The font numbered `font` (text.cpp); the system font for a number that is none.
const FontFace& FaceOf(int font);
// The font as Pango describes it, without its size: "DejaVu Sans Bold".
inline std::string PangoFamily(const FontFace& font)
{
    return font.family + (font.weight >= 600 ? " Bold" : "") + (font.italic ? " Italic" : "");
}

// A button's or a static's text as the user sees it, in UTF-8: its & marks
// taken out ("&&" shows "&"), and the bytes of the character a lone & marks
// (its mnemonic), which is shown underlined; start == end without one (text.cpp).
struct LabelText {
    std::string utf8;
    size_t underlineStart = 0, underlineEnd = 0;
};
LabelText LabelOf(const std::string& ansi);

// The height of a combo box's field: a line of its font and a 3-pixel margin above and below.
inline int ComboField(const Control& c)
{
    return FaceOf(c.font).cell + 6;
}

// A message box as the backend shows it (msgbox.cpp): a window of the
// dialog class that the backend draws as a box, never as a window of its
// own, its owner (null: none), its text and caption (Windows-1252)
// and its MB_ type.
struct MessageBoxView {
    HWND handle;
    HWND owner;
    std::string text, caption;
    UINT type;
};

// An « Ouvrir » or « Enregistrer sous » dialog as the backend shows it
// (commdlg.cpp): a window of the dialog class that the backend draws as the
// desktop's file chooser, never as a window of its own; its owner, title
// (Windows-1252), folder and file name (the file system's bytes), and its
// filters (a name, patterns separated by ';'), `filter` the one shown first.
struct FileFilter {
    std::string name, patterns;
};
struct FileDialogView {
    HWND handle;
    HWND owner;
    bool save;
    std::string title, folder, name;
    std::vector<FileFilter> filters;
    size_t filter;
};

// A colour dialog as the backend shows it (commdlg.cpp), like a file
// dialog: its title, the colour shown first, the program's 16 custom
// colours, and whether it opens with its colour editor (CC_FULLOPEN).
struct ColorDialogView {
    HWND handle;
    HWND owner;
    std::string title;
    COLORREF initial;
    std::vector<COLORREF> custom;
    bool full;
};

// A shortcut menu as the backend shows it (TrackPopupMenu): a window of the
// menu class that the backend draws as a menu, never as a window of its
// own, its owner, the menu, the point of the screen it is aligned on and
// its TPM_ flags.
struct PopupMenuView {
    HWND handle;
    HWND owner;
    HMENU menu;
    POINT at;
    UINT flags;
};

// The frame Windows 10 puts around a WS_OVERLAPPEDWINDOW window at 96 dpi:
// 8 pixels left, right and below, 31 above with the caption, and a menu bar
// of 20 below the caption when there is one.
const int kFrameSide = 8;
const int kFrameTop = 31;
const int kMenuBarHeight = 20;
// The largest distance between the two clicks of a double click, each way
// (half of SM_CXDOUBLECLK's rectangle).
const int kDoubleClickReach = 2;

// The width of a vertical scroll bar, the height of a horizontal one, and
// the length of their arrows, as SM_CXVSCROLL and SM_CYHSCROLL give them.
const int kScrollBarSize = 17;

// The parts of a window's scroll bar (scrollbar.cpp), for the backends to
// draw: the bar's rectangle in the client coordinates (beside the client
// area; a SCROLLBAR control's SB_CTL bar is its client area; empty when it
// does not show), and its thumb's within the bar (empty when the bar has
// none: disabled, or too short).
RECT ScrollBarArea(const Window& window, int bar);
RECT ScrollThumbArea(const Window& window, int bar);
// The parts of a bar a user points at (a horizontal bar's "up" is its
// left), and the point of the client coordinates where a user does: for the
// thumb, where its middle is when it stands for `pos`. Null for a bar that
// does not show or a part it has not (a track too short for its thumb).
enum class ScrollPart { LineUp, LineDown, PageUp, PageDown, Thumb };
std::optional<POINT> ScrollBarPoint(const Window& window, int bar, ScrollPart part, int pos);
// What the shown bars add to the client area's width and height (window.cpp); none for a
// control, whose own picture holds its bar.
SIZE ScrollBarsOf(const Window& window);
// The bars as the layer draws them: rectangles of a colour in the client
// coordinates, in drawing order, for both backends to show the same.
struct Patch {
    RECT area;
    int colour;  // a COLOR_ index
};
std::vector<Patch> ScrollBarPicture(const Window& window);

// The client area's size and its upper-left corner on the screen.
SIZE ClientSize(const Window& window);
POINT ClientOrigin(const Window& window);

// What a backend does for the layer. What it presents has a default that
// does nothing, so that a backend without a screen (the script) overrides
// only what it plays.
class Backend {
public:
    virtual ~Backend() = default;
    // A window appears, is shown or hidden, and goes.
    virtual void createWindow(const Window&) {}
    virtual void showWindow(const Window&, bool /*visible*/) {}
    // The program asks for a placement (ShowWindow), which the backend
    // reports back with WM_SIZE (and WM_MOVE) once it is done; or it changed
    // the frame (MoveWindow, SetWindowPos) or the title (SetWindowTextA).
    virtual void placeWindow(const Window&, Placement /*wanted*/) {}
    virtual void moveWindow(const Window&) {}
    virtual void setTitle(const Window&) {}
    virtual void destroyWindow(const Window&) {}
    // Shows the bar again as it now is (SetMenu, DrawMenuBar); null removes it.
    virtual void setMenu(const Window&, const Menu* /*bar*/) {}
    virtual void setIcon(const Window&, GdkPixbuf* /*icon*/) {}
    // A control appears, shows its new state (text, check, selection,
    // enabled), takes the keyboard (null: its top-level window takes it
    // back), and goes.
    virtual void createControl(const Control& control) = 0;
    virtual void updateControl(const Control& control) = 0;
    virtual void focusControl(HWND parent, const Control* control) = 0;
    virtual void destroyControl(const Control& control) = 0;
    // Shows `area` of the window's image on the screen.
    virtual void present(const Window&, const RECT& /*area*/) {}
    // Shows a message box without waiting for it: the button that closes it
    // comes up as a report (AnswerFromUser); then the layer takes it away.
    virtual void showBox(const MessageBoxView& box) = 0;
    virtual void closeBox(HWND box) = 0;
    // Shows a file or colour dialog without waiting for it: what the user
    // chose comes up as a report (FileFromUser, ColorFromUser, or
    // AnswerFromUser with IDCANCEL); then the layer takes it away.
    virtual void showFileDialog(const FileDialogView& dialog) = 0;
    virtual void showColorDialog(const ColorDialogView& dialog) = 0;
    virtual void closeChooser(HWND dialog) = 0;
    // Blocks until the user has done something (a message was sent or
    // posted) or `timeout` milliseconds have passed (-1: no limit).
    virtual void waitForUser(int timeout) = 0;
    // The clock of GetTickCount, in milliseconds, and Sleep.
    virtual DWORD milliseconds() = 0;
    virtual void sleep(DWORD milliseconds) = 0;

    // The shell's question, progress and sound (shell/dialogue.h) as this
    // backend shows them.
    virtual ShellDialogue& shellDialogue() = 0;
    // Shows a shortcut menu without waiting for it: the item chosen, or its
    // dismissal, comes up as a report (MenuChosenFromUser); then the layer
    // takes it away.
    virtual void showPopupMenu(const PopupMenuView& /*popup*/) {}
    virtual void closePopupMenu(HWND /*popup*/) {}
    // The screen's size in pixels (GetSystemMetrics' SM_CXSCREEN and
    // SM_CYSCREEN, GetDeviceCaps' HORZRES and VERTRES).
    virtual SIZE screenSize() = 0;
    // The client sizes the user may give the window (WM_GETMINMAXINFO's tracking sizes).
    virtual void limitSize(const Window&, SIZE /*smallest*/, SIZE /*largest*/) {}
    // The pointer shows that cursor over the windows (null: none).
    virtual void showCursor(const CursorView* /*cursor*/) {}
    // The screen's work area (without the desktop's panels), where DS_CENTER centres a dialog box.
    virtual RECT workArea() = 0;
    // The window's scroll bars show again as they now are (shown, hidden, moved).
    virtual void showScrollBars(const Window&) {}
};

// The backends, as the session makes them (session.cpp): GTK's, null
// without a display or when it cannot be opened; the script's, from its
// file.
std::unique_ptr<Backend> MakeGtkBackendIfDisplay();
std::unique_ptr<Backend> MakeScriptBackend(const char* path);

// The colour of a display element (COLOR_ index), as GetSysColor gives it,
// for the backends' pictures of the controls (untraced).
COLORREF SystemColor(int index);

// A Windows-1252 text in UTF-8, as GTK and terminals take it, and back
// (a character Windows-1252 lacks becomes "?").
std::string Utf8FromAnsi(const std::string& ansi);
std::string AnsiFromUtf8(const std::string& utf8);
// UTF-16 (the resources' strings) in Windows-1252, as AnsiFromUtf8.
std::string AnsiFromUtf16(const std::u16string& units);

// What the backends report. In Windows' own words: a message sent at once
// (WM_CLOSE; WM_MOVE with the client area's new screen position; WM_SIZE
// with SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED and the new client
// size; WM_SETFOCUS, WM_KILLFOCUS), the layer keeping its state of the
// window and sending what Windows sends; or a menu command (WM_COMMAND)
// queued for GetMessageA.
void SendFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window was destroyed from outside (another program, the window
// manager): it ends as DestroyWindow ends it, with WM_DESTROY.
void DestroyFromUser(HWND window);
// A new placement with its client area's screen position and size at
// once (a maximise, a restore), which Windows reports in one sequence.
void PlaceFromUser(HWND window, Placement placement, POINT origin, SIZE client);

// The keyboard and the mouse, as facts of the desktop; the layer turns them
// into Windows' messages (keyboard.cpp, mouse.cpp). What the desktop says
// is held just before the user's action: the modifiers and the buttons.
struct Held {
    bool shift = false, control = false, alt = false;
    bool left = false, middle = false, right = false;
};
enum class Button { Left, Middle, Right };
// The desktop's AltGr key, which types characters: Windows' programs see
// VK_MENU, but not Alt.
const UINT kAltGrKey = 0x100;
// A key, as the backend named it (a virtual key, VK_PACKET for a character
// of no key, kAltGrKey), went down (again while held: the repeat) or up,
// with the Windows-1252 characters the press typed as the desktop's input
// method composed them. True for a key Windows gives the menus (WM_SYSKEYDOWN,
// WM_SYSKEYUP), which the desktop's own menus may take too.
bool KeyFromUser(HWND window, UINT key, bool down, const Held& held, const std::string& typed);
// A mouse button went down or up at a point of the window's client area;
// `second`: a press that is a second click within the desktop's
// double-click time and distance of the one before.
void ButtonFromUser(HWND window, Button button, bool down, POINT at, const Held& held, bool second);
// The pointer moved to a point of the client area.
void PointerFromUser(HWND window, POINT at, const Held& held);
// The pointer left the window's client area, no button held.
void LeaveFromUser(HWND window);
// The wheel turned, away from the user positive, over a point of the client area.
void WheelFromUser(HWND window, double notches, POINT at, const Held& held);
// The user gives the keyboard to a control (a click into it, say); nothing
// for a disabled one.
void FocusFromUser(HWND control);
// The user closed the message box with that button (IDOK, ...).
void AnswerFromUser(HWND box, int button);
// The user chose a file in the file dialog: its path (absolute, or relative
// to the dialog's folder), with the filter shown then (from 0).
void FileFromUser(HWND dialog, const std::string& path, size_t filter);
// The user chose that colour in the colour dialog.
void ColorFromUser(HWND dialog, COLORREF color);
// The user opens the drop-down of the window's menu bar (WM_INITMENU,
// WM_INITMENUPOPUP), so that the program may change its items first.
void DropDownFromUser(HWND window, HMENU dropDown);
// The user chooses the command of the window's bar, opening the drop-down
// at `position` (-1: the one that holds it) first; nothing for an item
// grayed or disabled once the program has initialised the drop-down, or
// not in the drop-down opened; a command in no menu is posted all the same.
void MenuCommandFromUser(HWND window, UINT id, int position);
// The user chooses the item of that command in the shortcut menu, or
// dismisses it with 0 (Escape, a click elsewhere); nothing for an item
// that is not one of the menu's or is grayed or disabled.
void MenuChosenFromUser(HWND popup, UINT id);
// The user's session is over: the next GetMessageA returns 0.
void EndSession();

// A message box's buttons by uType (MB_OK ... MB_RETRYCANCEL), left to
// right; the one Enter presses (the first, or the second with
// MB_DEFBUTTON2); the one Escape presses, or 0 when Escape does nothing
// (a Oui/Non box, as Windows documents).
std::vector<int> BoxButtons(UINT type);
int DefaultButton(UINT type);
int EscapeButton(UINT type);

// The lines an edit shows, as its EM_GETLINECOUNT counts them (edit.cpp):
// a multi-line edit's ended by CR LF and, without ES_AUTOHSCROLL, wrapped
// by words at its width; a password's characters as asterisks.
std::vector<std::string> EditLines(const Control& control);

// The layer's own picture of a list box, drawn at the origin of `cr` at the
// control's size (script/controls.cpp); the GTK backend shows it too.
void PaintListBox(cairo_t* cr, const Control& control);
// The same for a combo box: its field, its button, and its list when shown.
void PaintComboBox(cairo_t* cr, const Control& control);

// Saves the surface's picture as a PNG file (the script's screenshots);
// false if it cannot be written.
bool SavePng(const Surface& image, const std::string& path);

// Lookups for the backends and the areas; null for a handle that is not (or no longer) valid.
const Window* FindWindow(HWND handle);
const Menu* FindMenu(HMENU handle);
// A control, and the controls of a window in their creation order.
const Control* FindControl(HWND handle);
std::vector<const Control*> ControlsOf(HWND parent);
// The item of that command in the menu or its drop-downs.
const MenuItem* FindMenuItem(HMENU menu, UINT id);
// The top-level windows the backend shows as windows of their own (not
// the message boxes), in their creation order (the script's user acts on
// the first).
std::vector<HWND> LiveWindows();
// The one the user acts on: the live window that has the keyboard (or a
// control of its), else the last enabled one, else the first (null: none).
HWND ActiveWindow();

}  // namespace win32
