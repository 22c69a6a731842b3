// The shell's dialogue on the desktop: its Oui/Non question as a modal
// dialog over the owner, its progress window and the display's beep.
#include "gtk_backend.h"

namespace win32 {

// gtk_dialog_run turns its own main loop until an answer comes, so other windows' signals still
// reach the layer meanwhile. Closing the dialog or pressing Escape gives a response other than
// YES, and so IDNO.
int GtkShellDialogue::confirm(HWND owner, const std::string& question, const std::string& caption)
{
    GtkWindow* parent = TheGtkBackend().parentOf(FindWindow(owner));
    // The question is passed as an argument of "%s", so that a percent sign in it isn't read as a
    // format.
    GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE,
                                               "%s", Utf8FromAnsi(question).c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), Utf8FromAnsi(caption).c_str());
    if (parent == nullptr) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Oui", GTK_RESPONSE_YES, "_Non", GTK_RESPONSE_NO, nullptr);
    // Enter pressed straight away answers Non.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_NO);
    gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    GtkBackend::Settle();
    return response == GTK_RESPONSE_YES ? IDYES : IDNO;
}

// The first call builds the window and later ones only update it, so a caption given later has no
// effect.
void GtkShellDialogue::showProgress(const std::string& caption, std::size_t done, std::size_t total)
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
    // The bytes are already UTF-8, so this text skips Utf8FromAnsi. With done 3 and total 12 it
    // starts "3 / 12" and the bar stands at 0.25.
    std::string text = std::to_string(done) + " / " + std::to_string(total) + " \xC3\xA9l\xC3\xA9ments";
    // A total of 0 shows a full bar instead of dividing by zero.
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progressBar_), total > 0 ? double(done) / double(total) : 1.0);
    gtk_progress_bar_set_text(GTK_PROGRESS_BAR(progressBar_), text.c_str());
    // Lets GTK draw the new state while the caller's work keeps the main loop from running.
    GtkBackend::Settle();
}

void GtkShellDialogue::endProgress()
{
    if (progress_ != nullptr) gtk_widget_destroy(progress_);
    // The bar was destroyed with its window, so both pointers are cleared and the next
    // showProgress builds anew.
    progress_ = nullptr;
    progressBar_ = nullptr;
    GtkBackend::Settle();
}

void GtkShellDialogue::playSound()
{
    gdk_display_beep(gdk_display_get_default());
}

}  // namespace win32
