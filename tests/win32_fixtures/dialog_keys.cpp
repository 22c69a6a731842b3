// dialog_keys: the mnemonics and the arrow keys of IsDialogMessageA, in a
// window whose loop calls it. The form, in its tab order: a label "&Nom :"
// and its edit, a label "V&ille :" and its edit, three automatic radio
// buttons (the first with WS_GROUP and WS_TABSTOP), a check box "&Abonné"
// (WS_GROUP, WS_TABSTOP: a group of its own), and two push buttons
// "&Valider" (WS_GROUP) and "&Effacer", tab stops. The second edit has the
// keyboard at the start.
// As IsDialogMessage documents: Alt with a label's mnemonic (or the
// mnemonic alone where the focus is on a control that takes no
// characters, a button) gives the keyboard to the first tab stop after the
// label; a button's mnemonic presses it (a check box's changes its check);
// in an edit, the letter alone is typed. Up and Left, Down and Right move
// to the previous and next control of the group, round within it; an
// automatic radio button reached so is checked.
// Actions: Alt+N, n, Alt+V, Alt+Z (no such mnemonic), a click on the first
// radio button, Down, Down, Down (round to the first), Up, e, a, Down, the
// close box.
// Journal: every WM_COMMAND from a button with the control that has the
// keyboard then; after each key's release (Alt's apart), the control that
// has the keyboard and the radio buttons' and the check box's checks; the
// edits' texts at the end.
// Wine gives no label's mnemonic the keyboard's control after it (the
// keyboard stays where it was, and the n goes into the town's edit).
// Normalisation: none.
#include <windows.h>

#include "journal.h"

enum {
    kNameLabel = 100, kName = 101, kTownLabel = 102, kTown = 103, kRed = 201, kYellow = 202, kBlue = 203,
    kSubscribed = 301, kValidate = 401, kClear = 402
};

static HWND fenetre;

static HWND Control(HWND parent, const char* kind, const char* text, DWORD style, int x, int y, int width, int id)
{
    HWND control = CreateWindowExA(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, 22, parent,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return control;
}

static int FocusId()
{
    HWND focus = GetFocus();
    if (focus == fenetre) return -1;
    return focus == NULL ? 0 : GetDlgCtrlID(focus);
}

// After the key released `step` of the user's, numbered from 1.
static void JournalState(int step)
{
    Journal("key %d up: focus on %d, radio %u%u%u, box %u", step, FocusId(), IsDlgButtonChecked(fenetre, kRed),
            IsDlgButtonChecked(fenetre, kYellow), IsDlgButtonChecked(fenetre, kBlue),
            IsDlgButtonChecked(fenetre, kSubscribed));
}

static void Build(HWND hwnd)
{
    Control(hwnd, "STATIC", "&Nom :", 0, 10, 10, 60, kNameLabel);
    Control(hwnd, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 80, 10, 150, kName);
    Control(hwnd, "STATIC", "V&ille :", 0, 10, 40, 60, kTownLabel);
    HWND town = Control(hwnd, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 80, 40, 150, kTown);
    Control(hwnd, "BUTTON", "Rouge", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 70, 100, kRed);
    Control(hwnd, "BUTTON", "Jaune", BS_AUTORADIOBUTTON, 10, 95, 100, kYellow);
    Control(hwnd, "BUTTON", "Bleu", BS_AUTORADIOBUTTON, 10, 120, 100, kBlue);
    Control(hwnd, "BUTTON", "&Abonn\xE9", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 10, 150, 100, kSubscribed);
    Control(hwnd, "BUTTON", "&Valider", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 250, 10, 100, kValidate);
    Control(hwnd, "BUTTON", "&Effacer", BS_PUSHBUTTON | WS_TABSTOP, 250, 40, 100, kClear);
    SetFocus(town);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        fenetre = hwnd;
        Build(hwnd);
        return 0;
    case WM_COMMAND:
        if (lParam != 0 && LOWORD(wParam) >= kRed && HIWORD(wParam) == BN_CLICKED) {
            Journal("BN_CLICKED %d, focus on %d", LOWORD(wParam), FocusId());
        }
        return 0;
    case WM_CLOSE: {
        char name[64] = "", town[64] = "";
        GetDlgItemTextA(hwnd, kName, name, sizeof name);
        GetDlgItemTextA(hwnd, kTown, town, sizeof town);
        Journal("name \"%s\", town \"%s\"", name, town);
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
    WNDCLASSA classe = {};
    classe.lpfnWndProc = WndProc;
    classe.hInstance = hInstance;
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = "DIALOG KEYS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("DIALOG KEYS", "Touches du dialogue", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              450, 250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    int keys = 0;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        bool released = (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) && msg.wParam != VK_MENU;
        if (!IsDialogMessageA(fenetre, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (released) JournalState(++keys);
    }
    return static_cast<int>(msg.wParam);
}
