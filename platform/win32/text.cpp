// Text: the fonts (the stock ones, CreateFontA's), their measures
// (GetTextMetricsA, GetTextFaceA, GetObjectA's LOGFONTA), SetTextAlign,
// TextOutA, DrawTextA and GetTextExtentPoint32A, on Windows-1252 text, drawn
// into the window's image glyph by glyph, as GDI draws Latin text:
// whole-pixel advances, no kerning, no ligatures. Each glyph of a font is
// laid out and drawn by Pango once, at its first use; MulDiv, which a course
// calls for a font's height in points.
//
// The system font (SYSTEM_FONT, every context's default) is Windows' bold
// "System": a cell 16 pixels high at 96 dpi, 13 above the baseline and 3
// below, 7 pixels wide on average. Here it is DejaVu Sans Bold at 12 pixels
// (9 points at 96 dpi), whose ascent is 12, descent 3 and average width 7.0,
// placed in a 16-pixel cell with its baseline 13 pixels below the top. The
// default GUI font (DEFAULT_GUI_FONT, an 8-point font 13 pixels high) is
// DejaVu Sans at 10 pixels (ascent 10, descent 3, average width 5.2) in a
// 13-pixel cell with its baseline 11 below the top. All are drawn without
// antialiasing, as Windows draws its bitmap system font: a pixel is either
// the text colour or left as it was. Widths are the sums of the same
// advances the drawing uses, so that text placed by its own measures never
// overlaps.
//
// A created font is the installed family fontconfig gives for its face
// (Arial is drawn with its metric-compatible Liberation Sans), measured as
// GDI scales a TrueType font: the em from a negative height, the cell from
// a positive one, ascent and descent from the face's Windows metrics (its
// OS/2 table), read through HarfBuzz.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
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

PangoFontDescription* DescriptionOf(const FontFace& face)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.family.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_style(description, face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, face.pixels * PANGO_SCALE);
    return description;
}

// One of the layer's fonts: what GetObjectA gives back, what it is drawn
// with, GetTextMetricsA's measures, the rows of its lines, and its glyphs.
struct Font {
    LOGFONTA logical;
    FontFace face;
    TEXTMETRICA metrics;
    int underlineRow, underlineSize;  // from the cell's top
    int strikeRow, strikeSize;
    double stretch;  // the glyphs' widths, as the width asked (lfWidth) makes them
    std::unique_ptr<GlyphFont> glyphs;
};

// A font file's table as bytes, big-endian numbers read at an offset
// (0 past its end: a font without the table, or a short one, reads as zeros).
class FontTable {
public:
    FontTable(hb_face_t* face, const char* tag)
        : blob_(hb_face_reference_table(face, hb_tag_from_string(tag, 4)))
    {
        data_ = reinterpret_cast<const unsigned char*>(hb_blob_get_data(blob_, &length_));
    }
    ~FontTable() { hb_blob_destroy(blob_); }
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;

    int u16(unsigned at) const { return at + 2 <= length_ ? data_[at] << 8 | data_[at + 1] : 0; }
    int s16(unsigned at) const { return static_cast<std::int16_t>(u16(at)); }
    int u8(unsigned at) const { return at < length_ ? data_[at] : 0; }
    bool has(unsigned at) const { return at + 2 <= length_; }

private:
    hb_blob_t* blob_;
    const unsigned char* data_ = nullptr;
    unsigned length_ = 0;
};

// The design measures GDI reads from a font's tables, in font units.
struct Design {
    int unitsPerEm, winAscent, winDescent, lineGap, hheaAscent, hheaDescent;
    int averageWidth, left, right;  // xAvgCharWidth; the bounding box's sides
    int underlinePosition, underlineThickness, strikePosition, strikeSize;
    bool fixedPitch;
    int family;  // FF_ from the PANOSE classification
};

// The family a PANOSE classification gives (family kind, then serif style).
int FamilyOf(int kind, int serif, bool fixed)
{
    if (fixed) return FF_MODERN;
    if (kind == 3) return FF_SCRIPT;
    if (kind == 4 || kind == 5) return FF_DECORATIVE;
    return serif >= 11 && serif <= 13 ? FF_SWISS : kind == 2 ? FF_ROMAN : FF_SWISS;
}

Design DesignOf(const FontFace& face)
{
    PangoFontDescription* description = DescriptionOf(face);
    PangoFont* font = pango_context_load_font(TextContext(), description);
    pango_font_description_free(description);
    Design d = {2048, 1854, 434, 0, 1854, -434, 1000, 0, 2000, -200, 100, 500, 100, false, FF_SWISS};
    if (font == nullptr) return d;
    hb_face_t* hb = hb_font_get_face(pango_font_get_hb_font(font));
    FontTable head(hb, "head"), os2(hb, "OS/2"), hhea(hb, "hhea"), post(hb, "post");
    if (head.u16(18) >= 16) d.unitsPerEm = head.u16(18);
    if (hhea.has(8)) {
        d.hheaAscent = hhea.s16(4);
        d.hheaDescent = hhea.s16(6);
        d.lineGap = hhea.s16(8);
    }
    d.winAscent = os2.has(74) ? os2.u16(74) : d.hheaAscent;
    d.winDescent = os2.has(76) ? os2.u16(76) : -d.hheaDescent;
    if (d.winAscent + d.winDescent <= 0) d.winAscent = d.unitsPerEm;
    d.left = head.s16(36);
    d.right = head.s16(40);
    d.underlinePosition = post.s16(8);
    d.underlineThickness = post.s16(10);
    d.strikeSize = os2.s16(26);
    d.strikePosition = os2.s16(28);
    d.fixedPitch = post.u16(12) != 0 || post.u16(14) != 0 || os2.u8(35) == 9;
    d.averageWidth = os2.s16(2) > 0 ? os2.s16(2) : d.unitsPerEm / 2;
    d.family = FamilyOf(os2.u8(32), os2.u8(33), d.fixedPitch);
    g_object_unref(font);
    return d;
}

int Scaled(long long units, int pixels, int unitsPerEm)
{
    long long scaled = units * pixels;
    return static_cast<int>((scaled >= 0 ? scaled + unitsPerEm / 2 : scaled - unitsPerEm / 2) / unitsPerEm);
}

// The largest em a font is drawn at: a larger height is taken as this one,
// so that a careless size never asks for glyphs of absurd size.
const int kLargestEm = 1000;

// A font of the face at its em size: GetTextMetricsA's measures as GDI
// scales a TrueType font's design (the cell from its Windows ascent and
// descent), or with the cell and ascent given (the stock fonts).
Font MakeFont(const LOGFONTA& logical, FontFace face, int cell = 0, int ascent = 0)
{
    Design d = DesignOf(face);
    int em = std::clamp(face.pixels, 1, kLargestEm);
    face.pixels = em;
    if (cell == 0) {
        ascent = Scaled(d.winAscent, em, d.unitsPerEm);
        cell = ascent + Scaled(d.winDescent, em, d.unitsPerEm);
    }
    face.cell = std::max(cell, 1);
    face.ascent = std::clamp(ascent, 0, face.cell);
    Font font = {logical, face, {}, 0, 0, 0, 0, 1.0, nullptr};
    TEXTMETRICA m = {};
    m.tmHeight = face.cell;
    m.tmAscent = face.ascent;
    m.tmDescent = face.cell - face.ascent;
    m.tmInternalLeading = std::max(0, face.cell - em);
    int extra = d.lineGap - ((d.winAscent + d.winDescent) - (d.hheaAscent - d.hheaDescent));
    m.tmExternalLeading = std::max(0, Scaled(extra, em, d.unitsPerEm));
    m.tmAveCharWidth = std::max(1, Scaled(d.averageWidth, em, d.unitsPerEm));
    long long width = std::llabs(static_cast<long long>(logical.lfWidth));
    if (width > 0) {
        // The glyphs widened or narrowed so that the average width is the one asked.
        width = std::min<long long>(width, 2 * kLargestEm);
        font.stretch = static_cast<double>(width) / m.tmAveCharWidth;
        m.tmAveCharWidth = static_cast<LONG>(width);
    }
    m.tmMaxCharWidth = std::max<LONG>(m.tmAveCharWidth,
                                      std::lround(Scaled(d.right - d.left, em, d.unitsPerEm) * font.stretch));
    m.tmWeight = face.weight;
    m.tmDigitizedAspectX = m.tmDigitizedAspectY = 96;
    m.tmFirstChar = 30;
    m.tmLastChar = 255;
    m.tmDefaultChar = 31;
    m.tmBreakChar = 32;
    m.tmItalic = face.italic ? 255 : 0;
    m.tmUnderlined = face.underline ? 255 : 0;
    m.tmStruckOut = face.strikeOut ? 255 : 0;
    m.tmPitchAndFamily = static_cast<BYTE>(d.family | TMPF_TRUETYPE | TMPF_VECTOR | (d.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    m.tmCharSet = ANSI_CHARSET;
    font.metrics = m;
    font.underlineSize = std::max(1, Scaled(d.underlineThickness, em, d.unitsPerEm));
    font.underlineRow = face.ascent - Scaled(d.underlinePosition, em, d.unitsPerEm);
    font.strikeSize = std::max(1, Scaled(d.strikeSize, em, d.unitsPerEm));
    font.strikeRow = face.ascent - Scaled(d.strikePosition, em, d.unitsPerEm);
    return font;
}

LOGFONTA Logical(LONG height, LONG width, LONG weight, BYTE charSet, BYTE pitchAndFamily, const char* name)
{
    LOGFONTA logical = {};
    logical.lfHeight = height;
    logical.lfWidth = width;
    logical.lfWeight = weight;
    logical.lfCharSet = charSet;
    logical.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(logical.lfFaceName, name, LF_FACESIZE - 1);
    return logical;
}

// The table of fonts: the stock fonts first, by their numbers, then those
// CreateFontA made, one per distinct LOGFONTA, kept for the program's
// life (a control keeps drawing in a font the program deleted).
//
// The stock fonts' LOGFONTA are Windows'; the system font and the default
// GUI font are drawn with DejaVu Sans in the cells said at the top, the
// fixed ones with DejaVu Sans Mono.
std::vector<Font>& Fonts()
{
    static std::vector<Font> fonts;
    if (!fonts.empty()) return fonts;
    fonts.push_back(MakeFont(Logical(16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"),
                             {"DejaVu Sans", FW_BOLD, false, false, false, 12, 0, 0}, 16, 13));
    fonts.push_back(MakeFont(Logical(-11, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"),
                             {"DejaVu Sans", FW_NORMAL, false, false, false, 10, 0, 0}, 13, 11));
    fonts.push_back(MakeFont(Logical(12, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier"),
                             {"DejaVu Sans Mono", FW_NORMAL, false, false, false, 10, 0, 0}));
    fonts.push_back(MakeFont(Logical(12, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"),
                             {"DejaVu Sans", FW_NORMAL, false, false, false, 10, 0, 0}, 13, 11));
    fonts.push_back(MakeFont(Logical(12, 0, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal"),
                             {"DejaVu Sans Mono", FW_NORMAL, false, false, false, 10, 0, 0}));
    fonts.push_back(MakeFont(Logical(16, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys"),
                             {"DejaVu Sans Mono", FW_NORMAL, false, false, false, 13, 0, 0}));
    fonts.push_back(MakeFont(Logical(16, 0, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"),
                             {"DejaVu Sans", FW_BOLD, false, false, false, 12, 0, 0}, 16, 13));
    return fonts;
}

// The stock fonts, by GetStockObject's index, in the table's order.
const int kStockIndexes[] = {SYSTEM_FONT,     DEFAULT_GUI_FONT,  ANSI_FIXED_FONT,    ANSI_VAR_FONT,
                             OEM_FIXED_FONT,  SYSTEM_FIXED_FONT, DEVICE_DEFAULT_FONT};

Font& FontAt(int index)
{
    std::vector<Font>& fonts = Fonts();
    return fonts[index >= 0 && static_cast<size_t>(index) < fonts.size() ? index : 0];
}

// The family Pango draws for a family name: what fontconfig's rules make of
// it (Arial becomes Liberation Sans).
std::string DrawnFamily(const std::string& name)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, name.c_str());
    pango_font_description_set_absolute_size(description, 16 * PANGO_SCALE);
    PangoFont* font = pango_context_load_font(TextContext(), description);
    pango_font_description_free(description);
    if (font == nullptr) return "DejaVu Sans";
    PangoFontDescription* drawn = pango_font_describe(font);
    std::string family = pango_font_description_get_family(drawn) != nullptr ? pango_font_description_get_family(drawn) : "";
    pango_font_description_free(drawn);
    g_object_unref(font);
    return family;
}

// The logical faces of dialog boxes, which Windows maps to its shell's font.
bool IsShellDialogFace(const std::string& name)
{
    return g_ascii_strcasecmp(name.c_str(), "MS Shell Dlg") == 0 || g_ascii_strcasecmp(name.c_str(), "MS Shell Dlg 2") == 0;
}

// The installed family for a face name, as Windows' font mapper chooses:
// the face itself or the family fontconfig maps it to (its metric-compatible
// twin), the default GUI font's for the shell's logical faces; for a face
// it does not know (its match is the fallback any unknown name gets) or
// none, the generic family of the pitch and family asked.
std::string FamilyFor(const std::string& name, BYTE pitchAndFamily)
{
    static const std::string fallback = DrawnFamily("premiers-pas: no such face");
    if (IsShellDialogFace(name)) return FontAt(StockFontIndex(DEFAULT_GUI_FONT)).face.family;
    // Windows-1252, and one name: a comma would make Pango read a list.
    std::string face = Utf8FromAnsi(name.substr(0, name.find(',')));
    if (!face.empty()) {
        std::string drawn = DrawnFamily(face);
        if (drawn != fallback || g_ascii_strcasecmp(drawn.c_str(), face.c_str()) == 0) return drawn;
    }
    int family = pitchAndFamily & 0xF0;
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN) return DrawnFamily("monospace");
    if (family == FF_ROMAN) return DrawnFamily("serif");
    return DrawnFamily("sans-serif");
}

// The em size in pixels for a LOGFONTA's height: a negative height is the
// em (the character height), a positive one the cell, 0 a 16-pixel cell.
int EmFor(long long height, const FontFace& face)
{
    if (height < 0) return static_cast<int>(std::min<long long>(-height, kLargestEm));
    long long cell = height == 0 ? 16 : std::min<long long>(height, 2 * kLargestEm);
    Design d = DesignOf(face);
    return std::clamp(static_cast<int>((cell * d.unitsPerEm + (d.winAscent + d.winDescent) / 2) / (d.winAscent + d.winDescent)),
                      1, kLargestEm);
}

}  // namespace

int FontFor(const LOGFONTA& asked)
{
    LOGFONTA logical = asked;
    logical.lfFaceName[LF_FACESIZE - 1] = '\0';
    size_t named = std::strlen(logical.lfFaceName);
    std::memset(logical.lfFaceName + named, 0, LF_FACESIZE - named);
    std::vector<Font>& fonts = Fonts();
    for (size_t i = std::size(kStockIndexes); i < fonts.size(); i++) {
        if (std::memcmp(&fonts[i].logical, &logical, sizeof logical) == 0) return static_cast<int>(i);
    }
    FontFace face = {FamilyFor(logical.lfFaceName, logical.lfPitchAndFamily),
                     logical.lfWeight <= 0 ? FW_NORMAL : std::clamp<LONG>(logical.lfWeight, 100, 1000),
                     logical.lfItalic != 0, logical.lfUnderline != 0, logical.lfStrikeOut != 0, 16, 0, 0};
    face.pixels = EmFor(logical.lfHeight, face);
    Font font = MakeFont(logical, face);
    if (logical.lfHeight > 0 && logical.lfHeight <= 2 * kLargestEm && font.face.cell != logical.lfHeight) {
        // The cell asked for, exactly, as GDI gives it: the descent takes the rounding.
        font.face.cell = std::max<int>(static_cast<int>(logical.lfHeight), font.face.ascent);
        font.metrics.tmHeight = font.face.cell;
        font.metrics.tmDescent = font.face.cell - font.face.ascent;
        font.metrics.tmInternalLeading = std::max(0, font.face.cell - font.face.pixels);
    }
    fonts.push_back(std::move(font));
    return static_cast<int>(fonts.size() - 1);
}

namespace {

GlyphFont& GlyphsOf(Font& font)
{
    if (font.glyphs) return *font.glyphs;
    font.glyphs = std::make_unique<GlyphFont>();
    GlyphFont& glyphs = *font.glyphs;
    PangoFontDescription* description = DescriptionOf(font.face);
    glyphs.layout = pango_layout_new(TextContext());
    pango_layout_set_font_description(glyphs.layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(glyphs.layout, "x", 1);
    glyphs.baseline = pango_layout_get_baseline(glyphs.layout) / PANGO_SCALE;
    return glyphs;
}

// The ink of the laid-out character within the cell's rows, as runs: drawn
// without antialiasing into a mask wide enough for its ink on both sides.
std::vector<Run> InkOf(const FontFace& face, const GlyphFont& font, int advance, double stretch)
{
    PangoRectangle ink;
    pango_layout_get_pixel_extents(font.layout, &ink, nullptr);
    int inkLeft = static_cast<int>(std::floor(ink.x * stretch));
    int inkRight = static_cast<int>(std::ceil((ink.x + ink.width) * stretch));
    int before = std::max(0, -inkLeft) + 1;
    int width = before + std::max(advance, inkRight) + 1;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, face.cell);
    cairo_t* cr = cairo_create(mask);
    cairo_translate(cr, before, face.ascent - font.baseline);
    cairo_scale(cr, stretch, 1);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, font.layout);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* bits = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    std::vector<Run> runs;
    for (int row = 0; bits != nullptr && row < face.cell; row++) {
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
    Font& font = FontAt(index);
    GlyphFont& glyphs = GlyphsOf(font);
    Glyph& glyph = glyphs.glyphs[byte];
    if (glyph.made) return glyph;
    std::string utf8 = Utf8FromAnsi(std::string(1, static_cast<char>(byte)));
    pango_layout_set_text(glyphs.layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(glyphs.layout, nullptr, &logical);
    glyph.advance = static_cast<int>(std::lround(logical.width * font.stretch));
    glyph.ink = InkOf(font.face, glyphs, glyph.advance, font.stretch);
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

// A line `size` rows thick from row `top`, across the box's columns, in the ink.
void Rule(const Target& target, const DeviceContext& dc, const RECT& box, long long top, int size, std::uint32_t ink)
{
    for (long long at = top; at < top + size; at++) {
        if (at >= box.top && at < box.bottom) FillSpan(target, dc, at, box.left, box.right, ink);
    }
}

// Draws the text, `width` pixels wide, with its cell's upper-left corner at
// x, y, within the context's clip and that box: the cell filled with the
// background colour first in OPAQUE mode, then each glyph's runs in the
// text colour, then the font's underline and strike-out across the text.
void DrawText(const Target& target, const DeviceContext& dc, int index, const std::string& ansi, long long x, long long y,
              int width)
{
    const Font& font = FontAt(index);
    RECT box = ClampedRect(x, y, x + width, y + font.face.cell);
    if (dc.backMode == OPAQUE) FillPixels(target, dc, box, PixelOf(dc.backColor));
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
            FillSpan(target, dc, y + run.row, left, right, ink);
        }
        pen += glyph.advance;
    }
    if (font.face.underline) Rule(target, dc, visible, y + font.underlineRow, font.underlineSize, ink);
    if (font.face.strikeOut) Rule(target, dc, visible, y + font.strikeRow, font.strikeSize, ink);
    ShowDrawn(target, visible);
}

std::string Bytes(LPCSTR text, int count)
{
    if (text == nullptr) return "";
    return std::string(text, count < 0 ? std::strlen(text) : static_cast<size_t>(count));
}

// A line as DrawTextA shows it: without its & marks unless DT_NOPREFIX
// ("&x" shows x underlined, "&&" shows &), and its marked character.
struct ShownLine {
    std::string text;
    int marked = -1;  // the index in `text` of the (first) character marked, underlined; -1 none
};

ShownLine Shown(const std::string& line, UINT format)
{
    if (format & DT_NOPREFIX) return {line};
    ShownLine shown;
    for (size_t i = 0; i < line.size(); i++) {
        if (line[i] != '&') {
            shown.text += line[i];
            continue;
        }
        if (i + 1 == line.size()) break;
        if (line[i + 1] != '&' && shown.marked < 0) shown.marked = static_cast<int>(shown.text.size());
        shown.text += line[++i];  // the marked character, or the second & of &&
    }
    return shown;
}

// The lines of the text: broken at line breaks unless single-line, and
// with DT_WORDBREAK between words where a line would pass `width` (as shown).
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
                if (!current.empty() && LayOut(font, Shown(longer, format).text) > width) {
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

// The underline of a line's marked character, under it alone, on the font's underline row.
void UnderlineMarked(const Target& target, const DeviceContext& dc, int index, const ShownLine& line, long long x,
                     long long y)
{
    const Font& font = FontAt(index);
    size_t marked = static_cast<size_t>(line.marked);
    long long left = x + LayOut(index, line.text.substr(0, marked));
    long long right = left + LayOut(index, line.text.substr(marked, 1));
    RECT under = Intersection(ClampedRect(left, y + font.underlineRow, right, y + font.underlineRow + font.underlineSize),
                              dc.clipBounds);
    if (IsEmpty(under)) return;
    Rule(target, dc, under, under.top, under.bottom - under.top, PixelOf(dc.textColor));
    ShowDrawn(target, under);
}

}  // namespace

int TextWidth(int font, const std::string& ansi)
{
    return LayOut(font, ansi);
}

}  // namespace win32

using namespace win32;

// TextOutA: draws the c bytes of lpString (Windows-1252) in the selected
// font at x, y (with TA_UPDATECP at the current position instead, which
// then moves past the text), placed there as SetTextAlign says, in the text
// colour, on the background colour in OPAQUE mode.
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c)
{
    Trace("TextOutA").handle("hdc", hdc).number("x", x).number("y", y).bytes("lpString", lpString, c).number("c", c);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || lpString == nullptr || c < 0) return FALSE;
    int font = FontIndex(dc->font);
    std::string text(lpString, static_cast<size_t>(c));
    int width = LayOut(font, text);
    const FontFace& face = FaceOf(font);
    UINT align = dc->textAlign;
    long long left = x, top = y;
    if (align & TA_UPDATECP) {
        left = dc->position.x;
        top = dc->position.y;
    }
    long long anchor = left;
    if ((align & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if (align & TA_RIGHT) {
        left -= width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        top -= face.ascent;
    } else if (align & TA_BOTTOM) {
        top -= face.cell;
    }
    DeviceContext unmixed = *dc;
    unmixed.mix = R2_COPYPEN;  // SetROP2 is for lines and shapes
    DrawText(target, unmixed, font, text, left, top, width);
    if (align & TA_UPDATECP) {
        // Past the text from the anchor: right for TA_LEFT, left for TA_RIGHT, unmoved for TA_CENTER.
        if ((align & TA_CENTER) != TA_CENTER) dc->position.x = Clamped(align & TA_RIGHT ? anchor - width : anchor + width);
    }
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
        *psizl = {LayOut(font, std::string(lpString, static_cast<size_t>(c))), FaceOf(font).cell};
    }
    Trace trace("GetTextExtentPoint32A");
    trace.handle("hdc", hdc).bytes("lpString", lpString, c).number("c", c).size("psizl", done ? psizl : nullptr);
    return trace.returns(done);
}

// DrawTextA: draws the text (cchText -1: up to its zero) in the rectangle,
// clipped to it, with the DT_ alignments, DT_SINGLELINE, DT_WORDBREAK and
// DT_CALCRECT (which only measures: the rectangle's right and bottom then
// bound the text); a `&` marks the character after it, shown underlined
// ("&&" shows "&"), unless DT_NOPREFIX. Returns
// the text's height (with DT_VCENTER or DT_BOTTOM, from the top of the
// rectangle to the text's bottom).
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    Trace trace("DrawTextA");
    trace.handle("hdc", hdc).bytes("lpchText", lpchText, cchText < 0 && lpchText != nullptr ? static_cast<int>(std::strlen(lpchText)) : cchText)
        .number("cchText", cchText).rect("lprc", lprc).number("format", format);
    DeviceContext* dc;
    Target target;
    if (!Drawing(hdc, dc, target) || lprc == nullptr || lpchText == nullptr) return trace.returns(0);
    int font = FontIndex(dc->font);
    int cell = FaceOf(font).cell;
    RECT box = *lprc;
    long long boxWidth = static_cast<long long>(box.right) - box.left;
    std::vector<ShownLine> lines;
    for (const std::string& line : Lines(font, Bytes(lpchText, cchText), format, Clamped(boxWidth))) {
        lines.push_back(Shown(line, format));
    }
    long long height = static_cast<long long>(lines.size()) * cell;
    long long top = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) top = box.top + (static_cast<long long>(box.bottom) - box.top - cell) / 2;
        if (format & DT_BOTTOM) top = static_cast<long long>(box.bottom) - cell;
    }
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const ShownLine& line : lines) widest = std::max(widest, LayOut(font, line.text));
        lprc->right = Clamped(static_cast<long long>(lprc->left) + widest);
        lprc->bottom = Clamped(lprc->top + height);
        return trace.returns(Clamped(height));
    }
    DeviceContext clipped = *dc;
    clipped.mix = R2_COPYPEN;
    clipped.clip.clear();
    for (const RECT& part : dc->clip) {
        RECT inside = Intersection(part, box);
        if (!IsEmpty(inside)) clipped.clip.push_back(inside);
    }
    clipped.clipBounds = Bounds(clipped.clip);
    for (size_t i = 0; i < lines.size(); i++) {
        const ShownLine& line = lines[i];
        int width = LayOut(font, line.text);
        long long x = (format & DT_CENTER) ? box.left + (boxWidth - width) / 2
                      : (format & DT_RIGHT) ? static_cast<long long>(box.right) - width
                                            : box.left;
        long long y = top + static_cast<long long>(i) * cell;
        DrawText(target, clipped, font, line.text, x, y, width);
        if (line.marked >= 0) UnderlineMarked(target, clipped, font, line, x, y);
    }
    int result = Clamped(top - box.top + height);
    return trace.returns(result);
}

namespace win32 {

const FontFace& FaceOf(int font)
{
    return FontAt(font).face;
}

int StockFontIndex(int stock)
{
    for (size_t i = 0; i < std::size(kStockIndexes); i++) {
        if (kStockIndexes[i] == stock) return static_cast<int>(i);
    }
    return 0;
}

LOGFONTA FontRecord(int font)
{
    return FontAt(font).logical;
}

int CharWidth(int font, char ansi)
{
    return GlyphOf(font, static_cast<unsigned char>(ansi)).advance;
}

LabelText LabelOf(const std::string& ansi)
{
    ShownLine shown = Shown(ansi, 0);
    LabelText label = {Utf8FromAnsi(shown.text)};
    if (shown.marked < 0) return label;
    size_t marked = static_cast<size_t>(shown.marked);
    label.underlineStart = Utf8FromAnsi(shown.text.substr(0, marked)).size();
    label.underlineEnd = label.underlineStart + Utf8FromAnsi(shown.text.substr(marked, 1)).size();
    return label;
}

}  // namespace win32

// CreateFontIndirectA: a font as the LOGFONTA describes it (a face name of
// up to 31 characters), mapped to an installed family as FamilyFor says;
// a width (lfWidth) widens or narrows its glyphs to that average width;
// lfEscapement, lfOrientation, the precisions and the quality are kept for
// GetObjectA, and the text drawn upright.
// NULL for a NULL LOGFONTA, or past the quota of GDI objects.
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf)
{
    Trace trace("CreateFontIndirectA");
    trace.pointer("lplf", lplf);
    if (lplf == nullptr) return trace.returns(static_cast<HFONT>(nullptr));
    trace.number("lfHeight", lplf->lfHeight).number("lfWeight", lplf->lfWeight).bytes("lfFaceName", lplf->lfFaceName,
        static_cast<int>(strnlen(lplf->lfFaceName, LF_FACESIZE)));
    return trace.returns(static_cast<HFONT>(NewFontObject(trace, FontFor(*lplf))));
}

// CreateFontA: CreateFontIndirectA of a LOGFONTA made of its arguments.
HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName)
{
    Trace trace("CreateFontA");
    trace.number("cHeight", cHeight).number("cWidth", cWidth).number("cEscapement", cEscapement)
        .number("cOrientation", cOrientation).number("cWeight", cWeight).number("bItalic", bItalic)
        .number("bUnderline", bUnderline).number("bStrikeOut", bStrikeOut).number("iCharSet", iCharSet)
        .number("iOutPrecision", iOutPrecision).number("iClipPrecision", iClipPrecision).number("iQuality", iQuality)
        .number("iPitchAndFamily", iPitchAndFamily).text("pszFaceName", pszFaceName);
    LOGFONTA logical = {};
    logical.lfHeight = cHeight;
    logical.lfWidth = cWidth;
    logical.lfEscapement = cEscapement;
    logical.lfOrientation = cOrientation;
    logical.lfWeight = cWeight;
    logical.lfItalic = static_cast<BYTE>(bItalic);
    logical.lfUnderline = static_cast<BYTE>(bUnderline);
    logical.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
    logical.lfCharSet = static_cast<BYTE>(iCharSet);
    logical.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    logical.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    logical.lfQuality = static_cast<BYTE>(iQuality);
    logical.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    if (pszFaceName != nullptr) std::strncpy(logical.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return trace.returns(static_cast<HFONT>(NewFontObject(trace, FontFor(logical))));
}

// GetTextMetricsA: the measures of the selected font.
BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm)
{
    Trace trace("GetTextMetricsA");
    trace.handle("hdc", hdc).pointer("lptm", lptm);
    DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr || lptm == nullptr) return trace.returns(FALSE);
    *lptm = FontAt(FontIndex(dc->font)).metrics;
    return trace.returns(TRUE);
}

// GetTextFaceA: the name of the family the selected font is drawn with
// (Arial's metric-compatible Liberation Sans, say), cut to c - 1 bytes;
// returns the bytes copied, without the zero, or with lpName NULL the
// bytes the whole name needs, with it; 0 on failure.
int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName)
{
    Trace trace("GetTextFaceA");
    trace.handle("hdc", hdc).number("c", c).pointer("lpName", lpName);
    DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr) return trace.returns(0);
    const std::string& name = FaceOf(FontIndex(dc->font)).family;
    if (lpName == nullptr) return trace.returns(static_cast<int>(name.size() + 1));
    if (c <= 0) return trace.returns(0);
    size_t copied = std::min(name.size(), static_cast<size_t>(c - 1));
    std::memcpy(lpName, name.data(), copied);
    lpName[copied] = '\0';
    return trace.returns(static_cast<int>(copied));
}

// SetTextAlign: how TextOutA places text at its point (TA_ flags); returns
// the previous alignment, GDI_ERROR for a context that is not open.
UINT WINAPI SetTextAlign(HDC hdc, UINT align)
{
    Trace trace("SetTextAlign");
    trace.handle("hdc", hdc).number("align", align);
    DeviceContext* dc = OpenedDc(hdc);
    if (dc == nullptr) return trace.returns(static_cast<UINT>(GDI_ERROR));
    UINT previous = dc->textAlign;
    dc->textAlign = align;
    return trace.returns(previous);
}

// GetTextAlign: the context's alignment, GDI_ERROR for one that is not open.
UINT WINAPI GetTextAlign(HDC hdc)
{
    Trace trace("GetTextAlign");
    trace.handle("hdc", hdc);
    DeviceContext* dc = OpenedDc(hdc);
    return trace.returns(dc != nullptr ? dc->textAlign : static_cast<UINT>(GDI_ERROR));
}

// MulDiv: nNumber * nNumerator / nDenominator on 64 bits, rounded to the
// nearest integer, a half away from zero; -1 when nDenominator is 0 or the
// result does not fit in an int.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    Trace trace("MulDiv");
    trace.number("nNumber", nNumber).number("nNumerator", nNumerator).number("nDenominator", nDenominator);
    if (nDenominator == 0) return trace.returns(-1);
    long long product = static_cast<long long>(nNumber) * nNumerator;
    long long denominator = nDenominator;
    if (denominator < 0) {
        product = -product;
        denominator = -denominator;
    }
    long long half = denominator / 2;
    long long result = product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    if (result > INT_MAX || result < INT_MIN) return trace.returns(-1);
    return trace.returns(static_cast<int>(result));
}
