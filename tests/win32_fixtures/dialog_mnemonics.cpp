// dialog_mnemonics: the keyboard of a modal dialog box (DialogBoxParamA,
// its own loop): a radio button's mnemonic with Alt, the arrow keys within
// the radio buttons' group, a mnemonic alone while a button has the
// keyboard, and Alt with the mnemonic of the default button « &Valider »,
// which ends the box.
// Actions, in the box: x typed (into the edit, which has the keyboard
// first), Alt+G, Left, Left, g, Alt+V.
// Journal: each WM_COMMAND from a button with the control that has the
// keyboard and the radio buttons' checks; at IDOK, the edit's text; what
// DialogBoxParamA returns.
// Normalisation: none.
#include <windows.h>

#include "dialog_mnemonics.h"
#include "journal.h"

static INT_PTR CALLBACK FormProc(HWND dialog, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    (void) lParam;
    if (uMsg == WM_INITDIALOG) return TRUE;
    if (uMsg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    HWND focus = GetFocus();
    Journal("BN_CLICKED %d, focus on %d, radio %u%u", LOWORD(wParam), focus == NULL ? 0 : GetDlgCtrlID(focus),
            IsDlgButtonChecked(dialog, IDC_SMALL), IsDlgButtonChecked(dialog, IDC_BIG));
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        char name[64] = "";
        GetDlgItemTextA(dialog, IDC_NAME, name, sizeof name);
        Journal("name \"%s\"", name);
        EndDialog(dialog, LOWORD(wParam));
    }
    return TRUE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    INT_PTR result = DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_FORM), NULL, FormProc, 0);
    Journal("DialogBoxParamA -> %d", static_cast<int>(result));
    return 0;
}
