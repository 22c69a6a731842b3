// number_field: an ES_NUMBER edit limited to 4 characters by
// EM_SETLIMITTEXT, a password edit, a read-only edit, a "Lire" button and a
// "Bloquer" button that disables the number field and destroys the
// read-only one. Journals the numbers
// GetDlgItemInt reads (and whether they were numbers), every notification,
// the texts read back on each "Lire", what EnableWindow and DestroyWindow
// return.
// Actions: "12a345" typed into the number field (its text selected first),
// a click on "Lire", a click into the password field, "abc" typed, a click
// into the read-only field, "x" typed, a click on "Lire", a click on
// "Bloquer", a click on the disabled field, "9" typed, a click on "Lire",
// the close box.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kNumber = 300, kSecret = 301, kFixed = 302, kRead = 303, kBlock = 304 };

static HWND Control(HWND parent, const char* kind, const char* text, DWORD style, int x, int y, int width,
                    int height, int id)
{
    HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return control;
}

static void ReadNumber(HWND hwnd, const char* when)
{
    BOOL number = FALSE;
    UINT value = GetDlgItemInt(hwnd, kNumber, &number, FALSE);
    Journal("%s: GetDlgItemInt %u, a number: %s", when, value, YesNo(number != FALSE));
}

static void ReadBack(HWND hwnd)
{
    char text[64];
    ReadNumber(hwnd, "  number");
    GetDlgItemTextA(hwnd, kSecret, text, sizeof text);
    Journal("  password \"%s\"", text);
    GetDlgItemTextA(hwnd, kFixed, text, sizeof text);
    Journal("  read-only \"%s\"", text);
    HWND focus = GetFocus();
    Journal("  focus on %d", focus == NULL ? 0 : GetDlgCtrlID(focus));
}

static void Build(HWND hwnd)
{
    HWND number = Control(hwnd, "EDIT", "", WS_BORDER | ES_NUMBER | ES_RIGHT, 10, 10, 100, 22, kNumber);
    Control(hwnd, "EDIT", "", WS_BORDER | ES_PASSWORD | ES_AUTOHSCROLL, 10, 40, 100, 22, kSecret);
    Control(hwnd, "EDIT", "fixe", WS_BORDER | ES_READONLY, 10, 70, 100, 22, kFixed);
    Control(hwnd, "BUTTON", "Lire", BS_PUSHBUTTON, 130, 10, 80, 26, kRead);
    Control(hwnd, "BUTTON", "Bloquer", BS_PUSHBUTTON, 130, 45, 80, 26, kBlock);
    SendMessageA(number, EM_SETLIMITTEXT, 4, 0);
    Journal("SetDlgItemInt 42");
    SetDlgItemInt(hwnd, kNumber, 42, FALSE);
    ReadNumber(hwnd, "start");
    SetDlgItemTextA(hwnd, kNumber, "-7");
    BOOL number7 = FALSE;
    int signedValue = static_cast<int>(GetDlgItemInt(hwnd, kNumber, &number7, TRUE));
    Journal("\"-7\" signed: %d, a number: %s", signedValue, YesNo(number7 != FALSE));
    ReadNumber(hwnd, "\"-7\" unsigned");
    SetDlgItemTextA(hwnd, kNumber, "42");
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        bool edit = id == kNumber || id == kSecret || id == kFixed;
        Journal("WM_COMMAND id %d %s", id, NotificationName(HIWORD(wParam), edit));
        if (id == kRead && HIWORD(wParam) == BN_CLICKED) ReadBack(hwnd);
        if (id == kBlock && HIWORD(wParam) == BN_CLICKED) {
            HWND number = GetDlgItem(hwnd, kNumber);
            Journal("  EnableWindow(FALSE) -> was disabled: %s", YesNo(EnableWindow(number, FALSE) != 0));
            Journal("  enabled now: %s", YesNo(IsWindowEnabled(number) != 0));
            BOOL destroyed = DestroyWindow(GetDlgItem(hwnd, kFixed));
            Journal("  DestroyWindow(read-only) -> %s, found after: %s", YesNo(destroyed != 0),
                    YesNo(GetDlgItem(hwnd, kFixed) != NULL));
        }
        return 0;
    }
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
    classe.lpszClassName = "NUMBER FIELD";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "NUMBER FIELD", "Nombre", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                                250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    HWND number = GetDlgItem(hwnd, kNumber);
    SetFocus(number);
    SendMessageA(number, EM_SETSEL, 0, -1);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
