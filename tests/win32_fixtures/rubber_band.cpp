// rubber_band: a rectangle dragged with the left button held and the mouse
// captured (SetCapture on the press, ReleaseCapture on the release), dragged
// past the window's upper-left corner: the captured window still hears the
// moves and the release, at negative client coordinates. The band is drawn
// in WM_PAINT with a black pen and a hollow brush (no ROP2 of its own).
// Then the right button pressed, dragged out and released there without a
// capture: the release is not the window's.
// Actions: a left press at 100,80, a move to -20,-30, the release there; a
// right press at 200,100, a move to -20,-30, the release there; a left
// click at 50,50; the close box.
// Journal: the press, what SetCapture returned and GetCapture gives, the
// last move before each release (GET_X_LPARAM and the bare LOWORD), the
// release, WM_CAPTURECHANGED and who it names, pixels of the band read back
// after its paint. Moves are journaled as the last one before a release:
// how many the desktop makes of one jump is not the program's.
// The window is placed away from the screen's corner, so that the pointer
// can go past its upper-left edge. SetCapture by the window that has the
// capture already: WM_CAPTURECHANGED to it, naming itself, as under Wine
// (the documentation only says the window losing the capture hears it).
// Normalisation: none.
#include <windows.h>
#include <windowsx.h>

#include "journal.h"

static HWND window = NULL;
static POINT anchor = {0, 0};
static POINT last = {0, 0};
static bool dragging = false;
static bool banded = false;

static void Band(HDC hdc)
{
    HGDIOBJ pen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    HGDIOBJ brush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, last.x, last.y, anchor.x + 1, anchor.y + 1);
    SelectObject(hdc, brush);
    SelectObject(hdc, pen);
}

static void Pressed(HWND hwnd, LPARAM lParam)
{
    anchor.x = GET_X_LPARAM(lParam);
    anchor.y = GET_Y_LPARAM(lParam);
    last = anchor;
    Journal("WM_LBUTTONDOWN at %d,%d", anchor.x, anchor.y);
    HWND before = SetCapture(hwnd);
    Journal("SetCapture returned %s", before == NULL ? "none" : before == hwnd ? "this window" : "another window");
    Journal("GetCapture is this window: %s", YesNo(GetCapture() == hwnd));
    Journal("SetCapture again returned this window: %s", YesNo(SetCapture(hwnd) == hwnd));
    dragging = true;
}

static void Released(const char* name, WPARAM wParam, LPARAM lParam)
{
    Journal("last move at %d,%d (LOWORD %u, HIWORD %u)", last.x, last.y, static_cast<unsigned>(LOWORD(MAKELPARAM(last.x, last.y))),
            static_cast<unsigned>(HIWORD(MAKELPARAM(last.x, last.y))));
    Journal("%s at %d,%d, left button held: %s", name, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
            YesNo((wParam & MK_LBUTTON) != 0));
}

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (banded) Band(hdc);
    EndPaint(hwnd, &ps);
    if (!banded || dragging) return;
    HDC dc = GetDC(hwnd);
    Journal("band's right edge at %d,40: %s", anchor.x, ColourText(GetPixel(dc, anchor.x, 40)));
    Journal("band's bottom edge at 40,%d: %s", anchor.y, ColourText(GetPixel(dc, 40, anchor.y)));
    Journal("inside the band at 40,40: %s", ColourText(GetPixel(dc, 40, 40)));
    Journal("outside the band at %d,40: %s", anchor.x + 1, ColourText(GetPixel(dc, anchor.x + 1, 40)));
    ReleaseDC(hwnd, dc);
    banded = false;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_LBUTTONDOWN:
        Pressed(hwnd, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        Journal("WM_RBUTTONDOWN at %d,%d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        last.x = GET_X_LPARAM(lParam);
        last.y = GET_Y_LPARAM(lParam);
        if (dragging) InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_LBUTTONUP:
        Released("WM_LBUTTONUP", wParam, lParam);
        if (!dragging) return 0;
        dragging = false;
        banded = true;
        Journal("ReleaseCapture returned %s", YesNo(ReleaseCapture() != FALSE));
        Journal("GetCapture after the release is none: %s", YesNo(GetCapture() == NULL));
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_RBUTTONUP:
        Released("WM_RBUTTONUP", wParam, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        Journal("WM_CAPTURECHANGED, the new capture: %s",
                lParam == 0 ? "none" : reinterpret_cast<HWND>(lParam) == hwnd ? "this window" : "another window");
        return 0;
    case WM_PAINT:
        if (dragging) banded = true;
        Paint(hwnd);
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
    classe.lpszClassName = "RUBBER BAND";
    if (RegisterClassA(&classe) == 0) return 1;
    window = CreateWindowA("RUBBER BAND", "Elastique", WS_OVERLAPPEDWINDOW, 300, 200, 450, 250,
                           NULL, NULL, hInstance, NULL);
    Journal("SetCapture of no window returned none: %s", YesNo(SetCapture(reinterpret_cast<HWND>(0x7FFF0)) == NULL));
    Journal("GetCapture before any press is none: %s", YesNo(GetCapture() == NULL));
    ShowWindow(window, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
