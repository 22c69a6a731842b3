// The system class STATIC: a label. It keeps its font; its text and the
// rest are DefWindowProcA's. A click goes through it to its parent
// (focus.cpp).
#include "layer.h"

namespace win32 {

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        ControlView(hwnd)->face = COLOR_BTNFACE;
        return 0;
    }
    if (message == WM_SETFONT) {
        SetControlFont(hwnd, reinterpret_cast<HGDIOBJ>(wParam));
        return 0;
    }
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(ControlView(hwnd)->fontObject);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace win32
