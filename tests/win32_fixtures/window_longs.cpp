// window_longs: what GetWindowLongPtrA, SetWindowLongPtrA and their 32-bit
// forms read and write on a top-level window and on controls, and the calls
// that ask about a window: IsWindow, IsWindowVisible, IsChild, GetParent,
// GetDlgItem after a new GWLP_ID; the text calls on the window go through
// its procedure (WM_SETTEXT, WM_GETTEXT).
// Actions: the close box.
// Journal: each value read, and each message of the text calls.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

// Stays NULL until CreateWindowA returns, so code reached from WM_CREATE must use the hwnd it is
// given.
static HWND fenetre;
// True only around the text calls in WinMain, so that WM_SETTEXT and WM_GETTEXT sent at other
// times stay out of the journal.
static bool watching = false;

// Runs inside WM_CREATE, before the window is shown. It leaves behind a button whose id is now 77,
// which WinMain looks up later; the edit control is already gone.
static void Controls(HWND hwnd)
{
    HWND bouton = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, hwnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(5)), NULL, NULL);
    HWND champ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 50, 120, 24, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(6)), NULL, NULL);
    // WS_VISIBLE is the button's own style bit, while IsWindowVisible also needs its parents to be
    // visible, so the two can differ here.
    LONG_PTR style = GetWindowLongPtrA(bouton, GWL_STYLE);
    Journal("button GWL_STYLE: WS_CHILD %s, WS_VISIBLE %s, IsWindowVisible %s (the window not yet shown)",
            YesNo((style & WS_CHILD) != 0), YesNo((style & WS_VISIBLE) != 0), YesNo(IsWindowVisible(bouton) != 0));
    Journal("edit GWL_STYLE: WS_BORDER %s; GWL_EXSTYLE of the button %ld", YesNo((GetWindowLongPtrA(champ, GWL_STYLE) & WS_BORDER) != 0),
            static_cast<long>(GetWindowLongPtrA(bouton, GWL_EXSTYLE)));
    int id = static_cast<int>(GetWindowLongPtrA(bouton, GWLP_ID));
    int previousId = static_cast<int>(SetWindowLongPtrA(bouton, GWLP_ID, 77));
    Journal("GWLP_ID of the button %d; SetWindowLongPtrA(GWLP_ID, 77) gives %d; GetDlgItem(77) is the button %s, "
            "GetDlgCtrlID %d",
            id, previousId, YesNo(GetDlgItem(hwnd, 77) == bouton), GetDlgCtrlID(bouton));
    // Each setter returns the value it replaces: storing 1234 gives the initial 0, and storing 99
    // gives back 1234. Both numbers fit in 32 bits, so the two forms can be compared.
    LONG_PTR before = SetWindowLongPtrA(bouton, GWLP_USERDATA, 1234);
    LONG_PTR after = GetWindowLongPtrA(bouton, GWLP_USERDATA);
    LONG given = SetWindowLongA(bouton, GWLP_USERDATA, 99);
    Journal("GWLP_USERDATA: %ld at first, then %ld; SetWindowLongA gives %ld, GetWindowLongA then %ld",
            static_cast<long>(before), static_cast<long>(after), static_cast<long>(given),
            static_cast<long>(GetWindowLongA(bouton, GWLP_USERDATA)));
    Journal("IsChild(window, button) %s, IsChild(button, window) %s, IsChild(window, window) %s, GetParent is the "
            "window %s",
            YesNo(IsChild(hwnd, bouton) != 0), YesNo(IsChild(bouton, hwnd) != 0), YesNo(IsChild(hwnd, hwnd) != 0),
            YesNo(GetParent(bouton) == hwnd));
    // champ keeps its old handle value after this, and the calls below probe that dead handle.
    // Their results go into locals first because the order in which Journal's arguments are
    // evaluated is unspecified.
    BOOL destroyed = DestroyWindow(champ);
    BOOL exists = IsWindow(champ);
    int gone = static_cast<int>(GetWindowLongPtrA(champ, GWLP_ID));
    Journal("DestroyWindow(edit) %d; IsWindow %s, GetWindowLongPtrA(GWLP_ID) %d, DestroyWindow again %d", destroyed,
            YesNo(exists != 0), gone, DestroyWindow(champ));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        Controls(hwnd);
        return 0;
    case WM_SETTEXT:
        // Only journaled, then passed on by the break: DefWindowProcA is what stores the title,
        // and copies it out for WM_GETTEXT.
        if (watching) Journal("WM_SETTEXT \"%s\"", reinterpret_cast<const char*>(lParam));
        break;
    case WM_GETTEXT:
        if (watching) Journal("WM_GETTEXT with room for %d", static_cast<int>(wParam));
        break;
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
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // A system colour index is passed as a brush with one added, so that index 0 is not taken for
    // a null brush.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "WINDOW LONGS";
    if (RegisterClassA(&classe) == 0) return 1;
    fenetre = CreateWindowA("WINDOW LONGS", "Longs", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450, 250, NULL,
                            NULL, hInstance, NULL);
    ShowWindow(fenetre, nCmdShow);
    UpdateWindow(fenetre);
    LONG_PTR style = GetWindowLongPtrA(fenetre, GWL_STYLE);
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared; a test
    // for non-zero would accept a mere border.
    Journal("window GWL_STYLE: WS_CAPTION %s, WS_VISIBLE %s, WS_CHILD %s; GetParent null %s, IsWindowVisible of the "
            "button %s",
            YesNo((style & WS_CAPTION) == WS_CAPTION), YesNo((style & WS_VISIBLE) != 0), YesNo((style & WS_CHILD) != 0),
            YesNo(GetParent(fenetre) == NULL), YesNo(IsWindowVisible(GetDlgItem(fenetre, 77)) != 0));
    // The procedure is read back with the pointer-sized call, since its address may not fit in a
    // LONG.
    LONG refused = SetWindowLongA(fenetre, GWLP_WNDPROC, 0);
    Journal("SetWindowLongA(GWLP_WNDPROC) gives %ld; the window keeps its procedure: %s", static_cast<long>(refused),
            YesNo(GetWindowLongPtrA(fenetre, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(WndProc)));
    watching = true;
    SetWindowTextA(fenetre, "Longs encore");
    // Room for seven characters and the terminating null: the 12 characters of "Longs encore" are
    // cut to "Longs e", so 7 are copied while the length call still reports the full title.
    char text[8];
    int copied = GetWindowTextA(fenetre, text, sizeof text);
    int length = GetWindowTextLengthA(fenetre);
    Journal("GetWindowTextA: %d bytes, \"%s\"; GetWindowTextLengthA %d", copied, text, length);
    watching = false;
    MSG msg;
    // Ends when WM_DESTROY has posted WM_QUIT, whose wParam is the exit status, 0.
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
