/* The floor of the windowed examples: a bare GTK 3 window of 450 x 250
   that quits on its first frame on screen. */
#include <gtk/gtk.h>

static gboolean on_map(GtkWidget *window, GdkEvent *event, gpointer data)
{
    (void)event;
    (void)data;
    /* The server has mapped the window: its next frame is on screen. */
    g_signal_connect(gtk_widget_get_frame_clock(window), "after-paint",
                     G_CALLBACK(gtk_main_quit), NULL);
    return FALSE;
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bench");
    gtk_window_set_default_size(GTK_WINDOW(window), 450, 250);
    g_signal_connect(window, "map-event", G_CALLBACK(on_map), NULL);
    gtk_widget_show(window);
    gtk_main();
    return 0;
}
