// box_timer: a timer that keeps ticking, and the window that keeps
// painting, while a message box is open: Windows' message box is a modal
// dialog box whose loop retrieves and dispatches the thread's messages (a
// posted one, WM_TIMER, WM_PAINT), its owner disabled while it runs.
// Actions: a click (a message posted, then the box opened), Return on the
// box once it has seen three ticks, the close box.
// Journal: the posted message, the first three ticks under the box, each
// followed by the paint that shows its count (paints that show nothing new,
// as when the box uncovers the window, are left out), whether the owner is
// enabled under the box and after it, what MessageBoxA returns.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

#include <cstdio>

static const UINT_PTR kTick = 1;
static bool boxOpen = false;
static int ticks = 0;       // under the box
static int painted = -1;    // the count the last paint showed

static void Tick(HWND hwnd)
{
    if (!boxOpen) return;
    ticks++;
    if (ticks <= 3) {
        Journal("WM_TIMER under the box, tick %d, the owner enabled: %s", ticks, YesNo(IsWindowEnabled(hwnd) != 0));
    }
    InvalidateRect(hwnd, NULL, TRUE);
}

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    char text[32];
    int length = std::snprintf(text, sizeof text, "Tics : %d", ticks);
    TextOutA(hdc, 10, 10, text, length);
    if (boxOpen && ticks != painted && ticks <= 3) Journal("WM_PAINT under the box shows tick %d", ticks);
    painted = ticks;
    EndPaint(hwnd, &ps);
}

static void OpenBox(HWND hwnd)
{
    PostMessageA(hwnd, WM_APP, 0, 0);
    Journal("WM_APP posted, MessageBoxA opened");
    boxOpen = true;
    int answer = MessageBoxA(hwnd, "Le minuteur continue.", "Minuteur", MB_OK);
    boxOpen = false;
    Journal("MessageBoxA -> %s, at least three ticks under it: %s, the owner enabled again: %s",
            answer == IDOK ? "IDOK" : "other", YesNo(ticks >= 3), YesNo(IsWindowEnabled(hwnd) != 0));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_TIMER:
        if (wParam == kTick) Tick(hwnd);
        return 0;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_APP:
        Journal("WM_APP %s", boxOpen ? "under the box" : "after the box");
        return 0;
    case WM_LBUTTONDOWN:
        OpenBox(hwnd);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, kTick);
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
    classe.lpszClassName = "BOX TIMER";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("BOX TIMER", "Minuteur et bo\xEEte", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    SetTimer(hwnd, kTick, 100, NULL);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
