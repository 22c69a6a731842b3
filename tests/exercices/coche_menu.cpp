// coche_menu : la solution de référence.

#include <windows.h>

// L'identifiant de la commande : WM_COMMAND le donne dans LOWORD(wParam).
const UINT ID_GRILLE = 101;

// L'état de la grille, et le menu qui montre la coche.
bool grille = false;
// Global because WinMain builds the menu and WndProc changes its check mark.
HMENU menu_options = NULL;

LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;

    switch (uMsg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;

    case WM_COMMAND:
        if (LOWORD(wParam) == ID_GRILLE) {
            // grille holds the state; the check mark and the painted text both follow from it.
            // They must be updated together, or the menu and the window would disagree.
            grille = !grille;
            // Windows does not tick a menu command by itself when it is chosen. The item is found
            // by its identifier, not its position, so adding commands before it changes nothing
            // here.
            CheckMenuItem(menu_options, ID_GRILLE, grille ? MF_CHECKED : MF_UNCHECKED);
            InvalidateRect(hwnd, NULL, TRUE);
        }
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        if (grille) {
            // Both texts are 12 characters long; the count must follow any change of wording.
            TextOutA(hdc, 10, 10, "Grille : oui", 12);
        } else {
            TextOutA(hdc, 10, 10, "Grille : non", 12);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;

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
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "COCHE";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    // La barre de menus : un menu Options qui contient la commande Grille.
    menu_options = CreateMenu();
    // This identifier is what WM_COMMAND brings back when the command is chosen.
    AppendMenuA(menu_options, MF_STRING, ID_GRILLE, "Grille");
    HMENU barre = CreateMenu();
    // With MF_POPUP, the third parameter is the handle of the menu to open instead of a command
    // identifier.
    AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(menu_options), "Options");

    // The bar is passed at creation, so it must be built before this call. Once attached, it is
    // destroyed with the window, along with its submenu.
    HWND hwnd = CreateWindowExA(0, "COCHE", "coche_menu : le menu Options", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 300, 150, NULL, barre, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
