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


// The control's background, as its parent's brush paints it (none: the
// parent's picture shows).
void Background(cairo_t* cr, const Control& c, double width, double height)
{
    if (c.brush) Fill(cr, Rgb(*c.brush), 0, 0, width, height);
}

// One line of text (UTF-8) in the control's font and colours, placed in a
// box; with an opaque background mode, its cell filled behind it.
void Text(cairo_t* cr, const Control& c, const std::string& utf8, double x, double y, double width, double height,
          Align align)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const FontFace& face = FaceOf(c.font);
    PangoFontDescription* font = pango_font_description_from_string(PangoFamily(face).c_str());
    pango_font_description_set_absolute_size(font, face.pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    PangoAttrList* lines = pango_attr_list_new();
    if (face.underline) pango_attr_list_insert(lines, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (face.strikeOut) pango_attr_list_insert(lines, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, lines);
    pango_attr_list_unref(lines);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    double left = align == Align::Left ? x : align == Align::Right ? x + width - textWidth : x + (width - textWidth) / 2;
    int textLeft = static_cast<int>(left), textTop = static_cast<int>(y + (height - textHeight) / 2);
    if (c.opaqueText && !utf8.empty()) Fill(cr, Rgb(c.textBack), textLeft, textTop, textWidth, textHeight);
    Set(cr, (c.style & WS_DISABLED) ? kGrayed : Rgb(c.textColor));
    cairo_move_to(cr, textLeft, textTop);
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
        Background(cr, c, width, height);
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
        Background(cr, c, width, height);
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
    Background(cr, c, width, height);
    if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
    std::string shown = (c.style & ES_PASSWORD) ? std::string(c.text.size(), '*') : c.text;
    const double lineHeight = FaceOf(c.font).cell;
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
    // Within its client area, inside WS_EX_CLIENTEDGE's edge (the parent's picture has it).
    double width = c.place.right - c.place.left - 2 * c.edge, height = c.place.bottom - c.place.top - 2 * c.edge;
    if (width <= 0 || height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, c.place.left + c.edge, c.place.top + c.edge);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    switch (c.kind) {
    case ControlKind::Button: DrawButton(cr, c, width, height); break;
    case ControlKind::Edit: DrawEdit(cr, c, width, height); break;
    case ControlKind::Static:
        Background(cr, c, width, height);
        if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
        Text(cr, c, Utf8FromAnsi(c.text), 0, 0, width, FaceOf(c.font).cell, AlignOf(c.style));
        break;
    }
    cairo_restore(cr);
}

}  // namespace

Surface WithControls(const Window& window)
{
    Surface image = window.image;
    std::vector<const Control*> controls = ControlsOf(window.handle);
    if (controls.empty() || image.width <= 0 || image.height <= 0) return image;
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
    return image;
}

}  // namespace win32
