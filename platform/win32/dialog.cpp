// Message boxes and the beep.
#include "layer.h"
#include "shell/dialogue.h"
#include "trace.h"

namespace win32 {

std::vector<int> BoxButtons(UINT type)
{
    switch (type & 0x0F) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int DefaultButton(UINT type)
{
    std::vector<int> buttons = BoxButtons(type);
    return (type & MB_DEFBUTTON2) && buttons.size() > 1 ? buttons[1] : buttons[0];
}

// Windows' documentation: Escape closes a box with a Cancel button as
// Cancel, an OK-only box as OK, and does nothing on a Oui/Non box.
int EscapeButton(UINT type)
{
    std::vector<int> buttons = BoxButtons(type);
    if (buttons.size() == 1) return IDOK;
    for (int button : buttons) {
        if (button == IDCANCEL) return IDCANCEL;
    }
    return 0;
}

}  // namespace win32

using namespace win32;

// MessageBoxA: modal, over its owner (or alone for NULL), with the caption as
// title (NULL: "Error"), the buttons of MB_OK, MB_OKCANCEL, MB_YESNO,
// MB_YESNOCANCEL or MB_RETRYCANCEL in French, the icon of MB_ICONERROR,
// MB_ICONQUESTION, MB_ICONWARNING or MB_ICONINFORMATION, MB_DEFBUTTON2;
// returns the button that closed it (Escape as Windows documents it). The
// owner loses the keyboard (WM_KILLFOCUS) while it is open.
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    Trace trace("MessageBoxA");
    trace.handle("hWnd", hWnd).text("lpText", lpText).text("lpCaption", lpCaption).number("uType", uType);
    std::string text = lpText != nullptr ? lpText : "";
    std::string caption = lpCaption != nullptr ? lpCaption : "Error";  // Windows' own default
    // The box takes the keyboard from its owner while it is open.
    const Window* owner = FindWindow(hWnd);
    bool focused = owner != nullptr && (owner->focused || KeyboardTarget(hWnd) != hWnd);
    if (focused) UserFocus(hWnd, false);
    int button = TheBackend().messageBox(FindWindow(hWnd), text, caption, uType);
    if (focused) UserFocus(hWnd, true);
    trace.result(button);
    return button;
}

// MessageBeep: the desktop's beep (the shell's sound, the terminal bell
// without a desktop), whatever the sound asked for.
BOOL WINAPI MessageBeep(UINT uType)
{
    Trace("MessageBeep").number("uType", uType);
    TheShellDialogue().playSound();
    return TRUE;
}
