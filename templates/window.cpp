// NOM : mon programme à fenêtre.
// (Écrivez ici, en une phrase, ce que montre votre programme.)
// WinMain crée la fenêtre et fait tourner la boucle des messages ; Windows
// appelle WndProc pour chaque message : clic, mouvement de souris, fermeture...

#include <windows.h>

#include <cstdio>

// Les textes passés aux fonctions « A » (TextOutA, MessageBoxA...) sont des
// octets Windows-1252 : é s'y écrit \xE9, ê \xEA. Coupez la chaîne juste après
// un \x si la lettre suivante est aussi un chiffre hexadécimal (« \xE9" "cran »
// pour « écran ») : sinon le c compterait dans le code (\xE9c).

// La procédure de fenêtre : un cas par message traité, les autres messages
// vont au traitement par défaut de Windows.
LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    char texte[80];
    HDC hdc;
    int longueur;

    switch (uMsg) {
    case WM_DESTROY:
        // La fenêtre est fermée : on demande la fin de la boucle des messages.
        PostQuitMessage(0);
        return 0;

    case WM_LBUTTONDOWN:
        // Un clic gauche : x dans les 16 bits du bas de lParam, y dans les 16 suivants.
        hdc = GetDC(hwnd);
        longueur = std::sprintf(texte, "Clic en (%d, %d)   ", LOWORD(lParam), HIWORD(lParam));
        TextOutA(hdc, 0, 0, texte, longueur);
        ReleaseDC(hwnd, hdc);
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
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "MA FENETRE";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0, "MA FENETRE", "NOM : cliquez dans la fen\xEAtre", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
