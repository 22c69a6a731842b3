// child_border: a child window of the program's own class with WS_BORDER:
// a one-pixel frame outside its client area, which shrinks by it; the
// frame is no part of the client area, so a click on it is no
// WM_LBUTTONDOWN, neither the child's nor its parent's.
// Actions: a click on the child's left frame, a click just inside it, a
// click on the window beside the child, the close box.
// Journal: the child's WM_SIZE, its frame and client sizes, each
// WM_LBUTTONDOWN, and on the window's click the pixels of the frame and of
// the child's first column as the window's DC reads them.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static HWND cadre;

static LRESULT CALLBACK FrameProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_SIZE:
        Journal("child WM_SIZE %d x %d", LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        Journal("child WM_LBUTTONDOWN at %d,%d", static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        cadre = CreateWindowExA(0, "CADRE", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 100, 60, hwnd, NULL,
                                GetModuleHandleA(NULL), NULL);
        return 0;
    case WM_LBUTTONDOWN: {
        Journal("window WM_LBUTTONDOWN at %d,%d", static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        HDC hdc = GetDC(hwnd);
        COLORREF frame = GetPixel(hdc, 20, 50);
        COLORREF inside = GetPixel(hdc, 21, 50);
        ReleaseDC(hwnd, hdc);
        Journal("the frame COLOR_WINDOWFRAME %s; the child's first column red %s",
                YesNo(frame == GetSysColor(COLOR_WINDOWFRAME)), YesNo(inside == RGB(255, 0, 0)));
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
    classe.lpfnWndProc = FrameProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.lpszClassName = "CADRE";
    if (RegisterClassA(&classe) == 0) return 1;
    classe.lpfnWndProc = WndProc;
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "CHILD BORDER";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("CHILD BORDER", "Cadre fille", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    RECT frame, client;
    GetWindowRect(cadre, &frame);
    GetClientRect(cadre, &client);
    Journal("child: window %ld x %ld, client %ld x %ld", frame.right - frame.left, frame.bottom - frame.top,
            client.right, client.bottom);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
