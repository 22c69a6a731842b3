// more_shapes: the pixels Polyline, PolylineTo, Polygon, PolyBezier,
// PolyBezierTo, RoundRect, Arc, Pie and Chord colour, read back
// with GetPixel at chosen points: a polygon's edges and corners with and
// without a pen, a self-crossing star in the ALTERNATE and WINDING fill
// modes, SetPolyFillMode's results, the current position PolylineTo leaves,
// and the errors for too few points; the six hatched brushes, an 8 x 8 cell
// of each from a corner off the 8-pixel grid, in OPAQUE and TRANSPARENT
// mode and in each filled shape; the dashed and dotted pens' pixels along
// lines, OPAQUE, TRANSPARENT and wider than 1 (solid, its ends left out: the
// layer's wide pens are squares per point, Wine's have round ends). Everything happens in the first
// WM_PAINT; then the window closes itself.
// Actions: none. Journal: exact pixels (client coordinates).
// Normalisation: a curve's pixels only where the flattening (which the
// documentation leaves open) cannot move them.
// Where Wine and the documentation disagree: PolyBezier neither uses nor
// updates the current position, per its documentation; Wine moves it to
// the curve's end.
#include <windows.h>

#include "journal.h"

static const COLORREF kRed = RGB(255, 0, 0);
static const COLORREF kGreen = RGB(0, 160, 0);
static const COLORREF kBlue = RGB(0, 0, 255);

static void Pixels(HDC hdc, const char* what, const POINT* points, int count)
{
    char line[640];
    int n = std::snprintf(line, sizeof line, "%s:", what);
    for (int i = 0; i < count && n < (int) sizeof line - 40; i++) {
        n += std::snprintf(line + n, sizeof line - n, " (%d,%d) %s", (int) points[i].x, (int) points[i].y,
                           ColourText(GetPixel(hdc, points[i].x, points[i].y)));
    }
    Journal("%s", line);
}

static void Lines(HDC hdc)
{
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(hdc, red);
    POINT zigzag[] = {{10, 10}, {40, 10}, {40, 30}, {70, 30}};
    MoveToEx(hdc, 5, 5, NULL);
    Journal("Polyline -> %d", Polyline(hdc, zigzag, 4));
    POINT seen[] = {{10, 10}, {39, 10}, {40, 10}, {40, 29}, {40, 30}, {69, 30}, {70, 30}};
    Pixels(hdc, "  pixels", seen, 7);
    POINT position;
    MoveToEx(hdc, 5, 5, &position);
    Journal("  the current position stays: (%d,%d)", (int) position.x, (int) position.y);
    POINT steps[] = {{5, 50}, {30, 50}};
    Journal("PolylineTo -> %d", PolylineTo(hdc, steps, 2));
    POINT stepSeen[] = {{5, 5}, {5, 49}, {5, 50}, {29, 50}, {30, 50}};
    Pixels(hdc, "  pixels", stepSeen, 5);
    MoveToEx(hdc, 0, 0, &position);
    Journal("  the current position is the last point: (%d,%d)", (int) position.x, (int) position.y);
    Journal("Polyline of one point -> %d, of none -> %d, PolylineTo of none -> %d", Polyline(hdc, zigzag, 1),
            Polyline(hdc, zigzag, 0), PolylineTo(hdc, zigzag, 0));
    SelectObject(hdc, old);
    DeleteObject(red);
}

static void Polygons(HDC hdc)
{
    HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH green = CreateSolidBrush(kGreen);
    HGDIOBJ oldPen = SelectObject(hdc, blue);
    HGDIOBJ oldBrush = SelectObject(hdc, green);
    POINT square[] = {{100, 10}, {140, 10}, {140, 40}, {100, 40}};
    Journal("Polygon square -> %d", Polygon(hdc, square, 4));
    POINT squareSeen[] = {{100, 10}, {140, 10}, {140, 40}, {100, 40}, {120, 25}, {139, 39}, {141, 25}, {120, 41}};
    Pixels(hdc, "  pixels", squareSeen, 8);

    SelectObject(hdc, GetStockObject(NULL_PEN));
    POINT bare[] = {{150, 10}, {190, 10}, {190, 40}, {150, 40}};
    Polygon(hdc, bare, 4);
    POINT bareSeen[] = {{150, 10}, {189, 10}, {190, 10}, {150, 39}, {150, 40}, {189, 39}, {170, 25}};
    Pixels(hdc, "Polygon square without a pen", bareSeen, 7);

    POINT triangle[] = {{200, 10}, {240, 50}, {200, 50}};
    Polygon(hdc, triangle, 3);
    POINT triangleSeen[] = {{201, 20}, {205, 20}, {219, 20}, {221, 20}, {210, 40}, {230, 45}, {239, 49}, {200, 49}};
    Pixels(hdc, "Polygon triangle without a pen", triangleSeen, 8);

    // A five-pointed star drawn in one stroke: its middle is inside twice.
    POINT star[] = {{300, 10}, {318, 66}, {270, 31}, {330, 31}, {282, 66}};
    Journal("SetPolyFillMode(WINDING) -> previous %d", SetPolyFillMode(hdc, WINDING));
    Polygon(hdc, star, 5);
    POINT starSeen[] = {{300, 40}, {300, 20}, {280, 33}, {300, 5}};
    Pixels(hdc, "Polygon star, WINDING", starSeen, 4);
    Journal("SetPolyFillMode(ALTERNATE) -> previous %d", SetPolyFillMode(hdc, ALTERNATE));
    RECT wipe = {260, 0, 340, 70};
    FillRect(hdc, &wipe, (HBRUSH) GetStockObject(WHITE_BRUSH));
    Polygon(hdc, star, 5);
    Pixels(hdc, "Polygon star, ALTERNATE", starSeen, 4);
    Journal("SetPolyFillMode(7) -> %d", SetPolyFillMode(hdc, 7));

    SelectObject(hdc, blue);
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    POINT hollow[] = {{100, 60}, {140, 60}, {140, 90}, {100, 90}};
    Polygon(hdc, hollow, 4);
    POINT hollowSeen[] = {{100, 60}, {120, 75}, {140, 90}};
    Pixels(hdc, "Polygon with NULL_BRUSH", hollowSeen, 3);
    Journal("Polygon of one point -> %d", Polygon(hdc, hollow, 1));
    POINT pair[] = {{150, 60}, {190, 60}};
    Journal("Polygon of two points -> %d", Polygon(hdc, pair, 2));
    POINT pairSeen[] = {{150, 60}, {189, 60}, {190, 60}};
    Pixels(hdc, "  pixels", pairSeen, 3);

    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(blue);
    DeleteObject(green);
}

// The pixels of a row from x, '#' in `ink`, '.' in `back`, ' ' in white, '?' otherwise.
static const char* Row(HDC hdc, int x, int y, int length, COLORREF ink, COLORREF back)
{
    static char row[128];
    int n = 0;
    for (int i = 0; i < length && n < 127; i++) {
        COLORREF c = GetPixel(hdc, x + i, y);
        row[n++] = c == ink ? '#' : c == back ? '.' : c == RGB(255, 255, 255) ? ' ' : '?';
    }
    row[n] = '\0';
    return row;
}

static void Hatches(HDC hdc)
{
    struct Style {
        int hatch;
        const char* name;
    } styles[] = {{HS_HORIZONTAL, "HS_HORIZONTAL"}, {HS_VERTICAL, "HS_VERTICAL"}, {HS_FDIAGONAL, "HS_FDIAGONAL"},
                  {HS_BDIAGONAL, "HS_BDIAGONAL"}, {HS_CROSS, "HS_CROSS"}, {HS_DIAGCROSS, "HS_DIAGCROSS"}};
    SetBkColor(hdc, kBlue);
    for (int i = 0; i < 6; i++) {
        HBRUSH brush = CreateHatchBrush(styles[i].hatch, kRed);
        // Not on a multiple of 8: the pattern keeps to the context's origin.
        RECT r = {13 + 20 * i, 101, 30 + 20 * i, 117};
        FillRect(hdc, &r, brush);
        Journal("FillRect %s from (%d,%d), OPAQUE:", styles[i].name, (int) r.left, (int) r.top);
        for (int y = 0; y < 8; y++) Journal("  %s", Row(hdc, r.left, r.top + y, 9, kRed, kBlue));
        DeleteObject(brush);
    }

    HBRUSH green = CreateSolidBrush(kGreen), cross = CreateHatchBrush(HS_CROSS, kRed);
    RECT under = {150, 100, 170, 120};
    FillRect(hdc, &under, green);
    SetBkMode(hdc, TRANSPARENT);
    FillRect(hdc, &under, cross);
    Journal("FillRect HS_CROSS over green, TRANSPARENT: %s", Row(hdc, 150, 104, 12, kRed, kGreen));
    SetBkMode(hdc, OPAQUE);
    HGDIOBJ oldBrush = SelectObject(hdc, cross);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    Rectangle(hdc, 180, 100, 200, 120);
    Journal("Rectangle with HS_CROSS, row 104: %s", Row(hdc, 180, 104, 12, kRed, kBlue));
    Ellipse(hdc, 210, 100, 240, 130);
    Journal("Ellipse with HS_CROSS, row 115: %s", Row(hdc, 218, 115, 12, kRed, kBlue));
    POINT triangle[] = {{250, 100}, {290, 100}, {250, 140}};
    Polygon(hdc, triangle, 3);
    Journal("Polygon with HS_CROSS, row 104: %s", Row(hdc, 250, 104, 12, kRed, kBlue));
    HRGN region = CreateRectRgn(300, 100, 320, 120);
    FillRgn(hdc, region, cross);
    Journal("FillRgn with HS_CROSS, row 104: %s", Row(hdc, 300, 104, 12, kRed, kBlue));
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(region);
    DeleteObject(green);
    DeleteObject(cross);
}

static void PenStyles(HDC hdc)
{
    struct Style {
        int style;
        const char* name;
    } styles[] = {{PS_DASH, "PS_DASH"}, {PS_DOT, "PS_DOT"}, {PS_DASHDOT, "PS_DASHDOT"}, {PS_DASHDOTDOT, "PS_DASHDOTDOT"}};
    SetBkColor(hdc, kBlue);
    for (int i = 0; i < 4; i++) {
        HPEN pen = CreatePen(styles[i].style, 1, kRed);
        HGDIOBJ old = SelectObject(hdc, pen);
        int y = 140 + 4 * i;
        MoveToEx(hdc, 10, y, NULL);
        LineTo(hdc, 70, y);
        Journal("%s, OPAQUE:      %s|", styles[i].name, Row(hdc, 10, y, 62, kRed, kBlue));
        MoveToEx(hdc, 80 + 4 * i, 140, NULL);
        LineTo(hdc, 80 + 4 * i, 200);
        char down[64];
        for (int k = 0; k < 62; k++) {
            COLORREF c = GetPixel(hdc, 80 + 4 * i, 140 + k);
            down[k] = c == kRed ? '#' : c == kBlue ? '.' : ' ';
        }
        down[62] = '\0';
        Journal("%s, downwards:   %s|", styles[i].name, down);
        SetBkMode(hdc, TRANSPARENT);
        MoveToEx(hdc, 110, y, NULL);
        LineTo(hdc, 170, y);
        Journal("%s, TRANSPARENT: %s|", styles[i].name, Row(hdc, 110, y, 62, kRed, kBlue));
        SetBkMode(hdc, OPAQUE);
        SelectObject(hdc, old);
        DeleteObject(pen);
        HPEN wide = CreatePen(styles[i].style, 3, kRed);
        old = SelectObject(hdc, wide);
        MoveToEx(hdc, 180, y, NULL);
        LineTo(hdc, 240, y);
        // Its ends aside (Windows rounds a wide pen's ends, the layer squares them).
        Journal("%s, 3 wide, no gap between its ends: %s", styles[i].name, Row(hdc, 182, y, 56, kRed, kBlue));
        SelectObject(hdc, old);
        DeleteObject(wide);
    }
}

static void Curves(HDC hdc)
{
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH green = CreateSolidBrush(kGreen);
    HGDIOBJ oldPen = SelectObject(hdc, red);
    POINT curve[] = {{260, 150}, {260, 190}, {300, 190}, {300, 150}};
    MoveToEx(hdc, 250, 140, NULL);
    Journal("PolyBezier -> %d", PolyBezier(hdc, curve, 4));
    POINT curveSeen[] = {{260, 150}, {300, 150}, {280, 180}, {280, 175}, {280, 185}, {280, 150}};
    Pixels(hdc, "  pixels", curveSeen, 6);
    POINT position;
    MoveToEx(hdc, 250, 140, &position);
    Journal("  the current position stays: (%d,%d)", (int) position.x, (int) position.y);
    Journal("PolyBezier of 3 points -> %d, of 5 -> %d", PolyBezier(hdc, curve, 3), PolyBezier(hdc, curve, 5));
    POINT rest[] = {{250, 200}, {290, 200}, {290, 205}};
    Journal("PolyBezierTo -> %d", PolyBezierTo(hdc, rest, 3));
    MoveToEx(hdc, 0, 0, &position);
    Journal("  the current position is the last point: (%d,%d)", (int) position.x, (int) position.y);
    Journal("PolyBezierTo of 2 points -> %d", PolyBezierTo(hdc, rest, 2));

    SelectObject(hdc, blue);
    HGDIOBJ oldBrush = SelectObject(hdc, green);
    Journal("RoundRect -> %d", RoundRect(hdc, 320, 150, 380, 200, 20, 20));
    POINT roundSeen[] = {{320, 150}, {350, 150}, {320, 175}, {350, 175}, {379, 175}, {380, 175}, {350, 199},
                         {350, 200}, {321, 151}, {325, 155}, {379, 199}};
    Pixels(hdc, "  pixels", roundSeen, 11);

    // Rays at 30 and 150 degrees from the centre (365,25): the top of the ellipse.
    Journal("Arc -> %d", Arc(hdc, 345, 5, 385, 45, 400, 5, 330, 5));
    POINT arcSeen[] = {{365, 5}, {345, 25}, {384, 25}, {365, 44}, {365, 25}};
    Pixels(hdc, "  pixels", arcSeen, 5);
    // Rays at -45 and 45 degrees from the centre (410,25): a wedge pointing right.
    Journal("Pie -> %d", Pie(hdc, 390, 5, 430, 45, 430, 45, 430, 5));
    POINT pieSeen[] = {{420, 25}, {400, 25}, {410, 15}, {429, 25}, {410, 25}, {410, 5}};
    Pixels(hdc, "  pixels", pieSeen, 6);
    Journal("Chord -> %d", Chord(hdc, 345, 50, 385, 90, 385, 50, 345, 50));
    POINT chordSeen[] = {{365, 53}, {365, 75}, {365, 50}, {365, 65}, {345, 70}};
    Pixels(hdc, "  pixels", chordSeen, 5);
    RECT wipe = {390, 50, 430, 90};
    FillRect(hdc, &wipe, (HBRUSH) GetStockObject(WHITE_BRUSH));
    Journal("Pie, the rays the other way -> %d", Pie(hdc, 390, 50, 430, 90, 430, 50, 430, 90));
    POINT bigSeen[] = {{420, 70}, {400, 70}, {410, 60}, {391, 70}};
    Pixels(hdc, "  pixels", bigSeen, 4);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteObject(green);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Lines(hdc);
        Polygons(hdc);
        Hatches(hdc);
        PenStyles(hdc);
        Curves(hdc);
        EndPaint(hwnd, &ps);
        DestroyWindow(hwnd);
        return 0;
    }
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
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "MORE SHAPES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("MORE SHAPES", "Autres formes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                              NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
