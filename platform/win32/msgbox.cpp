// Message boxes and the beep. A message box is a window of the window
// table, of the dialog class, owned by its owner, with its procedure here;
// the dialog manager's modal loop runs it as Windows runs its modal dialog
// boxes: the thread's messages (posted ones, WM_TIMER, WM_PAINT) go on
// being retrieved and dispatched while it is open, its owner disabled. The
// backend draws the box (never as a window of its own) and reports the
// button that closed it, which reaches the procedure as its WM_COMMAND.
// The box's own messages are the layer's, out of the trace.
#include "layer.h"
#include "shell/dialogue.h"
#include "trace.h"

namespace win32 {

namespace {

// EnableWindow as the box calls it for its owner, out of the trace: whether
// the owner was disabled before.
bool EnableOwner(HWND owner, BOOL enable)
{
    LayerCall call;
    return EnableWindow(owner, enable) != FALSE;
}

// The box goes, out of the trace: its messages are the layer's.
void DestroyBox(HWND box)
{
    LayerCall call;
    DestroyWindow(box);
}

}  // namespace

// The box's procedure: the WM_COMMAND of the button that closed it ends its
// modal loop with that button.
LRESULT CALLBACK MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COMMAND) return DefWindowProcA(hwnd, message, wParam, lParam);
    EndModalLoop(hwnd, LOWORD(wParam));
    return 0;
}

// The backend's answer reaches the box's procedure as the button's
// WM_COMMAND, out of the trace.
void AnswerFromUser(HWND box, int button)
{
    LayerCall call;
    Deliver(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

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
// returns the button that closed it (Escape as Windows documents it), IDOK
// when WM_QUIT ended it, 0 when its owner was destroyed under it. While it is open, the thread's messages are
// dispatched; the owner is disabled and loses the keyboard (WM_KILLFOCUS),
// which it gets back when the box goes.
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    Trace trace("MessageBoxA");
    trace.handle("hWnd", hWnd).text("lpText", lpText).text("lpCaption", lpCaption).number("uType", uType);
    HWND owner = FindWindow(hWnd) != nullptr ? hWnd : nullptr;
    std::string caption = lpCaption != nullptr ? lpCaption : "Error";  // Windows' own default
    HWND box = CreateOwnedWindow(kDialogClass, owner, caption, WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    EditWindow(box)->proc = MessageBoxProc;
    MessageBoxView view = {box, owner, lpText != nullptr ? lpText : "", caption, uType};
    bool focused = owner != nullptr && FocusedWindow() != nullptr && TopOf(FocusedWindow()) == hWnd;
    if (focused) UserFocus(hWnd, false);
    bool disabled = owner != nullptr && !EnableOwner(owner, FALSE);
    TheBackend().showBox(view);
    // WM_QUIT gives IDOK whatever the buttons, the owner destroyed 0: as the
    // .exe observes under Wine (the documentation does not say).
    int button = RunModalLoop(box, IDOK);
    if (disabled) EnableOwner(owner, TRUE);  // before the box goes, so that the owner is active again
    TheBackend().closeBox(box);
    DestroyBox(box);
    if (focused) UserFocus(hWnd, true);
    return trace.returns(button);
}

// MessageBeep: the desktop's beep (the shell's sound, the terminal bell
// without a desktop), whatever the sound asked for.
BOOL WINAPI MessageBeep(UINT uType)
{
    Trace("MessageBeep").number("uType", uType);
    TheShellDialogue().playSound();
    return TRUE;
}
