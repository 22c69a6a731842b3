// tool_window: a modeless tool window (CreateDialogParamA, its keyboard
// given by IsDialogMessageA in the main loop) beside the main window; its
// buttons tell the main window what was chosen; one closes it with
// DestroyWindow. A template with a control of no registered class makes no
// dialog box.
// Actions, in the tool window: Tab, space, Tab, Tab, Return, Shift+Tab,
// Return; then the main window's close box.
// Journal: what the template of no class gives, WM_INITDIALOG's lParam, the
// focus the procedure gave (returning FALSE) kept, the tool window shown
// and its owner enabled, each command with the control that has the focus,
// what the main window hears, the tool window destroyed.
// Normalisation: none.
#include <windows.h>

#include "journal.h"
#include "tool_window.h"

static HWND mainWindow, tools;

static INT_PTR CALLBACK ToolsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        Journal("WM_INITDIALOG lParam %ld", static_cast<long>(lParam));
        SetFocus(GetDlgItem(dialog, IDC_GREEN));
        return FALSE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        Journal("WM_COMMAND %d, the focus on %d", id, GetDlgCtrlID(GetFocus()));
        if (id == IDC_GRID) Journal("  Grille checked %u", IsDlgButtonChecked(dialog, IDC_GRID));
        if (id == IDC_RED || id == IDC_GREEN) SendMessageA(mainWindow, WM_APP, static_cast<WPARAM>(id), 0);
        if (id == IDC_CLOSE) {
            Journal("  DestroyWindow(tool window) -> %d", DestroyWindow(dialog));
            Journal("  still a window: %s", YesNo(IsWindow(dialog) != FALSE));
        }
        return TRUE;
    }
    case WM_DESTROY:
        Journal("WM_DESTROY of the tool window");
        tools = NULL;
        return TRUE;
    }
    return FALSE;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_APP:
        Journal("the main window hears %s", wParam == IDC_RED ? "Rouge" : "Vert");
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
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "TOOL WINDOW";
    if (RegisterClassA(&classe) == 0) return 1;
    mainWindow = CreateWindowA("TOOL WINDOW", "Palette", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                               NULL, NULL, hInstance, NULL);
    ShowWindow(mainWindow, nCmdShow);
    Journal("CreateDialogParamA(a control of no class) -> NULL %s",
            YesNo(CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_BROKEN), mainWindow, ToolsProc, 0) == NULL));
    Journal("DialogBoxParamA(a control of no class) -> %ld",
            static_cast<long>(DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_BROKEN), mainWindow, ToolsProc, 0)));
    tools = CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_TOOLS), mainWindow, ToolsProc, 77);
    Journal("tool window made: %s, shown: %s", YesNo(tools != NULL), YesNo(IsWindowVisible(tools) != FALSE));
    Journal("the focus on %d, the main window enabled: %s", GetDlgCtrlID(GetFocus()),
            YesNo(IsWindowEnabled(mainWindow) != FALSE));
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (tools != NULL && IsDialogMessageA(tools, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
