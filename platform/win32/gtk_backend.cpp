// The GTK 3 backend: each window is a GtkWindow holding an optional menu bar
// above a drawing area, the client area. GTK draws only in its paint cycle,
// so TextOutA draws into an image of the client area and asks GTK to show
// the changed part; a resize or a new map clears that image with the class
// background, as Windows' default WM_PAINT would.
#include "backend.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <map>

namespace win32 {

namespace {

// The frame Windows 10 puts around a WS_OVERLAPPEDWINDOW window at 96 dpi:
// 8 pixels left, right and below, 31 above with the caption.
const int kFrameSide = 8;
const int kFrameTop = 31;
// COLOR_SCROLLBAR, the class background: a light grey.
const double kBackground = 200.0 / 255.0;

// A menu text with its Windows marks (&F, &&) as GTK's (_F, &, and __ for _).
std::string MnemonicLabel(const std::string& text)
{
    // "&File" becomes "_File", "A && B" becomes "A & B", and "my_file" becomes "my__file".
    std::string label;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                label += '&';
                // The second mark of the pair is skipped, or it would be read again as the start
                // of a mnemonic.
                i++;
            } else {
                label += '_';
            }
        } else {
            label += text[i] == '_' ? "__" : std::string(1, text[i]);
        }
    }
    return label;
}

// GDK numbers the middle button 2 and the right one 3, hence the crossed order. For a button
// event, GDK's state is the one just before it, which OnButton corrects.
WPARAM KeysHeld(guint state)
{
    WPARAM keys = 0;
    if (state & GDK_BUTTON1_MASK) keys |= MK_LBUTTON;
    if (state & GDK_BUTTON3_MASK) keys |= MK_RBUTTON;
    if (state & GDK_BUTTON2_MASK) keys |= MK_MBUTTON;
    if (state & GDK_SHIFT_MASK) keys |= MK_SHIFT;
    if (state & GDK_CONTROL_MASK) keys |= MK_CONTROL;
    return keys;
}

// The handle itself travels as the signals' data, not a pointer to a Native: a signal that comes
// after the window is forgotten then finds no entry, instead of reading freed memory. AsWindow is
// the way back.
gpointer AsData(HWND hwnd)
{
    return reinterpret_cast<gpointer>(hwnd);
}

HWND AsWindow(gpointer data)
{
    return reinterpret_cast<HWND>(data);
}

// What the backend keeps for each window. The widgets belong to top, which destroys them with
// itself; the image is no widget and must be released by hand. A plain copy shares both, as
// destroyWindow relies on.
struct Native {
    GtkWidget* top = nullptr;
    GtkWidget* box = nullptr;
    GtkWidget* menuBar = nullptr;
    GtkWidget* client = nullptr;
    // Null while nothing has been drawn since the last clearing. Made by textOut, released by
    // clear and destroyWindow.
    cairo_surface_t* image = nullptr;
    // INT_MIN is no real position, so the first report always differs from it and is sent.
    int originX = INT_MIN, originY = INT_MIN;  // the client position last reported
    guint lastButton = 0;                      // the last press, for double clicks
    guint32 lastTime = 0;
    double lastX = 0, lastY = 0;
    // Keeps a third quick click from pairing with the second.
    bool lastWasDouble = false;
    bool onScreen = false;  // mapped: from the first map-event on
};

class GtkBackend;
// Lets the static callbacks, which GTK and Xlib call without an object, reach the backend's state.
GtkBackend* instance = nullptr;

// Turns the layer's calls into GTK widgets, and GTK's signals into Windows messages. The program
// waits in waitForUser; a signal handler finds its window by handle, raises woke_ and hands the
// message to the layer, and the wait ends. Drawing goes the other way: textOut changes the
// window's image and OnDraw copies it to the screen when GTK paints. Only one backend is expected
// at a time, since the callbacks share one instance pointer.
class GtkBackend : public Backend {
public:
    GtkBackend()
    {
        instance = this;
        // Made after GTK's initialisation, so this handler stands in front of whichever was set by
        // then, and OnXError passes on to that one what it does not excuse.
        previousXErrorHandler_ = XSetErrorHandler(OnXError);
    }

    void createWindow(const Window& window) override
    {
        Native& n = natives_[window.handle];
        n.top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(n.top), Utf8FromAnsi(window.title).c_str());
        // A default width decides for both measures: the height given is then not read, and the
        // window is 640 by 480.
        int width = window.width == CW_USEDEFAULT ? 640 : window.width;
        int height = window.width == CW_USEDEFAULT ? 480 : window.height;
        // The layer gives the size of Windows' whole frame, GTK wants the inside: 640 by 480
        // leaves 640 - 16 = 624 by 480 - 31 - 8 = 441. At least 1, as GTK takes a negative size
        // for none given.
        gtk_window_set_default_size(GTK_WINDOW(n.top), std::max(1, width - 2 * kFrameSide),
                                    std::max(1, height - kFrameTop - kFrameSide));
        // With a default x the window manager chooses the place.
        if (window.x != CW_USEDEFAULT) gtk_window_move(GTK_WINDOW(n.top), window.x, window.y);

        n.box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_container_add(GTK_CONTAINER(n.top), n.box);
        n.client = gtk_drawing_area_new();
        // A drawing area gets no pointer events unless it asks, and it must ask before it is
        // realized.
        gtk_widget_add_events(n.client, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
        // Packed from the end and told to expand, so that a menu bar packed from the start later
        // still lands above it.
        gtk_box_pack_end(GTK_BOX(n.box), n.client, TRUE, TRUE, 0);

        gpointer data = AsData(window.handle);
        g_signal_connect(n.top, "delete-event", G_CALLBACK(OnDelete), data);
        g_signal_connect(n.top, "key-press-event", G_CALLBACK(OnKey), data);
        g_signal_connect(n.top, "configure-event", G_CALLBACK(OnConfigure), data);
        g_signal_connect(n.top, "map-event", G_CALLBACK(OnMap), data);
        g_signal_connect(n.top, "realize", G_CALLBACK(OnRealize), data);
        // The drawing area's own configure-event tells its size, which also changes when a menu
        // bar comes or goes; the one on top tells of the frame.
        g_signal_connect(n.client, "configure-event", G_CALLBACK(OnResize), data);
        g_signal_connect(n.client, "draw", G_CALLBACK(OnDraw), data);
        g_signal_connect(n.client, "motion-notify-event", G_CALLBACK(OnMotion), data);
        // One handler takes both presses and releases, and tells them apart by the event's type.
        g_signal_connect(n.client, "button-press-event", G_CALLBACK(OnButton), data);
        g_signal_connect(n.client, "button-release-event", G_CALLBACK(OnButton), data);
    }

    void showWindow(const Window& window, bool visible) override
    {
        GtkWidget* top = natives_[window.handle].top;
        // The box and the drawing area have not been shown one by one, so the whole tree is shown.
        visible ? gtk_widget_show_all(top) : gtk_widget_hide(top);
    }

    void destroyWindow(const Window& window) override
    {
        auto found = natives_.find(window.handle);
        if (found == natives_.end()) return;
        // Copied out, since a reference would die with the erased entry while the widgets and the
        // image are still to be released.
        Native n = found->second;
        natives_.erase(found);  // first, so that the signals of the destruction find nothing
        gtk_widget_destroy(n.top);
        if (n.image != nullptr) cairo_surface_destroy(n.image);
    }

    void setMenu(const Window& window, const Menu* bar) override
    {
        Native& n = natives_[window.handle];
        // The bar is always built anew, never patched; destroying it takes its items and
        // drop-downs along.
        if (n.menuBar != nullptr) gtk_widget_destroy(n.menuBar);
        n.menuBar = nullptr;
        // No menu: the old bar is gone and the drawing area takes its room.
        if (bar == nullptr) return;
        n.menuBar = gtk_menu_bar_new();
        fillMenu(n.menuBar, *bar, window.handle);
        gtk_box_pack_start(GTK_BOX(n.box), n.menuBar, FALSE, FALSE, 0);
        // The window may already be on the screen, and a widget added later stays hidden until
        // shown.
        gtk_widget_show_all(n.menuBar);
    }

    void setIcon(const Window& window, GdkPixbuf* icon) override
    {
        gtk_window_set_icon(GTK_WINDOW(natives_[window.handle].top), icon);
    }

    // Draws into the window's image, making it if need be, and asks GTK to repaint only the text's
    // box. Nothing reaches the screen here: OnDraw copies the image at GTK's next paint, so the
    // text also survives being covered.
    void textOut(const Window& window, int x, int y, const std::string& text) override
    {
        Native& n = natives_[window.handle];
        if (n.image == nullptr) {
            // The first text since the last clearing: an image of the client
            // area (of the client size asked for, if not laid out yet).
            int width = gtk_widget_get_allocated_width(n.client), height = gtk_widget_get_allocated_height(n.client);
            // GTK reports 1 by 1 for a widget that has not been laid out.
            if (width <= 1 && height <= 1) {
                width = std::max(1, window.width - 2 * kFrameSide);
                height = std::max(1, window.height - kFrameTop - kFrameSide);
            }
            n.image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
            cairo_t* cr = cairo_create(n.image);
            // A new cairo image is black, so the class background goes in before the first text.
            paintBackground(cr);
            cairo_destroy(cr);
        }
        PangoLayout* layout = gtk_widget_create_pango_layout(n.client, Utf8FromAnsi(text).c_str());
        PangoRectangle box;
        // The logical box, not the ink: it spans the full line height and the spaces, so the white
        // ground covers what an earlier text left there.
        pango_layout_get_pixel_extents(layout, nullptr, &box);
        cairo_t* cr = cairo_create(n.image);
        cairo_set_source_rgb(cr, 1, 1, 1);  // the opaque background of a fresh device context
        // The box is relative to the layout's corner, hence the shift by x and y.
        cairo_rectangle(cr, x + box.x, y + box.y, box.width, box.height);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        g_object_unref(layout);
        gtk_widget_queue_draw_area(n.client, x + box.x, y + box.y, box.width, box.height);
    }

    // Runs its own loop until the box is closed, so other windows' signals are still handled
    // meanwhile and may raise woke_ or post messages.
    int messageBox(const Window* owner, const std::string& text, const std::string& caption, UINT type) override
    {
        GtkWindow* parent = owner != nullptr ? GTK_WINDOW(natives_[owner->handle].top) : nullptr;
        GtkWidget* dialog = gtk_dialog_new_with_buttons(Utf8FromAnsi(caption).c_str(), parent,
                                                        static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                                        "OK", GTK_RESPONSE_OK, nullptr);
        gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
        gtk_widget_set_size_request(dialog, 320, -1);  // room for the caption in the title bar
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);  // Enter presses OK
        if (parent == nullptr || !gtk_widget_get_visible(GTK_WIDGET(parent))) {
            // An owner not shown yet (during WM_CREATE) gives no place to centre on.
            gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
        }
        GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
        gtk_container_set_border_width(GTK_CONTAINER(row), 12);
        // The mask keeps the icon part of type, apart from the buttons and other flags. Any icon
        // but these two shows the text alone.
        const char* icon = (type & 0xF0) == MB_ICONERROR         ? "dialog-error"
                           : (type & 0xF0) == MB_ICONINFORMATION ? "dialog-information"
                                                                 : nullptr;
        if (icon != nullptr) gtk_box_pack_start(GTK_BOX(row), gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG), FALSE, FALSE, 0);
        GtkWidget* label = gtk_label_new(Utf8FromAnsi(text).c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row, TRUE, TRUE, 0);
        gtk_widget_show_all(dialog);
        gtk_dialog_run(GTK_DIALOG(dialog));  // however it is closed, an OK-only box gives IDOK
        gtk_widget_destroy(dialog);
        return IDOK;
    }

    void waitForUser() override
    {
        // Lowered first, so that only a report made from here on counts. An iteration may handle
        // nothing but a repaint, hence the loop: it blocks until a handler has raised the flag.
        woke_ = false;
        while (!woke_) gtk_main_iteration();
    }

    // Blocks until answered, Non being both the default button and the answer when the dialog is
    // closed without one.
    int confirm(const Window* owner, const std::string& question, const std::string& caption) override
    {
        GtkWindow* parent = owner != nullptr ? GTK_WINDOW(natives_[owner->handle].top) : nullptr;
        // The question goes in through "%s", so that a percent sign in it is shown as it is.
        GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE,
                                                   "%s", Utf8FromAnsi(question).c_str());
        gtk_window_set_title(GTK_WINDOW(dialog), Utf8FromAnsi(caption).c_str());
        if (parent == nullptr) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
        gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Oui", GTK_RESPONSE_YES, "_Non", GTK_RESPONSE_NO, nullptr);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_NO);
        gint response = gtk_dialog_run(GTK_DIALOG(dialog));
        gtk_widget_destroy(dialog);
        // Lets the dialog vanish from the screen before the caller starts its work.
        settle();
        return response == GTK_RESPONSE_YES ? IDYES : IDNO;
    }

    // Called again and again while the caller works: the first call makes the window with its
    // caption, later ones only move the bar, until endProgress.
    void showProgress(const std::string& caption, std::size_t done, std::size_t total) override
    {
        if (progress_ == nullptr) {
            progress_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
            gtk_window_set_title(GTK_WINDOW(progress_), Utf8FromAnsi(caption).c_str());
            gtk_window_set_position(GTK_WINDOW(progress_), GTK_WIN_POS_CENTER);
            gtk_window_set_default_size(GTK_WINDOW(progress_), 360, -1);
            gtk_container_set_border_width(GTK_CONTAINER(progress_), 12);
            progressBar_ = gtk_progress_bar_new();
            gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(progressBar_), TRUE);
            gtk_container_add(GTK_CONTAINER(progress_), progressBar_);
            gtk_widget_show_all(progress_);
        }
        std::string text = std::to_string(done) + " / " + std::to_string(total) + " \xC3\xA9l\xC3\xA9ments";
        // 5 done of 20 gives 0.25; a total of zero counts as finished, which also avoids the
        // division.
        gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progressBar_), total > 0 ? double(done) / double(total) : 1.0);
        gtk_progress_bar_set_text(GTK_PROGRESS_BAR(progressBar_), text.c_str());
        // No main loop runs while the caller works, so the bar would not be repainted without
        // this.
        settle();
    }

    void endProgress() override
    {
        // The bar goes with its window. Clearing both pointers makes the next showProgress build a
        // new one, and a call with no window open destroys nothing.
        if (progress_ != nullptr) gtk_widget_destroy(progress_);
        progress_ = nullptr;
        progressBar_ = nullptr;
        settle();
    }

    void playSound() override { gdk_display_beep(gdk_display_get_default()); }

private:
    // Gives nullptr for a window already forgotten, so each handler tests before use. The pointer
    // holds until destroyWindow erases the entry; other windows coming or going do not move it.
    static Native* Find(gpointer data)
    {
        auto found = instance->natives_.find(AsWindow(data));
        return found == instance->natives_.end() ? nullptr : &found->second;
    }

    // Raises woke_ before handing the message on, so that waitForUser returns after the current
    // iteration. Post does the same for messages that go through PostFromUser.
    static void Send(gpointer data, UINT message, WPARAM wParam, LPARAM lParam)
    {
        instance->woke_ = true;
        SendFromUser(AsWindow(data), message, wParam, lParam);
    }

    static void Post(gpointer data, UINT message, WPARAM wParam, LPARAM lParam)
    {
        instance->woke_ = true;
        PostFromUser(AsWindow(data), message, wParam, lParam);
    }

    // Calls itself for each drop-down, so menus may nest to any depth; every item, at whatever
    // level, reports to the same owner.
    void fillMenu(GtkWidget* shell, const Menu& menu, HWND owner)
    {
        for (const MenuItem& entry : menu.items) {
            GtkWidget* item = gtk_menu_item_new_with_mnemonic(MnemonicLabel(Utf8FromAnsi(entry.text)).c_str());
            // For a popup entry the id holds the drop-down's menu handle instead of a command.
            const Menu* popup = entry.flags == MF_POPUP ? FindMenu(reinterpret_cast<HMENU>(entry.id)) : nullptr;
            if (popup != nullptr) {
                GtkWidget* drop = gtk_menu_new();
                fillMenu(drop, *popup, owner);
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), drop);
            } else {
                // The id is tied to the item, since the signal's data already carries the owner's
                // handle. OnMenuItem reads it back under the same key.
                g_object_set_data(G_OBJECT(item), "win32-id", reinterpret_cast<gpointer>(entry.id));
                g_signal_connect(item, "activate", G_CALLBACK(OnMenuItem), AsData(owner));
            }
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
        }
    }

    static void paintBackground(cairo_t* cr)
    {
        cairo_set_source_rgb(cr, kBackground, kBackground, kBackground);
        cairo_paint(cr);
    }

    // Back to the bare class background. The image of the client area is
    // made again only when something is drawn: a window that never draws
    // text pays neither its memory nor its painting.
    static void clear(Native& n)
    {
        if (n.image != nullptr) cairo_surface_destroy(n.image);
        n.image = nullptr;
        // The whole client area is repainted, as the text to be removed may lie anywhere in it.
        gtk_widget_queue_draw(n.client);
    }

    // WM_MOVE whenever the client area's screen position changes.
    static void reportPosition(gpointer data)
    {
        Native* n = Find(data);
        // Until the window is on the screen, the window manager has not placed it.
        GdkWindow* client = n != nullptr && n->onScreen ? gtk_widget_get_window(n->client) : nullptr;
        if (client == nullptr) return;
        int x = 0, y = 0;
        // The client area's corner on the screen, inside the frame, which is what WM_MOVE tells.
        gdk_window_get_origin(client, &x, &y);
        // Several signals lead here for one change, so a place already told is not told again.
        if (x == n->originX && y == n->originY) return;
        // Kept before the message goes out, so that a report made while it is handled compares
        // with the new place.
        n->originX = x;
        n->originY = y;
        // x goes in the low 16 bits and y in the high ones: (100, 50) gives 50 * 65536 + 100 =
        // 3276900.
        Send(data, WM_MOVE, 0, MAKELPARAM(x, y));
    }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data)
    {
        Send(data, WM_CLOSE, 0, 0);
        return TRUE;  // the window procedure decides
    }

    static void OnRealize(GtkWidget* top, gpointer data)
    {
        GdkWindow* window = gtk_widget_get_window(top);
        // The GdkWindow exists only from realize on, so the filter cannot be set in createWindow.
        // Other GDK backends have no X events to filter.
        if (GDK_IS_X11_WINDOW(window)) gdk_window_add_filter(window, OnXEvent, data);
    }

    // The X window destroyed by another client (xdotool windowclose, a window
    // manager): the end of the window, as after a close.
    static GdkFilterReturn OnXEvent(GdkXEvent* xevent, GdkEvent*, gpointer data)
    {
        const XEvent* event = static_cast<const XEvent*>(xevent);
        Native* n = Find(data);
        // Sees the X events of this window before GDK does. The type is tested first, as
        // xdestroywindow has meaning only for a DestroyNotify, and n before its top is read.
        if (event->type != DestroyNotify || n == nullptr ||
            event->xdestroywindow.window != GDK_WINDOW_XID(gtk_widget_get_window(n->top))) {
            return GDK_FILTER_CONTINUE;
        }
        // GTK's requests on the window that is gone, its own destruction among them, fail quietly.
        GdkDisplay* display = gtk_widget_get_display(n->top);
        // The display was fetched beforehand because the Native may be gone after DestroyFromUser;
        // the trap must be popped on the same display.
        gdk_x11_display_error_trap_push(display);
        instance->woke_ = true;
        DestroyFromUser(AsWindow(data));
        gdk_x11_display_error_trap_pop_ignored(display);
        // Destroyed now, the window is forgotten by GDK as one it destroyed itself: no warning.
        return GDK_FILTER_CONTINUE;
    }

    // Between another client's destruction of a window and its DestroyNotify,
    // GTK's requests on that window fail: no fault of the program's.
    static int OnXError(Display* display, XErrorEvent* error)
    {
        // Excused only if GDK still knows the window named by the error; returning 0 lets the
        // program go on. Everything else goes to the handler found at the start.
        bool gone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                    gdk_x11_window_lookup_for_display(gdk_x11_lookup_xdisplay(display), error->resourceid) != nullptr;
        return gone ? 0 : instance->previousXErrorHandler_(display, error);
    }

    static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer data)
    {
        // Alt+F4 asks for a close as the frame's button does, and TRUE keeps the key from going
        // further. Other keys are left to GTK, which needs them for the menu's mnemonics.
        if (event->keyval == GDK_KEY_F4 && (event->state & GDK_MOD1_MASK)) {
            Send(data, WM_CLOSE, 0, 0);
            return TRUE;
        }
        return FALSE;
    }

    static gboolean OnConfigure(GtkWidget*, GdkEventConfigure*, gpointer data)
    {
        reportPosition(data);
        return FALSE;
    }

    static gboolean OnMap(GtkWidget*, GdkEvent*, gpointer data)
    {
        Native* n = Find(data);
        if (n == nullptr) return FALSE;
        // Set before reportPosition, which reports nothing until then.
        n->onScreen = true;
        if (n->image != nullptr) clear(*n);
        reportPosition(data);
        return FALSE;
    }

    static gboolean OnResize(GtkWidget* widget, GdkEventConfigure*, gpointer data)
    {
        Native* n = Find(data);
        if (n == nullptr) return FALSE;
        int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
        // A configure-event may come with the size unchanged; the image, and the text in it, is
        // then kept.
        if (n->image != nullptr && (width != cairo_image_surface_get_width(n->image) ||
                                    height != cairo_image_surface_get_height(n->image))) {
            clear(*n);
        }
        // The client area can move on the screen without the frame moving, for instance when a
        // menu bar is added above it.
        reportPosition(data);
        return TRUE;
    }

    static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data)
    {
        Native* n = Find(data);
        if (n == nullptr) return FALSE;
        // Without an image the background is painted directly, with the same colour that textOut
        // puts under its first text.
        if (n->image == nullptr) {
            paintBackground(cr);
        } else {
            cairo_set_source_surface(cr, n->image, 0, 0);
            cairo_paint(cr);
        }
        return TRUE;
    }

    // The far edges are outside: in a width of 624, x = 623.9 is inside and 624 is not.
    static bool Inside(GtkWidget* widget, double x, double y)
    {
        return x >= 0 && y >= 0 && x < gtk_widget_get_allocated_width(widget) && y < gtk_widget_get_allocated_height(widget);
    }

    // Rounds down to the pixel that holds the point: (12.7, 3.2) gives (12, 3).
    static LPARAM At(double x, double y)
    {
        return MAKELPARAM(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }

    // Windows sends mouse messages for the client area only, unless captured.
    static gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer data)
    {
        if (Inside(widget, event->x, event->y)) Post(data, WM_MOUSEMOVE, KeysHeld(event->state), At(event->x, event->y));
        return TRUE;
    }

    // Reports the left and right buttons only, and only inside the client area; the rest is
    // swallowed. A press is first compared with the one before it, then remembered in its place.
    static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer data)
    {
        Native* n = Find(data);
        const Window* window = FindWindow(AsWindow(data));
        bool left = event->button == GDK_BUTTON_PRIMARY, right = event->button == GDK_BUTTON_SECONDARY;
        if (n == nullptr || window == nullptr || !(left || right) || !Inside(widget, event->x, event->y)) return TRUE;
        WPARAM bit = left ? MK_LBUTTON : MK_RBUTTON;
        if (event->type == GDK_BUTTON_RELEASE) {
            // GDK's state still counts the button now released, while Windows tells the keys as
            // they are after the release, so its bit is taken out. A press is the reverse: its bit
            // is added below.
            Post(data, left ? WM_LBUTTONUP : WM_RBUTTONUP, KeysHeld(event->state) & ~bit, At(event->x, event->y));
            return TRUE;
        }
        // They come in addition to the plain press, which is already reported, so they would count
        // it twice.
        if (event->type != GDK_BUTTON_PRESS) return TRUE;  // GTK's own double-click events
        // Only a class with CS_DBLCLKS gets double clicks; for others each press is a plain one.
        bool doubled = (window->classStyle & CS_DBLCLKS) != 0 && isSecondClick(*n, event, widget);
        n->lastButton = event->button;
        n->lastTime = event->time;
        n->lastX = event->x;
        n->lastY = event->y;
        // Four quick clicks thus give down, double, down, double.
        n->lastWasDouble = doubled;
        UINT message = left ? (doubled ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : (doubled ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN);
        Post(data, message, KeysHeld(event->state) | bit, At(event->x, event->y));
        return TRUE;
    }

    // Second click means the same button, within the desktop's time and distance, after a press
    // that was not itself a double. Before any press lastButton is 0, which matches no button.
    static bool isSecondClick(const Native& n, const GdkEventButton* event, GtkWidget* widget)
    {
        // Values to fall back on, overwritten by the desktop's settings.
        gint time = 400, distance = 5;
        g_object_get(gtk_widget_get_settings(widget), "gtk-double-click-time", &time, "gtk-double-click-distance",
                     &distance, nullptr);
        // The times are unsigned 32-bit milliseconds, so the difference holds across their wrap:
        // from 4294967290 to 10 is 16.
        return !n.lastWasDouble && n.lastButton == event->button && event->time - n.lastTime <= static_cast<guint32>(time) &&
               std::fabs(event->x - n.lastX) <= distance && std::fabs(event->y - n.lastY) <= distance;
    }

    static void OnMenuItem(GtkMenuItem* item, gpointer data)
    {
        auto id = reinterpret_cast<std::uintptr_t>(g_object_get_data(G_OBJECT(item), "win32-id"));
        // The low word carries the command; the zero high word and zero LPARAM mark it as coming
        // from a menu.
        Post(data, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }

    // Shows what changed at once: the program goes on without waiting for the user.
    static void settle()
    {
        while (gtk_events_pending()) gtk_main_iteration();
    }

    // A map, so that a reference to one window's entry stays good while others are added or
    // erased.
    std::map<HWND, Native> natives_;
    XErrorHandler previousXErrorHandler_ = nullptr;
    // Raised by every report to the layer, lowered only by waitForUser.
    bool woke_ = false;
    // Null when no progress window is open, which is how showProgress knows to make one.
    GtkWidget* progress_ = nullptr;
    GtkWidget* progressBar_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> MakeGtkBackendIfDisplay()
{
    // With neither variable set there is no desktop to try, and GTK is not started at all.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return nullptr;
    }
    // X11 first (XWayland on a Wayland desktop): there, window positions are known.
    gdk_set_allowed_backends("x11,*");
    // A display that is named but cannot be opened makes gtk_init_check return false instead of
    // ending the program, and the caller gets nullptr. The backend is made only after success, as
    // its constructor sets an X error handler over those already there.
    return gtk_init_check(nullptr, nullptr) ? std::make_unique<GtkBackend>() : nullptr;
}

}  // namespace win32
