// double_buffer: a double-buffered animation. A timer asks for a frame every
// 30 ms; each frame is drawn into a bitmap the size of the client area (made
// at WM_SIZE with CreateCompatibleBitmap of the window's DC, not of the
// memory DC) and copied to the window with one BitBlt, WM_ERASEBKGND doing
// nothing; the arrow keys move a square. Each first frame after a move, what
// the program observes: BitBlt's result, the square's pixels and its
// surroundings read back from the window with GetPixel, the buffer's size
// (GetObjectA) against the client area's.
// Actions: Right, Right, Down, Left, each followed by a wait; then the window
// is closed. Normalisation: the frames between moves are counted, not
// journaled (their number is the clock's).
#include <windows.h>

#include "journal.h"

static const int kSide = 20;
static int squareX = 20, squareY = 20;
static int shownX = -1, shownY = -1;  // where the last journaled frame had it
static int frames = 0, moves = 0;
static HDC buffer = NULL;
static HBITMAP bufferBits = NULL;
static HGDIOBJ bufferOld = NULL;
static int bufferWidth = 0, bufferHeight = 0;

static void MakeBuffer(HWND hwnd, int width, int height)
{
    if (buffer != NULL) {
        SelectObject(buffer, bufferOld);
        DeleteObject(bufferBits);
        DeleteDC(buffer);
    }
    HDC window = GetDC(hwnd);
    buffer = CreateCompatibleDC(window);
    bufferBits = CreateCompatibleBitmap(window, width, height);
    ReleaseDC(hwnd, window);
    bufferOld = SelectObject(buffer, bufferBits);
    bufferWidth = width;
    bufferHeight = height;
}

static void DrawFrame(HWND hwnd, HDC hdc)
{
    frames++;
    RECT all = {0, 0, bufferWidth, bufferHeight};
    FillRect(buffer, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(buffer, red);
    Rectangle(buffer, squareX, squareY, squareX + kSide, squareY + kSide);
    SelectObject(buffer, oldBrush);
    DeleteObject(red);
    char text[32];
    wsprintfA(text, "Image %d", frames);
    TextOutA(buffer, 5, bufferHeight - 20, text, lstrlenA(text));
    BOOL blitted = BitBlt(hdc, 0, 0, bufferWidth, bufferHeight, buffer, 0, 0, SRCCOPY);
    if (squareX == shownX && squareY == shownY) return;
    shownX = squareX;
    shownY = squareY;
    BITMAP info;
    GetObjectA(bufferBits, sizeof info, &info);
    RECT client;
    GetClientRect(hwnd, &client);
    Journal("frame with the square at (%d,%d): BitBlt %d, its border %s, inside %s, left of it %s, below it %s", squareX,
            squareY, blitted, ColourText(GetPixel(hdc, squareX, squareY)),
            ColourText(GetPixel(hdc, squareX + kSide / 2, squareY + kSide / 2)),
            ColourText(GetPixel(hdc, squareX - 1, squareY + kSide / 2)),
            ColourText(GetPixel(hdc, squareX + kSide / 2, squareY + kSide)));
    Journal("  the buffer: %d bits, the client area's size %s", info.bmBitsPixel,
            YesNo(info.bmWidth == client.right && info.bmHeight == client.bottom));
}

static void Move(HWND hwnd, const char* key, int dx, int dy)
{
    squareX += dx;
    squareY += dy;
    moves++;
    Journal("%s: the square goes to (%d,%d)", key, squareX, squareY);
    InvalidateRect(hwnd, NULL, FALSE);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        SetTimer(hwnd, 1, 30, NULL);
        return 0;
    case WM_SIZE:
        if (LOWORD(lParam) > 0 && HIWORD(lParam) > 0) MakeBuffer(hwnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_TIMER:
        InvalidateRect(hwnd, NULL, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the frame covers the whole client area: no flicker
    case WM_KEYDOWN:
        if (wParam == VK_RIGHT) Move(hwnd, "VK_RIGHT", 10, 0);
        if (wParam == VK_LEFT) Move(hwnd, "VK_LEFT", -10, 0);
        if (wParam == VK_DOWN) Move(hwnd, "VK_DOWN", 0, 10);
        if (wParam == VK_UP) Move(hwnd, "VK_UP", 0, -10);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        if (buffer != NULL) DrawFrame(hwnd, hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        KillTimer(hwnd, 1);
        Journal("frames drawn: more than the moves %s", YesNo(frames > moves));
        SelectObject(buffer, bufferOld);
        Journal("DeleteObject(the buffer, deselected) -> %d", DeleteObject(bufferBits));
        Journal("DeleteDC(the buffer's DC) -> %d", DeleteDC(buffer));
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
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "DOUBLE BUFFER";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("DOUBLE BUFFER", "Double tampon", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300,
                              200, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
