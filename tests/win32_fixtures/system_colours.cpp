// system_colours: the system colours, read with GetSysColor and painted
// with GetSysColorBrush and with COLOR_ values + 1 where a brush is
// expected; the class background (HBRUSH)(COLOR_BTNFACE + 1), the usual one
// of a window with controls.
// Actions: none (the window closes itself after its first paint).
// Journal: facts that do not depend on the desktop's colour scheme: for each
// COLOR_ index, whether a square filled with GetSysColorBrush (and with the
// index + 1) reads back with GetPixel as GetSysColor gives it, whether the
// brush is the same each time and still paints after DeleteObject (a system
// brush is not to be deleted); the client area's erased background read
// back as GetSysColor(COLOR_BTNFACE); past the last index, GetSysColor 0 and
// GetSysColorBrush NULL.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

struct Named {
    int index;
    const char* name;
};

static const Named kColours[] = {
    {COLOR_SCROLLBAR, "COLOR_SCROLLBAR"},
    {COLOR_BACKGROUND, "COLOR_BACKGROUND"},
    {COLOR_ACTIVECAPTION, "COLOR_ACTIVECAPTION"},
    {COLOR_INACTIVECAPTION, "COLOR_INACTIVECAPTION"},
    {COLOR_MENU, "COLOR_MENU"},
    {COLOR_WINDOW, "COLOR_WINDOW"},
    {COLOR_WINDOWFRAME, "COLOR_WINDOWFRAME"},
    {COLOR_MENUTEXT, "COLOR_MENUTEXT"},
    {COLOR_WINDOWTEXT, "COLOR_WINDOWTEXT"},
    {COLOR_CAPTIONTEXT, "COLOR_CAPTIONTEXT"},
    {COLOR_ACTIVEBORDER, "COLOR_ACTIVEBORDER"},
    {COLOR_INACTIVEBORDER, "COLOR_INACTIVEBORDER"},
    {COLOR_APPWORKSPACE, "COLOR_APPWORKSPACE"},
    {COLOR_HIGHLIGHT, "COLOR_HIGHLIGHT"},
    {COLOR_HIGHLIGHTTEXT, "COLOR_HIGHLIGHTTEXT"},
    {COLOR_BTNFACE, "COLOR_BTNFACE"},
    {COLOR_BTNSHADOW, "COLOR_BTNSHADOW"},
    {COLOR_GRAYTEXT, "COLOR_GRAYTEXT"},
    {COLOR_BTNTEXT, "COLOR_BTNTEXT"},
    {COLOR_INACTIVECAPTIONTEXT, "COLOR_INACTIVECAPTIONTEXT"},
    {COLOR_BTNHIGHLIGHT, "COLOR_BTNHIGHLIGHT"},
    {COLOR_3DDKSHADOW, "COLOR_3DDKSHADOW"},
    {COLOR_3DLIGHT, "COLOR_3DLIGHT"},
    {COLOR_INFOTEXT, "COLOR_INFOTEXT"},
    {COLOR_INFOBK, "COLOR_INFOBK"},
    {COLOR_HOTLIGHT, "COLOR_HOTLIGHT"},
    {COLOR_GRADIENTACTIVECAPTION, "COLOR_GRADIENTACTIVECAPTION"},
    {COLOR_GRADIENTINACTIVECAPTION, "COLOR_GRADIENTINACTIVECAPTION"},
    {COLOR_MENUHILIGHT, "COLOR_MENUHILIGHT"},
    {COLOR_MENUBAR, "COLOR_MENUBAR"},
};

static bool done = false;

// Fills a 10 x 10 square at x, y with the brush and reads its middle back.
static COLORREF Painted(HDC hdc, int x, int y, HBRUSH brush)
{
    RECT square = {x, y, x + 10, y + 10};
    FillRect(hdc, &square, brush);
    return GetPixel(hdc, x + 5, y + 5);
}

static void Check(HDC hdc, const Named& c, int x)
{
    COLORREF colour = GetSysColor(c.index);
    HBRUSH brush = GetSysColorBrush(c.index);
    bool byBrush = Painted(hdc, x, 10, brush) == colour;
    bool byIndex = Painted(hdc, x, 30, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(c.index + 1))) == colour;
    bool same = GetSysColorBrush(c.index) == brush;
    DeleteObject(brush);
    bool kept = Painted(hdc, x, 50, brush) == colour;
    Journal("%s: GetSysColorBrush paints it %s, index + 1 paints it %s, the same brush %s, kept after DeleteObject %s",
            c.name, YesNo(byBrush), YesNo(byIndex), YesNo(same), YesNo(kept));
}

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!done) {
        RECT client;
        GetClientRect(hwnd, &client);
        COLORREF face = GetSysColor(COLOR_BTNFACE);
        Journal("background COLOR_BTNFACE + 1: GetSysColor(COLOR_BTNFACE) at a corner %s, in the middle %s",
                YesNo(GetPixel(hdc, client.right - 1, client.bottom - 1) == face),
                YesNo(GetPixel(hdc, client.right / 2, client.bottom / 2) == face));
        int x = 10;
        for (const Named& c : kColours) {
            Check(hdc, c, x);
            x += 12;
        }
        Journal("past the last index (COLOR_MENUBAR + 1): GetSysColor %lu, GetSysColorBrush NULL %s",
                static_cast<unsigned long>(GetSysColor(COLOR_MENUBAR + 1)),
                YesNo(GetSysColorBrush(COLOR_MENUBAR + 1) == NULL));
        done = true;
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
    }
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT:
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
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = "SYSTEM COLOURS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("SYSTEM COLOURS", "Couleurs du syst\xE8me", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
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
