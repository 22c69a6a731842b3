// The GTK backend's menus: the window's bar and its drop-downs, rebuilt
// from the layer's menus whenever they change; a chosen item posts WM_COMMAND.
#include "gtk_backend.h"

namespace win32 {

namespace {

// A menu text with its Windows marks (&F, &&) as GTK's (_F, &, and __ for _).
std::string MnemonicLabel(const std::string& text)
{
    std::string label;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                label += '&';
                i++;
            } else {
                label += '_';
            }
        } else {
            label += text[i] == '_' ? "__" : std::string(1, text[i]);
        }
    }
    return label;
}

void OnMenuItem(GtkMenuItem* item, gpointer data)
{
    // A check item toggles itself when chosen: the program's CheckMenuItem decides.
    auto id = reinterpret_cast<std::uintptr_t>(g_object_get_data(G_OBJECT(item), "win32-id"));
    GtkBackend::Post(data, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

GtkWidget* NewItem(const MenuItem& entry)
{
    if (entry.flags & MF_SEPARATOR) return gtk_separator_menu_item_new();
    std::string label = MnemonicLabel(Utf8FromAnsi(entry.text));
    if (!(entry.flags & MF_CHECKED)) return gtk_menu_item_new_with_mnemonic(label.c_str());
    GtkWidget* item = gtk_check_menu_item_new_with_mnemonic(label.c_str());
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
    return item;
}

}  // namespace

void GtkBackend::fillMenu(GtkWidget* shell, const Menu& menu, HWND owner)
{
    for (const MenuItem& entry : menu.items) {
        GtkWidget* item = NewItem(entry);
        const Menu* popup = (entry.flags & MF_POPUP) ? FindMenu(reinterpret_cast<HMENU>(entry.id)) : nullptr;
        if (popup != nullptr) {
            GtkWidget* drop = gtk_menu_new();
            fillMenu(drop, *popup, owner);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), drop);
        } else if (!(entry.flags & MF_SEPARATOR)) {
            g_object_set_data(G_OBJECT(item), "win32-id", reinterpret_cast<gpointer>(entry.id));
            g_signal_connect(item, "activate", G_CALLBACK(OnMenuItem), AsData(owner));
        }
        // MF_GRAYED and MF_DISABLED: shown and not chosen (GTK greys both).
        if (entry.flags & (MF_GRAYED | MF_DISABLED)) gtk_widget_set_sensitive(item, FALSE);
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
    }
}

void GtkBackend::setMenu(const Window& window, const Menu* bar)
{
    Native& n = natives_[window.handle];
    if (n.menuBar != nullptr) gtk_widget_destroy(n.menuBar);
    n.menuBar = nullptr;
    if (bar == nullptr) return;
    n.menuBar = gtk_menu_bar_new();
    fillMenu(n.menuBar, *bar, window.handle);
    gtk_box_pack_start(GTK_BOX(n.box), n.menuBar, FALSE, FALSE, 0);
    gtk_widget_show_all(n.menuBar);
}

}  // namespace win32
