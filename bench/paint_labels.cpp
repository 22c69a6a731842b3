// paint_labels N LABELS FRAMES FILE (a path without spaces): what learners draw, for `./course bench`.
// Each WM_PAINT draws N shapes (rectangles and ellipses in turn), each with
// its label: "distinct" a text of its own that changes from frame to frame
// (a counter and coordinates), "same" one text for all, "none" no text. The
// window is painted FRAMES times; FILE gets the median time of a paint,
// BeginPaint to EndPaint, in nanoseconds. Built three ways from this one
// source: on the layer, against Wine's own libraries, and as an .exe.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

static int shapes = 0, frames = 0;
static char labels[16] = "distinct";
static char output[512] = "";
static std::vector<long long> costs;

static void DrawShapes(HDC hdc, int frame)
{
    SetBkMode(hdc, TRANSPARENT);
    for (int i = 0; i < shapes; i++) {
        int x = (i * 37 + frame * 3) % 600, y = (i * 53 + frame * 7) % 440;
        if (i % 2 == 0) {
            Rectangle(hdc, x, y, x + 30, y + 20);
        } else {
            Ellipse(hdc, x, y, x + 30, y + 20);
        }
        char text[64];
        int length = 0;
        if (std::strcmp(labels, "distinct") == 0) {
            length = wsprintfA(text, "%d : %d, %d", i + frame, x, y);
        } else if (std::strcmp(labels, "same") == 0) {
            length = wsprintfA(text, "Forme");
        }
        if (length > 0) TextOutA(hdc, x + 2, y + 22, text, length);
    }
}

static void Paint(HWND hwnd)
{
    auto start = std::chrono::steady_clock::now();
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    DrawShapes(hdc, static_cast<int>(costs.size()));
    EndPaint(hwnd, &ps);
    auto spent = std::chrono::steady_clock::now() - start;
    costs.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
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
    case WM_PAINT:
        Paint(hwnd);
        if (static_cast<int>(costs.size()) < frames) {
            InvalidateRect(hwnd, NULL, TRUE);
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
    if (std::sscanf(lpCmdLine, "%d %15s %d %511s", &shapes, labels, &frames, output) != 4) return 2;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "PAINT LABELS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("PAINT LABELS", "Formes et textes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 660, 520, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
