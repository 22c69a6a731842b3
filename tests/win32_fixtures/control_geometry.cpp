// control_geometry: a push button placed and shown by the program:
// GetWindowRect (on the screen, read back into the parent's client area with
// ScreenToClient) and GetClientRect before and after SetWindowPos moves it
// (SWP_NOSIZE) and sizes it (SWP_NOMOVE); IsWindowVisible, true only when
// the control and its parents all have WS_VISIBLE; ShowWindow's return (was
// it visible); a hidden control lets the click through to its parent.
// Actions: a click on the button (which hides it), a click at the same
// place (the parent shows it again), a click on it again, the close box.
// Journal: the rectangles, the visibility, what each call returns, which
// window each click reaches.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static const int kButton = 100;
static HWND bouton;

static void Where(HWND parent, const char* when)
{
    RECT frame, client;
    GetWindowRect(bouton, &frame);
    GetClientRect(bouton, &client);
    POINT corner = {frame.left, frame.top};
    ScreenToClient(parent, &corner);
    Journal("%s: at %ld,%ld in the parent, %ld x %ld, client %ld,%ld %ld x %ld", when, corner.x, corner.y,
            frame.right - frame.left, frame.bottom - frame.top, client.left, client.top, client.right, client.bottom);
}

static void Build(HWND hwnd)
{
    bouton = CreateWindowExA(0, "BUTTON", "Cacher", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 100, 30, hwnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButton)), NULL, NULL);
    Where(hwnd, "created");
    Journal("WM_CREATE: IsWindowVisible of the button %s (the window not yet shown)",
            YesNo(IsWindowVisible(bouton) != 0));
    BOOL moved = SetWindowPos(bouton, NULL, 20, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Journal("SetWindowPos(20, 40, SWP_NOSIZE) -> %d", moved);
    Where(hwnd, "moved");
    BOOL sized = SetWindowPos(bouton, NULL, 0, 0, 120, 50, SWP_NOMOVE | SWP_NOZORDER);
    Journal("SetWindowPos(120 x 50, SWP_NOMOVE) -> %d", sized);
    Where(hwnd, "sized");
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kButton && HIWORD(wParam) == BN_CLICKED) {
            Journal("BN_CLICKED of the button");
            BOOL wasVisible = ShowWindow(bouton, SW_HIDE);
            Journal("ShowWindow(SW_HIDE): was visible %s, IsWindowVisible %s", YesNo(wasVisible != 0),
                    YesNo(IsWindowVisible(bouton) != 0));
        }
        return 0;
    case WM_LBUTTONDOWN: {
        Journal("WM_LBUTTONDOWN of the window at %d,%d", static_cast<short>(LOWORD(lParam)),
                static_cast<short>(HIWORD(lParam)));
        BOOL wasVisible = ShowWindow(bouton, SW_SHOW);
        Journal("ShowWindow(SW_SHOW): was visible %s, IsWindowVisible %s", YesNo(wasVisible != 0),
                YesNo(IsWindowVisible(bouton) != 0));
        Where(hwnd, "shown again");
        return 0;
    }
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
    classe.lpszClassName = "CONTROL GEOMETRY";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("CONTROL GEOMETRY", "G\xE9om\xE9trie", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    Journal("shown: IsWindowVisible of the button %s", YesNo(IsWindowVisible(bouton) != 0));
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
