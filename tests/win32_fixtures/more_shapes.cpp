// more_shapes: the pixels Polyline, PolylineTo and Polygon colour, read back
// with GetPixel at chosen points: a polygon's edges and corners with and
// without a pen, a self-crossing star in the ALTERNATE and WINDING fill
// modes, SetPolyFillMode's results, the current position PolylineTo leaves,
// and the errors for too few points. Everything happens in the first
// WM_PAINT; then the window closes itself.
// Actions: none. Journal: exact pixels (client coordinates).
// Where Wine and the documentation disagree: nowhere in these cases.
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

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Lines(hdc);
        Polygons(hdc);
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
