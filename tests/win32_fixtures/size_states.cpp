// size_states: what a window hears when the user sizes, minimises, restores
// and maximises it, for a class with CS_HREDRAW | CS_VREDRAW (every size
// change repaints it whole) and no background brush (erasing leaves the
// pixels as they are).
// Actions: a click; the client area made 50 px wider, then back; minimise;
// restore; maximise; restore; the close box.
// Journal: WM_SIZE kinds, sizes relative to the first WM_SIZE (a maximised
// size only as larger or not: it is the screen's); WM_MOVE as where the
// client area is (its first place, elsewhere on the screen, or off it, as a
// minimised window is); rcPaint as the whole client area or not.
// Normalisation: a WM_MOVE to the place the previous one gave is left out
// (Wine sometimes repeats one as the window manager settles a maximised
// window); after a restore from minimised, the order of the messages
// before its WM_PAINT is not compared: under Wine it follows the window
// manager's events (WM_SIZE, WM_MOVE, WM_ERASEBKGND), where Windows restores
// through SW_RESTORE (WM_ERASEBKGND, WM_MOVE, WM_SIZE).
// Where Wine and the documentation disagree: restored, the window comes back
// to its place (ShowWindow, SW_RESTORE); Wine first reports a WM_MOVE where
// its icon would be, below the screen (258,1300 on a 1280 x 1024 screen).
#include <windows.h>

#include "journal.h"

static const RECT kMark = {10, 10, 40, 40};
static int firstWidth = -1;
static int firstHeight = -1;
static int firstX = 0;
static int firstY = 0;
static int lastX = 0;
static int lastY = 0;
static bool moved = false;
static bool probeNextPaint = false;

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    bool whole = ps.rcPaint.left == 0 && ps.rcPaint.top == 0 && ps.rcPaint.right == client.right &&
                 ps.rcPaint.bottom == client.bottom;
    Journal("WM_PAINT rcPaint %s, fErase %d", whole ? "the whole client area" : "a part", ps.fErase);
    // Without a class brush, erasing leaves the mark of the previous paint.
    if (probeNextPaint) Journal("  mark before drawing it again: %s", ColourText(GetPixel(hdc, 20, 20)));
    probeNextPaint = false;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(hdc, &kMark, red);
    DeleteObject(red);
    EndPaint(hwnd, &ps);
}

static void Size(WPARAM kind, int width, int height)
{
    if (firstWidth < 0) {
        firstWidth = width;
        firstHeight = height;
        Journal("WM_SIZE %s (first)", SizeKind(kind));
    } else if (kind == SIZE_MAXIMIZED) {
        Journal("WM_SIZE SIZE_MAXIMIZED, larger than the first: %s", YesNo(width > firstWidth && height > firstHeight));
    } else if (kind == SIZE_MINIMIZED) {
        Journal("WM_SIZE SIZE_MINIMIZED %d x %d", width, height);
    } else {
        Journal("WM_SIZE %s %+d x %+d", SizeKind(kind), width - firstWidth, height - firstHeight);
    }
}

// x and y are signed: a minimised window lies far to the upper left.
static void Move(int x, int y)
{
    if (moved && x == lastX && y == lastY) return;  // a WM_MOVE that moves nothing
    lastX = x;
    lastY = y;
    if (!moved) {
        moved = true;
        firstX = x;
        firstY = y;
        Journal("WM_MOVE (first)");
    } else if (x <= -10000 || y <= -10000) {
        Journal("WM_MOVE off the screen");
    } else {
        Journal("WM_MOVE %s", x == firstX && y == firstY ? "at its first place" : "elsewhere on the screen");
    }
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_SIZE:
        Size(wParam, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MOVE:
        Move(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_ERASEBKGND:
        Journal("WM_ERASEBKGND");
        break;  // default processing: no brush, nothing filled
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        Journal("WM_LBUTTONDOWN: the whole client area invalidated, to erase");
        probeNextPaint = true;
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSA classe;
    classe.style = CS_HREDRAW | CS_VREDRAW;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = NULL;
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "SIZE STATES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("SIZE STATES", "Tailles et \xE9tats", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
