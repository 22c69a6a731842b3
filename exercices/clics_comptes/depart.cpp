// clics_comptes : compter les clics et afficher le compte en dessinant.
// Énoncé : à chaque clic gauche dans la fenêtre, ajoutez 1 au compte, puis
// demandez à Windows de redessiner la fenêtre (InvalidateRect). C'est dans
// WM_PAINT seulement que le texte « Clics : N » s'affiche, en (10, 10) :
// ainsi le compte reste visible quand la fenêtre, réduite, revient.

#include <windows.h>

#include <cstdio>

// Le compte des clics, gardé d'un message à l'autre.
int clics = 0;

LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;

    switch (uMsg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;

    case WM_LBUTTONDOWN:
        // À FAIRE : compter ce clic, puis faire redessiner la fenêtre.
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        // À FAIRE : afficher le vrai compte, « Clics : N », à la place de ce texte.
        TextOutA(hdc, 10, 10, "Clics : ?", 9);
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
    classe.lpszClassName = "CLICS";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0, "CLICS", "clics_comptes : cliquez !", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 300, 150, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
