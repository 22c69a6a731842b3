// mouse_input: the three buttons, the double click of a CS_DBLCLKS class,
// the wheel and the MK_* state that every button message carries in wParam.
// Actions: left, middle and right clicks; a double click; the left button
// held during a right click; Shift held during a left click; the wheel one
// notch up, then one notch down with Ctrl held; the close box.
// Journal: client coordinates of the button messages; for the wheel, its
// delta, its keys and its point, which Windows gives in screen coordinates,
// less the client area's origin that the last WM_MOVE gave. Moves are not
// journaled. Normalisation: none.
#include <windows.h>

#include "journal.h"

#include <cstring>

static int originX = 0;
static int originY = 0;

// The MK_* flags of wParam, by name.
static const char* Keys(WPARAM wParam)
{
    static char text[64];
    text[0] = '\0';
    const struct {
        WPARAM flag;
        const char* name;
    } flags[] = {{MK_LBUTTON, " MK_LBUTTON"}, {MK_MBUTTON, " MK_MBUTTON"}, {MK_RBUTTON, " MK_RBUTTON"},
                 {MK_SHIFT, " MK_SHIFT"},     {MK_CONTROL, " MK_CONTROL"}};
    for (int i = 0; i < 5; i++) {
        if (wParam & flags[i].flag) std::strcat(text, flags[i].name);
    }
    return text[0] != '\0' ? text + 1 : "none";
}

static void Button(const char* name, WPARAM wParam, LPARAM lParam)
{
    Journal("%s at %d,%d keys %s", name, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)),
            Keys(wParam));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_MOVE:
        originX = static_cast<short>(LOWORD(lParam));
        originY = static_cast<short>(HIWORD(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        Button("WM_LBUTTONDOWN", wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        Button("WM_LBUTTONUP", wParam, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        Button("WM_LBUTTONDBLCLK", wParam, lParam);
        return 0;
    case WM_MBUTTONDOWN:
        Button("WM_MBUTTONDOWN", wParam, lParam);
        return 0;
    case WM_MBUTTONUP:
        Button("WM_MBUTTONUP", wParam, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        Button("WM_RBUTTONDOWN", wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        Button("WM_RBUTTONUP", wParam, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        Journal("WM_MOUSEWHEEL delta %d (%d notch) keys %s at %d,%d of the client area",
                static_cast<short>(HIWORD(wParam)), static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA,
                Keys(LOWORD(wParam)), static_cast<short>(LOWORD(lParam)) - originX,
                static_cast<short>(HIWORD(lParam)) - originY);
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
    classe.style = CS_DBLCLKS;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "MOUSE INPUT";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("MOUSE INPUT", "Souris", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                              NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
