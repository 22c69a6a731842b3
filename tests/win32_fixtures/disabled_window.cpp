// disabled_window: a top-level window disabled with EnableWindow takes no
// mouse input, as Windows documents, while its timers go on; enabled again
// by its timer, it takes the clicks again.
// Actions: a click (which disables the window and starts a timer), a click
// while it is disabled, a wait longer than the timer, a click, the close box.
// Journal: each click the window gets, what EnableWindow returns, the timer.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static const UINT_PTR kTimer = 1;
static int clicks = 0;

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_LBUTTONDOWN:
        clicks++;
        Journal("click %d at %d,%d", clicks, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        if (clicks == 1) {
            BOOL wasDisabled = EnableWindow(hwnd, FALSE);
            Journal("EnableWindow(FALSE): was disabled %s, IsWindowEnabled %s", YesNo(wasDisabled != 0),
                    YesNo(IsWindowEnabled(hwnd) != 0));
            SetTimer(hwnd, kTimer, 600, NULL);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kTimer) {
            KillTimer(hwnd, kTimer);
            BOOL wasDisabled = EnableWindow(hwnd, TRUE);
            Journal("WM_TIMER: EnableWindow(TRUE): was disabled %s, IsWindowEnabled %s", YesNo(wasDisabled != 0),
                    YesNo(IsWindowEnabled(hwnd) != 0));
        }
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
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "DISABLED WINDOW";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("DISABLED WINDOW", "Inactive", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
