// context_menu: the shortcut menu. A right click (WM_RBUTTONUP, then the
// WM_CONTEXTMENU that DefWindowProcA makes of it), Shift+F10 and the menu
// key (lParam -1) open it with TrackPopupMenu or TrackPopupMenuEx, each
// time with other flags: the chosen identifier returned (TPM_RETURNCMD) or
// its WM_COMMAND after the call, Escape and a click outside giving 0, a
// grayed item that cannot be chosen, TPM_NONOTIFY without notifications. A
// right click on a child window reaches the window through the child's
// DefWindowProcA, naming the child.
// Actions: right click at 100,80 and Copier; right click at 120,90 and
// Effacer; Shift+F10 and Escape; the menu key, Coller (grayed) and Escape;
// right click on the child and Copier; right click at 60,60 and Escape;
// right click at 60,60 and a left click at 400,180; the close box.
// Journal: the menu messages and what TrackPopupMenu returns; WM_CONTEXTMENU's
// point in client coordinates (ScreenToClient). Normalisation: none.
#include <windows.h>

#include "journal.h"

enum { kCopy = 201, kPaste = 202, kErase = 203 };

static HMENU shortcut;
static HWND zone;
static bool tracking = false;
static int opened = 0;

// How each opening of the menu tracks it, in the order of the actions.
struct Way {
    const char* name;
    UINT flags;
    bool extended;
};
static const Way kWays[] = {
    {"TPM_RETURNCMD | TPM_RIGHTBUTTON", TPM_RETURNCMD | TPM_RIGHTBUTTON, false},
    {"TPM_LEFTALIGN", TPM_LEFTALIGN, false},
    {"TPM_RETURNCMD | TPM_CENTERALIGN", TPM_RETURNCMD | TPM_CENTERALIGN, false},
    {"TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_TOPALIGN", TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_TOPALIGN, false},
    {"TPM_RETURNCMD | TPM_NONOTIFY", TPM_RETURNCMD | TPM_NONOTIFY, false},
    {"Ex TPM_LEFTBUTTON, TPMPARAMS NULL", TPM_LEFTBUTTON, true},
    {"Ex TPM_RETURNCMD, TPMPARAMS NULL", TPM_RETURNCMD, true},
};

static void ContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const char* of = reinterpret_cast<HWND>(wParam) == hwnd ? "the window" : reinterpret_cast<HWND>(wParam) == zone ? "the zone" : "other";
    if (lParam == -1) {
        Journal("WM_CONTEXTMENU of %s, from the keyboard (-1, -1)", of);
        at.x = 20;
        at.y = 20;
        ClientToScreen(hwnd, &at);
    } else {
        POINT client = at;
        ScreenToClient(hwnd, &client);
        Journal("WM_CONTEXTMENU of %s at %d,%d", of, static_cast<int>(client.x), static_cast<int>(client.y));
    }
    if (opened >= static_cast<int>(sizeof kWays / sizeof kWays[0])) return;
    const Way& way = kWays[opened++];
    tracking = true;
    BOOL result = way.extended ? TrackPopupMenuEx(shortcut, way.flags, at.x, at.y, hwnd, NULL)
                               : TrackPopupMenu(shortcut, way.flags, at.x, at.y, 0, hwnd, NULL);
    tracking = false;
    Journal("  TrackPopupMenu%s(%s) -> %d", way.extended ? "Ex" : "", way.name, result);
}

static LRESULT CALLBACK ZoneProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_RBUTTONUP) Journal("WM_RBUTTONUP of the zone at %d,%d", LOWORD(lParam), HIWORD(lParam));
    if (uMsg == WM_CONTEXTMENU) Journal("WM_CONTEXTMENU to the zone, passed on");
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_RBUTTONUP:
        Journal("WM_RBUTTONUP at %d,%d", LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_LBUTTONDOWN:
        Journal("WM_LBUTTONDOWN at %d,%d", LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_CONTEXTMENU:
        ContextMenu(hwnd, wParam, lParam);
        return 0;
    case WM_ENTERMENULOOP:
        Journal("  WM_ENTERMENULOOP wParam %d", static_cast<int>(wParam));
        return 0;
    case WM_EXITMENULOOP:
        Journal("  WM_EXITMENULOOP wParam %d", static_cast<int>(wParam));
        return 0;
    case WM_INITMENU:
        Journal("  WM_INITMENU of the shortcut menu: %s", YesNo(reinterpret_cast<HMENU>(wParam) == shortcut));
        return 0;
    case WM_INITMENUPOPUP:
        Journal("  WM_INITMENUPOPUP of the shortcut menu: %s, position %d, window menu %d",
                YesNo(reinterpret_cast<HMENU>(wParam) == shortcut), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        Journal("  WM_COMMAND %d, code %d, while TrackPopupMenu runs: %s", LOWORD(wParam), HIWORD(wParam), YesNo(tracking));
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static ATOM Register(HINSTANCE instance, WNDPROC proc, const char* name)
{
    WNDCLASSA classe = {};
    classe.lpfnWndProc = proc;
    classe.hInstance = instance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = name;
    return RegisterClassA(&classe);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    if (Register(hInstance, WndProc, "CONTEXT MENU") == 0 || Register(hInstance, ZoneProc, "ZONE") == 0) return 1;
    shortcut = CreatePopupMenu();
    AppendMenuA(shortcut, MF_STRING, kCopy, "&Copier");
    AppendMenuA(shortcut, MF_STRING | MF_GRAYED, kPaste, "Co&ller");
    AppendMenuA(shortcut, MF_SEPARATOR, 0, NULL);
    AppendMenuA(shortcut, MF_STRING, kErase, "&Effacer");
    HWND hwnd = CreateWindowA("CONTEXT MENU", "Menu contextuel", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    zone = CreateWindowA("ZONE", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 250, 20, 100, 40, hwnd, NULL, hInstance, NULL);
    Journal("TrackPopupMenu of no menu -> %d", TrackPopupMenu(NULL, TPM_RETURNCMD, 0, 0, 0, hwnd, NULL));
    Journal("TrackPopupMenu for no window -> %d", TrackPopupMenu(shortcut, TPM_RETURNCMD, 0, 0, 0, NULL, NULL));
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Journal("DestroyMenu -> %d", DestroyMenu(shortcut));
    return static_cast<int>(msg.wParam);
}
