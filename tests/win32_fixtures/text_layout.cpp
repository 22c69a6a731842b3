// text_layout: text measured with GetTextExtentPoint32A and DrawTextA
// DT_CALCRECT, and placed by TextOutA and DrawTextA exactly where those
// measures say; the window title read back; wsprintfA and the lstr*
// functions. Everything happens in the first WM_PAINT; then the window
// closes itself.
// Actions: none.
// Journal: the system font's line height exactly (16 px at 96 dpi); widths
// only as relations, since the desktop's font is not Windows'; the cell that
// an opaque background fills, read back with GetPixel at its corners.
// Normalisation: none beyond those relations.
#include <windows.h>

#include "journal.h"

#include <cstring>

static const COLORREF kCell = RGB(255, 0, 0);
static const COLORREF kPage = RGB(255, 255, 255);

static SIZE Extent(HDC hdc, const char* text)
{
    SIZE size;
    GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
    return size;
}

static void Measures(HDC hdc)
{
    SIZE word = Extent(hdc, "Bonjour");
    Journal("line height of the system font: %d", word.cy);
    Journal("aaaa twice as wide as aa: %s", YesNo(Extent(hdc, "aaaa").cx == 2 * Extent(hdc, "aa").cx));
    Journal("Bonjour wider than Bon: %s", YesNo(word.cx > Extent(hdc, "Bon").cx));
    Journal("Caf\\xE9 wider than Caf: %s", YesNo(Extent(hdc, "Caf\xE9").cx > Extent(hdc, "Caf").cx));

    HGDIOBJ old = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    Journal("DEFAULT_GUI_FONT no taller than SYSTEM_FONT: %s", YesNo(Extent(hdc, "Bonjour").cy <= word.cy));
    SelectObject(hdc, old);

    RECT one = {0, 0, 1000, 0};
    int height = DrawTextA(hdc, "Bonjour", -1, &one, DT_SINGLELINE | DT_CALCRECT);
    Journal("DT_CALCRECT one line: height returned = line height %s, rectangle = extent %s", YesNo(height == word.cy),
            YesNo(one.right == word.cx && one.bottom == word.cy));
    // As wide as the widest word: each word fits alone, no two together.
    int widest = 0;
    const char* words[] = {"un", "deux", "trois"};
    for (int i = 0; i < 3; i++) {
        if (Extent(hdc, words[i]).cx > widest) widest = Extent(hdc, words[i]).cx;
    }
    RECT narrow = {0, 0, widest, 0};
    height = DrawTextA(hdc, "un deux trois", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
    Journal("DT_CALCRECT DT_WORDBREAK: three lines %s, no wider than asked %s", YesNo(height == 3 * word.cy),
            YesNo(narrow.right <= widest));
}

// The first and last pixels of the opaque cell's colour along a row (or a
// column, when `down`) from `from`, `length` pixels long; -1 when none.
static void CellSpan(HDC hdc, int x, int y, int length, bool down, int* first, int* last)
{
    *first = *last = -1;
    for (int i = 0; i < length; i++) {
        int at = down ? y + i : x + i;
        if (GetPixel(hdc, down ? x : at, down ? at : y) != kCell) continue;
        if (*first < 0) *first = at;
        *last = at;
    }
}

static void Placement(HDC hdc)
{
    SetBkColor(hdc, kCell);
    SetBkMode(hdc, OPAQUE);
    // Spaces at both ends: the corners of the cell are background, not ink.
    SIZE cell = Extent(hdc, " A ");
    Journal("TextOutA -> %d", TextOutA(hdc, 10, 10, " A ", 3));
    Journal("TextOutA cell: corners in the background colour %s, nothing beyond %s",
            YesNo(GetPixel(hdc, 10, 10) == kCell && GetPixel(hdc, 9 + cell.cx, 9 + cell.cy) == kCell),
            YesNo(GetPixel(hdc, 10 + cell.cx, 10) == kPage && GetPixel(hdc, 10, 10 + cell.cy) == kPage));
    // Text laid out from its own measure starts where the previous one ends.
    SetBkColor(hdc, RGB(0, 0, 255));
    TextOutA(hdc, 10 + cell.cx, 10, " B ", 3);
    Journal("the next text starts where the extent ends: %s",
            YesNo(GetPixel(hdc, 9 + cell.cx, 10) == kCell && GetPixel(hdc, 10 + cell.cx, 10) == RGB(0, 0, 255)));
    SetBkColor(hdc, kCell);

    SetBkMode(hdc, TRANSPARENT);
    TextOutA(hdc, 200, 10, " A ", 3);
    Journal("TRANSPARENT leaves the background: %s", YesNo(GetPixel(hdc, 200, 10) == kPage));
    SetBkMode(hdc, OPAQUE);

    struct Box {
        UINT format;
        const char* name;
        RECT area;
    } boxes[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, "DT_LEFT | DT_TOP", {10, 50, 210, 90}},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, "DT_CENTER | DT_VCENTER", {10, 100, 210, 140}},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, "DT_RIGHT | DT_BOTTOM", {10, 150, 210, 190}},
    };
    for (int i = 0; i < 3; i++) {
        RECT area = boxes[i].area;
        int height = DrawTextA(hdc, " A ", -1, &area, boxes[i].format);
        int wantLeft = area.left, wantTop = area.top;
        if (boxes[i].format & DT_CENTER) wantLeft = area.left + (area.right - area.left - cell.cx) / 2;
        if (boxes[i].format & DT_RIGHT) wantLeft = area.right - cell.cx;
        if (boxes[i].format & DT_VCENTER) wantTop = area.top + (area.bottom - area.top - cell.cy) / 2;
        if (boxes[i].format & DT_BOTTOM) wantTop = area.bottom - cell.cy;
        // Along the cell's second row (leading, no ink) and through its first space.
        int left, right, top, bottom;
        CellSpan(hdc, area.left, wantTop + 1, area.right - area.left, false, &left, &right);
        CellSpan(hdc, wantLeft + 1, area.top, area.bottom - area.top, true, &top, &bottom);
        bool placed = left - wantLeft >= -1 && left - wantLeft <= 1 && top - wantTop >= -1 && top - wantTop <= 1;
        // The documented result: the text's height, or with DT_VCENTER and
        // DT_BOTTOM the offset from the rectangle's top to the text's bottom.
        int result = boxes[i].format & (DT_VCENTER | DT_BOTTOM) ? wantTop - area.top + cell.cy : cell.cy;
        Journal("DrawTextA %s -> as documented %s; cell at its place (within 1 px) %s, of the extent's size %s",
                boxes[i].name, YesNo(height - result >= -1 && height - result <= 1), YesNo(placed),
                YesNo(right - left + 1 == cell.cx && bottom - top + 1 == cell.cy));
    }
}

static void Strings()
{
    char text[64];
    int length = wsprintfA(text, "%d|%u|%x|%X|%5d|%-4d|%05d|%s|%c|%%", -12, 345u, 255, 255, 42, 7, 42, "mot", 'z');
    Journal("wsprintfA -> %d \"%s\"", length, text);
    length = wsprintfA(text, "%ld %lu %lx %3s.", -123456L, 123456UL, 0xABCDEFL, "ab");
    Journal("wsprintfA -> %d \"%s\"", length, text);
    char joined[32];
    Journal("lstrcpyA returns its destination: %s", YesNo(lstrcpyA(joined, "Caf") == joined));
    Journal("lstrcatA returns its destination: %s", YesNo(lstrcatA(joined, "\xE9 cr\xE8me") == joined));
    Journal("lstrlenA -> %d, of NULL -> %d", lstrlenA(joined), lstrlenA(NULL));
}

static void Title(HWND hwnd)
{
    SetWindowTextA(hwnd, "Caf\xE9 cr\xE8me");
    char title[64];
    int length = GetWindowTextA(hwnd, title, sizeof title);
    Journal("GetWindowTextA -> %d, the same bytes %s", length, YesNo(std::strcmp(title, "Caf\xE9 cr\xE8me") == 0));
    Journal("GetWindowTextLengthA -> %d", GetWindowTextLengthA(hwnd));
    char small[5];
    length = GetWindowTextA(hwnd, small, sizeof small);
    Journal("GetWindowTextA into 5 bytes -> %d, the first 4 bytes %s", length, YesNo(std::strcmp(small, "Caf\xE9") == 0));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Measures(hdc);
        Placement(hdc);
        EndPaint(hwnd, &ps);
        Strings();
        Title(hwnd);
        DestroyWindow(hwnd);
        return 0;
    }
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
    classe.lpszClassName = "TEXT LAYOUT";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("TEXT LAYOUT", "Mesures du texte", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
