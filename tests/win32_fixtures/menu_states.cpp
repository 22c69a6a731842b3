// menu_states: a menu bar whose items are checked, unchecked, grayed and
// enabled while the program runs: what CheckMenuItem and EnableMenuItem
// return, and that a grayed item cannot be chosen.
// Actions (from the keyboard): Fichier > Cocher twice; Fichier > Essai while
// it is grayed (nothing happens; Escape twice closes the menu); Fichier >
// Activer; Fichier > Essai again; Fichier > Quitter.
// Journal: the commands received and what the calls return.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

// Builds a menu bar with one popup, attaches it to a window and journals what the menu calls
// return, first from WinMain and then from the commands the user chooses. WinMain must call
// MenuBar before anything else touches the menu, since the popup handle it stores is what the
// later calls act on. Commands travel from the message loop through WndProc to Command, until
// Quitter or the close box destroys the window and ends the loop.
enum { kCheck = 101, kEnable = 102, kTry = 103, kQuit = 104, kMissing = 999 };

static HMENU file;
// Mirrors the check mark of kCheck, so it must start as MenuBar creates that item, with
// MF_CHECKED.
static bool checked = true;

static void Command(HWND hwnd, WPARAM id)
{
    DWORD previous;
    // Journaled before the switch because kTry has no case: this line is its only trace.
    Journal("WM_COMMAND %u", static_cast<unsigned>(LOWORD(id)));
    switch (LOWORD(id)) {
    case kCheck:
        // The first choice finds checked true, asks for MF_UNCHECKED and gets MF_CHECKED back; the
        // second gets MF_UNCHECKED.
        previous = CheckMenuItem(file, kCheck, MF_BYCOMMAND | (checked ? MF_UNCHECKED : MF_CHECKED));
        Journal("  CheckMenuItem -> previous %s", previous == MF_CHECKED ? "MF_CHECKED" : previous == MF_UNCHECKED ? "MF_UNCHECKED" : "other");
        checked = !checked;
        break;
    case kEnable:
        // Only the first call finds MF_GRAYED; a repeat finds the item enabled and journals
        // "other".
        previous = EnableMenuItem(file, kTry, MF_BYCOMMAND | MF_ENABLED);
        Journal("  EnableMenuItem -> previous %s", previous == MF_GRAYED ? "MF_GRAYED" : "other");
        DrawMenuBar(hwnd);
        break;
    case kQuit:
        DestroyWindow(hwnd);
        break;
    }
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COMMAND:
        Command(hwnd, wParam);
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
    file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING | MF_CHECKED, kCheck, "&Cocher");
    AppendMenuA(file, MF_STRING, kEnable, "&Activer Essai");
    AppendMenuA(file, MF_STRING | MF_GRAYED, kTry, "&Essai");
    AppendMenuA(file, MF_SEPARATOR, 0, NULL);
    AppendMenuA(file, MF_STRING, kQuit, "&Quitter");
    HMENU bar = CreateMenu();
    // With MF_POPUP the id argument is the submenu's handle, and destroying the bar then destroys
    // the popup too.
    AppendMenuA(bar, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Fichier");
    return bar;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    // Not zero-initialised, so each field has to be set before RegisterClassA reads it.
    WNDCLASSA classe;
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "MENU STATES";
    if (RegisterClassA(&classe) == 0) return 1;
    HMENU bar = MenuBar();
    HWND hwnd = CreateWindowA("MENU STATES", "Menus", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                              NULL, NULL, hInstance, NULL);
    Journal("GetMenu before SetMenu -> NULL %s", YesNo(GetMenu(hwnd) == NULL));
    // From here the window owns the bar and destroys it with itself.
    Journal("SetMenu -> %d", SetMenu(hwnd, bar));
    Journal("GetMenu gives it back %s", YesNo(GetMenu(hwnd) == bar));
    // A missing item gives -1, which the cast shows in place of a large DWORD.
    Journal("CheckMenuItem of no such item -> %d", static_cast<int>(CheckMenuItem(file, kMissing, MF_BYCOMMAND | MF_CHECKED)));
    Journal("EnableMenuItem of no such item -> %d", EnableMenuItem(file, kMissing, MF_BYCOMMAND | MF_GRAYED));
    // Quitter is already enabled, so the previous state is MF_ENABLED, 0, and nothing changes.
    Journal("EnableMenuItem(Quitter, MF_ENABLED) -> previous %d", EnableMenuItem(file, kQuit, MF_BYCOMMAND | MF_ENABLED));
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The bar went with the window, so this call needs a fresh menu.
    Journal("DestroyMenu of a menu no window holds -> %d", DestroyMenu(CreateMenu()));
    return static_cast<int>(msg.wParam);
}
