// box_endings: a message box ended by the program instead of the user. A
// modal loop that takes WM_QUIT ends and posts it again, so that the
// program's own loop ends too; a box goes with the window that owns it.
// Actions: none (the boxes end without the user).
// Journal: for PostQuitMessage under a first box, what MessageBoxA returns
// and what the program's GetMessageA then gives; for the owner destroyed
// under a second box, its WM_DESTROY and what MessageBoxA returns.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static const UINT_PTR kQuit = 1, kDestroy = 2;
static bool boxOpen = false;

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_TIMER:
        KillTimer(hwnd, wParam);
        Journal("WM_TIMER %d under the box: %s", static_cast<int>(wParam), YesNo(boxOpen));
        if (wParam == kQuit) PostQuitMessage(3);
        if (wParam == kDestroy) DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY under the box: %s", YesNo(boxOpen));
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

// A Oui/Non box, Non by default, open until the timer ends it.
static void BoxUntil(HWND hwnd, UINT_PTR timer)
{
    SetTimer(hwnd, timer, 100, NULL);
    boxOpen = true;
    int answer = MessageBoxA(hwnd, "La bo\xEEte va finir.", "Fin", MB_YESNO | MB_DEFBUTTON2);
    boxOpen = false;
    RECT client;
    Journal("MessageBoxA -> %d, the window still there: %s", answer, YesNo(GetClientRect(hwnd, &client) != 0));
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "BOX ENDINGS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("BOX ENDINGS", "Fins de bo\xEEtes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    BoxUntil(hwnd, kQuit);
    MSG msg;
    BOOL got = GetMessageA(&msg, NULL, 0, 0);
    Journal("GetMessageA -> %d, message WM_QUIT: %s, wParam %d", got, YesNo(msg.message == WM_QUIT),
            static_cast<int>(msg.wParam));
    BoxUntil(hwnd, kDestroy);
    return 0;
}
