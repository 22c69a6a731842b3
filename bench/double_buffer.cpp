// double_buffer MODE FRAMES FILE [SHAPES] (FILE a path without spaces): a
// double-buffered frame for `./course bench`. MODE "frame": a 640 x 480
// client area, each WM_PAINT clearing a bitmap of that size, drawing SHAPES
// shapes (200 unless given) and a text for every fourth one into it, then
// one BitBlt to the window; FILE gets the median time of a
// paint, BeginPaint to EndPaint, in nanoseconds. MODE "blit": 1024 x 768,
// the bitmap drawn once, each paint one BitBlt, FILE the median time of the
// BitBlt alone. The window is painted FRAMES times. Built on the layer and
// against Wine's own libraries, as paint_labels is.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

static char mode[16] = "frame";
static int frames = 0, shapes = 200, width = 640, height = 480;
static char output[512] = "";
static std::vector<long long> costs;
static HDC buffer = NULL;
static HBITMAP bits = NULL;

static long long Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

static void DrawScene(int frame)
{
    RECT all = {0, 0, width, height};
    FillRect(buffer, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(buffer, TRANSPARENT);
    for (int i = 0; i < shapes; i++) {
        int x = (i * 37 + frame * 3) % (width - 40), y = (i * 53 + frame * 7) % (height - 30);
        if (i % 2 == 0) {
            Rectangle(buffer, x, y, x + 30, y + 20);
        } else {
            Ellipse(buffer, x, y, x + 30, y + 20);
        }
        if (i % 4 == 0) {
            char text[64];
            int length = wsprintfA(text, "%d : %d, %d", i + frame, x, y);
            TextOutA(buffer, x + 2, y + 22, text, length);
        }
    }
}

static void Paint(HWND hwnd)
{
    auto start = std::chrono::steady_clock::now();
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (std::strcmp(mode, "blit") == 0) {
        auto blit = std::chrono::steady_clock::now();
        BitBlt(hdc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
        costs.push_back(Since(blit));
    } else {
        DrawScene(static_cast<int>(costs.size()));
        BitBlt(hdc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
    if (std::strcmp(mode, "blit") != 0) costs.push_back(Since(start));
}

static void Report()
{
    std::sort(costs.begin(), costs.end());
    FILE* file = std::fopen(output, "w");
    if (file == nullptr) return;
    std::fprintf(file, "%lld\n", costs.empty() ? 0LL : costs[costs.size() / 2]);
    std::fclose(file);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE: {
        HDC window = GetDC(hwnd);
        buffer = CreateCompatibleDC(window);
        bits = CreateCompatibleBitmap(window, width, height);
        ReleaseDC(hwnd, window);
        SelectObject(buffer, bits);
        DrawScene(0);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(hwnd);
        if (static_cast<int>(costs.size()) < frames) {
            InvalidateRect(hwnd, NULL, FALSE);
        } else {
            DestroyWindow(hwnd);
        }
        return 0;
    case WM_DESTROY:
        Report();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    int given = std::sscanf(lpCmdLine, "%15s %d %511s %d", mode, &frames, output, &shapes);
    if (given < 3 || shapes < 1 || shapes > 100000) return 2;
    if (std::strcmp(mode, "blit") == 0) {
        width = 1024;
        height = 768;
    }
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.lpszClassName = "DOUBLE BUFFER";
    if (RegisterClassA(&classe) == 0) return 1;
    // The window a little larger than the client area it needs.
    HWND hwnd = CreateWindowA("DOUBLE BUFFER", "Double tampon", WS_OVERLAPPEDWINDOW, 0, 0, width + 40, height + 80, NULL,
                              NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DeleteDC(buffer);
    DeleteObject(bits);
    return static_cast<int>(msg.wParam);
}
