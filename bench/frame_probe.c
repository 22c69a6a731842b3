/* A GTK module (GTK_MODULES=/path/to/it) for `./course bench`: when the
   first top-level window of the program has been mapped by the server and
   has drawn its next frame, prints "bench-first-frame SECONDS NANOSECONDS"
   (CLOCK_MONOTONIC) on standard output, then closes that window the way
   its close box does. */
#include <gtk/gtk.h>

#include <stdio.h>
#include <time.h>
#include <unistd.h>

static gboolean seen_window;
static gulong frame_handler;

static void on_first_frame(GdkFrameClock *clock, gpointer window)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    int n = snprintf(line, sizeof line, "bench-first-frame %lld %ld\n",
                     (long long)now.tv_sec, now.tv_nsec);
    if (write(1, line, (size_t)n) != n) perror("frame probe");
    g_signal_handler_disconnect(clock, frame_handler);
    gtk_window_close(GTK_WINDOW(window));
}

static gboolean on_map_event(GSignalInvocationHint *hint, guint count,
                             const GValue *values, gpointer data)
{
    (void)hint;
    (void)count;
    (void)data;
    GObject *widget = g_value_get_object(&values[0]);
    if (seen_window || !GTK_IS_WINDOW(widget) ||
        gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_TOPLEVEL) {
        return TRUE;
    }
    seen_window = TRUE;
    frame_handler = g_signal_connect(gtk_widget_get_frame_clock(GTK_WIDGET(widget)), "after-paint",
                     G_CALLBACK(on_first_frame), widget);
    return FALSE;
}

G_MODULE_EXPORT void gtk_module_init(gint *argc, gchar ***argv)
{
    (void)argc;
    (void)argv;
    g_type_class_ref(GTK_TYPE_WINDOW);
    g_signal_add_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0,
                               on_map_event, NULL, NULL);
}
