// Windows: window classes, windows, their geometry and text, default
// processing, and the sequences of messages Windows sends when a window is
// created, shown, moved, sized, minimised, maximised, restored and
// destroyed: each sequence is one function below, in the order Windows
// sends its messages.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <strings.h>

namespace win32 {

namespace {

struct WindowClass {
    ATOM atom;
    std::string name;
    UINT style;
    WNDPROC proc;
    HBRUSH background;
};

std::vector<WindowClass> classes;
std::map<HWND, Window> windows;
std::set<HWND> destroying;  // the windows whose destruction has begun
std::uintptr_t lastHandle = 0;

// Where Windows keeps a minimised window, off the screen.
const int kMinimizedPosition = -32000;
// The largest frame, as Windows' maximum tracking size bounds it (for a
// large screen): its image stays within 64 MiB.
const int kLargestFrame = 4096;

int Bounded(int size)
{
    return std::min(std::max(size, 0), kLargestFrame);
}

const WindowClass* FindClass(LPCSTR name)
{
    for (const WindowClass& c : classes) {
        bool same = IS_INTRESOURCE(name) ? c.atom == reinterpret_cast<std::uintptr_t>(name)
                                         : ::strcasecmp(c.name.c_str(), name) == 0;  // as on Windows
        if (same) return &c;
    }
    return nullptr;
}

ATOM AddClass(UINT style, WNDPROC proc, HBRUSH background, LPCSTR name)
{
    if (proc == nullptr || name == nullptr || IS_INTRESOURCE(name) || FindClass(name) != nullptr) return 0;
    ATOM atom = static_cast<ATOM>(0xC000 + classes.size());
    classes.push_back({atom, name, style, proc, background});
    return atom;
}

int MenuBar(const Window& window)
{
    return window.menu != nullptr ? kMenuBarHeight : 0;
}

// The frame around a client area of that size.
void SetFrameFor(Window& window, SIZE client)
{
    window.width = Bounded(client.cx + 2 * kFrameSide);
    window.height = Bounded(client.cy + kFrameTop + kFrameSide + MenuBar(window));
}

LPARAM PointParam(int x, int y)
{
    // As Windows passes it: the 32-bit value, sign-extended.
    return static_cast<LPARAM>(static_cast<LONG>(MAKELONG(x, y)));
}

LPARAM SizeParam(SIZE size)
{
    return MAKELPARAM(size.cx, size.cy);
}

void SendMove(const Window& window)
{
    POINT origin = ClientOrigin(window);
    Deliver(window.handle, WM_MOVE, 0, PointParam(origin.x, origin.y));
}

void SendSize(const Window& window, WPARAM kind)
{
    Deliver(window.handle, WM_SIZE, kind, SizeParam(ClientSize(window)));
}

// The client area takes a new size (or stays): the image keeps what stays,
// the new strips are to be painted, and WM_SIZE tells the procedure.
void Resize(HWND hwnd, SIZE before, bool repaint)
{
    Window* window = EditWindow(hwnd);
    SIZE after = ClientSize(*window);
    ResizeImage(*window, after);
    if (repaint) InvalidateResize(*window, before, after);
}

// Showing: the whole client area is to be painted; the window gets the
// keyboard; the background is erased; the first show tells the procedure
// its size and place.
void ShowSequence(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    window->visible = true;
    TheBackend().showWindow(*window, true);
    window = EditWindow(hwnd);
    if (window == nullptr) return;
    ResizeImage(*window, ClientSize(*window));
    AddToUpdate(*window, {0, 0, ClientSize(*window).cx, ClientSize(*window).cy}, true);
    UserFocus(hwnd, true);
    EraseNow(hwnd);
    window = EditWindow(hwnd);
    if (window == nullptr || window->placed) return;
    window->placed = true;
    SendSize(*window, SIZE_RESTORED);
    window = EditWindow(hwnd);
    if (window != nullptr) SendMove(*window);
}

void HideSequence(HWND hwnd)
{
    Window* window = EditWindow(hwnd);
    window->visible = false;
    TheBackend().showWindow(*window, false);
    UserFocus(hwnd, false);
}

// Minimising: the keyboard goes, the window moves off the screen, and its
// client area is empty (the image is kept for the restore).
void MinimizeSequence(HWND hwnd)
{
    UserFocus(hwnd, false);
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return;
    window->placement = Placement::Minimized;
    Deliver(hwnd, WM_MOVE, 0, PointParam(kMinimizedPosition, kMinimizedPosition));
    window = EditWindow(hwnd);
    if (window != nullptr) SendSize(*window, SIZE_MINIMIZED);
}

// Restoring, maximising or sizing: the client area comes back (all of it to
// be painted after a minimise, the new strips otherwise) and is erased, then
// WM_MOVE if it moved (always after a minimise: it comes back from off the
// screen) and WM_SIZE if its size or placement changed (a window only moved
// hears no WM_SIZE); a window restored from the task bar gets the keyboard.
void PlaceSequence(HWND hwnd, Placement placement, POINT origin, SIZE client)
{
    Window* window = EditWindow(hwnd);
    bool wasMinimized = window->placement == Placement::Minimized;
    bool newPlacement = window->placement != placement;
    SIZE before = ClientSize(*window);
    POINT originBefore = ClientOrigin(*window);
    window->placement = placement;
    window->x += origin.x - originBefore.x;
    window->y += origin.y - originBefore.y;
    SetFrameFor(*window, client);
    Resize(hwnd, before, true);
    EraseNow(hwnd);
    window = EditWindow(hwnd);
    bool moved = origin.x != originBefore.x || origin.y != originBefore.y;
    if (window != nullptr && (wasMinimized || moved)) SendMove(*window);
    window = EditWindow(hwnd);
    if (window == nullptr) return;
    if (newPlacement || client.cx != before.cx || client.cy != before.cy) {
        SendSize(*window, placement == Placement::Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    }
    if (wasMinimized) UserFocus(hwnd, true);
}

// Moving and sizing the frame: the new strips are to be painted and are
// erased, then WM_MOVE if the client area moved, WM_SIZE if it changed size.
void RepositionSequence(HWND hwnd, int x, int y, int width, int height, bool repaint)
{
    Window* window = EditWindow(hwnd);
    POINT originBefore = ClientOrigin(*window);
    SIZE before = ClientSize(*window);
    window->x = x;
    window->y = y;
    window->width = width;
    window->height = height;
    TheBackend().moveWindow(*window);
    POINT originAfter = ClientOrigin(*window);
    SIZE after = ClientSize(*window);
    bool sized = after.cx != before.cx || after.cy != before.cy;
    Resize(hwnd, before, repaint);
    EraseNow(hwnd);
    window = EditWindow(hwnd);
    if (window != nullptr && (originAfter.x != originBefore.x || originAfter.y != originBefore.y)) SendMove(*window);
    window = EditWindow(hwnd);
    if (window != nullptr && sized) SendSize(*window, SIZE_RESTORED);
}

// Destroying: the keyboard goes, then WM_DESTROY; the window's timers,
// queued messages and state go with it. Once begun, it is not begun again.
void DestroySequence(HWND hwnd)
{
    if (FindWindow(hwnd) == nullptr || !destroying.insert(hwnd).second) return;
    UserFocus(hwnd, false);
    Deliver(hwnd, WM_DESTROY, 0, 0);
    DestroyControlsOf(hwnd);
    auto found = windows.find(hwnd);
    destroying.erase(hwnd);
    TheBackend().destroyWindow(found->second);
    windows.erase(found);
    DropMessagesOf(hwnd);
    KillTimersOf(hwnd);
}

}  // namespace

std::uintptr_t NewHandle()
{
    return ++lastHandle;
}

SIZE ClientSize(const Window& window)
{
    if (window.placement == Placement::Minimized) return {0, 0};
    LONG width = window.width - 2 * kFrameSide;
    LONG height = window.height - kFrameTop - kFrameSide - MenuBar(window);
    return {std::max<LONG>(0, width), std::max<LONG>(0, height)};
}

POINT ClientOrigin(const Window& window)
{
    return {window.x + kFrameSide, window.y + kFrameTop + MenuBar(window)};
}

const Window* FindWindow(HWND handle)
{
    return EditWindow(handle);
}

Window* EditWindow(HWND handle)
{
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

std::vector<HWND> LiveWindows()
{
    std::vector<HWND> live;
    for (const auto& entry : windows) live.push_back(entry.first);
    return live;
}

LRESULT Deliver(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return DeliverToControl(hwnd, uMsg, wParam, lParam);
    WNDPROC proc = window->proc;  // the window may be gone when proc returns
    Trace("WndProc").handle("hwnd", hwnd).number("uMsg", uMsg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    return proc(hwnd, uMsg, wParam, lParam);
}

void UserMoved(HWND hwnd, POINT origin)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr || window->placement == Placement::Minimized) return;
    POINT now = ClientOrigin(*window);
    if (now.x == origin.x && now.y == origin.y) return;
    window->x += origin.x - now.x;
    window->y += origin.y - now.y;
    if (window->placed) SendMove(*window);
}

void UserSized(HWND hwnd, Placement placement, SIZE client)
{
    const Window* window = FindWindow(hwnd);
    if (window != nullptr) UserPlaced(hwnd, placement, ClientOrigin(*window), client);
}

void UserPlaced(HWND hwnd, Placement placement, POINT origin, SIZE client)
{
    Window* window = EditWindow(hwnd);
    if (window == nullptr) return;
    SIZE now = ClientSize(*window);
    POINT at = ClientOrigin(*window);
    bool same = placement == window->placement && now.cx == client.cx && now.cy == client.cy &&
                (placement == Placement::Minimized || (at.x == origin.x && at.y == origin.y));
    if (same) return;
    if (!window->placed) {  // placed by the desktop before the first show tells it
        window->x += origin.x - at.x;
        window->y += origin.y - at.y;
        SetFrameFor(*window, client);
        return;
    }
    if (placement == Placement::Minimized) {
        MinimizeSequence(hwnd);
    } else {
        PlaceSequence(hwnd, placement, origin, client);
    }
}

void UserFocus(HWND hwnd, bool focused)
{
    // Lost, the keyboard leaves a focused control; regained, it stays with
    // one that has it (the desktop tells late of an activation), or else
    // goes to the window itself, as DefWindowProc does on activation.
    if (KeyboardTarget(hwnd) != hwnd) {
        if (focused) return;
        ControlFocusLeaves(hwnd);
        return;
    }
    Window* window = EditWindow(hwnd);
    if (window == nullptr || window->focused == focused) return;
    window->focused = focused;
    Deliver(hwnd, focused ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
}

void DestroyFromUser(HWND window)
{
    DestroySequence(window);
}

void SetWindowMenu(HWND hWnd, HMENU menu)
{
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return;
    window->menu = menu;
    TheBackend().setMenu(*window, FindMenu(menu));
}

}  // namespace win32

using namespace win32;

// RegisterClassA: as RegisterClassExA without the small icon.
ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass)
{
    Trace trace("RegisterClassA");
    trace.pointer("lpWndClass", lpWndClass);
    ATOM atom = lpWndClass == nullptr ? 0
                                      : AddClass(lpWndClass->style, lpWndClass->lpfnWndProc, lpWndClass->hbrBackground,
                                                 lpWndClass->lpszClassName);
    trace.result(atom);
    return atom;
}

// RegisterClassExA: registers a class by name and returns its atom. The
// style, procedure, background brush and name are used; the icons and the
// cursor are the backend's own.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx)
{
    Trace trace("RegisterClassExA");
    trace.record("lpwcx", lpwcx);
    ATOM atom = 0;
    if (lpwcx != nullptr && lpwcx->cbSize == sizeof(WNDCLASSEXA)) {
        atom = AddClass(lpwcx->style, lpwcx->lpfnWndProc, lpwcx->hbrBackground, lpwcx->lpszClassName);
    }
    trace.result(atom);
    return atom;
}

// CreateWindowExA: creates a top-level window and sends it WM_CREATE (with
// lParam 0: there is no CREATESTRUCT); WS_VISIBLE shows it at once. Child
// windows are the predefined controls only (controls.cpp); no extended styles. CW_USEDEFAULT places the frame at 0, 0 with
// 640 x 480 (the desktop's window manager places it where it likes).
HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam)
{
    Trace("CreateWindowExA")
        .number("dwExStyle", dwExStyle)
        .text("lpClassName", lpClassName)
        .text("lpWindowName", lpWindowName)
        .number("dwStyle", dwStyle)
        .number("X", X)
        .number("Y", Y)
        .number("nWidth", nWidth)
        .number("nHeight", nHeight)
        .handle("hWndParent", hWndParent)
        .handle("hMenu", hMenu)
        .handle("hInstance", hInstance)
        .pointer("lpParam", lpParam);
    if (hWndParent != nullptr) return CreateControl(lpClassName, lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent, hMenu);
    const WindowClass* windowClass = FindClass(lpClassName);
    if (windowClass == nullptr) return nullptr;

    HWND hwnd = reinterpret_cast<HWND>(NewHandle());
    Window window{};
    window.handle = hwnd;
    window.dc = reinterpret_cast<HDC>(NewHandle());
    window.proc = windowClass->proc;
    window.classStyle = windowClass->style;
    window.background = windowClass->background;
    window.title = lpWindowName != nullptr && !IS_INTRESOURCE(lpWindowName) ? lpWindowName : "";
    bool defaultPlace = X == CW_USEDEFAULT;
    bool defaultSize = nWidth == CW_USEDEFAULT;
    window.x = defaultPlace ? 0 : X;
    window.y = defaultPlace ? 0 : Y;
    window.width = defaultSize ? 640 : Bounded(nWidth);
    window.height = defaultSize ? 480 : Bounded(nHeight);
    window.placement = Placement::Normal;
    windows.emplace(hwnd, window);
    TheBackend().createWindow(windows.at(hwnd));
    if (hMenu != nullptr) SetWindowMenu(hwnd, hMenu);
    if (Deliver(hwnd, WM_CREATE, 0, 0) == -1) {
        DestroySequence(hwnd);
        return nullptr;
    }
    if (FindWindow(hwnd) == nullptr) return nullptr;
    if ((dwStyle & WS_VISIBLE) != 0) ShowSequence(hwnd);
    return FindWindow(hwnd) != nullptr ? hwnd : nullptr;
}

// ShowWindow: shows, hides, minimises, maximises or restores the window;
// returns whether it was visible. On a desktop, the window manager does it
// and the messages (WM_SIZE, WM_MOVE) come when it has.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    Trace("ShowWindow").handle("hWnd", hWnd).number("nCmdShow", nCmdShow);
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return FALSE;
    BOOL wasVisible = window->visible;
    if (nCmdShow == SW_HIDE) {
        if (wasVisible) HideSequence(hWnd);
        return wasVisible;
    }
    if (!wasVisible) ShowSequence(hWnd);
    window = EditWindow(hWnd);
    if (window == nullptr) return wasVisible;
    Placement wanted = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED ? Placement::Minimized
                       : nCmdShow == SW_MAXIMIZE                               ? Placement::Maximized
                       : nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL    ? Placement::Normal
                                                                               : window->placement;
    if (wanted != window->placement) TheBackend().placeWindow(*window, wanted);
    return wasVisible;
}

// DestroyWindow: WM_KILLFOCUS if the window (or control) has the keyboard,
// then WM_DESTROY; a window's controls go with it. A window being destroyed
// (DestroyWindow from its WM_DESTROY) is not destroyed again.
BOOL WINAPI DestroyWindow(HWND hWnd)
{
    Trace("DestroyWindow").handle("hWnd", hWnd);
    if (IsControl(hWnd)) {
        DestroyControl(hWnd);
        return TRUE;
    }
    if (FindWindow(hWnd) == nullptr) return FALSE;
    DestroySequence(hWnd);
    return TRUE;
}

// GetClientRect: 0, 0 and the client area's size (empty when minimised).
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect)
{
    Trace trace("GetClientRect");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr || lpRect == nullptr) return FALSE;
    SIZE size = ClientSize(*window);
    *lpRect = {0, 0, size.cx, size.cy};
    trace.result(TRUE);
    return TRUE;
}

// GetWindowRect: the frame on the screen (as the layer knows it: frame sizes
// are Windows 10's, not the desktop's).
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    Trace("GetWindowRect").handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr || lpRect == nullptr) return FALSE;
    if (window->placement == Placement::Minimized) {
        *lpRect = {kMinimizedPosition, kMinimizedPosition, kMinimizedPosition + 160, kMinimizedPosition + 28};
    } else {
        *lpRect = {window->x, window->y, window->x + window->width, window->y + window->height};
    }
    return TRUE;
}

// MoveWindow: moves and sizes the frame; WM_MOVE and WM_SIZE follow when they
// change. bRepaint FALSE leaves the update region as it is. A control moves
// within its parent's client area.
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    Trace("MoveWindow").handle("hWnd", hWnd).number("X", X).number("Y", Y).number("nWidth", nWidth).number("nHeight", nHeight).number("bRepaint", bRepaint);
    if (IsControl(hWnd)) {
        PlaceControl(hWnd, {X, Y, X + Bounded(nWidth), Y + Bounded(nHeight)});
        return TRUE;
    }
    if (FindWindow(hWnd) == nullptr) return FALSE;
    RepositionSequence(hWnd, X, Y, Bounded(nWidth), Bounded(nHeight), bRepaint != FALSE);
    return TRUE;
}

// SetWindowPos: moves and sizes as MoveWindow, SWP_NOMOVE and SWP_NOSIZE
// keeping either; the Z order is the desktop's (hWndInsertAfter is ignored).
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    Trace("SetWindowPos").handle("hWnd", hWnd).handle("hWndInsertAfter", hWndInsertAfter).number("X", X).number("Y", Y).number("cx", cx).number("cy", cy).number("uFlags", uFlags);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr) return FALSE;
    int x = (uFlags & SWP_NOMOVE) ? window->x : X, y = (uFlags & SWP_NOMOVE) ? window->y : Y;
    int width = (uFlags & SWP_NOSIZE) ? window->width : Bounded(cx);
    int height = (uFlags & SWP_NOSIZE) ? window->height : Bounded(cy);
    RepositionSequence(hWnd, x, y, width, height, true);
    return TRUE;
}

// SetWindowTextA: the title (Windows-1252); a control's text through WM_SETTEXT.
BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    Trace("SetWindowTextA").handle("hWnd", hWnd).text("lpString", lpString);
    if (IsControl(hWnd)) return static_cast<BOOL>(DeliverToControl(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)));
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return FALSE;
    window->title = lpString != nullptr ? lpString : "";
    TheBackend().setTitle(*window);
    return TRUE;
}

// GetWindowTextA: copies the title (a control's text through WM_GETTEXT),
// cut to nMaxCount - 1 bytes and terminated; returns the bytes copied.
int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    const Window* window = FindWindow(hWnd);
    int copied = 0;
    if (IsControl(hWnd)) {
        copied = static_cast<int>(DeliverToControl(hWnd, WM_GETTEXT, static_cast<WPARAM>(std::max(nMaxCount, 0)), reinterpret_cast<LPARAM>(lpString)));
    } else if (window != nullptr && lpString != nullptr && nMaxCount > 0) {
        copied = std::min(static_cast<int>(window->title.size()), nMaxCount - 1);
        std::memcpy(lpString, window->title.data(), static_cast<size_t>(copied));
        lpString[copied] = '\0';
    }
    Trace trace("GetWindowTextA");
    trace.handle("hWnd", hWnd).text("lpString", copied > 0 ? lpString : nullptr).number("nMaxCount", nMaxCount);
    trace.result(copied);
    return copied;
}

// GetWindowTextLengthA: the title's length in bytes (a control's, through WM_GETTEXTLENGTH).
int WINAPI GetWindowTextLengthA(HWND hWnd)
{
    Trace trace("GetWindowTextLengthA");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    int length = window != nullptr ? static_cast<int>(window->title.size())
                 : IsControl(hWnd)  ? static_cast<int>(DeliverToControl(hWnd, WM_GETTEXTLENGTH, 0, 0))
                                    : 0;
    trace.result(length);
    return length;
}

// DefWindowProcA: WM_CLOSE destroys the window; WM_PAINT validates the
// update region (painting nothing); WM_ERASEBKGND fills it with the class
// brush and returns 1 (0 without a brush); WM_SETICON sets the icon and
// returns the previous one; Alt+F4 (WM_SYSKEYDOWN) closes. Every other
// message is ignored and gives 0.
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("DefWindowProcA").handle("hWnd", hWnd).number("Msg", Msg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    Window* window = EditWindow(hWnd);
    if (window == nullptr) return 0;
    switch (Msg) {
    case WM_CLOSE:
        DestroySequence(hWnd);
        return 0;
    case WM_PAINT:
        DefaultPaint(hWnd);
        return 0;
    case WM_ERASEBKGND:
        return DefaultErase(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4) Deliver(hWnd, WM_CLOSE, 0, 0);  // as the system menu's Close does
        return 0;
    case WM_SETICON: {
        HICON icon = reinterpret_cast<HICON>(lParam);
        HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
        HICON previous = slot;
        slot = icon;
        if (wParam == ICON_BIG) TheBackend().setIcon(*window, FindIconImage(icon));
        return reinterpret_cast<LRESULT>(previous);
    }
    }
    return 0;
}
