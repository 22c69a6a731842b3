// Device contexts and text: each window has one device context, whose
// drawing goes straight to the client area, with the defaults of a fresh
// context (system font, black text on an opaque white background).
#include "backend.h"
#include "trace.h"

using namespace win32;

// GetDC: the window's device context. No screen context: GetDC(NULL) gives NULL.
HDC WINAPI GetDC(HWND hWnd)
{
    Trace trace("GetDC");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    HDC dc = window != nullptr ? window->dc : nullptr;
    trace.resultHandle(dc);
    return dc;
}

// ReleaseDC: returns 1 when hDC is the window's context, else 0. There is
// nothing to free: a context is not used up by GetDC.
int WINAPI ReleaseDC(HWND hWnd, HDC hDC)
{
    Trace("ReleaseDC").handle("hWnd", hWnd).handle("hDC", hDC);
    const Window* window = FindWindow(hWnd);
    return window != nullptr && window->dc == hDC ? 1 : 0;
}

// TextOutA: draws the c bytes of lpString (Windows-1252) with their upper-left
// corner at x, y of the client area, every character included.
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c)
{
    Trace("TextOutA").handle("hdc", hdc).number("x", x).number("y", y).bytes("lpString", lpString, c).number("c", c);
    const Window* window = FindWindowOfDc(hdc);
    if (window == nullptr || lpString == nullptr || c < 0) return FALSE;
    TheBackend().textOut(*window, x, y, std::string(lpString, static_cast<size_t>(c)));
    return TRUE;
}
