/* The floor of the windowed examples: a bare GTK 3 window of 450 x 250
   that quits on its first frame on screen. With the argument "text", the
   window draws one line of text; with "menu", it has a menu bar holding one
   item: what a first frame with text pays for the fonts, by itself. */
#include <gtk/gtk.h>

#include <string.h>

static gboolean on_map(GtkWidget *window, GdkEvent *event, gpointer data)
{
    (void)event;
    (void)data;
    /* The server has mapped the window: its next frame is on screen. */
    g_signal_connect(gtk_widget_get_frame_clock(window), "after-paint",
                     G_CALLBACK(gtk_main_quit), NULL);
    return FALSE;
}

static gboolean draw_text(GtkWidget *area, cairo_t *cr, gpointer data)
{
    (void)data;
    PangoLayout *layout = gtk_widget_create_pango_layout(area, "0, 0");
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    return FALSE;
}

static void add_text(GtkWidget *window)
{
    GtkWidget *area = gtk_drawing_area_new();
    g_signal_connect(area, "draw", G_CALLBACK(draw_text), NULL);
    gtk_container_add(GTK_CONTAINER(window), area);
}

static void add_menu_bar(GtkWidget *window)
{
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget *bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_mnemonic("_Fichier"));
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bench");
    gtk_window_set_default_size(GTK_WINDOW(window), 450, 250);
    if (argc > 1 && strcmp(argv[1], "text") == 0) add_text(window);
    if (argc > 1 && strcmp(argv[1], "menu") == 0) add_menu_bar(window);
    g_signal_connect(window, "map-event", G_CALLBACK(on_map), NULL);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
