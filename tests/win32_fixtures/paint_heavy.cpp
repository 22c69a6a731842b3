// paint_heavy: a heavy first WM_PAINT, 100,000 SetPixel, 10,000 LineTo and
// 1,000 TextOutA, after which the window closes itself. `./course bench`
// times it on the layer and as the .exe under Wine; with the argument
// "vide" it draws nothing, which times the rest of the run.
// Actions: none.
// Journal: how many calls succeeded, and a few pixels of the result.
// Normalisation: none.
#include <windows.h>

#include <cstring>

#include "journal.h"

static bool drawing = true;

static void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    int pixels = 0, lines = 0, texts = 0;
    if (drawing) {
        for (int i = 0; i < 100000; i++) {
            int x = i % 400, y = (i / 400) % 200;
            if (SetPixel(hdc, x, y, RGB(x % 256, y % 256, (x + y) % 256)) != 0xFFFFFFFF) pixels++;
        }
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        HGDIOBJ old = SelectObject(hdc, pen);
        MoveToEx(hdc, 0, 0, NULL);
        for (int i = 0; i < 10000; i++) {
            if (LineTo(hdc, (i * 37) % 400, (i * 53) % 200)) lines++;
        }
        SelectObject(hdc, old);
        DeleteObject(pen);
        SetBkMode(hdc, TRANSPARENT);
        for (int i = 0; i < 1000; i++) {
            if (TextOutA(hdc, (i * 13) % 380, (i * 7) % 190, "Texte", 5)) texts++;
        }
    }
    Journal("SetPixel %d, LineTo %d, TextOutA %d", pixels, lines, texts);
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT:
        Paint(hwnd);
        DestroyWindow(hwnd);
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
    drawing = std::strcmp(lpCmdLine, "vide") != 0;
    WNDCLASSA classe;
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "PAINT HEAVY";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("PAINT HEAVY", "Beaucoup de dessin", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
