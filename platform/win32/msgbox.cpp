// Message boxes and the beep. A message box is a window of the layer's own,
// run by the layer's modal loop as Windows runs its modal dialog boxes: the
// thread's messages (posted ones, WM_TIMER, WM_PAINT) go on being retrieved
// and dispatched while it is open, its owner disabled; the backend shows the
// box and reports the button that closed it.
#include "layer.h"
#include "shell/dialogue.h"
#include "trace.h"

#include <algorithm>

namespace win32 {

namespace {

struct OpenBox {
    HWND handle;
    int button;  // 0 until the user closes the box
};

std::vector<OpenBox> boxes;  // the boxes open, the latest last (a box may open under another)

OpenBox* FindBox(HWND handle)
{
    auto found = std::find_if(boxes.begin(), boxes.end(), [handle](const OpenBox& b) { return b.handle == handle; });
    return found != boxes.end() ? &*found : nullptr;
}

// EnableWindow as the box calls it for its owner, out of the trace: whether
// the owner was disabled before.
bool EnableOwner(HWND owner, BOOL enable)
{
    LayerCall call;
    return EnableWindow(owner, enable) != FALSE;
}

// The box's modal loop: the thread's messages dispatched until the user's
// answer comes up. WM_QUIT ends it and is posted again for the program's
// own loop, as Windows documents for modal loops; the box then returns
// IDOK whatever its buttons. A box goes with the window that owns it: its
// owner destroyed, it returns 0. Both as the .exe observes under Wine (the
// documentation does not say).
int RunBox(const MessageBoxView& box)
{
    for (;;) {
        int button = FindBox(box.handle)->button;
        if (button != 0) return button;
        if (box.owner != nullptr && FindWindow(box.owner) == nullptr) return 0;
        MSG msg;
        if (!TakeMessage(msg)) {
            TheBackend().waitForUser(MillisecondsToNextTimer());
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuit(static_cast<int>(msg.wParam));
            return IDOK;
        }
        PostTypedCharacters(msg);
        Dispatch(msg);
    }
}

}  // namespace

void AnswerFromUser(HWND box, int button)
{
    OpenBox* open = FindBox(box);
    if (open != nullptr && open->button == 0) open->button = button;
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
    MessageBoxView view = {reinterpret_cast<HWND>(NewHandle()), FindWindow(hWnd) != nullptr ? hWnd : nullptr,
                           lpText != nullptr ? lpText : "",
                           lpCaption != nullptr ? lpCaption : "Error",  // Windows' own default
                           uType};
    bool focused = view.owner != nullptr && FocusedWindow() != nullptr && TopOf(FocusedWindow()) == hWnd;
    if (focused) UserFocus(hWnd, false);
    bool disabled = view.owner != nullptr && !EnableOwner(view.owner, FALSE);
    boxes.push_back({view.handle, 0});
    TheBackend().showBox(view);
    int button = RunBox(view);
    if (disabled) EnableOwner(view.owner, TRUE);  // before the box goes, so that the owner is active again
    TheBackend().closeBox(view.handle);
    boxes.erase(boxes.begin() + (FindBox(view.handle) - boxes.data()));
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
