// system_keys: when a key is a system key (WM_SYSKEYDOWN, WM_SYSKEYUP) and
// the bits of its lParam: Alt pressed and released alone, F10 alone, a key
// pressed and released while Alt is held, Shift+F10, then a plain key,
// which must find Alt up again; then the same after a menu command chosen
// from the keyboard, whose Alt the menu took.
// Actions: Alt; F10; Alt held, x, Alt let go; Shift+F10; b (its release
// gives the window its menu bar); the command Ouvrir of the menu Fichier
// (Alt+F, O); c; the close box.
// Journal: each key message with lParam as its fields (repeat count, scan
// code, extended key, context, previous state, transition), and WM_CHAR,
// up to the release of c, those of the menu left out (from the menu bar's
// coming to WM_COMMAND, and the releases of keys pressed then): how a menu
// is reached, and the close box (Alt+F4 on a desktop), is the desktop's.
// The window procedure keeps the system keys from default processing
// (which would enter the menu with Alt or F10 released), Alt+F4 apart.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static const UINT kOpen = 101;
static bool inMenu = false;
static bool done = false;
static bool pressed[256];

static HMENU MenuBar()
{
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, kOpen, "&Ouvrir");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Fichier");
    return bar;
}

// Journals a key message; the release of b gives the window its menu bar.
static void Key(HWND hwnd, const char* name, WPARAM wParam, LPARAM lParam)
{
    bool released = (lParam >> 31) & 1;
    if (done || inMenu || (released && !pressed[wParam & 0xFF])) return;
    pressed[wParam & 0xFF] = !released;
    Journal("%s vk %u repeat %u scan %u extended %u context %u previous %u transition %u", name,
            static_cast<unsigned>(wParam), static_cast<unsigned>(lParam & 0xFFFF),
            static_cast<unsigned>((lParam >> 16) & 0xFF), static_cast<unsigned>((lParam >> 24) & 1),
            static_cast<unsigned>((lParam >> 29) & 1), static_cast<unsigned>((lParam >> 30) & 1),
            static_cast<unsigned>(released));
    if (wParam == 'B' && released) {
        inMenu = true;
        SetMenu(hwnd, MenuBar());
    }
    done = wParam == 'C' && released;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_KEYDOWN:
        Key(hwnd, "WM_KEYDOWN", wParam, lParam);
        return 0;
    case WM_KEYUP:
        Key(hwnd, "WM_KEYUP", wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4) break;  // Alt+F4 closes the window
        Key(hwnd, "WM_SYSKEYDOWN", wParam, lParam);
        return 0;
    case WM_SYSKEYUP:
        Key(hwnd, "WM_SYSKEYUP", wParam, lParam);
        return 0;
    case WM_CHAR:
        if (!done && !inMenu) Journal("WM_CHAR 0x%02X", static_cast<unsigned>(wParam));
        return 0;
    case WM_COMMAND:
        Journal("WM_COMMAND %u", static_cast<unsigned>(LOWORD(wParam)));
        inMenu = false;
        return 0;
    case WM_CLOSE:
        Journal("WM_CLOSE");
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
    WNDCLASSEXA classe;
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hIconSm = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "SYSTEM KEYS";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "SYSTEM KEYS", "Touches syst\xE8me", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
