// box_owner_gone: the owner of an open message box destroyed under it (a
// timer's DestroyWindow). A box goes with the window that owns it, and
// MessageBoxA returns.
// Actions: none (the box ends without the user).
// Journal: the tick that destroys the owner, its WM_DESTROY, what
// MessageBoxA returns, what the program's loop then gives.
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
        Journal("WM_TIMER under the box: %s, DestroyWindow", YesNo(boxOpen));
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY under the box: %s", YesNo(boxOpen));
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
    classe.lpszClassName = "BOX OWNER GONE";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("BOX OWNER GONE", "Propri\xE9taire parti", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    SetTimer(hwnd, kTick, 100, NULL);
    boxOpen = true;
    int answer = MessageBoxA(hwnd, "Le propri\xE9taire va partir.", "Partir", MB_YESNO | MB_DEFBUTTON2);
    boxOpen = false;
    RECT client;
    Journal("MessageBoxA -> %d, the window still there: %s", answer, YesNo(GetClientRect(hwnd, &client) != 0));
    PostQuitMessage(0);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) DispatchMessageA(&msg);
    Journal("GetMessageA -> 0, wParam %d", static_cast<int>(msg.wParam));
    return 0;
}
