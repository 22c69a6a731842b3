// coloured_controls: controls coloured by their parent through WM_CTLCOLOR*.
// A label asks WM_CTLCOLORSTATIC and is given red text on no brush (the
// parent shows through), an edit asks WM_CTLCOLOREDIT and is given a yellow
// brush, as are a check box and a push button (which, as Windows documents,
// does not use it); a read-only and a disabled edit and a label left to
// DefWindowProcA say which message each sends. A careless parent answers a
// label with a handle that is no brush, and destroys another as it asks. Two controls
// with WS_EX_CLIENTEDGE (an edit, a label) have a sunken edge 2 pixels wide.
// Actions: a click on the window (once the controls are drawn), the close box.
// Journal, on the click, per control: the first WM_CTLCOLOR* message it
// caused, whether its wParam is a device context of the control's own
// (WindowFromDC) and its lParam the control, and the DC's text colour,
// background colour and mode as the control handed it; what DefWindowProcA
// answers to each WM_CTLCOLOR* message (the brush, and the colours and mode
// it leaves in a DC set to others beforehand); whether UpdateWindow of the
// label alone, then after InvalidateRect of it, then after InvalidateRect
// of the window (without WS_CLIPCHILDREN), makes it ask again; through the
// window's DC, the pixel inside the yellow edit, the two labels, the check
// box, the push button and the label without a brush, away from their
// text; whether the destroyed label is gone; the WS_EX_CLIENTEDGE controls' GetWindowRect and
// GetClientRect sizes, their styles, and the colours of their edge's two
// rings (left and right, halfway down). Colours are named by the first
// COLOR_ index whose GetSysColor they equal.
// Normalisation: none.
#include <windows.h>

#include "journal.h"

struct Piece {
    const char* name;
    HWND hwnd;
    UINT asked;  // the first WM_CTLCOLOR* message, 0 before any
    bool ownDc, itself;
    COLORREF text, back;
    int mode;
};

static Piece pieces[7];
static const int kPieces = sizeof pieces / sizeof pieces[0];
static HWND label, yellow, edged, edgedLabel, bogus;
static const int kFragile = 201;
static HBRUSH yellowBrush;
static bool labelAskedAgain;

static const char* MessageName(UINT message)
{
    switch (message) {
    case WM_CTLCOLORSTATIC: return "WM_CTLCOLORSTATIC";
    case WM_CTLCOLOREDIT: return "WM_CTLCOLOREDIT";
    case WM_CTLCOLORBTN: return "WM_CTLCOLORBTN";
    case WM_CTLCOLORDLG: return "WM_CTLCOLORDLG";
    case WM_CTLCOLORLISTBOX: return "WM_CTLCOLORLISTBOX";
    case 0: return "none";
    }
    return "other";
}

static const char* ColourName(COLORREF colour)
{
    static const struct {
        int index;
        const char* name;
    } names[] = {{COLOR_WINDOW, "COLOR_WINDOW"},       {COLOR_WINDOWTEXT, "COLOR_WINDOWTEXT"},
                 {COLOR_BTNFACE, "COLOR_BTNFACE"},     {COLOR_BTNTEXT, "COLOR_BTNTEXT"},
                 {COLOR_GRAYTEXT, "COLOR_GRAYTEXT"},   {COLOR_BTNSHADOW, "COLOR_BTNSHADOW"},
                 {COLOR_3DDKSHADOW, "COLOR_3DDKSHADOW"}, {COLOR_BTNHIGHLIGHT, "COLOR_BTNHIGHLIGHT"},
                 {COLOR_3DLIGHT, "COLOR_3DLIGHT"},     {COLOR_WINDOWFRAME, "COLOR_WINDOWFRAME"}};
    for (const auto& n : names) {
        if (GetSysColor(n.index) == colour) return n.name;
    }
    if (colour == RGB(255, 0, 0)) return "red";
    if (colour == RGB(255, 255, 0)) return "yellow";
    return ColourText(colour);
}

static const char* BrushName(HBRUSH brush)
{
    if (brush == NULL) return "none";
    if (brush == GetSysColorBrush(COLOR_BTNFACE)) return "GetSysColorBrush(COLOR_BTNFACE)";
    if (brush == GetSysColorBrush(COLOR_WINDOW)) return "GetSysColorBrush(COLOR_WINDOW)";
    return "another";
}

static const char* ModeName(int mode)
{
    return mode == OPAQUE ? "OPAQUE" : mode == TRANSPARENT ? "TRANSPARENT" : "other";
}

static Piece Fresh(const char* name, HWND hwnd)
{
    Piece p = {name, hwnd, 0, false, false, 0, 0, 0};
    return p;
}

static HWND Control(HWND parent, DWORD exStyle, const char* kind, const char* text, DWORD style, int x, int y,
                    int width, int height)
{
    HWND control = CreateWindowExA(exStyle, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                   NULL, NULL, NULL);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return control;
}

// The DC as the control hands it, read without changing it.
static void Note(Piece& p, UINT message, HDC dc, HWND control)
{
    p.asked = message;
    p.ownDc = WindowFromDC(dc) == p.hwnd;
    p.itself = control == p.hwnd;
    p.text = SetTextColor(dc, RGB(1, 2, 3));
    SetTextColor(dc, p.text);
    p.back = SetBkColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, p.back);
    p.mode = SetBkMode(dc, OPAQUE);
    SetBkMode(dc, p.mode);
}

static LRESULT Coloured(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HDC dc = reinterpret_cast<HDC>(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    for (Piece& p : pieces) {
        if (p.asked == 0 && (p.hwnd == control || WindowFromDC(dc) == p.hwnd)) Note(p, message, dc, control);
    }
    if (control == label) {
        labelAskedAgain = true;
        SetTextColor(dc, RGB(255, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
    if (control == GetDlgItem(hwnd, kFragile)) {
        DestroyWindow(control);
        return 0;
    }
    if (control == bogus) return 0x1234;  // no brush
    if (control == yellow || control == pieces[4].hwnd || control == pieces[5].hwnd) {
        SetBkColor(dc, RGB(255, 255, 0));
        return reinterpret_cast<LRESULT>(yellowBrush);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// What DefWindowProcA puts in a DC set to other colours, and returns.
static void DefaultAnswer(HWND hwnd, UINT message)
{
    HDC dc = GetDC(hwnd);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetBkMode(dc, OPAQUE);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        DefWindowProcA(hwnd, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(pieces[0].hwnd)));
    COLORREF text = SetTextColor(dc, 0);
    COLORREF back = SetBkColor(dc, 0);
    int mode = SetBkMode(dc, OPAQUE);
    ReleaseDC(hwnd, dc);
    Journal("DefWindowProcA %s: returns %s; text %s, background %s, mode %s", MessageName(message), BrushName(brush),
            ColourName(text), ColourName(back), ModeName(mode));
}

static COLORREF PixelAt(HWND hwnd, HWND control, int dx, int dy)
{
    RECT frame;
    GetWindowRect(control, &frame);
    POINT at = {dx >= 0 ? frame.left + dx : frame.right + dx, dy >= 0 ? frame.top + dy : frame.bottom + dy};
    ScreenToClient(hwnd, &at);
    HDC dc = GetDC(hwnd);
    COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(hwnd, dc);
    return colour;
}

static void Edge(HWND hwnd, const char* name, HWND control)
{
    RECT frame, client;
    GetWindowRect(control, &frame);
    GetClientRect(control, &client);
    LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE), exStyle = GetWindowLongPtrA(control, GWL_EXSTYLE);
    Journal("%s: window %ld x %ld, client %ld x %ld; WS_EX_CLIENTEDGE kept %s, WS_BORDER %s", name,
            frame.right - frame.left, frame.bottom - frame.top, client.right, client.bottom,
            YesNo((exStyle & WS_EX_CLIENTEDGE) != 0), YesNo((style & WS_BORDER) != 0));
    int h = (frame.bottom - frame.top) / 2;
    Journal("%s: outer ring left COLOR_BTNSHADOW %s, right COLOR_BTNHIGHLIGHT %s; inner ring left COLOR_3DDKSHADOW %s, "
            "right COLOR_3DLIGHT %s",
            name, YesNo(PixelAt(hwnd, control, 0, h) == GetSysColor(COLOR_BTNSHADOW)),
            YesNo(PixelAt(hwnd, control, -1, h) == GetSysColor(COLOR_BTNHIGHLIGHT)),
            YesNo(PixelAt(hwnd, control, 1, h) == GetSysColor(COLOR_3DDKSHADOW)),
            YesNo(PixelAt(hwnd, control, -2, h) == GetSysColor(COLOR_3DLIGHT)));
}

static void Report(HWND hwnd)
{
    for (const Piece& p : pieces) {
        Journal("%s: asks %s; its own DC %s, lParam itself %s; text %s, background %s, mode %s", p.name,
                MessageName(p.asked), YesNo(p.ownDc), YesNo(p.itself), ColourName(p.text), ColourName(p.back),
                ModeName(p.mode));
    }
    const UINT messages[] = {WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT, WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORLISTBOX};
    for (UINT message : messages) DefaultAnswer(hwnd, message);
    labelAskedAgain = false;
    UpdateWindow(label);
    Journal("label asks again on UpdateWindow alone: %s", YesNo(labelAskedAgain));
    InvalidateRect(label, NULL, TRUE);
    UpdateWindow(label);
    Journal("label asks again on InvalidateRect and UpdateWindow: %s", YesNo(labelAskedAgain));
    labelAskedAgain = false;
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateWindow(label);
    Journal("label asks again on InvalidateRect of the window and UpdateWindow of the label: %s", YesNo(labelAskedAgain));
    Journal("yellow edit, near its right edge: %s", ColourName(PixelAt(hwnd, yellow, -6, 10)));
    Journal("red label, near its right edge: %s", ColourName(PixelAt(hwnd, label, -4, 10)));
    Journal("label left to DefWindowProcA, near its right edge: %s", ColourName(PixelAt(hwnd, pieces[6].hwnd, -4, 10)));
    Journal("label answered with a handle that is no brush, near its right edge: %s",
            ColourName(PixelAt(hwnd, bogus, -4, 10)));
    Journal("label destroyed by its parent as it asked: %s", YesNo(GetDlgItem(hwnd, kFragile) == NULL));
    Journal("check box given the yellow brush, near its right edge: %s", ColourName(PixelAt(hwnd, pieces[5].hwnd, -4, 10)));
    Journal("push button given the yellow brush, near its right edge: %s", ColourName(PixelAt(hwnd, pieces[4].hwnd, -6, 14)));
    Edge(hwnd, "edit with WS_EX_CLIENTEDGE", edged);
    Edge(hwnd, "label with WS_EX_CLIENTEDGE", edgedLabel);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        yellowBrush = CreateSolidBrush(RGB(255, 255, 0));
        label = Control(hwnd, 0, "STATIC", "Rouge", SS_LEFT, 10, 10, 150, 24);
        yellow = Control(hwnd, 0, "EDIT", "Jaune", WS_BORDER | ES_AUTOHSCROLL, 10, 44, 150, 24);
        pieces[0] = Fresh("red label", label);
        pieces[1] = Fresh("yellow edit", yellow);
        pieces[2] = Fresh("read-only edit", Control(hwnd, 0, "EDIT", "Lecture", WS_BORDER | ES_READONLY, 10, 78, 150, 24));
        pieces[3] = Fresh("disabled edit", Control(hwnd, 0, "EDIT", "Grise", WS_BORDER | WS_DISABLED, 10, 112, 150, 24));
        pieces[4] = Fresh("push button", Control(hwnd, 0, "BUTTON", "Bouton", BS_PUSHBUTTON, 180, 10, 100, 28));
        pieces[5] = Fresh("check box", Control(hwnd, 0, "BUTTON", "Case", BS_AUTOCHECKBOX, 180, 48, 100, 24));
        pieces[6] = Fresh("plain label", Control(hwnd, 0, "STATIC", "Simple", SS_LEFT, 180, 82, 100, 24));
        edged = Control(hwnd, WS_EX_CLIENTEDGE, "EDIT", "Creux", ES_AUTOHSCROLL, 10, 150, 150, 26);
        edgedLabel = Control(hwnd, WS_EX_CLIENTEDGE, "STATIC", "Creux", SS_LEFT, 180, 150, 100, 26);
        bogus = Control(hwnd, 0, "STATIC", "Sans pinceau", SS_LEFT, 300, 10, 120, 24);
        CreateWindowExA(0, "STATIC", "Fragile", WS_CHILD | WS_VISIBLE, 300, 44, 120, 24, hwnd,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFragile)), NULL, NULL);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return Coloured(hwnd, uMsg, wParam, lParam);
    case WM_LBUTTONDOWN:
        Report(hwnd);
        return 0;
    case WM_DESTROY:
        DeleteObject(yellowBrush);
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
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    classe.lpszClassName = "COLOURED CONTROLS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("COLOURED CONTROLS", "Couleurs", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
