// resource_script: a window whose menu, title and icon come from its
// resource script (resource_script.rc): the class's menu (lpszMenuName), a
// second menu by name and a third in the extended format (LoadMenuA),
// strings (LoadStringA) cut to the buffer or missing, icons by number and
// by name.
// Actions: Fichier > Ouvrir from the keyboard, then the close box.
// Journal: the strings and their lengths, each menu item by item as the
// menu queries give it, what the icons' loads return, the commands received.
// Normalisation: none.
#include <windows.h>

#include "journal.h"
#include "resource_script.h"

// Reads strings, icons and menus from the module's resources and journals what each call gives,
// then runs a window until it is closed. WinMain checks strings and icons before any window
// exists, as they need only the instance handle. The menu checks follow, first on the menu the
// window got from its class, then on two loaded by themselves. JournalMenu walks a menu by
// position and calls itself for each submenu, indenting deeper each time.
static void JournalMenu(HMENU menu, int depth)
{
    int count = GetMenuItemCount(menu);
    Journal("%*smenu of %d items", 2 * depth, "", count);
    for (int i = 0; i < count; i++) {
        char text[64];
        int length = GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // For an item that opens a submenu, the high byte is that submenu's item count: three
        // items under a plain popup give 0x310.
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        Journal("%*s%d: \"%s\" (%d) state 0x%X", 2 * depth + 2, "", i, text, length, state);
        HMENU popup = GetSubMenu(menu, i);
        if (popup != NULL) JournalMenu(popup, depth + 2);
    }
}

static void JournalStrings(HINSTANCE instance)
{
    char text[64];
    int length = LoadStringA(instance, IDS_TITLE, text, sizeof text);
    Journal("LoadStringA(IDS_TITLE) -> %d \"%s\"", length, text);
    char small[10];
    // Ten bytes hold at most nine characters and the terminating null, so a longer string is cut
    // and the length returned is that of the cut text.
    length = LoadStringA(instance, IDS_LONG, small, sizeof small);
    Journal("LoadStringA(IDS_LONG, 10 chars) -> %d \"%s\"", length, small);
    length = LoadStringA(instance, IDS_SECOND_BLOCK, text, sizeof text);
    Journal("LoadStringA(IDS_SECOND_BLOCK) -> %d \"%s\"", length, text);
    // A marker: finding a null here afterwards proves that the failed load wrote to the buffer.
    text[0] = 'x';
    length = LoadStringA(instance, IDS_MISSING, text, sizeof text);
    Journal("LoadStringA(IDS_MISSING) -> %d, buffer emptied %s", length, YesNo(text[0] == '\0'));
    // Strings are stored in blocks of 16, numbered id / 16 + 1: ids 1 to 3 share block 1, 17 is in
    // block 2, and 999 would need block 63.
    length = LoadStringA(instance, 999, text, sizeof text);
    Journal("LoadStringA(999, no such block) -> %d", length);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COMMAND:
        Journal("WM_COMMAND %u", static_cast<unsigned>(LOWORD(wParam)));
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    JournalStrings(hInstance);
    HICON icon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_MAIN));
    // LoadIconA hands out a shared handle, so repeated loads compare equal and no DestroyIcon is
    // due.
    Journal("LoadIconA(IDI_MAIN) -> loaded %s, same at the second call %s", YesNo(icon != NULL),
            YesNo(LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_MAIN)) == icon));
    // "#200" is the textual form of the number 200, so it must follow IDI_MAIN if that changes.
    Journal("LoadIconA(\"#200\") -> the same %s", YesNo(LoadIconA(hInstance, "#200") == icon));
    Journal("LoadIconA(no such icon) -> NULL %s", YesNo(LoadIconA(hInstance, MAKEINTRESOURCEA(201)) == NULL));

    WNDCLASSA classe;
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = icon;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // The window takes this menu because CreateWindowA below is given a NULL menu.
    classe.lpszMenuName = MAKEINTRESOURCEA(IDM_MAIN);
    classe.lpszClassName = "RESOURCE SCRIPT";
    if (RegisterClassA(&classe) == 0) return 1;
    char title[64];
    LoadStringA(hInstance, IDS_TITLE, title, sizeof title);
    HWND hwnd = CreateWindowA("RESOURCE SCRIPT", title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                              NULL, NULL, hInstance, NULL);
    Journal("the class's menu:");
    JournalMenu(GetMenu(hwnd), 1);
    Journal("GetMenuState(IDM_GRAY, MF_BYCOMMAND) -> 0x%X", GetMenuState(GetMenu(hwnd), IDM_GRAY, MF_BYCOMMAND));
    Journal("GetMenuState(no such item) -> 0x%X", GetMenuState(GetMenu(hwnd), 999, MF_BYCOMMAND));
    Journal("GetSubMenu(no such position) -> NULL %s", YesNo(GetSubMenu(GetMenu(hwnd), 5) == NULL));

    HMENU other = LoadMenuA(hInstance, "autre_menu");
    Journal("LoadMenuA(\"autre_menu\"):");
    JournalMenu(other, 1);
    Journal("LoadMenuA(no such menu) -> NULL %s", YesNo(LoadMenuA(hInstance, "NO_SUCH_MENU") == NULL));
    // A menu attached to no window must be destroyed by its loader; the class's menu goes with its
    // window.
    DestroyMenu(other);
    HMENU extended = LoadMenuA(hInstance, MAKEINTRESOURCEA(IDM_EXTENDED));
    Journal("LoadMenuA(IDM_EXTENDED), a MENUEX:");
    JournalMenu(extended, 1);
    DestroyMenu(extended);

    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
