// The script backend's picture of the controls, drawn over a copy of the
// client area's image when a screenshot is taken: a plain style of its own,
// the same from run to run (no antialiasing, fixed colours, the layer's two
// fonts), not an imitation of any desktop's.
#include "script.h"

#include "../backend.h"

#include <algorithm>
#include <pango/pangocairo.h>

namespace win32 {

namespace {

struct Colour {
    double r, g, b;
};

Colour Rgb(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}

Colour Rgb(COLORREF c)
{
    return Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

const Colour kFace = Rgb(SystemColor(COLOR_BTNFACE));
const Colour kButton = Rgb(225, 225, 225);
const Colour kEdge = Rgb(122, 122, 122);
const Colour kDefaultEdge = Rgb(0, 120, 215);
const Colour kText = Rgb(0, 0, 0);
const Colour kGrayed = Rgb(109, 109, 109);
const Colour kWhite = Rgb(255, 255, 255);
const int kBox = 13;  // the side of a check box, the diameter of a radio button

void Set(cairo_t* cr, Colour c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void Fill(cairo_t* cr, Colour c, double x, double y, double width, double height)
{
    Set(cr, c);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

void Frame(cairo_t* cr, Colour c, double x, double y, double width, double height)
{
    Set(cr, c);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1);
    cairo_stroke(cr);
}

enum class Align { Left, Center, Right };

const StockFont& FontOf(const Control& c)
{
    return kStockFonts[c.font == 1 ? 1 : 0];
}

// One line of text (UTF-8) in the control's font, placed in a box.
void Text(cairo_t* cr, const Control& c, const std::string& utf8, double x, double y, double width, double height,
          Align align)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const StockFont& stock = FontOf(c);
    PangoFontDescription* font = pango_font_description_from_string(PangoFamily(stock).c_str());
    pango_font_description_set_absolute_size(font, stock.pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    double left = align == Align::Left ? x : align == Align::Right ? x + width - textWidth : x + (width - textWidth) / 2;
    Set(cr, (c.style & WS_DISABLED) ? kGrayed : kText);
    cairo_move_to(cr, static_cast<int>(left), static_cast<int>(y + (height - textHeight) / 2));
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

Align AlignOf(DWORD style)
{
    DWORD align = style & 0x3;  // ES_ and SS_ share their values here
    return align == ES_CENTER ? Align::Center : align == ES_RIGHT ? Align::Right : Align::Left;
}

void DrawButton(cairo_t* cr, const Control& c, double width, double height)
{
    const std::string text = Utf8FromAnsi(c.text);
    switch (c.style & 0x0F) {
    case BS_AUTOCHECKBOX: {
        double top = (height - kBox) / 2;
        Fill(cr, kFace, 0, 0, width, height);
        Fill(cr, kWhite, 0, top, kBox, kBox);
        Frame(cr, kEdge, 0, top, kBox, kBox);
        if (c.check == BST_CHECKED) {
            Set(cr, kText);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 3, top + 6);
            cairo_line_to(cr, 5.5, top + 9.5);
            cairo_line_to(cr, 10, top + 3);
            cairo_stroke(cr);
        }
        Text(cr, c, text, kBox + 4, 0, width - kBox - 4, height, Align::Left);
        return;
    }
    case BS_AUTORADIOBUTTON: {
        double middle = height / 2;
        Fill(cr, kFace, 0, 0, width, height);
        Set(cr, kWhite);
        cairo_arc(cr, kBox / 2.0, middle, kBox / 2.0 - 0.5, 0, 2 * G_PI);
        cairo_fill_preserve(cr);
        Set(cr, kEdge);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (c.check == BST_CHECKED) {
            Set(cr, kText);
            cairo_arc(cr, kBox / 2.0, middle, 3, 0, 2 * G_PI);
            cairo_fill(cr);
        }
        Text(cr, c, text, kBox + 4, 0, width - kBox - 4, height, Align::Left);
        return;
    }
    case BS_GROUPBOX:
        Frame(cr, kEdge, 0, 7, width, height - 7);
        Text(cr, c, " " + text + " ", 8, 0, width - 16, 14, Align::Left);
        return;
    default:
        Fill(cr, kButton, 0, 0, width, height);
        Frame(cr, (c.style & 0x0F) == BS_DEFPUSHBUTTON ? kDefaultEdge : kEdge, 0, 0, width, height);
        Text(cr, c, text, 0, 0, width, height, Align::Center);
    }
}

void DrawEdit(cairo_t* cr, const Control& c, double width, double height)
{
    bool grayed = (c.style & (WS_DISABLED | ES_READONLY)) != 0;
    Fill(cr, grayed ? kFace : kWhite, 0, 0, width, height);
    if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
    std::string shown = (c.style & ES_PASSWORD) ? std::string(c.text.size(), '*') : c.text;
    const double lineHeight = FontOf(c).cell;
    if (!(c.style & ES_MULTILINE)) {
        Text(cr, c, Utf8FromAnsi(shown), 3, 0, width - 6, height, AlignOf(c.style));
        return;
    }
    double y = 2;
    for (size_t start = 0; start <= shown.size() && y < height; y += lineHeight) {
        size_t end = shown.find("\r\n", start);
        std::string line = shown.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Text(cr, c, Utf8FromAnsi(line), 3, y, width - 6, lineHeight, AlignOf(c.style));
        if (end == std::string::npos) break;
        start = end + 2;
    }
}

void DrawControl(cairo_t* cr, const Control& c)
{
    double width = c.place.right - c.place.left, height = c.place.bottom - c.place.top;
    if (width <= 0 || height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, c.place.left, c.place.top);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    switch (c.kind) {
    case ControlKind::Button: DrawButton(cr, c, width, height); break;
    case ControlKind::Edit: DrawEdit(cr, c, width, height); break;
    case ControlKind::Static:
        Fill(cr, kFace, 0, 0, width, height);
        if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
        Text(cr, c, Utf8FromAnsi(c.text), 0, 0, width, FontOf(c).cell, AlignOf(c.style));
        break;
    }
    cairo_restore(cr);
}

}  // namespace

namespace {

// The image with the window's scroll bars beside it, as the layer draws them.
Surface WithScrollBars(const Window& window, const Surface& image)
{
    SIZE bars = ScrollBarsOf(window);
    if ((bars.cx == 0 && bars.cy == 0) || image.width <= 0 || image.height <= 0) return image;
    Surface shot;
    shot.width = image.width + bars.cx;
    shot.height = image.height + bars.cy;
    for (int y = 0; y < image.height; y++) {
        for (int x = 0; x < image.width; x++) shot.row(y)[x] = image.at(x, y);
    }
    for (const Patch& patch : ScrollBarPicture(window)) {
        RECT r = patch.area;
        COLORREF colour = SystemColor(patch.colour);
        for (LONG y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, shot.height); y++) {
            for (LONG x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, shot.width); x++) {
                shot.row(y)[x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            }
        }
    }
    return shot;
}

}  // namespace

Surface WithControls(const Window& window)
{
    Surface image = window.image;
    std::vector<const Control*> controls = ControlsOf(window.handle);
    if (controls.empty() || image.width <= 0 || image.height <= 0) return WithScrollBars(window, image);
    image.row(0);  // every pixel its own from now on
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, image.width, image.height,
                                                                   image.width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, options);
    for (const Control* c : controls) {
        if (c->style & WS_VISIBLE) DrawControl(cr, *c);
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return WithScrollBars(window, image);
}

}  // namespace win32
