// list_box: three list boxes in a window, in the system font (16-pixel
// items): cities sorted (LBS_STANDARD), numbers in an extended selection
// (LBS_EXTENDEDSEL) and colours in a multiple selection (LBS_MULTIPLESEL).
// Journals what the program reads back after filling them (the places the
// sorted adds return, the order, the searches from an index and their
// wrap, the selections set by the program and their errors, item data
// across a sorted insertion, insertions and deletions, the first item
// shown), then every notification of the user's actions with the list's
// selection as it then is, and at the close the first item shown and what
// LB_RESETCONTENT leaves.
// Actions: a click on the second city, the same again (6 pixels higher, no
// double click), Down, End, Down,
// Home, Page Down, Page Up, "n" typed twice, a double click on the third
// city, a click on the first number, Shift+click on the third, Ctrl+click on
// the fifth, Down, the colour "vert" picked (a click on its row), a click on the list's
// scroll bar's lower arrow, the close box.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

// These values are the lists' child-window identifiers: List passes them as the HMENU, GetDlgItem
// finds a list by them, and WM_COMMAND brings them back in LOWORD(wParam), so they must stay
// distinct and fit in 16 bits.
enum { kCities = 201, kNumbers = 202, kColours = 203 };

static HWND List(HWND parent, DWORD style, int x, int y, int width, int height, int id)
{
    return CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
}

// SendMessageA returns only once the list has handled the message, so lParam may point to a
// caller's local buffer. The cast to int keeps LB_ERR as -1, and the counts, indices and item data
// used here fit.
static int Send(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(SendMessageA(list, message, wParam, lParam));
}

// Serves the messages that take a string in lParam. For searches, from is the item before the
// first one tried, and -1 starts at the top; for LB_INSERTSTRING it is the position, with -1
// meaning the end; LB_ADDSTRING ignores it.
static int Find(HWND list, UINT message, int from, const char* text)
{
    return Send(list, message, static_cast<WPARAM>(from), reinterpret_cast<LPARAM>(text));
}

// Each item must fit in 64 bytes with its NUL, and the joined texts in 512. An empty list gives
// just the heading.
static void Order(HWND list)
{
    char line[512] = "  order:";
    int count = Send(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char text[64];
        Send(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        lstrcatA(line, " ");
        lstrcatA(line, text);
    }
    Journal("%s", line);
}

// Meant for the lists that allow several selected items: there LB_GETCURSEL gives the item with
// the focus rectangle, selected or not, hence "caret". On a single-selection list LB_GETSELITEMS
// gives -1 and the loop prints nothing. A list longer than 16 items would need a larger array, and
// the 16 sent with the message changed to match.
static void Selection(HWND list)
{
    int items[16];
    int count = Send(list, LB_GETSELITEMS, 16, reinterpret_cast<LPARAM>(items));
    char text[256];
    wsprintfA(text, "  selected %d:", count);
    for (int i = 0; i < count; i++) wsprintfA(text + lstrlenA(text), " %d", items[i]);
    int caret = Send(list, LB_GETCURSEL, 0, 0);
    Journal("%s, caret %d", text, caret);
}

// One journal line built fact by fact, in the order the program asks them.
static char line[512];

// Overwrites whatever the previous line held. The sequence is Start, then Put for each fact, then
// End; the finished line must fit in the 512 bytes of the buffer.
static void Start(const char* text)
{
    lstrcpyA(line, text);
}

// An empty label still leaves its two spaces, so Put("", 3) adds "  3". Calls stay separate
// statements so that the messages behind the values are sent in the journal's order.
static void Put(const char* label, int value)
{
    wsprintfA(line + lstrlenA(line), " %s %d", label, value);
}

// The text goes through "%s" so that a percent sign in it would not be read as a format.
static void End()
{
    Journal("%s", line);
}

// The steps build on one another: the indices below hold only for the list as the earlier steps
// left it, so adding a city or moving a block changes later results.
static void Cities(HWND list)
{
    const char* cities[] = {"Paris", "lyon", "Marseille", "Lille", "Nantes", "Brest", "Lyon", "amiens", "Dijon", "Nice"};
    Start("sorted adds:");
    // Each value is the place at the time of the add: Paris 0, lyon 0 ahead of it, Marseille 1
    // between them, Lille 0. Sorting ignores case, which puts amiens before Brest.
    for (const char* city : cities) Put("", Find(list, LB_ADDSTRING, 0, city));
    End();
    Order(list);
    Start("count");
    Put("", Send(list, LB_GETCOUNT, 0, 0));
    Put("cursel", Send(list, LB_GETCURSEL, 0, 0));
    End();
    Start("FINDSTRING");
    Put("l from -1", Find(list, LB_FINDSTRING, -1, "l"));
    // The search begins after the given item: Lille is at 3, so from 3 the answer is 4, the first
    // of the two Lyons. From 6 nothing below matches and the search wraps round to 3.
    Put("l from 3", Find(list, LB_FINDSTRING, 3, "l"));
    Put("l from 6", Find(list, LB_FINDSTRING, 6, "l"));
    Put("l from 99", Find(list, LB_FINDSTRING, 99, "l"));
    Put("LY", Find(list, LB_FINDSTRING, -1, "LY"));
    Put("x", Find(list, LB_FINDSTRING, -1, "x"));
    End();
    Start("FINDSTRINGEXACT");
    Put("LYON from -1", Find(list, LB_FINDSTRINGEXACT, -1, "LYON"));
    // The two spellings of Lyon sit at 4 and 5 and both match, so starting after 4 finds 5. The
    // next search, "ly", fails because the whole text must match.
    Put("LYON from 4", Find(list, LB_FINDSTRINGEXACT, 4, "LYON"));
    Put("ly", Find(list, LB_FINDSTRINGEXACT, -1, "ly"));
    End();
    Start("SELECTSTRING");
    Put("ma", Find(list, LB_SELECTSTRING, -1, "ma"));
    Put("cursel", Send(list, LB_GETCURSEL, 0, 0));
    // A failed search leaves the selection alone, so the cursel that follows is still Marseille's
    // 6.
    Put("zz", Find(list, LB_SELECTSTRING, -1, "zz"));
    Put("cursel", Send(list, LB_GETCURSEL, 0, 0));
    End();
    Start("SETCURSEL");
    Put("3", Send(list, LB_SETCURSEL, 3, 0));
    Put("GETSEL 3", Send(list, LB_GETSEL, 3, 0));
    // Clearing the selection also returns -1, the same value as an error; the cursel read next
    // shows that it worked.
    Put("-1", Send(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0));
    Put("cursel", Send(list, LB_GETCURSEL, 0, 0));
    Put("99", Send(list, LB_SETCURSEL, 99, 0));
    Put("GETSEL 3", Send(list, LB_GETSEL, 3, 0));
    End();
    Start("single:");
    // LB_SETSEL takes the state in wParam and the index in lParam. It is for lists with several
    // selections, so this one answers -1, as it does to the selection count and items below.
    Put("SETSEL", Send(list, LB_SETSEL, TRUE, 1));
    Put("GETSEL 1", Send(list, LB_GETSEL, 1, 0));
    Put("cursel", Send(list, LB_GETCURSEL, 0, 0));
    Put("GETSELCOUNT", Send(list, LB_GETSELCOUNT, 0, 0));
    Put("GETSELITEMS", Send(list, LB_GETSELITEMS, 0, 0));
    Put("GETSEL 99", Send(list, LB_GETSEL, 99, 0));
    End();
    char text[64];
    Start("GETTEXT 2");
    // The message must run before the text is appended, since it fills the buffer; its result is
    // the length without the NUL, 5 for Dijon.
    Put("", Send(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)));
    lstrcatA(line, " ");
    lstrcatA(line, text);
    Put("GETTEXTLEN 2", Send(list, LB_GETTEXTLEN, 2, 0));
    Put("GETTEXT 99", Send(list, LB_GETTEXT, 99, reinterpret_cast<LPARAM>(text)));
    Put("GETTEXTLEN 99", Send(list, LB_GETTEXTLEN, 99, 0));
    End();
    int dijon = Find(list, LB_FINDSTRINGEXACT, -1, "Dijon");
    Start("SETITEMDATA");
    Put("", Send(list, LB_SETITEMDATA, static_cast<WPARAM>(dijon), 1234));
    Put("99", Send(list, LB_SETITEMDATA, 99, 1));
    Put("GETITEMDATA", Send(list, LB_GETITEMDATA, static_cast<WPARAM>(dijon), 0));
    Put("unset", Send(list, LB_GETITEMDATA, 0, 0));
    Put("99", Send(list, LB_GETITEMDATA, 99, 0));
    End();
    Start("Caen added at");
    Put("", Find(list, LB_ADDSTRING, 0, "Caen"));
    // The index has to be looked up again: Caen goes in at 2, between Brest and Dijon, and pushes
    // Dijon from 2 to 3. The data 1234 belongs to the item and moves with it.
    dijon = Find(list, LB_FINDSTRINGEXACT, -1, "Dijon");
    Put("Dijon now", dijon);
    Put("with data", Send(list, LB_GETITEMDATA, static_cast<WPARAM>(dijon), 0));
    End();
    Start("INSERTSTRING");
    // LB_INSERTSTRING does not sort, even in a sorted list: Zurich lands at 1 and Agen at the end.
    // Index 99 is past the end and is refused.
    Put("1", Find(list, LB_INSERTSTRING, 1, "Zurich"));
    Put("-1", Find(list, LB_INSERTSTRING, -1, "Agen"));
    Put("99", Find(list, LB_INSERTSTRING, 99, "Metz"));
    End();
    Order(list);
    Start("DELETESTRING");
    // Takes Zurich out again; Agen stays last, out of order.
    Put("1", Send(list, LB_DELETESTRING, 1, 0));
    Put("99", Send(list, LB_DELETESTRING, 99, 0));
    End();
    Order(list);
    Start("SETTOPINDEX");
    Put("3", Send(list, LB_SETTOPINDEX, 3, 0));
    Put("top", Send(list, LB_GETTOPINDEX, 0, 0));
    // The list may settle on an earlier top than the one asked for, to keep its last page full, so
    // the top is read back each time.
    Put("last", Send(list, LB_SETTOPINDEX, static_cast<WPARAM>(Send(list, LB_GETCOUNT, 0, 0) - 1), 0));
    Put("top", Send(list, LB_GETTOPINDEX, 0, 0));
    Put("99", Send(list, LB_SETTOPINDEX, 99, 0));
    Put("top", Send(list, LB_GETTOPINDEX, 0, 0));
    End();
    // Back to the first city, so that the user's clicks fall on the expected rows.
    Send(list, LB_SETTOPINDEX, 0, 0);
}

// Without LBS_SORT the items keep the order of the array, so un is 0 and trois 2.
static void Numbers(HWND list)
{
    const char* numbers[] = {"un", "deux", "trois", "quatre", "cinq", "six"};
    for (const char* number : numbers) Find(list, LB_ADDSTRING, 0, number);
    Order(list);
    Start("extended:");
    Put("SETSEL 1", Send(list, LB_SETSEL, TRUE, 1));
    Put("SETSEL 3", Send(list, LB_SETSEL, TRUE, 3));
    Put("GETSELCOUNT", Send(list, LB_GETSELCOUNT, 0, 0));
    Put("GETSEL 1", Send(list, LB_GETSEL, 1, 0));
    Put("GETSEL 2", Send(list, LB_GETSEL, 2, 0));
    End();
    Selection(list);
    Start("extended:");
    // LB_SETCURSEL and LB_SELECTSTRING are meant for single-selection lists; this records what an
    // extended one answers.
    Put("SETCURSEL", Send(list, LB_SETCURSEL, 2, 0));
    Put("SELECTSTRING", Find(list, LB_SELECTSTRING, -1, "tr"));
    Put("SETSEL 99", Send(list, LB_SETSEL, TRUE, 99));
    // Index -1 addresses all the items at once, so the user's clicks start from an empty
    // selection.
    Put("SETSEL all off", Send(list, LB_SETSEL, FALSE, static_cast<LPARAM>(-1)));
    Put("GETSELCOUNT", Send(list, LB_GETSELCOUNT, 0, 0));
    End();
}

static void Colours(HWND list)
{
    const char* colours[] = {"rouge", "vert", "bleu"};
    for (const char* colour : colours) Find(list, LB_ADDSTRING, 0, colour);
    // With LBS_MULTIPLESEL a click toggles one item and leaves the others, so picking vert later
    // gives items 0 and 1.
    Send(list, LB_SETSEL, TRUE, 0);
    Selection(list);
}

static const char* Code(WORD code)
{
    switch (code) {
    case LBN_SELCHANGE: return "LBN_SELCHANGE";
    case LBN_DBLCLK: return "LBN_DBLCLK";
    case LBN_SETFOCUS: return "LBN_SETFOCUS";
    case LBN_KILLFOCUS: return "LBN_KILLFOCUS";
    }
    return "other";
}

// The list has already changed its selection when it notifies, so what is read back is the state
// after the action. Focus notifications stop at their name.
static void Notified(HWND list, int id, WORD code)
{
    Journal("list %d %s", id, Code(code));
    if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
    if (id != kCities) {
        Selection(list);
        return;
    }
    char text[64] = "";
    int selected = Send(list, LB_GETCURSEL, 0, 0);
    // With nothing selected the index is -1 and the text stays empty.
    if (selected >= 0) Send(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    int top = Send(list, LB_GETTOPINDEX, 0, 0);
    Journal("  cursel %d \"%s\", top %d", selected, text, top);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        // The lists are filled inside CreateWindowExA, before the window is shown. Selections set
        // by message send no LBN_SELCHANGE, so those in the journal come from the user.
        Cities(List(hwnd, LBS_STANDARD, 10, 10, 150, 100, kCities));
        Numbers(List(hwnd, LBS_EXTENDEDSEL | LBS_NOTIFY | WS_BORDER, 200, 10, 150, 100, kNumbers));
        Colours(List(hwnd, LBS_MULTIPLESEL | LBS_NOTIFY | WS_BORDER, 200, 120, 150, 60, kColours));
        return 0;
    case WM_COMMAND:
        // lParam is the control's handle; it is zero for menu and accelerator commands.
        if (lParam != 0) Notified(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    // The lists still exist here, which they would not after destruction. The break lets
    // DefWindowProcA destroy the window; returning 0 would keep it open.
    case WM_CLOSE: {
        HWND cities = GetDlgItem(hwnd, kCities);
        Journal("WM_CLOSE: cities top %d", Send(cities, LB_GETTOPINDEX, 0, 0));
        Start("RESETCONTENT");
        Put("", Send(cities, LB_RESETCONTENT, 0, 0));
        Put("count", Send(cities, LB_GETCOUNT, 0, 0));
        Put("cursel", Send(cities, LB_GETCURSEL, 0, 0));
        Put("top", Send(cities, LB_GETTOPINDEX, 0, 0));
        End();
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
    // The structure is not zeroed, so each field has to be assigned before registration.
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
    // A system colour used as a brush is its index plus one, so that index 0 is not taken for a
    // null brush.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "LIST BOX";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "LIST BOX", "Listes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250,
                                NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    // PostQuitMessage makes GetMessageA return 0, and its argument becomes the exit code through
    // msg.wParam.
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
