// text_scroll: a text of 100 lines in a window with WS_VSCROLL, scrolled the
// way Windows requires: the bar only tells (WM_VSCROLL), the program moves
// the position (SetScrollInfo) and the pixels (ScrollWindowEx, which
// invalidates the uncovered strip), then paints that strip.
// Actions: a drag of the thumb from the top to the bottom arrow; clicks on
// the upper arrow, on the track above the thumb, on the lower arrow; the
// wheel one notch down and one up; a click on the track above the thumb;
// the close box.
// Journal: the bar's state read back (GetScrollInfo), the documented clamping
// of SetScrollInfo and SetScrollPos, the client width as the bar comes and
// goes (the window is sized first to a client area of 400 x 208, 13 lines
// of 16 pixels, so that nothing depends on the desktop's frame), each
// WM_VSCROLL, the update rectangle of each ScrollWindowEx (and the region
// one fills) and the rcPaint of
// the WM_PAINT that follows in lines, and the line whose pixels show where
// the text was moved. Normalisation: none.
#include <windows.h>

#include "journal.h"

static const int kLines = 100;
static const int kLineHeight = 16;
static const int kPage = 13;
static const int kClientWidth = 400;
static const int kClientHeight = kPage * kLineHeight;
static const int kMark = 8;  // each line's mark at the left, blue 100 + its number

static int first = 0;       // the line at the top of the client area
static bool sized = false;  // the window has its client area of 400 x 208

static const char* Code(WORD code)
{
    switch (code) {
    case SB_LINEUP: return "SB_LINEUP";
    case SB_LINEDOWN: return "SB_LINEDOWN";
    case SB_PAGEUP: return "SB_PAGEUP";
    case SB_PAGEDOWN: return "SB_PAGEDOWN";
    case SB_THUMBPOSITION: return "SB_THUMBPOSITION";
    case SB_THUMBTRACK: return "SB_THUMBTRACK";
    case SB_TOP: return "SB_TOP";
    case SB_BOTTOM: return "SB_BOTTOM";
    case SB_ENDSCROLL: return "SB_ENDSCROLL";
    }
    return "other";
}

static const char* RegionKind(int kind)
{
    switch (kind) {
    case ERROR: return "ERROR";
    case NULLREGION: return "NULLREGION";
    case SIMPLEREGION: return "SIMPLEREGION";
    case COMPLEXREGION: return "COMPLEXREGION";
    }
    return "other";
}

static void JournalInfo(HWND hwnd, const char* when)
{
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    BOOL read = GetScrollInfo(hwnd, SB_VERT, &info);
    Journal("%s: GetScrollInfo %d, range %d to %d, page %u, pos %d, trackpos %d", when, read, info.nMin, info.nMax,
            info.nPage, info.nPos, info.nTrackPos);
}

static void JournalWidth(HWND hwnd, const char* when)
{
    RECT client;
    GetClientRect(hwnd, &client);
    Journal("%s: client area %+d x %+d", when, static_cast<int>(client.right) - kClientWidth,
            static_cast<int>(client.bottom) - kClientHeight);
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
    return SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

// The line whose mark shows at that row of the client area, or what else shows there.
static void JournalRow(HWND hwnd, int y)
{
    HDC dc = GetDC(hwnd);
    COLORREF colour = GetPixel(dc, kMark / 2, y);
    ReleaseDC(hwnd, dc);
    if (GetRValue(colour) == 0 && GetGValue(colour) == 0 && GetBValue(colour) >= 100) {
        Journal("  row %d shows line %d", y, GetBValue(colour) - 100);
    } else {
        Journal("  row %d shows %s", y, ColourText(colour));
    }
}

// Moves the text so that `line` is at the top, as the bar's owner must.
static void ScrollTo(HWND hwnd, int line)
{
    int last = kLines - kPage;
    if (line < 0) line = 0;
    if (line > last) line = last;
    if (line == first) {
        Journal("  stays at line %d", first);
        return;
    }
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = line;
    int pos = SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    int dy = (first - line) * kLineHeight;
    first = line;
    RECT update;
    int kind = ScrollWindowEx(hwnd, 0, dy, NULL, NULL, NULL, &update, SW_INVALIDATE | SW_ERASE);
    Journal("  SetScrollInfo -> %d; ScrollWindowEx by %d lines -> %s, update lines %d to %d", pos, dy / kLineHeight,
            RegionKind(kind), static_cast<int>(update.top) / kLineHeight, static_cast<int>(update.bottom) / kLineHeight);
    if (dy < 0 && -dy < kClientHeight) JournalRow(hwnd, 0);
    if (dy > 0 && dy < kClientHeight) JournalRow(hwnd, kClientHeight - 1);
    UpdateWindow(hwnd);
}

static void OnScroll(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    WORD code = LOWORD(wParam);
    bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    SCROLLINFO info;
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, SB_VERT, &info);
    if (thumb) {
        Journal("WM_VSCROLL %s at %d, trackpos %d, pos %d, from the window's bar: %s", Code(code), HIWORD(wParam),
                info.nTrackPos, info.nPos, YesNo(lParam == 0));
    } else {
        Journal("WM_VSCROLL %s, from the window's bar: %s", Code(code), YesNo(lParam == 0));
    }
    switch (code) {
    case SB_LINEUP: ScrollTo(hwnd, first - 1); break;
    case SB_LINEDOWN: ScrollTo(hwnd, first + 1); break;
    case SB_PAGEUP: ScrollTo(hwnd, first - kPage); break;
    case SB_PAGEDOWN: ScrollTo(hwnd, first + kPage); break;
    case SB_THUMBTRACK: ScrollTo(hwnd, info.nTrackPos); break;
    case SB_THUMBPOSITION: ScrollTo(hwnd, HIWORD(wParam)); break;
    case SB_TOP: ScrollTo(hwnd, 0); break;
    case SB_BOTTOM: ScrollTo(hwnd, kLines - kPage); break;
    }
}

static void OnPaint(HWND hwnd)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    int top = paint.rcPaint.top / kLineHeight, bottom = (paint.rcPaint.bottom + kLineHeight - 1) / kLineHeight;
    Journal("WM_PAINT rcPaint lines %d to %d, x %d to %d, first line %d", static_cast<int>(paint.rcPaint.top) / kLineHeight,
            static_cast<int>(paint.rcPaint.bottom) / kLineHeight, static_cast<int>(paint.rcPaint.left),
            static_cast<int>(paint.rcPaint.right), first);
    for (int row = top; row < bottom && first + row < kLines; row++) {
        int line = first + row;
        HBRUSH mark = CreateSolidBrush(RGB(0, 0, 100 + line));
        RECT area = {0, row * kLineHeight, kMark, (row + 1) * kLineHeight};
        FillRect(dc, &area, mark);
        DeleteObject(mark);
        char text[32];
        int length = wsprintfA(text, "Ligne %d", line + 1);
        TextOutA(dc, kMark + 4, row * kLineHeight, text, length);
    }
    EndPaint(hwnd, &paint);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        JournalInfo(hwnd, "WM_CREATE, the default bar");
        return 0;
    case WM_SIZE:
        if (sized) Journal("WM_SIZE %+d x %+d", LOWORD(lParam) - kClientWidth, HIWORD(lParam) - kClientHeight);
        return 0;
    case WM_ERASEBKGND:
        if (sized) Journal("WM_ERASEBKGND");
        break;
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_VSCROLL:
        OnScroll(hwnd, wParam, lParam);
        return 0;
    case WM_MOUSEWHEEL: {
        int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
        Journal("WM_MOUSEWHEEL %d notch", notches);
        ScrollTo(hwnd, first - 3 * notches);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

// The frame sized around a client area of 400 x 208, whatever the desktop's frame.
static void SizeClientArea(HWND hwnd)
{
    RECT frame, client;
    GetWindowRect(hwnd, &frame);
    GetClientRect(hwnd, &client);
    int width = kClientWidth + (frame.right - frame.left) - client.right;
    int height = kClientHeight + (frame.bottom - frame.top) - client.bottom;
    SetWindowPos(hwnd, NULL, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    sized = true;
    JournalWidth(hwnd, "sized, with the bar");
}

static void JournalBarFacts(HWND hwnd)
{
    Journal("SetScrollInfo, range 0 to 9 within a page of 13 -> %d", SetBar(hwnd, SIF_RANGE | SIF_PAGE, 0, 9, kPage, 0));
    JournalWidth(hwnd, "  the bar hidden");
    JournalInfo(hwnd, "  read back");
    Journal("SetScrollInfo, the same with SIF_DISABLENOSCROLL -> %d",
            SetBar(hwnd, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 9, kPage, 0));
    JournalWidth(hwnd, "  the bar disabled");
    Journal("SetScrollInfo, range 0 to 99, page 13, pos 0 -> %d", SetBar(hwnd, SIF_ALL, 0, kLines - 1, kPage, 0));
    JournalWidth(hwnd, "  the bar");
    Journal("SetScrollInfo, pos 1000 -> %d", SetBar(hwnd, SIF_POS, 0, 0, 0, 1000));
    Journal("SetScrollInfo, pos -5 -> %d", SetBar(hwnd, SIF_POS, 0, 0, 0, -5));
    Journal("SetScrollInfo, pos 50 and page 500 -> %d", SetBar(hwnd, SIF_PAGE | SIF_POS, 0, 0, 500, 50));
    JournalInfo(hwnd, "  read back");
    JournalWidth(hwnd, "  a page over the whole range");
    Journal("SetScrollInfo, page 13 -> %d", SetBar(hwnd, SIF_PAGE, 0, 0, kPage, 0));
    Journal("SetScrollPos 40 -> %d", SetScrollPos(hwnd, SB_VERT, 40, TRUE));
    Journal("SetScrollPos 200 -> %d", SetScrollPos(hwnd, SB_VERT, 200, TRUE));
    Journal("GetScrollPos -> %d", GetScrollPos(hwnd, SB_VERT));
    Journal("SetScrollPos 0 -> %d", SetScrollPos(hwnd, SB_VERT, 0, TRUE));
    int low = -1, high = -1;
    BOOL read = GetScrollRange(hwnd, SB_VERT, &low, &high);
    Journal("GetScrollRange -> %d, %d to %d", read, low, high);
    SCROLLINFO info;
    info.cbSize = sizeof info - 1;
    info.fMask = SIF_ALL;
    Journal("GetScrollInfo, cbSize too small -> %d", GetScrollInfo(hwnd, SB_VERT, &info));
    info.cbSize = sizeof info;
    Journal("GetScrollInfo, no window -> %d", GetScrollInfo(reinterpret_cast<HWND>(0x7777), SB_VERT, &info));
    Journal("GetScrollInfo, NULL info -> %d", GetScrollInfo(hwnd, SB_VERT, NULL));
    Journal("ShowScrollBar FALSE -> %d", ShowScrollBar(hwnd, SB_VERT, FALSE));
    JournalWidth(hwnd, "  the bar hidden");
    JournalInfo(hwnd, "  read back");
    Journal("ShowScrollBar TRUE -> %d", ShowScrollBar(hwnd, SB_VERT, TRUE));
    JournalWidth(hwnd, "  the bar shown");
    Journal("EnableScrollBar ESB_DISABLE_BOTH -> %d", EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH));
    Journal("EnableScrollBar ESB_DISABLE_BOTH again -> %d", EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH));
    Journal("EnableScrollBar ESB_ENABLE_BOTH -> %d", EnableScrollBar(hwnd, SB_VERT, ESB_ENABLE_BOTH));
    Journal("SetScrollInfo, the widest range, the largest page, pos 5 -> %d",
            SetBar(hwnd, SIF_ALL, -2147483647 - 1, 2147483647, 0xFFFFFFFF, 5));
    JournalInfo(hwnd, "  read back");
    Journal("SetScrollInfo, the widest range, page 1000, pos 2147483647 -> %d",
            SetBar(hwnd, SIF_ALL, -2147483647 - 1, 2147483647, 1000, 2147483647));
    Journal("SetScrollInfo, back to 0 to 99, page 13, pos 0 -> %d", SetBar(hwnd, SIF_ALL, 0, kLines - 1, kPage, 0));
}

// ScrollWindowEx of `part` to the right and up, the uncovered strips (its
// left and its bottom) set into hrgnUpdate, then painted.
static void JournalUncoveredRegion(HWND hwnd, RECT part)
{
    HRGN strips = CreateRectRgn(0, 0, 0, 0);
    int kind = ScrollWindowEx(hwnd, 10, -kLineHeight, &part, &part, strips, NULL, SW_INVALIDATE);
    RECT box;
    int boxKind = GetRgnBox(strips, &box);
    Journal("ScrollWindowEx of 100 x 100 by 10 right and a line up into a region -> %s; its box %s %d,%d to %d,%d; "
            "holds 5,50 %s, 50,50 %s, 50,90 %s",
            RegionKind(kind), RegionKind(boxKind), static_cast<int>(box.left), static_cast<int>(box.top),
            static_cast<int>(box.right), static_cast<int>(box.bottom), YesNo(PtInRegion(strips, 5, 50)),
            YesNo(PtInRegion(strips, 50, 50)), YesNo(PtInRegion(strips, 50, 90)));
    DeleteObject(strips);
    UpdateWindow(hwnd);
}

// ScrollWindowEx and ScrollWindow on parts of the client area.
static void JournalScrollFacts(HWND hwnd)
{
    UpdateWindow(hwnd);
    RECT part = {0, 0, 100, 100};
    RECT update;
    int kind = ScrollWindowEx(hwnd, 0, -kLineHeight, &part, &part, NULL, &update, SW_INVALIDATE);
    Journal("ScrollWindowEx of 100 x 100 by a line up -> %s, update %d,%d to %d,%d", RegionKind(kind),
            static_cast<int>(update.left), static_cast<int>(update.top), static_cast<int>(update.right),
            static_cast<int>(update.bottom));
    UpdateWindow(hwnd);
    kind = ScrollWindowEx(hwnd, 0, 0, NULL, NULL, NULL, &update, SW_INVALIDATE);
    Journal("ScrollWindowEx by nothing -> %s, update empty: %s", RegionKind(kind), YesNo(update.right <= update.left || update.bottom <= update.top));
    JournalUncoveredRegion(hwnd, part);
    kind = ScrollWindowEx(reinterpret_cast<HWND>(0x7777), 0, 10, NULL, NULL, NULL, NULL, SW_INVALIDATE);
    Journal("ScrollWindowEx, no window -> %s", RegionKind(kind));
    kind = ScrollWindowEx(hwnd, -2147483647 - 1, 2147483647, NULL, NULL, NULL, &update, SW_INVALIDATE);
    Journal("ScrollWindowEx by the largest amounts -> %s, update %d,%d to %d,%d", RegionKind(kind),
            static_cast<int>(update.left), static_cast<int>(update.top), static_cast<int>(update.right),
            static_cast<int>(update.bottom));
    UpdateWindow(hwnd);
    Journal("ScrollWindow by a line down -> %d", ScrollWindow(hwnd, 0, kLineHeight, NULL, NULL));
    UpdateWindow(hwnd);
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateWindow(hwnd);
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
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "TEXT SCROLL";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("TEXT SCROLL", "Texte long", WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT,
                              CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    SizeClientArea(hwnd);
    ShowWindow(hwnd, nCmdShow);
    JournalBarFacts(hwnd);
    JournalScrollFacts(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
