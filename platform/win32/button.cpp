// The system class BUTTON: push buttons, check boxes, radio buttons and
// group boxes. Its procedure keeps the check and the press, clicks on the
// mouse's release over it or on the space bar's, and tells the parent
// BN_CLICKED; drawn, it asks its parent for its colours (WM_PAINT); the
// rest goes to DefWindowProcA.
#include "layer.h"

#include <algorithm>

namespace win32 {

namespace {

DWORD Type(const Control& c)
{
    return c.style & 0x0F;
}

bool Enabled(HWND hwnd)
{
    const Window* window = FindWindow(hwnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0;
}

// An automatic radio button checks itself and clears the others of its group.
void CheckRadio(HWND hwnd)
{
    for (HWND other : GroupOf(hwnd)) {
        Control* o = ControlView(other);
        if (o != nullptr && o->kind == ControlKind::Button && Type(*o) == BS_AUTORADIOBUTTON && other != hwnd &&
            o->check != BST_UNCHECKED) {
            o->check = BST_UNCHECKED;
            ShowControl(other);
        }
    }
    ControlView(hwnd)->check = BST_CHECKED;
}

// The mouse's release: a click if it is over the button that it pressed.
void Released(HWND hwnd, LPARAM lParam)
{
    Control* c = ControlView(hwnd);
    ReleaseMouse(hwnd);
    if (!c->pushed) return;
    c->pushed = false;
    int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    if (x >= 0 && y >= 0 && x < c->place.right - c->place.left && y < c->place.bottom - c->place.top) ClickButton(hwnd);
}

}  // namespace

// A button clicked by the mouse, the space bar or its mnemonic: an automatic check box
// changes its check, an automatic radio button checks itself, and the
// parent gets BN_CLICKED.
void ClickButton(HWND hwnd)
{
    Control* c = ControlView(hwnd);
    if (c == nullptr || !Enabled(hwnd)) return;
    if (Type(*c) == BS_AUTOCHECKBOX) c->check = c->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (Type(*c) == BS_AUTORADIOBUTTON) CheckRadio(hwnd);
    ShowControl(hwnd);
    NotifyParent(hwnd, BN_CLICKED);
}

bool IsPushButton(HWND hwnd)
{
    const Control* c = FindControl(hwnd);
    return c != nullptr && c->kind == ControlKind::Button && (Type(*c) == BS_PUSHBUTTON || Type(*c) == BS_DEFPUSHBUTTON);
}

bool IsDefaultButton(HWND hwnd)
{
    const Control* c = FindControl(hwnd);
    return c != nullptr && c->kind == ControlKind::Button && Type(*c) == BS_DEFPUSHBUTTON;
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control* c = ControlView(hwnd);
    bool group = Type(*c) == BS_GROUPBOX;
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_PAINT:
        PaintControl(hwnd);
        return 0;
    case WM_SETFONT:
        SetControlFont(hwnd, reinterpret_cast<HGDIOBJ>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(c->fontObject);
    case WM_SETFOCUS:
    case WM_CHAR:
        return 0;
    case WM_KILLFOCUS:
        c->pushed = false;
        ReleaseMouse(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        if (group) break;
        SetFocus(hwnd);
        if ((c = ControlView(hwnd)) != nullptr) {
            c->pushed = true;
            CaptureMouse(hwnd);
        }
        return 0;
    case WM_LBUTTONUP:
        if (!group) Released(hwnd, lParam);
        return 0;
    case WM_KEYDOWN:
        if (!group && wParam == VK_SPACE) c->pushed = true;
        return 0;
    case WM_KEYUP:
        if (!group && wParam == VK_SPACE && c->pushed) {
            c->pushed = false;
            ClickButton(hwnd);
        }
        return 0;
    case BM_GETCHECK: return group ? 0 : c->check;
    case BM_SETCHECK:
        if (!group && !IsPushButton(hwnd)) {
            c->check = wParam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
            ShowControl(hwnd);
        }
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace win32
