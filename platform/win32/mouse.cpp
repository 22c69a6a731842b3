// The mouse: the buttons, the pointer and the wheel that the backends report
// turned into Windows' mouse messages, to the window under the pointer (the
// wheel to the one with the keyboard): the MK_ bits of wParam, the point in
// the window's client coordinates (the wheel's on the screen), and a second
// click as WM_LBUTTONDBLCLK (WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK) only for a
// window whose class has CS_DBLCLKS, a plain press for the others.
#include "layer.h"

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
    if (ScrollBarButton(window, button == Button::Left, down, at)) return;
    const ButtonMessages& messages = MessagesOf(button);
    POINT screen = OnScreen(*top, at);
    HWND under = MouseTarget(window, at);
    bool twice = second && (ClassStyleOf(under, *top) & CS_DBLCLKS) != 0;
    UINT message = !down ? messages.up : twice ? messages.twice : messages.down;
    WPARAM keys = down ? KeysOf(held) | messages.bit : KeysOf(held) & ~messages.bit;
    PostMouse(under, message, keys, MAKELPARAM(at.x, at.y), screen);
}

void PointerFromUser(HWND window, POINT at, const Held& held)
{
    const Window* top = FindWindow(window);
    if (top == nullptr || ScrollBarPointer(window, at)) return;
    POINT screen = OnScreen(*top, at);
    HWND under = MouseTarget(window, at);
    PostMouse(under, WM_MOUSEMOVE, KeysOf(held), MAKELPARAM(at.x, at.y), screen);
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

}  // namespace win32
