// focus_moves: the keyboard focus moving between two edits, and leaving one
// that is disabled or hidden. Windows moves the focus first, then sends
// WM_KILLFOCUS to the window that had it (the edit tells its parent with
// EN_KILLFOCUS), so GetFocus there already names the window that gets it.
// Actions: a click on the second edit (the first has the keyboard), a right
// click on the window (which disables the second), a click on the first, a
// middle click on the window (which hides the first), the close box.
// Journal: each EN_SETFOCUS and EN_KILLFOCUS with the control GetFocus then
// names (-1 the window, 0 none), and what the window does on each click.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kFirst = 101, kSecond = 102 };

static HWND fenetre;
static bool closing = false;

static int FocusId()
{
    HWND focus = GetFocus();
    if (focus == fenetre) return -1;
    return focus == NULL ? 0 : GetDlgCtrlID(focus);
}

static void Field(HWND parent, int y, int id)
{
    CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, y, 200, 24,
                    parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Field(hwnd, 10, kFirst);
        Field(hwnd, 50, kSecond);
        return 0;
    case WM_COMMAND:
        if (closing) return 0;
        if (HIWORD(wParam) == EN_SETFOCUS) Journal("EN_SETFOCUS %d, GetFocus %d", LOWORD(wParam), FocusId());
        if (HIWORD(wParam) == EN_KILLFOCUS) Journal("EN_KILLFOCUS %d, GetFocus %d", LOWORD(wParam), FocusId());
        return 0;
    case WM_RBUTTONDOWN:
        Journal("EnableWindow(%d, FALSE)", kSecond);
        EnableWindow(GetDlgItem(hwnd, kSecond), FALSE);
        Journal("after it, GetFocus %d", FocusId());
        return 0;
    case WM_MBUTTONDOWN:
        Journal("ShowWindow(%d, SW_HIDE)", kFirst);
        ShowWindow(GetDlgItem(hwnd, kFirst), SW_HIDE);
        Journal("after it, GetFocus %d", FocusId());
        return 0;
    case WM_CLOSE:
        closing = true;
        break;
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
    classe.lpszClassName = "FOCUS MOVES";
    if (RegisterClassA(&classe) == 0) return 1;
    fenetre = CreateWindowA("FOCUS MOVES", "Focus", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250, NULL,
                            NULL, hInstance, NULL);
    ShowWindow(fenetre, nCmdShow);
    UpdateWindow(fenetre);
    SetFocus(GetDlgItem(fenetre, kFirst));
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
