// resource_tables: what a resource script gives beside menus and strings:
// accelerator tables loaded by LoadAcceleratorsA (by number, "#N" and name)
// and translated, icons loaded by LoadImageA at a size, a VERSIONINFO that
// the other lookups pass over; and the small names such programs use
// (MAKEINTRESOURCEA, IS_INTRESOURCE, INT_PTR, WM_USER, WM_APP, ZeroMemory,
// GetCurrentDirectoryA).
// Actions: ctrl+n, a, ctrl+q, F2 (in the other table only), then the close box.
// Journal: each table's entries as CopyAcceleratorTableA gives them (two
// tables cut short among them), which loads give the same handle, whether
// each icon load gives one (a huge one does not), the small names' values,
// GetCurrentDirectoryA's results compared with the length of the directory
// it gives, each WM_COMMAND and WM_USER/WM_APP message.
// Normalisation: the directory itself is not journaled, only its length
// relations (Wine gives a drive letter, Linux a POSIX path).
// Where Wine departs from the documentation: a table loaded again is a new
// one under Wine; Windows loads it only "if [it] has not yet been loaded",
// the same handle then.
#include <windows.h>

#include <cstring>

#include "journal.h"
#include "resource_tables.h"

static void JournalTable(const char* what, HACCEL table)
{
    int count = CopyAcceleratorTableA(table, NULL, 0);
    Journal("%s: %s, %d entries", what, table != NULL ? "a table" : "NULL", count);
    ACCEL entries[8];
    int copied = CopyAcceleratorTableA(table, entries, 8);
    for (int i = 0; i < copied; i++) {
        Journal("  fVirt 0x%02X key %u cmd %u", entries[i].fVirt, entries[i].key, entries[i].cmd);
    }
}

static void JournalAccelerators(HINSTANCE instance, HACCEL table)
{
    JournalTable("LoadAcceleratorsA(IDA_MAIN)", table);
    Journal("LoadAcceleratorsA(\"#300\") -> the same %s", YesNo(LoadAcceleratorsA(instance, "#300") == table));
    JournalTable("LoadAcceleratorsA(\"raccourcis\")", LoadAcceleratorsA(instance, "raccourcis"));
    Journal("LoadAcceleratorsA(no such table) -> NULL %s", YesNo(LoadAcceleratorsA(instance, MAKEINTRESOURCEA(301)) == NULL));
    Journal("LoadAcceleratorsA(a name that is no table) -> NULL %s", YesNo(LoadAcceleratorsA(instance, "PETITE") == NULL));
    JournalTable("LoadAcceleratorsA(IDA_CUT, one whole entry and a half)", LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDA_CUT)));
    Journal("LoadAcceleratorsA(IDA_HALF, half an entry) -> NULL %s",
            YesNo(LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDA_HALF)) == NULL));
}

static void JournalIcons(HINSTANCE instance)
{
    HANDLE first = LoadImageA(instance, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
    HANDLE second = LoadImageA(instance, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
    Journal("LoadImageA(IDI_MAIN, 16 x 16) -> loaded %s, again another handle %s", YesNo(first != NULL),
            YesNo(second != NULL && second != first));
    Journal("LoadImageA(\"#200\", 48 x 48) -> loaded %s",
            YesNo(LoadImageA(instance, "#200", IMAGE_ICON, 48, 48, LR_DEFAULTCOLOR) != NULL));
    Journal("LoadImageA(\"petite\", its own size) -> loaded %s",
            YesNo(LoadImageA(instance, "petite", IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR) != NULL));
    Journal("LoadImageA(IDI_MAIN, 100000 x 100000) -> NULL %s",
            YesNo(LoadImageA(instance, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON, 100000, 100000, LR_DEFAULTCOLOR) == NULL));
    Journal("LoadImageA(no such icon) -> NULL %s",
            YesNo(LoadImageA(instance, MAKEINTRESOURCEA(201), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR) == NULL));
    Journal("LoadImageA(an accelerator table's name) -> NULL %s",
            YesNo(LoadImageA(instance, "RACCOURCIS", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR) == NULL));
    Journal("LoadImageA(NULL instance, IDI_MAIN) -> NULL %s",
            YesNo(LoadImageA(NULL, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR) == NULL));
}

static void JournalSmallNames()
{
    Journal("IS_INTRESOURCE(MAKEINTRESOURCEA(300)) %s, IS_INTRESOURCE(\"raccourcis\") %s",
            YesNo(IS_INTRESOURCE(MAKEINTRESOURCEA(300))), YesNo(IS_INTRESOURCE("raccourcis")));
    Journal("MAKEINTRESOURCEA(0x12345) is %u", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(MAKEINTRESOURCEA(0x12345))));
    Journal("pointer-sized: INT_PTR %s, UINT_PTR %s, LONG_PTR %s", YesNo(sizeof(INT_PTR) == sizeof(void*)),
            YesNo(sizeof(UINT_PTR) == sizeof(void*)), YesNo(sizeof(LONG_PTR) == sizeof(void*)));
    Journal("INT_PTR signed %s, UINT_PTR unsigned %s", YesNo(static_cast<INT_PTR>(-1) < 0), YesNo(static_cast<UINT_PTR>(-1) > 0));
    Journal("WM_USER 0x%04X, WM_APP 0x%04X", WM_USER, WM_APP);
    RECT rect = {1, 2, 3, 4};
    ZeroMemory(&rect, sizeof rect);
    Journal("ZeroMemory: %ld %ld %ld %ld", static_cast<long>(rect.left), static_cast<long>(rect.top),
            static_cast<long>(rect.right), static_cast<long>(rect.bottom));
}

static void JournalDirectory()
{
    DWORD needed = GetCurrentDirectoryA(0, NULL);
    char path[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(sizeof path, path);
    Journal("GetCurrentDirectoryA(0, NULL) -> its length + 1 %s", YesNo(needed == std::strlen(path) + 1));
    Journal("GetCurrentDirectoryA(MAX_PATH) -> its length %s, not 0 %s", YesNo(length == std::strlen(path)), YesNo(length != 0));
    char small[2];
    Journal("GetCurrentDirectoryA(2 chars) -> its length + 1 %s", YesNo(GetCurrentDirectoryA(sizeof small, small) == needed));
    Journal("GetCurrentDirectoryA(exactly its length) -> its length + 1 %s", YesNo(GetCurrentDirectoryA(length, path) == needed));
    Journal("GetCurrentDirectoryA(its length + 1) -> its length %s", YesNo(GetCurrentDirectoryA(needed, path) == length));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COMMAND:
        Journal("WM_COMMAND id %u HIWORD %u", LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_USER + 5:
        Journal("WM_USER + 5, wParam %u", static_cast<unsigned>(wParam));
        return 7;
    case WM_APP + 1:
        Journal("WM_APP + 1, lParam %ld", static_cast<long>(lParam));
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
    HACCEL table = LoadAcceleratorsA(hInstance, MAKEINTRESOURCEA(IDA_MAIN));
    JournalAccelerators(hInstance, table);
    JournalIcons(hInstance);
    JournalSmallNames();
    JournalDirectory();

    WNDCLASSEXA classe;
    ZeroMemory(&classe, sizeof classe);
    classe.cbSize = sizeof(WNDCLASSEXA);
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hIcon = static_cast<HICON>(LoadImageA(hInstance, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    classe.hIconSm = static_cast<HICON>(LoadImageA(hInstance, "PETITE", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszClassName = "RESOURCE TABLES";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "RESOURCE TABLES", "Tables", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                450, 250, NULL, NULL, hInstance, NULL);
    Journal("SendMessageA(WM_USER + 5) -> %ld", static_cast<long>(SendMessageA(hwnd, WM_USER + 5, 3, 0)));
    PostMessageA(hwnd, WM_APP + 1, 0, 42);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (TranslateAcceleratorA(hwnd, table, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
