// The GTK backend's message boxes, with Windows' buttons in French; the
// common dialogs' choosers go the same way.
#include "gtk_backend.h"

namespace win32 {

namespace {

const char* Label(int button)
{
    switch (button) {
    case IDCANCEL: return "Annuler";
    case IDRETRY: return "_Recommencer";
    case IDYES: return "_Oui";
    case IDNO: return "_Non";
    default: return "OK";
    }
}

const char* IconName(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR: return "dialog-error";
    case MB_ICONQUESTION: return "dialog-question";
    case MB_ICONWARNING: return "dialog-warning";
    case MB_ICONINFORMATION: return "dialog-information";
    default: return nullptr;
    }
}

// The box's buttons report the one pressed; Escape and the close box report
// the Escape button of the box (none on a Oui/Non box, which stays open).
void OnBoxResponse(GtkDialog* dialog, gint response, gpointer data)
{
    int escape = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(dialog), "escape"));
    int button = response > 0 ? response : escape;
    if (button != 0) GtkBackend::Answer(data, button);
}

}  // namespace

void GtkBackend::showBox(const MessageBoxView& box)
{
    GtkWindow* parent = parentOf(FindWindow(box.owner));
    GtkWidget* dialog = gtk_dialog_new_with_buttons(Utf8FromAnsi(box.caption).c_str(), parent,
                                                    static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                                    nullptr, nullptr);
    for (int button : BoxButtons(box.type)) gtk_dialog_add_button(GTK_DIALOG(dialog), Label(button), button);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    gtk_widget_set_size_request(dialog, 320, -1);  // room for the caption in the title bar
    int escape = EscapeButton(box.type);
    if (escape == 0) gtk_window_set_deletable(GTK_WINDOW(dialog), FALSE);  // no close box either, as on Windows
    if (parent == nullptr || !gtk_widget_get_visible(GTK_WIDGET(parent))) {
        // An owner not shown yet (during WM_CREATE) gives no place to centre on.
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    }
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_container_set_border_width(GTK_CONTAINER(row), 12);
    if (const char* icon = IconName(box.type)) {
        gtk_box_pack_start(GTK_BOX(row), gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG), FALSE, FALSE, 0);
    }
    GtkWidget* label = gtk_label_new(Utf8FromAnsi(box.text).c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row, TRUE, TRUE, 0);
    g_object_set_data(G_OBJECT(dialog), "escape", GINT_TO_POINTER(escape));
    g_signal_connect(dialog, "response", G_CALLBACK(OnBoxResponse), AsData(box.handle));
    g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_true), nullptr);  // the layer takes it away
    gtk_widget_show_all(dialog);
    // Enter presses the default button, which has the keyboard.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), DefaultButton(box.type));
    gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), DefaultButton(box.type)));
    boxes_[box.handle] = dialog;
    g_signal_connect_swapped(dialog, "destroy", G_CALLBACK(BoxDestroyed), AsData(box.handle));
}

void GtkBackend::BoxDestroyed(gpointer box)
{
    TheGtkBackend().boxes_.erase(AsWindow(box));
}

void GtkBackend::closeBox(HWND box)
{
    auto found = boxes_.find(box);
    if (found != boxes_.end()) gtk_widget_destroy(found->second);
}

void GtkBackend::closeChooser(HWND dialog)
{
    closeBox(dialog);
}

}  // namespace win32
