// clics_comptes : la solution de référence.

#include <windows.h>

#include <cstdio>

// Le compte des clics, gardé d'un message à l'autre.
int clics = 0;

// A click only changes the count and asks for a repaint; the text is drawn in WM_PAINT, so it also
// comes back after the window has been covered or resized.
LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;
    // Enough for any count: 8 characters of text, at most 11 for a 32-bit int, and the final zero.
    char texte[40];
    int longueur;

    switch (uMsg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;

    case WM_LBUTTONDOWN:
        clics = clics + 1;
        // The erase flag clears the previous text before the new one is drawn.
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        // sprintf returns the length without the final zero, which is what TextOutA expects: 10
        // for "Clics : 12".
        longueur = std::sprintf(texte, "Clics : %d", clics);
        TextOutA(hdc, 10, 10, texte, longueur);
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
    // Without CS_DBLCLKS, a double click arrives as two WM_LBUTTONDOWN messages and counts for 2.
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
    // GetMessageA returns 0 on WM_QUIT, which PostQuitMessage causes, and the loop ends.
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
