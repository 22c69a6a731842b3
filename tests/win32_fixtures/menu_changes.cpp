// menu_changes: menus changed while the program runs. InsertMenuA,
// ModifyMenuA, RemoveMenu, DeleteMenu (by command and by position, a
// drop-down removed and kept, or deleted and destroyed) and
// CheckMenuRadioItem, observed through GetMenuItemCount, GetMenuStringA and
// GetMenuState; then items added and changed in WM_INITMENUPOPUP, just
// before their drop-down opens, and chosen.
// Actions (from the keyboard): Fichier > Dernier (added when Fichier opens);
// Fichier > Tout dernier (what Dernier became at the next opening);
// Affichage > Grand; Fichier > Quitter.
// Journal: each change's result and the menu's items after it, the
// WM_INITMENUPOPUP and WM_COMMAND messages. Normalisation: none.
#include <windows.h>

#include "journal.h"

// Builds a menu bar with two drop-downs, edits them in a fixed sequence before a window exists,
// then continues from window messages. MenuBar fills the shared handles file and view, which
// Changes, InitPopup and WndProc work on, so it has to run first. Each step in Changes starts from
// the menu the previous one left, so positions depend on the order of the calls. Once the message
// loop runs, opening a drop-down can edit it, and a chosen command is journalled by its
// identifier.
enum {
    kNew = 101, kOpen = 102, kQuit = 103, kSave = 104, kClose = 105, kMissing = 999, kFar = 107, kSaved = 108,
    kMore = 109, kLast = 110, kVeryLast = 111, kSmall = 201, kMedium = 202, kLarge = 203, kRecent = 301
};

static HMENU file, view;
// Counts openings of the file drop-down alone. InitPopup picks its edit by this number, so the
// third and later openings change nothing.
static int fileOpenings = 0;

// The items of a menu by position: text and GetMenuState's flags.
static void Items(const char* what, HMENU menu)
{
    // Starts empty because lstrcatA appends to it. That call checks no bounds, so a menu listed
    // here has to be short enough for its items to fit in 512 bytes.
    char line[512] = "";
    // An invalid handle gives -1, which skips the loop and is journalled as the count.
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        char text[64];
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        char item[96];
        // For an item that opens a drop-down, GetMenuState puts the number of items below it in
        // the high byte: one item under an MF_POPUP (0x10) entry reads 0x110.
        wsprintfA(item, "%s%s 0x%x", i == 0 ? "" : " | ", text, GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION));
        lstrcatA(line, item);
    }
    Journal("  %s (%d): %s", what, count, line);
}

static void Changes()
{
    Journal("InsertMenuA(1, MF_BYPOSITION) -> %d", InsertMenuA(file, 1, MF_BYPOSITION | MF_STRING, kSave, "&Enregistrer"));
    Items("Fichier", file);
    Journal("InsertMenuA(before Quitter, MF_BYCOMMAND) -> %d", InsertMenuA(file, kQuit, MF_BYCOMMAND | MF_STRING, kClose, "Fer&mer"));
    Items("Fichier", file);
    // Position -1 means the end of the menu, so the separator lands at 5, just after Quitter at 4.
    Journal("InsertMenuA(-1, MF_BYPOSITION, MF_SEPARATOR) -> %d", InsertMenuA(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_SEPARATOR, 0, NULL));
    Items("Fichier", file);
    Journal("InsertMenuA(no such command) -> %d", InsertMenuA(file, kMissing, MF_BYCOMMAND | MF_STRING, 106, "Nulle part"));
    Journal("InsertMenuA(50, MF_BYPOSITION) -> %d", InsertMenuA(file, 50, MF_BYPOSITION | MF_STRING, kFar, "&Loin"));
    Items("Fichier", file);
    Journal("InsertMenuA(no menu) -> %d", InsertMenuA(NULL, 0, MF_BYPOSITION | MF_STRING, 106, "Nulle part"));
    // ModifyMenuA replaces the whole item, identifier included: 104 becomes 108, which is why the
    // lookup of 104 below is compared with -1.
    Journal("ModifyMenuA(Enregistrer, MF_BYCOMMAND, grayed) -> %d",
            ModifyMenuA(file, kSave, MF_BYCOMMAND | MF_STRING | MF_GRAYED, kSaved, "&Sauver"));
    Items("Fichier", file);
    Journal("  the old command is gone: %s, the new one grayed: %s", YesNo(GetMenuState(file, kSave, MF_BYCOMMAND) == static_cast<UINT>(-1)),
            YesNo(GetMenuState(file, kSaved, MF_BYCOMMAND) == MF_GRAYED));
    Journal("ModifyMenuA(no such command) -> %d", ModifyMenuA(file, kMissing, MF_BYCOMMAND | MF_STRING, 106, "Nulle part"));
    // Position 5 relies on the edits above: Nouveau 0, Sauver 1, Ouvrir 2, Fermer 3, Quitter 4,
    // separator 5. Inserting or removing an item earlier would make this hit another one.
    Journal("RemoveMenu(the separator, MF_BYPOSITION) -> %d", RemoveMenu(file, 5, MF_BYPOSITION));
    Journal("DeleteMenu(Fermer, MF_BYCOMMAND) -> %d", DeleteMenu(file, kClose, MF_BYCOMMAND));
    Items("Fichier", file);
    Journal("RemoveMenu(no such command) -> %d", RemoveMenu(file, kMissing, MF_BYCOMMAND));
    Journal("DeleteMenu(no such position) -> %d", DeleteMenu(file, 40, MF_BYPOSITION));

    HMENU recent = CreatePopupMenu();
    AppendMenuA(recent, MF_STRING, kRecent, "Un");
    // The literal is split after \xE9 because a hexadecimal escape takes in as many hex digits as
    // follow, and the c and e of "cents" are such digits.
    Journal("InsertMenuA(a drop-down at 0) -> %d", InsertMenuA(file, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&R\xE9" "cents"));
    Items("Fichier", file);
    // The result is stored first because the order in which a call's arguments are evaluated is
    // not fixed; inside Journal the count could be read before the removal.
    BOOL done = RemoveMenu(file, 0, MF_BYPOSITION);
    Journal("RemoveMenu(the drop-down) -> %d, the drop-down kept: %d item(s)", done, GetMenuItemCount(recent));
    // RemoveMenu only detached the drop-down, so the same handle can go back in. DeleteMenu then
    // destroys it along with its item, and GetMenuItemCount answers -1 for the dead handle.
    InsertMenuA(file, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&R\xE9" "cents");
    done = DeleteMenu(file, 0, MF_BYPOSITION);
    Journal("DeleteMenu(the drop-down) -> %d, the drop-down destroyed: %s", done, YesNo(GetMenuItemCount(recent) == -1));
    HMENU more = CreatePopupMenu();
    AppendMenuA(more, MF_STRING, kRecent, "Un");
    InsertMenuA(file, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(more), "Plus");
    done = ModifyMenuA(file, 0, MF_BYPOSITION | MF_STRING, kMore, "&Plus");
    Journal("ModifyMenuA(the drop-down into a command) -> %d, the drop-down destroyed: %s", done, YesNo(GetMenuItemCount(more) == -1));
    Items("Fichier", file);

    Journal("CheckMenuRadioItem(Petit..Grand, Moyen, MF_BYCOMMAND) -> %d", CheckMenuRadioItem(view, kSmall, kLarge, kMedium, MF_BYCOMMAND));
    Items("Affichage", view);
    // Puts a check on Petit while Moyen still holds the radio mark, so the next call has two
    // marked items in its range and must leave one.
    CheckMenuItem(view, kSmall, MF_BYCOMMAND | MF_CHECKED);
    Journal("CheckMenuRadioItem(0..2, 0, MF_BYPOSITION) -> %d", CheckMenuRadioItem(view, 0, 2, 0, MF_BYPOSITION));
    Items("Affichage", view);
    Journal("CheckMenuRadioItem(no such first) -> %d", CheckMenuRadioItem(view, kMissing, kLarge, kMedium, MF_BYCOMMAND));
    // The menu has three items, so position 8 does not exist; the listing after it shows what the
    // two bad calls did to the marks.
    Journal("CheckMenuRadioItem(no such position) -> %d", CheckMenuRadioItem(view, 0, 9, 8, MF_BYPOSITION));
    Items("Affichage", view);
}

static void InitPopup(HWND hwnd, HMENU popup, LPARAM lParam)
{
    // Popups are recognised by handle; one that is neither of the two, such as the system menu, is
    // named "other" and left unedited.
    const char* name = popup == file ? "Fichier" : popup == view ? "Affichage" : "other";
    Journal("WM_INITMENUPOPUP of %s, position %d, window menu %d", name, LOWORD(lParam), HIWORD(lParam));
    if (popup != file) return;
    fileOpenings++;
    // Runs before the drop-down is displayed, so the user already sees the added item on this
    // opening.
    if (fileOpenings == 1) Journal("  InsertMenuA(Dernier) -> %d", InsertMenuA(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, kLast, "&Dernier"));
    // Finds the item by the identifier the first opening gave it, 110, and changes it to 111, so
    // the next WM_COMMAND tells which version was chosen.
    if (fileOpenings == 2) Journal("  ModifyMenuA(Dernier) -> %d", ModifyMenuA(file, kLast, MF_BYCOMMAND | MF_STRING, kVeryLast, "&Tout dernier"));
    Items("Fichier", file);
    (void) hwnd;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITMENUPOPUP:
        InitPopup(hwnd, reinterpret_cast<HMENU>(wParam), lParam);
        return 0;
    case WM_COMMAND:
        Journal("WM_COMMAND %d", LOWORD(wParam));
        // Choosing an item does not move the radio mark by itself, so the handler does it.
        if (LOWORD(wParam) == kLarge) {
            Journal("  CheckMenuRadioItem(Grand) -> %d", CheckMenuRadioItem(view, kSmall, kLarge, kLarge, MF_BYCOMMAND));
            Items("Affichage", view);
        }
        if (LOWORD(wParam) == kQuit) DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static HMENU MenuBar()
{
    // The bar takes over both drop-downs when they are appended, and the window destroys the bar
    // with everything below it, so no DestroyMenu is needed for them.
    file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, kNew, "&Nouveau");
    AppendMenuA(file, MF_STRING, kOpen, "&Ouvrir");
    AppendMenuA(file, MF_STRING, kQuit, "&Quitter");
    view = CreatePopupMenu();
    AppendMenuA(view, MF_STRING, kSmall, "&Petit");
    AppendMenuA(view, MF_STRING, kMedium, "&Moyen");
    AppendMenuA(view, MF_STRING, kLarge, "&Grand");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Fichier");
    AppendMenuA(bar, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&Affichage");
    return bar;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "MENU CHANGES";
    if (RegisterClassA(&classe) == 0) return 1;
    HMENU bar = MenuBar();
    // Done before the window is created, so these journal lines come ahead of those from window
    // messages.
    Changes();
    HWND hwnd = CreateWindowA("MENU CHANGES", "Menus changeants", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, bar, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
