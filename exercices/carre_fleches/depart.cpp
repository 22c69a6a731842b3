// carre_fleches : déplacer un carré avec les flèches du clavier.
// Énoncé : le carré de 20 pixels est dessiné dans WM_PAINT à la place
// (x, y). Faites-le avancer de 10 pixels à chaque flèche (VK_LEFT,
// VK_RIGHT, VK_UP, VK_DOWN) et redessiner la fenêtre. Il ne sort pas par
// le haut ni par la gauche : x et y ne descendent jamais sous 0.

#include <windows.h>

// La place du coin en haut à gauche du carré, gardée d'un message à l'autre.
int x = 100;
int y = 50;

LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;

    switch (uMsg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;

    case WM_KEYDOWN:
        // wParam est le code de la touche : VK_LEFT, VK_RIGHT, VK_UP ou VK_DOWN.
        // À FAIRE : déplacer le carré selon la flèche, puis faire redessiner.
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        Rectangle(hdc, x, y, x + 20, y + 20);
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
    classe.lpszClassName = "CARRE";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0, "CARRE", "carre_fleches : les fl\xE8" "ches", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 300, 150, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
