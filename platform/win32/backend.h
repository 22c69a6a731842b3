// The seam inside the layer. Above it, the areas (window.cpp, message.cpp,
// paint.cpp, gdi.cpp, text.cpp, keyboard.cpp, timer.cpp, menu.cpp,
// msgbox.cpp, resource.cpp, module.cpp) keep the state that Windows keeps:
// classes, windows and their client-area images, update regions, the
// message queue, device contexts, timers, menus, icons. Below it, a backend
// presents that state to a user (gtk/) or plays a script of user actions
// (script/), and reports what the user does through SendFromUser,
// PlaceFromUser, PostFromUser, PostKeyFromUser and AnswerFromUser.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _GdkPixbuf GdkPixbuf;

namespace win32 {

struct MenuItem {
    UINT flags;        // MF_STRING, MF_POPUP or MF_SEPARATOR, with MF_CHECKED, MF_GRAYED, MF_DISABLED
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

struct Window {
    HWND handle;
    HDC dc;  // the window's device context, handed out by GetDC and BeginPaint (gdi.cpp has more)
    WNDPROC proc;
    UINT classStyle;
    HBRUSH background;  // the class brush: a COLOR_ value + 1, a brush, or NULL
    std::string title;  // Windows-1252
    int x, y;           // the frame's upper-left corner on the screen
    int width, height;  // the frame's size in the normal (or maximised) placement
    bool visible;
    Placement placement;
    HMENU menu;
    HICON bigIcon, smallIcon;
    Surface image;               // of the client area; kept while minimised
    std::vector<RECT> update;    // the update region: disjoint rectangles of the client area
    bool eraseUpdate;            // WM_ERASEBKGND is still to be sent for the region
    bool eraseRefused;           // it was sent and erased nothing: BeginPaint's fErase
    unsigned validations;        // how many times BeginPaint or ValidateRect took from the region
    bool focused;
    bool placed;  // shown once: what the backend reports of its place and size is news
};

// A predefined control (controls.cpp): a child window of a top-level one.
enum class ControlKind { Button, Edit, Static };

struct Control {
    HWND handle;
    HWND parent;
    ControlKind kind;
    DWORD style;        // WS_ and the class's BS_, ES_ or SS_ styles
    int id;             // given in hMenu
    RECT place;         // in the parent's client area
    std::string text;   // Windows-1252; an edit's lines end with CR LF
    int check;          // BST_CHECKED or BST_UNCHECKED
    int font;           // 0 the system font, 1 the default GUI font (WM_SETFONT)
    DWORD selStart, selEnd;  // an edit's selection; the caret is at selEnd
    DWORD limit;        // the most an edit takes from the user
    bool pushed;        // a button held down by the mouse or the space bar
};

// A message box as the backend shows it (msgbox.cpp): a window of the
// layer's own, its owner (null: none), its text and caption (Windows-1252)
// and its MB_ type.
struct MessageBoxView {
    HWND handle;
    HWND owner;
    std::string text, caption;
    UINT type;
};

// The frame Windows 10 puts around a WS_OVERLAPPEDWINDOW window at 96 dpi:
// 8 pixels left, right and below, 31 above with the caption, and a menu bar
// of 20 below the caption when there is one.
const int kFrameSide = 8;
const int kFrameTop = 31;
const int kMenuBarHeight = 20;

// The client area's size and its upper-left corner on the screen.
SIZE ClientSize(const Window& window);
POINT ClientOrigin(const Window& window);

class Backend {
public:
    virtual ~Backend() = default;
    virtual void createWindow(const Window& window) = 0;
    virtual void showWindow(const Window& window, bool visible) = 0;
    // The program asks for a placement (ShowWindow), which the backend
    // reports back with WM_SIZE (and WM_MOVE) once it is done; or it changed
    // the frame (MoveWindow, SetWindowPos) or the title (SetWindowTextA).
    virtual void placeWindow(const Window& window, Placement wanted) = 0;
    virtual void moveWindow(const Window& window) = 0;
    virtual void setTitle(const Window& window) = 0;
    virtual void destroyWindow(const Window& window) = 0;
    // Shows the bar again as it now is (SetMenu, DrawMenuBar); null removes it.
    virtual void setMenu(const Window& window, const Menu* bar) = 0;
    virtual void setIcon(const Window& window, GdkPixbuf* icon) = 0;
    // A control appears, shows its new state (text, check, selection,
    // enabled), takes the keyboard (null: its top-level window takes it
    // back), and goes.
    virtual void createControl(const Control& control) = 0;
    virtual void updateControl(const Control& control) = 0;
    virtual void focusControl(HWND parent, const Control* control) = 0;
    virtual void destroyControl(const Control& control) = 0;
    // Shows `area` of the window's image on the screen.
    virtual void present(const Window& window, const RECT& area) = 0;
    // Shows a message box without waiting for it: the button that closes it
    // comes up as a report (AnswerFromUser); then the layer takes it away.
    virtual void showBox(const MessageBoxView& box) = 0;
    virtual void closeBox(HWND box) = 0;
    // Blocks until the user has done something (a message was sent or
    // posted) or `timeout` milliseconds have passed (-1: no limit).
    virtual void waitForUser(int timeout) = 0;
    // The clock of GetTickCount, in milliseconds, and Sleep.
    virtual DWORD milliseconds() = 0;
    virtual void sleep(DWORD milliseconds) = 0;

    // The shell's own dialogue while it empties the recycle bins (shell.cpp).
    // A question (Windows-1252) answered Oui or Non, Non by default: IDYES or IDNO.
    virtual int confirm(const Window* owner, const std::string& question, const std::string& caption) = 0;
    // How many of `total` items are done, shown from the first call until endProgress.
    virtual void showProgress(const std::string& caption, std::size_t done, std::size_t total) = 0;
    virtual void endProgress() = 0;
    // The desktop's sound for an emptied recycle bin, and MessageBeep's.
    virtual void playSound() = 0;
};

// The backend of a windowed program: the layer's main makes it at start-up,
// from WIN32_SCRIPT or else GTK, which needs a graphical session (session.cpp).
void StartWindowedSession();
Backend& TheBackend();
// The backend of a program with its own main (a console program), made on
// first use: the script, or else GTK when a graphical session opens; null
// with neither.
Backend* ConsoleBackend();
std::unique_ptr<Backend> MakeGtkBackend();
std::unique_ptr<Backend> MakeGtkBackendIfDisplay();
std::unique_ptr<Backend> MakeScriptBackend(const char* path);

// The colour of a display element (COLOR_ index), as GetSysColor gives it,
// for the backends' pictures of the controls (untraced).
COLORREF SystemColor(int index);

// A Windows-1252 text in UTF-8, as GTK and terminals take it, and back
// (a character Windows-1252 lacks becomes "?").
std::string Utf8FromAnsi(const std::string& ansi);
std::string AnsiFromUtf8(const std::string& utf8);

// What the backends report, in Windows' own words: a message sent at once
// (WM_CLOSE; WM_MOVE with the client area's new screen position; WM_SIZE
// with SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED and the new client
// size; WM_SETFOCUS, WM_KILLFOCUS), the layer keeping its state of the
// window and sending what Windows sends; or an input message queued for
// GetMessageA (mouse, menu commands).
void SendFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window was destroyed from outside (another program, the window
// manager): it ends as DestroyWindow ends it, with WM_DESTROY.
void DestroyFromUser(HWND window);
// A new placement with its client area's screen position and size at
// once (a maximise, a restore), which Windows reports in one sequence.
void PlaceFromUser(HWND window, Placement placement, POINT origin, SIZE client);
// A key pressed or released (WM_KEYDOWN, WM_SYSKEYDOWN, ...), with the
// Windows-1252 characters it types, which TranslateMessage turns into WM_CHAR.
void PostKeyFromUser(HWND window, UINT message, WPARAM key, LPARAM lParam, const std::string& typed);
// The lParam of a key message for the virtual key: repeat count 1, its scan
// code (set 1) and extended bit, Alt held (bit 29), the previous state and
// the transition (bits 30 and 31).
LPARAM KeyParam(UINT key, bool down, bool wasDown, bool alt);
// The user gives the keyboard to a control (a click into it, say); nothing
// for a disabled one.
void FocusFromUser(HWND control);
// The user closed the message box with that button (IDOK, ...).
void AnswerFromUser(HWND box, int button);
// The user's session is over: the next GetMessageA returns 0.
void EndSession();

// A message box's buttons by uType (MB_OK ... MB_RETRYCANCEL), left to
// right; the one Enter presses (the first, or the second with
// MB_DEFBUTTON2); the one Escape presses, or 0 when Escape does nothing
// (a Oui/Non box, as Windows documents).
std::vector<int> BoxButtons(UINT type);
int DefaultButton(UINT type);
int EscapeButton(UINT type);

// Saves the surface's picture as a PNG file; false if it cannot be written.
bool SavePng(const Surface& image, const std::string& path);

// Lookups for the backends and the areas; null for a handle that is not (or no longer) valid.
const Window* FindWindow(HWND handle);
const Menu* FindMenu(HMENU handle);
// A control, and the controls of a window in their creation order.
const Control* FindControl(HWND handle);
std::vector<const Control*> ControlsOf(HWND parent);
// The item of that command in the menu or its drop-downs.
const MenuItem* FindMenuItem(HMENU menu, UINT id);
GdkPixbuf* FindIconImage(HICON handle);
// A new icon handle for an image (null for a stock icon), as FindIconImage finds it.
HICON NewIcon(GdkPixbuf* image);
std::vector<HWND> LiveWindows();

// The program's own module, as GetModuleHandleA(NULL) gives it.
HINSTANCE ProgramInstance();

// Every handle comes from one counter, so that handles are small, unique and
// the same from run to run.
std::uintptr_t NewHandle();

}  // namespace win32
