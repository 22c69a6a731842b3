// control_gaps: what the controls lesson's exercises lean on.
// - DrawTextA's & marks, drawn in the system font into a memory bitmap: per
//   case, whether the width shown (DT_CALCRECT) is that of the text without
//   its marks, whether ink lies below the baseline (the underline; none of
//   the letters has a descender) and, for a marked letter, whether that ink
//   lies under it alone;
// - EM_GETLINECOUNT of multi-line edits 100 pixels wide, words of ten letters
//   that fit one to a line: without ES_AUTOHSCROLL the edit wraps them, with it only CR LF
//   breaks lines;
// - WM_SYSCHAR from Alt with a letter or a digit (TranslateMessage), handed
//   on to DefWindowProcA;
// - a single-line edit 60 pixels wide without ES_AUTOHSCROLL, into which
//   more is typed than fits: what it kept, and its notifications;
// - EM_GETSEL after a click inside the text of an edit, and after one past
//   its end.
// Actions: Alt+x, Alt+Shift+x, Alt+1; a click in the narrow edit and 16
// m typed; a click 16 pixels into the caret edit's text, one near its
// right edge; the close box.
// Journal: facts as relations to the same run's GetTextExtentPoint32A and
// GetTextMetricsA (the system font's widths differ between Windows, Wine and
// the layer), so no count that depends on the font's widths.
// Normalisation: none.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "journal.h"

static const int kNarrow = 202;
static const int kCaret = 203;
static const char kTyped[] = "mmmmmmmmmmmmmmmm";  // one letter: what fits does not depend on which
static const char kCaretText[] = "abcdefghijkl";

static HWND narrow, caretEdit;
static WNDPROC caretProc;
static int clickX;
static int changes, maxTexts;

static int Extent(HDC dc, const char* text, int count)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, count, &size);
    return size.cx;
}

struct Prefixed {
    const char* text;
    UINT format;
    const char* shown;  // the text without its marks, as it should be measured
    int marked;         // the index in `shown` of the underlined letter, -1 none
};

static const Prefixed kPrefixed[] = {
    {"&W", 0, "W", 0},
    {"a&bc", 0, "abc", 1},
    {"&&W", 0, "&W", -1},
    {"&W", DT_NOPREFIX, "&W", -1},
    {"W", 0, "W", -1},
};

// Columns from `left` to `right` - 1 of the rows `top` to `bottom` - 1 that hold ink (not white).
static void InkColumns(HDC dc, int top, int bottom, int& left, int& right)
{
    left = 1000;
    right = -1;
    for (int y = top; y < bottom; y++) {
        for (int x = 0; x < 120; x++) {
            if (GetPixel(dc, x, y) == RGB(255, 255, 255)) continue;
            if (x < left) left = x;
            if (x + 1 > right) right = x + 1;
        }
    }
}

static void JournalPrefixes(HWND hwnd)
{
    HDC window = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, 120, 40);
    HGDIOBJ old = SelectObject(dc, bitmap);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    for (const Prefixed& p : kPrefixed) {
        RECT all = {0, 0, 120, 40};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        RECT box = {10, 5, 110, 35};
        DrawTextA(dc, p.text, -1, &box, p.format | DT_SINGLELINE | DT_CALCRECT);
        int shownWidth = Extent(dc, p.shown, static_cast<int>(std::strlen(p.shown)));
        bool measured = box.right - box.left == shownWidth;
        box = {10, 5, 110, 35};
        DrawTextA(dc, p.text, -1, &box, p.format | DT_SINGLELINE);
        int left, right;
        InkColumns(dc, 5 + metrics.tmAscent, 5 + metrics.tmHeight + 2, left, right);
        bool underlined = right > left;
        Journal("DrawTextA \"%s\" format 0x%X: measured without its marks %s, ink below the baseline %s", p.text,
                p.format, YesNo(measured), YesNo(underlined));
        if (p.marked < 0 || !underlined) continue;
        int from = 10 + Extent(dc, p.shown, p.marked), to = 10 + Extent(dc, p.shown, p.marked + 1);
        Journal("  under the marked letter only: %s, across most of it: %s", YesNo(left >= from - 1 && right <= to + 1),
                YesNo(right - left >= (to - from) / 2));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(hwnd, window);
}

struct Wrapped {
    DWORD style;
    const char* text;
};

static const Wrapped kWrapped[] = {
    {0, "abcdefghij abcdefghij abcdefghij"},
    {0, "abcdefghij\r\nabcdefghij abcdefghij abcdefghij"},
    {0, ""},
    {ES_AUTOHSCROLL, "abcdefghij abcdefghij abcdefghij"},
    {ES_AUTOHSCROLL, "abcdefghij\r\nabcdefghij abcdefghij abcdefghij"},
};

static void JournalLineCounts(HWND hwnd)
{
    HDC dc = GetDC(hwnd);
    Journal("one word fits 100 pixels: %s, two do: %s", YesNo(Extent(dc, "abcdefghij", 10) < 90),
            YesNo(Extent(dc, "abcdefghij abcdefghij", 21) <= 100));
    ReleaseDC(hwnd, dc);
    for (const Wrapped& w : kWrapped) {
        HWND edit = CreateWindowExA(0, "EDIT", w.text, WS_CHILD | WS_BORDER | ES_MULTILINE | w.style, 10, 150, 100, 60,
                                    hwnd, NULL, NULL, NULL);
        Journal("EM_GETLINECOUNT%s of \"%s\": %ld", w.style & ES_AUTOHSCROLL ? " (ES_AUTOHSCROLL)" : "", Shown(w.text),
                static_cast<long>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0)));
        DestroyWindow(edit);
    }
}

static void JournalSelection(const char* when)
{
    DWORD start = 0, end = 0;
    LRESULT both = SendMessageA(caretEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    HDC dc = GetDC(GetParent(caretEdit));  // the system font, as the edit's
    int length = static_cast<int>(std::strlen(kCaretText)), nearest = 0;
    for (int i = 0; i <= length; i++) {
        if (std::abs(Extent(dc, kCaretText, i) - clickX) < std::abs(Extent(dc, kCaretText, nearest) - clickX)) nearest = i;
    }
    ReleaseDC(GetParent(caretEdit), dc);
    Journal("%s: EM_GETSEL empty %s, returns both %s, caret at the end %s, within a character of the point %s", when,
            YesNo(start == end), YesNo(LOWORD(both) == start && HIWORD(both) == end),
            YesNo(end == static_cast<DWORD>(length)), YesNo(std::abs(static_cast<int>(end) - nearest) <= 1));
}

static LRESULT CALLBACK CaretProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_LBUTTONDOWN) clickX = static_cast<short>(LOWORD(lParam));
    LRESULT result = CallWindowProcA(caretProc, hwnd, uMsg, wParam, lParam);
    if (uMsg == WM_LBUTTONUP) JournalSelection(clickX < 60 ? "click in the text" : "click past the text");
    return result;
}

static void JournalNarrow()
{
    char text[64] = "";
    GetWindowTextA(narrow, text, sizeof text);
    int kept = static_cast<int>(std::strlen(text));
    RECT client;
    GetClientRect(narrow, &client);
    HDC dc = GetDC(GetParent(narrow));
    int width = Extent(dc, text, kept), more = Extent(dc, kTyped, kept + 1);
    ReleaseDC(GetParent(narrow), dc);
    Journal("narrow edit: kept a beginning of what was typed %s, all of it %s, fits its width %s, one more would not %s",
            YesNo(std::strncmp(text, kTyped, kept) == 0), YesNo(kept == 16), YesNo(width <= client.right),
            YesNo(more > client.right - 8));
    Journal("narrow edit: EN_CHANGE once per letter kept %s, once per letter typed %s", YesNo(changes == kept),
            YesNo(changes == 16));
    Journal("narrow edit: EN_MAXTEXT once per letter refused %s, none %s", YesNo(maxTexts == 16 - kept),
            YesNo(maxTexts == 0));
}

static void Build(HWND hwnd)
{
    JournalPrefixes(hwnd);
    JournalLineCounts(hwnd);
    CreateWindowExA(0, "STATIC", "&Nom :", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, hwnd, NULL, NULL, NULL);
    narrow = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 80, 10, 60, 22, hwnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kNarrow)), NULL, NULL);
    caretEdit = CreateWindowExA(0, "EDIT", kCaretText, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 80, 50, 200,
                                22, hwnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kCaret)), NULL, NULL);
    caretProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(caretEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CaretProc)));
    CreateWindowExA(0, "BUTTON", "&Valider", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 300, 10, 100, 30, hwnd, NULL,
                    NULL, NULL);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Build(hwnd);
        return 0;
    case WM_SYSCHAR:
        Journal("WM_SYSCHAR 0x%02X context %d", static_cast<unsigned>(wParam), static_cast<int>((lParam >> 29) & 1));
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == kNarrow && HIWORD(wParam) == EN_CHANGE) changes++;
        if (LOWORD(wParam) == kNarrow && HIWORD(wParam) == EN_MAXTEXT) maxTexts++;
        return 0;
    case WM_CLOSE:
        JournalNarrow();
        break;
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
    classe.lpszClassName = "CONTROL GAPS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("CONTROL GAPS", "Lacunes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                              NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
