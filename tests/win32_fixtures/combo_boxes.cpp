// combo_boxes: the three combo boxes in a window, in the system font:
// CBS_SIMPLE with CBS_SORT (cities), CBS_DROPDOWN (colours) and
// CBS_DROPDOWNLIST (numbers). Journals what the program reads back once the
// window is shown (the places of the adds, searches, selections set by the
// program and the text they put in the field, item data, insertions and
// deletions, the list dropped down and closed up by the program, the limit
// of the typing, GetWindowTextA and SetWindowTextA of each style), then the
// notifications of the user's actions with the selection and the text as
// they then are, and at the close what each shows and what CB_RESETCONTENT
// leaves.
// Actions: a click on the second city of the list, "x" typed, a click on
// the colours' button, a click on the third colour of the list dropped
// down, "z" typed, a click on the numbers' field, Down, Return, "t" typed,
// Up, the close box.
// Normalisation: none; only the notifications windows.h names are journaled.
// Where Wine departs from the documentation: CB_LIMITTEXT returns 0 (always
// TRUE, documented). CB_RESETCONTENT is documented to return CB_OKAY (0),
// and Microsoft's own remark on it says TRUE, as Wine does: TRUE is kept.
#include <windows.h>

#include "journal.h"

enum { kCities = 301, kColours = 302, kNumbers = 303 };

static char line[512];

static void Start(const char* text)
{
    lstrcpyA(line, text);
}

static void Put(const char* label, int value)
{
    wsprintfA(line + lstrlenA(line), " %s %d", label, value);
}

static void PutText(HWND combo)
{
    char text[64];
    int length = GetWindowTextA(combo, text, sizeof text);
    wsprintfA(line + lstrlenA(line), " text \"%s\" (%d)", text, length);
}

static void End()
{
    Journal("%s", line);
}

static int Send(HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(SendMessageA(combo, message, wParam, lParam));
}

static int SendText(HWND combo, UINT message, int index, const char* text)
{
    return Send(combo, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
}

static HWND Combo(HWND parent, DWORD style, int x, int id, const char* const* items, int count)
{
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | style, x, 10, 120, 120, parent,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
    Start("adds:");
    for (int i = 0; i < count; i++) Put("", SendText(combo, CB_ADDSTRING, 0, items[i]));
    Put("count", Send(combo, CB_GETCOUNT, 0, 0));
    Put("cursel", Send(combo, CB_GETCURSEL, 0, 0));
    PutText(combo);
    End();
    return combo;
}

static void Searches(HWND combo)
{
    Start("FINDSTRING");
    Put("p", SendText(combo, CB_FINDSTRING, -1, "p"));
    Put("L from 1", SendText(combo, CB_FINDSTRING, 1, "L"));
    Put("x", SendText(combo, CB_FINDSTRING, -1, "x"));
    Put("EXACT lyon", SendText(combo, CB_FINDSTRINGEXACT, -1, "lyon"));
    Put("EXACT ly", SendText(combo, CB_FINDSTRINGEXACT, -1, "ly"));
    End();
    Start("SETCURSEL 1");
    Put("", Send(combo, CB_SETCURSEL, 1, 0));
    PutText(combo);
    Put("-1", Send(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0));
    Put("cursel", Send(combo, CB_GETCURSEL, 0, 0));
    PutText(combo);
    Put("99", Send(combo, CB_SETCURSEL, 99, 0));
    End();
    char text[64];
    Start("GETLBTEXT 2");
    Put("", Send(combo, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)));
    lstrcatA(line, " ");
    lstrcatA(line, text);
    Put("LEN 2", Send(combo, CB_GETLBTEXTLEN, 2, 0));
    Put("99", Send(combo, CB_GETLBTEXT, 99, reinterpret_cast<LPARAM>(text)));
    Put("LEN 99", Send(combo, CB_GETLBTEXTLEN, 99, 0));
    End();
    Start("SETITEMDATA");
    Put("", Send(combo, CB_SETITEMDATA, 2, 77));
    Put("99", Send(combo, CB_SETITEMDATA, 99, 1));
    Put("INSERTSTRING 0", SendText(combo, CB_INSERTSTRING, 0, "Agen"));
    Put("99", SendText(combo, CB_INSERTSTRING, 99, "Metz"));
    Put("GETITEMDATA 3", Send(combo, CB_GETITEMDATA, 3, 0));
    Put("99", Send(combo, CB_GETITEMDATA, 99, 0));
    Put("DELETESTRING 0", Send(combo, CB_DELETESTRING, 0, 0));
    Put("99", Send(combo, CB_DELETESTRING, 99, 0));
    End();
    Start("SELECTSTRING pa");
    Put("", SendText(combo, CB_SELECTSTRING, -1, "pa"));
    Put("cursel", Send(combo, CB_GETCURSEL, 0, 0));
    PutText(combo);
    Put("zz", SendText(combo, CB_SELECTSTRING, -1, "zz"));
    Put("cursel", Send(combo, CB_GETCURSEL, 0, 0));
    End();
}

static void Styles(HWND hwnd)
{
    HWND colours = GetDlgItem(hwnd, kColours), numbers = GetDlgItem(hwnd, kNumbers);
    Start("colours:");
    Put("dropped", Send(colours, CB_GETDROPPEDSTATE, 0, 0));
    Put("SHOWDROPDOWN", Send(colours, CB_SHOWDROPDOWN, TRUE, 0));
    Put("dropped", Send(colours, CB_GETDROPPEDSTATE, 0, 0));
    Put("SHOWDROPDOWN off", Send(colours, CB_SHOWDROPDOWN, FALSE, 0));
    Put("dropped", Send(colours, CB_GETDROPPEDSTATE, 0, 0));
    Put("LIMITTEXT", Send(colours, CB_LIMITTEXT, 8, 0));
    Put("SetWindowTextA", SetWindowTextA(colours, "violet"));
    PutText(colours);
    Put("cursel", Send(colours, CB_GETCURSEL, 0, 0));
    End();
    Start("numbers:");
    Put("SetWindowTextA deux", SetWindowTextA(numbers, "deux"));
    PutText(numbers);
    Put("cursel", Send(numbers, CB_GETCURSEL, 0, 0));
    Put("SetWindowTextA zz", SetWindowTextA(numbers, "zz"));
    PutText(numbers);
    Put("cursel", Send(numbers, CB_GETCURSEL, 0, 0));
    Put("cities dropped", Send(GetDlgItem(hwnd, kCities), CB_GETDROPPEDSTATE, 0, 0));
    End();
}

static const char* Code(WORD code)
{
    switch (code) {
    case CBN_SELCHANGE: return "CBN_SELCHANGE";
    case CBN_SETFOCUS: return "CBN_SETFOCUS";
    case CBN_KILLFOCUS: return "CBN_KILLFOCUS";
    case CBN_EDITCHANGE: return "CBN_EDITCHANGE";
    case CBN_EDITUPDATE: return "CBN_EDITUPDATE";
    case CBN_DROPDOWN: return "CBN_DROPDOWN";
    case CBN_CLOSEUP: return "CBN_CLOSEUP";
    }
    return NULL;
}

static bool shown = false;

// Journaled on a line of its own, the line being built kept aside.
static void Notified(HWND combo, int id, WORD code)
{
    if (!shown || Code(code) == NULL) return;
    char kept[sizeof line];
    lstrcpyA(kept, line);
    wsprintfA(line, "combo %d %s", id, Code(code));
    Put("cursel", Send(combo, CB_GETCURSEL, 0, 0));
    PutText(combo);
    Put("dropped", Send(combo, CB_GETDROPPEDSTATE, 0, 0));
    End();
    lstrcpyA(line, kept);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE: {
        const char* cities[] = {"Lyon", "Brest", "Paris"};
        const char* colours[] = {"rouge", "vert", "bleu"};
        const char* numbers[] = {"un", "deux", "trois"};
        Combo(hwnd, CBS_SIMPLE | CBS_SORT, 10, kCities, cities, 3);
        Combo(hwnd, CBS_DROPDOWN, 150, kColours, colours, 3);
        Combo(hwnd, CBS_DROPDOWNLIST, 290, kNumbers, numbers, 3);
        return 0;
    }
    case WM_COMMAND:
        if (lParam != 0) Notified(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CLOSE: {
        static const int ids[] = {kCities, kColours, kNumbers};
        for (int id : ids) {
            HWND combo = GetDlgItem(hwnd, id);
            wsprintfA(line, "WM_CLOSE: combo %d", id);
            PutText(combo);
            Put("RESETCONTENT", Send(combo, CB_RESETCONTENT, 0, 0));
            Put("count", Send(combo, CB_GETCOUNT, 0, 0));
            Put("cursel", Send(combo, CB_GETCURSEL, 0, 0));
            PutText(combo);
            End();
        }
        shown = false;
        break;
    }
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
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "COMBO BOXES";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "COMBO BOXES", "Combos", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                                NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    Searches(GetDlgItem(hwnd, kCities));
    shown = true;
    Styles(hwnd);
    Send(GetDlgItem(hwnd, kNumbers), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
