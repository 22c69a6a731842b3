// cursor_zones: a hand cursor over a zone of the client area (x below 200),
// set in WM_SETCURSOR, the class's arrow elsewhere through DefWindowProcA;
// the standard cursors, the CURSOR resource of its .rc (LoadCursorA,
// LoadImageA), .cur files it writes (one whole, one cut short) loaded with
// LR_LOADFROMFILE; SetCursor, GetCursor, ShowCursor's counter;
// WM_NCHITTEST's default answers; TrackMouseEvent and WM_MOUSELEAVE.
// A strip at the right of the client area (x from 400) answers WM_NCHITTEST
// with HTBORDER: it is no client area, and hears no client mouse message.
// Actions: the pointer over 100,100 (the zone), over 300,100, a click at
// 100,100, the pointer out of the window, back at 300,100; over 420,100
// (the strip: the pointer leaves the client area), a click there, a
// click at 300,100; the close box.
// Journal: at start, what LoadCursorA, SetCursor, GetCursor and ShowCursor
// give (handles compared, never their values) and DefWindowProcA's
// WM_NCHITTEST for points of the window (from GetWindowRect and
// GetSystemMetrics); on the user's moves, each WM_SETCURSOR whose hit-test
// code, mouse message or zone differs from the one before, with GetCursor
// after it; WM_MOUSELEAVE; GetCursorPos against the last WM_MOUSEMOVE.
// The window is placed away from the screen's corner, so that the pointer
// can leave it past its upper-left edge.
// Normalisation: a WM_SETCURSOR like the one before is not journaled (how
// many moves the desktop makes of one jump is not the program's), nor one
// before the user's first move (where the pointer was as the window
// appeared is the desktop's), and the leave is tracked from that move on.
#include <windows.h>
#include <windowsx.h>

#include "journal.h"

#include <cstdio>
#include <cstring>

static HCURSOR arrow = NULL;
static HCURSOR hand = NULL;
static char lastSeen[128] = "";
static POINT lastMove = {0, 0};
static bool tracking = false;
static bool started = false;  // the user's first move, to 100,100, was seen

static const char* HitName(LRESULT hit)
{
    switch (hit) {
    case HTNOWHERE: return "HTNOWHERE";
    case HTCLIENT: return "HTCLIENT";
    case HTCAPTION: return "HTCAPTION";
    case HTLEFT: return "HTLEFT";
    case HTRIGHT: return "HTRIGHT";
    case HTBOTTOM: return "HTBOTTOM";
    case HTBOTTOMRIGHT: return "HTBOTTOMRIGHT";
    case HTBORDER: return "HTBORDER";
    }
    return "other";
}

static const char* MouseName(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    }
    return "other";
}

static const char* CursorName(HCURSOR cursor)
{
    return cursor == NULL ? "none" : cursor == hand ? "hand" : cursor == arrow ? "arrow" : "another";
}

// A .cur file of one 16 x 16 cursor of two colours (a BITMAPINFOHEADER,
// the palette, the colour mask and the AND mask), cut after `keep` bytes.
static void WriteCursorFile(const char* path, long keep)
{
    unsigned char file[6 + 16 + 40 + 8 + 64 + 64];
    long n = 0;
    const struct {
        unsigned value;
        int size;
    } fields[] = {{0, 2}, {2, 2}, {1, 2},                                 // reserved, type 2 (cursor), one image
                  {16, 1}, {16, 1}, {0, 1}, {0, 1}, {2, 2}, {1, 2},        // 16 x 16, hot spot at 2, 1
                  {40 + 8 + 128, 4}, {22, 4},                             // the image's size and place
                  {40, 4}, {16, 4}, {32, 4}, {1, 2}, {1, 2}, {0, 4}, {128, 4}, {0, 4}, {0, 4}, {2, 4}, {0, 4},
                  {0x000000, 4}, {0xFFFFFF, 4}};
    for (size_t i = 0; i < sizeof fields / sizeof fields[0]; i++) {
        for (int b = 0; b < fields[i].size; b++) file[n++] = static_cast<unsigned char>(fields[i].value >> (8 * b));
    }
    for (int row = 0; row < 16; row++, n += 4) {  // colour: white inside, black outside
        file[n] = file[n + 1] = row > 2 && row < 13 ? 0x3C : 0x00;
        file[n + 2] = file[n + 3] = 0;
    }
    for (int row = 0; row < 16; row++, n += 4) {  // AND: the left half opaque
        file[n] = file[n + 1] = 0x00;
        file[n + 2] = file[n + 3] = 0xFF;
    }
    std::FILE* out = std::fopen(path, "wb");
    if (out == NULL) return;
    std::fwrite(file, 1, static_cast<size_t>(keep < n ? keep : n), out);
    std::fclose(out);
}

static void CursorResources(HINSTANCE instance)
{
    HCURSOR main = LoadCursorA(instance, "MAIN");
    Journal("LoadCursorA of the CURSOR resource: %s", main != NULL ? "a cursor" : "none");
    Journal("loaded again is the same: %s", YesNo(LoadCursorA(instance, "main") == main));
    Journal("LoadCursorA of a resource that is not there: %s", CursorName(LoadCursorA(instance, "NONE")));
    HANDLE image = LoadImageA(instance, "MAIN", IMAGE_CURSOR, 0, 0, 0);
    Journal("LoadImageA(IMAGE_CURSOR) of the resource: %s, another handle: %s", image != NULL ? "a cursor" : "none",
            YesNo(image != main));
    WriteCursorFile("fleche.cur", 1000);
    WriteCursorFile("cassee.cur", 60);
    HCURSOR file = static_cast<HCURSOR>(LoadImageA(NULL, "fleche.cur", IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
    Journal("LoadImageA of a .cur file: %s", file != NULL ? "a cursor" : "none");
    SetCursor(file);
    Journal("set, GetCursor is it: %s", YesNo(GetCursor() == file && file != NULL));
    Journal("a .cur file cut short: %s",
            CursorName(static_cast<HCURSOR>(LoadImageA(NULL, "cassee.cur", IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE))));
    Journal("a .cur file that is not there: %s",
            CursorName(static_cast<HCURSOR>(LoadImageA(NULL, "absente.cur", IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE))));
}

static void Cursors()
{
    static const LPCSTR standard[] = {IDC_ARROW,  IDC_IBEAM,  IDC_WAIT,    IDC_CROSS,   IDC_UPARROW,
                                      IDC_SIZEALL, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS,
                                      IDC_NO,     IDC_HAND,   IDC_APPSTARTING, IDC_HELP};
    int found = 0, distinct = 0;
    for (int i = 0; i < 14; i++) {
        HCURSOR cursor = LoadCursorA(NULL, standard[i]);
        if (cursor != NULL) found++;
        bool seen = false;
        for (int j = 0; j < i; j++) seen = seen || LoadCursorA(NULL, standard[j]) == cursor;
        if (!seen) distinct++;
    }
    Journal("standard cursors loaded: %d of 14, %d distinct", found, distinct);
    arrow = LoadCursorA(NULL, IDC_ARROW);
    hand = LoadCursorA(NULL, IDC_HAND);
    Journal("IDC_HAND loaded again is the same: %s", YesNo(LoadCursorA(NULL, IDC_HAND) == hand));
    Journal("an unknown standard cursor: %s", CursorName(LoadCursorA(NULL, MAKEINTRESOURCEA(32000))));
    SetCursor(arrow);
    Journal("SetCursor(hand) returned %s", CursorName(SetCursor(hand)));
    Journal("GetCursor: %s", CursorName(GetCursor()));
    Journal("SetCursor(arrow) returned %s", CursorName(SetCursor(arrow)));
    int counts[4];
    counts[0] = ShowCursor(FALSE);
    counts[1] = ShowCursor(FALSE);
    counts[2] = ShowCursor(TRUE);
    counts[3] = ShowCursor(TRUE);
    Journal("ShowCursor: FALSE -> %d, FALSE -> %d, TRUE -> %d, TRUE -> %d", counts[0], counts[1], counts[2], counts[3]);
}

static void HitTests(HWND hwnd)
{
    RECT frame;
    GetWindowRect(hwnd, &frame);
    POINT centre = {100, 100};
    ClientToScreen(hwnd, &centre);
    int middle = (frame.top + frame.bottom) / 2;
    int caption = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    struct {
        const char* where;
        int x, y;
    } points[] = {
        {"client", centre.x, centre.y},
        {"caption", (frame.left + frame.right) / 2, caption},
        {"left edge", frame.left + 1, middle},
        {"right edge", frame.right - 2, middle},
        {"bottom edge", (frame.left + frame.right) / 2, frame.bottom - 2},
        {"lower-right corner", frame.right - 2, frame.bottom - 2},
        {"far away", frame.left - 100, frame.top - 100},
    };
    for (int i = 0; i < 7; i++) {
        LRESULT hit = DefWindowProcA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(points[i].x, points[i].y));
        Journal("WM_NCHITTEST %s: %s", points[i].where, HitName(hit));
    }
}

static LRESULT SetCursorFor(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(hwnd, &at);
    started = started || (at.x == 100 && at.y == 100);
    bool zone = LOWORD(lParam) == HTCLIENT && at.x < 200;
    LRESULT result = TRUE;
    if (zone) {
        SetCursor(hand);
    } else {
        result = DefWindowProcA(hwnd, WM_SETCURSOR, wParam, lParam);
    }
    if (!started) return result;
    char seen[128];
    wsprintfA(seen, "WM_SETCURSOR %s %s, %s: cursor %s, returned %s", HitName(LOWORD(lParam)), MouseName(HIWORD(lParam)),
              zone ? "in the zone" : "out of the zone", CursorName(GetCursor()), result ? "TRUE" : "FALSE");
    if (std::strcmp(seen, lastSeen) != 0) {
        Journal("%s", seen);
        Journal("  wParam is the window: %s", YesNo(reinterpret_cast<HWND>(wParam) == hwnd));
    }
    std::strcpy(lastSeen, seen);
    return result;
}

static void Moved(HWND hwnd, LPARAM lParam)
{
    lastMove.x = GET_X_LPARAM(lParam);
    lastMove.y = GET_Y_LPARAM(lParam);
    if (tracking || !started) return;
    TRACKMOUSEEVENT track;
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = hwnd;
    track.dwHoverTime = 0;
    tracking = TrackMouseEvent(&track) != FALSE;
    Journal("TrackMouseEvent(TME_LEAVE): %s", YesNo(tracking));
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_NCHITTEST: {
        POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd, &at);
        RECT client;
        GetClientRect(hwnd, &client);
        if (at.x >= 400 && at.x < client.right && at.y >= 0 && at.y < client.bottom) return HTBORDER;
        return DefWindowProcA(hwnd, uMsg, wParam, lParam);
    }
    case WM_SETCURSOR:
        return SetCursorFor(hwnd, wParam, lParam);
    case WM_MOUSEMOVE:
        Moved(hwnd, lParam);
        return 0;
    case WM_LBUTTONDOWN: {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(hwnd, &at);
        Journal("WM_LBUTTONDOWN at %d,%d: GetCursorPos at the last move: %s", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                YesNo(at.x == lastMove.x && at.y == lastMove.y));
        return 0;
    }
    case WM_MOUSELEAVE:
        Journal("WM_MOUSELEAVE");
        tracking = false;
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
    Cursors();
    CursorResources(hInstance);
    WNDCLASSA classe;
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = arrow;
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "CURSOR ZONES";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("CURSOR ZONES", "Zones du curseur", WS_OVERLAPPEDWINDOW, 300, 200, 450, 250, NULL, NULL,
                              hInstance, NULL);
    HitTests(hwnd);
    TRACKMOUSEEVENT wrong;
    wrong.cbSize = 0;
    wrong.dwFlags = TME_LEAVE;
    wrong.hwndTrack = hwnd;
    wrong.dwHoverTime = 0;
    Journal("TrackMouseEvent with cbSize 0: %s", YesNo(TrackMouseEvent(&wrong) != FALSE));
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
