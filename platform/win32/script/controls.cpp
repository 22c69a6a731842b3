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

// Channels run from 0.0 to 1.0, as cairo takes them; both Rgb overloads convert from bytes of 0 to
// 255.
struct Colour {
    double r, g, b;
};

Colour Rgb(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}

// A COLORREF keeps red in its low byte: 0x00D77800 comes out as (0, 120, 215).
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

// A line one pixel wide straddles its path, so the path runs through pixel centres to keep the
// edge inside the box: for x = 0 and width = 10 it goes from 0.5 to 9.5 and covers pixels 0 to 9.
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
    // The brush is dereferenced only after this test; without one, nothing is painted.
    if (c.brush) Fill(cr, Rgb(*c.brush), 0, 0, width, height);
}

// One line of text in the control's font and colours, placed in a box, its
// mnemonic underlined; with an opaque background mode, its cell filled
// behind it.
void Text(cairo_t* cr, const Control& c, const LabelText& label, double x, double y, double width, double height,
          Align align)
{
    const std::string& utf8 = label.utf8;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const FontFace& face = FaceOf(c.font);
    PangoFontDescription* font = pango_font_description_from_string(PangoFamily(face).c_str());
    // The size is absolute, in Pango units, so no screen resolution enters into it: 13 pixels
    // become 13 * 1024.
    pango_font_description_set_absolute_size(font, face.pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps a copy of the description, so it can be freed before the text is drawn.
    pango_font_description_free(font);
    // The list owns every attribute inserted into it, and the layout takes its own reference to
    // the list; hence the single unref below and no freeing of attributes.
    PangoAttrList* lines = pango_attr_list_new();
    if (face.underline) pango_attr_list_insert(lines, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (face.strikeOut) pango_attr_list_insert(lines, pango_attr_strikethrough_new(TRUE));
    // The offsets count bytes of the UTF-8 text, as Pango's indexes do; equal offsets mean that no
    // mnemonic is underlined. The face's own attributes above have no indexes set and so cover the
    // whole text.
    if (label.underlineEnd > label.underlineStart) {
        PangoAttribute* mnemonic = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        mnemonic->start_index = static_cast<guint>(label.underlineStart);
        mnemonic->end_index = static_cast<guint>(label.underlineEnd);
        pango_attr_list_insert(lines, mnemonic);
    }
    pango_layout_set_attributes(layout, lines);
    pango_attr_list_unref(lines);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    // A text 40 wide centred in a box 100 wide starts 30 from x. A text wider than its box gets a
    // negative offset when centred or set right, and the clip set by DrawControl cuts what sticks
    // out.
    double left = align == Align::Left ? x : align == Align::Right ? x + width - textWidth : x + (width - textWidth) / 2;
    // Whole pixels, so that the filled cell and the glyphs start at the same point from run to
    // run. The cast drops the fraction: a text 16 high in a box 13 high at y = 0 gives -1.5, hence
    // -1.
    int textLeft = static_cast<int>(left), textTop = static_cast<int>(y + (height - textHeight) / 2);
    if (c.opaqueText && !utf8.empty()) Fill(cr, Rgb(c.textBack), textLeft, textTop, textWidth, textHeight);
    // A disabled control is grey whatever text colour it was given. This must follow the Fill
    // above, which sets its own colour.
    Set(cr, (c.style & WS_DISABLED) ? kGrayed : Rgb(c.textColor));
    cairo_move_to(cr, textLeft, textTop);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

Align AlignOf(DWORD style)
{
    // The low two bits hold the alignment: 1 is centre, 2 is right, and both 0 and 3 end as left.
    DWORD align = style & 0x3;  // ES_ and SS_ share their values here
    return align == ES_CENTER ? Align::Center : align == ES_RIGHT ? Align::Right : Align::Left;
}

// Text without a mnemonic (an edit's, a combo box's).
LabelText Plain(const std::string& utf8)
{
    return {utf8};
}

void DrawButton(cairo_t* cr, const Control& c, double width, double height)
{
    const LabelText text = LabelOf(c.text);
    // The low four bits give the button's type, the others are flags. Types without a case of
    // their own get the push button's picture.
    switch (c.style & 0x0F) {
    case BS_AUTOCHECKBOX: {
        // The box is centred on the height: a control 21 high puts it at 4.
        double top = (height - kBox) / 2;
        Background(cr, c, width, height);
        Fill(cr, kWhite, 0, top, kBox, kBox);
        Frame(cr, kEdge, 0, top, kBox, kBox);
        // The mark is one stroke through three points, offset from the box's corner so that it
        // stays inside the 13 pixel square.
        if (c.check == BST_CHECKED) {
            Set(cr, kText);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 3, top + 6);
            cairo_line_to(cr, 5.5, top + 9.5);
            cairo_line_to(cr, 10, top + 3);
            cairo_stroke(cr);
        }
        // The box and a gap of 4 take 17 pixels: in a control 100 wide, the text has the 83 from x
        // = 17.
        Text(cr, c, text, kBox + 4, 0, width - kBox - 4, height, Align::Left);
        return;
    }
    case BS_AUTORADIOBUTTON: {
        double middle = height / 2;
        Background(cr, c, width, height);
        Set(cr, kWhite);
        // The radius is 6, not 6.5, because half of the one-pixel outline lies outside the path;
        // the circle then spans exactly 0 to 13.
        cairo_arc(cr, kBox / 2.0, middle, kBox / 2.0 - 0.5, 0, 2 * G_PI);
        // The path is kept for the outline stroked below; a plain fill would drop it.
        cairo_fill_preserve(cr);
        Set(cr, kEdge);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (c.check == BST_CHECKED) {
            Set(cr, kText);
            // The stroke above has emptied the path. Otherwise the arc would be joined to the
            // outer circle by a line.
            cairo_arc(cr, kBox / 2.0, middle, 3, 0, 2 * G_PI);
            cairo_fill(cr);
        }
        Text(cr, c, text, kBox + 4, 0, width - kBox - 4, height, Align::Left);
        return;
    }
    case BS_GROUPBOX:
        // The top edge lies at 7, the middle of the title's band of 14, and is drawn first so that
        // an opaque title covers the line behind it. No background is painted: the parent's
        // picture shows inside the box.
        Frame(cr, kEdge, 0, 7, width, height - 7);
        // The blank put in front shifts both underline offsets by one byte; equal offsets stay
        // equal, so a title without a mnemonic still has none.
        Text(cr, c, {" " + text.utf8 + " ", text.underlineStart + 1, text.underlineEnd + 1}, 8, 0, width - 16, 14,
             Align::Left);
        return;
    default:
        Fill(cr, kButton, 0, 0, width, height);
        // A default button differs from a plain one by the colour of its edge alone.
        Frame(cr, (c.style & 0x0F) == BS_DEFPUSHBUTTON ? kDefaultEdge : kEdge, 0, 0, width, height);
        Text(cr, c, text, 0, 0, width, height, Align::Center);
    }
}

void DrawEdit(cairo_t* cr, const Control& c, double width, double height)
{
    Background(cr, c, width, height);
    if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
    // One star for each byte of the ANSI text, counted before the conversion to UTF-8, where an
    // accented letter would take two bytes.
    std::string shown = (c.style & ES_PASSWORD) ? std::string(c.text.size(), '*') : c.text;
    const double lineHeight = FaceOf(c.font).cell;
    if (!(c.style & ES_MULTILINE)) {
        // A margin of 3 on both sides keeps the text off the edge; the single line is centred on
        // the full height.
        Text(cr, c, Plain(Utf8FromAnsi(shown)), 3, 0, width - 6, height, AlignOf(c.style));
        return;
    }
    double y = 2;
    for (const std::string& line : EditLines(c)) {
        // A line that starts above the bottom is still drawn, and cut by the clip: with a height
        // of 40 and a cell of 16, lines start at 2, 18 and 34, and 50 ends the loop.
        if (y >= height) break;
        Text(cr, c, Plain(Utf8FromAnsi(line)), 3, y, width - 6, lineHeight, AlignOf(c.style));
        y += lineHeight;
    }
}

// The list's scroll bar at the right edge: its two arrow boxes and a thumb
// whose place and length are those of the items shown.
void DrawScrollBar(cairo_t* cr, double x, double height, int first, int shown, int count)
{
    // The width of the bar and the height of each arrow box; it must agree with the 17 that
    // PaintListBox takes off the items' width.
    const double side = 17;
    Fill(cr, Rgb(240, 240, 240), x, 0, side, height);
    Set(cr, kGrayed);
    for (double arrow : {0.0, 1.0}) {
        // The sign of tip turns the triangle: -3 puts its point above the middle and its base 1.5
        // below, for the upper arrow; 3 does the reverse for the lower one.
        double middle = arrow == 0 ? side / 2 : height - side / 2, tip = arrow == 0 ? -3 : 3;
        cairo_move_to(cr, x + side / 2 - 4, middle - tip / 2);
        cairo_line_to(cr, x + side / 2 + 4, middle - tip / 2);
        cairo_line_to(cr, x + side / 2, middle + tip);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // A bar shorter than its two arrow boxes has a track of 0, not a negative one.
    double track = std::max(0.0, height - 2 * side);
    // With height 134, shown 5 and count 20, the track is 100 and the thumb 25; at first = 15, the
    // last position, it starts at 17 + 75 = 92 and ends at 117, where the lower arrow box begins.
    // The thumb is never shorter than 8. The count must not be 0: PaintListBox calls this only
    // when it exceeds the page.
    double thumb = std::max(8.0, track * shown / count);
    double at = side + (track - thumb) * first / std::max(1, count - shown);
    Fill(cr, Rgb(205, 205, 205), x + 2, at, side - 4, thumb);
}

// An item, in the colour its parent's WM_CTLCOLORLISTBOX gave unless selected.
void DrawItemText(cairo_t* cr, const Control& c, const std::string& utf8, double y, double width, double height,
                  bool selected, COLORREF ink)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const FontFace& stock = FaceOf(c.font);
    PangoFontDescription* font = pango_font_description_from_string(PangoFamily(stock).c_str());
    pango_font_description_set_absolute_size(font, stock.pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    // The highlight spans the whole row, not just the text, and has to come before the glyphs.
    if (selected) Fill(cr, Rgb(SystemColor(COLOR_HIGHLIGHT)), 0, y, width, height);
    // Selection wins over the disabled grey, which wins over the parent's colour.
    Set(cr, selected ? Rgb(SystemColor(COLOR_HIGHLIGHTTEXT)) : (c.style & WS_DISABLED) ? kGrayed : Rgb(ink));
    cairo_move_to(cr, 2, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

}  // namespace

// Draws with the list's corner at the context's origin, so the caller must have moved it there, as
// DrawControl does.
void PaintListBox(cairo_t* cr, const Control& c)
{
    double width = c.place.right - c.place.left, height = c.place.bottom - c.place.top;
    Background(cr, c, width, height);
    if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
    double border = c.bordered ? 1 : 0;
    cairo_save(cr);
    cairo_translate(cr, border, border);
    width -= 2 * border;
    height -= 2 * border;
    const int line = FaceOf(c.font).cell, count = static_cast<int>(c.items.size());
    // Only whole rows count, and at least one: 100 pixels of 16 pixel rows make a page of 6.
    const int page = std::max(1, static_cast<int>(height) / line);
    bool bar = (c.style & WS_VSCROLL) != 0 && count > page;
    double itemsWidth = bar ? width - 17 : width;
    // This inner state holds the clip for the items alone; it is dropped before the scroll bar is
    // drawn, which lies outside that clip.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, itemsWidth, height);
    cairo_clip(cr);
    // The row cut by the bottom edge is drawn too: in 100 pixels, rows of 16 start at 0 up to 96,
    // seven in all for a page of 6. The top index must not be negative, as it is cast to an
    // unsigned index.
    for (int i = c.top; i < count && (i - c.top) * line < height; i++) {
        const ListItem& item = c.items[static_cast<size_t>(i)];
        DrawItemText(cr, c, Utf8FromAnsi(item.text), (i - c.top) * line, itemsWidth, line, item.selected, c.textColor);
    }
    cairo_restore(cr);
    if (bar) DrawScrollBar(cr, itemsWidth, height, c.top, page, count);
    cairo_restore(cr);
}

void PaintComboBox(cairo_t* cr, const Control& c)
{
    double width = c.place.right - c.place.left;
    const int field = ComboField(c), line = FaceOf(c.font).cell;
    // The low two bits tell the simple, drop-down and drop-down list types apart.
    DWORD type = c.style & 0x3;
    Background(cr, c, width, field);
    Frame(cr, kEdge, 0, 0, width, field);
    double textWidth = type == CBS_SIMPLE ? width : width - 17;
    if (type == CBS_DROPDOWNLIST && c.caret >= 0) {  // the selected item, highlighted
        cairo_save(cr);
        // DrawItemText insets its text by 2, so with this 1 the selected item starts at x = 3,
        // like the text of the other branch.
        cairo_translate(cr, 1, 3);
        DrawItemText(cr, c, Utf8FromAnsi(c.text), 0, textWidth - 2, line, true, c.textColor);
        cairo_restore(cr);
    } else {
        Text(cr, c, Plain(Utf8FromAnsi(c.text)), 3, 0, textWidth - 6, field, Align::Left);
    }
    if (type != CBS_SIMPLE) {
        // The button stays inside the edge: in a width of 100 it covers pixels 83 to 98, and the
        // edge keeps 99.
        Fill(cr, kButton, width - 17, 1, 16, field - 2);
        Set(cr, kText);
        cairo_move_to(cr, width - 13, field / 2.0 - 2);
        cairo_line_to(cr, width - 5, field / 2.0 - 2);
        cairo_line_to(cr, width - 9, field / 2.0 + 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    if (!c.dropped) return;
    // While the list is dropped, the control's place covers field and list together, so the list
    // has what the field leaves.
    double height = c.place.bottom - c.place.top - field;
    cairo_save(cr);
    cairo_translate(cr, 0, field);
    if (c.listBrush) Fill(cr, Rgb(*c.listBrush), 0, 0, width, height);
    Frame(cr, kEdge, 0, 0, width, height);
    // Rows are clipped to the inside of the frame just drawn, or a highlight or a long text would
    // paint over it.
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
    cairo_clip(cr);
    for (int i = c.top; i < static_cast<int>(c.items.size()) && (i - c.top) * line < height; i++) {
        // The highlighted row is the one at the caret, not one marked as selected, and the list
        // has its own text colour, apart from the field's.
        DrawItemText(cr, c, Utf8FromAnsi(c.items[static_cast<size_t>(i)].text), 1 + (i - c.top) * line, width - 2, line,
                     i == c.caret, c.listText);
    }
    cairo_restore(cr);
}

namespace {

void DrawControl(cairo_t* cr, const Control& c)
{
    // Within its client area, inside WS_EX_CLIENTEDGE's edge (the parent's picture has it).
    double width = c.place.right - c.place.left - 2 * c.edge, height = c.place.bottom - c.place.top - 2 * c.edge;
    // An edge can use up a tiny control: 4 pixels wide with an edge of 2 leaves nothing to draw.
    if (width <= 0 || height <= 0) return;
    // The move and the clip last for this control only; the restore at the end gives the next one
    // the client area's coordinates again.
    cairo_save(cr);
    cairo_translate(cr, c.place.left + c.edge, c.place.top + c.edge);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    switch (c.kind) {
    case ControlKind::Button: DrawButton(cr, c, width, height); break;
    case ControlKind::Edit: DrawEdit(cr, c, width, height); break;
    case ControlKind::ListBox: PaintListBox(cr, c); break;
    case ControlKind::ComboBox: PaintComboBox(cr, c); break;
    case ControlKind::Static:
        Background(cr, c, width, height);
        if (c.bordered) Frame(cr, kEdge, 0, 0, width, height);
        // The box is one cell high, so the text sits at the top of the control and is not centred
        // on its height.
        Text(cr, c, LabelOf(c.text), 0, 0, width, FaceOf(c.font).cell, AlignOf(c.style));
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
    // The bars add to the picture, at the right and at the bottom, and cover none of the client
    // area: an image 400 wide with bars.cx = 17 gives a shot 417 wide.
    shot.width = image.width + bars.cx;
    shot.height = image.height + bars.cy;
    for (int y = 0; y < image.height; y++) {
        for (int x = 0; x < image.width; x++) shot.row(y)[x] = image.at(x, y);
    }
    for (const Patch& patch : ScrollBarPicture(window)) {
        RECT r = patch.area;
        COLORREF colour = SystemColor(patch.colour);
        // Each patch is cut to the shot's bounds, since the loops below write straight into its
        // rows.
        for (LONG y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, shot.height); y++) {
            for (LONG x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, shot.width); x++) {
                // A pixel has red in bits 16 to 23, the reverse of a COLORREF: (0, 120, 215) is
                // stored as 0x0078D7.
                shot.row(y)[x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            }
        }
    }
    return shot;
}

}  // namespace

// Draws on a copy, so the window's own image stays free of controls and the next screenshot starts
// from it afresh.
Surface WithControls(const Window& window)
{
    Surface image = window.image;
    std::vector<const Control*> controls = ControlsOf(window.handle);
    if (controls.empty() || image.width <= 0 || image.height <= 0) return WithScrollBars(window, image);
    image.row(0);  // every pixel its own from now on
    // Cairo draws straight into the image's pixels, 4 bytes each, so their storage must neither
    // move nor be resized until the surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, image.width, image.height,
                                                                   image.width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    // Text has its own antialiasing setting, apart from the one for shapes set above.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, options);
    // Controls are drawn in the list's order, so a later one covers an earlier one where they
    // overlap.
    for (const Control* c : controls) {
        if (c->style & WS_VISIBLE) DrawControl(cr, *c);
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    // Pending drawing has to reach the pixels before they are read again below.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return WithScrollBars(window, image);
}

}  // namespace win32
