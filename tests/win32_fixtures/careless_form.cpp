// careless_form: a form whose notifications undo what the user is doing,
// in a message loop that calls IsDialogMessageA. Three edits: the first
// takes 4 characters and is emptied by its EN_MAXTEXT; the second is
// destroyed by its own EN_SETFOCUS; the third destroys the whole form in
// its EN_KILLFOCUS. Journals those notifications, the first edit's text as
// it first leaves, and the end of the message loop.
// Actions: "abcdefg" typed into the first edit, Tab (to the second, which
// goes), a click into the third, Tab (the form goes).
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kShort = 101, kFragile = 102, kLast = 103 };

static HWND fenetre;

static HWND Edit(HWND parent, int y, int id)
{
    return CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, y, 200,
                           24, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
}

static void Build(HWND hwnd)
{
    HWND first = Edit(hwnd, 10, kShort);
    SendMessageA(first, EM_SETLIMITTEXT, 4, 0);
    Edit(hwnd, 50, kFragile);
    Edit(hwnd, 90, kLast);
}

static void Notified(HWND hwnd, int id, WORD code)
{
    static bool left = false;
    char text[64];
    if (id == kShort && code == EN_MAXTEXT) {
        GetDlgItemTextA(hwnd, kShort, text, sizeof text);
        Journal("EN_MAXTEXT with \"%s\": the edit is emptied", text);
        SetDlgItemTextA(hwnd, kShort, "");
    } else if (id == kShort && code == EN_KILLFOCUS && !left) {
        // Only its first leave: where the keyboard is while the form goes is no matter here.
        left = true;
        GetDlgItemTextA(hwnd, kShort, text, sizeof text);
        Journal("the first edit leaves with \"%s\"", text);
    } else if (id == kFragile && code == EN_SETFOCUS) {
        Journal("the second edit is destroyed in its EN_SETFOCUS");
        DestroyWindow(GetDlgItem(hwnd, kFragile));
    } else if (id == kLast && code == EN_KILLFOCUS) {
        Journal("the form is destroyed in the third edit's EN_KILLFOCUS");
        DestroyWindow(hwnd);
    }
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_COMMAND:
        Notified(hwnd, LOWORD(wParam), HIWORD(wParam));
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
    WNDCLASSEXA classe = {};
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "CARELESS FORM";
    if (RegisterClassExA(&classe) == 0) return 1;
    fenetre = CreateWindowExA(0, "CARELESS FORM", "Formulaire fragile", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(fenetre, nCmdShow);
    UpdateWindow(fenetre);
    SetFocus(GetDlgItem(fenetre, kShort));
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (!IsDialogMessageA(fenetre, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    Journal("message loop ended with %d", static_cast<int>(msg.wParam));
    return static_cast<int>(msg.wParam);
}
