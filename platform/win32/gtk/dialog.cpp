// The GTK backend's dialogues: message boxes with Windows' buttons in
// French, the shell's Oui/Non question, its progress window and its sound.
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

int GtkBackend::confirm(const Window* owner, const std::string& question, const std::string& caption)
{
    GtkWindow* parent = parentOf(owner);
    GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE,
                                               "%s", Utf8FromAnsi(question).c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), Utf8FromAnsi(caption).c_str());
    if (parent == nullptr) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Oui", GTK_RESPONSE_YES, "_Non", GTK_RESPONSE_NO, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_NO);
    gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    Settle();
    return response == GTK_RESPONSE_YES ? IDYES : IDNO;
}

void GtkBackend::showProgress(const std::string& caption, std::size_t done, std::size_t total)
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
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progressBar_), total > 0 ? double(done) / double(total) : 1.0);
    gtk_progress_bar_set_text(GTK_PROGRESS_BAR(progressBar_), text.c_str());
    Settle();
}

void GtkBackend::endProgress()
{
    if (progress_ != nullptr) gtk_widget_destroy(progress_);
    progress_ = nullptr;
    progressBar_ = nullptr;
    Settle();
}

void GtkBackend::playSound()
{
    gdk_display_beep(gdk_display_get_default());
}

}  // namespace win32
