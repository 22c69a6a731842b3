// The system class STATIC: a label. It keeps its font and, drawn, asks its
// parent for its colours (WM_PAINT); its text and the rest are
// DefWindowProcA's. A click goes through it to its parent
// (focus.cpp).
#include "layer.h"

namespace win32 {

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) return 0;
    if (message == WM_PAINT) {
        PaintControl(hwnd);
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
