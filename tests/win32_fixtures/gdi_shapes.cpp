// gdi_shapes: what a device context starts with, what SelectObject and the
// Set* functions give back, and which pixels the shapes, pens and brushes
// colour, read back with GetPixel. Everything happens in the first WM_PAINT;
// then the window closes itself.
// Actions: none. Journal: colours and handles compared with the stock ones.
// Normalisation: the dash and dot patterns are journaled as relations (the
// documentation gives no lengths); all else is exact. (System colours such
// as COLOR_SCROLLBAR are the desktop theme's, and are not journaled.)
// Where Wine and the documentation disagree: DeleteObject of a brush still
// selected into a DC returns zero per its documentation; Wine returns 1.
#include <windows.h>

#include "journal.h"

// Paint runs StateAndObjects, Lines, Shapes and Pixel on one paint DC, then takes two more DCs to
// see what outlives it. The order matters: StateAndObjects must find the DC untouched to report
// its defaults, the TRANSPARENT mode it sets is still in force when Lines draws broken lines, and
// the last check in Paint reads the pixel that Pixel set. The drawings keep to separate areas of
// the window, so nothing is cleared between them. WndProc destroys the window after this single
// pass.
static const COLORREF kRed = RGB(255, 0, 0);
static const COLORREF kGreen = RGB(0, 160, 0);
static const COLORREF kBlue = RGB(0, 0, 255);

// One Journal call here holds three ColourText results at once, within the four buffers that
// function cycles through. A fifth colour in the same call would overwrite the first.
static void Pixels(HDC hdc, const char* what, int x1, int y1, int x2, int y2, int x3, int y3)
{
    Journal("%s: (%d,%d) %s, (%d,%d) %s, (%d,%d) %s", what, x1, y1, ColourText(GetPixel(hdc, x1, y1)), x2, y2,
            ColourText(GetPixel(hdc, x2, y2)), x3, y3, ColourText(GetPixel(hdc, x3, y3)));
}

// The runs of pen-coloured pixels along row y from x to x + length.
static void Pattern(HDC hdc, const char* what, int x, int y, int length, COLORREF pen, int* longest, int* runs)
{
    *longest = 0;
    *runs = 0;
    int run = 0;
    // The loop goes one step past the last pixel, where inked is false without a read, so that a
    // run touching the end is closed too. With length 5 and pixels pen, pen, gap, pen, pen, the
    // runs close at i = 2 and i = 5, giving 2 runs and a longest of 2.
    for (int i = 0; i <= length; i++) {
        bool inked = i < length && GetPixel(hdc, x + i, y) == pen;
        if (inked) {
            run++;
        } else if (run > 0) {
            (*runs)++;
            if (run > *longest) *longest = run;
            run = 0;
        }
    }
    Journal("%s: starts with the pen %s, broken %s", what, YesNo(GetPixel(hdc, x, y) == pen), YesNo(*runs > 1));
}

static void StateAndObjects(HDC hdc)
{
    // Each Set function returns the value it replaces, so one call both reveals the default and
    // changes it. A new DC has black text, a white background colour and OPAQUE mode.
    Journal("SetTextColor -> previous %s", ColourText(SetTextColor(hdc, kBlue)));
    Journal("SetBkColor -> previous %s", ColourText(SetBkColor(hdc, kGreen)));
    Journal("SetBkMode -> previous %s", SetBkMode(hdc, TRANSPARENT) == OPAQUE ? "OPAQUE" : "other");
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kGreen);
    Journal("SelectObject(pen) -> previous is BLACK_PEN: %s", YesNo(SelectObject(hdc, pen) == GetStockObject(BLACK_PEN)));
    Journal("SelectObject(brush) -> previous is WHITE_BRUSH: %s",
            YesNo(SelectObject(hdc, brush) == GetStockObject(WHITE_BRUSH)));
    Journal("SelectObject(DEFAULT_GUI_FONT) -> previous is SYSTEM_FONT: %s",
            YesNo(SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT)) == GetStockObject(SYSTEM_FONT)));
    // Putting a stock pen back takes ours out of the DC, which is what lets the DeleteObject below
    // succeed.
    Journal("SelectObject(BLACK_PEN) -> previous is ours: %s", YesNo(SelectObject(hdc, GetStockObject(BLACK_PEN)) == pen));
    Journal("DeleteObject(pen no longer selected) -> %d", DeleteObject(pen));
    // The brush is still selected: the documentation says DeleteObject fails.
    Journal("DeleteObject(brush still selected) -> %d", DeleteObject(brush));
    // Once the white brush is selected ours is free, so this second DeleteObject releases it where
    // the first one refused. Its result is not journaled.
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

static void Lines(HDC hdc)
{
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(hdc, red);
    POINT before;
    MoveToEx(hdc, 10, 20, &before);
    LineTo(hdc, 60, 20);
    // LineTo leaves out its end point: (59,20) is the last red pixel and (60,20) keeps the
    // background, although the current position does move to (60,20).
    Pixels(hdc, "LineTo (10,20)-(60,20)", 10, 20, 59, 20, 60, 20);
    MoveToEx(hdc, 70, 10, &before);
    Journal("MoveToEx -> the previous position is where LineTo ended: %s", YesNo(before.x == 60 && before.y == 20));
    LineTo(hdc, 70, 40);
    Pixels(hdc, "LineTo (70,10)-(70,40)", 70, 10, 70, 39, 70, 40);
    SelectObject(hdc, old);
    DeleteObject(red);

    int dashLongest, dashRuns, dotLongest, dotRuns;
    // The background mode is still TRANSPARENT, so the gaps stay white. In OPAQUE mode they would
    // be filled with the green background colour set earlier.
    HPEN dash = CreatePen(PS_DASH, 1, kBlue);
    old = SelectObject(hdc, dash);
    MoveToEx(hdc, 10, 50, NULL);
    LineTo(hdc, 210, 50);
    // The line covers x = 10 to 209, so a length of 200 examines exactly its pixels.
    Pattern(hdc, "PS_DASH line", 10, 50, 200, kBlue, &dashLongest, &dashRuns);
    HPEN dot = CreatePen(PS_DOT, 1, kBlue);
    // The pen returned here is the dash pen and is ignored. The variable old still holds the DC's
    // first pen, which must go back before both pens are deleted.
    SelectObject(hdc, dot);
    MoveToEx(hdc, 10, 60, NULL);
    LineTo(hdc, 210, 60);
    Pattern(hdc, "PS_DOT line", 10, 60, 200, kBlue, &dotLongest, &dotRuns);
    Journal("dashes longer than dots: %s, more dots than dashes: %s", YesNo(dashLongest > dotLongest),
            YesNo(dotRuns > dashRuns));
    SelectObject(hdc, old);
    DeleteObject(dash);
    DeleteObject(dot);
}

static void Shapes(HDC hdc)
{
    HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH green = CreateSolidBrush(kGreen);
    HGDIOBJ oldPen = SelectObject(hdc, blue);
    HGDIOBJ oldBrush = SelectObject(hdc, green);
    Journal("Rectangle -> %d", Rectangle(hdc, 20, 80, 70, 120));
    // The right and bottom edges are exclusive: the outline runs from 20 to 69 across and 80 to
    // 119 down, so (70,120) is untouched. The next call checks that last row and column.
    Pixels(hdc, "Rectangle (20,80)-(70,120)", 20, 80, 45, 100, 70, 120);
    Pixels(hdc, "  its last row and column", 69, 119, 45, 119, 69, 100);
    Journal("Ellipse -> %d", Ellipse(hdc, 100, 80, 160, 120));
    // The centre shows the brush, while the two corners of the bounding box lie outside the curve
    // and keep the background.
    Pixels(hdc, "Ellipse (100,80)-(160,120)", 130, 100, 100, 80, 159, 119);
    Journal("  ellipse top and left edges in the pen: %s",
            YesNo(GetPixel(hdc, 130, 80) == kBlue && GetPixel(hdc, 100, 100) == kBlue));
    // The brush leaves the DC here but is deleted only after FrameRect, because FillRect and
    // FrameRect take it as an argument.
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(blue);

    RECT fill = {200, 80, 240, 120};
    Journal("FillRect -> %d", FillRect(hdc, &fill, green));
    Pixels(hdc, "FillRect (200,80)-(240,120)", 200, 80, 239, 119, 240, 120);
    RECT frame = {250, 80, 290, 120};
    Journal("FrameRect -> %d", FrameRect(hdc, &frame, green));
    // FrameRect draws a border one pixel wide with the brush and leaves the inside alone, so
    // (270,100) keeps the background.
    Pixels(hdc, "FrameRect (250,80)-(290,120)", 250, 80, 289, 119, 270, 100);
    DeleteObject(green);

    struct Stock {
        int object;
        const char* name;
    } brushes[] = {{BLACK_BRUSH, "BLACK_BRUSH"}, {DKGRAY_BRUSH, "DKGRAY_BRUSH"}, {GRAY_BRUSH, "GRAY_BRUSH"},
                   {LTGRAY_BRUSH, "LTGRAY_BRUSH"}, {WHITE_BRUSH, "WHITE_BRUSH"}, {NULL_BRUSH, "NULL_BRUSH"}};
    // The bound must match the number of entries in brushes. Each swatch is 20 pixels wide and
    // read at its middle: i = 2 fills x = 50 to 69 and reads x = 60. NULL_BRUSH paints nothing, so
    // its swatch shows the window's white.
    for (int i = 0; i < 6; i++) {
        RECT r = {10 + 20 * i, 130, 30 + 20 * i, 150};
        FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(brushes[i].object)));
        Journal("FillRect %s: %s", brushes[i].name, ColourText(GetPixel(hdc, 20 + 20 * i, 140)));
    }
}

static void Pixel(HDC hdc)
{
    // SetPixel returns the colour really set, which can differ from the one asked for on a display
    // with fewer colours.
    Journal("SetPixel -> %s", ColourText(SetPixel(hdc, 300, 20, RGB(10, 20, 30))));
    Journal("GetPixel -> %s", ColourText(GetPixel(hdc, 300, 20)));
    Journal("GetPixel outside the window -> %s", ColourText(GetPixel(hdc, 5000, 5000)));
    COLORREF colour = RGB(1, 2, 3);
    Journal("GetRValue, GetGValue, GetBValue of RGB(1,2,3): %d %d %d", GetRValue(colour), GetGValue(colour),
            GetBValue(colour));
}

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    StateAndObjects(hdc);
    Lines(hdc);
    Shapes(hdc);
    Pixel(hdc);
    EndPaint(hwnd, &ps);

    // A DC from GetDC starts afresh: its state is not the paint DC's.
    hdc = GetDC(hwnd);
    Journal("GetDC: SetTextColor -> previous %s", ColourText(SetTextColor(hdc, kRed)));
    Journal("GetDC: SetBkMode -> previous %s", SetBkMode(hdc, TRANSPARENT) == OPAQUE ? "OPAQUE" : "other");
    ReleaseDC(hwnd, hdc);
    hdc = GetDC(hwnd);
    // The previous DC was given red text, so black here shows that releasing it dropped the
    // change.
    Journal("after ReleaseDC: SetTextColor -> previous %s", ColourText(SetTextColor(hdc, kRed)));
    Journal("after ReleaseDC: the pixels stay: %s", ColourText(GetPixel(hdc, 300, 20)));
    ReleaseDC(hwnd, hdc);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT:
        Paint(hwnd);
        DestroyWindow(hwnd);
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
    // The structure is not zeroed, so each field has to be set below; one left out would hold
    // garbage.
    WNDCLASSA classe;
    // Without CS_OWNDC the window borrows a common DC, reset each time it is handed out. With that
    // style, the colours set in Paint would persist from one GetDC to the next.
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "GDI SHAPES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("GDI SHAPES", "Formes et couleurs", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
