// The GTK backend's session: making it, waiting for the user, the clock,
// and the X errors of windows destroyed by another client.
#include "gtk_backend.h"

#include <cstdlib>
#include <gdk/gdkx.h>

namespace win32 {

namespace {

// Set by the constructor and not owned here. The static handlers and reporters below reach the
// backend through it, so none may run before a GtkBackend exists.
GtkBackend* instance = nullptr;

// Fires once: returning G_SOURCE_REMOVE makes GLib drop the source, so Iterate must not remove it
// again.
gboolean OnTimeout(gpointer woke)
{
    *static_cast<bool*>(woke) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

GtkBackend::GtkBackend()
{
    instance = this;
    // Kept because OnXError hands on every error that it doesn't swallow.
    previousXErrorHandler_ = XSetErrorHandler(OnXError);
}

GtkBackend& TheGtkBackend()
{
    return *instance;
}

// Null once destroyWindow has erased the window's entry, so a signal or timer that arrives late
// must test the result.
Native* GtkBackend::Find(gpointer data)
{
    auto found = instance->natives_.find(AsWindow(data));
    return found == instance->natives_.end() ? nullptr : &found->second;
}

GtkWindow* GtkBackend::parentOf(const Window* owner)
{
    auto found = owner != nullptr ? natives_.find(owner->handle) : natives_.end();
    return found != natives_.end() ? GTK_WINDOW(found->second.top) : nullptr;
}

// The flag goes up before the layer is called; waitForUser sees it when the current main loop
// iteration returns. The reporters below do the same.
void GtkBackend::Send(gpointer data, UINT message, WPARAM wParam, LPARAM lParam)
{
    instance->woke_ = true;
    SendFromUser(AsWindow(data), message, wParam, lParam);
}

void GtkBackend::Post(gpointer data, UINT message, WPARAM wParam, LPARAM lParam)
{
    instance->woke_ = true;
    PostFromUser(AsWindow(data), message, wParam, lParam);
}

bool GtkBackend::Key(gpointer data, UINT key, bool down, const Held& held, const std::string& typed)
{
    instance->woke_ = true;
    return KeyFromUser(AsWindow(data), key, down, held, typed);
}

void GtkBackend::Click(gpointer data, Button button, bool down, POINT at, const Held& held, bool second)
{
    instance->woke_ = true;
    ButtonFromUser(AsWindow(data), button, down, at, held, second);
}

void GtkBackend::Leave(gpointer data)
{
    instance->woke_ = true;
    LeaveFromUser(AsWindow(data));
}

void GtkBackend::Pointer(gpointer data, POINT at, const Held& held)
{
    instance->woke_ = true;
    PointerFromUser(AsWindow(data), at, held);
}

void GtkBackend::Wheel(gpointer data, double notches, POINT at, const Held& held)
{
    instance->woke_ = true;
    WheelFromUser(AsWindow(data), notches, at, held);
}

void GtkBackend::Place(gpointer data, Placement placement, POINT origin, SIZE client)
{
    instance->woke_ = true;
    PlaceFromUser(AsWindow(data), placement, origin, client);
}

void GtkBackend::Destroyed(gpointer data)
{
    instance->woke_ = true;
    DestroyFromUser(AsWindow(data));
}

void GtkBackend::Answer(gpointer box, int button)
{
    instance->woke_ = true;
    AnswerFromUser(AsWindow(box), button);
}

void GtkBackend::ChooseFile(gpointer dialog, const std::string& path, size_t filter)
{
    instance->woke_ = true;
    FileFromUser(AsWindow(dialog), path, filter);
}

void GtkBackend::ChooseColor(gpointer dialog, COLORREF color)
{
    instance->woke_ = true;
    ColorFromUser(AsWindow(dialog), color);
}

void GtkBackend::waitForUser(int timeout)
{
    // Cleared first, so that a report made before this wait doesn't end it at once.
    woke_ = false;
    if (timeout == 0) {
        Settle();
        return;
    }
    // A negative timeout sets no timer in Iterate, so the wait then lasts until something is
    // reported.
    Iterate([this] { return woke_; }, timeout);
}

// The condition is tested before the first iteration, which may block: if it already holds,
// nothing is dispatched. The timer also serves to wake a blocked iteration.
void GtkBackend::Iterate(const std::function<bool()>& done, int timeout)
{
    bool timedOut = false;
    guint timer = timeout > 0 ? g_timeout_add(static_cast<guint>(timeout), OnTimeout, &timedOut) : 0;
    while (!done() && !timedOut) gtk_main_iteration();
    // A timer that hasn't fired still points at the local timedOut, so it must go before this
    // returns; one that has fired removed itself.
    if (timer != 0 && !timedOut) g_source_remove(timer);
}

// The primary monitor's (or else the first one's) work area.
RECT GtkBackend::workArea()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle area = {0, 0, 0, 0};
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
    // From place and size to edges: an area at (0, 30) of 1920 by 1050 becomes {0, 30, 1920,
    // 1080}. Without a monitor all four are 0.
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

DWORD GtkBackend::milliseconds()
{
    // Microseconds to milliseconds, cut to 32 bits: the count wraps to 0 after about 49.7 days, so
    // compare times by unsigned subtraction.
    return static_cast<DWORD>(g_get_monotonic_time() / 1000);
}

void GtkBackend::sleep(DWORD milliseconds)
{
    g_usleep(static_cast<gulong>(milliseconds) * 1000);
}

// Handlers run inside this call and may enter the layer, so window state can change across it.
void GtkBackend::Settle()
{
    while (gtk_events_pending()) gtk_main_iteration();
}

// Between another client's destruction of a window and its DestroyNotify,
// GTK's requests on that window fail: no fault of the program's.
int GtkBackend::OnXError(Display* display, XErrorEvent* error)
{
    // BadDrawable counts too, since drawing requests name the window as a drawable. An error on a
    // resource that GDK doesn't know as a window goes to the previous handler.
    bool gone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                gdk_x11_window_lookup_for_display(gdk_x11_lookup_xdisplay(display), error->resourceid) != nullptr;
    return gone ? 0 : instance->previousXErrorHandler_(display, error);
}

std::unique_ptr<Backend> MakeGtkBackendIfDisplay()
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return nullptr;
    }
    // X11 first (XWayland on a Wayland desktop): there, window positions are known.
    gdk_set_allowed_backends("x11,*");
    // GTK is initialised before the constructor runs, so the error handler saved there is the one
    // in force after GTK's start. A failed start gives null, like a missing display.
    return gtk_init_check(nullptr, nullptr) ? std::make_unique<GtkBackend>() : nullptr;
}

}  // namespace win32
