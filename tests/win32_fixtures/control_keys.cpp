// control_keys: the characters that TranslateMessage posts for the keys
// typed with Control held on a US keyboard: Return, Backspace, Escape, Tab,
// space, the brackets, the backslash, the minus and digits, some with Shift
// too.
// Actions: ctrl+Return, ctrl+BackSpace, ctrl+bracketleft, ctrl+bracketright,
// ctrl+backslash, ctrl+space, ctrl+minus, ctrl+2, ctrl+Tab, ctrl+Escape,
// ctrl+shift+2, ctrl+shift+6, ctrl+shift+minus, ctrl+shift+a, then x (the
// end); the close box.
// Journal: the virtual key of each WM_KEYDOWN but those of Shift and Control,
// and the byte of each WM_CHAR.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_KEYDOWN:
        if (wParam != VK_SHIFT && wParam != VK_CONTROL) Journal("WM_KEYDOWN vk %u", static_cast<unsigned>(wParam));
        return 0;
    case WM_CHAR:
        Journal("WM_CHAR 0x%02X", static_cast<unsigned>(wParam));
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
    classe.lpszClassName = "CONTROL KEYS";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "CONTROL KEYS", "Touches Ctrl", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
