// Windows and messages: window classes, windows, the message queue, the
// window procedure and its default processing.
#include "backend.h"
#include "trace.h"

#include <deque>
#include <map>
#include <strings.h>
#include <sys/time.h>

namespace win32 {

namespace {

struct WindowClass {
    ATOM atom;
    std::string name;
    UINT style;
    WNDPROC proc;
};

std::vector<WindowClass> classes;
std::map<HWND, Window> windows;
std::deque<MSG> queue;
bool quitPosted = false;
int quitCode = 0;
std::uintptr_t lastHandle = 0;

const WindowClass* FindClass(LPCSTR name)
{
    for (const WindowClass& c : classes) {
        bool same = IS_INTRESOURCE(name) ? c.atom == reinterpret_cast<std::uintptr_t>(name)
                                         : ::strcasecmp(c.name.c_str(), name) == 0;  // as on Windows
        if (same) return &c;
    }
    return nullptr;
}

DWORD Milliseconds()
{
    timeval now;
    ::gettimeofday(&now, nullptr);
    return static_cast<DWORD>(now.tv_sec * 1000 + now.tv_usec / 1000);
}

void Enqueue(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {hWnd, message, wParam, lParam, Milliseconds(), {0, 0}};
    queue.push_back(msg);
}

// Hands a message to the window's procedure, as Windows does for a sent or
// dispatched message.
LRESULT Deliver(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const Window* window = FindWindow(hwnd);
    if (window == nullptr) return 0;
    WNDPROC proc = window->proc;  // the window may be gone when proc returns
    Trace("WndProc").handle("hwnd", hwnd).number("uMsg", uMsg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    return proc(hwnd, uMsg, wParam, lParam);
}

void Destroy(HWND hwnd)
{
    if (FindWindow(hwnd) == nullptr) return;
    Deliver(hwnd, WM_DESTROY, 0, 0);
    auto found = windows.find(hwnd);
    if (found == windows.end()) return;  // destroyed again from its own WM_DESTROY
    TheBackend().destroyWindow(found->second);
    windows.erase(found);
    for (auto msg = queue.begin(); msg != queue.end();) {
        msg = msg->hwnd == hwnd ? queue.erase(msg) : msg + 1;
    }
}

bool Matches(const MSG& msg, HWND hWnd, UINT first, UINT last)
{
    bool inRange = (first == 0 && last == 0) || (msg.message >= first && msg.message <= last);
    return inRange && (hWnd == nullptr || msg.hwnd == hWnd);
}

bool TakeMessage(MSG* out, HWND hWnd, UINT first, UINT last)
{
    for (auto msg = queue.begin(); msg != queue.end(); ++msg) {
        if (Matches(*msg, hWnd, first, last)) {
            *out = *msg;
            queue.erase(msg);
            return true;
        }
    }
    return false;
}

}  // namespace

std::uintptr_t NewHandle()
{
    return ++lastHandle;
}

const Window* FindWindow(HWND handle)
{
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

const Window* FindWindowOfDc(HDC dc)
{
    for (const auto& entry : windows) {
        if (entry.second.dc == dc) return &entry.second;
    }
    return nullptr;
}

std::vector<HWND> LiveWindows()
{
    std::vector<HWND> live;
    for (const auto& entry : windows) live.push_back(entry.first);
    return live;
}

void SendFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Deliver(window, message, wParam, lParam);
}

void PostFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (FindWindow(window) != nullptr) Enqueue(window, message, wParam, lParam);
}

void DestroyFromUser(HWND window)
{
    Destroy(window);
}

void EndSession()
{
    quitPosted = true;
    quitCode = 0;
}

void SetWindowMenu(HWND hWnd, HMENU menu)
{
    auto found = windows.find(hWnd);
    if (found == windows.end()) return;
    found->second.menu = menu;
    TheBackend().setMenu(found->second, FindMenu(menu));
}

}  // namespace win32

using namespace win32;

// RegisterClassExA: registers a class by name and returns its atom. Only the
// style, procedure and name are used: the class icons, cursor and background
// are the backend's own (a light grey background).
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx)
{
    Trace trace("RegisterClassExA");
    trace.record("lpwcx", lpwcx);
    ATOM atom = 0;
    if (lpwcx != nullptr && lpwcx->cbSize == sizeof(WNDCLASSEXA) && lpwcx->lpfnWndProc != nullptr &&
        lpwcx->lpszClassName != nullptr && !IS_INTRESOURCE(lpwcx->lpszClassName) &&
        FindClass(lpwcx->lpszClassName) == nullptr) {
        atom = static_cast<ATOM>(0xC000 + classes.size());
        classes.push_back({atom, lpwcx->lpszClassName, lpwcx->style, lpwcx->lpfnWndProc});
    }
    trace.result(atom);
    return atom;
}

// CreateWindowExA: creates a top-level window and sends it WM_CREATE (with
// lParam 0: there is no CREATESTRUCT). No child windows, no extended styles.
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
    const WindowClass* windowClass = FindClass(lpClassName);
    if (windowClass == nullptr || hWndParent != nullptr) return nullptr;

    HWND hwnd = reinterpret_cast<HWND>(NewHandle());
    std::string title = lpWindowName != nullptr && !IS_INTRESOURCE(lpWindowName) ? lpWindowName : "";
    Window window = {hwnd,  reinterpret_cast<HDC>(NewHandle()), windowClass->proc, windowClass->style, title, X, Y,
                     nWidth, nHeight, false, nullptr, nullptr, nullptr};
    TheBackend().createWindow(windows.emplace(hwnd, window).first->second);
    if (hMenu != nullptr) SetWindowMenu(hwnd, hMenu);
    if (Deliver(hwnd, WM_CREATE, 0, 0) == -1) {
        Destroy(hwnd);
        return nullptr;
    }
    return FindWindow(hwnd) != nullptr ? hwnd : nullptr;
}

// ShowWindow: shows the window (any nCmdShow but SW_HIDE) or hides it;
// returns whether it was visible. No minimised or maximised start.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    Trace("ShowWindow").handle("hWnd", hWnd).number("nCmdShow", nCmdShow);
    auto found = windows.find(hWnd);
    if (found == windows.end()) return FALSE;
    BOOL wasVisible = found->second.visible;
    found->second.visible = nCmdShow != SW_HIDE;
    TheBackend().showWindow(found->second, found->second.visible);
    return wasVisible;
}

// GetMessageA: waits for the next queued message (filtered by window and
// range as on Windows); returns 0 for WM_QUIT once the queue is empty.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    BOOL got = -1;
    if (lpMsg != nullptr) {
        while (!TakeMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax)) {
            if (quitPosted) {
                quitPosted = false;
                *lpMsg = {nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, Milliseconds(), {0, 0}};
                break;
            }
            TheBackend().waitForUser();
        }
        got = lpMsg->message != WM_QUIT;
    }
    Trace trace("GetMessageA");
    trace.message("lpMsg", lpMsg)
        .handle("hWnd", hWnd)
        .number("wMsgFilterMin", wMsgFilterMin)
        .number("wMsgFilterMax", wMsgFilterMax);
    trace.result(got);
    return got;
}

// TranslateMessage: the layer sends no keyboard messages, so there is never
// a character message to make; returns FALSE.
BOOL WINAPI TranslateMessage(const MSG* lpMsg)
{
    Trace("TranslateMessage").message("lpMsg", lpMsg);
    return FALSE;
}

// DispatchMessageA: hands the message to its window's procedure and returns
// the procedure's result; a message for no window is dropped.
LRESULT WINAPI DispatchMessageA(const MSG* lpMsg)
{
    Trace("DispatchMessageA").message("lpMsg", lpMsg);
    if (lpMsg == nullptr) return 0;
    return Deliver(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

// DefWindowProcA: WM_CLOSE destroys the window (sending WM_DESTROY),
// WM_SETICON sets its icon and returns the previous one; every other message
// is ignored and gives 0.
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("DefWindowProcA").handle("hWnd", hWnd).number("Msg", Msg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    auto found = windows.find(hWnd);
    if (found == windows.end()) return 0;
    if (Msg == WM_CLOSE) {
        Destroy(hWnd);
    } else if (Msg == WM_SETICON) {
        HICON icon = reinterpret_cast<HICON>(lParam);
        HICON& slot = wParam == ICON_BIG ? found->second.bigIcon : found->second.smallIcon;
        HICON previous = slot;
        slot = icon;
        if (wParam == ICON_BIG) TheBackend().setIcon(found->second, FindIconImage(icon));
        return reinterpret_cast<LRESULT>(previous);
    }
    return 0;
}

// PostQuitMessage: the next GetMessageA that finds the queue empty returns 0
// with nExitCode in wParam.
void WINAPI PostQuitMessage(int nExitCode)
{
    Trace("PostQuitMessage").number("nExitCode", nExitCode);
    quitPosted = true;
    quitCode = nExitCode;
}

// PostMessageA: queues the message for GetMessageA and returns at once
// (a null hWnd queues it for no window); FALSE for an unknown window.
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("PostMessageA").handle("hWnd", hWnd).number("Msg", Msg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    if (hWnd != nullptr && FindWindow(hWnd) == nullptr) return FALSE;
    Enqueue(hWnd, Msg, wParam, lParam);
    return TRUE;
}

// SendMessageA: calls the window procedure at once and returns its result;
// 0 for an unknown window. No broadcast.
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("SendMessageA").handle("hWnd", hWnd).number("Msg", Msg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    return Deliver(hWnd, Msg, wParam, lParam);
}
