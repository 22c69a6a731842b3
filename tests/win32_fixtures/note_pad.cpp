// note_pad: a multi-line edit (ES_MULTILINE, ES_AUTOVSCROLL, WS_VSCROLL) in
// a window whose message loop does not call IsDialogMessageA, beside a
// "Compter" button. Journals the text set at the start and read back (its
// line breaks as Windows gives them, CR LF), EM_GETLINECOUNT, every
// notification with the length and line count then, and on each
// BN_CLICKED the whole text; EM_REPLACESEL then adds a line.
// Actions: "pain" typed, Return, "laiz", BackSpace, "t", Tab, "x", a click
// on the button, the window 40 pixels wider, a click on the button where it
// went, the close box. Without IsDialogMessageA, Return and Tab go
// to the edit, which takes them as a line break and a tab.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kNote = 200, kCount = 201 };

static void ReadBack(HWND note)
{
    char text[256];
    GetWindowTextA(note, text, sizeof text);
    Journal("  text \"%s\" length %d lines %d", Shown(text), GetWindowTextLengthA(note),
            static_cast<int>(SendMessageA(note, EM_GETLINECOUNT, 0, 0)));
}

static void Build(HWND hwnd)
{
    HWND note = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                                10, 10, 300, 150, hwnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kNote)), NULL, NULL);
    HWND count = CreateWindowExA(0, "BUTTON", "Compter", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 320, 10, 100, 26, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kCount)), NULL, NULL);
    HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    SendMessageA(note, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageA(count, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    Journal("SetWindowTextA");
    SetWindowTextA(note, "Courses :\r\n");
    ReadBack(note);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    HWND note = GetDlgItem(hwnd, kNote);
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        Journal("WM_COMMAND id %d %s", id, NotificationName(HIWORD(wParam), id == kNote));
        if (id == kNote && HIWORD(wParam) == EN_CHANGE) {
            Journal("  length %d lines %d", GetWindowTextLengthA(note),
                    static_cast<int>(SendMessageA(note, EM_GETLINECOUNT, 0, 0)));
        }
        if (id == kCount && HIWORD(wParam) == BN_CLICKED) {
            ReadBack(note);
            int end = GetWindowTextLengthA(note);
            SendMessageA(note, EM_SETSEL, end, end);
            Journal("EM_REPLACESEL");
            SendMessageA(note, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("\r\nfin"));
            ReadBack(note);
        }
        return 0;
    }
    case WM_SIZE:
        // The note fills the window beside the button, which keeps to the right edge.
        MoveWindow(note, 10, 10, LOWORD(lParam) - 130, HIWORD(lParam) - 20, TRUE);
        MoveWindow(GetDlgItem(hwnd, kCount), LOWORD(lParam) - 110, 10, 100, 26, TRUE);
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
    classe.lpszClassName = "NOTE PAD";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "NOTE PAD", "Bloc-notes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                                250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    HWND note = GetDlgItem(hwnd, kNote);
    SetFocus(note);
    int end = GetWindowTextLengthA(note);
    SendMessageA(note, EM_SETSEL, end, end);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
