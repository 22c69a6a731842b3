// border_frames: WS_BORDER on a STATIC and on a multi-line EDIT, beside a
// STATIC without it: a one-pixel frame in the window frame's colour. On the
// static it lies outside the client area, which shrinks by it; the edit
// control takes WS_BORDER off its style as it is created and draws the
// line itself, at the edge of a client area as large as the window (Wine
// does so; Windows' documentation says nothing against it).
// Actions: a click on the window (once the controls are drawn), the close box.
// Journal: each control's GetWindowRect and GetClientRect sizes; on the
// click, through the window's DC, whether the pixel of the frame has
// GetSysColor(COLOR_WINDOWFRAME) and the pixel just inside it the control's
// background (COLOR_BTNFACE for a static, COLOR_WINDOW for an edit).
// Normalisation: none.
#include <windows.h>

#include "journal.h"

struct Piece {
    const char* name;
    HWND hwnd;
    int background;  // a COLOR_ index
};

static Piece pieces[3];

static HWND Control(HWND parent, const char* kind, const char* text, DWORD style, int x, int y, int width,
                    int height)
{
    HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent, NULL,
                                   NULL, NULL);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return control;
}

static void Sizes(const Piece& p)
{
    RECT frame, client;
    GetWindowRect(p.hwnd, &frame);
    GetClientRect(p.hwnd, &client);
    Journal("%s: window %ld x %ld, client %ld x %ld", p.name, frame.right - frame.left, frame.bottom - frame.top,
            client.right, client.bottom);
}

// The left edge of the control and the pixel after it, halfway down, as
// the window's DC reads them.
static void Pixels(HWND hwnd, const Piece& p)
{
    RECT frame;
    GetWindowRect(p.hwnd, &frame);
    POINT corner = {frame.left, frame.top};
    ScreenToClient(hwnd, &corner);
    int y = corner.y + (frame.bottom - frame.top) / 2;
    HDC hdc = GetDC(hwnd);
    COLORREF edge = GetPixel(hdc, corner.x, y);
    COLORREF inside = GetPixel(hdc, corner.x + 1, y);
    ReleaseDC(hwnd, hdc);
    Journal("%s: its left edge COLOR_WINDOWFRAME %s, its background %s; the pixel inside its background %s", p.name,
            YesNo(edge == GetSysColor(COLOR_WINDOWFRAME)), YesNo(edge == GetSysColor(p.background)),
            YesNo(inside == GetSysColor(p.background)));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        pieces[0] = {"static with WS_BORDER", Control(hwnd, "STATIC", "Cadre", SS_LEFT | WS_BORDER, 10, 10, 120, 40),
                     COLOR_BTNFACE};
        pieces[1] = {"static without", Control(hwnd, "STATIC", "Sans cadre", SS_LEFT, 150, 10, 120, 40), COLOR_BTNFACE};
        pieces[2] = {"multi-line edit with WS_BORDER",
                     Control(hwnd, "EDIT", "", ES_MULTILINE | WS_BORDER, 10, 70, 200, 60), COLOR_WINDOW};
        for (const Piece& p : pieces) Sizes(p);
        return 0;
    case WM_LBUTTONDOWN:
        for (const Piece& p : pieces) Pixels(hwnd, p);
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
    classe.lpszClassName = "BORDER FRAMES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("BORDER FRAMES", "Cadres", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                              NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
