// list_fill N FILE (a path without spaces): a sorted list box, for `./course bench`.
// A list box with LBS_STANDARD is filled with N words in no order
// (LB_ADDSTRING, each placed by the sort), then scrolled from its top to its
// bottom, one LB_SETTOPINDEX and UpdateWindow a line. FILE gets the fill's
// and the scroll's times in nanoseconds. Built as paint_labels is: on the
// layer, against Wine's own libraries, and as an .exe.
#include <windows.h>

#include <chrono>
#include <cstdio>

static long long Since(std::chrono::steady_clock::time_point start)
{
    auto spent = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count();
}

// The i-th word: six letters drawn by a fixed linear congruential sequence.
static void Word(unsigned& seed, char* word)
{
    for (int i = 0; i < 6; i++) {
        seed = seed * 1103515245u + 12345u;
        word[i] = static_cast<char>('a' + (seed >> 16) % 26);
    }
    word[6] = '\0';
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    int count = 0;
    char output[512] = "";
    if (std::sscanf(lpCmdLine, "%d %511s", &count, output) != 2 || count < 1) return 2;
    WNDCLASSA classe = {};
    classe.lpfnWndProc = DefWindowProcA;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = "LIST FILL";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("LIST FILL", "Liste triée", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                              400, 400, NULL, NULL, hInstance, NULL);
    HWND list = CreateWindowA("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_STANDARD, 10, 10, 300, 300, hwnd, NULL,
                              hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    unsigned seed = 1;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++) {
        char word[8];
        Word(seed, word);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(word));
    }
    long long fill = Since(start);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
        UpdateWindow(list);
    }
    long long scroll = Since(start);
    bool whole = SendMessageA(list, LB_GETCOUNT, 0, 0) == count;
    DestroyWindow(hwnd);
    if (!whole) return 1;
    FILE* file = std::fopen(output, "w");
    if (file == nullptr) return 1;
    std::fprintf(file, "%lld %lld\n", fill, scroll);
    std::fclose(file);
    return 0;
}
