// min_size: a window that keeps a smallest size through WM_GETMINMAXINFO
// (a frame of 300 x 200), sized by the user below it, then well above it;
// the window sized with AdjustWindowRect for a client area of 434 x 211;
// GetSystemMetrics and how its sizes relate to AdjustWindowRect's.
// Actions: the window made 300 pixels narrower and 150 lower, then 350
// wider and 200 higher than that; the close box.
// Journal: whether WM_GETMINMAXINFO comes before WM_CREATE, its defaults
// against GetSystemMetrics; after each resize, the client area against the
// smallest one the minimum frame leaves (AdjustWindowRect's borders
// taken off); relations and the metrics Windows fixes at 96 dpi, never the
// screen's size or where the window is.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

// Records system metrics and frame borders, then opens a window whose handler raises the smallest
// tracking size and compares each later client size with what that limit allows. Adjusted has to
// run before the window appears, because it computes smallestClient, which Sized compares against.
// WndProc feeds the shared state: WM_GETMINMAXINFO counts requests in limitsAsked, and WM_SIZE
// reports and clears that count. The journal holds mostly yes-or-no relations, so that it does not
// depend on the screen.
static const int kMinimumWidth = 300;
static const int kMinimumHeight = 200;
// Set by WM_CREATE, so it is still false if the limits are requested earlier during creation.
static bool created = false;
static bool firstLimits = true;
// Requests since the last journalled WM_SIZE, or since WinMain cleared it just before showing the
// window.
static int limitsAsked = 0;
static int sizes = 0;
static SIZE smallestClient = {0, 0};

// Has to see the structure as the system filled it in, so WndProc calls it on the first request
// only, before writing its own minimum.
static void Defaults(const MINMAXINFO* info)
{
    Journal("WM_GETMINMAXINFO before WM_CREATE: %s", YesNo(!created));
    Journal("default smallest frame is SM_CXMINTRACK x SM_CYMINTRACK: %s",
            YesNo(info->ptMinTrackSize.x == GetSystemMetrics(SM_CXMINTRACK) &&
                  info->ptMinTrackSize.y == GetSystemMetrics(SM_CYMINTRACK)));
    Journal("default largest frame at least the screen: %s",
            YesNo(info->ptMaxTrackSize.x >= GetSystemMetrics(SM_CXSCREEN) &&
                  info->ptMaxTrackSize.y >= GetSystemMetrics(SM_CYSCREEN)));
    Journal("default maximised frame at least the screen: %s",
            YesNo(info->ptMaxSize.x >= GetSystemMetrics(SM_CXSCREEN) && info->ptMaxSize.y >= GetSystemMetrics(SM_CYSCREEN)));
}

static void Sized(int width, int height)
{
    sizes++;
    // Returns without clearing limitsAsked, so the next WM_SIZE also counts requests made while
    // the window was being shown.
    if (sizes == 1) return;  // the first show
    Journal("WM_SIZE %d: WM_GETMINMAXINFO asked before it: %s", sizes, YesNo(limitsAsked > 0));
    // Shrinking past the limit should stop at it and give "equal" twice. With side and bottom
    // borders of 8 and a top of 31, that is a client area of 284 x 161.
    Journal("  client at the smallest: width %s, height %s",
            width == smallestClient.cx ? "equal" : width > smallestClient.cx ? "larger" : "smaller",
            height == smallestClient.cy ? "equal" : height > smallestClient.cy ? "larger" : "smaller");
    limitsAsked = 0;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_GETMINMAXINFO: {
        MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
        // The order matters: once the two assignments below have run, the default minimum is lost.
        if (firstLimits) Defaults(info);
        firstLimits = false;
        limitsAsked++;
        // Only the minimum is replaced; the maximum sizes keep the system's defaults. These are
        // frame sizes, borders and caption included, not client sizes.
        info->ptMinTrackSize.x = kMinimumWidth;
        info->ptMinTrackSize.y = kMinimumHeight;
        return 0;
    }
    case WM_CREATE:
        created = true;
        return 0;
    case WM_SIZE:
        Sized(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static void Metrics()
{
    Journal("screen not empty: %s", YesNo(GetSystemMetrics(SM_CXSCREEN) > 0 && GetSystemMetrics(SM_CYSCREEN) > 0));
    Journal("icon %d x %d, small icon %d x %d, cursor %d x %d", GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), GetSystemMetrics(SM_CXCURSOR),
            GetSystemMetrics(SM_CYCURSOR));
    Journal("border %d x %d", GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    Journal("scroll bars: vertical as wide as horizontal is high: %s",
            YesNo(GetSystemMetrics(SM_CXVSCROLL) == GetSystemMetrics(SM_CYHSCROLL)));
    Journal("double-click rectangle %d x %d", GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
    Journal("buttons swapped: %s, at least three buttons: %s", YesNo(GetSystemMetrics(SM_SWAPBUTTON) != 0),
            YesNo(GetSystemMetrics(SM_CMOUSEBUTTONS) >= 3));
    // GetSystemMetrics returns 0 when it fails, so an index it does not know can be checked this
    // way.
    Journal("unknown index gives 0: %s", YesNo(GetSystemMetrics(-12345) == 0));
}

// The borders AdjustWindowRect puts around a client rectangle, for a style.
static RECT Borders(DWORD style, BOOL menu)
{
    // The rectangle's size does not matter, as the borders do not depend on it. The result is a
    // RECT of thicknesses, not coordinates: if left moves from 100 to 92 and right from 500 to
    // 508, both fields are 8.
    RECT r = {100, 100, 500, 280};
    AdjustWindowRect(&r, style, menu);
    RECT borders = {100 - r.left, 100 - r.top, r.right - 500, r.bottom - 280};
    return borders;
}

static void Adjusted()
{
    RECT frame = Borders(WS_OVERLAPPEDWINDOW, FALSE);
    RECT menu = Borders(WS_OVERLAPPEDWINDOW, TRUE);
    RECT child = Borders(WS_CHILD | WS_BORDER, FALSE);
    RECT bare = Borders(WS_CHILD, FALSE);
    Journal("frame: left as right as bottom: %s", YesNo(frame.left == frame.right && frame.right == frame.bottom));
    // With a bottom border of 8 and a caption of 23, the top has to be 31.
    Journal("frame: top is the caption more: %s", YesNo(frame.top == frame.bottom + GetSystemMetrics(SM_CYCAPTION)));
    Journal("frame: sides at least SM_CXFRAME: %s", YesNo(frame.left >= GetSystemMetrics(SM_CXFRAME)));
    // Accepts a difference of either SM_CYMENU or SM_CYMENU + 1.
    Journal("menu: top higher by SM_CYMENU or one more: %s",
            YesNo(menu.top - frame.top == GetSystemMetrics(SM_CYMENU) || menu.top - frame.top == GetSystemMetrics(SM_CYMENU) + 1));
    Journal("menu: other sides as without: %s",
            YesNo(menu.left == frame.left && menu.right == frame.right && menu.bottom == frame.bottom));
    Journal("child with WS_BORDER: SM_CXBORDER each side: %s",
            YesNo(child.left == GetSystemMetrics(SM_CXBORDER) && child.top == GetSystemMetrics(SM_CYBORDER) &&
                  child.right == child.left && child.bottom == child.top));
    Journal("child without border: none: %s", YesNo(bare.left == 0 && bare.top == 0 && bare.right == 0 && bare.bottom == 0));
    RECT ex = {100, 100, 500, 280};
    AdjustWindowRectEx(&ex, WS_OVERLAPPEDWINDOW, FALSE, 0);
    Journal("AdjustWindowRectEx without extended style as AdjustWindowRect: %s",
            YesNo(100 - ex.left == frame.left && 100 - ex.top == frame.top && ex.right - 500 == frame.right));
    // Turns the minimum frame into the client size that WM_SIZE reports. The frame without a menu
    // is used because the window is created without one.
    smallestClient.cx = kMinimumWidth - frame.left - frame.right;
    smallestClient.cy = kMinimumHeight - frame.top - frame.bottom;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    Metrics();
    Adjusted();
    WNDCLASSA classe;
    // The structure is not zeroed, so all ten fields have to be set before RegisterClassA reads
    // them.
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "MIN SIZE";
    if (RegisterClassA(&classe) == 0) return 1;
    RECT wanted = {0, 0, 434, 211};
    // Grows the rectangle outwards, so left and top turn negative and the window's size has to be
    // taken as differences. With borders of 8 and a top of 31 it becomes -8, -31, 442, 219, a
    // frame of 450 x 250.
    AdjustWindowRect(&wanted, WS_OVERLAPPEDWINDOW, FALSE);
    // WM_GETMINMAXINFO and WM_CREATE are sent from inside this call, so the lines from Defaults
    // precede the two below.
    HWND hwnd = CreateWindowA("MIN SIZE", "Taille minimale", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              wanted.right - wanted.left, wanted.bottom - wanted.top, NULL, NULL, hInstance, NULL);
    RECT client, window;
    GetClientRect(hwnd, &client);
    GetWindowRect(hwnd, &window);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    Journal("client area from AdjustWindowRect's frame: %ld x %ld", client.right, client.bottom);
    Journal("frame as AdjustWindowRect's: %s",
            YesNo(window.right - window.left == wanted.right - wanted.left &&
                  window.bottom - window.top == wanted.bottom - wanted.top));
    // Creation has already requested the limits; without this reset, those requests would count
    // towards the first resize.
    limitsAsked = 0;
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
