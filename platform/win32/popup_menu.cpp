// Shortcut menus: TrackPopupMenu and TrackPopupMenuEx show a drop-down menu
// at a point of the screen and run the dialog manager's modal loop until
// the user chooses an item or dismisses the menu, the thread's messages
// dispatched meanwhile. The menu is a window of the menu class #32768 in
// the window table, owned by the window that gets its messages, never a
// window of the backend's own: the backend draws it and reports the choice.
// The owner gets WM_ENTERMENULOOP, WM_INITMENU and WM_INITMENUPOPUP before
// it opens and WM_EXITMENULOOP after (none with TPM_NONOTIFY); the choice is
// returned (TPM_RETURNCMD) or posted as WM_COMMAND after the call.
#include "layer.h"
#include "trace.h"


namespace win32 {

namespace {

// The shortcut menu open (one at a time, as Windows allows), and its menu.
HWND openPopup = nullptr;
HMENU openMenu = nullptr;

// The menu's window goes, out of the trace: its messages are the layer's.
void DestroyPopup(HWND popup)
{
    LayerCall call;
    DestroyWindow(popup);
}

// Whether the user can choose that command in the menu: an item of it or of
// its drop-downs, neither grayed nor disabled.
bool Choosable(HMENU menu, UINT id)
{
    const MenuItem* item = FindMenu(menu) != nullptr ? FindMenuItem(menu, id) : nullptr;
    return item != nullptr && !(item->flags & (MF_GRAYED | MF_DISABLED));
}

// The owner's notifications before the menu opens; false when the program
// destroyed the menu or the window meanwhile.
bool Notify(HWND owner, HMENU menu)
{
    Deliver(owner, WM_ENTERMENULOOP, TRUE, 0);
    if (FindWindow(owner) != nullptr) Deliver(owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    if (FindWindow(owner) != nullptr) Deliver(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    return FindWindow(owner) != nullptr && FindMenu(menu) != nullptr;
}

// The menu shown at the point until the user chooses (the command) or
// dismisses it (0); 0 too when the owner or the menu goes meanwhile.
UINT RunPopup(HMENU menu, UINT flags, POINT at, HWND owner)
{
    HWND popup = CreateOwnedWindow(kMenuClass, owner, "", WS_VISIBLE);
    openPopup = popup;
    openMenu = menu;
    TheBackend().showPopupMenu({popup, owner, menu, at, flags});
    auto chosen = static_cast<UINT>(RunModalLoop(popup, 0));
    TheBackend().closePopupMenu(popup);
    openPopup = nullptr;
    openMenu = nullptr;
    DestroyPopup(popup);
    return FindMenu(menu) != nullptr ? chosen : 0;
}

// TrackPopupMenu's work, for both: the result it returns.
BOOL Track(HMENU menu, UINT flags, int x, int y, HWND owner)
{
    if (FindMenu(menu) == nullptr || FindWindow(owner) == nullptr || openPopup != nullptr) return FALSE;
    bool notify = !(flags & TPM_NONOTIFY);
    if (notify && !Notify(owner, menu)) return FALSE;
    UINT chosen = RunPopup(menu, flags, {x, y}, owner);
    bool alive = FindWindow(owner) != nullptr;
    if (notify && alive) Deliver(owner, WM_EXITMENULOOP, TRUE, 0);
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen != 0 && alive) Post(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

}  // namespace

// The menu class's procedure: the menu's window is the layer's, its
// messages default processing.
LRESULT CALLBACK PopupMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LayerCall call;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void MenuChosenFromUser(HWND popup, UINT id)
{
    if (popup != openPopup || (id != 0 && !Choosable(openMenu, id))) return;
    EndModalLoop(popup, static_cast<int>(id));
}

}  // namespace win32

using namespace win32;

// TrackPopupMenu: the shortcut menu hMenu at x, y on the screen (TPM_
// alignment), owned by hWnd, until the user chooses an item with either
// button or dismisses it (Escape, a click elsewhere). With TPM_RETURNCMD,
// returns the command chosen, 0 for none; otherwise posts its WM_COMMAND
// (HIWORD(wParam) 0) and returns TRUE. FALSE (0) for a menu or a window that
// is not one, or while another shortcut menu is open. nReserved and
// prcRect are ignored, as Windows documents.
BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect)
{
    Trace trace("TrackPopupMenu");
    trace.handle("hMenu", hMenu).number("uFlags", uFlags).number("x", x).number("y", y).number("nReserved", nReserved);
    trace.handle("hWnd", hWnd).pointer("prcRect", prcRect);
    return trace.returns(Track(hMenu, uFlags, x, y, hWnd));
}

// TrackPopupMenuEx: TrackPopupMenu's menu; the area lptpm asks it not to
// cover (NULL for none) is not kept: the desktop places the menu.
BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm)
{
    Trace trace("TrackPopupMenuEx");
    trace.handle("hMenu", hMenu).number("uFlags", uFlags).number("x", x).number("y", y).handle("hwnd", hwnd);
    trace.pointer("lptpm", lptpm);
    return trace.returns(Track(hMenu, uFlags, x, y, hwnd));
}
