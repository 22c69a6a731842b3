// NOM : mon programme à fenêtre, avec ses ressources.
// (Écrivez ici, en une phrase, ce que montre votre programme.)
// Le titre de la fenêtre, son icône, son menu, ses raccourcis clavier et la
// boîte « À propos » sont décrits dans NOM.rc, le script de ressources ;
// NOM.h donne à chacun le numéro par lequel le programme le charge.

#include <windows.h>

#include "ressources.h"

// La procédure de la boîte « À propos » : TRUE pour un message traité,
// FALSE pour laisser la boîte faire le traitement par défaut.
INT_PTR CALLBACK AProposProc(HWND hdlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    (void) lParam;
    switch (uMsg) {
    case WM_INITDIALOG:
        return TRUE;

    case WM_COMMAND:
        // Le bouton OK, la touche Entrée (IDOK), Échap ou la case de fermeture (IDCANCEL).
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hdlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// La procédure de fenêtre : un cas par message traité, les autres messages
// vont au traitement par défaut de Windows.
LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COMMAND:
        // Un choix du menu ou un raccourci clavier : son numéro (NOM.h) dans
        // les 16 bits du bas de wParam.
        switch (LOWORD(wParam)) {
        case IDM_QUITTER:
            DestroyWindow(hwnd);
            return 0;
        case IDM_APROPOS:
            // La boîte s'ouvre ; DialogBoxParamA ne revient qu'à son EndDialog.
            DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_APROPOS), hwnd, AProposProc, 0);
            return 0;
        }
        break;

    case WM_DESTROY:
        // La fenêtre est fermée : on demande la fin de la boucle des messages.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;

    // Le titre vient de la table des chaînes de NOM.rc.
    char titre[80];
    LoadStringA(hInstance, IDS_TITRE, titre, sizeof titre);

    WNDCLASSEXA classe;
    ZeroMemory(&classe, sizeof classe);  // tous les champs à 0, puis ceux qui servent
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    // L'icône de NOM.rc : en grand (32 x 32) et en petit, pour la barre de titre.
    classe.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_PRINCIPALE));
    classe.hIconSm = static_cast<HICON>(
        LoadImageA(hInstance, MAKEINTRESOURCEA(IDI_PRINCIPALE), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszMenuName = MAKEINTRESOURCEA(IDM_MENU);  // le menu de NOM.rc
    classe.lpszClassName = "MA FENETRE";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0, "MA FENETRE", titre, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                                250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    // Les raccourcis de NOM.rc : TranslateAcceleratorA change Ctrl+Q en
    // WM_COMMAND avant que la boucle ne traite la touche.
    HACCEL raccourcis = LoadAcceleratorsA(hInstance, MAKEINTRESOURCEA(IDA_RACCOURCIS));
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (!TranslateAcceleratorA(hwnd, raccourcis, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}
