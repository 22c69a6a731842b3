// Menus: menu bars and drop-down menus of text items, shown by the backend
// when SetMenu puts a bar on a window.
#include "backend.h"
#include "trace.h"

#include <map>

namespace win32 {

namespace {

std::map<HMENU, Menu> menus;

HMENU NewMenu()
{
    HMENU handle = reinterpret_cast<HMENU>(NewHandle());
    menus[handle];
    return handle;
}

}  // namespace

const Menu* FindMenu(HMENU handle)
{
    auto found = menus.find(handle);
    return found == menus.end() ? nullptr : &found->second;
}

}  // namespace win32

using namespace win32;

// CreateMenu: an empty menu bar.
HMENU WINAPI CreateMenu(void)
{
    Trace trace("CreateMenu");
    HMENU menu = NewMenu();
    trace.resultHandle(menu);
    return menu;
}

// CreatePopupMenu: an empty drop-down menu.
HMENU WINAPI CreatePopupMenu(void)
{
    Trace trace("CreatePopupMenu");
    HMENU menu = NewMenu();
    trace.resultHandle(menu);
    return menu;
}

// AppendMenuA: adds a text item (MF_STRING, `&` before its mnemonic, `&&` for
// a literal ampersand) or a drop-down (MF_POPUP, uIDNewItem its handle).
// Other flags (separators, bitmaps, checks, disabled items) are refused with FALSE.
// Items added after SetMenu show at the next SetMenu, as DrawMenuBar would do on Windows.
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    Trace("AppendMenuA")
        .handle("hMenu", hMenu)
        .number("uFlags", uFlags)
        .number("uIDNewItem", static_cast<long long>(uIDNewItem))
        .text("lpNewItem", lpNewItem);
    auto found = menus.find(hMenu);
    bool known = uFlags == MF_STRING || (uFlags == MF_POPUP && FindMenu(reinterpret_cast<HMENU>(uIDNewItem)) != nullptr);
    if (found == menus.end() || !known || lpNewItem == nullptr || IS_INTRESOURCE(lpNewItem)) return FALSE;
    found->second.items.push_back({uFlags, uIDNewItem, lpNewItem});
    return TRUE;
}

// SetMenu: puts the bar above the window's client area (NULL removes it).
BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu)
{
    Trace("SetMenu").handle("hWnd", hWnd).handle("hMenu", hMenu);
    if (FindWindow(hWnd) == nullptr || (hMenu != nullptr && FindMenu(hMenu) == nullptr)) return FALSE;
    SetWindowMenu(hWnd, hMenu);
    return TRUE;
}
