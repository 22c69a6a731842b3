// texte_clignote : une solution fausse : WM_PAINT écrit le texte même quand il est caché.

#include <windows.h>

// Le numéro du minuteur, et l'état du texte : affiché ou non.
const UINT_PTR ID_MINUTEUR = 1;
bool visible = true;

// Creation starts the timer, each tick asks for a repaint, and destruction stops the timer and
// ends the message loop.
LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;

    switch (uMsg) {
    case WM_CREATE:
        // Without a callback, the ticks arrive here as WM_TIMER, about two a second.
        SetTimer(hwnd, ID_MINUTEUR, 500, NULL);
        return 0;

    case WM_TIMER:
        visible = !visible;
        // TRUE has the background erased before the repaint.
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;

    case WM_PAINT:
        // BeginPaint also validates the window; otherwise WM_PAINT would keep coming back.
        hdc = BeginPaint(hwnd, &ps);
        TextOutA(hdc, 10, 10, "Alerte !", 8);
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        KillTimer(hwnd, ID_MINUTEUR);
        // Posts WM_QUIT, on which GetMessageA returns 0 and the loop in WinMain stops.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;

    // The structure starts uninitialized, so each of its fields has to be set before registration.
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
    // A system colour given in place of a brush must be its index plus 1.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "CLIGNOTE";
    if (RegisterClassExA(&classe) == 0) {
        return 0;
    }

    HWND hwnd = CreateWindowExA(0, "CLIGNOTE", "texte_clignote", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 300, 150, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
