// carre_fleches : la solution de référence.

#include <windows.h>

// La place du coin en haut à gauche du carré, gardée d'un message à l'autre.
int x = 100;
// Both coordinates are in pixels, measured from the top left of the client area.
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
        // For WM_KEYDOWN, wParam holds a virtual key code. Holding the key repeats the message, so
        // the square keeps moving by steps of 10.
        if (wParam == VK_LEFT) {
            x = x - 10;
        } else if (wParam == VK_RIGHT) {
            x = x + 10;
        } else if (wParam == VK_UP) {
            y = y - 10;
        } else if (wParam == VK_DOWN) {
            y = y + 10;
        }
        // Applied after the move: at x = 0, the left arrow gives -10, brought back to 0. The
        // square cannot leave by the left or the top.
        if (x < 0) {
            x = 0;
        }
        if (y < 0) {
            y = 0;
        }
        // TRUE erases the background before repainting; otherwise the square would leave its old
        // image behind.
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;

    case WM_PAINT:
        // BeginPaint also marks the area as repainted. Without it, Windows would keep sending
        // WM_PAINT.
        hdc = BeginPaint(hwnd, &ps);
        // The right and bottom edges are excluded, so the square covers 20 by 20 pixels.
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

    // The title is cut after \xE8 because the c that follows is a hexadecimal digit too.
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
