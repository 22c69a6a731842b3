// The mouse: the buttons, the pointer and the wheel that the backends report
// turned into Windows' mouse messages, to the window under the pointer (the
// wheel to the one with the keyboard): the MK_ bits of wParam, the point in
// the window's client coordinates (the wheel's on the screen), and a second
// click as WM_LBUTTONDBLCLK (WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK) only for a
// window whose class has CS_DBLCLKS, a plain press for the others; the
// capture (SetCapture, ReleaseCapture, GetCapture), whose window takes them
// wherever the pointer is, outside its client area too. Before each message
// of a window that has not the capture, it is asked where the point is
// (WM_NCHITTEST) and to set the cursor (WM_SETCURSOR); TrackMouseEvent
// has WM_MOUSELEAVE posted once the pointer leaves it.
#include "layer.h"
#include "trace.h"

#include <cmath>

namespace win32 {

namespace {

WPARAM KeysOf(const Held& held)
{
    WPARAM keys = 0;
    if (held.left) keys |= MK_LBUTTON;
    if (held.right) keys |= MK_RBUTTON;
    if (held.shift) keys |= MK_SHIFT;
    if (held.control) keys |= MK_CONTROL;
    if (held.middle) keys |= MK_MBUTTON;
    return keys;
}

struct ButtonMessages {
    UINT down, up, twice;
    WPARAM bit;
};

const ButtonMessages& MessagesOf(Button button)
{
    static const ButtonMessages kLeft = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
    static const ButtonMessages kMiddle = {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
    static const ButtonMessages kRight = {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    return button == Button::Left ? kLeft : button == Button::Middle ? kMiddle : kRight;
}

HWND underPointer = nullptr;  // the window whose client area the pointer was last over
HWND tracked = nullptr;       // TrackMouseEvent's window, until the pointer leaves it

// The pointer went from the tracked window to another one, or off them.
void LeftTracked(HWND now)
{
    underPointer = now;
    if (tracked == nullptr || tracked == now) return;
    if (FindWindow(tracked) != nullptr) Post(tracked, WM_MOUSELEAVE, 0, 0);
    tracked = nullptr;
}

// WM_NCHITTEST, then WM_SETCURSOR with its answer and the mouse message,
// to the window under the pointer that has not the capture; whether the
// point is in its client area (HTCLIENT), as the window says.
bool AskCursor(HWND under, UINT message, POINT screen)
{
    if (under == nullptr || CapturedWindow() != nullptr) return true;
    LRESULT hit = Deliver(under, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (FindWindow(under) != nullptr) {
        Deliver(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(static_cast<WORD>(hit), message));
    }
    return hit == HTCLIENT;
}

// A point the window says is not in its client area (its procedure answers
// WM_NCHITTEST with HTBORDER, say) would be a non-client message on
// Windows, which the layer does not have: the window hears nothing, and
// the pointer has left its client area.
void Mouse(HWND under, UINT message, WPARAM keys, LPARAM at, POINT screen)
{
    MovePointer(screen);
    bool client = AskCursor(under, message, screen);
    HWND to = client && FindWindow(under) != nullptr ? under : nullptr;
    LeftTracked(to);
    PostMouse(to, message, keys, at, screen);
}

POINT OnScreen(const Window& window, POINT at)
{
    POINT origin = ClientOrigin(window);
    return {origin.x + at.x, origin.y + at.y};
}

// The class style of the window under the pointer (a control's: its window's).
UINT ClassStyleOf(HWND under, const Window& top)
{
    const Window* window = FindWindow(under);
    return (window != nullptr ? *window : top).classStyle;
}

}  // namespace

void ButtonFromUser(HWND window, Button button, bool down, POINT at, const Held& held, bool second)
{
    const Window* top = FindWindow(window);
    if (top == nullptr) return;
    const ButtonMessages& messages = MessagesOf(button);
    POINT screen = OnScreen(*top, at);
    HWND under = MouseTarget(window, at);
    bool twice = second && (ClassStyleOf(under, *top) & CS_DBLCLKS) != 0;
    UINT message = !down ? messages.up : twice ? messages.twice : messages.down;
    WPARAM keys = down ? KeysOf(held) | messages.bit : KeysOf(held) & ~messages.bit;
    Mouse(under, message, keys, MAKELPARAM(at.x, at.y), screen);
}

void PointerFromUser(HWND window, POINT at, const Held& held)
{
    const Window* top = FindWindow(window);
    if (top == nullptr) return;
    POINT screen = OnScreen(*top, at);
    HWND under = MouseTarget(window, at);
    Mouse(under, WM_MOUSEMOVE, KeysOf(held), MAKELPARAM(at.x, at.y), screen);
}

// WHEEL_DELTA a notch.
void WheelFromUser(HWND window, double notches, POINT at, const Held& held)
{
    const Window* top = FindWindow(window);
    if (top == nullptr) return;
    POINT screen = OnScreen(*top, at);
    auto delta = static_cast<short>(std::lround(notches * WHEEL_DELTA));
    PostMouse(KeyboardTarget(window), WM_MOUSEWHEEL, MAKEWPARAM(KeysOf(held), delta), MAKELPARAM(screen.x, screen.y),
              screen);
}

void LeaveFromUser(HWND window)
{
    if (underPointer != nullptr && TopOf(underPointer) == window) LeftTracked(nullptr);
}

}  // namespace win32

using namespace win32;

// TrackMouseEvent: TME_LEAVE has WM_MOUSELEAVE posted to hwndTrack once the
// pointer leaves its client area (at once when it is not over it), then
// the tracking ends; with TME_CANCEL it ends without it. FALSE for a
// structure of another size, other flags, or a handle that is not a window's.
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    Trace trace("TrackMouseEvent");
    trace.pointer("lpEventTrack", lpEventTrack);
    if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) return trace.returns(FALSE);
    DWORD flags = lpEventTrack->dwFlags;
    HWND hwnd = lpEventTrack->hwndTrack;
    if ((flags & ~(TME_LEAVE | TME_CANCEL)) != 0 || FindWindow(hwnd) == nullptr) return trace.returns(FALSE);
    if ((flags & TME_CANCEL) != 0) {
        if ((flags & TME_LEAVE) != 0 && tracked == hwnd) tracked = nullptr;
        return trace.returns(TRUE);
    }
    if ((flags & TME_LEAVE) == 0) return trace.returns(TRUE);
    if (underPointer == hwnd) {
        tracked = hwnd;
    } else {
        Post(hwnd, WM_MOUSELEAVE, 0, 0);
    }
    return trace.returns(TRUE);
}

// SetCapture: the window takes the mouse's messages wherever the pointer
// is, in its client coordinates, until ReleaseCapture; returns the window
// that had them. A handle that is not a window's changes nothing (null).
HWND WINAPI SetCapture(HWND hWnd)
{
    Trace trace("SetCapture");
    trace.handle("hWnd", hWnd);
    HWND before = CapturedWindow();
    if (FindWindow(hWnd) == nullptr) return trace.returns(static_cast<HWND>(nullptr));
    CaptureMouse(hWnd);
    return trace.returns(before);
}

// ReleaseCapture: the mouse goes back to the window under the pointer; the
// window that had it hears WM_CAPTURECHANGED. TRUE, with a capture or not.
BOOL WINAPI ReleaseCapture(void)
{
    Trace trace("ReleaseCapture");
    ReleaseMouse(CapturedWindow());
    return trace.returns(TRUE);
}

// GetCapture: the window that has the mouse captured, or null.
HWND WINAPI GetCapture(void)
{
    Trace trace("GetCapture");
    return trace.returns(CapturedWindow());
}
