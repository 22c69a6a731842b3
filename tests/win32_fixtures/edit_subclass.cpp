// edit_subclass: an edit control subclassed the classic way: its procedure
// replaced with SetWindowLongPtrA(GWLP_WNDPROC), the new one swallowing the
// digits typed and handing every other message to the old one through
// CallWindowProcA, so that the edit still takes letters and tells its
// parent.
// Actions: typing "a1b2" into the edit (which has the keyboard), the close box.
// Journal: what SetWindowLongPtrA and GetWindowLongPtrA give, each digit
// swallowed, each EN_CHANGE with the edit's text, the text at the end.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static const int kField = 101;
static HWND champ;
static WNDPROC ancienne;

static LRESULT CALLBACK SansChiffres(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CHAR && wParam >= '0' && wParam <= '9') {
        Journal("the subclass swallows '%c'", static_cast<char>(wParam));
        return 0;
    }
    return CallWindowProcA(ancienne, hwnd, uMsg, wParam, lParam);
}

static void Build(HWND hwnd)
{
    champ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10,
                            200, 24, hwnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kField)), NULL, NULL);
    LONG_PTR previous = SetWindowLongPtrA(champ, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SansChiffres));
    ancienne = reinterpret_cast<WNDPROC>(previous);
    Journal("SetWindowLongPtrA(GWLP_WNDPROC) gave the previous procedure: %s; GetWindowLongPtrA now gives the new one: %s",
            YesNo(previous != 0),
            YesNo(GetWindowLongPtrA(champ, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(SansChiffres)));
    Journal("GWLP_ID of the edit: %d", static_cast<int>(GetWindowLongPtrA(champ, GWLP_ID)));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    char text[64];
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kField && HIWORD(wParam) == EN_CHANGE) {
            GetWindowTextA(champ, text, sizeof text);
            Journal("EN_CHANGE: \"%s\"", text);
        }
        return 0;
    case WM_DESTROY:
        GetWindowTextA(champ, text, sizeof text);
        Journal("WM_DESTROY: the edit holds \"%s\"", text);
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
    classe.lpszClassName = "EDIT SUBCLASS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("EDIT SUBCLASS", "Sans chiffres", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    SetFocus(champ);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
