// far_shapes: shapes and texts a slip sends far outside the window or to
// the ends of an int, and lines of text wider than 32,767 pixels, in the
// first WM_PAINT; then the window closes itself.
// Actions: none.
// Journal: each call's result, then a pixel of the window it leaves; each
// call returns at once (a hang meets the harness's time limit).
// Normalisation: none.
#include <windows.h>

#include <climits>

#include "journal.h"

// Shapes and then LongLines draw on the one DC of the first WM_PAINT, and WndProc destroys the
// window once they return. Each step makes one GDI call, stores its result and, except for the
// DrawTextA calls in Shapes, reads back one pixel to show what the call left. Clear whitens this
// 400 by 200 page between steps whose colours could be mistaken for each other. The points read
// back lie inside the page, whose right and bottom edges are exclusive.
static const RECT kPage = {0, 0, 400, 200};

static void Clear(HDC hdc)
{
    FillRect(hdc, &kPage, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

static void Shapes(HDC hdc)
{
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ oldBrush = SelectObject(hdc, grey);
    MoveToEx(hdc, 0, 10, NULL);
    BOOL done = LineTo(hdc, 2000000000, 10);
    Journal("LineTo to x = 2e9 -> %d, on it %s", done, ColourText(GetPixel(hdc, 50, 10)));
    // No Clear is needed first: this rectangle covers the whole page, the earlier line included,
    // with the grey brush.
    done = Rectangle(hdc, -1000000000, -1000000000, 1000000000, 1000000000);
    Journal("Rectangle 2e9 wide -> %d, inside %s", done, ColourText(GetPixel(hdc, 100, 100)));
    Clear(hdc);
    // The ellipse is centred on (0,0) with a radius of 30000, so (100,100) is deep inside it and
    // should show the brush, not the outline.
    done = Ellipse(hdc, -30000, -30000, 30000, 30000);
    Journal("Ellipse 60000 wide -> %d, inside %s", done, ColourText(GetPixel(hdc, 100, 100)));
    Clear(hdc);
    HPEN wide = CreatePen(PS_SOLID, 2000, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(hdc, wide);
    MoveToEx(hdc, 0, 0, NULL);
    // The pen reaches 1000 pixels to each side of the line. The point (150,50) is about 71 pixels
    // from the line's end at (100,100), so it should be red.
    done = LineTo(hdc, 100, 100);
    Journal("LineTo with a 2000-pixel pen -> %d, beside it %s", done, ColourText(GetPixel(hdc, 150, 50)));
    SelectObject(hdc, oldPen);
    DeleteObject(wide);
    // From here to the TextOutA call the shapes lie off the page or have no width, so a white page
    // makes a stray mark at (100,100) visible.
    Clear(hdc);
    done = Rectangle(hdc, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    Journal("Rectangle at INT_MAX -> %d, window %s", done, ColourText(GetPixel(hdc, 100, 100)));
    MoveToEx(hdc, INT_MAX, INT_MAX, NULL);
    // The distance from INT_MAX to INT_MIN is 4294967295, which does not fit in an int.
    done = LineTo(hdc, INT_MIN, INT_MAX);
    Journal("LineTo from INT_MAX to INT_MIN -> %d, window %s", done, ColourText(GetPixel(hdc, 100, 100)));
    done = Ellipse(hdc, INT_MIN, INT_MIN, INT_MIN, INT_MAX);
    Journal("Ellipse at INT_MIN -> %d, window %s", done, ColourText(GetPixel(hdc, 100, 100)));
    done = TextOutA(hdc, INT_MAX, INT_MAX, "Bonjour", 7);
    Journal("TextOutA at INT_MAX -> %d, window %s", done, ColourText(GetPixel(hdc, 100, 100)));
    RECT everywhere = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    int height = DrawTextA(hdc, "un deux trois", -1, &everywhere, DT_WORDBREAK);
    Journal("DrawTextA DT_WORDBREAK from INT_MIN to INT_MAX -> %d", height);
    // With DT_VCENTER the result is the offset from the rectangle's top to the text's bottom, not
    // the height of the text, so only its sign is journaled.
    height = DrawTextA(hdc, "Bonjour", -1, &everywhere, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    Journal("DrawTextA DT_VCENTER from INT_MIN to INT_MAX -> below the top %s", YesNo(height > 0));
    // DT_CALCRECT draws nothing and writes the measured size into this rectangle. A width of
    // INT_MAX leaves no reason to wrap, so the result is the height of one line.
    RECT measured = {0, 0, INT_MAX, 0};
    height = DrawTextA(hdc, "un deux trois", -1, &measured, DT_WORDBREAK | DT_CALCRECT);
    Journal("DrawTextA DT_CALCRECT to INT_MAX -> %d", height);
    SelectObject(hdc, oldBrush);
    DeleteObject(grey);
}

static void LongLines(HDC hdc)
{
    static char text[6001];
    // The pattern is the letters a to y and then a space: i = 24 gives 'y', i = 25 a space, i = 26
    // 'a' again.
    for (int i = 0; i < 6000; i++) text[i] = static_cast<char>(i % 26 == 25 ? ' ' : 'a' + i % 26);
    // In OPAQUE mode the text's cells are filled with blue, so the pixel read near the top of a
    // cell tells whether the text reached that column.
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(0, 0, 255));
    BOOL done = TextOutA(hdc, 0, 100, text, 6000);
    Journal("TextOutA of 6000 characters -> %d, its cell at the window's edge %s", done,
            ColourText(GetPixel(hdc, 399, 101)));
    // Without this, the blue left by TextOutA would still be on the page when DrawTextA is tested.
    Clear(hdc);
    RECT line = {0, 150, 400, 200};
    int height = DrawTextA(hdc, text, 6000, &line, DT_SINGLELINE);
    Journal("DrawTextA of 6000 characters -> %d, its cell at the rectangle's edge %s", height,
            ColourText(GetPixel(hdc, 399, 151)));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Shapes(hdc);
        LongLines(hdc);
        EndPaint(hwnd, &ps);
        // This comes after EndPaint, while the window still exists. It sends WM_DESTROY before it
        // returns, and the quit message posted there ends the loop.
        DestroyWindow(hwnd);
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
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "FAR SHAPES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("FAR SHAPES", "Loin dehors", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
