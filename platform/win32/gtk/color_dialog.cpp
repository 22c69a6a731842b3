// The GTK backend's colour dialog: GTK's colour chooser, with the program's
// colour and its custom colours as a palette, the editor open for
// CC_FULLOPEN. Return chooses the colour shown, as the default button of
// Windows' dialog does, where GTK's would take the swatch under the
// keyboard.
#include "gtk_backend.h"

#include <cmath>

namespace win32 {

namespace {

GdkRGBA RgbaOf(COLORREF color)
{
    return {GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0, 1.0};
}

BYTE Channel(double value)
{
    return static_cast<BYTE>(std::lround(std::fmin(std::fmax(value, 0.0), 1.0) * 255));
}

COLORREF ColorOf(const GdkRGBA& rgba)
{
    return RGB(Channel(rgba.red), Channel(rgba.green), Channel(rgba.blue));
}

void OnColorResponse(GtkDialog* dialog, gint response, gpointer data)
{
    if (response != GTK_RESPONSE_OK) {
        GtkBackend::Answer(data, IDCANCEL);
        return;
    }
    GdkRGBA rgba;
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
    GtkBackend::ChooseColor(data, ColorOf(rgba));
}

gboolean OnColorKey(GtkWidget* dialog, GdkEventKey* event, gpointer)
{
    bool enter = event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter;
    if (!enter || (event->state & gtk_accelerator_get_default_mod_mask()) != 0) return FALSE;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    return TRUE;
}

}  // namespace

void GtkBackend::showColorDialog(const ColorDialogView& view)
{
    GtkWindow* parent = parentOf(FindWindow(view.owner));
    GtkWidget* dialog = gtk_color_chooser_dialog_new(Utf8FromAnsi(view.title).c_str(), parent);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    GtkColorChooser* chooser = GTK_COLOR_CHOOSER(dialog);
    gtk_color_chooser_set_use_alpha(chooser, FALSE);
    std::vector<GdkRGBA> custom;
    for (COLORREF color : view.custom) custom.push_back(RgbaOf(color));
    gtk_color_chooser_add_palette(chooser, GTK_ORIENTATION_HORIZONTAL, 8, static_cast<gint>(custom.size()), custom.data());
    GdkRGBA initial = RgbaOf(view.initial);
    gtk_color_chooser_set_rgba(chooser, &initial);
    if (view.full) g_object_set(dialog, "show-editor", TRUE, nullptr);
    // Its buttons in French, as the layer's other dialogs, whatever the desktop's language.
    gtk_button_set_label(GTK_BUTTON(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL)), "Annuler");
    gtk_button_set_label(GTK_BUTTON(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK)), "OK");
    g_signal_connect(dialog, "response", G_CALLBACK(OnColorResponse), AsData(view.handle));
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(OnColorKey), nullptr);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_true), nullptr);  // the layer takes it away
    gtk_widget_show_all(dialog);
    boxes_[view.handle] = dialog;
    g_signal_connect_swapped(dialog, "destroy", G_CALLBACK(BoxDestroyed), AsData(view.handle));
}

}  // namespace win32
