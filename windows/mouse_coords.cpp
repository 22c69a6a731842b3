// mouse_coords : une fenêtre qui affiche où elle se trouve et où est la souris.
// Montre la programmation par événements : WinMain crée la fenêtre et fait
// tourner la boucle des messages ; Windows appelle WndProc pour chaque message.

#include <windows.h>

#include <cstdio>

// Les textes passés aux fonctions « A » (TextOutA, MessageBoxA...) sont des
// octets Windows-1252 : é s'y écrit \xE9, ê \xEA. Une chaîne est coupée juste
// après un \x quand la lettre suivante est aussi un chiffre hexadécimal
// (« Coordonn\xE9" "es ») : sinon le e compterait dans le code (\xE9e).

// La procédure de fenêtre : un cas par message traité, les autres messages
// vont au traitement par défaut de Windows.
LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    char texte[80];
    HDC hdc;
    int longueur;
    // Les deux coordonnées sont rangées dans lParam : x dans les 16 bits du
    // bas, y dans les 16 suivants, sans signe (-8 devient 65528).
    int x = LOWORD(lParam);
    int y = HIWORD(lParam);

    switch (uMsg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;

    case WM_MOVE:
        hdc = GetDC(hwnd);
        longueur = std::sprintf(texte, "%d, %d (fen\xEAtre)      *", x, y);
        TextOutA(hdc, 0, 0, texte, longueur);
        longueur = std::sprintf(texte, " WM_MOVE : Coordonn\xE9" "es \xE9" "cran : (%d, %d)    ", x, y);
        TextOutA(hdc, 0, 80, texte, longueur);
        ReleaseDC(hwnd, hdc);
        return 0;

    case WM_MOUSEMOVE:
        hdc = GetDC(hwnd);
        longueur = std::sprintf(texte, "%d, %d (souris)   ", x, y);
        TextOutA(hdc, 0, 20, texte, longueur);
        longueur = std::sprintf(texte, " WM_MOUSEMOVE : Pointeur souris : (%d,%d)   ", x, y);
        TextOutA(hdc, 0, 100, texte, longueur);
        // Le bit MK_LBUTTON de wParam vaut 1 tant que le bouton gauche est enfoncé.
        longueur = std::sprintf(texte, " Bouton GAUCHE maintenu = %d ", static_cast<int>(wParam & MK_LBUTTON));
        TextOutA(hdc, 0, 120, texte, longueur);
        ReleaseDC(hwnd, hdc);
        return 0;

    case WM_RBUTTONDOWN:
        MessageBoxA(hwnd, "Exemple de Coder brindalo avec de la programmation par \xE9v\xE9nements !",
                    "Une bo\xEEte MessageBox", MB_OK | MB_ICONINFORMATION);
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
    classe.style = CS_DBLCLKS;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hIconSm = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // Une couleur système s'écrit « son numéro + 1 » : ici le gris des barres de défilement.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "CODER BRD";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0,                    // style étendu
                                "CODER BRD",          // classe
                                "CODER BRINDALO : coordonn\xE9" "es souris (VAZ04)",  // titre
                                WS_OVERLAPPEDWINDOW,  // style
                                CW_USEDEFAULT,        // x
                                CW_USEDEFAULT,        // y
                                450,                  // largeur, cadre compris
                                250,                  // hauteur, cadre compris
                                NULL,                 // fenêtre parente
                                NULL,                 // menu
                                hInstance,            // instance
                                NULL);                // paramètre de création
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
