// Text: the two stock fonts, TextOutA, DrawTextA and GetTextExtentPoint32A,
// on Windows-1252 text, drawn into the window's image glyph by glyph, as
// GDI draws Latin text: whole-pixel advances, no kerning, no ligatures. Each
// glyph of a font is laid out and drawn by Pango once, at its first use.
//
// The system font (SYSTEM_FONT, every context's default) is Windows' bold
// "System": a cell 16 pixels high at 96 dpi, 13 above the baseline and 3
// below, 7 pixels wide on average. Here it is DejaVu Sans Bold at 12 pixels
// (9 points at 96 dpi), whose ascent is 12, descent 3 and average width 7.0,
// placed in a 16-pixel cell with its baseline 13 pixels below the top. The
// default GUI font (DEFAULT_GUI_FONT, an 8-point font 13 pixels high) is
// DejaVu Sans at 10 pixels (ascent 10, descent 3, average width 5.2) in a
// 13-pixel cell with its baseline 11 below the top. Both are drawn without
// antialiasing, as Windows draws its bitmap system font: a pixel is either
// the text colour or left as it was. Widths are the sums of the same
// advances the drawing uses, so that text placed by its own measures never
// overlaps.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <pango/pangocairo.h>

namespace win32 {

namespace {

// A glyph of a font: its advance and its ink, as runs of pixels on the rows
// of the cell, in columns from the pen's position.
struct Run {
    int row, left, right;
};

struct Glyph {
    bool made = false;
    int advance = 0;
    std::vector<Run> ink;
};

// The glyphs of one font, each laid out and drawn once, at its first use:
// GDI draws Latin text glyph by glyph at whole-pixel advances (no kerning,
// no ligatures), so a text is its glyphs side by side.
struct GlyphFont {
    PangoLayout* layout = nullptr;
    int baseline = 0;  // of the layout, in pixels from its top
    Glyph glyphs[256];  // by Windows-1252 byte
};

PangoContext* TextContext()
{
    static PangoContext* context = nullptr;
    if (context != nullptr) return context;
    context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context, 96);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

// The glyph cache of a font, keyed by its description (family, style and
// pixel size), made at its first use and kept.
GlyphFont& FontFor(const StockFont& face)
{
    static std::map<std::pair<std::string, int>, GlyphFont> fonts;
    GlyphFont& font = fonts[{PangoFamily(face), face.pixels}];
    if (font.layout != nullptr) return font;
    PangoFontDescription* description = pango_font_description_from_string(PangoFamily(face).c_str());
    pango_font_description_set_absolute_size(description, face.pixels * PANGO_SCALE);
    font.layout = pango_layout_new(TextContext());
    pango_layout_set_font_description(font.layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(font.layout, "x", 1);
    font.baseline = pango_layout_get_baseline(font.layout) / PANGO_SCALE;
    return font;
}

// The ink of the laid-out character within the cell's rows, as runs: drawn
// without antialiasing into a mask wide enough for its ink on both sides.
std::vector<Run> InkOf(const StockFont& face, const GlyphFont& font, int advance)
{
    PangoRectangle ink;
    pango_layout_get_pixel_extents(font.layout, &ink, nullptr);
    int before = std::max(0, -ink.x) + 1;
    int width = before + std::max(advance, ink.x + ink.width) + 1;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, face.cell);
    cairo_t* cr = cairo_create(mask);
    cairo_move_to(cr, before, face.ascent - font.baseline);
    pango_cairo_show_layout(cr, font.layout);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* bits = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    std::vector<Run> runs;
    for (int row = 0; row < face.cell; row++) {
        for (int column = 0; column < width; column++) {
            if (bits[row * stride + column] < 128) continue;
            int end = column;
            while (end < width && bits[row * stride + end] >= 128) end++;
            runs.push_back({row, column - before, end - before});
            column = end;
        }
    }
    cairo_surface_destroy(mask);
    return runs;
}

const Glyph& GlyphOf(int index, unsigned char byte)
{
    static GlyphFont* found[2] = {};  // each face's cache, looked up once
    const StockFont& face = kStockFonts[index];
    if (found[index] == nullptr) found[index] = &FontFor(face);
    GlyphFont& font = *found[index];
    Glyph& glyph = font.glyphs[byte];
    if (glyph.made) return glyph;
    std::string utf8 = Utf8FromAnsi(std::string(1, static_cast<char>(byte)));
    pango_layout_set_text(font.layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(font.layout, nullptr, &logical);
    glyph.advance = logical.width;
    glyph.ink = InkOf(face, font, glyph.advance);
    glyph.made = true;
    return glyph;
}

// The width of the Windows-1252 text in the font, in pixels: the sum of its
// glyphs' advances (at most INT_MAX).
int LayOut(int index, const std::string& ansi)
{
    long long width = 0;
    for (char c : ansi) width += GlyphOf(index, static_cast<unsigned char>(c)).advance;
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

// Draws the text, `width` pixels wide, with its cell's upper-left corner at
// x, y, within the context's clip and that box: the cell filled with the
// background colour first in OPAQUE mode, then each glyph's runs in the
// text colour.
void DrawText(Window& window, const DeviceContext& dc, int index, const std::string& ansi, long long x, long long y,
              int width)
{
    const StockFont& face = kStockFonts[index];
    RECT box = ClampedRect(x, y, x + width, y + face.cell);
    if (dc.backMode == OPAQUE) FillPixels(window, dc, box, PixelOf(dc.backColor));
    RECT visible = Intersection(box, dc.clipBounds);
    if (IsEmpty(visible)) return;
    std::uint32_t ink = PixelOf(dc.textColor);
    long long pen = x;
    for (char c : ansi) {
        if (pen >= visible.right) break;
        const Glyph& glyph = GlyphOf(index, static_cast<unsigned char>(c));
        for (const Run& run : glyph.ink) {
            long long left = std::max<long long>(pen + run.left, visible.left);
            long long right = std::min<long long>(pen + run.right, visible.right);
            FillSpan(window, dc, y + run.row, left, right, ink);
        }
        pen += glyph.advance;
    }
    MarkDrawn(window, visible);
}

std::string Bytes(LPCSTR text, int count)
{
    if (text == nullptr) return "";
    return std::string(text, count < 0 ? std::strlen(text) : static_cast<size_t>(count));
}

// DrawTextA's & marks: "&x" shows x, "&&" shows &.
std::string WithoutPrefixes(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '&') {
            shown += text[i];
        } else if (i + 1 < text.size()) {
            shown += text[++i];  // the marked character, or the second & of &&
        }
    }
    return shown;
}

// The lines of the text: broken at line breaks unless single-line, and
// with DT_WORDBREAK between words where a line would pass `width`.
std::vector<std::string> Lines(int font, const std::string& text, UINT format, int width)
{
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) return {text};
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!(format & DT_WORDBREAK)) {
            lines.push_back(line);
        } else {
            std::string current;
            size_t at = 0;
            while (at <= line.size()) {
                size_t space = line.find(' ', at);
                std::string word = line.substr(at, space == std::string::npos ? std::string::npos : space - at);
                std::string longer = current.empty() ? word : current + " " + word;
                if (!current.empty() && LayOut(font, longer) > width) {
                    lines.push_back(current);
                    current = word;
                } else {
                    current = longer;
                }
                if (space == std::string::npos) break;
                at = space + 1;
            }
            lines.push_back(current);
        }
        if (end == std::string::npos) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

int TextWidth(int font, const std::string& ansi)
{
    return LayOut(font, ansi);
}

}  // namespace win32

using namespace win32;

// TextOutA: draws the c bytes of lpString (Windows-1252) in the selected
// font with its cell's upper-left corner at x, y, in the text colour, on the
// background colour in OPAQUE mode.
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c)
{
    Trace("TextOutA").handle("hdc", hdc).number("x", x).number("y", y).bytes("lpString", lpString, c).number("c", c);
    DeviceContext* dc = OpenedDc(hdc);
    Window* window = dc != nullptr ? WindowOfDc(*dc) : nullptr;
    if (window == nullptr || lpString == nullptr || c < 0) return FALSE;
    int font = FontIndex(dc->font);
    std::string text(lpString, static_cast<size_t>(c));
    DrawText(*window, *dc, font, text, x, y, LayOut(font, text));
    return TRUE;
}

// GetTextExtentPoint32A: the width and height of the c bytes in the
// selected font, as TextOutA draws them.
BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl)
{
    DeviceContext* dc = OpenedDc(hdc);
    BOOL done = dc != nullptr && lpString != nullptr && c >= 0 && psizl != nullptr;
    if (done) {
        int font = FontIndex(dc->font);
        *psizl = {LayOut(font, std::string(lpString, static_cast<size_t>(c))), kStockFonts[font].cell};
    }
    Trace trace("GetTextExtentPoint32A");
    trace.handle("hdc", hdc).bytes("lpString", lpString, c).number("c", c).size("psizl", done ? psizl : nullptr);
    return trace.returns(done);
}

// DrawTextA: draws the text (cchText -1: up to its zero) in the rectangle,
// clipped to it, with the DT_ alignments, DT_SINGLELINE, DT_WORDBREAK and
// DT_CALCRECT (which only measures: the rectangle's right and bottom then
// bound the text); `&` marks are taken out, without the underline. Returns
// the text's height (with DT_VCENTER or DT_BOTTOM, from the top of the
// rectangle to the text's bottom).
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    Trace trace("DrawTextA");
    trace.handle("hdc", hdc).bytes("lpchText", lpchText, cchText < 0 && lpchText != nullptr ? static_cast<int>(std::strlen(lpchText)) : cchText)
        .number("cchText", cchText).rect("lprc", lprc).number("format", format);
    DeviceContext* dc = OpenedDc(hdc);
    Window* window = dc != nullptr ? WindowOfDc(*dc) : nullptr;
    if (window == nullptr || lprc == nullptr || lpchText == nullptr) return trace.returns(0);
    int font = FontIndex(dc->font);
    int cell = kStockFonts[font].cell;
    RECT box = *lprc;
    long long boxWidth = static_cast<long long>(box.right) - box.left;
    std::vector<std::string> lines = Lines(font, WithoutPrefixes(Bytes(lpchText, cchText)), format, Clamped(boxWidth));
    long long height = static_cast<long long>(lines.size()) * cell;
    long long top = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) top = box.top + (static_cast<long long>(box.bottom) - box.top - cell) / 2;
        if (format & DT_BOTTOM) top = static_cast<long long>(box.bottom) - cell;
    }
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, LayOut(font, line));
        lprc->right = Clamped(static_cast<long long>(lprc->left) + widest);
        lprc->bottom = Clamped(lprc->top + height);
        return trace.returns(Clamped(height));
    }
    DeviceContext clipped = *dc;
    clipped.clip.clear();
    for (const RECT& part : dc->clip) {
        RECT inside = Intersection(part, box);
        if (!IsEmpty(inside)) clipped.clip.push_back(inside);
    }
    clipped.clipBounds = Bounds(clipped.clip);
    for (size_t i = 0; i < lines.size(); i++) {
        int width = LayOut(font, lines[i]);
        long long x = (format & DT_CENTER) ? box.left + (boxWidth - width) / 2
                      : (format & DT_RIGHT) ? static_cast<long long>(box.right) - width
                                            : box.left;
        DrawText(*window, clipped, font, lines[i], x, top + static_cast<long long>(i) * cell, width);
    }
    int result = Clamped(top - box.top + height);
    return trace.returns(result);
}
