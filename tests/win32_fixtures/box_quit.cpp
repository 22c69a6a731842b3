// box_quit: PostQuitMessage called under an open message box. A modal loop
// that takes WM_QUIT ends and posts it again, so that the program's own
// loop ends too.
// Actions: none (the box ends without the user).
// Journal: the tick that quits, what MessageBoxA returns, whether the
// window is still there, what the program's GetMessageA then gives.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static const UINT_PTR kTick = 1;
static bool boxOpen = false;

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_TIMER:
        KillTimer(hwnd, kTick);
        Journal("WM_TIMER under the box: %s, PostQuitMessage(3)", YesNo(boxOpen));
        PostQuitMessage(3);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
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
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "BOX QUIT";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("BOX QUIT", "Fin sous la bo\xEEte", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    SetTimer(hwnd, kTick, 100, NULL);
    boxOpen = true;
    int answer = MessageBoxA(hwnd, "Le programme va finir.", "Fin", MB_YESNO | MB_DEFBUTTON2);
    boxOpen = false;
    RECT client;
    Journal("MessageBoxA -> %d, the window still there: %s", answer, YesNo(GetClientRect(hwnd, &client) != 0));
    MSG msg;
    BOOL got = GetMessageA(&msg, NULL, 0, 0);
    Journal("GetMessageA -> %d, message WM_QUIT: %s, wParam %d", got, YesNo(msg.message == WM_QUIT),
            static_cast<int>(msg.wParam));
    DestroyWindow(hwnd);
    return 0;
}
