// The GTK backend's controls: each a real GTK widget (a button, a check or
// radio button, a frame, an entry, a text view, a label) placed over the
// client area at the control's place, showing the state the layer keeps; a
// list box or a combo box is a drawing area showing the layer's own picture
// of it (PaintListBox, PaintComboBox), whose items, selection, scroll bar and
// drop-down list follow Windows' rules as the layer keeps them, where a
// toolkit's list or combo would follow its own.
// The widget takes neither the mouse nor the keyboard itself: an event box
// above it reports the mouse to the layer (which sends it to the control's
// window procedure), and the window's keys go to the layer too (input.cpp).
#include "gtk_backend.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace win32 {

namespace {

const char kHandleKey[] = "win32-control";
const char kPartnerKey[] = "win32-partner";
const char kFontKey[] = "win32-font";
const char kColourKey[] = "win32-colour";

// A plain, compact style.
const char kStyle[] =
    ".win32, .win32 * { padding: 0; margin: 0; min-height: 0; min-width: 0; border-radius: 0; }"
    ".win32 check, .win32 radio { min-width: 13px; min-height: 13px; margin-right: 4px; }"
    ".win32 radio { border-radius: 100%; }";
// The CSS class of a font of the layer's (FaceOf), by a control's `font`:
// "win32-font-3", its rule added to the screen's style at its first use:
// ".win32-font-3, .win32-font-3 * { font: italic 700 20px "Liberation Sans"; ... }".
std::string FontClass(int font)
{
    static std::set<int> styled;
    std::string name = "win32-font-" + std::to_string(font);
    if (!styled.insert(font).second) return name;
    const FontFace& face = FaceOf(font);
    std::string decoration = face.underline ? (face.strikeOut ? "underline line-through" : "underline")
                             : face.strikeOut ? "line-through" : "none";
    std::string rule = "." + name + ", ." + name + " * { font: " + (face.italic ? "italic " : "") +
                       std::to_string(face.weight) + " " + std::to_string(face.pixels) + "px \"" + face.family +
                       "\"; text-decoration-line: " + decoration + "; }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, rule.c_str(), -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    return name;
}

// "#RRGGBB" of a COLORREF.
std::string CssColour(COLORREF c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The CSS class of a control's colours (its parent's WM_CTLCOLOR* answer):
// its text in the text colour, and an edit's field in the brush's colour
// (transparent without one: the parent's picture shows, with a label's or a
// button's background, through the widget). Made as FontClass makes its
// own; the text's background of SetBkMode OPAQUE is the headless picture's only.
std::string ColourClass(const Control& c)
{
    static std::set<std::string> styled;
    std::string text = CssColour(c.textColor), field = c.brush ? CssColour(*c.brush) : "transparent";
    std::string name = "win32-colour-" + text.substr(1) + "-" + (c.brush ? field.substr(1) : "none");
    if (!styled.insert(name).second) return name;
    // A disabled control's text keeps the desktop's grey, as the headless picture's.
    std::string rule = "." + name + ":not(:disabled), ." + name + " text:not(:disabled), ." + name +
                       " label:not(:disabled) { color: " + text + "; } entry." + name + ", ." + name +
                       " text { background-color: " + field + "; background-image: none; }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, rule.c_str(), -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    return name;
}

// Gives the widget the class `wanted` in place of the one it had under `key`.
void SwapClass(GtkWidget* inner, const char* key, const std::string& wanted)
{
    GtkStyleContext* style = gtk_widget_get_style_context(inner);
    const char* shown = static_cast<const char*>(g_object_get_data(G_OBJECT(inner), key));
    if (shown != nullptr && wanted == shown) return;
    if (shown != nullptr) gtk_style_context_remove_class(style, shown);
    if (!wanted.empty()) gtk_style_context_add_class(style, wanted.c_str());
    g_object_set_data_full(G_OBJECT(inner), key, g_strdup(wanted.c_str()), g_free);
}

void AddStyle()
{
    static bool added = false;
    if (added) return;
    added = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

HWND HandleOf(GtkWidget* widget)
{
    return reinterpret_cast<HWND>(g_object_get_data(G_OBJECT(widget), kHandleKey));
}

GtkWidget* Inner(GtkWidget* box)
{
    return gtk_bin_get_child(GTK_BIN(box));
}

// The text view of a multi-line edit, inside its scrolled window.
GtkWidget* Editable(GtkWidget* inner)
{
    return GTK_IS_SCROLLED_WINDOW(inner) ? gtk_bin_get_child(GTK_BIN(inner)) : inner;
}

float AlignOf(DWORD style)
{
    DWORD align = style & 0x3;  // ES_ and SS_ share their values here
    return align == ES_CENTER ? 0.5f : align == ES_RIGHT ? 1.0f : 0.0f;
}

gboolean OnListDraw(GtkWidget* area, cairo_t* cr, gpointer)
{
    const Control* c = FindControl(HandleOf(gtk_widget_get_parent(area)));
    if (c != nullptr && c->kind == ControlKind::ListBox) PaintListBox(cr, *c);
    if (c != nullptr && c->kind == ControlKind::ComboBox) PaintComboBox(cr, *c);
    return TRUE;
}

GtkWidget* MakeWidget(const Control& c)
{
    switch (c.kind) {
    case ControlKind::Button:
        switch (c.style & 0x0F) {
        case BS_AUTOCHECKBOX: return gtk_check_button_new_with_label("");
        case BS_AUTORADIOBUTTON: return gtk_radio_button_new_with_label(nullptr, "");
        case BS_GROUPBOX: return gtk_frame_new("");
        default: return gtk_button_new_with_label("");
        }
    case ControlKind::Edit:
        if (c.style & ES_MULTILINE) {
            GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
            gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                           (c.style & WS_VSCROLL) ? GTK_POLICY_ALWAYS : GTK_POLICY_EXTERNAL);
            GtkWidget* view = gtk_text_view_new();
            gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), (c.style & ES_AUTOHSCROLL) ? GTK_WRAP_NONE : GTK_WRAP_WORD);
            gtk_text_view_set_justification(GTK_TEXT_VIEW(view), (c.style & 0x3) == ES_CENTER  ? GTK_JUSTIFY_CENTER
                                                                 : (c.style & 0x3) == ES_RIGHT ? GTK_JUSTIFY_RIGHT
                                                                                               : GTK_JUSTIFY_LEFT);
            gtk_container_add(GTK_CONTAINER(scrolled), view);
            return scrolled;
        } else {
            GtkWidget* entry = gtk_entry_new();
            gtk_entry_set_has_frame(GTK_ENTRY(entry), c.bordered);
            gtk_entry_set_alignment(GTK_ENTRY(entry), AlignOf(c.style));
            gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);
            if (c.style & ES_PASSWORD) {
                gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
                gtk_entry_set_invisible_char(GTK_ENTRY(entry), '*');
            }
            return entry;
        }
    case ControlKind::ListBox:
    case ControlKind::ComboBox: {
        GtkWidget* area = gtk_drawing_area_new();
        g_signal_connect(area, "draw", G_CALLBACK(OnListDraw), nullptr);
        return area;
    }
    case ControlKind::Static: {
        GtkWidget* label = gtk_label_new("");
        gtk_label_set_xalign(GTK_LABEL(label), AlignOf(c.style));
        gtk_label_set_yalign(GTK_LABEL(label), 0);
        gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
        return label;
    }
    }
    return nullptr;
}

// A radio button is shown unchecked by checking a hidden partner of its
// own group: GTK keeps one radio button of a group checked.
GtkWidget* PartnerOf(GtkWidget* radio)
{
    GtkWidget* partner = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(radio), kPartnerKey));
    if (partner == nullptr) {
        partner = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(radio));
        g_object_ref_sink(partner);
        g_object_set_data_full(G_OBJECT(radio), kPartnerKey, partner, g_object_unref);
    }
    return partner;
}

// A label widget shows the text, its mnemonic underlined.
void ShowLabel(GtkWidget* widget, const LabelText& label)
{
    if (widget == nullptr || !GTK_IS_LABEL(widget)) return;
    gtk_label_set_text(GTK_LABEL(widget), label.utf8.c_str());
    PangoAttrList* attributes = pango_attr_list_new();
    if (label.underlineEnd > label.underlineStart) {
        PangoAttribute* mnemonic = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        mnemonic->start_index = static_cast<guint>(label.underlineStart);
        mnemonic->end_index = static_cast<guint>(label.underlineEnd);
        pango_attr_list_insert(attributes, mnemonic);
    }
    gtk_label_set_attributes(GTK_LABEL(widget), attributes);
    pango_attr_list_unref(attributes);
}

void ShowText(GtkWidget* inner, const Control& c)
{
    LabelText label = LabelOf(c.text);
    if (c.kind == ControlKind::Static) {
        ShowLabel(inner, label);
    } else if (GTK_IS_FRAME(inner)) {
        gtk_frame_set_label(GTK_FRAME(inner), label.utf8.c_str());
        ShowLabel(gtk_frame_get_label_widget(GTK_FRAME(inner)), label);
    } else if (GTK_IS_BUTTON(inner)) {
        gtk_button_set_label(GTK_BUTTON(inner), label.utf8.c_str());
        ShowLabel(gtk_bin_get_child(GTK_BIN(inner)), label);
    }
}

// An edit's text and selection (Windows-1252 bytes are one character each, as GTK counts them).
void ShowEdit(GtkWidget* inner, const Control& c)
{
    std::string text = Utf8FromAnsi(c.text);
    GtkWidget* editable = Editable(inner);
    if (GTK_IS_ENTRY(editable)) {
        if (text != gtk_entry_get_text(GTK_ENTRY(editable))) gtk_entry_set_text(GTK_ENTRY(editable), text.c_str());
        gtk_editable_set_editable(GTK_EDITABLE(editable), (c.style & ES_READONLY) == 0);
        gtk_editable_select_region(GTK_EDITABLE(editable), static_cast<gint>(c.selStart), static_cast<gint>(c.selEnd));
        return;
    }
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(editable));
    gtk_text_buffer_set_text(buffer, text.c_str(), -1);
    gtk_text_view_set_editable(GTK_TEXT_VIEW(editable), (c.style & ES_READONLY) == 0);
    GtkTextIter start, end;
    gtk_text_buffer_get_iter_at_offset(buffer, &start, static_cast<gint>(c.selStart));
    gtk_text_buffer_get_iter_at_offset(buffer, &end, static_cast<gint>(c.selEnd));
    gtk_text_buffer_select_range(buffer, &end, &start);
    gtk_text_view_scroll_mark_onscreen(GTK_TEXT_VIEW(editable), gtk_text_buffer_get_insert(buffer));
}

void ShowState(GtkWidget* box, const Control& c)
{
    GtkWidget* inner = Inner(box);
    SwapClass(inner, kFontKey, FontClass(c.font));
    // A push button keeps the desktop's colours, as Windows draws it in the system's.
    bool push = c.kind == ControlKind::Button && (c.style & 0x0F) <= BS_DEFPUSHBUTTON;
    SwapClass(inner, kColourKey, push ? std::string() : ColourClass(c));
    gtk_widget_set_sensitive(inner, (c.style & WS_DISABLED) == 0);
    gtk_widget_set_visible(box, (c.style & WS_VISIBLE) != 0);
    gtk_widget_queue_resize(box);  // the overlay asks for its place again
    if (c.kind == ControlKind::Edit) {
        ShowEdit(inner, c);
        return;
    }
    if (c.kind == ControlKind::ListBox || c.kind == ControlKind::ComboBox) {
        gtk_widget_queue_draw(inner);
        return;
    }
    ShowText(inner, c);
    if (GTK_IS_RADIO_BUTTON(inner)) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.check == BST_CHECKED ? inner : PartnerOf(inner)), TRUE);
    } else if (GTK_IS_CHECK_BUTTON(inner)) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(inner), c.check == BST_CHECKED);
    }
}

// The mouse over a control, reported to its window in client coordinates:
// the layer finds the control under it, as Windows does.
gboolean OnControlButton(GtkWidget* box, GdkEventButton* event, gpointer)
{
    const Control* c = FindControl(HandleOf(box));
    if (c == nullptr || event->button != 1 || event->type == GDK_2BUTTON_PRESS || event->type == GDK_3BUTTON_PRESS) {
        return TRUE;
    }
    POINT at = {c->place.left + c->edge + static_cast<int>(event->x), c->place.top + c->edge + static_cast<int>(event->y)};
    bool down = event->type == GDK_BUTTON_PRESS;
    Native* n = GtkBackend::Find(AsData(c->parent));
    bool second = down && n != nullptr && NoteSecondClick(*n, event, box);
    GtkBackend::Click(AsData(c->parent), Button::Left, down, at, HeldOf(event->state), second);
    return TRUE;
}

gboolean OnChildPosition(GtkOverlay*, GtkWidget* widget, GdkRectangle* allocation, gpointer)
{
    const Control* c = FindControl(HandleOf(widget));
    if (c == nullptr) return FALSE;
    // Its client area, inside WS_EX_CLIENTEDGE's edge (the parent's picture has it).
    *allocation = {c->place.left + c->edge, c->place.top + c->edge,
                   std::max<LONG>(1, c->place.right - c->place.left - 2 * c->edge),
                   std::max<LONG>(1, c->place.bottom - c->place.top - 2 * c->edge)};
    return TRUE;
}

}  // namespace

void ConnectOverlaySignals(Native& n)
{
    g_signal_connect(n.overlay, "get-child-position", G_CALLBACK(OnChildPosition), nullptr);
}

void GtkBackend::createControl(const Control& c)
{
    auto found = natives_.find(c.parent);
    if (found == natives_.end()) return;
    AddStyle();
    GtkWidget* inner = MakeWidget(c);
    gtk_style_context_add_class(gtk_widget_get_style_context(inner), "win32");
    gtk_widget_set_can_focus(inner, TRUE);
    GtkWidget* box = gtk_event_box_new();
    gtk_event_box_set_above_child(GTK_EVENT_BOX(box), TRUE);
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), FALSE);
    gtk_container_add(GTK_CONTAINER(box), inner);
    g_object_set_data(G_OBJECT(box), kHandleKey, reinterpret_cast<gpointer>(c.handle));
    gtk_widget_add_events(box, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    g_signal_connect(box, "button-press-event", G_CALLBACK(OnControlButton), nullptr);
    g_signal_connect(box, "button-release-event", G_CALLBACK(OnControlButton), nullptr);
    gtk_overlay_add_overlay(GTK_OVERLAY(found->second.overlay), box);
    gtk_widget_show_all(box);
    controls_[c.handle] = box;
    ShowState(box, c);
}

void GtkBackend::updateControl(const Control& c)
{
    auto found = controls_.find(c.handle);
    if (found != controls_.end()) ShowState(found->second, c);
}

// The keyboard's widget follows the layer's focus; GTK's selection of an
// entry's text as it takes the focus gives way to the layer's.
void GtkBackend::focusControl(HWND parent, const Control* c)
{
    auto native = natives_.find(parent);
    if (native == natives_.end()) return;
    // All of it drawn again: the focus mark of the widget that had the keyboard goes.
    gtk_widget_queue_draw(native->second.overlay);
    auto found = c != nullptr ? controls_.find(c->handle) : controls_.end();
    if (found == controls_.end()) {
        gtk_window_set_focus(GTK_WINDOW(native->second.top), nullptr);
        return;
    }
    gtk_widget_grab_focus(Editable(Inner(found->second)));
    ShowState(found->second, *c);
}

void GtkBackend::destroyControl(const Control& c)
{
    auto found = controls_.find(c.handle);
    if (found == controls_.end()) return;
    GtkWidget* box = found->second;
    controls_.erase(found);
    gtk_widget_destroy(box);
}

}  // namespace win32
