// accelerator_keys: a table made by CreateAcceleratorTableA and translated
// before TranslateMessage: Ctrl+N, F5, Shift+Del, the character a, and F6
// and F7 for a grayed and a disabled item of the window's menu (Alt+X is in
// the table, for its copy; Wine opens the menu bar when Alt goes up after a
// key that a table took, so the fixture does not type it).
// Actions: ctrl+n, n, ctrl+shift+n, F5, ctrl+F5, shift+Delete, Delete, a,
// shift+a, F6, F7, then x (the end); the close box.
// Journal: CopyAcceleratorTableA's count and copy, each WM_COMMAND (its id
// and HIWORD), WM_INITMENU and WM_INITMENUPOPUP, the virtual key of each
// WM_KEYDOWN or WM_SYSKEYDOWN but those of Shift, Control and Alt that
// reached the procedure, the byte of each WM_CHAR, and each message that
// TranslateAcceleratorA took; then the table destroyed, twice, and copied.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COMMAND:
        Journal("WM_COMMAND id %u HIWORD %u", LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_INITMENU:
        Journal("WM_INITMENU of the bar: %s", YesNo(reinterpret_cast<HMENU>(wParam) == GetMenu(hwnd)));
        return 0;
    case WM_INITMENUPOPUP:
        Journal("WM_INITMENUPOPUP");
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (wParam != VK_SHIFT && wParam != VK_CONTROL && wParam != VK_MENU) {
            Journal("%s vk %u", uMsg == WM_KEYDOWN ? "WM_KEYDOWN" : "WM_SYSKEYDOWN", static_cast<unsigned>(wParam));
        }
        break;
    case WM_CHAR:
        Journal("WM_CHAR 0x%02X", static_cast<unsigned>(wParam));
        return 0;
    case WM_CLOSE:
        Journal("WM_CLOSE");
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

static HMENU MakeMenu()
{
    HMENU fichier = CreatePopupMenu();
    AppendMenuA(fichier, MF_STRING, 101, "&Nouveau\tCtrl+N");
    AppendMenuA(fichier, MF_STRING, 102, "&Actualiser\tF5");
    AppendMenuA(fichier, MF_STRING, 103, "&Supprimer\tMaj+Suppr");
    AppendMenuA(fichier, MF_STRING | MF_GRAYED, 106, "&Grise\tF6");
    AppendMenuA(fichier, MF_STRING | MF_DISABLED, 107, "&Inactif\tF7");
    HMENU barre = CreateMenu();
    AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(fichier), "&Fichier");
    return barre;
}

static void JournalCopies(HACCEL table)
{
    Journal("CopyAcceleratorTableA(NULL) -> %d", CopyAcceleratorTableA(table, NULL, 0));
    ACCEL copy[3];
    int copied = CopyAcceleratorTableA(table, copy, 3);
    Journal("CopyAcceleratorTableA(3 entries) -> %d", copied);
    for (int i = 0; i < copied; i++) {
        Journal("  fVirt 0x%02X key %u cmd %u", copy[i].fVirt, copy[i].key, copy[i].cmd);
    }
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    ACCEL entries[] = {
        {FVIRTKEY | FCONTROL, 'N', 101},
        {FVIRTKEY | FNOINVERT, VK_F5, 102},
        {FVIRTKEY | FSHIFT, VK_DELETE, 103},
        {FVIRTKEY | FALT, 'X', 104},
        {0, 'a', 105},
        {FVIRTKEY, VK_F6, 106},
        {FVIRTKEY, VK_F7, 107},
    };
    HACCEL table = CreateAcceleratorTableA(entries, 7);
    Journal("CreateAcceleratorTableA(7 entries): %s", table != NULL ? "a table" : "NULL");
    Journal("CreateAcceleratorTableA(0 entries): %s", CreateAcceleratorTableA(entries, 0) != NULL ? "a table" : "NULL");
    JournalCopies(table);

    WNDCLASSEXA classe;
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hIconSm = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "ACCELERATOR KEYS";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "ACCELERATOR KEYS", "Raccourcis", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 450, 250, NULL, MakeMenu(), hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (TranslateAcceleratorA(hwnd, table, &msg)) {
            Journal("TranslateAcceleratorA took message 0x%04X key %u", msg.message, static_cast<unsigned>(msg.wParam));
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Journal("TranslateAcceleratorA, no table: %d", TranslateAcceleratorA(hwnd, NULL, &msg));
    Journal("DestroyAcceleratorTable: %s", YesNo(DestroyAcceleratorTable(table) != FALSE));
    Journal("DestroyAcceleratorTable again: %s", YesNo(DestroyAcceleratorTable(table) != FALSE));
    Journal("CopyAcceleratorTableA(destroyed table, NULL) -> %d", CopyAcceleratorTableA(table, NULL, 0));
    return static_cast<int>(msg.wParam);
}
