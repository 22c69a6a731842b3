// broken_templates: dialog templates cut short or malformed (raw RT_DIALOG
// data in broken_templates.rc) make no dialog box: DialogBoxParamA returns
// -1, CreateDialogParamA NULL, and nothing is read past the resource; a
// sound one whose procedure calls EndDialog in WM_INITDIALOG ends at once.
// Actions: none (the program has no window).
// Journal: for each template, what both functions return; a box made all
// the same ends at once (EndDialog with 7 in WM_INITDIALOG).
// Normalisation: none. Wine reads a cut template past its resource: the
// cut DLGTEMPLATEEX, when it was the script's last resource, made a box of
// whatever followed it; with IDD_SOUND after it, it fails as here.
#include <windows.h>

#include "broken_templates.h"
#include "journal.h"

static INT_PTR CALLBACK EndAtOnce(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void) wParam;
    (void) lParam;
    if (message == WM_INITDIALOG) EndDialog(dialog, 7);
    return FALSE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    static const struct {
        int id;
        const char* what;
    } templates[] = {
        {IDD_CUT_HEADER, "the header cut"},
        {IDD_NO_ITEMS, "three controls announced, none there"},
        {IDD_CUT_CLASS, "a class name without its end"},
        {IDD_CUT_EXTENDED, "the extended header cut"},
    };
    for (const auto& t : templates) {
        INT_PTR modal = DialogBoxParamA(hInstance, MAKEINTRESOURCEA(t.id), NULL, EndAtOnce, 0);
        HWND modeless = CreateDialogParamA(hInstance, MAKEINTRESOURCEA(t.id), NULL, EndAtOnce, 0);
        Journal("%s: DialogBoxParamA -> %ld, CreateDialogParamA -> NULL %s", t.what, static_cast<long>(modal),
                YesNo(modeless == NULL));
        if (modeless != NULL) DestroyWindow(modeless);
    }
    INT_PTR ended = DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_SOUND), NULL, EndAtOnce, 0);
    Journal("a sound template ended in WM_INITDIALOG: DialogBoxParamA -> %ld, the focus nowhere %s",
            static_cast<long>(ended), YesNo(GetFocus() == NULL));
    Journal("EndDialog(NULL) -> %d", EndDialog(NULL, 1));
    RECT r = {0, 0, 4, 8};
    Journal("MapDialogRect(NULL) -> %d", MapDialogRect(NULL, &r));
    return 0;
}
