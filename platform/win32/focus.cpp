// The keyboard focus and every change of it: SetFocus and GetFocus, the
// desktop's activation (UserFocus), a click into a control (FocusFromUser),
// a focused window hidden, disabled or destroyed, with WM_KILLFOCUS and
// WM_SETFOCUS in Windows' order; and where the user's input goes: the
// keyboard to the focused window, the mouse to the window under the pointer
// (or the button that holds it).
#include "layer.h"
#include "trace.h"

namespace win32 {

namespace {

HWND focus = nullptr;     // the window that has the keyboard, if one of the program's has
HWND captured = nullptr;  // the window that takes the mouse until the release

bool Enabled(const Window& window)
{
    return (window.style & WS_DISABLED) == 0;
}

// Whether a click on the child reaches it: a visible, enabled one that is
// not a label or a group box (those let it through to what is below).
bool TakesClick(const Window& child)
{
    if ((child.style & WS_VISIBLE) == 0 || !Enabled(child)) return false;
    if (!child.control) return true;
    const Control& c = *child.control;
    return c.kind != ControlKind::Static && !(c.kind == ControlKind::Button && (c.style & 0x0F) == BS_GROUPBOX);
}

// The deepest child of `parent` under a point of its client area that takes
// the click, `at` then in its client coordinates; or the parent itself; or
// null on a child's WS_BORDER frame, which is no client area's.
HWND ChildUnder(HWND parent, POINT& at)
{
    std::vector<HWND> children = ChildrenOf(parent);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Window& c = *FindWindow(*child);
        bool over = at.x >= c.x && at.x < c.x + c.width && at.y >= c.y && at.y < c.y + c.height;
        if (!over || !TakesClick(c)) continue;
        if (c.control) {  // a control takes the point in its frame's coordinates
            at = {at.x - c.x, at.y - c.y};
            return *child;
        }
        LONG edge = (c.style & WS_BORDER) ? 1 : 0;
        at = {at.x - c.x - edge, at.y - c.y - edge};
        SIZE client = ClientSize(c);
        if (at.x < 0 || at.y < 0 || at.x >= client.cx || at.y >= client.cy) return nullptr;
        return ChildUnder(*child, at);
    }
    return parent;
}

}  // namespace

HWND FocusedWindow()
{
    return focus;
}

HWND ActiveWindow()
{
    std::vector<HWND> live = LiveWindows();
    HWND top = TopOf(focus);
    HWND active = live.empty() ? nullptr : live.front();
    for (HWND window : live) {
        if (window == top) return window;
        if (Enabled(*FindWindow(window))) active = window;
    }
    return active;
}

void MoveFocus(HWND to)
{
    HWND from = focus;
    if (from == to) return;
    HWND fromTop = TopOf(from);
    FocusLeaving(from);
    focus = to;
    if (const Window* window = FindWindow(to)) {
        TheBackend().focusControl(TopOf(to), window->control ? &*window->control : nullptr);
    } else if (FindControl(from) != nullptr) {
        TheBackend().focusControl(fromTop, nullptr);
    }
    if (FindWindow(from) != nullptr) Deliver(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
    if (to != nullptr && focus == to && FindWindow(to) != nullptr) {
        Deliver(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
    }
}

void FocusLeaves(HWND hwnd, HWND to)
{
    if (captured != nullptr && IsWithin(captured, hwnd)) captured = nullptr;
    if (IsWithin(focus, hwnd)) MoveFocus(to);
}

void UserFocus(HWND hwnd, bool focused)
{
    // Lost, the keyboard leaves the window or its child that has it;
    // regained, it stays with a child that has it (the desktop tells late of
    // an activation), or else goes to the window itself, as DefWindowProc
    // does on activation.
    if (FindWindow(hwnd) == nullptr) return;
    if (!focused) {
        if (IsWithin(focus, hwnd)) MoveFocus(nullptr);
        return;
    }
    const Window* window = FindWindow(hwnd);
    if (!IsWithin(focus, hwnd) && Enabled(*window)) MoveFocus(hwnd);
}

void FocusFromUser(HWND control)
{
    const Window* window = FindWindow(control);
    if (window != nullptr && Enabled(*window)) MoveFocus(control);
}

HWND KeyboardTarget(HWND top)
{
    const Window* window = FindWindow(top);
    if (window == nullptr || !Enabled(*window)) return nullptr;
    return focus != nullptr && TopOf(focus) == top ? focus : top;
}

HWND MouseTarget(HWND top, POINT& at)
{
    const Window* window = FindWindow(top);
    if (window == nullptr || !Enabled(*window)) return nullptr;
    if (captured != nullptr && TopOf(captured) == top) {
        // Released off the button, the press is undone without a click, as
        // on Windows; a program's capture takes points past the client area.
        POINT screen = ClientOrigin(*FindWindow(top)), within = ClientOrigin(*FindWindow(captured));
        at = {at.x + screen.x - within.x, at.y + screen.y - within.y};
        return captured;
    }
    SIZE client = ClientSize(*window);
    if (at.x < 0 || at.y < 0 || at.x >= client.cx || at.y >= client.cy) return nullptr;
    return ChildUnder(top, at);
}

void CaptureMouse(HWND hwnd)
{
    HWND before = captured;
    captured = hwnd;
    if (FindWindow(before) != nullptr) Deliver(before, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
}

void ReleaseMouse(HWND hwnd)
{
    if (captured != hwnd || hwnd == nullptr) return;
    captured = nullptr;
    Deliver(hwnd, WM_CAPTURECHANGED, 0, 0);
}

HWND CapturedWindow()
{
    return captured;
}

}  // namespace win32

using namespace win32;

// SetFocus: gives the keyboard to a window (WM_KILLFOCUS to the one that
// had it, naming it, then WM_SETFOCUS); returns the one that had it, or null
// for a window that is not one or is disabled. Null takes it from everyone.
HWND WINAPI SetFocus(HWND hWnd)
{
    Trace trace("SetFocus");
    trace.handle("hWnd", hWnd);
    HWND previous = focus;
    const Window* window = FindWindow(hWnd);
    if (hWnd != nullptr && (window == nullptr || !Enabled(*window))) return trace.returns(nullptr);
    MoveFocus(hWnd);
    return trace.returns(previous);
}

// GetFocus: the window that has the keyboard; null if none of the program's has.
HWND WINAPI GetFocus(void)
{
    Trace trace("GetFocus");
    return trace.returns(focus);
}
