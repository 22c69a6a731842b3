// paint_regions: which part of its client area Windows asks a window to
// paint, and what it erases first, for a class with a brush of its own and
// without CS_HREDRAW | CS_VREDRAW. Also: a class without CS_DBLCLKS gets a
// double click as two presses.
// Actions: the client area made 40 px wider, then 30 px higher, then back to
// its first size; a double click; a right click; the close box.
// Journal: sizes relative to the first WM_SIZE (the frame is the desktop's);
// rcPaint in client coordinates, those in the far half written from the
// first size (W0+40); colours read with GetPixel. Normalisation: none.
// Where Wine and the documentation disagree: GetPixel through the paint DC
// outside the update region, which BeginPaint clips to, is CLR_INVALID per
// the documentation of GetPixel; Wine returns the colour there.
#include <windows.h>

#include "journal.h"

static const COLORREF kClassColour = RGB(0, 128, 255);
static const RECT kMark = {10, 10, 60, 40};     // red, drawn at the first paint only
static const RECT kPatch = {100, 50, 150, 80};  // green, the same
static int firstWidth = -1;
static int firstHeight = -1;
static int paints = 0;
static int presses = 0;

static void FillWith(HDC hdc, const RECT* area, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, area, brush);
    DeleteObject(brush);
}

// A coordinate of rcPaint: as it is in the near half of the first client
// area, from the first width or height (W0, H0) beyond.
static const char* Coordinate(int value, int first, const char* name)
{
    static char texts[4][16];
    static int next = 0;
    char* text = texts[next++ % 4];
    if (value < first / 2) {
        std::snprintf(text, sizeof texts[0], "%d", value);
    } else {
        std::snprintf(text, sizeof texts[0], "%s%+d", name, value - first);
    }
    return text;
}

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    const RECT& r = ps.rcPaint;
    Journal("WM_PAINT rcPaint %s,%s-%s,%s fErase %d", Coordinate(r.left, firstWidth, "W0"),
            Coordinate(r.top, firstHeight, "H0"), Coordinate(r.right, firstWidth, "W0"),
            Coordinate(r.bottom, firstHeight, "H0"), ps.fErase);
    Journal("  middle of rcPaint: %s", ColourText(GetPixel(hdc, (r.left + r.right) / 2, (r.top + r.bottom) / 2)));
    // The paint DC is clipped to the update region: outside it GetPixel fails.
    if (r.left > 0) Journal("  left of rcPaint: %s", ColourText(GetPixel(hdc, r.left - 1, r.top)));
    if (r.top > 0) Journal("  above rcPaint: %s", ColourText(GetPixel(hdc, r.left, r.top - 1)));
    if (paints++ == 0) {
        FillWith(hdc, &kMark, RGB(255, 0, 0));
        FillWith(hdc, &kPatch, RGB(0, 255, 0));
    }
    EndPaint(hwnd, &ps);
    // A DC from GetDC is not clipped to the region: what the strips left.
    HDC window = GetDC(hwnd);
    Journal("  after EndPaint: mark %s, patch %s, new corner %s", ColourText(GetPixel(window, 35, 25)),
            ColourText(GetPixel(window, 125, 65)), ColourText(GetPixel(window, r.right - 1, r.bottom - 1)));
    ReleaseDC(hwnd, window);
}

static void Press(HWND hwnd)
{
    presses++;
    Journal("WM_LBUTTONDOWN %d", presses);
    if (presses == 1) {
        // Without erasing: the patch must still be green in the middle of rcPaint.
        InvalidateRect(hwnd, &kPatch, FALSE);
        Journal("UpdateWindow begins");
        UpdateWindow(hwnd);
        Journal("UpdateWindow returned");
    } else if (presses == 2) {
        InvalidateRect(hwnd, NULL, TRUE);
        ValidateRect(hwnd, NULL);
        Journal("invalidated, then validated: no WM_PAINT expected");
    }
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Journal("WM_CREATE");
        return 0;
    case WM_SIZE:
        if (firstWidth < 0) {
            firstWidth = LOWORD(lParam);
            firstHeight = HIWORD(lParam);
            Journal("WM_SIZE %s (first)", SizeKind(wParam));
        } else {
            Journal("WM_SIZE %s %+d x %+d", SizeKind(wParam), LOWORD(lParam) - firstWidth, HIWORD(lParam) - firstHeight);
        }
        return 0;
    case WM_ERASEBKGND:
        Journal("WM_ERASEBKGND");
        break;  // default processing fills with the class brush
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        Press(hwnd);
        return 0;
    case WM_LBUTTONUP:
        Journal("WM_LBUTTONUP");
        return 0;
    case WM_LBUTTONDBLCLK:
        Journal("WM_LBUTTONDBLCLK");
        return 0;
    case WM_RBUTTONDOWN:
        Journal("WM_RBUTTONDOWN: the whole client area invalidated, to erase");
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_CLOSE:
        Journal("WM_CLOSE");
        break;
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
    WNDCLASSEXA classe;
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hIconSm = NULL;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = CreateSolidBrush(kClassColour);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "PAINT REGIONS";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "PAINT REGIONS", "Zones \xE0 peindre", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
