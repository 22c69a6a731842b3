// The GTK backend's menus: the window's bar and its drop-downs, made again
// from the layer's menus whenever they change (the drop-downs refilled in
// place, so that an open one stays open); a drop-down of the bar that opens
// is reported first, so that the program may change its items; a chosen
// item posts WM_COMMAND. A shortcut menu is a GtkMenu popped up at its
// point, whose choice or dismissal is reported.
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

std::uintptr_t IdOf(GtkMenuItem* item)
{
    return reinterpret_cast<std::uintptr_t>(g_object_get_data(G_OBJECT(item), "win32-id"));
}

void OnMenuItem(GtkMenuItem* item, gpointer data)
{
    // A check item toggles itself when chosen: the program's CheckMenuItem decides.
    GtkBackend::Post(data, WM_COMMAND, MAKEWPARAM(IdOf(item), 0), 0);
}

void OnPopupItem(GtkMenuItem* item, gpointer popup)
{
    GtkBackend::Chosen(popup, static_cast<UINT>(IdOf(item)));
}

// A drop-down of the bar opens: the layer hears it before it is drawn.
void OnDropDownShown(GtkWidget* drop, gpointer owner)
{
    GtkBackend::DropDown(owner, static_cast<HMENU>(g_object_get_data(G_OBJECT(drop), "win32-menu")));
}

gboolean OnDismissedIdle(gpointer popup)
{
    GtkBackend::Chosen(popup, 0);
    return G_SOURCE_REMOVE;
}

// Whether the button event happened over the menu's own window.
bool OverMenu(GtkMenuShell* shell, const GdkEventButton& button)
{
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(GTK_WIDGET(shell)));
    if (window == nullptr) return false;
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    double dx = button.x_root - x, dy = button.y_root - y;
    return dx >= 0 && dy >= 0 && dx < gdk_window_get_width(window) && dy < gdk_window_get_height(window);
}

// The shortcut menu closes. GTK closes it before it activates the item
// chosen, so that its dismissal waits for an idle moment, when a choice has
// been reported first. A click elsewhere, which GTK takes whole, dismisses
// it at once and then reaches the window under it, as under Wine.
void OnPopupDeactivated(GtkMenuShell* shell, gpointer popup)
{
    GdkEvent* event = gtk_get_current_event();
    bool button = event != nullptr && (event->type == GDK_BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE);
    if (button && !OverMenu(shell, event->button)) {
        GtkBackend::Chosen(popup, 0);
        GtkBackend::ClickElsewhere(event->button);
    } else {
        g_idle_add(OnDismissedIdle, popup);
    }
    if (event != nullptr) gdk_event_free(event);
}

GtkWidget* NewItem(const MenuItem& entry)
{
    if (entry.flags & MF_SEPARATOR) return gtk_separator_menu_item_new();
    std::string label = MnemonicLabel(Utf8FromAnsi(entry.text));
    if (!(entry.flags & MF_CHECKED)) return gtk_menu_item_new_with_mnemonic(label.c_str());
    GtkWidget* item = gtk_check_menu_item_new_with_mnemonic(label.c_str());
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
    // MFT_RADIOCHECK: a bullet instead of the check mark.
    gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(item), (entry.flags & MFT_RADIOCHECK) != 0);
    return item;
}

HMENU PopupHandle(const MenuItem& entry)
{
    return (entry.flags & MF_POPUP) ? reinterpret_cast<HMENU>(entry.id) : nullptr;
}

// Whether the bar shown has the items of `bar` in number and kind, so that
// its drop-downs can be refilled in place.
bool SameShape(GtkWidget* shown, const Menu& bar)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(shown));
    bool same = g_list_length(children) == bar.items.size();
    size_t i = 0;
    for (GList* at = children; same && at != nullptr; at = at->next, i++) {
        bool opens = gtk_menu_item_get_submenu(GTK_MENU_ITEM(at->data)) != nullptr;
        same = opens == (PopupHandle(bar.items[i]) != nullptr && FindMenu(PopupHandle(bar.items[i])) != nullptr);
    }
    g_list_free(children);
    return same;
}

void Empty(GtkWidget* shell)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* at = children; at != nullptr; at = at->next) gtk_widget_destroy(GTK_WIDGET(at->data));
    g_list_free(children);
}

}  // namespace

void GtkBackend::fillMenu(GtkWidget* shell, const Menu& menu, const Chooser& chooser)
{
    for (const MenuItem& entry : menu.items) {
        GtkWidget* item = NewItem(entry);
        const Menu* popup = PopupHandle(entry) != nullptr ? FindMenu(PopupHandle(entry)) : nullptr;
        if (popup != nullptr) {
            GtkWidget* drop = gtk_menu_new();
            fillMenu(drop, *popup, chooser);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), drop);
        } else if (!(entry.flags & MF_SEPARATOR)) {
            g_object_set_data(G_OBJECT(item), "win32-id", reinterpret_cast<gpointer>(entry.id));
            g_signal_connect(item, "activate", chooser.callback, chooser.data);
        }
        // MF_GRAYED and MF_DISABLED: shown and not chosen (GTK greys both).
        if (entry.flags & (MF_GRAYED | MF_DISABLED)) gtk_widget_set_sensitive(item, FALSE);
        gtk_widget_show_all(item);
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
    }
}

// The bar's items as they now are: each title's text and state, each
// drop-down emptied and filled again.
void GtkBackend::refillBar(GtkWidget* shown, const Menu& bar, HWND owner)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(shown));
    size_t i = 0;
    for (GList* at = children; at != nullptr; at = at->next, i++) {
        const MenuItem& entry = bar.items[i];
        GtkWidget* title = GTK_WIDGET(at->data);
        gtk_menu_item_set_label(GTK_MENU_ITEM(title), MnemonicLabel(Utf8FromAnsi(entry.text)).c_str());
        gtk_widget_set_sensitive(title, !(entry.flags & (MF_GRAYED | MF_DISABLED)));
        GtkWidget* drop = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
        g_object_set_data(G_OBJECT(title), "win32-id", drop == nullptr ? reinterpret_cast<gpointer>(entry.id) : nullptr);
        if (drop == nullptr) continue;
        g_object_set_data(G_OBJECT(drop), "win32-menu", PopupHandle(entry));
        Empty(drop);
        fillMenu(drop, *FindMenu(PopupHandle(entry)), {G_CALLBACK(OnMenuItem), AsData(owner)});
    }
    g_list_free(children);
}

void GtkBackend::setMenu(const Window& window, const Menu* bar)
{
    Native& n = natives_[window.handle];
    if (n.menuBar != nullptr && bar != nullptr && SameShape(n.menuBar, *bar)) {
        refillBar(n.menuBar, *bar, window.handle);
        return;
    }
    if (n.menuBar != nullptr) gtk_widget_destroy(n.menuBar);
    n.menuBar = nullptr;
    if (bar == nullptr) return;
    n.menuBar = gtk_menu_bar_new();
    fillMenu(n.menuBar, *bar, {G_CALLBACK(OnMenuItem), AsData(window.handle)});
    // The drop-downs of the bar tell the layer when they open.
    GList* children = gtk_container_get_children(GTK_CONTAINER(n.menuBar));
    size_t i = 0;
    for (GList* at = children; at != nullptr; at = at->next, i++) {
        GtkWidget* drop = gtk_menu_item_get_submenu(GTK_MENU_ITEM(at->data));
        if (drop == nullptr) continue;
        g_object_set_data(G_OBJECT(drop), "win32-menu", PopupHandle(bar->items[i]));
        g_signal_connect(drop, "show", G_CALLBACK(OnDropDownShown), AsData(window.handle));
    }
    g_list_free(children);
    gtk_box_pack_start(GTK_BOX(n.box), n.menuBar, FALSE, FALSE, 0);
    gtk_widget_show_all(n.menuBar);
}

namespace {

// The menu's alignment on its point, as TPM_CENTERALIGN and TPM_RIGHTALIGN ask.
GdkGravity AnchorOf(UINT flags)
{
    if (flags & TPM_RIGHTALIGN) return GDK_GRAVITY_NORTH_EAST;
    if (flags & TPM_CENTERALIGN) return GDK_GRAVITY_NORTH;
    return GDK_GRAVITY_NORTH_WEST;
}

}  // namespace

void GtkBackend::showPopupMenu(const PopupMenuView& view)
{
    const Window* owner = FindWindow(view.owner);
    while (owner != nullptr && owner->parent != nullptr) owner = FindWindow(owner->parent);
    auto native = owner != nullptr ? natives_.find(owner->handle) : natives_.end();
    GdkWindow* client = native != natives_.end() ? gtk_widget_get_window(native->second.client) : nullptr;
    const Menu* menu = FindMenu(view.menu);
    if (client == nullptr || menu == nullptr) {
        Chosen(view.handle, 0);  // nowhere to show it: dismissed
        return;
    }
    // Kept until closePopupMenu, even if its window destroys it first.
    GtkWidget* popup = GTK_WIDGET(g_object_ref_sink(gtk_menu_new()));
    fillMenu(popup, *menu, {G_CALLBACK(OnPopupItem), AsData(view.handle)});
    g_signal_connect(popup, "deactivate", G_CALLBACK(OnPopupDeactivated), AsData(view.handle));
    gtk_menu_attach_to_widget(GTK_MENU(popup), native->second.client, nullptr);
    popups_[view.handle] = popup;
    pressOwner_ = owner->handle;
    int x = 0, y = 0;
    gdk_window_get_origin(client, &x, &y);
    GdkRectangle point = {view.at.x - x, view.at.y - y, 1, 1};
    gtk_menu_popup_at_rect(GTK_MENU(popup), client, &point, GDK_GRAVITY_NORTH_WEST, AnchorOf(view.flags), nullptr);
}

void GtkBackend::closePopupMenu(HWND popup)
{
    auto found = popups_.find(popup);
    if (found == popups_.end()) return;
    gtk_widget_destroy(found->second);
    g_object_unref(found->second);
    popups_.erase(found);
}

void GtkBackend::Chosen(gpointer popup, UINT id)
{
    TheGtkBackend().woke_ = true;
    MenuChosenFromUser(AsWindow(popup), id);
}

void GtkBackend::DropDown(gpointer owner, HMENU dropDown)
{
    TheGtkBackend().woke_ = true;
    DropDownFromUser(AsWindow(owner), dropDown);
}

// The click that dismissed a shortcut menu, at its place in the window that
// owned the menu when it is over its client area: its press, and its
// release when GTK took that too.
void GtkBackend::ClickElsewhere(const GdkEventButton& click)
{
    GtkBackend& backend = TheGtkBackend();
    auto native = backend.natives_.find(backend.pressOwner_);
    GdkWindow* client = native != backend.natives_.end() ? gtk_widget_get_window(native->second.client) : nullptr;
    if (client == nullptr || click.button < 1 || click.button > 3) return;
    int x = 0, y = 0;
    gdk_window_get_origin(client, &x, &y);
    POINT at = {static_cast<int>(click.x_root) - x, static_cast<int>(click.y_root) - y};
    if (at.x < 0 || at.y < 0 || at.x >= gdk_window_get_width(client) || at.y >= gdk_window_get_height(client)) return;
    Button button = click.button == 1 ? Button::Left : click.button == 2 ? Button::Middle : Button::Right;
    Held held = HeldOf(click.state);
    Click(AsData(backend.pressOwner_), button, true, at, held, false);
    if (click.type == GDK_BUTTON_RELEASE) Click(AsData(backend.pressOwner_), button, false, at, held, false);
}

}  // namespace win32
