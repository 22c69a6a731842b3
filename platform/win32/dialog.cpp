// The dialog manager: the modal loop of the layer's own windows (message
// boxes), the dialog functions that find a window's controls by
// identifier, and IsDialogMessageA's keyboard (Tab and Shift+Tab in the
// tab order, Return for the default button, Escape).
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>

namespace win32 {

namespace {

// The windows whose modal loop runs, with their result once it is given.
std::map<HWND, std::optional<int>> modalResults;

// The result of the window's loop, if it is to end: the one given, or 0
// for a window or an owner destroyed.
std::optional<int> ModalEnd(HWND window)
{
    const std::optional<int>& result = modalResults[window];
    if (result) return result;
    const Window* w = FindWindow(window);
    if (w == nullptr || (w->owner != nullptr && FindWindow(w->owner) == nullptr)) return 0;
    return std::nullopt;
}

// The loop itself, for RunModalLoop, which keeps the result's entry.
int ModalLoop(HWND window, int onQuit)
{
    for (;;) {
        if (std::optional<int> end = ModalEnd(window)) return *end;
        MSG msg;
        if (!TakeMessage(msg)) {
            TheBackend().waitForUser(MillisecondsToNextTimer());
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuit(static_cast<int>(msg.wParam));
            return onQuit;
        }
        PostTypedCharacters(msg);
        Dispatch(msg);
    }
}

bool TabStop(HWND hwnd)
{
    const Window* w = FindWindow(hwnd);
    return (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && (w->style & WS_DISABLED) == 0;
}

// The next control that Tab (or Shift+Tab, backwards) reaches among the
// window's children after `from`: visible, enabled and with WS_TABSTOP,
// wrapping round, as GetNextDlgTabItem documents; from a child that is not
// a tab stop itself (a radio button clicked), the search starts at it all
// the same.
HWND NextTabStop(HWND window, HWND from, bool backwards)
{
    std::vector<HWND> children = ChildrenOf(window);
    if (backwards) std::reverse(children.begin(), children.end());
    auto at = std::find(children.begin(), children.end(), from);
    size_t start = at == children.end() ? children.size() - 1 : static_cast<size_t>(at - children.begin());
    for (size_t step = 1; step <= children.size(); step++) {
        HWND candidate = children[(start + step) % children.size()];
        if (TabStop(candidate)) return candidate;
    }
    return nullptr;
}

// Return in a dialog: the focused push button, else the window's
// BS_DEFPUSHBUTTON; IDOK when there is neither.
void PressDefault(HWND window)
{
    HWND focus = FocusedWindow();
    const Window* pressed = IsPushButton(focus) && FindWindow(focus)->parent == window ? FindWindow(focus) : nullptr;
    if (pressed == nullptr) {
        for (HWND child : ChildrenOf(window)) {
            if (IsDefaultButton(child)) pressed = FindWindow(child);
        }
    }
    if (pressed != nullptr && (pressed->style & WS_DISABLED)) return;
    int id = pressed != nullptr ? pressed->id : IDOK;
    Deliver(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

}  // namespace

int RunModalLoop(HWND window, int onQuit)
{
    modalResults[window] = std::nullopt;
    int result = ModalLoop(window, onQuit);
    modalResults.erase(window);
    return result;
}

void EndModalLoop(HWND window, int result)
{
    auto found = modalResults.find(window);
    if (found != modalResults.end() && !found->second) found->second = result;
}

}  // namespace win32

using namespace win32;

// GetDlgItem: the child of that identifier; null if there is none.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    Trace trace("GetDlgItem");
    trace.handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem);
    for (HWND child : ChildrenOf(hDlg)) {
        if (FindWindow(child)->id == nIDDlgItem) {
            return trace.returns(child);
        }
    }
    return trace.returns(nullptr);
}

// SetDlgItemTextA: WM_SETTEXT to the child of that identifier.
BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString)
{
    Trace("SetDlgItemTextA").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).text("lpString", lpString);
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item != nullptr ? static_cast<BOOL>(SendMessageA(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString))) : FALSE;
}

// GetDlgItemTextA: WM_GETTEXT of the child of that identifier; the bytes copied.
UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax)
{
    Trace("GetDlgItemTextA").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("cchMax", cchMax);
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (item == nullptr) {
        if (lpString != nullptr && cchMax > 0) lpString[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(SendMessageA(item, WM_GETTEXT, static_cast<WPARAM>(std::max(cchMax, 0)), reinterpret_cast<LPARAM>(lpString)));
}

// GetDlgItemInt: the child's text read as a decimal number (blanks before
// it skipped, a minus sign with bSigned); *lpTranslated tells whether it
// was one, whole and within range.
UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned)
{
    Trace("GetDlgItemInt").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("bSigned", bSigned);
    if (lpTranslated != nullptr) *lpTranslated = FALSE;
    char text[64];
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (item == nullptr || SendMessageA(item, WM_GETTEXTLENGTH, 0, 0) >= static_cast<LRESULT>(sizeof text)) return 0;
    SendMessageA(item, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    const char* p = text;
    while (*p == ' ' || *p == '\t') p++;
    bool negative = bSigned && *p == '-';
    if (negative) p++;
    if (*p < '0' || *p > '9') return 0;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        value = value * 10 + (*p - '0');
        if (value > 0xFFFFFFFFLL) return 0;
    }
    if (*p != '\0') return 0;
    if (negative) value = -value;
    if (bSigned && (value < INT_MIN || value > INT_MAX)) return 0;
    if (lpTranslated != nullptr) *lpTranslated = TRUE;
    return static_cast<UINT>(value);
}

// SetDlgItemInt: the number as the child's text, signed with bSigned.
BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    Trace("SetDlgItemInt").handle("hDlg", hDlg).number("nIDDlgItem", nIDDlgItem).number("uValue", uValue).number("bSigned", bSigned);
    char text[16];
    if (bSigned) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(uValue));
    } else {
        std::snprintf(text, sizeof text, "%u", uValue);
    }
    return SetDlgItemTextA(hDlg, nIDDlgItem, text);
}

// IsDlgButtonChecked: BM_GETCHECK of the button of that identifier.
UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    Trace("IsDlgButtonChecked").handle("hDlg", hDlg).number("nIDButton", nIDButton);
    HWND item = GetDlgItem(hDlg, nIDButton);
    return item != nullptr ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

// CheckDlgButton: BM_SETCHECK of the button of that identifier.
BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    Trace("CheckDlgButton").handle("hDlg", hDlg).number("nIDButton", nIDButton).number("uCheck", uCheck);
    HWND item = GetDlgItem(hDlg, nIDButton);
    if (item == nullptr) return FALSE;
    SendMessageA(item, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

// IsDialogMessageA: for a message of the window or one of its controls,
// the keyboard of a dialog: Tab and Shift+Tab move the focus between
// WS_TABSTOP controls (an edit reached so has its text selected), Return
// presses the focused push button or else the BS_DEFPUSHBUTTON (IDOK when
// there is none), Escape sends IDCANCEL; every other message is translated
// and dispatched. Returns whether the message was the window's.
// No mnemonics, no arrow keys between radio buttons.
BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg)
{
    Trace("IsDialogMessageA").handle("hDlg", hDlg).message("lpMsg", lpMsg);
    if (lpMsg == nullptr || hDlg == nullptr || lpMsg->hwnd == nullptr || !IsWithin(lpMsg->hwnd, hDlg)) return FALSE;
    if (lpMsg->message == WM_KEYDOWN) {
        switch (lpMsg->wParam) {
        case VK_TAB: {
            HWND next = NextTabStop(hDlg, FocusedWindow(), KeyHeld(VK_SHIFT));
            if (next != nullptr) SetFocus(next);
            // The control (or the whole window) may have been destroyed on the way.
            const Control* reached = FindControl(next);
            if (reached != nullptr && reached->kind == ControlKind::Edit) SendMessageA(next, EM_SETSEL, 0, -1);
            return TRUE;
        }
        case VK_RETURN: PressDefault(hDlg); return TRUE;
        case VK_ESCAPE:
            Deliver(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
            return TRUE;
        }
    }
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
    return TRUE;
}
