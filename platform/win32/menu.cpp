// Menus: menu bars and drop-down menus of text items, separators, check
// marks and grayed or disabled items, shown by the backend when SetMenu
// puts a bar on a window. Every change to a menu on a window's bar shows at
// once, as DrawMenuBar would show it.
#include "layer.h"
#include "trace.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

namespace win32 {

namespace {

std::map<HMENU, Menu> menus;

const UINT kStateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED;
const UINT kKnownFlags = MF_POPUP | MF_SEPARATOR | kStateFlags;
const UINT kRadioChecked = MFT_RADIOCHECK | MF_CHECKED;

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

// Where an item is: the menu that holds it and its position there.
struct Place {
    HMENU menu;
    size_t index;
};

// The item of `menu` by position, or by command in the menu and its
// drop-downs; none when there is none.
std::optional<Place> Locate(HMENU menu, UINT item, UINT flags)
{
    auto found = menus.find(menu);
    if (found == menus.end()) return std::nullopt;
    const std::vector<MenuItem>& items = found->second.items;
    if (flags & MF_BYPOSITION) return item < items.size() ? std::optional<Place>(Place{menu, item}) : std::nullopt;
    for (size_t i = 0; i < items.size(); i++) {
        if (HMENU popup = PopupOf(items[i])) {
            if (std::optional<Place> inside = Locate(popup, item, flags)) return inside;
        } else if (!(items[i].flags & MF_SEPARATOR) && items[i].id == item) {
            return Place{menu, i};
        }
    }
    return std::nullopt;
}

MenuItem* FindItem(HMENU menu, UINT item, UINT flags)
{
    std::optional<Place> place = Locate(menu, item, flags);
    return place ? &menus[place->menu].items[place->index] : nullptr;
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

// Reads a menu template, little-endian, without going past its end.
struct TemplateReader {
    const unsigned char* start;
    const unsigned char* at;
    const unsigned char* end;
    bool whole = true;  // false once a read went past the end

    DWORD read(int bytes)
    {
        if (end - at < bytes) {
            whole = false;
            at = end;
            return 0;
        }
        DWORD value = 0;
        for (int i = 0; i < bytes; i++) value |= static_cast<DWORD>(*at++) << (8 * i);
        return value;
    }
    WORD word() { return static_cast<WORD>(read(2)); }
    DWORD dword() { return read(4); }
    // UTF-16 units ending in a null unit, in Windows-1252.
    std::string text()
    {
        std::u16string units;
        for (WORD unit = word(); whole && unit != 0; unit = word()) units += static_cast<char16_t>(unit);
        return AnsiFromUtf16(units);
    }
    void alignToDword() { at += std::min<std::ptrdiff_t>((4 - (at - start) % 4) % 4, end - at); }
};

const WORD kEndOfLevel = 0x0080;  // the last item of its level, in both templates

// A MENU template's items at one level, appended to `menu`: each an option
// word (MF_ flags), a command identifier unless it opens a drop-down
// (MF_POPUP, whose items follow), and its text; an item without text nor
// identifier is a separator (MENUITEM SEPARATOR).
// A MENUEX template's: each its type (MFT_SEPARATOR), state (MFS_CHECKED,
// MFS_GRAYED), identifier, a word (1 for a drop-down) and its text, DWORD
// aligned; a drop-down's help identifier, then its items.
// False for a template cut short or nested too deep.
bool ReadTemplateItems(TemplateReader& reader, bool extended, HMENU menu, int depth)
{
    if (depth > 32) return false;
    for (WORD option = 0; !(option & kEndOfLevel);) {
        UINT flags = 0;
        DWORD id = 0;
        bool popup = false;
        std::string text;
        if (extended) {
            DWORD type = reader.dword(), state = reader.dword();
            id = reader.dword();
            option = reader.word();
            text = reader.text();
            reader.alignToDword();
            popup = (option & 0x0001) != 0;
            if (popup) reader.dword();
            flags = (state & kStateFlags) | (type & MF_SEPARATOR);
        } else {
            option = reader.word();
            popup = (option & MF_POPUP) != 0;
            if (!popup) id = reader.word();
            text = reader.text();
            flags = option & kStateFlags;
            // A separator: never chosen, grayed and disabled, as Wine reports it.
            if (!popup && text.empty() && id == 0) flags |= MF_SEPARATOR | MF_GRAYED | MF_DISABLED;
        }
        if (!reader.whole) return false;
        if (!popup) {
            menus[menu].items.push_back({flags, id, text});
            continue;
        }
        HMENU below = NewMenu();
        flags |= MF_POPUP;
        menus[menu].items.push_back({flags, reinterpret_cast<UINT_PTR>(below), text});
        if (!ReadTemplateItems(reader, extended, below, depth + 1)) return false;
    }
    return true;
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

// The item that uFlags, uIDNewItem and lpNewItem describe, for `into`, as
// AppendMenuA takes it; false for flags the layer does not take, a
// drop-down that is no menu or holds `into`, or a text item without text.
bool MakeItem(HMENU into, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem, MenuItem& item)
{
    bool separator = (uFlags & MF_SEPARATOR) != 0;
    bool text = lpNewItem != nullptr && !IS_INTRESOURCE(lpNewItem);
    HMENU popup = reinterpret_cast<HMENU>(uIDNewItem);
    // A drop-down must be a menu, and not one that holds `into`: no loop of menus.
    bool popupSound = !(uFlags & MF_POPUP) || (FindMenu(popup) != nullptr && !Contains(popup, into));
    if (FindMenu(into) == nullptr || (uFlags & ~kKnownFlags) != 0 || !popupSound || (!separator && !text)) return false;
    // A separator: never chosen, grayed and disabled, as Wine reports it.
    UINT flags = separator ? uFlags | MF_GRAYED | MF_DISABLED : uFlags;
    item = {flags, uIDNewItem, separator ? "" : lpNewItem};
    return true;
}

// The item out of its menu; its drop-down destroyed too when `destroy`.
BOOL Take(HMENU menu, UINT position, UINT flags, bool destroy)
{
    std::optional<Place> place = Locate(menu, position, flags);
    if (!place) return FALSE;
    std::vector<MenuItem>& items = menus[place->menu].items;
    HMENU popup = PopupOf(items[place->index]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(place->index));
    if (destroy && popup != nullptr) Forget(popup);
    Redraw(place->menu);
    return TRUE;
}

// The positions first to last of a group in one menu, by command or by
// position, and the one to check among them; none unless all three are
// items of the same menu, check between the others.
struct RadioGroup {
    HMENU menu;
    size_t first, last, check;
};
std::optional<RadioGroup> GroupOf(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    std::optional<Place> from = Locate(menu, first, flags), to = Locate(menu, last, flags), at = Locate(menu, check, flags);
    if (!from || !to || !at || from->menu != to->menu || at->menu != from->menu) return std::nullopt;
    if (from->index > to->index || at->index < from->index || at->index > to->index) return std::nullopt;
    return RadioGroup{from->menu, from->index, to->index, at->index};
}

}  // namespace

HMENU LoadMenuResource(const ResourceId& name)
{
    const WORD kMenuType = 4;
    std::span<const unsigned char> data = FindResourceData(kMenuType, name);
    // The header: the version (0 MENU, 1 MENUEX), then how far the first item
    // is past the next word.
    TemplateReader reader{data.data(), data.data(), data.data() + data.size()};
    WORD version = reader.word();
    WORD offset = reader.word();
    if (!reader.whole || version > 1 || offset > data.size() - 4) return nullptr;
    reader.at += offset;
    HMENU menu = NewMenu();
    if (!ReadTemplateItems(reader, version == 1, menu, 0)) {
        Forget(menu);
        return nullptr;
    }
    return menu;
}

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
        if (FindMenu(popup) == nullptr) continue;  // none, or destroyed while the item still names it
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

// WM_INITMENU for the bar, then WM_INITMENUPOPUP for its drop-down at
// `position`, as when the user opens it.
void OpenDropDown(HWND window, HMENU bar, HMENU dropDown, UINT position)
{
    Deliver(window, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    Deliver(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), MAKELPARAM(position, FALSE));
}

void DropDownFromUser(HWND window, HMENU dropDown)
{
    const Window* w = FindWindow(window);
    const Menu* bar = w != nullptr ? FindMenu(w->menu) : nullptr;
    if (bar == nullptr) return;
    for (UINT i = 0; i < bar->items.size(); i++) {
        if (PopupOf(bar->items[i]) == dropDown) {
            OpenDropDown(window, w->menu, dropDown, i);
            return;
        }
    }
}

void MenuCommandFromUser(HWND window, UINT id, int position)
{
    const Window* w = FindWindow(window);
    if (w == nullptr) return;
    HMENU bar = w->menu;
    UINT at = 0;
    HMENU dropDown = nullptr;
    if (position >= 0) {
        const MenuItem* item = FindItem(bar, static_cast<UINT>(position), MF_BYPOSITION);
        dropDown = item != nullptr ? PopupOf(*item) : nullptr;
        at = static_cast<UINT>(position);
        if (dropDown == nullptr) return;  // no such drop-down to open
    } else if (bar != nullptr) {
        dropDown = DropDownHolding(bar, id, at);
    }
    if (dropDown != nullptr) OpenDropDown(window, bar, dropDown, at);
    // What the drop-down holds once the program has initialised it.
    const MenuItem* item = dropDown != nullptr ? FindItem(dropDown, id, MF_BYCOMMAND) : FindItem(bar, id, MF_BYCOMMAND);
    bool choosable = item != nullptr ? !(item->flags & (MF_GRAYED | MF_DISABLED)) : position < 0 && dropDown == nullptr;
    if (choosable && FindWindow(window) != nullptr) Post(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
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
    MenuItem item;
    if (!MakeItem(hMenu, uFlags, uIDNewItem, lpNewItem, item)) return FALSE;
    menus[hMenu].items.push_back(item);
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

// LoadMenuA: a menu bar from the program's MENU or MENUEX resource
// lpMenuName (a name or MAKEINTRESOURCEA), with its drop-downs; NULL when
// there is none. hInstance is the program's (or NULL, for it too). Bitmaps,
// owner-drawn items and help identifiers of a MENUEX are not kept.
HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName)
{
    Trace trace("LoadMenuA");
    trace.handle("hInstance", hInstance).text("lpMenuName", lpMenuName);
    HMENU menu = nullptr;
    if (lpMenuName != nullptr && (hInstance == nullptr || hInstance == ProgramInstance())) {
        menu = LoadMenuResource(IdOf(lpMenuName));
    }
    return trace.returns(menu);
}

// GetSubMenu: the drop-down the item at nPos opens; NULL for an item that
// opens none or no such item.
HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos)
{
    Trace trace("GetSubMenu");
    trace.handle("hMenu", hMenu).number("nPos", nPos);
    const MenuItem* item = nPos < 0 ? nullptr : FindItem(hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
    HMENU popup = item != nullptr ? PopupOf(*item) : nullptr;
    return trace.returns(popup);
}

// GetMenuItemCount: the number of items of the menu, -1 for no menu.
int WINAPI GetMenuItemCount(HMENU hMenu)
{
    Trace trace("GetMenuItemCount");
    trace.handle("hMenu", hMenu);
    const Menu* menu = FindMenu(hMenu);
    return trace.returns(menu != nullptr ? static_cast<int>(menu->items.size()) : -1);
}

// GetMenuStringA: the item's text (found as by CheckMenuItem), & marks
// included, cut to cchMax - 1 characters and ended with a null; returns the
// characters copied, or with lpString NULL the text's length; 0 for no
// such item.
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags)
{
    Trace trace("GetMenuStringA");
    trace.handle("hMenu", hMenu).number("uIDItem", uIDItem).pointer("lpString", lpString).number("cchMax", cchMax).number("flags", flags);
    const MenuItem* item = FindItem(hMenu, uIDItem, flags);
    if (lpString != nullptr && cchMax > 0) lpString[0] = '\0';
    if (item == nullptr) return trace.returns(0);
    if (lpString == nullptr) return trace.returns(static_cast<int>(item->text.size()));
    if (cchMax <= 0) return trace.returns(0);
    std::string text = item->text.substr(0, static_cast<size_t>(cchMax - 1));
    std::memcpy(lpString, text.c_str(), text.size() + 1);
    return trace.returns(static_cast<int>(text.size()));
}

// GetMenuState: the item's flags (MF_CHECKED, MF_GRAYED, MF_DISABLED,
// MF_SEPARATOR, MF_POPUP, MFT_RADIOCHECK), found as by CheckMenuItem; for a drop-down, the
// number of its items in the high byte; -1 for no such item.
UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    Trace trace("GetMenuState");
    trace.handle("hMenu", hMenu).number("uId", uId).number("uFlags", uFlags);
    const MenuItem* item = FindItem(hMenu, uId, uFlags);
    if (item == nullptr) return static_cast<UINT>(trace.returns(-1));
    UINT state = item->flags & (kStateFlags | MF_SEPARATOR | MF_POPUP | MFT_RADIOCHECK);
    const Menu* popup = PopupOf(*item) != nullptr ? FindMenu(PopupOf(*item)) : nullptr;  // null: destroyed meanwhile
    if (popup != nullptr) state |= static_cast<UINT>(popup->items.size()) << 8;
    return static_cast<UINT>(trace.returns(static_cast<int>(state)));
}

// InsertMenuA: a new item, as AppendMenuA makes it, before the item at
// uPosition (MF_BYPOSITION) or before the item of that command
// (MF_BYCOMMAND, in the menu that holds it); at the end for -1, a position
// past the end or a command in no item. FALSE for an item AppendMenuA refuses.
BOOL WINAPI InsertMenuA(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    Trace trace("InsertMenuA");
    trace.handle("hMenu", hMenu)
        .number("uPosition", uPosition)
        .number("uFlags", uFlags)
        .number("uIDNewItem", static_cast<long long>(uIDNewItem))
        .text("lpNewItem", lpNewItem);
    const Menu* menu = FindMenu(hMenu);
    if (menu == nullptr) return trace.returns(FALSE);
    // Past the end, or no item of that command: at the end, as Wine does (the documentation does not say).
    std::optional<Place> place = Locate(hMenu, uPosition, uFlags);
    if (!place) place = Place{hMenu, menu->items.size()};
    MenuItem item;
    if (!MakeItem(place->menu, uFlags & ~MF_BYPOSITION, uIDNewItem, lpNewItem, item)) return trace.returns(FALSE);
    std::vector<MenuItem>& items = menus[place->menu].items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(place->index), item);
    Redraw(place->menu);
    return trace.returns(TRUE);
}

// ModifyMenuA: the item (found as by CheckMenuItem) replaced by the new one,
// as AppendMenuA makes it; a drop-down it opened and no longer opens is
// destroyed. FALSE for no such item or an item AppendMenuA refuses.
BOOL WINAPI ModifyMenuA(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    Trace trace("ModifyMenuA");
    trace.handle("hMnu", hMnu)
        .number("uPosition", uPosition)
        .number("uFlags", uFlags)
        .number("uIDNewItem", static_cast<long long>(uIDNewItem))
        .text("lpNewItem", lpNewItem);
    std::optional<Place> place = Locate(hMnu, uPosition, uFlags);
    MenuItem item;
    if (!place || !MakeItem(place->menu, uFlags & ~MF_BYPOSITION, uIDNewItem, lpNewItem, item)) return trace.returns(FALSE);
    MenuItem& old = menus[place->menu].items[place->index];
    HMENU popup = PopupOf(old);
    old = item;
    if (popup != nullptr && popup != PopupOf(item)) Forget(popup);
    Redraw(place->menu);
    return trace.returns(TRUE);
}

// RemoveMenu: takes the item out of its menu (found as by CheckMenuItem); a
// drop-down it opened stays a menu of its own. FALSE for no such item.
BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    Trace trace("RemoveMenu");
    trace.handle("hMenu", hMenu).number("uPosition", uPosition).number("uFlags", uFlags);
    return trace.returns(Take(hMenu, uPosition, uFlags, false));
}

// DeleteMenu: as RemoveMenu, and the drop-down the item opened is destroyed.
BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    Trace trace("DeleteMenu");
    trace.handle("hMenu", hMenu).number("uPosition", uPosition).number("uFlags", uFlags);
    return trace.returns(Take(hMenu, uPosition, uFlags, true));
}

// CheckMenuRadioItem: in the group of items first to last of one menu (by
// command or by position), `check` gets the bullet (MFT_RADIOCHECK and
// MF_CHECKED) and the others lose both; FALSE, changing nothing, unless the
// three are items of the same menu with `check` among the group.
BOOL WINAPI CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags)
{
    Trace trace("CheckMenuRadioItem");
    trace.handle("hmenu", hmenu).number("first", first).number("last", last).number("check", check).number("flags", flags);
    std::optional<RadioGroup> group = GroupOf(hmenu, first, last, check, flags);
    if (!group) return trace.returns(FALSE);
    std::vector<MenuItem>& items = menus[group->menu].items;
    for (size_t i = group->first; i <= group->last; i++) {
        items[i].flags = (items[i].flags & ~kRadioChecked) | (i == group->check ? kRadioChecked : 0);
    }
    Redraw(group->menu);
    return trace.returns(TRUE);
}
