// move_sizes: a program's own MoveWindow on its window, which Windows
// answers at once with WM_MOVE when the client area moves and WM_SIZE when
// it changes size, and with nothing more: each click asks for one change
// (wider by 40, then moved by 30, 20 at the same size, then both back, then
// the same place and size again).
// Actions: four clicks, the close box.
// Journal: each MoveWindow asked and its return, the WM_SIZE and WM_MOVE that
// follow, sizes relative to the first WM_SIZE and places relative to the
// one before (the desktop decides the first place), the frame's size from
// GetWindowRect relative to the first.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static int firstWidth = -1;
static int firstHeight = -1;
static int lastX = 0;
static int lastY = 0;
static bool moved = false;
static RECT firstFrame;
static int clicks = 0;

static void Size(int width, int height)
{
    if (firstWidth < 0) {
        firstWidth = width;
        firstHeight = height;
        Journal("WM_SIZE (first)");
        return;
    }
    Journal("WM_SIZE %+d x %+d", width - firstWidth, height - firstHeight);
}

static void Move(int x, int y)
{
    if (moved) Journal("WM_MOVE by %+d, %+d", x - lastX, y - lastY);
    else Journal("WM_MOVE (first)");
    moved = true;
    lastX = x;
    lastY = y;
}

// Moves the frame by dx, dy and makes it dw wider, from where it is now.
static void MoveBy(HWND hwnd, int dx, int dy, int dw)
{
    RECT frame;
    GetWindowRect(hwnd, &frame);
    Journal("MoveWindow by %+d, %+d, %+d wider", dx, dy, dw);
    BOOL done = MoveWindow(hwnd, frame.left + dx, frame.top + dy, frame.right - frame.left + dw,
                           frame.bottom - frame.top, TRUE);
    GetWindowRect(hwnd, &frame);
    Journal("  -> %d, the frame %+d x %+d from the first", done, (frame.right - frame.left) - (firstFrame.right - firstFrame.left),
            (frame.bottom - frame.top) - (firstFrame.bottom - firstFrame.top));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_SIZE:
        Size(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MOVE:
        Move(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_LBUTTONDOWN:
        clicks++;
        if (clicks == 1) MoveBy(hwnd, 0, 0, 40);
        if (clicks == 2) MoveBy(hwnd, 30, 20, 0);
        if (clicks == 3) MoveBy(hwnd, -30, -20, -40);
        if (clicks == 4) MoveBy(hwnd, 0, 0, 0);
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
    classe.lpszClassName = "MOVE SIZES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("MOVE SIZES", "D\xE9placements", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    GetWindowRect(hwnd, &firstFrame);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
