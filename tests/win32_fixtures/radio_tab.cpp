// radio_tab: Tab through IsDialogMessageA from a control that has the
// keyboard without being a tab stop itself: a radio button focused by a
// click. GetNextDlgTabItem documents the search: the next control after it
// with WS_TABSTOP, round to the first after the last.
// The form: an edit (a tab stop), three radio buttons of one group (the
// first a tab stop, the others not), a check box and an OK button (tab
// stops).
// Actions: a click on the second radio button, Tab, Tab, Tab (round to the
// edit), a click on the third radio button, Tab, the close box.
// Journal: each BN_CLICKED with the control that then has the keyboard, and
// the control that has it after each Tab.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kName = 101, kFirst = 102, kSecond = 103, kThird = 104, kSubscribed = 105 };

static HWND fenetre;

static void Control(HWND parent, const char* kind, const char* text, DWORD style, int x, int y, int width, int id)
{
    HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, 22, parent,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
}

static int FocusId()
{
    HWND focus = GetFocus();
    if (focus == fenetre) return -1;
    return focus == NULL ? 0 : GetDlgCtrlID(focus);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Control(hwnd, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 200, kName);
        Control(hwnd, "BUTTON", "Un", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 40, 100, kFirst);
        Control(hwnd, "BUTTON", "Deux", BS_AUTORADIOBUTTON, 10, 65, 100, kSecond);
        Control(hwnd, "BUTTON", "Trois", BS_AUTORADIOBUTTON, 10, 90, 100, kThird);
        Control(hwnd, "BUTTON", "Abonn\xE9", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 10, 120, 150, kSubscribed);
        Control(hwnd, "BUTTON", "OK", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 150, 80, IDOK);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) Journal("BN_CLICKED %d, focus on %d", LOWORD(wParam), FocusId());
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
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "RADIO TAB";
    if (RegisterClassA(&classe) == 0) return 1;
    fenetre = CreateWindowA("RADIO TAB", "Tabulation", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                            NULL, NULL, hInstance, NULL);
    ShowWindow(fenetre, nCmdShow);
    UpdateWindow(fenetre);
    SetFocus(GetDlgItem(fenetre, kName));
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        bool tabUp = msg.message == WM_KEYUP && msg.wParam == VK_TAB;
        if (!IsDialogMessageA(fenetre, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (tabUp) Journal("Tab, focus on %d", FocusId());
    }
    return static_cast<int>(msg.wParam);
}
