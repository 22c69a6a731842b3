// colour_dialog: ChooseColorA as a user answers it, one dialog after
// another, without a window of their own.
// Actions: the first dialog (its hook retitles it « Couleur du trait »):
// Return; the second: Escape.
// Journal: what the hook sees of WM_INITDIALOG (the structure's values:
// the documentation does not say it is the program's own, and under Wine it
// is a copy) and the title it reads back after SetWindowTextA, what each
// call returns, CommDlgExtendedError, rgbResult, whether the 16 custom
// colours are kept.
// Normalisation: none.
// Where Wine and the documentation disagree: a wrong lStructSize, and
// CC_ENABLEHOOK without a hook, fail on the layer as documented
// (CDERR_STRUCTSIZE, CDERR_NOHOOK), where Wine opens the dialog all the
// same; those cases are left out, as the user's actions would differ.
#include <windows.h>

#include "journal.h"

static CHOOSECOLORA chooser;

static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void) wParam;
    if (message != WM_INITDIALOG) return 0;
    const CHOOSECOLORA* given = (const CHOOSECOLORA*) lParam;
    Journal("hook: WM_INITDIALOG, lParam's lCustData %d, rgbResult %s", (int) given->lCustData,
            ColourText(given->rgbResult));
    SetWindowTextA(dialog, "Couleur du trait");
    char title[64] = "";
    GetWindowTextA(dialog, title, sizeof title);
    Journal("hook: title now \"%s\"", title);
    return 0;
}

static void JournalChoice(const char* call, BOOL chosen)
{
    Journal("%s -> %d, CommDlgExtendedError %lu, rgbResult %s", call, chosen,
            chosen ? 0ul : (unsigned long) CommDlgExtendedError(), ColourText(chooser.rgbResult));
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hInstance;
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    Journal("sizeof(CHOOSECOLORA) %d", (int) sizeof(CHOOSECOLORA));
    COLORREF custom[16];
    for (int i = 0; i < 16; i++) custom[i] = RGB(i * 16, 100, 255 - i * 16);

    chooser.lStructSize = sizeof chooser;
    chooser.rgbResult = RGB(200, 30, 40);
    chooser.lpCustColors = custom;
    chooser.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    chooser.lCustData = 42;
    chooser.lpfnHook = Hook;
    JournalChoice("ChooseColorA(Return)", ChooseColorA(&chooser));
    bool kept = true;
    for (int i = 0; i < 16; i++) kept = kept && custom[i] == RGB(i * 16, 100, 255 - i * 16);
    Journal("  custom colours kept: %s", YesNo(kept));

    chooser.Flags = CC_RGBINIT;
    chooser.rgbResult = RGB(1, 2, 3);
    JournalChoice("ChooseColorA(Escape)", ChooseColorA(&chooser));

    return 0;
}
