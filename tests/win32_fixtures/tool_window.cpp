// tool_window: a modeless tool window (CreateDialogParamA, its keyboard
// given by IsDialogMessageA in the main loop) beside the main window; its
// buttons tell the main window what was chosen; one closes it with
// DestroyWindow. A template with a control of no registered class makes no
// dialog box.
// Actions, in the tool window: Tab, space, Tab, Tab, Return, Shift+Tab,
// Return; then the main window's close box.
// Journal: what the template of no class gives, WM_INITDIALOG's lParam, the
// focus the procedure gave (returning FALSE) kept, the tool window shown
// and its owner enabled, DWLP_MSGRESULT and DWLP_USER, each command with
// the control that has the focus,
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
    case WM_APP + 1:
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 42);
        return TRUE;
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

static INT_PTR CALLBACK PlainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void) dialog;
    (void) wParam;
    (void) lParam;
    return message == WM_INITDIALOG;
}

// A template without WS_VISIBLE nor a font: hidden, in the system font's
// dialog units, its statements' styles as the resource compiler wrote them.
static void JournalPlainTemplate(HINSTANCE instance)
{
    HWND plain = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_PLAIN), mainWindow, PlainProc, 0);
    Journal("a template without WS_VISIBLE: made %s, shown %s", YesNo(plain != NULL), YesNo(IsWindowVisible(plain) != FALSE));
    RECT units = {0, 0, 4, 8};
    MapDialogRect(plain, &units);
    LONG base = GetDialogBaseUnits();
    Journal("  4 x 8 units are GetDialogBaseUnits' width and height: %s",
            YesNo(units.right == LOWORD(base) && units.bottom == HIWORD(base)));
    static const struct {
        int id;
        const char* statement;
    } items[] = {{IDC_CENTRE, "CTEXT"}, {IDC_RIGHT, "RTEXT"}, {IDC_BOX, "CHECKBOX"}, {IDC_GROUP, "GROUPBOX"}};
    for (const auto& item : items) {
        LONG style = GetWindowLongA(GetDlgItem(plain, item.id), GWL_STYLE);
        Journal("  %s: style & 0x0F %ld, WS_TABSTOP %s", item.statement, static_cast<long>(style & 0x0F),
                YesNo((style & WS_TABSTOP) != 0));
    }
    Journal("  DestroyWindow -> %d", DestroyWindow(plain));
}

// DS_CENTER: the box in the middle of the screen, not at its template's place.
static void JournalCentred(HINSTANCE instance)
{
    HWND a = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_CENTRED_A), mainWindow, PlainProc, 0);
    HWND b = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_CENTRED_B), mainWindow, PlainProc, 0);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    Journal("DS_CENTER: two boxes at different places in their templates at the same place: %s",
            YesNo(ra.left == rb.left && ra.top == rb.top && ra.right == rb.right && ra.bottom == rb.bottom));
    POINT origin = {0, 0}, corner = {0, 0};
    ClientToScreen(mainWindow, &origin);
    ClientToScreen(a, &corner);
    Journal("  the first at 0, 0 of the main window's client area: %s", YesNo(origin.x == corner.x && origin.y == corner.y));
    DestroyWindow(a);
    DestroyWindow(b);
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
    JournalPlainTemplate(hInstance);
    JournalCentred(hInstance);
    tools = CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_TOOLS), mainWindow, ToolsProc, 77);
    Journal("tool window made: %s, shown: %s", YesNo(tools != NULL), YesNo(IsWindowVisible(tools) != FALSE));
    Journal("the focus on %d, the main window enabled: %s", GetDlgCtrlID(GetFocus()),
            YesNo(IsWindowEnabled(mainWindow) != FALSE));
    Journal("a message the tool window's procedure answers in DWLP_MSGRESULT -> %ld",
            static_cast<long>(SendMessageA(tools, WM_APP + 1, 0, 0)));
    LONG_PTR previous = SetWindowLongPtrA(tools, DWLP_USER, 1234);
    Journal("SetWindowLongPtrA(DWLP_USER) -> %ld, then GetWindowLongPtrA -> %ld", static_cast<long>(previous),
            static_cast<long>(GetWindowLongPtrA(tools, DWLP_USER)));
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (tools != NULL && IsDialogMessageA(tools, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
