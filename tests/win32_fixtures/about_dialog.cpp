// about_dialog: a window whose menu, title and icon come from its resource
// script (about_dialog.rc), and its « À propos » modal dialog box (a
// DIALOGEX with a font, an edit, a check box, two radio buttons, OK and
// Annuler) opened three times from the menu with DialogBoxParamA.
// Actions: the dialog opened, a name typed and Return; opened again, Tab,
// space and Escape; opened again and closed by its close box; then the
// main window's close box.
// Journal: WM_INITDIALOG's lParam and wParam (the first tab stop), GetParent
// of the box, its owner disabled while it is open, the box's client area
// and a control's place as MapDialogRect gives them from the template,
// CheckRadioButton and SendDlgItemMessageA read back, the edit taking the
// focus, the command that ends the box (WM_CLOSE giving IDCANCEL), the
// box still a window just after EndDialog, its edit's text read back then,
// what DialogBoxParamA returns, the owner enabled again.
// Normalisation: none.
#include <windows.h>

#include "about_dialog.h"
#include "journal.h"

static HWND mainWindow;
static char typedName[64];

static const char* CommandName(WORD id)
{
    return id == IDOK ? "IDOK" : id == IDCANCEL ? "IDCANCEL" : "other";
}

// Whether the control's place in the box's client area is the template's, in pixels.
static bool PlacedAsTemplate(HWND dialog, int id, RECT units)
{
    RECT expected = units;
    MapDialogRect(dialog, &expected);
    RECT frame;
    GetWindowRect(GetDlgItem(dialog, id), &frame);
    POINT corner = {frame.left, frame.top};
    ScreenToClient(dialog, &corner);
    return corner.x == expected.left && corner.y == expected.top && frame.right - frame.left == expected.right - expected.left &&
           frame.bottom - frame.top == expected.bottom - expected.top;
}

static void JournalOpening(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    Journal("WM_INITDIALOG lParam %ld, wParam the edit (first tab stop): %s", static_cast<long>(lParam),
            YesNo(reinterpret_cast<HWND>(wParam) == GetDlgItem(dialog, IDC_NAME)));
    Journal("  GetParent(box) is the main window: %s", YesNo(GetParent(dialog) == mainWindow));
    Journal("  main window enabled: %s", YesNo(IsWindowEnabled(mainWindow) != FALSE));
    RECT client, units = {0, 0, 200, 110};
    GetClientRect(dialog, &client);
    MapDialogRect(dialog, &units);
    Journal("  client area is the template's 200 x 110 units: %s",
            YesNo(client.right == units.right && client.bottom == units.bottom));
    RECT edit = {70, 8, 190, 22};
    Journal("  the edit placed as the template says: %s", YesNo(PlacedAsTemplate(dialog, IDC_NAME, edit)));
    Journal("  CheckRadioButton -> %s", YesNo(CheckRadioButton(dialog, IDC_ONE, IDC_TWO, IDC_TWO) != FALSE));
    Journal("  checked: Un %u, Deux %u", IsDlgButtonChecked(dialog, IDC_ONE), IsDlgButtonChecked(dialog, IDC_TWO));
    SendDlgItemMessageA(dialog, IDC_MORE, BM_SETCHECK, BST_CHECKED, 0);
    Journal("  SendDlgItemMessageA(BM_GETCHECK) of the check box -> %ld",
            static_cast<long>(SendDlgItemMessageA(dialog, IDC_MORE, BM_GETCHECK, 0, 0)));
    Journal("  SendDlgItemMessageA(no such control) -> %ld",
            static_cast<long>(SendDlgItemMessageA(dialog, 999, BM_GETCHECK, 0, 0)));
}

static INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        JournalOpening(dialog, wParam, lParam);
        return TRUE;
    case WM_CLOSE:
        Journal("WM_CLOSE");
        return FALSE;
    case WM_COMMAND: {
        WORD id = LOWORD(wParam);
        if (id == IDC_NAME && HIWORD(wParam) == EN_SETFOCUS) Journal("the edit takes the focus");
        if (id != IDOK && id != IDCANCEL) return FALSE;
        Journal("WM_COMMAND %s", CommandName(id));
        Journal("  check box %u, Deux %u", IsDlgButtonChecked(dialog, IDC_MORE), IsDlgButtonChecked(dialog, IDC_TWO));
        Journal("  EndDialog -> %s", YesNo(EndDialog(dialog, id) != FALSE));
        Journal("  still a window after EndDialog: %s", YesNo(IsWindow(dialog) != FALSE));
        GetDlgItemTextA(dialog, IDC_NAME, typedName, sizeof typedName);  // the box still there
        return TRUE;
    }
    }
    return FALSE;
}

static void OpenAbout(HWND hwnd)
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_ABOUT), hwnd, AboutProc, 1234);
    Journal("DialogBoxParamA -> %ld, typed \"%s\"", static_cast<long>(result), typedName);
    Journal("  main window enabled: %s", YesNo(IsWindowEnabled(hwnd) != FALSE));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_ABOUT) OpenAbout(hwnd);
        if (LOWORD(wParam) == IDM_QUIT) DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    Journal("DialogBoxParamA(no such template) -> %ld",
            static_cast<long>(DialogBoxParamA(hInstance, MAKEINTRESOURCEA(999), NULL, AboutProc, 0)));
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_MAIN));
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = MAKEINTRESOURCEA(IDM_MAIN);
    classe.lpszClassName = "ABOUT DIALOG";
    if (RegisterClassA(&classe) == 0) return 1;
    char title[64];
    LoadStringA(hInstance, IDS_TITLE, title, sizeof title);
    mainWindow = CreateWindowA("ABOUT DIALOG", title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                               NULL, NULL, hInstance, NULL);
    Journal("icon from the resources: %s", YesNo(classe.hIcon != NULL));
    ShowWindow(mainWindow, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
