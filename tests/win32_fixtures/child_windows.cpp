// child_windows: a window with two child windows of the program's own
// class, each painting itself in its colour. CREATESTRUCTA reaches each
// child's WM_CREATE; a click goes to the child under the pointer, in its
// own client coordinates, or to the window where no child is; MoveWindow
// moves a child within the window's client area (WM_MOVE, and no WM_SIZE
// for the same size); a hidden child lets the click through; destroying
// the window destroys the children, in Windows' order: the window hidden,
// WM_DESTROY to it and then to its children (which still exist),
// WM_NCDESTROY to the children before the window itself.
// Actions: a click on the first child, a click on the second (which moves
// the first lower), a click where the first was, a click on it where it now
// is, a right click on the window (which hides the second), a click where
// the second was, the close box.
// Journal: what each window hears of the above, and with each click
// whether the pixel under it, read through the DC of the window that got
// it, is that window's colour (a child's own, the window's COLOR_WINDOW).
// Normalisation: none.
#include <windows.h>

#include "journal.h"

struct Piece {
    const char* name;
    COLORREF colour;
};

static Piece first = {"first child", RGB(255, 0, 0)};
static Piece second = {"second child", RGB(0, 0, 255)};
static HWND fenetre;
static HWND premier;
static HWND deuxieme;

static const Piece* PieceOf(HWND hwnd)
{
    return reinterpret_cast<const Piece*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

static const char* Shows(HWND hwnd, int x, int y, COLORREF colour)
{
    HDC hdc = GetDC(hwnd);
    COLORREF seen = GetPixel(hdc, x, y);
    ReleaseDC(hwnd, hdc);
    return YesNo(seen == colour);
}

static void Created(HWND hwnd, const CREATESTRUCTA* cs)
{
    const Piece* piece = static_cast<const Piece*>(cs->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(piece));
    Journal("%s WM_CREATE: class \"%s\", the parent given %s, at %d,%d, %d x %d, id %d, WS_CHILD %s", piece->name,
            cs->lpszClass, YesNo(cs->hwndParent == GetParent(hwnd)), cs->x, cs->y, cs->cx, cs->cy,
            static_cast<int>(reinterpret_cast<UINT_PTR>(cs->hMenu)), YesNo((cs->style & WS_CHILD) != 0));
}

static void PaintPiece(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH brush = CreateSolidBrush(PieceOf(hwnd)->colour);
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK PieceProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Created(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        return 0;
    case WM_PAINT:
        PaintPiece(hwnd);
        return 0;
    case WM_SIZE:
        Journal("%s WM_SIZE %d x %d", PieceOf(hwnd)->name, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MOVE:
        Journal("%s WM_MOVE to %d,%d", PieceOf(hwnd)->name, static_cast<short>(LOWORD(lParam)),
                static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_LBUTTONDOWN: {
        int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
        Journal("%s WM_LBUTTONDOWN at %d,%d, its colour there: %s", PieceOf(hwnd)->name, x, y,
                Shows(hwnd, x, y, PieceOf(hwnd)->colour));
        if (hwnd == deuxieme) {
            BOOL moved = MoveWindow(premier, 20, 100, 100, 60, TRUE);
            Journal("MoveWindow(first child, 20, 100, 100 x 60) -> %d", moved);
        }
        return 0;
    }
    case WM_DESTROY:
        Journal("%s WM_DESTROY, the window still a window: %s", PieceOf(hwnd)->name, YesNo(IsWindow(fenetre) != 0));
        return 0;
    case WM_NCDESTROY:
        Journal("%s WM_NCDESTROY", PieceOf(hwnd)->name);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static HWND MakePiece(HWND parent, Piece* piece, int x, int id)
{
    return CreateWindowExA(0, "PIECE", piece->name, WS_CHILD | WS_VISIBLE, x, 20, 100, 60, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleA(NULL), piece);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        premier = MakePiece(hwnd, &first, 20, 1);
        deuxieme = MakePiece(hwnd, &second, 200, 2);
        Journal("children made: %s, %s", YesNo(premier != NULL), YesNo(deuxieme != NULL));
        return 0;
    case WM_LBUTTONDOWN: {
        int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
        Journal("window WM_LBUTTONDOWN at %d,%d, its background there: %s", x, y,
                Shows(hwnd, x, y, GetSysColor(COLOR_WINDOW)));
        return 0;
    }
    case WM_RBUTTONDOWN: {
        BOOL wasVisible = ShowWindow(deuxieme, SW_HIDE);
        Journal("ShowWindow(second child, SW_HIDE): was visible %s, IsWindowVisible %s", YesNo(wasVisible != 0),
                YesNo(IsWindowVisible(deuxieme) != 0));
        return 0;
    }
    case WM_DESTROY:
        Journal("window WM_DESTROY, visible %s, the children still windows: %s, %s",
                YesNo(IsWindowVisible(hwnd) != 0), YesNo(IsWindow(premier) != 0), YesNo(IsWindow(deuxieme) != 0));
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        Journal("window WM_NCDESTROY, the children gone: %s, %s", YesNo(IsWindow(premier) == 0),
                YesNo(IsWindow(deuxieme) == 0));
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = PieceProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.lpszClassName = "PIECE";
    if (RegisterClassA(&classe) == 0) return 1;
    classe.lpfnWndProc = WndProc;
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "CHILD WINDOWS";
    if (RegisterClassA(&classe) == 0) return 1;
    fenetre = CreateWindowA("CHILD WINDOWS", "Fen\xEAtres filles", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(fenetre, nCmdShow);
    UpdateWindow(fenetre);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
