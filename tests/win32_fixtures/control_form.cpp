// control_form: a small form of controls in a window whose message loop
// calls IsDialogMessageA: a label, an edit field, a check box, two radio
// buttons of one group in a group box and an OK button (BS_DEFPUSHBUTTON,
// IDOK). Journals
// what the program reads back at the start (texts, identifiers, parents,
// checks), every notification with its sender, the window's own focus
// messages, and on each BN_CLICKED of OK the edit's text, the checks and
// the identifier of the control that has the keyboard.
// Actions: "Marie" typed into the edit, Tab to the check box, space, Tab to
// the first radio button, Tab to OK, Shift+Tab back, a click on the second
// radio button, Return (presses OK), a click into the edit, "!" typed, a
// click on OK, Tab (round to the edit, its text selected), "Zoé" typed over
// it, Return, Escape (IDCANCEL, from no control), the close box.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kLabel = 100, kName = 101, kSubscribed = 102, kRed = 103, kGreen = 104, kColour = 105 };

static HWND fenetre;

static HWND Control(HWND parent, const char* kind, const char* text, DWORD style, int x, int y, int width,
                    int height, int id)
{
    HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return control;
}

static int FocusId()
{
    HWND focus = GetFocus();
    if (focus == fenetre) return -1;
    return focus == NULL ? 0 : GetDlgCtrlID(focus);
}

static void ReadBack(HWND hwnd)
{
    char text[64];
    GetDlgItemTextA(hwnd, kName, text, sizeof text);
    Journal("  edit text \"%s\" length %d", text, GetWindowTextLengthA(GetDlgItem(hwnd, kName)));
    Journal("  checks: subscribed %u red %u green %u", IsDlgButtonChecked(hwnd, kSubscribed),
            IsDlgButtonChecked(hwnd, kRed), IsDlgButtonChecked(hwnd, kGreen));
    Journal("  focus on %d", FocusId());
}

static void Build(HWND hwnd)
{
    HWND label = Control(hwnd, "STATIC", "Nom :", SS_LEFT, 10, 12, 60, 20, kLabel);
    HWND name = Control(hwnd, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 80, 10, 200, 22, kName);
    Control(hwnd, "BUTTON", "Abonn\xE9", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 45, 150, 20, kSubscribed);
    Control(hwnd, "BUTTON", "Couleur", BS_GROUPBOX, 5, 66, 230, 36, kColour);
    Control(hwnd, "BUTTON", "Rouge", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 75, 100, 20, kRed);
    Control(hwnd, "BUTTON", "Vert", BS_AUTORADIOBUTTON, 120, 75, 100, 20, kGreen);
    HWND ok = Control(hwnd, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 10, 110, 80, 26, IDOK);
    char text[64];
    GetWindowTextA(label, text, sizeof text);
    Journal("label \"%s\" length %d id %d", text, GetWindowTextLengthA(label), GetDlgCtrlID(label));
    Journal("edit is GetDlgItem: %s, parent is the window: %s", YesNo(GetDlgItem(hwnd, kName) == name),
            YesNo(GetParent(name) == hwnd));
    Journal("OK id %d enabled %s, no item 999: %s", GetDlgCtrlID(ok), YesNo(IsWindowEnabled(ok) != 0),
            YesNo(GetDlgItem(hwnd, 999) == NULL));
    CheckDlgButton(hwnd, kRed, BST_CHECKED);
    Journal("red checked by CheckDlgButton: %u, BM_GETCHECK %d", IsDlgButtonChecked(hwnd, kRed),
            static_cast<int>(SendMessageA(GetDlgItem(hwnd, kRed), BM_GETCHECK, 0, 0)));
    SetDlgItemTextA(hwnd, kLabel, "Pr\xE9nom :");
    GetDlgItemTextA(hwnd, kLabel, text, sizeof text);
    Journal("label now \"%s\"", text);
    LRESULT set = SendMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Nom et pr\xE9nom :"));
    LRESULT length = SendMessageA(label, WM_GETTEXTLENGTH, 0, 0);
    LRESULT copied = SendMessageA(label, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(text));
    Journal("WM_SETTEXT -> %d, WM_GETTEXTLENGTH -> %d, WM_GETTEXT of 4 -> %d \"%s\"", static_cast<int>(set),
            static_cast<int>(length), static_cast<int>(copied), text);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        bool fromControl = reinterpret_cast<HWND>(lParam) == GetDlgItem(hwnd, id) && lParam != 0;
        Journal("WM_COMMAND id %d %s from its control %s", id, NotificationName(HIWORD(wParam), id == kName),
                YesNo(fromControl));
        if (id == IDOK && HIWORD(wParam) == BN_CLICKED) ReadBack(hwnd);
        return 0;
    }
    case WM_SETFOCUS:
        Journal("WM_SETFOCUS");
        return 0;
    case WM_KILLFOCUS:
        Journal("WM_KILLFOCUS");
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSEXA classe = {};
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "CONTROL FORM";
    if (RegisterClassExA(&classe) == 0) return 1;
    fenetre = CreateWindowExA(0, "CONTROL FORM", "Formulaire", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(fenetre, nCmdShow);
    UpdateWindow(fenetre);
    SetFocus(GetDlgItem(fenetre, kName));
    Journal("focus on %d after SetFocus", FocusId());
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (!IsDialogMessageA(fenetre, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}
