// The GTK backend's windows: the frame and its client area, presenting the
// layer's image, and what the user does to the frame (moves, sizes,
// minimises, maximises, closes, focus), reported in Windows' terms.
#include "gtk_backend.h"

#include <algorithm>
#include <gdk/gdkx.h>

namespace win32 {

namespace {

// COLOR_SCROLLBAR: what shows of the client area beyond the image while a
// new size is not yet reported.
const double kBackground = 200.0 / 255.0;

// WM_MOVE whenever the client area's screen position changes, once the
// window manager has placed the window, and not while it is minimised.
void ReportPosition(gpointer data)
{
    Native* n = GtkBackend::Find(data);
    GdkWindow* client = n != nullptr && n->onScreen && !n->iconified ? gtk_widget_get_window(n->client) : nullptr;
    if (client == nullptr) return;
    int x = 0, y = 0;
    gdk_window_get_origin(client, &x, &y);
    if (x == n->originX && y == n->originY) return;
    n->originX = x;
    n->originY = y;
    GtkBackend::Send(data, WM_MOVE, 0, MAKELPARAM(x, y));
}

void StopMoveTimer(Native& n)
{
    if (n.moveTimer != 0) g_source_remove(n.moveTimer);
    n.moveTimer = 0;
}

// The frame's placement with the client area's place and size, as one
// sequence (WM_MOVE if it moved, WM_SIZE). Back from a minimise, the
// window manager may still hold the window off the screen: the place is
// then the one last known, and its own configure tells any other.
void ReportSize(gpointer data, bool askOrigin = true)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr || !n->onScreen) return;
    if (n->iconified) {
        GtkBackend::Send(data, WM_SIZE, SIZE_MINIMIZED, 0);
        return;
    }
    SIZE client = {gtk_widget_get_allocated_width(n->client), gtk_widget_get_allocated_height(n->client)};
    POINT origin = {n->originX, n->originY};
    if (askOrigin) StopMoveTimer(*n);  // told here
    GdkWindow* window = askOrigin ? gtk_widget_get_window(n->client) : nullptr;
    if (window != nullptr) {
        int x = 0, y = 0;
        gdk_window_get_origin(window, &x, &y);
        origin = {x, y};
        n->originX = x;
        n->originY = y;
    }
    GtkBackend::Place(data, n->maximized ? Placement::Maximized : Placement::Normal, origin, client);
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data)
{
    GtkBackend::Send(data, WM_CLOSE, 0, 0);
    return TRUE;  // the window procedure decides
}

// A move is reported once the frame has stayed still a moment: a new size
// that comes with it (a maximise, a restore, in either order of the
// window manager's events) is then reported with the place, as one
// Windows sequence, and the move is not told apart.
const guint kSettles = 50;

gboolean OnMoveSettled(gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr) return G_SOURCE_REMOVE;
    n->moveTimer = 0;
    ReportPosition(data);
    return G_SOURCE_REMOVE;
}

// A lost focus is reported a moment later, as a move is: a close by the
// window manager (WM_CLOSE), whose events come after the focus it took,
// is then told first.
gboolean OnFocusSettled(gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr) return G_SOURCE_REMOVE;
    n->focusTimer = 0;
    if (n->focusOutPending) {
        n->focusOutPending = false;
        GtkBackend::Send(data, WM_KILLFOCUS, 0, 0);
    }
    return G_SOURCE_REMOVE;
}

void ReportFocusOutLater(Native& n, gpointer data)
{
    if (n.focusTimer == 0) n.focusTimer = g_timeout_add(kSettles, OnFocusSettled, data);
}

gboolean OnConfigure(GtkWidget*, GdkEventConfigure*, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr) return FALSE;
    StopMoveTimer(*n);
    n->moveTimer = g_timeout_add(kSettles, OnMoveSettled, data);
    return FALSE;
}

// The first map places the window; a map after a minimise does not (the
// window manager may still hold it off the screen: its configure follows).
gboolean OnMap(GtkWidget*, GdkEvent*, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr) return FALSE;
    if (n->onScreen) return FALSE;
    n->onScreen = true;
    ReportSize(data);
    return FALSE;
}

gboolean OnState(GtkWidget*, GdkEventWindowState* event, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr) return FALSE;
    bool iconified = (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    bool maximized = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    bool iconifiedChanged = iconified != n->iconified;
    n->iconified = iconified;
    n->maximized = maximized;
    // A maximise or its undoing brings a new size: the configure that follows reports both.
    if (iconifiedChanged) ReportSize(data, false);
    return FALSE;
}

gboolean OnFocus(GtkWidget*, GdkEventFocus* event, gpointer data)
{
    Native* n = GtkBackend::Find(data);
    if (n == nullptr) return FALSE;
    if (event->in) {
        gtk_im_context_focus_in(n->input);
        n->focusOutPending = false;
        GtkBackend::Send(data, WM_SETFOCUS, 0, 0);
    } else {
        gtk_im_context_focus_out(n->input);
        n->focusOutPending = true;
        ReportFocusOutLater(*n, data);
    }
    return FALSE;
}

gboolean OnResize(GtkWidget*, GdkEventConfigure*, gpointer data)
{
    ReportSize(data);
    return TRUE;
}

gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    const Window* window = FindWindow(AsWindow(data));
    cairo_set_source_rgb(cr, kBackground, kBackground, kBackground);
    cairo_paint(cr);
    if (window == nullptr) return TRUE;
    const Surface& image = window->image;
    if (image.pixels.empty()) {
        std::uint32_t fill = image.fill;
        cairo_set_source_rgb(cr, (fill >> 16 & 0xFF) / 255.0, (fill >> 8 & 0xFF) / 255.0, (fill & 0xFF) / 255.0);
        cairo_rectangle(cr, 0, 0, image.width, image.height);
        cairo_fill(cr);
        return TRUE;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())), CAIRO_FORMAT_RGB24,
        image.width, image.height, image.width * 4);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_rectangle(cr, 0, 0, std::min(image.width, gtk_widget_get_allocated_width(widget)),
                    std::min(image.height, gtk_widget_get_allocated_height(widget)));
    cairo_fill(cr);
    cairo_surface_destroy(surface);
    return TRUE;
}

// The X window destroyed by another client (xdotool windowclose, a window
// manager): the end of the window, as after a close.
GdkFilterReturn OnXEvent(GdkXEvent* xevent, GdkEvent*, gpointer data)
{
    const XEvent* event = static_cast<const XEvent*>(xevent);
    Native* n = GtkBackend::Find(data);
    if (event->type != DestroyNotify || n == nullptr ||
        event->xdestroywindow.window != GDK_WINDOW_XID(gtk_widget_get_window(n->top))) {
        return GDK_FILTER_CONTINUE;
    }
    // GTK's requests on the window that is gone, its own destruction among them, fail quietly.
    GdkDisplay* display = gtk_widget_get_display(n->top);
    gdk_x11_display_error_trap_push(display);
    GtkBackend::Destroyed(data);
    gdk_x11_display_error_trap_pop_ignored(display);
    // Destroyed now, the window is forgotten by GDK as one it destroyed itself: no warning.
    return GDK_FILTER_CONTINUE;
}

void OnRealize(GtkWidget* top, gpointer data)
{
    GdkWindow* window = gtk_widget_get_window(top);
    if (GDK_IS_X11_WINDOW(window)) gdk_window_add_filter(window, OnXEvent, data);
    Native* n = GtkBackend::Find(data);
    if (n != nullptr) gtk_im_context_set_client_window(n->input, window);
}

// The size the GtkWindow gets: the client area and the menu bar.
void SizeFrame(const Window& window, const Native& n)
{
    SIZE client = ClientSize(window);
    int bar = n.menuBar != nullptr ? gtk_widget_get_allocated_height(n.menuBar) : 0;
    gtk_window_resize(GTK_WINDOW(n.top), std::max<LONG>(1, client.cx), std::max<LONG>(1, client.cy + bar));
}

// Where the client area lies from the corner of the desktop's frame, once
// the window manager has framed the window; `unframed` before.
POINT ClientOffset(const Native& n, POINT unframed)
{
    GdkWindow* top = gtk_widget_get_window(n.top);
    GdkWindow* client = gtk_widget_get_window(n.client);
    if (!n.onScreen || top == nullptr || client == nullptr) return unframed;
    GdkRectangle frame;
    gdk_window_get_frame_extents(top, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(client, &x, &y);
    return {x - frame.x, y - frame.y};
}

}  // namespace

void ConnectWindowSignals(Native& n, gpointer data)
{
    g_signal_connect(n.top, "delete-event", G_CALLBACK(OnDelete), data);
    g_signal_connect(n.top, "configure-event", G_CALLBACK(OnConfigure), data);
    g_signal_connect(n.top, "map-event", G_CALLBACK(OnMap), data);
    g_signal_connect(n.top, "realize", G_CALLBACK(OnRealize), data);
    g_signal_connect(n.top, "window-state-event", G_CALLBACK(OnState), data);
    g_signal_connect(n.top, "focus-in-event", G_CALLBACK(OnFocus), data);
    g_signal_connect(n.top, "focus-out-event", G_CALLBACK(OnFocus), data);
    g_signal_connect(n.client, "configure-event", G_CALLBACK(OnResize), data);
    g_signal_connect(n.client, "draw", G_CALLBACK(OnDraw), data);
}

void GtkBackend::createWindow(const Window& window)
{
    Native& n = natives_[window.handle];
    n.top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(n.top), Utf8FromAnsi(window.title).c_str());
    SIZE client = ClientSize(window);
    gtk_window_set_default_size(GTK_WINDOW(n.top), std::max<LONG>(1, client.cx), std::max<LONG>(1, client.cy));
    if (window.x != 0 || window.y != 0) gtk_window_move(GTK_WINDOW(n.top), window.x, window.y);
    // An owned window (a dialog box) stays above its owner, as on Windows,
    // and without WS_THICKFRAME the user cannot size it.
    auto owner = natives_.find(window.owner);
    if (owner != natives_.end()) gtk_window_set_transient_for(GTK_WINDOW(n.top), GTK_WINDOW(owner->second.top));
    bool fixed = window.owner != nullptr && (window.style & WS_THICKFRAME) == 0;
    if (fixed) gtk_window_set_type_hint(GTK_WINDOW(n.top), GDK_WINDOW_TYPE_HINT_DIALOG);

    n.box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(n.top), n.box);
    n.client = gtk_drawing_area_new();
    n.overlay = gtk_overlay_new();
    gtk_container_add(GTK_CONTAINER(n.overlay), n.client);
    gtk_box_pack_end(GTK_BOX(n.box), n.overlay, TRUE, TRUE, 0);
    if (fixed) {
        gtk_widget_set_size_request(n.overlay, std::max<LONG>(1, client.cx), std::max<LONG>(1, client.cy));
        gtk_window_set_resizable(GTK_WINDOW(n.top), FALSE);
    }
    ConnectOverlaySignals(n);
    n.input = gtk_im_context_simple_new();

    gpointer data = AsData(window.handle);
    ConnectWindowSignals(n, data);
    ConnectInputSignals(n, data);
}

// Shown for the first time, the window is waited for until the window
// manager has placed it (a second at most), so that the first WM_SIZE and
// WM_MOVE tell its real size and place, as on Windows.
void GtkBackend::showWindow(const Window& window, bool visible)
{
    Native& n = natives_[window.handle];
    if (!visible) {
        gtk_widget_hide(n.top);
        return;
    }
    gtk_widget_show_all(n.top);
    HWND hwnd = window.handle;
    Iterate([&] {
        auto found = natives_.find(hwnd);
        return found == natives_.end() || found->second.onScreen;
    }, 1000);
}

void GtkBackend::placeWindow(const Window& window, Placement wanted)
{
    Native& n = natives_[window.handle];
    GtkWindow* top = GTK_WINDOW(n.top);
    if (wanted == Placement::Minimized) gtk_window_iconify(top);
    if (wanted == Placement::Maximized) gtk_window_maximize(top);
    if (wanted == Placement::Normal) {
        if (n.iconified) gtk_window_deiconify(top);
        if (n.maximized) gtk_window_unmaximize(top);
        gtk_window_present(top);
    }
}

// The program places Windows' frame, whose borders are the layer's: the
// desktop's frame goes where the client area then lands at the layer's
// ClientOrigin, so that the window manager's confirmation moves nothing.
void GtkBackend::moveWindow(const Window& window)
{
    Native& n = natives_[window.handle];
    POINT wanted = ClientOrigin(window);
    POINT offset = ClientOffset(n, {wanted.x - window.x, wanted.y - window.y});
    gtk_window_move(GTK_WINDOW(n.top), wanted.x - offset.x, wanted.y - offset.y);
    SizeFrame(window, n);
}

// The primary monitor's size (the first one's when none is primary).
SIZE GtkBackend::screenSize()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display != nullptr ? gdk_display_get_primary_monitor(display) : nullptr;
    if (monitor == nullptr && display != nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return {0, 0};
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    return {area.width, area.height};
}

// The window manager keeps the window within the sizes: the client area's
// smallest as its size request, and the GtkWindow's hints (the menu bar
// added); the largest only when it is smaller than the screen, so that the
// window manager's own maximised size stays as it is.
void GtkBackend::limitSize(const Window& window, SIZE smallest, SIZE largest)
{
    Native& n = natives_[window.handle];
    int bar = n.menuBar != nullptr ? gtk_widget_get_allocated_height(n.menuBar) : 0;
    gtk_widget_set_size_request(n.client, std::max<LONG>(1, smallest.cx), std::max<LONG>(1, smallest.cy));
    GdkGeometry hints{};
    hints.min_width = std::max<LONG>(1, smallest.cx);
    hints.min_height = std::max<LONG>(1, smallest.cy) + bar;
    hints.max_width = std::max<LONG>(hints.min_width, largest.cx);
    hints.max_height = std::max<LONG>(hints.min_height, largest.cy + bar);
    SIZE screen = screenSize();
    bool bounded = largest.cx < screen.cx || largest.cy + kFrameTop + kFrameSide < screen.cy;
    auto which = static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | (bounded ? GDK_HINT_MAX_SIZE : 0));
    gtk_window_set_geometry_hints(GTK_WINDOW(n.top), nullptr, &hints, which);
}

void GtkBackend::setTitle(const Window& window)
{
    gtk_window_set_title(GTK_WINDOW(natives_[window.handle].top), Utf8FromAnsi(window.title).c_str());
}

void GtkBackend::destroyWindow(const Window& window)
{
    auto found = natives_.find(window.handle);
    if (found == natives_.end()) return;
    Native n = found->second;
    natives_.erase(found);  // first, so that the signals of the destruction find nothing
    if (n.focusTimer != 0) g_source_remove(n.focusTimer);
    StopMoveTimer(n);
    gtk_widget_destroy(n.top);
    g_object_unref(n.input);
}

void GtkBackend::setIcon(const Window& window, GdkPixbuf* icon)
{
    gtk_window_set_icon(GTK_WINDOW(natives_[window.handle].top), icon);
}

void GtkBackend::present(const Window& window, const RECT& area)
{
    auto found = natives_.find(window.handle);
    if (found == natives_.end()) return;
    gtk_widget_queue_draw_area(found->second.client, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

}  // namespace win32
