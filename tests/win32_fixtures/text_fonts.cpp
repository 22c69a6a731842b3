// text_fonts: fonts made with CreateFontA and CreateFontIndirectA, read
// back with GetObjectA, GetTextFaceA and GetTextMetricsA, and measured with
// GetTextExtentPoint32A; faces mapped by pitch and family; the stock fonts;
// SetTextAlign's placements, read back with GetPixel and
// GetCurrentPositionEx; GetDeviceCaps and MulDiv; and WM_SETFONT /
// WM_GETFONT on the three control classes and on a window of
// DefWindowProcA. Everything happens in the first WM_PAINT; then the window
// closes itself.
// Actions: none.
// Journal: for Arial, Times New Roman and Courier New (drawn with their
// metric-compatible twins, Liberation Sans, Serif and Mono, under Wine as on
// the layer) the metrics exactly, as GDI scales the faces' design, and the
// face's name; text widths within 2 pixels of those of Windows' metrics
// (glyph advances are hinted at each size); the other faces only by pitch
// and family, and the stock fonts by pitch, height relations and their
// LOGFONTA (not their faces, which are Windows' bitmap fonts).
// Normalisation: none beyond those tolerances and relations.
// Where Wine and the documentation disagree: DeleteObject of a font still
// selected into a DC returns zero per its documentation; Wine deletes it.
// GetTextAlign returns GDI_ERROR when it fails; Wine gives 0 for a NULL hdc.
// Wine maps Times New Roman to Liberation Sans when the pitch and family
// asked are DEFAULT_PITCH | FF_DONTCARE (the CreateFontIndirectA case), where
// Windows' mapper goes by the face name first: that face is not journaled.
// GetTextMetricsA with a NULL TEXTMETRICA ends the program under Wine; the
// layer returns FALSE (not journaled).
#include <windows.h>

#include "journal.h"

#include <cstring>

static const COLORREF kCell = RGB(255, 0, 0);

static SIZE Extent(HDC hdc, const char* text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
    return size;
}

static int Near(long value, long expected, long tolerance)
{
    return value - expected <= tolerance && expected - value <= tolerance;
}

static HFONT Make(const char* face, int height, int weight, BOOL italic, DWORD pitchAndFamily)
{
    return CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitchAndFamily, face);
}

// The three faces a course uses most, with Windows' metrics at these sizes
// (their metric-compatible twins give the same), and the width of a text.
struct Face {
    const char* name;
    int height, weight;
    BOOL italic;
    DWORD pitchAndFamily;
    long width;  // of "Bonjour le monde"
};

static const Face kFaces[] = {
    {"Arial", -24, FW_BOLD, FALSE, VARIABLE_PITCH | FF_SWISS, 206},
    {"Times New Roman", -20, FW_NORMAL, TRUE, VARIABLE_PITCH | FF_ROMAN, 144},
    {"Courier New", -16, FW_NORMAL, FALSE, FIXED_PITCH | FF_MODERN, 160},
    {"Arial", 30, FW_NORMAL, FALSE, VARIABLE_PITCH | FF_SWISS, 212},
    {"Arial", 0, FW_NORMAL, FALSE, VARIABLE_PITCH | FF_SWISS, 112},
};

static void Measured(HDC hdc, const Face& f)
{
    TEXTMETRICA tm;
    BOOL got = GetTextMetricsA(hdc, &tm);
    char face[LF_FACESIZE];
    int length = GetTextFaceA(hdc, sizeof face, face);
    Journal("  GetTextMetricsA -> %d, GetTextFaceA -> %d \"%s\", into NULL -> %d", got, length, face,
            GetTextFaceA(hdc, 0, NULL));
    Journal("  tmHeight %d = tmAscent %d + tmDescent %d: %s; tmInternalLeading %d, tmExternalLeading %d",
            (int) tm.tmHeight, (int) tm.tmAscent, (int) tm.tmDescent, YesNo(tm.tmHeight == tm.tmAscent + tm.tmDescent),
            (int) tm.tmInternalLeading, (int) tm.tmExternalLeading);
    Journal("  tmAveCharWidth %d, tmMaxCharWidth %d, tmWeight %d, tmItalic %d, tmUnderlined %d, tmStruckOut %d",
            (int) tm.tmAveCharWidth, (int) tm.tmMaxCharWidth, (int) tm.tmWeight, tm.tmItalic, tm.tmUnderlined,
            tm.tmStruckOut);
    Journal("  tmPitchAndFamily 0x%02X, tmCharSet %d, characters %d to %d, default %d, break %d, tmOverhang %d, "
            "aspect %d/%d",
            tm.tmPitchAndFamily, tm.tmCharSet, tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar,
            (int) tm.tmOverhang, (int) tm.tmDigitizedAspectX, (int) tm.tmDigitizedAspectY);
    SIZE text = Extent(hdc, "Bonjour le monde");
    SIZE thin = Extent(hdc, "iiii"), wide = Extent(hdc, "MMMM");
    Journal("  Bonjour le monde: %ld px wide (within 2) %s, as high as the cell %s; iiii %s MMMM",
            f.width, YesNo(Near(text.cx, f.width, 2)), YesNo(text.cy == tm.tmHeight),
            thin.cx == wide.cx ? "as wide as" : thin.cx < wide.cx ? "narrower than" : "wider than");
    RECT box = {0, 0, 1000, 0};
    int height = DrawTextA(hdc, "Bonjour le monde", -1, &box, DT_SINGLELINE | DT_CALCRECT);
    Journal("  DrawTextA DT_CALCRECT: the cell's height %s, the extent's width %s", YesNo(height == tm.tmHeight),
            YesNo(box.right == text.cx && box.bottom == tm.tmHeight));
}

static void Fonts(HDC hdc)
{
    for (size_t i = 0; i < sizeof kFaces / sizeof kFaces[0]; i++) {
        const Face& f = kFaces[i];
        HFONT font = Make(f.name, f.height, f.weight, f.italic, f.pitchAndFamily);
        HGDIOBJ old = SelectObject(hdc, font);
        Journal("%s %d: made %s, SelectObject gave the system font %s", f.name, f.height, YesNo(font != NULL),
                YesNo(old == GetStockObject(SYSTEM_FONT)));
        Measured(hdc, f);
        LOGFONTA back;
        int size = GetObjectA(font, sizeof back, &back);
        Journal("  GetObjectA -> %d (NULL buffer: %d, into 10 bytes: %d): lfHeight %d, lfWidth %d, lfWeight %d, lfItalic %d, "
                "lfPitchAndFamily 0x%02X, lfFaceName \"%s\"",
                size, GetObjectA(font, 0, NULL), GetObjectA(font, 10, &back), (int) back.lfHeight, (int) back.lfWidth,
                (int) back.lfWeight, back.lfItalic, back.lfPitchAndFamily, back.lfFaceName);
        bool back_again = SelectObject(hdc, old) == font;
        BOOL deleted = DeleteObject(font);
        Journal("  SelectObject back gives it %s; DeleteObject -> %d", YesNo(back_again), deleted);
    }
}

// Faces Windows has and Debian packages only under other names, or not at
// all, and a face no machine has: the mapper gives a font of the pitch and
// family asked.
static void Mapped(HDC hdc)
{
    struct Case {
        const char* name;
        DWORD pitchAndFamily;
    } cases[] = {
        {"Verdana", VARIABLE_PITCH | FF_SWISS},       {"Consolas", FIXED_PITCH | FF_MODERN},
        {"Comic Sans MS", VARIABLE_PITCH | FF_SCRIPT}, {"Segoe UI", VARIABLE_PITCH | FF_SWISS},
        {"Police inconnue", FIXED_PITCH | FF_MODERN},  {"Police inconnue", VARIABLE_PITCH | FF_ROMAN},
        {"", FIXED_PITCH | FF_MODERN},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        HFONT font = Make(cases[i].name, -16, FW_NORMAL, FALSE, cases[i].pitchAndFamily);
        HGDIOBJ old = SelectObject(hdc, font);
        TEXTMETRICA tm;
        GetTextMetricsA(hdc, &tm);
        bool fixed = Extent(hdc, "iiii").cx == Extent(hdc, "MMMM").cx;
        Journal("\"%s\" 0x%02X: made %s; %s pitch, of family 0x%02X; tmHeight = tmAscent + tmDescent %s",
                cases[i].name, (unsigned) cases[i].pitchAndFamily, YesNo(font != NULL), fixed ? "fixed" : "variable",
                tm.tmPitchAndFamily & 0xF0, YesNo(tm.tmHeight == tm.tmAscent + tm.tmDescent));
        SelectObject(hdc, old);
        DeleteObject(font);
    }
    // A height no screen shows: made and drawn all the same.
    HFONT huge = Make("Arial", -100000, FW_NORMAL, FALSE, VARIABLE_PITCH | FF_SWISS);
    HGDIOBJ old = SelectObject(hdc, huge);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    Journal("Arial -100000: made %s, GetTextMetricsA -> %d, TextOutA -> %d", YesNo(huge != NULL),
            GetTextMetricsA(hdc, &tm), TextOutA(hdc, 0, 0, "A", 1));
    SelectObject(hdc, old);
    DeleteObject(huge);
}

// A width asked (lfWidth): the average character width, the glyphs widened
// or narrowed to it, the height unchanged.
static void Widths(HDC hdc)
{
    HFONT natural = CreateFontA(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ old = SelectObject(hdc, natural);
    TEXTMETRICA plain;
    GetTextMetricsA(hdc, &plain);
    SIZE text = Extent(hdc, "Bonjour le monde");
    SelectObject(hdc, old);
    DeleteObject(natural);
    const int widths[] = {20, 6};
    for (int i = 0; i < 2; i++) {
        HFONT font = CreateFontA(-20, widths[i], 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        old = SelectObject(hdc, font);
        TEXTMETRICA tm;
        GetTextMetricsA(hdc, &tm);
        SIZE scaled = Extent(hdc, "Bonjour le monde");
        // The text's width in proportion to the average widths, within 10 % (each glyph's advance is rounded).
        double expected = (double) text.cx * tm.tmAveCharWidth / plain.tmAveCharWidth;
        double off = scaled.cx - expected;
        Journal("Arial -20 width %d (natural %d): tmAveCharWidth %d, tmHeight unchanged %s, text in proportion %s",
                widths[i], (int) plain.tmAveCharWidth, (int) tm.tmAveCharWidth, YesNo(tm.tmHeight == plain.tmHeight),
                YesNo(off <= expected * 0.1 && -off <= expected * 0.1));
        SelectObject(hdc, old);
        DeleteObject(font);
    }
}

static void Indirect(HDC hdc)
{
    LOGFONTA logical;
    std::memset(&logical, 0, sizeof logical);
    logical.lfHeight = -18;
    logical.lfUnderline = TRUE;
    logical.lfStrikeOut = TRUE;
    logical.lfItalic = TRUE;
    lstrcpyA(logical.lfFaceName, "Times New Roman");
    HFONT font = CreateFontIndirectA(&logical);
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    Journal("CreateFontIndirectA Times New Roman -18 italic, underlined, struck out: made %s; tmItalic %d, "
            "tmUnderlined %d, tmStruckOut %d, em %d",
            YesNo(font != NULL), tm.tmItalic, tm.tmUnderlined, tm.tmStruckOut, (int) (tm.tmHeight - tm.tmInternalLeading));
    // Underline and strike-out: ink across the whole cell's width, on rows of their own.
    SetBkMode(hdc, TRANSPARENT);
    SIZE blank = Extent(hdc, "      ");
    TextOutA(hdc, 300, 400, "      ", 6);
    int lines = 0;
    for (int row = 400; row < 400 + blank.cy; row++) {
        if (GetPixel(hdc, 300 + blank.cx / 2, row) != RGB(255, 255, 255)) lines++;
    }
    SetBkMode(hdc, OPAQUE);
    Journal("  spaces drawn: rows of ink under and through them %s", YesNo(lines >= 2));
    Journal("  DeleteObject while selected -> %d", DeleteObject(font));
    SelectObject(hdc, old);
    BOOL deleted = DeleteObject(font);
    Journal("  DeleteObject -> %d, again -> %d", deleted, DeleteObject(font));
    Journal("CreateFontIndirectA(NULL) -> %s; GetObjectA of a deleted font -> %d", CreateFontIndirectA(NULL) == NULL ? "NULL" : "a font",
            GetObjectA(font, sizeof logical, &logical));
    Journal("GetTextMetricsA of a NULL hdc -> %d", GetTextMetricsA(NULL, &tm));
}

static void Stocks(HDC hdc)
{
    TEXTMETRICA system;
    GetTextMetricsA(hdc, &system);
    const int stocks[] = {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, OEM_FIXED_FONT,
                          SYSTEM_FIXED_FONT, DEVICE_DEFAULT_FONT};
    const char* names[] = {"SYSTEM_FONT", "DEFAULT_GUI_FONT", "ANSI_FIXED_FONT", "ANSI_VAR_FONT", "OEM_FIXED_FONT",
                           "SYSTEM_FIXED_FONT", "DEVICE_DEFAULT_FONT"};
    for (int i = 0; i < 7; i++) {
        HGDIOBJ stock = GetStockObject(stocks[i]);
        HGDIOBJ old = SelectObject(hdc, stock);
        TEXTMETRICA tm;
        GetTextMetricsA(hdc, &tm);
        bool fixed = Extent(hdc, "iiii").cx == Extent(hdc, "MMMM").cx;
        SIZE cell = Extent(hdc, "A");
        Journal("%s: %s pitch, no taller than the system font %s, its extent as high as its cell %s", names[i],
                fixed ? "fixed" : "variable", YesNo(tm.tmHeight <= system.tmHeight), YesNo(cell.cy == tm.tmHeight));
        LOGFONTA back;
        int size = GetObjectA(stock, sizeof back, &back);
        SelectObject(hdc, old);
        Journal("  GetObjectA -> %d: lfHeight %d, lfWidth %d, lfWeight %d, lfCharSet %d, lfPitchAndFamily 0x%02X; "
                "DeleteObject -> %d",
                size, (int) back.lfHeight, (int) back.lfWidth, (int) back.lfWeight, back.lfCharSet,
                back.lfPitchAndFamily, DeleteObject(stock));
    }
    Journal("the system font's cell: %d pixels", (int) system.tmHeight);
}

static void Alignment(HDC hdc)
{
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    SetBkColor(hdc, kCell);
    SetBkMode(hdc, OPAQUE);
    SIZE cell = Extent(hdc, " A ");
    Journal("GetTextAlign first -> %u", GetTextAlign(hdc));
    struct Case {
        UINT align;
        const char* name;
    } cases[] = {
        {TA_LEFT | TA_TOP, "TA_LEFT | TA_TOP"},
        {TA_CENTER | TA_TOP, "TA_CENTER | TA_TOP"},
        {TA_RIGHT | TA_BASELINE, "TA_RIGHT | TA_BASELINE"},
        {TA_LEFT | TA_BOTTOM, "TA_LEFT | TA_BOTTOM"},
    };
    for (int i = 0; i < 4; i++) {
        int x = 200, y = 100 + 60 * i;
        UINT before = SetTextAlign(hdc, cases[i].align);
        Journal("SetTextAlign(%s) -> %u, GetTextAlign -> %u", cases[i].name, before, GetTextAlign(hdc));
        TextOutA(hdc, x, y, " A ", 3);
        // The cell's pixels around the point (the cases are 60 pixels apart).
        int left = -1, right = -1, top = -1, bottom = -1;
        for (int row = y - 30; row < y + 30; row++) {
            for (int column = x - 60; column < x + 60; column++) {
                if (GetPixel(hdc, column, row) != kCell) continue;
                if (left < 0 || column < left) left = column;
                if (column > right) right = column;
                if (top < 0) top = row;
                bottom = row;
            }
        }
        Journal("  cell from the point: x %d to %d, y %d to %d (the cell %d x %d, ascent %d)", left - x, right - x,
                top - y, bottom - y, (int) cell.cx, (int) cell.cy, (int) tm.tmAscent);
    }
    SetTextAlign(hdc, TA_UPDATECP);
    MoveToEx(hdc, 20, 400, NULL);
    TextOutA(hdc, 999, 999, "Bon", 3);
    TextOutA(hdc, 999, 999, "jour", 4);
    POINT at;
    GetCurrentPositionEx(hdc, &at);
    Journal("TA_UPDATECP: x and y ignored, the position moved past both texts %s, at the same height %s",
            YesNo(at.x == 20 + Extent(hdc, "Bon").cx + Extent(hdc, "jour").cx), YesNo(at.y == 400));
    int end = at.x;
    SetTextAlign(hdc, TA_UPDATECP | TA_RIGHT);
    TextOutA(hdc, 999, 999, "Bon", 3);
    GetCurrentPositionEx(hdc, &at);
    Journal("TA_UPDATECP | TA_RIGHT: the position moved back by the text %s", YesNo(at.x == end - Extent(hdc, "Bon").cx));
    end = at.x;
    SetTextAlign(hdc, TA_UPDATECP | TA_CENTER);
    TextOutA(hdc, 999, 999, "Bon", 3);
    GetCurrentPositionEx(hdc, &at);
    Journal("TA_UPDATECP | TA_CENTER: the position unmoved %s", YesNo(at.x == end && at.y == 400));
    Journal("SetTextAlign of a NULL hdc -> 0x%X, GetTextAlign -> 0x%X", SetTextAlign(NULL, TA_CENTER), GetTextAlign(NULL));
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    SelectObject(hdc, old);
    DeleteObject(font);
}

static void Caps(HDC hdc)
{
    Journal("GetDeviceCaps LOGPIXELSX %d LOGPIXELSY %d BITSPIXEL %d PLANES %d HORZRES %d VERTRES %d",
            GetDeviceCaps(hdc, LOGPIXELSX), GetDeviceCaps(hdc, LOGPIXELSY), GetDeviceCaps(hdc, BITSPIXEL),
            GetDeviceCaps(hdc, PLANES), GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES));
    Journal("GetDeviceCaps TECHNOLOGY %d NUMCOLORS %d HORZSIZE %d VERTSIZE %d", GetDeviceCaps(hdc, TECHNOLOGY),
            GetDeviceCaps(hdc, NUMCOLORS), GetDeviceCaps(hdc, HORZSIZE), GetDeviceCaps(hdc, VERTSIZE));
    Journal("a 12-point font at LOGPIXELSY: -MulDiv(12, LOGPIXELSY, 72) = %d", -MulDiv(12, GetDeviceCaps(hdc, LOGPIXELSY), 72));
    struct Case {
        int a, b, c;
    } cases[] = {{12, 96, 72}, {5, 3, 2}, {-5, 3, 2}, {5, -3, 2}, {-5, -3, 2}, {7, 1, -2}, {1, 1, 0},
                 {0x7FFFFFFF, 2, 1}, {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}, {-0x7FFFFFFF - 1, 1, -1}, {10, 1, 3}, {11, 1, 3}};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        Journal("MulDiv(%d, %d, %d) -> %d", cases[i].a, cases[i].b, cases[i].c, MulDiv(cases[i].a, cases[i].b, cases[i].c));
    }
}

static void ControlFonts(HWND hwnd)
{
    HFONT font = CreateFontA(-18, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    const char* classes[] = {"BUTTON", "EDIT", "STATIC"};
    for (int i = 0; i < 3; i++) {
        HWND control = CreateWindowA(classes[i], "Texte", WS_CHILD | WS_VISIBLE, 10, 10 + 40 * i, 200, 30, hwnd,
                                     reinterpret_cast<HMENU>(100 + i), GetModuleHandleA(NULL), NULL);
        LRESULT before = SendMessageA(control, WM_GETFONT, 0, 0);
        LRESULT set = SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        LRESULT after = SendMessageA(control, WM_GETFONT, 0, 0);
        Journal("%s: WM_GETFONT before %s, WM_SETFONT -> %ld, then WM_GETFONT gives it %s", classes[i],
                before == 0 ? "NULL" : "a font", static_cast<long>(set), YesNo(after == reinterpret_cast<LRESULT>(font)));
        SendMessageA(control, WM_SETFONT, 0, FALSE);
        Journal("  WM_SETFONT NULL then WM_GETFONT -> %s", SendMessageA(control, WM_GETFONT, 0, 0) == 0 ? "NULL" : "a font");
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        Journal("  WM_SETFONT DEFAULT_GUI_FONT then WM_GETFONT gives it %s",
                YesNo(SendMessageA(control, WM_GETFONT, 0, 0) == reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT))));
    }
    LRESULT set = SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Journal("DefWindowProcA window: WM_SETFONT -> %ld, WM_GETFONT -> %s", static_cast<long>(set),
            SendMessageA(hwnd, WM_GETFONT, 0, 0) == 0 ? "NULL" : "a font");
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Fonts(hdc);
        Mapped(hdc);
        Widths(hdc);
        Indirect(hdc);
        Stocks(hdc);
        Alignment(hdc);
        Caps(hdc);
        EndPaint(hwnd, &ps);
        ControlFonts(hwnd);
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
    classe.lpszClassName = "TEXT FONTS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("TEXT FONTS", "Polices", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 500, NULL,
                              NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
