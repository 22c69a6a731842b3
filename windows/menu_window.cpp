// menu_window : une fenêtre avec un menu, une icône lue dans un fichier et des
// boîtes de message.
// Montre comment WM_CREATE prépare la fenêtre et comment un choix de menu
// arrive à WndProc sous la forme d'un message WM_COMMAND.

#include <windows.h>

// Les textes passés aux fonctions « A » (TextOutA, MessageBoxA...) sont des
// octets Windows-1252 : é s'y écrit \xE9, è \xE8, à \xE0. Une chaîne est coupée
// juste après un \x quand la lettre suivante est aussi un chiffre hexadécimal
// (« R\xE9" "action ») : sinon le a compterait dans le code (\xE9a).

// Les identifiants des deux commandes du menu.
#define IDM_QUITTER 9901
#define IDM_RIEN 9902

LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    HMENU hBarre;
    HMENU hFichier;
    HICON hIcone;
    HMODULE hModule;
    char chemin[MAX_PATH];

    switch (uMsg) {
    case WM_CREATE:
        hBarre = CreateMenu();
        hFichier = CreatePopupMenu();
        // Le & désigne la lettre soulignée, raccourci clavier de l'article.
        AppendMenuA(hFichier, MF_STRING, IDM_RIEN, "&Rien du tout");
        AppendMenuA(hFichier, MF_STRING, IDM_QUITTER, "&Quitter");
        // Le menu déroulant s'accroche à la barre sous le titre « Fichier ».
        AppendMenuA(hBarre, MF_POPUP, reinterpret_cast<UINT_PTR>(hFichier), "&Fichier");
        SetMenu(hwnd, hBarre);

        hIcone = static_cast<HICON>(LoadImageA(NULL, "MSFicone.ico", IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
        if (hIcone != NULL) {
            SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcone));
        } else {
            // La fenêtre n'est pas encore affichée : la boîte s'ouvre avant elle.
            MessageBoxA(hwnd, "Fichier .ico introuvable !", "Erreur", MB_ICONERROR);
        }
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;

    case WM_COMMAND:
        // L'identifiant de la commande est dans les 16 bits du bas de wParam.
        switch (LOWORD(wParam)) {
        case IDM_QUITTER:
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
            break;
        case IDM_RIEN:
            MessageBoxA(hwnd, "Commande Rien du tout", "R\xE9" "action normale", MB_OK);
            break;
        }
        return 0;

    case WM_LBUTTONDOWN:
        MessageBoxA(hwnd, "Utilisez le menu syst\xE8me en haut \xE0 gauche pour quitter.",
                    "Action sur clic gauche", MB_ICONERROR);
        return 0;

    case WM_RBUTTONDOWN:
        // Le module NULL est le programme lui-même ; on demande le chemin de son fichier.
        hModule = GetModuleHandleA(NULL);
        GetModuleFileNameA(hModule, chemin, MAX_PATH);
        MessageBoxA(hwnd, chemin, "Je suis la version vivante de ce fichier ex\xE9" "cutable :",
                    MB_ICONINFORMATION);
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
    classe.lpszClassName = "ProgBRD";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    // WndProc reçoit WM_CREATE pendant cet appel, avant que la fenêtre s'affiche.
    HWND hwnd = CreateWindowExA(0,                                     // style étendu
                                "ProgBRD",                             // classe
                                "RED03 : Essai MS-Windows avec menu",  // titre
                                WS_OVERLAPPEDWINDOW,                   // style
                                CW_USEDEFAULT,                         // x
                                CW_USEDEFAULT,                         // y
                                640,                                   // largeur, cadre compris
                                480,                                   // hauteur, cadre compris
                                NULL,                                  // fenêtre parente
                                NULL,                                  // menu : il vient de WM_CREATE
                                hInstance,                             // instance
                                NULL);                                 // paramètre de création
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
