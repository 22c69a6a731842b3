// The GTK backend's « Ouvrir » and « Enregistrer sous »: GTK's file chooser,
// with the program's filters, its folder and file name, the file name field
// ready for typing as in Windows' dialog. Both are GTK's chooser for saving,
// whose name field takes any name: its chooser for opening refuses a file
// that does not exist, where Windows' dialog leaves that to the program's
// flags, and the layer asks its own questions (a file not found, a file to
// replace).
#include "gtk_backend.h"

#include <cctype>

namespace win32 {

namespace {

// A Windows pattern for GTK, whose patterns tell capitals apart where
// Windows' do not: "*.txt" becomes "*.[tT][xX][tT]".
std::string AnyCase(const std::string& pattern)
{
    std::string any;
    for (char c : pattern) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            any += '[';
            any += static_cast<char>(std::tolower(u));
            any += static_cast<char>(std::toupper(u));
            any += ']';
        } else {
            any += c;
        }
    }
    return any;
}

GtkFileFilter* FilterOf(const FileFilter& filter)
{
    GtkFileFilter* gtkFilter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtkFilter, Utf8FromAnsi(filter.name).c_str());
    size_t start = 0;
    while (start <= filter.patterns.size()) {
        size_t end = filter.patterns.find(';', start);
        if (end == std::string::npos) end = filter.patterns.size();
        if (end > start) gtk_file_filter_add_pattern(gtkFilter, AnyCase(filter.patterns.substr(start, end - start)).c_str());
        start = end + 1;
    }
    return gtkFilter;
}

// The filter shown when the user chose: its place among the dialog's.
size_t ShownFilter(GtkFileChooser* chooser)
{
    GtkFileFilter* shown = gtk_file_chooser_get_filter(chooser);
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    gint found = g_slist_index(filters, shown);
    g_slist_free(filters);
    return found < 0 ? 0 : static_cast<size_t>(found);
}

void OnFileResponse(GtkDialog* dialog, gint response, gpointer data)
{
    if (response != GTK_RESPONSE_ACCEPT) {
        GtkBackend::Answer(data, IDCANCEL);
        return;
    }
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gchar* path = gtk_file_chooser_get_filename(chooser);
    if (path == nullptr) return;  // not a local file: the chooser stays open
    std::string chosen = path;
    g_free(path);
    GtkBackend::ChooseFile(data, chosen, ShownFilter(chooser));
}

// Return chooses the name typed, as the default button of Windows' dialog
// does, where GTK's name field would first take it for its completion.
gboolean OnFileKey(GtkWidget* dialog, GdkEventKey* event, gpointer)
{
    bool enter = event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter;
    if (!enter || (event->state & gtk_accelerator_get_default_mod_mask()) != 0) return FALSE;
    gtk_widget_activate(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT));
    return TRUE;
}

}  // namespace

void GtkBackend::showFileDialog(const FileDialogView& view)
{
    GtkWindow* parent = parentOf(FindWindow(view.owner));
    GtkWidget* dialog = gtk_file_chooser_dialog_new(Utf8FromAnsi(view.title).c_str(), parent,
                                                    GTK_FILE_CHOOSER_ACTION_SAVE, "Annuler",
                                                    GTK_RESPONSE_CANCEL, view.save ? "_Enregistrer" : "_Ouvrir",
                                                    GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_file_chooser_set_current_folder(chooser, view.folder.c_str());
    for (const FileFilter& filter : view.filters) gtk_file_chooser_add_filter(chooser, FilterOf(filter));
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    if (GSList* shown = g_slist_nth(filters, static_cast<guint>(view.filter))) {
        gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(shown->data));
    }
    g_slist_free(filters);
    gchar* name = g_filename_display_name(view.name.c_str());
    gtk_file_chooser_set_current_name(chooser, name);
    g_free(name);
    g_signal_connect(dialog, "response", G_CALLBACK(OnFileResponse), AsData(view.handle));
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(OnFileKey), nullptr);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_true), nullptr);  // the layer takes it away
    gtk_widget_show_all(dialog);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    boxes_[view.handle] = dialog;
    g_signal_connect_swapped(dialog, "destroy", G_CALLBACK(BoxDestroyed), AsData(view.handle));
}

}  // namespace win32
