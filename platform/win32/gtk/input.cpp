// The GTK backend's input: what the user does with the mouse over the client
// area (three buttons, second clicks as the desktop's settings define them,
// the wheel) and with the keyboard (keys named by their virtual key, the
// characters typed as GTK's input method composes them), reported as facts.
#include "gtk_backend.h"

#include <cmath>

namespace win32 {

Held HeldOf(guint state)
{
    Held held;
    held.shift = (state & GDK_SHIFT_MASK) != 0;
    held.control = (state & GDK_CONTROL_MASK) != 0;
    held.alt = (state & GDK_MOD1_MASK) != 0;
    held.left = (state & GDK_BUTTON1_MASK) != 0;
    held.middle = (state & GDK_BUTTON2_MASK) != 0;
    held.right = (state & GDK_BUTTON3_MASK) != 0;
    return held;
}

namespace {

POINT At(double x, double y)
{
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// The pointer over the client area, and past its edge while a button is
// held (GDK's implicit grab): the layer decides which window hears of it.
gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data)
{
    GtkBackend::Pointer(data, At(event->x, event->y), HeldOf(event->state));
    return TRUE;
}

// The desktop's second click: the same button again within its double-click
// time and Windows' double-click rectangle (SM_CXDOUBLECLK), not right after
// a second click.
bool IsSecondClick(const Native& n, const GdkEventButton* event, GtkWidget* widget)
{
    gint time = 400;
    g_object_get(gtk_widget_get_settings(widget), "gtk-double-click-time", &time, nullptr);
    return !n.lastWasSecond && n.lastButton == event->button && event->time - n.lastTime <= static_cast<guint32>(time) &&
           std::fabs(event->x - n.lastX) <= kDoubleClickReach && std::fabs(event->y - n.lastY) <= kDoubleClickReach;
}

gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    // Buttons 1, 2, 3: left, middle, right.
    static const Button kButtons[] = {Button::Left, Button::Middle, Button::Right};
    if (n == nullptr || event->button < 1 || event->button > 3) return TRUE;
    Button button = kButtons[event->button - 1];
    if (event->type == GDK_BUTTON_RELEASE) {
        GtkBackend::Click(data, button, false, At(event->x, event->y), HeldOf(event->state), false);
        return TRUE;
    }
    if (event->type != GDK_BUTTON_PRESS) return TRUE;  // GTK's own double-click events
    bool second = NoteSecondClick(*n, event, widget);
    GtkBackend::Click(data, button, true, At(event->x, event->y), HeldOf(event->state), second);
    return TRUE;
}

// The pointer left for another window or the desktop (not for a widget
// inside the client area).
gboolean OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer data)
{
    if (event->mode == GDK_CROSSING_NORMAL && event->detail != GDK_NOTIFY_INFERIOR) GtkBackend::Leave(data);
    return FALSE;
}

// A notch away from the user or towards them.
gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer data)
{
    double notches = event->direction == GDK_SCROLL_UP ? 1 : event->direction == GDK_SCROLL_DOWN ? -1 : 0;
    if (notches != 0) GtkBackend::Wheel(data, notches, At(event->x, event->y), HeldOf(event->state));
    return TRUE;
}

// The keys by GDK key name that are not letters; the others by their place
// on the keyboard (the evdev code), as Windows names them on a US keyboard.
struct NamedKey {
    guint keyval;
    UINT key;
};

const NamedKey kNamedKeys[] = {
    {GDK_KEY_Return, VK_RETURN},       {GDK_KEY_KP_Enter, VK_RETURN},   {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_BackSpace, VK_BACK},      {GDK_KEY_Tab, VK_TAB},           {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_space, VK_SPACE},         {GDK_KEY_Shift_L, VK_SHIFT},     {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},   {GDK_KEY_Control_R, VK_CONTROL}, {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},          {GDK_KEY_Meta_L, VK_MENU},       {GDK_KEY_ISO_Level3_Shift, kAltGrKey},
    {GDK_KEY_Caps_Lock, VK_CAPITAL},   {GDK_KEY_Left, VK_LEFT},         {GDK_KEY_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},         {GDK_KEY_Down, VK_DOWN},         {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_End, VK_END},             {GDK_KEY_Page_Up, VK_PRIOR},     {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_Insert, VK_INSERT},       {GDK_KEY_Delete, VK_DELETE},     {GDK_KEY_KP_Multiply, VK_MULTIPLY},
    {GDK_KEY_KP_Add, VK_ADD},          {GDK_KEY_KP_Subtract, VK_SUBTRACT}, {GDK_KEY_KP_Decimal, VK_DECIMAL},
    {GDK_KEY_KP_Divide, VK_DIVIDE},    {GDK_KEY_Num_Lock, VK_NUMLOCK},  {GDK_KEY_Scroll_Lock, VK_SCROLL},
    {GDK_KEY_Pause, VK_PAUSE},         {GDK_KEY_Print, VK_SNAPSHOT},    {GDK_KEY_Super_L, VK_LWIN},
    {GDK_KEY_Super_R, VK_RWIN},        {GDK_KEY_Menu, VK_APPS},
};

struct PlacedKey {
    guint16 code;  // evdev
    UINT key;
};

const PlacedKey kPlacedKeys[] = {
    {2, '1'},  {3, '2'},  {4, '3'},  {5, '4'},  {6, '5'},  {7, '6'},  {8, '7'},  {9, '8'},  {10, '9'},
    {11, '0'}, {12, VK_OEM_MINUS}, {13, VK_OEM_PLUS}, {26, VK_OEM_4}, {27, VK_OEM_6}, {39, VK_OEM_1},
    {40, VK_OEM_7}, {41, VK_OEM_3}, {43, VK_OEM_5}, {51, VK_OEM_COMMA}, {52, VK_OEM_PERIOD}, {53, VK_OEM_2},
    {86, VK_OEM_102},
};

UINT VirtualKey(const GdkEventKey* event)
{
    guint upper = gdk_keyval_to_upper(event->keyval);
    if (upper >= GDK_KEY_A && upper <= GDK_KEY_Z) return 'A' + (upper - GDK_KEY_A);
    if (event->keyval >= GDK_KEY_F1 && event->keyval <= GDK_KEY_F12) return VK_F1 + (event->keyval - GDK_KEY_F1);
    if (event->keyval >= GDK_KEY_KP_0 && event->keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (event->keyval - GDK_KEY_KP_0);
    for (const NamedKey& named : kNamedKeys) {
        if (named.keyval == event->keyval) return named.key;
    }
    for (const PlacedKey& placed : kPlacedKeys) {
        if (placed.code + 8 == event->hardware_keycode) return placed.key;  // X keycodes are evdev's + 8
    }
    return 0;
}

void OnCommit(GtkIMContext*, const gchar* text, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n != nullptr) n->committed += text;
}

// A key pressed or released, with what GTK's input method composed of it.
// The event goes on to GTK, which opens the menus on Alt+letter and F10.
gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    // A key of no Windows name that types a character (one xdotool maps for
    // it, say) is VK_PACKET, as for characters Windows' SendInput types.
    UINT key = VirtualKey(event);
    if (key == 0 && gdk_keyval_to_unicode(event->keyval) != 0) key = VK_PACKET;
    if (n == nullptr || key == 0) return FALSE;
    n->committed.clear();
    gtk_im_context_filter_keypress(n->input, event);
    bool forMenus = GtkBackend::Key(data, key, event->type == GDK_KEY_PRESS, HeldOf(event->state), AnsiFromUtf8(n->committed));
    // In a window with controls, the keys are the layer's: no widget edits
    // text or moves the focus itself. Alt and F10 still open the menus.
    return !ControlsOf(AsWindow(data)).empty() && !forMenus;
}

}  // namespace

bool NoteSecondClick(Native& n, const GdkEventButton* event, GtkWidget* widget)
{
    bool second = IsSecondClick(n, event, widget);
    n.lastButton = event->button;
    n.lastTime = event->time;
    n.lastX = event->x;
    n.lastY = event->y;
    n.lastWasSecond = second;
    return second;
}

// The cursor over every window's client area: the desktop's of that name,
// the picture, or a blank one for none.
void GtkBackend::showCursor(const CursorView* view)
{
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return;
    GdkCursor* cursor = view == nullptr         ? gdk_cursor_new_for_display(display, GDK_BLANK_CURSOR)
                        : view->name != nullptr ? gdk_cursor_new_from_name(display, view->name)
                                                : gdk_cursor_new_from_pixbuf(display, view->image, view->hotspot.x, view->hotspot.y);
    for (auto& [handle, n] : natives_) {
        GdkWindow* window = gtk_widget_get_window(n.client);
        if (window != nullptr) gdk_window_set_cursor(window, cursor);
    }
    if (cursor != nullptr) g_object_unref(cursor);
}

void ConnectInputSignals(Native& n, gpointer data)
{
    gtk_widget_add_events(n.client, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                        GDK_SCROLL_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect(n.client, "leave-notify-event", G_CALLBACK(OnLeave), data);
    g_signal_connect(n.client, "motion-notify-event", G_CALLBACK(OnMotion), data);
    g_signal_connect(n.client, "button-press-event", G_CALLBACK(OnButton), data);
    g_signal_connect(n.client, "button-release-event", G_CALLBACK(OnButton), data);
    g_signal_connect(n.client, "scroll-event", G_CALLBACK(OnScroll), data);
    g_signal_connect(n.top, "key-press-event", G_CALLBACK(OnKey), data);
    g_signal_connect(n.top, "key-release-event", G_CALLBACK(OnKey), data);
    g_signal_connect(n.input, "commit", G_CALLBACK(OnCommit), data);
}

}  // namespace win32
