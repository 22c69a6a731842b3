// Menus: menu bars and drop-down menus of text items, separators, check
// marks and grayed or disabled items, shown by the backend when SetMenu
// puts a bar on a window. Every change to a menu on a window's bar shows at
// once, as DrawMenuBar would show it.
#include "layer.h"
#include "trace.h"

#include <map>

namespace win32 {

namespace {

std::map<HMENU, Menu> menus;

const UINT kStateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED;
const UINT kKnownFlags = MF_POPUP | MF_SEPARATOR | kStateFlags;

HMENU NewMenu()
{
    HMENU handle = reinterpret_cast<HMENU>(NewHandle());
    menus[handle];
    return handle;
}

HMENU PopupOf(const MenuItem& item)
{
    return (item.flags & MF_POPUP) ? reinterpret_cast<HMENU>(item.id) : nullptr;
}

// The item of `menu` by position, or by command in the menu and its
// drop-downs; null when there is none.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags)
{
    auto found = menus.find(menu);
    if (found == menus.end()) return nullptr;
    std::vector<MenuItem>& items = found->second.items;
    if (flags & MF_BYPOSITION) return item < items.size() ? &items[item] : nullptr;
    for (MenuItem& entry : items) {
        if (HMENU popup = PopupOf(entry)) {
            if (MenuItem* inside = FindItem(popup, item, flags)) return inside;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
            return &entry;
        }
    }
    return nullptr;
}

bool Contains(HMENU menu, HMENU part)
{
    if (menu == part) return true;
    const Menu* found = FindMenu(menu);
    if (found == nullptr) return false;
    for (const MenuItem& entry : found->items) {
        if (PopupOf(entry) != nullptr && Contains(PopupOf(entry), part)) return true;
    }
    return false;
}

// Shows the bars that hold `menu` as they now are.
void Redraw(HMENU menu)
{
    for (HWND hwnd : LiveWindows()) {
        const Window* window = FindWindow(hwnd);
        if (window->menu != nullptr && Contains(window->menu, menu)) TheBackend().setMenu(*window, FindMenu(window->menu));
    }
}

// Sets the state bits `mask` of an item to `state`; returns the previous
// bits, or -1 for no such item.
DWORD ChangeState(HMENU menu, UINT item, UINT flags, UINT mask, UINT state)
{
    MenuItem* entry = FindItem(menu, item, flags);
    if (entry == nullptr) return static_cast<DWORD>(-1);
    DWORD previous = entry->flags & mask;
    entry->flags = (entry->flags & ~mask) | (state & mask);
    Redraw(menu);
    return previous;
}

void Forget(HMENU menu)
{
    auto found = menus.find(menu);
    if (found == menus.end()) return;
    std::vector<MenuItem> items = found->second.items;
    menus.erase(found);
    for (const MenuItem& entry : items) {
        if (PopupOf(entry) != nullptr) Forget(PopupOf(entry));
    }
}

}  // namespace

const MenuItem* FindMenuItem(HMENU menu, UINT id)
{
    return FindItem(menu, id, MF_BYCOMMAND);
}

const Menu* FindMenu(HMENU handle)
{
    auto found = menus.find(handle);
    return found == menus.end() ? nullptr : &found->second;
}

HMENU DropDownHolding(HMENU menu, UINT id, UINT& position)
{
    const Menu* found = FindMenu(menu);
    if (found == nullptr) return nullptr;
    for (UINT i = 0; i < found->items.size(); i++) {
        HMENU popup = PopupOf(found->items[i]);
        if (popup == nullptr) continue;
        for (const MenuItem& entry : FindMenu(popup)->items) {
            if (PopupOf(entry) == nullptr && !(entry.flags & MF_SEPARATOR) && entry.id == id) {
                position = i;
                return popup;
            }
        }
        if (HMENU deeper = DropDownHolding(popup, id, position)) return deeper;
    }
    return nullptr;
}

}  // namespace win32

using namespace win32;

// CreateMenu: an empty menu bar.
HMENU WINAPI CreateMenu(void)
{
    Trace trace("CreateMenu");
    HMENU menu = NewMenu();
    return trace.returns(menu);
}

// CreatePopupMenu: an empty drop-down menu.
HMENU WINAPI CreatePopupMenu(void)
{
    Trace trace("CreatePopupMenu");
    HMENU menu = NewMenu();
    return trace.returns(menu);
}

// AppendMenuA: adds a text item (MF_STRING, `&` before its mnemonic, `&&` for
// a literal ampersand), a drop-down (MF_POPUP, uIDNewItem its handle) or a
// separator (MF_SEPARATOR), checked, grayed or disabled as uFlags says.
// Other flags (bitmaps, owner-drawn items, breaks) are refused with FALSE,
// as is a drop-down that is hMenu or holds it.
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    Trace("AppendMenuA")
        .handle("hMenu", hMenu)
        .number("uFlags", uFlags)
        .number("uIDNewItem", static_cast<long long>(uIDNewItem))
        .text("lpNewItem", lpNewItem);
    auto found = menus.find(hMenu);
    bool separator = (uFlags & MF_SEPARATOR) != 0;
    bool text = lpNewItem != nullptr && !IS_INTRESOURCE(lpNewItem);
    HMENU popup = reinterpret_cast<HMENU>(uIDNewItem);
    // A drop-down must be a menu, and not one that holds hMenu: no loop of menus.
    bool popupSound = !(uFlags & MF_POPUP) || (FindMenu(popup) != nullptr && !Contains(popup, hMenu));
    if (found == menus.end() || (uFlags & ~kKnownFlags) != 0 || !popupSound || (!separator && !text)) return FALSE;
    found->second.items.push_back({uFlags, uIDNewItem, separator ? "" : lpNewItem});
    Redraw(hMenu);
    return TRUE;
}

// CheckMenuItem: MF_CHECKED or MF_UNCHECKED on the item (MF_BYCOMMAND, the
// default, looks in the drop-downs too; MF_BYPOSITION); returns the previous
// state, or -1 for no such item.
DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    Trace trace("CheckMenuItem");
    trace.handle("hMenu", hMenu).number("uIDCheckItem", uIDCheckItem).number("uCheck", uCheck);
    DWORD previous = ChangeState(hMenu, uIDCheckItem, uCheck, MF_CHECKED, uCheck);
    return static_cast<DWORD>(trace.returns(static_cast<LONG>(previous)));  // -1 shown as -1
}

// EnableMenuItem: MF_ENABLED, MF_GRAYED or MF_DISABLED on the item, found as
// by CheckMenuItem; returns the previous state, or -1 for no such item.
BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    Trace trace("EnableMenuItem");
    trace.handle("hMenu", hMenu).number("uIDEnableItem", uIDEnableItem).number("uEnable", uEnable);
    BOOL previous = static_cast<BOOL>(ChangeState(hMenu, uIDEnableItem, uEnable, MF_GRAYED | MF_DISABLED, uEnable));
    return trace.returns(previous);
}

// SetMenu: puts the bar above the window's client area (NULL removes it).
BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu)
{
    Trace("SetMenu").handle("hWnd", hWnd).handle("hMenu", hMenu);
    if (FindWindow(hWnd) == nullptr || (hMenu != nullptr && FindMenu(hMenu) == nullptr)) return FALSE;
    SetWindowMenu(hWnd, hMenu);
    return TRUE;
}

// GetMenu: the window's menu bar, or NULL.
HMENU WINAPI GetMenu(HWND hWnd)
{
    Trace trace("GetMenu");
    trace.handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    HMENU menu = window != nullptr ? window->menu : nullptr;
    return trace.returns(menu);
}

// DrawMenuBar: shows the window's bar as it now is.
BOOL WINAPI DrawMenuBar(HWND hWnd)
{
    Trace("DrawMenuBar").handle("hWnd", hWnd);
    const Window* window = FindWindow(hWnd);
    if (window == nullptr) return FALSE;
    TheBackend().setMenu(*window, FindMenu(window->menu));
    return TRUE;
}

// DestroyMenu: frees the menu and its drop-downs.
BOOL WINAPI DestroyMenu(HMENU hMenu)
{
    Trace("DestroyMenu").handle("hMenu", hMenu);
    if (FindMenu(hMenu) == nullptr) return FALSE;
    Forget(hMenu);
    return TRUE;
}
