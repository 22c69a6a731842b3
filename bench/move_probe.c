/* A GTK module (GTK_MODULES=/path/to/it) for `./course bench`: once the
   first top-level window of the program is mapped, sends BENCH_MOVES
   (default 300) pointer moves to its drawing area, one at a time: each is
   put in GDK's event queue, and the time until the main loop is idle again
   (the program has taken the move from its queue, answered it in its window
   procedure and come back for the next message) is one answer. Prints
   "bench-move-answer MICROSECONDS" (the median) on standard output, then
   closes the window as its close box would. */
#include <gtk/gtk.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

enum { MAX_MOVES = 10000 };

static GtkWidget *top, *area;
static int moves = 300, sent;
static double started, answers[MAX_MOVES];

static double now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

static int by_value(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

static void send_move(void);

static gboolean on_idle(gpointer data)
{
    (void)data;
    answers[sent - 1] = now_us() - started;
    if (sent < moves) {
        send_move();
        return G_SOURCE_REMOVE;
    }
    qsort(answers, (size_t)moves, sizeof answers[0], by_value);
    char line[64];
    int n = snprintf(line, sizeof line, "bench-move-answer %.2f\n", answers[moves / 2]);
    if (write(1, line, (size_t)n) != n) perror("move probe");
    gtk_window_close(GTK_WINDOW(top));
    return G_SOURCE_REMOVE;
}

static void send_move(void)
{
    GdkEvent *event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = g_object_ref(gtk_widget_get_window(area));
    event->motion.send_event = TRUE;
    event->motion.time = GDK_CURRENT_TIME;
    event->motion.x = 10 + sent % 200;
    event->motion.y = 10 + sent % 100;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    sent++;
    started = now_us();
    gdk_event_put(event);
    gdk_event_free(event);
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, on_idle, NULL, NULL);
}

static void find_area(GtkWidget *widget, gpointer data)
{
    (void)data;
    if (area == NULL && GTK_IS_DRAWING_AREA(widget)) area = widget;
    if (area == NULL && GTK_IS_CONTAINER(widget)) gtk_container_foreach(GTK_CONTAINER(widget), find_area, NULL);
}

static gboolean on_map_event(GSignalInvocationHint *hint, guint count, const GValue *values, gpointer data)
{
    (void)hint;
    (void)count;
    (void)data;
    GObject *widget = g_value_get_object(&values[0]);
    if (top != NULL || !GTK_IS_WINDOW(widget) || gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_TOPLEVEL) {
        return TRUE;
    }
    top = GTK_WIDGET(widget);
    find_area(top, NULL);
    if (area == NULL) {
        fprintf(stderr, "move probe: no drawing area in the window\n");
        exit(1);
    }
    send_move();
    return FALSE;
}

G_MODULE_EXPORT void gtk_module_init(gint *argc, gchar ***argv)
{
    (void)argc;
    (void)argv;
    const char *count = getenv("BENCH_MOVES");
    if (count != NULL) moves = atoi(count);
    if (moves < 1 || moves > MAX_MOVES) moves = 300;
    g_type_class_ref(GTK_TYPE_WINDOW);
    g_signal_add_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0, on_map_event, NULL, NULL);
}
