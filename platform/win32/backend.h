// The seam inside the layer. Above it, the areas (window.cpp, draw.cpp,
// menu.cpp, dialog.cpp, resource.cpp, module.cpp) keep the state that Windows
// keeps: classes, windows, the message queue, menus, icons. Below it, a
// backend shows that state to a user (gtk_backend.cpp) or plays a script of
// user actions (script_backend.cpp), and reports what the user does through
// SendFromUser and PostFromUser.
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
    UINT flags;        // MF_STRING or MF_POPUP
    UINT_PTR id;       // the command identifier, or the drop-down's HMENU for MF_POPUP
    std::string text;  // Windows-1252, with its & marks
};

struct Menu {
    std::vector<MenuItem> items;
};

struct Window {
    HWND handle;
    HDC dc;  // one device context per window, handed out by GetDC
    WNDPROC proc;
    UINT classStyle;
    std::string title;        // Windows-1252
    int x, y, width, height;  // as asked, the frame included
    bool visible;
    HMENU menu;
    HICON bigIcon, smallIcon;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void createWindow(const Window& window) = 0;
    virtual void showWindow(const Window& window, bool visible) = 0;
    virtual void destroyWindow(const Window& window) = 0;
    virtual void setMenu(const Window& window, const Menu* bar) = 0;
    virtual void setIcon(const Window& window, GdkPixbuf* icon) = 0;
    // Draws text (Windows-1252) with its upper-left corner at x, y of the client area.
    virtual void textOut(const Window& window, int x, int y, const std::string& text) = 0;
    // Shows a modal box and returns the button that closed it (IDOK, ...).
    virtual int messageBox(const Window* owner, const std::string& text, const std::string& caption,
                           UINT type) = 0;
    // Blocks until the user has done something: a message was sent or posted.
    virtual void waitForUser() = 0;

    // The shell's own dialogue while it empties the recycle bins (shell.cpp).
    // A question (Windows-1252) answered Oui or Non, Non by default: IDYES or IDNO.
    virtual int confirm(const Window* owner, const std::string& question, const std::string& caption) = 0;
    // How many of `total` items are done, shown from the first call until endProgress.
    virtual void showProgress(const std::string& caption, std::size_t done, std::size_t total) = 0;
    virtual void endProgress() = 0;
    // The desktop's sound for an emptied recycle bin.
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

// A Windows-1252 text in UTF-8, as GTK and terminals take it.
std::string Utf8FromAnsi(const std::string& ansi);

// What the backends report: a message sent at once to the window procedure
// (WM_MOVE, WM_CLOSE) or queued for GetMessageA (mouse, menu commands).
void SendFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window was destroyed from outside (another program, the window
// manager): it ends as DestroyWindow ends it, with WM_DESTROY.
void DestroyFromUser(HWND window);
// The user's session is over: the next GetMessageA returns 0.
void EndSession();

// Lookups for the backends and the areas; null for a handle that is not (or no longer) valid.
const Window* FindWindow(HWND handle);
const Window* FindWindowOfDc(HDC dc);
const Menu* FindMenu(HMENU handle);
GdkPixbuf* FindIconImage(HICON handle);
// A new icon handle for an image (null for a stock icon), as FindIconImage finds it.
HICON NewIcon(GdkPixbuf* image);
std::vector<HWND> LiveWindows();

// Between areas: records the window's menu bar and shows it (menu.cpp, window.cpp).
void SetWindowMenu(HWND window, HMENU menu);

// The program's own module, as GetModuleHandleA(NULL) gives it.
HINSTANCE ProgramInstance();

// Every handle comes from one counter, so that handles are small, unique and
// the same from run to run.
std::uintptr_t NewHandle();

}  // namespace win32
