// keyboard_input: the keyboard messages of a window: virtual-key codes and
// the bits of lParam for WM_KEYDOWN / WM_KEYUP, WM_SYSKEYDOWN / WM_SYSKEYUP
// with Alt, the Windows-1252 byte of each WM_CHAR that TranslateMessage
// posts, and the focus going to a message box and coming back.
// Actions: keys a, Shift+a, Return, Left, F1, Ctrl+c, Alt+x, Escape, BackSpace,
// Tab; m (its WM_KEYUP opens a box, closed with Return); F2, after which
// only characters are journaled; then the text "aZ1 é€ç"; the close box.
// Journal: lParam as its fields: repeat count, scan code, extended key,
// context (Alt held), previous state, transition. After F2 the key messages
// of typed text are left out: how a desktop makes up a key for a character
// of no key (é on a US keyboard) is its own. A key released here that was
// pressed while another window had the focus (Return on the box) is left out
// too: whether its release comes before the box is gone is a matter of time.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

static bool charactersOnly = false;
static bool pressed[256];

static void Key(const char* name, WPARAM wParam, LPARAM lParam)
{
    bool release = (lParam >> 31) & 1;
    if (release && !pressed[wParam & 0xFF]) return;
    pressed[wParam & 0xFF] = !release;
    if (charactersOnly) return;
    Journal("%s vk %u repeat %u scan %u extended %u context %u previous %u transition %u", name,
            static_cast<unsigned>(wParam), static_cast<unsigned>(lParam & 0xFFFF),
            static_cast<unsigned>((lParam >> 16) & 0xFF), static_cast<unsigned>((lParam >> 24) & 1),
            static_cast<unsigned>((lParam >> 29) & 1), static_cast<unsigned>((lParam >> 30) & 1),
            static_cast<unsigned>((lParam >> 31) & 1));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_KEYDOWN:
        Key("WM_KEYDOWN", wParam, lParam);
        if (wParam == VK_F2 && !charactersOnly) {
            Journal("characters only from now on");
            charactersOnly = true;
        }
        return 0;
    case WM_KEYUP:
        Key("WM_KEYUP", wParam, lParam);
        if (wParam == 'M' && !charactersOnly) {
            Journal("MessageBoxA -> %d", MessageBoxA(hwnd, "Touche M rel\xE2" "ch\xE9" "e", "Touche M", MB_OK));
        }
        return 0;
    case WM_SYSKEYDOWN:
        Key("WM_SYSKEYDOWN", wParam, lParam);
        break;  // default processing: Alt+F4 and the menu keys
    case WM_SYSKEYUP:
        Key("WM_SYSKEYUP", wParam, lParam);
        break;
    case WM_CHAR:
        Journal("WM_CHAR 0x%02X", static_cast<unsigned>(wParam));
        return 0;
    case WM_SETFOCUS:
        Journal("WM_SETFOCUS");
        return 0;
    case WM_KILLFOCUS:
        Journal("WM_KILLFOCUS");
        return 0;
    case WM_CLOSE:
        Journal("WM_CLOSE");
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
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "KEYBOARD INPUT";
    if (RegisterClassExA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowExA(0, "KEYBOARD INPUT", "Clavier", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                                250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
