// bouton_copie : une solution fausse : le tableau du texte lu est trop petit.

#include <windows.h>

#include <cstdio>

// Les identifiants des contrôles : WM_COMMAND donne celui du bouton cliqué.
const int ID_CHAMP = 201;
// WM_COMMAND compares this value with LOWORD(wParam), so each control needs its own number.
const int ID_COPIER = 202;
const int ID_ETIQUETTE = 203;

// Les contrôles, créés dans WM_CREATE.
HWND champ = NULL;
// Kept from WM_CREATE so that a later WM_COMMAND can change the label's text.
HWND etiquette = NULL;

// Crée un contrôle de la classe donnée (« EDIT », « BUTTON », « STATIC »).
HWND CreerControle(HWND parent, const char* classe, const char* texte, DWORD style, int x, int y, int largeur,
                   int id)
{
    // For a child window, the menu parameter carries the control's identifier. The cast goes
    // through UINT_PTR to widen the int to pointer size first.
    return CreateWindowExA(0, classe, texte, WS_CHILD | WS_VISIBLE | style, x, y, largeur, 24, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
}

// WM_CREATE arrives while CreateWindowExA is still running, so the controls exist before the first
// click can be handled.
LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        champ = CreerControle(hwnd, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 300, ID_CHAMP);
        // Limits what the user can type to 40 characters.
        SendMessageA(champ, EM_SETLIMITTEXT, 40, 0);
        // The button's handle is not kept: its identifier is enough to recognise it.
        CreerControle(hwnd, "BUTTON", "Copier", BS_PUSHBUTTON, 320, 10, 80, ID_COPIER);
        etiquette = CreerControle(hwnd, "STATIC", "Copie : ", SS_LEFT, 10, 50, 390, ID_ETIQUETTE);
        return 0;

    case WM_COMMAND:
        // The edit field also sends WM_COMMAND, for instance when its text changes. The low word
        // says which control speaks, the high word what happened.
        if (LOWORD(wParam) == ID_COPIER && HIWORD(wParam) == BN_CLICKED) {
            char texte[10];
            char copie[60];
            GetWindowTextA(champ, texte, sizeof texte);
            std::sprintf(copie, "Copie : %s", texte);
            // The label repaints itself, so this procedure needs no WM_PAINT case.
            SetWindowTextA(etiquette, copie);
        }
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;

    // The structure starts uninitialised, so every member has to be assigned before
    // RegisterClassExA reads it.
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
    // Windows expects a system colour index plus 1 here, so that index 0 is not confused with a
    // null brush.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "COPIE";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0, "COPIE", "bouton_copie", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 430, 130, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        // Turns key presses into WM_CHAR messages; without it, nothing typed would appear in the
        // edit field.
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The value given to PostQuitMessage, here 0, becomes the exit status.
    return static_cast<int>(msg.wParam);
}
