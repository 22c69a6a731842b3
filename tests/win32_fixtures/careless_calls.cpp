// careless_calls: slips a beginner makes, each journaled with what the
// program observes. Before the window shows: wsprintfA with %p, %Ix, %I64d
// and a %c of zero; a menu appended as its own drop-down, and two
// drop-downs of each other; 10,001 messages posted at once; brushes made
// and never deleted until one is refused. In the first WM_PAINT, a helper
// that takes a GetDC and gives it back between two uses of the paint DC,
// a DrawTextA on a device context of 0, and GetClientRect and EnableWindow
// of no window.
// Then the window destroys itself, and its WM_DESTROY calls DestroyWindow
// and sends WM_CLOSE again (a mix-up of WM_DESTROY and WM_CLOSE).
// Actions: none. Journal: results and relations. Normalisation: none.
// Where Wine and the documentation disagree: PostMessageA fails past
// 10,000 posted messages in a queue, per its documentation; Wine posts on.
// Creating GDI objects fails past the default quota of 10,000 per process;
// Wine makes 12,000 brushes.
#include <windows.h>

#include "journal.h"

static const COLORREF kRed = RGB(255, 0, 0);
static const COLORREF kBlue = RGB(0, 0, 255);

static int destroys = 0;  // the WM_DESTROY messages received

static void Formats()
{
    char text[64];
    int n = wsprintfA(text, "%p %s", reinterpret_cast<void*>(0xABC), "texte");
    Journal("wsprintfA %%p %%s -> %d \"%s\"", n, text);
    n = wsprintfA(text, "%Ix %s", static_cast<UINT_PTR>(255), "texte");
    Journal("wsprintfA %%Ix %%s -> %d \"%s\"", n, text);
    n = wsprintfA(text, "%I64d %s", static_cast<long long>(5), "texte");
    Journal("wsprintfA %%I64d %%s -> %d \"%s\"", n, text);
    n = wsprintfA(text, "a%cb", 0);
    Journal("wsprintfA a%%cb of 0 -> %d, bytes %02x %02x %02x", n, static_cast<unsigned char>(text[0]),
            static_cast<unsigned char>(text[1]), static_cast<unsigned char>(text[2]));
}

static void Menus(HWND hwnd)
{
    HMENU bar = CreateMenu();
    Journal("AppendMenuA(bar, MF_POPUP, bar) -> %d", AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(bar), "&Moi"));
    HMENU first = CreatePopupMenu();
    HMENU second = CreatePopupMenu();
    AppendMenuA(first, MF_STRING, 201, "&Un");
    Journal("AppendMenuA(first, MF_POPUP, second) -> %d",
            AppendMenuA(first, MF_POPUP, reinterpret_cast<UINT_PTR>(second), "&Second"));
    Journal("AppendMenuA(second, MF_POPUP, first) -> %d",
            AppendMenuA(second, MF_POPUP, reinterpret_cast<UINT_PTR>(first), "&Premier"));
    Journal("AppendMenuA(bar, MF_POPUP, first) -> %d",
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(first), "&Fichier"));
    Journal("SetMenu -> %d", SetMenu(hwnd, bar));
}

static void Posts(HWND hwnd)
{
    int posted = 0;
    while (posted < 10001 && PostMessageA(hwnd, WM_COMMAND, 500, 0)) posted++;
    Journal("PostMessageA: %d posted before FALSE", posted);
}

static void Brushes()
{
    static HBRUSH brushes[12000];
    int made = 0;
    while (made < 12000 && (brushes[made] = CreateSolidBrush(kBlue)) != NULL) made++;
    // A process of Windows holds a few objects of its own before the first brush.
    Journal("CreateSolidBrush: NULL after 9,900 to 10,000 brushes: %s", YesNo(made >= 9900 && made <= 10000));
    for (int i = 0; i < made; i++) DeleteObject(brushes[i]);
    HBRUSH again = CreateSolidBrush(kBlue);
    Journal("CreateSolidBrush after DeleteObject of them all: %s", YesNo(again != NULL));
    DeleteObject(again);
}

// A helper that draws with a DC of its own, as a beginner writes one.
static HDC Helper(HWND hwnd, HDC paintDc)
{
    HDC hdc = GetDC(hwnd);
    Journal("GetDC in WM_PAINT: a DC other than BeginPaint's: %s", YesNo(hdc != NULL && hdc != paintDc));
    SetPixel(hdc, 20, 20, kBlue);
    ReleaseDC(hwnd, hdc);
    return hdc;
}

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    SetTextColor(hdc, kRed);
    Helper(hwnd, hdc);
    Journal("after the helper, the paint DC's text colour: %s", ColourText(SetTextColor(hdc, kBlue)));
    Journal("after the helper, SetPixel on the paint DC -> %s", ColourText(SetPixel(hdc, 10, 10, kRed)));
    Journal("the helper's pixel: %s", ColourText(GetPixel(hdc, 20, 20)));
    RECT line = {0, 0, 100, 20};
    Journal("DrawTextA on a device context of 0 -> %d", DrawTextA(NULL, "texte", -1, &line, DT_SINGLELINE));
    Journal("GetClientRect of no window -> %d", GetClientRect(NULL, &line));
    Journal("EnableWindow of no window -> %d", EnableWindow(NULL, TRUE));
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    static bool painted = false;
    switch (uMsg) {
    case WM_PAINT:
        if (!painted) {
            painted = true;
            Paint(hwnd);
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    case WM_DESTROY: {
        // The slip: WM_DESTROY written as if it were WM_CLOSE. Only the
        // first one is journaled (Wine sends it again, to a depth of its own).
        int depth = ++destroys;
        if (depth == 1) Journal("WM_DESTROY");
        BOOL destroyed = DestroyWindow(hwnd);
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        if (depth == 1) Journal("DestroyWindow in WM_DESTROY -> %d", destroyed);
        PostQuitMessage(0);
        return 0;
    }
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
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "CARELESS CALLS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("CARELESS CALLS", "Maladresses", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    Formats();
    Menus(hwnd);
    Posts(hwnd);
    Brushes();
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    int commands = 0;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (msg.message == WM_COMMAND) commands++;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Journal("message loop ended with %d, after %d posted commands", static_cast<int>(msg.wParam), commands);
    return static_cast<int>(msg.wParam);
}
