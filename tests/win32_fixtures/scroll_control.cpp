// scroll_control: SCROLLBAR controls (SBS_HORZ, SBS_VERT), whose bar is
// SB_CTL: they tell their parent (WM_HSCROLL, WM_VSCROLL with the control
// in lParam) and the parent moves their position, from the mouse and, once
// the horizontal one has the keyboard, from the keys. The window has a
// horizontal bar of its own (WS_HSCROLL), which lowers its client area, and
// a child window of its own class has a vertical one (WS_VSCROLL).
// Actions: clicks on the horizontal control's right arrow, its track right
// of the thumb, its left arrow; a drag of its thumb to the right end; a
// click on the vertical control's lower arrow, one on the child's; a click in the client area
// (the program gives the horizontal control the keyboard); Left, Right,
// Page Up, Page Down, Home, End; the close box.
// Journal: the controls' bars read back and the documented clamping, the
// client height as the window's bar goes and comes, each
// WM_HSCROLL and WM_VSCROLL with whether it names the control, and the
// position the parent sets. Normalisation: none.
#include <windows.h>

#include "journal.h"

static HWND window = NULL;
static HWND across = NULL;  // the horizontal control, at 50, 50, 300 x 17
static HWND down = NULL;    // the vertical one, at 380, 20, 17 x 150
static HWND pane = NULL;    // the child with a bar, at 50, 120, 120 x 60

static const char* Code(WORD code, bool vertical)
{
    switch (code) {
    case SB_LINEUP: return vertical ? "SB_LINEUP" : "SB_LINELEFT";
    case SB_LINEDOWN: return vertical ? "SB_LINEDOWN" : "SB_LINERIGHT";
    case SB_PAGEUP: return vertical ? "SB_PAGEUP" : "SB_PAGELEFT";
    case SB_PAGEDOWN: return vertical ? "SB_PAGEDOWN" : "SB_PAGERIGHT";
    case SB_THUMBPOSITION: return "SB_THUMBPOSITION";
    case SB_THUMBTRACK: return "SB_THUMBTRACK";
    case SB_TOP: return vertical ? "SB_TOP" : "SB_LEFT";
    case SB_BOTTOM: return vertical ? "SB_BOTTOM" : "SB_RIGHT";
    case SB_ENDSCROLL: return "SB_ENDSCROLL";
    }
    return "other";
}

static void JournalInfo(HWND hwnd, int bar, const char* what)
{
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    info.nMin = info.nMax = info.nPos = info.nTrackPos = -1;
    info.nPage = 99;
    BOOL read = GetScrollInfo(hwnd, bar, &info);
    Journal("%s: GetScrollInfo %d, range %d to %d, page %u, pos %d", what, read, info.nMin, info.nMax, info.nPage,
            info.nPos);
}

static int SetBar(HWND hwnd, UINT mask, int low, int high, UINT page, int pos)
{
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = mask;
    info.nMin = low;
    info.nMax = high;
    info.nPage = page;
    info.nPos = pos;
    info.nTrackPos = 0;
    return SetScrollInfo(hwnd, SB_CTL, &info, TRUE);
}

// The parent moves the control's position (its own bar's, without one) as its request asks.
static void OnScroll(HWND control, WPARAM wParam, bool vertical)
{
    WORD code = LOWORD(wParam);
    bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    const char* name = control == across ? "the horizontal control" : control == down ? "the vertical control" : "no control";
    int bar = control != NULL ? SB_CTL : SB_HORZ;
    if (control == NULL) control = window;
    if (thumb) {
        Journal("%s %s at %d from %s", vertical ? "WM_VSCROLL" : "WM_HSCROLL", Code(code, vertical), HIWORD(wParam), name);
    } else {
        Journal("%s %s from %s", vertical ? "WM_VSCROLL" : "WM_HSCROLL", Code(code, vertical), name);
    }
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(control, bar, &info);
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK: pos = info.nTrackPos; break;
    case SB_THUMBPOSITION: pos = HIWORD(wParam); break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
    }
    int previous = SetScrollPos(control, bar, pos, TRUE);
    Journal("  SetScrollPos %d -> %d, now %d", pos, previous, GetScrollPos(control, bar));
}

// The child moves its own bar's position.
static LRESULT CALLBACK PaneProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg != WM_VSCROLL) return DefWindowProcA(hwnd, uMsg, wParam, lParam);
    Journal("the child's WM_VSCROLL %s, from its own bar: %s", Code(LOWORD(wParam), true), YesNo(lParam == 0));
    if (LOWORD(wParam) == SB_LINEDOWN) {
        int previous = SetScrollPos(hwnd, SB_VERT, GetScrollPos(hwnd, SB_VERT) + 1, TRUE);
        Journal("  SetScrollPos -> %d, now %d", previous, GetScrollPos(hwnd, SB_VERT));
    }
    return 0;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_HSCROLL:
        OnScroll(reinterpret_cast<HWND>(lParam), wParam, false);
        return 0;
    case WM_VSCROLL:
        OnScroll(reinterpret_cast<HWND>(lParam), wParam, true);
        return 0;
    case WM_SIZE:
        Journal("WM_SIZE");
        return 0;
    case WM_LBUTTONDOWN:
        Journal("WM_LBUTTONDOWN: the horizontal control takes the keyboard");
        SetFocus(across);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static void JournalFacts(HWND hwnd)
{
    JournalInfo(across, SB_CTL, "a new control's bar");
    JournalInfo(hwnd, SB_VERT, "a window without a vertical bar");
    JournalInfo(hwnd, SB_HORZ, "its horizontal bar");
    JournalInfo(across, SB_VERT, "the control's SB_VERT");
    RECT client;
    GetClientRect(across, &client);
    Journal("the horizontal control's client area: %d x %d", static_cast<int>(client.right), static_cast<int>(client.bottom));
    Journal("SetScrollInfo, range 0 to 0 -> %d", SetBar(across, SIF_RANGE, 0, 0, 0, 0));
    Journal("  visible: %s", YesNo(IsWindowVisible(across) != 0));
    Journal("SetScrollInfo, range 0 to 20, page 5, pos 100 -> %d", SetBar(across, SIF_ALL, 0, 20, 5, 100));
    Journal("SetScrollInfo, pos 0 -> %d", SetBar(across, SIF_POS, 0, 0, 0, 0));
    JournalInfo(across, SB_CTL, "  read back");
    Journal("SetScrollInfo of the vertical one, range 0 to 10, page 0 -> %d", SetBar(down, SIF_RANGE | SIF_PAGE, 0, 10, 0, 0));
    int low = -1, high = -1;
    BOOL read = GetScrollRange(down, SB_CTL, &low, &high);
    Journal("GetScrollRange of the vertical one -> %d, %d to %d", read, low, high);
    Journal("SetScrollPos of the vertical one, 12 -> %d", SetScrollPos(down, SB_CTL, 12, TRUE));
    Journal("  now %d", GetScrollPos(down, SB_CTL));
    Journal("SetScrollPos of the vertical one, 0 -> %d", SetScrollPos(down, SB_CTL, 0, TRUE));
    RECT before, after;
    GetClientRect(hwnd, &before);
    Journal("SetScrollRange of the window's bar, 0 to 0 -> %d", SetScrollRange(hwnd, SB_HORZ, 0, 0, TRUE));
    GetClientRect(hwnd, &after);
    Journal("  client area %+d x %+d", static_cast<int>(after.right - before.right), static_cast<int>(after.bottom - before.bottom));
    Journal("SetScrollRange of the window's bar, 0 to 50 -> %d", SetScrollRange(hwnd, SB_HORZ, 0, 50, TRUE));
    GetClientRect(hwnd, &after);
    Journal("  client area %+d x %+d", static_cast<int>(after.right - before.right), static_cast<int>(after.bottom - before.bottom));
    Journal("ShowScrollBar of the horizontal control, FALSE -> %d", ShowScrollBar(across, SB_CTL, FALSE));
    Journal("  visible: %s", YesNo(IsWindowVisible(across) != 0));
    Journal("ShowScrollBar of the horizontal control, TRUE -> %d", ShowScrollBar(across, SB_CTL, TRUE));
    Journal("  visible: %s", YesNo(IsWindowVisible(across) != 0));
    GetClientRect(pane, &client);
    Journal("the child's client area: %d x %d", static_cast<int>(client.right), static_cast<int>(client.bottom));
    JournalInfo(pane, SB_VERT, "the child's bar");
    Journal("ready");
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
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "SCROLL CONTROL";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("SCROLL CONTROL", "Barres", WS_OVERLAPPEDWINDOW | WS_HSCROLL, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    window = hwnd;
    across = CreateWindowA("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 50, 50, 300, 17, hwnd,
                           reinterpret_cast<HMENU>(101), hInstance, NULL);
    down = CreateWindowA("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 380, 20, 17, 150, hwnd,
                         reinterpret_cast<HMENU>(102), hInstance, NULL);
    classe.lpfnWndProc = PaneProc;
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "PANE";
    if (RegisterClassA(&classe) == 0) return 1;
    pane = CreateWindowA("PANE", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 50, 120, 120, 60, hwnd, reinterpret_cast<HMENU>(103),
                         hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    JournalFacts(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
