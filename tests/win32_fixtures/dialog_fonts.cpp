// dialog_fonts: dialog boxes whose templates name their font (8-point
// "MS Shell Dlg", 12-point "Times New Roman", a bold italic 10-point
// "Arial" in the extended format) and one without (DS_SETFONT not set),
// each made with CreateDialogParamA and destroyed at once.
// Actions: none (the boxes are never shown).
// Journal: for each box, whether WM_GETFONT of the box and of its label give
// the same font; that font's LOGFONTA (lfHeight, lfWeight, lfItalic,
// lfFaceName) and its measures' weight and italic; whether MapDialogRect
// of 4 x 8 units is the base units of that font (the average width of the
// 52 letters, rounded, and tmHeight) and how its height compares with
// GetDialogBaseUnits' (the system font's); whether the font is gone once
// the box is destroyed. Without a font: WM_GETFONT NULL and the system
// font's units.
// Normalisation: none (faces are journaled as the LOGFONTA names them,
// widths and heights only as relations; widths are not compared with the
// system font's: Arial's are Liberation Sans' here, a pixel apart).
#include <windows.h>

#include <cstring>

#include "dialog_fonts.h"
#include "journal.h"

static INT_PTR CALLBACK Quiet(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void) dialog;
    (void) message;
    (void) wParam;
    (void) lParam;
    return FALSE;
}

// The base units of a font, as the dialog manager measures them.
static SIZE BaseUnitsOf(HWND window, HFONT font, TEXTMETRICA* metrics)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, font != NULL ? font : GetStockObject(SYSTEM_FONT));
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, letters, 52, &extent);
    GetTextMetricsA(dc, metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    SIZE base = {(extent.cx / 26 + 1) / 2, metrics->tmHeight};
    return base;
}

static const char* Comparison(long a, long b)
{
    return a < b ? "smaller" : a == b ? "the same" : "larger";
}

static void JournalBox(HINSTANCE instance, int id, const char* name)
{
    HWND box = CreateDialogParamA(instance, MAKEINTRESOURCEA(id), NULL, Quiet, 0);
    Journal("%s: made %s", name, YesNo(box != NULL));
    if (box == NULL) return;
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
    HFONT label = reinterpret_cast<HFONT>(SendDlgItemMessageA(box, IDC_LABEL, WM_GETFONT, 0, 0));
    Journal("  WM_GETFONT NULL %s, the label's the same %s", YesNo(font == NULL), YesNo(font == label));
    if (font != NULL) {
        LOGFONTA logical;
        std::memset(&logical, 0, sizeof logical);
        int size = GetObjectA(font, sizeof logical, &logical);
        Journal("  GetObjectA -> %s, lfHeight %ld, lfWeight %ld, lfItalic %d, lfFaceName \"%s\"",
                YesNo(size == static_cast<int>(sizeof logical)), static_cast<long>(logical.lfHeight),
                static_cast<long>(logical.lfWeight), logical.lfItalic, logical.lfFaceName);
    }
    TEXTMETRICA metrics;
    SIZE base = BaseUnitsOf(box, font, &metrics);
    Journal("  tmWeight %ld, tmItalic %s", static_cast<long>(metrics.tmWeight), YesNo(metrics.tmItalic != 0));
    RECT units = {0, 0, 4, 8};
    MapDialogRect(box, &units);
    Journal("  MapDialogRect(4 x 8) is the font's base units: width %s, height %s", YesNo(units.right == base.cx),
            YesNo(units.bottom == base.cy));
    LONG system = GetDialogBaseUnits();
    Journal("  height against GetDialogBaseUnits': %s", Comparison(units.bottom, HIWORD(system)));
    DestroyWindow(box);
    if (font != NULL) {
        LOGFONTA after;
        Journal("  the font once the box is destroyed: GetObjectA -> %d", GetObjectA(font, sizeof after, &after));
    }
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    (void) nCmdShow;
    JournalBox(hInstance, IDD_SHELL, "8-point MS Shell Dlg");
    JournalBox(hInstance, IDD_TIMES, "12-point Times New Roman");
    JournalBox(hInstance, IDD_BOLD_ITALIC, "10-point bold italic Arial");
    JournalBox(hInstance, IDD_NO_FONT, "no font");
    return 0;
}
