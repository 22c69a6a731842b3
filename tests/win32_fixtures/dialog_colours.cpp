// dialog_colours: a modal dialog box whose procedure colours it: a yellow
// brush for WM_CTLCOLORDLG (the box's background), a blue one with white
// text for WM_CTLCOLORLISTBOX (its list box and its combo boxes' lists),
// each brush returned by the procedure itself, as Windows documents for
// the WM_CTLCOLOR* messages.
// Actions: a click in the box's empty lower part (once it is drawn), then
// its close box.
// Journal, on the click: whether WM_CTLCOLORDLG came with a DC of the box's
// own and the box as lParam; for the list box and each combo box, the
// WM_CTLCOLOR* messages it caused (lParam the control or one of its own
// children); through the box's DC, the pixel of the box's empty part and
// of the list box's empty part, away from its items (the simple combo's
// list as well); then the command that ends the box.
// Normalisation: none.
#include <windows.h>

#include <cstring>

#include "dialog_colours.h"
#include "journal.h"

static HBRUSH yellow, blue;
static bool dialogAsked, dialogOwnDc, dialogItself;
static const int kControls = 3;
static const int ids[kControls] = {IDC_LIST, IDC_SIMPLE, IDC_DROPDOWN};
static const char* names[kControls] = {"list box", "simple combo box", "drop-down list combo box"};
static const struct {
    UINT message;
    const char* name;
} controlMessages[] = {{WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
                       {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
                       {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
                       {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"}};
static bool asked[kControls][4];  // by controlMessages

static const char* ColourName(COLORREF colour)
{
    if (colour == RGB(255, 255, 0)) return "yellow";
    if (colour == RGB(0, 0, 160)) return "blue";
    if (colour == GetSysColor(COLOR_WINDOW)) return "COLOR_WINDOW";
    if (colour == GetSysColor(COLOR_3DFACE)) return "COLOR_3DFACE";
    return ColourText(colour);
}

static void NoteAsking(HWND dialog, UINT message, HWND from)
{
    for (int i = 0; i < kControls; i++) {
        HWND control = GetDlgItem(dialog, ids[i]);
        if (from != control && !IsChild(control, from)) continue;
        for (int m = 0; m < 4; m++) {
            if (controlMessages[m].message == message) asked[i][m] = true;
        }
    }
}

// The pixel 20 pixels left of the control's right side, halfway down, through the box's DC.
static COLORREF PixelHalfwayDown(HWND dialog, int id)
{
    RECT frame;
    GetWindowRect(GetDlgItem(dialog, id), &frame);
    POINT at = {frame.right - 20, (frame.top + frame.bottom) / 2};
    ScreenToClient(dialog, &at);
    HDC dc = GetDC(dialog);
    COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(dialog, dc);
    return colour;
}

static void Report(HWND dialog)
{
    Journal("WM_CTLCOLORDLG asked %s; its own DC %s, lParam the box %s", YesNo(dialogAsked), YesNo(dialogOwnDc),
            YesNo(dialogItself));
    for (int i = 0; i < kControls; i++) {
        char messages[160] = "";
        for (int m = 0; m < 4; m++) {
            if (!asked[i][m]) continue;
            if (messages[0] != '\0') std::strcat(messages, ", ");
            std::strcat(messages, controlMessages[m].name);
        }
        Journal("%s asks: %s", names[i], messages[0] != '\0' ? messages : "nothing");
    }
    RECT empty = {100, 110, 0, 0};
    MapDialogRect(dialog, &empty);
    HDC dc = GetDC(dialog);
    Journal("the box's empty part: %s", ColourName(GetPixel(dc, empty.left, empty.top)));
    ReleaseDC(dialog, dc);
    Journal("the list box's empty part: %s", ColourName(PixelHalfwayDown(dialog, IDC_LIST)));
    Journal("the simple combo box's list, empty part: %s", ColourName(PixelHalfwayDown(dialog, IDC_SIMPLE)));
}

static INT_PTR CALLBACK ColoursProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Rouge"));
        SendDlgItemMessageA(dialog, IDC_SIMPLE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Vert"));
        SendDlgItemMessageA(dialog, IDC_DROPDOWN, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Bleu"));
        return TRUE;
    case WM_CTLCOLORDLG:
        if (!dialogAsked) {
            dialogAsked = true;
            dialogOwnDc = WindowFromDC(reinterpret_cast<HDC>(wParam)) == dialog;
            dialogItself = reinterpret_cast<HWND>(lParam) == dialog;
        }
        return reinterpret_cast<INT_PTR>(yellow);
    case WM_CTLCOLORLISTBOX:
        NoteAsking(dialog, message, reinterpret_cast<HWND>(lParam));
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 160));
        return reinterpret_cast<INT_PTR>(blue);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        NoteAsking(dialog, message, reinterpret_cast<HWND>(lParam));
        return FALSE;
    case WM_LBUTTONDOWN:
        Report(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            Journal("WM_COMMAND IDCANCEL");
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    yellow = CreateSolidBrush(RGB(255, 255, 0));
    blue = CreateSolidBrush(RGB(0, 0, 160));
    INT_PTR result = DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_COLOURS), NULL, ColoursProc, 0);
    Journal("DialogBoxParamA -> %ld", static_cast<long>(result));
    DeleteObject(yellow);
    DeleteObject(blue);
    return 0;
}
