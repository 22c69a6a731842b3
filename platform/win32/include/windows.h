// The subset of the Windows API that the windowed examples use, declared with
// the real names, values and signatures, so that a program that builds
// against this header builds unchanged against the Windows SDK.
// Implemented by the win32 library of platform/win32 (see the maintainers
// section of the README). Grouped by area, as Windows splits them.
#pragma once

// A resource script (RC_INVOKED) sees the values only, never the C declarations.
#ifndef RC_INVOKED
#include <stddef.h>
#include <stdint.h>
#include <string.h>  // memset, for ZeroMemory
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------------ base types

// x86-64 has a single calling convention: the macros only mark the API.
#define WINAPI
#define WINAPIV
#define CALLBACK

#ifndef RC_INVOKED
// A plain int, so that C and C++ agree on its size. A true result may be any nonzero value: test
// it against FALSE or with !, not with == TRUE.
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;  // 32 bits, as on Windows (unsigned long there)
// Fixed at 32 bits because a long has 64 on x86-64 Linux. The structures rely on it: a RECT of
// four LONG values has 16 bytes and BITMAPINFOHEADER has 40, as its biSize expects.
typedef int32_t LONG;
typedef unsigned int UINT;
typedef WORD ATOM;
typedef char CHAR;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef void* LPVOID;
typedef void* HANDLE;

// These integers are as wide as a pointer, 8 bytes on x86-64, so a pointer or handle cast to one
// and back is unchanged. An int or a LONG would lose the upper half.
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;

// WPARAM is unsigned and LPARAM signed, which matters when a narrower value is widened into them:
// the int -1 fills the upper 32 bits of both, while the DWORD 0xFFFFFFFF leaves them zero.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
#endif

#define FALSE 0
#define TRUE 1
#define MAX_PATH 260

// Each handle is a pointer to its own incomplete type, so that handles of
// different kinds do not mix without a cast.
#define DECLARE_HANDLE(name) \
    struct name##__ {        \
        int unused;          \
    };                       \
    typedef struct name##__* name

#ifndef RC_INVOKED
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HACCEL);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HRGN);
// As a void pointer it takes an HPEN, HBRUSH, HFONT or HBITMAP without a cast, so SelectObject and
// DeleteObject serve them all. In C++ the way back, from SelectObject's result to an HPEN, needs a
// cast.
typedef void* HGDIOBJ;
// The same type as HICON, so the compiler accepts a cursor where an icon is wanted and the
// reverse.
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
#endif

// The cast to DWORD_PTR lets a pointer-sized value through before the mask. For 0x00120034, LOWORD
// gives 0x0034 and HIWORD 0x0012; bits above the 32nd are dropped. Both results are unsigned, so a
// mouse coordinate taken from lParam needs a further cast to short: 0xFFFF is 65535 here, but
// means -1.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
// The first argument is the low half: MAKELONG(2, 1) is 0x00010002. The high half becomes a DWORD
// before the shift, since a WORD would be promoted to int and 0x8000 << 16 does not fit an int.
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
// MAKELONG's result is signed, so it passes through DWORD before it is widened. Without that step
// MAKELPARAM(0, 0x8000) would give 0xFFFFFFFF80000000 in place of 0x80000000.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))

// Carries a 16-bit number in a string pointer: 101 becomes the address 0x65, which must never be
// read as text. A function that takes such a name has to test it with IS_INTRESOURCE first.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

#ifndef RC_INVOKED
typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

// ------------------------------------------------- windows and messages (USER32)

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// By the API's convention right and bottom lie just outside the area, so the width is right - left
// with nothing added: {10, 10, 30, 20} is 20 wide and 10 high, and touches {30, 10, 50, 20}
// without overlap.
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE;

// There is no size member to check, and an unset handle or pointer would be taken as real: clear
// the structure first. lpszMenuName may hold a MAKEINTRESOURCEA number in place of a text.
typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA;

// cbSize must be sizeof(WNDCLASSEXA), 80 on x86-64 where WNDCLASSA has 72. The two cannot stand in
// for each other: here style lies at offset 4, after cbSize, but in WNDCLASSA at offset 0.
typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA;

// WM_CREATE's lParam points to one of these, and lpCreateParams is the lpParam given to
// CreateWindowExA. Use the members by name: cy comes before cx and y before x, the reverse of that
// function's parameters.
typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Milliseconds on a 32-bit clock that wraps after about 49.7 days. Subtract two times as DWORD
    // values and the wrap does no harm: 5 - 0xFFFFFFFB is 10.
    DWORD time;
    POINT pt;
} MSG, *LPMSG;
#endif

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_VISIBLE 0x10000000L
// Two bits, one of which is WS_BORDER (0x00800000). A test for a title bar must therefore be
// (style & WS_CAPTION) == WS_CAPTION; a mere nonzero result is also true of a window with a border
// alone.
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_CHILD 0x40000000L
#define WS_DISABLED 0x08000000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
// WS_GROUP and WS_TABSTOP have the same bits as WS_MINIMIZEBOX and WS_MAXIMIZEBOX. They speak of
// controls in a dialog box, the others of a window with a title bar, so the kind of window decides
// the meaning.
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// The bits add up to 0x00CF0000. To take the user's means of sizing away, clear them from the sum:
// WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX) is 0x00CA0000.
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_EX_CLIENTEDGE 0x00000200L  // a sunken edge of 2 pixels around a child window's client area

// The cast gives the smallest int, -2147483648, which no real position or size uses, so it can
// share a parameter with them.
#define CW_USEDEFAULT ((int)0x80000000)

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// Each flag makes SetWindowPos ignore some of its arguments: the size, the position, or
// hWndInsertAfter. To move a window alone, pass SWP_NOSIZE | SWP_NOZORDER, and the zeros given for
// cx and cy do not shrink it.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004

#define HWND_TOP ((HWND)0)

#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SETCURSOR 0x0020
#define WM_GETMINMAXINFO 0x0024
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_CONTEXTMENU 0x007B
#define WM_SETICON 0x0080
#define WM_NCDESTROY 0x0082
#define WM_NCHITTEST 0x0084
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
// The three WM_SYS messages are the plain key messages plus 4, sent for keys pressed with Alt and
// for F10. A window procedure that handles one should still pass it to DefWindowProcA, or Alt+F4
// and the menu keys stop working.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MOUSEMOVE 0x0200
// The messages go in threes, down, up and double click, for the left, right and middle buttons.
// The double click arrives in place of the second down message, and only in a class registered
// with CS_DBLCLKS.
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CAPTURECHANGED 0x0215
#define WM_MOUSELEAVE 0x02A3
#define WM_USER 0x0400  // the first of the messages a window class defines for its own use
#define WM_APP 0x8000  // the first of the messages a program defines for its own use

// These come in WM_SIZE's wParam and are not ShowWindow's SW_ values: 2 means maximised here, but
// SW_SHOWMINIMIZED there.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define WHEEL_DELTA 120
// The cast to short brings back the sign that HIWORD drops: a wParam of 0xFF880000 gives 0xFF88,
// 65416 unsigned, and then -120, one notch towards the user. A fine wheel may send less than
// WHEEL_DELTA, so add the amounts up before dividing.
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))

// WM_NCHITTEST's answers: where a point of the screen is on the window.
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
// The eight sizing edges and corners run from 10 to 17 without a gap, so a test from HTLEFT to
// HTBOTTOMRIGHT covers them all.
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTCLOSE 20

#define TME_LEAVE 0x00000002
#define TME_CANCEL 0x80000000

#ifndef RC_INVOKED
// cbSize must hold the structure's size, 24 on x86-64. A TME_LEAVE request serves once: after
// WM_MOUSELEAVE the window has to ask again, usually at its next WM_MOUSEMOVE.
typedef struct tagTRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
} TRACKMOUSEEVENT, *LPTRACKMOUSEEVENT;

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);
// Returns the window that held the capture before, not a success value. Pair it with
// ReleaseCapture, and drop any drag in progress at WM_CAPTURECHANGED, since another window may
// take the capture first.
HWND WINAPI SetCapture(HWND hWnd);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
#endif

// Zero, the absence of PM_REMOVE: the message stays in the queue, so a loop that peeks this way
// without removing it finds the same one again.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define ICON_SMALL 0
#define ICON_BIG 1

// GetWindowLongPtrA's indexes.
#define GWLP_WNDPROC (-4)
// The indexes are negative because those from 0 up are byte offsets into the cbWndExtra bytes of
// the window. Values that hold a pointer, such as GWLP_WNDPROC and GWLP_USERDATA, need the LongPtr
// functions: GetWindowLongA returns a 32-bit LONG.
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)

// The system colours: GetSysColor's indexes; an index + 1, cast to HBRUSH,
// stands for its brush (a class background, FillRect).
#define COLOR_SCROLLBAR 0
// The brush form adds 1 because COLOR_SCROLLBAR is 0 and would otherwise look like a null brush: a
// white window background is usually (HBRUSH)(COLOR_WINDOW + 1), the value 6.
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP COLOR_BACKGROUND
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_BTNHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
// 25 has no name here, so the indexes from 0 to 30 are not a range to loop over without a gap.
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

#ifndef RC_INVOKED
DWORD WINAPI GetSysColor(int nIndex);
HBRUSH WINAPI GetSysColorBrush(int nIndex);

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass);
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx);
// The window procedure runs before this returns: it gets WM_CREATE during the call, when a
// variable meant to receive the result is not yet set, so it must use its own hWnd parameter. For
// a child window hMenu is no menu but the control's identifier, cast to HMENU.
HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam);
#endif
// A macro, not a function: it has no address, and it supplies 0 as the extended style. A window
// that needs WS_EX_CLIENTEDGE must call CreateWindowExA itself.
#define CreateWindowA(lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu, hInstance, \
                      lpParam)                                                                               \
    CreateWindowExA(0L, lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu, hInstance, lpParam)
#ifndef RC_INVOKED
// The result tells whether the window was visible before, not whether the call worked: the first
// call on a new hidden window gives FALSE.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
BOOL WINAPI UpdateWindow(HWND hWnd);
BOOL WINAPI DestroyWindow(HWND hWnd);
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString);
// nMaxCount counts the terminating null. To read a whole text, allocate GetWindowTextLengthA's
// result plus 1 and pass that size; a shorter buffer gets a cut text.
int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int WINAPI GetWindowTextLengthA(HWND hWnd);
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex);
// Returns the former value. With GWLP_WNDPROC, keep it: the new procedure has to hand the messages
// it does not treat to CallWindowProcA with that pointer, or the control loses its own behaviour.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex);
LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong);
LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI IsWindow(HWND hWnd);
BOOL WINAPI IsWindowVisible(HWND hWnd);
BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd);
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);
BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
// Turns a wanted client area into the frame around it. Starting from {0, 0, 640, 480}, left and
// top usually become negative, so the size to give CreateWindowExA is right - left by bottom -
// top, not right by bottom.
BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu);
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);

// WM_GETMINMAXINFO's lParam: the maximised frame and its place, and the
// smallest and largest frames the user may size the window to.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

// Returns 0 at WM_QUIT, which ends the loop, and may return -1 on an error. A loop on > 0 stops at
// both, while one that tests for any nonzero value would go on with an unfilled MSG.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
// Does not wait, and returns FALSE when the queue is empty. WM_QUIT arrives as an ordinary message
// here, so the caller must look for it in lpMsg->message.
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Posts WM_CHAR for a key message, so it has to run before DispatchMessageA. TranslateAcceleratorA
// and IsDialogMessageA go before both, and a message they report as treated must not be dispatched
// again.
BOOL WINAPI TranslateMessage(const MSG* lpMsg);
LRESULT WINAPI DispatchMessageA(const MSG* lpMsg);
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Only asks the message loop to end: the call returns at once and GetMessageA gives 0 later, with
// nExitCode in the message's wParam, which WinMain then returns.
void WINAPI PostQuitMessage(int nExitCode);
// Puts the message in the queue and returns before it is treated, so lParam must not point to a
// local variable. SendMessageA waits for the window procedure's answer, and such a pointer stays
// valid throughout.
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
#endif

// ------------------------------------------------------------ controls (USER32)
// The predefined classes "BUTTON", "EDIT", "STATIC", "LISTBOX" and "COMBOBOX", created as child
// windows (WS_CHILD) with their identifier in hMenu.

#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
// The button kinds are numbers, not separate bits: 9 also contains the 1 of BS_DEFPUSHBUTTON.
// Compare the kind as a whole, and do not join two kinds with |.
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L

// Notifications come to the parent in WM_COMMAND: the code in HIWORD(wParam), the control's
// identifier in LOWORD(wParam), its window in lParam. A menu choice also has 0 in the high word,
// the same as BN_CLICKED, but its lParam is 0.
#define BN_CLICKED 0
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001

#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_READONLY 0x0800L
#define ES_NUMBER 0x2000L

// EN_UPDATE and EN_MAXTEXT come with the others whether a program names them or not.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
// A single-line field also sends this when the program sets its text. A handler that rewrites the
// field calls itself again through that change, unless a flag or a comparison stops it.
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501
#define EM_GETSEL 0x00B0
// wParam is the first character and lParam the one after the last; 0 and -1 select the whole text.
// EM_REPLACESEL then replaces what is selected, or inserts at the caret when nothing is.
#define EM_SETSEL 0x00B1
#define EM_GETLINECOUNT 0x00BA
#define EM_REPLACESEL 0x00C2
#define EM_SETLIMITTEXT 0x00C5

#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L

// The list box ("LISTBOX"): LB_ messages return LB_ERR for a bad index,
// LB_ERRSPACE when the list cannot grow.
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)
// Negative because 0 is a valid index. Keep the result in a signed type: as an unsigned number, -1
// passes a test for >= 0 and looks like a very large index.
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
// Returns the index the string received, which in an LBS_SORT list need not be the last. Use that
// index for LB_SETITEMDATA. LB_INSERTSTRING puts the string where it is told, without sorting.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
// Carries no buffer size, so the receiver cannot cut the text: ask LB_GETTEXTLEN first and provide
// one byte more for the terminating null. CB_GETLBTEXT and CB_GETLBTEXTLEN go together in the same
// way.
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_FINDSTRINGEXACT 0x01A2
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// The combo box ("COMBOBOX"): an edit field (a static one for
// CBS_DROPDOWNLIST) above a list, always shown (CBS_SIMPLE) or dropped
// down. CBN_SETFOCUS, CBN_KILLFOCUS and CBN_EDITUPDATE (before each
// CBN_EDITCHANGE) come with the others whether a program names them or not.
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
// The three kinds share two bits, and 3 contains both others. Recognise this one with (style & 3)
// == CBS_DROPDOWNLIST; style & CBS_DROPDOWN is also nonzero for it.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_SORT 0x0100L
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define CB_LIMITTEXT 0x0141
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CBN_SELCHANGE 1
// These codes overlap the list box's with other meanings: 4 is LBN_SETFOCUS there and
// CBN_KILLFOCUS here. A WM_COMMAND handler must therefore look at the control's identifier before
// the code.
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
// Sent to a control's parent as the control is drawn, with the control's
// device context in wParam and the control in lParam; the brush returned
// paints its background.
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSTATIC 0x0138

#ifndef RC_INVOKED
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem);
int WINAPI GetDlgCtrlID(HWND hWnd);
BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString);
UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax);
// 0 may be a number or a failure, which lpTranslated tells apart. The result is unsigned even when
// bSigned is TRUE: -5 comes back as 4294967291 and has to be cast to int.
UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton);
BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
BOOL WINAPI IsWindowEnabled(HWND hWnd);
HWND WINAPI GetParent(HWND hWnd);
HWND WINAPI SetFocus(HWND hWnd);
HWND WINAPI GetFocus(void);
BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg);
#endif

// ------------------------------------------------------------ keyboard (USER32)

#define VK_LBUTTON 0x01
// The letters and the digits of the main keyboard have no names here: their codes are those of the
// characters, 'A' (0x41) to 'Z' and '0' (0x30) to '9'. A lower-case letter does not work: 'a' is
// 0x61, which is VK_NUMPAD1.
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
// The ten codes follow each other, so the digit is the code minus VK_NUMPAD0: 0x67 - 0x60 is 7.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_8 0xDF
#define VK_OEM_102 0xE2
#define VK_PACKET 0xE7

// -------------------------------------------------------------- timers (USER32)

#ifndef RC_INVOKED
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// WM_TIMER carries the identifier in wParam and comes when the queue has nothing more urgent, so
// ticks may be late or merged: measure time with GetTickCount instead of counting them. Setting
// the same identifier again for a window replaces its timer.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent);
#endif

// --------------------------------------------------- icons and cursors (USER32)

#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_ERROR MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_WARNING MAKEINTRESOURCEA(32515)
#define IDI_INFORMATION MAKEINTRESOURCEA(32516)
#define IDC_ARROW MAKEINTRESOURCEA(32512)
// The IDI_ and IDC_ names share numbers: 32513 is IDI_ERROR for LoadIconA and IDC_IBEAM for
// LoadCursorA. The compiler cannot catch a mix-up, since the names and the handles have the same
// types.
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEA(32650)
#define IDC_HELP MAKEINTRESOURCEA(32651)

#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x00000000
#define IMAGE_CURSOR 2
#define LR_LOADFROMFILE 0x00000010

#ifndef RC_INVOKED
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
// type chooses the kind, IMAGE_BITMAP (0, defined with the bitmaps), IMAGE_ICON or IMAGE_CURSOR;
// another value gives NULL. For an icon, LR_LOADFROMFILE makes name a path, hInst must otherwise
// be the program's own, and a cx or cy above 1024 gives NULL.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad);
HCURSOR WINAPI SetCursor(HCURSOR hCursor);
HCURSOR WINAPI GetCursor(void);
int WINAPI ShowCursor(BOOL bShow);
BOOL WINAPI GetCursorPos(LPPOINT lpPoint);
#endif

// ---------------------------------------------------------------- menus (USER32)

#define MF_STRING 0x00000000L
// These names are 0, so they cannot be tested with &: an item is enabled when its MF_GRAYED and
// MF_DISABLED bits are both clear, and a number is a command identifier when MF_BYPOSITION is
// absent.
#define MF_ENABLED 0x00000000L
#define MF_UNCHECKED 0x00000000L
#define MF_BYCOMMAND 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_CHECKED 0x00000008L
// Changes the meaning of uIDNewItem in AppendMenuA and InsertMenuA: it is then the submenu's
// handle, which is why that parameter is a UINT_PTR and not a UINT.
#define MF_POPUP 0x00000010L
#define MF_SEPARATOR 0x00000800L
#define MF_BYPOSITION 0x00000400L
// The types and states of a MENUEX template's items.
#define MFT_STRING 0x00000000L
#define MFT_SEPARATOR 0x00000800L
#define MFS_ENABLED 0x00000000L
// Both MF_GRAYED and MF_DISABLED, 1 | 2.
#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED 0x00000008L
// A check mark drawn as a bullet (CheckMenuRadioItem).
#define MFT_RADIOCHECK 0x00000200L
// TrackPopupMenu's flags: the menu's alignment on the point, the button
// that chooses, and what the choice gives.
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_NONOTIFY 0x0080L
// Makes TrackPopupMenu's BOOL result the identifier chosen, or 0 for none: do not compare it with
// TRUE, which would match identifier 1 alone.
#define TPM_RETURNCMD 0x0100L

#ifndef RC_INVOKED
HMENU WINAPI CreateMenu(void);
HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName);
HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos);
int WINAPI GetMenuItemCount(HMENU hMenu);
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags);
UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
// Returns the item's former state, not success; a missing item gives -1, which is 0xFFFFFFFF in
// this unsigned type, so a test for < 0 never sees it.
DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu);
HMENU WINAPI GetMenu(HWND hWnd);
BOOL WINAPI DrawMenuBar(HWND hWnd);
BOOL WINAPI DestroyMenu(HMENU hMenu);
BOOL WINAPI InsertMenuA(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL WINAPI ModifyMenuA(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
// Takes the item out but leaves its submenu alive for another use; the caller must then keep the
// handle or destroy it. DeleteMenu destroys the submenu with the item.
BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
BOOL WINAPI CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags);

typedef struct tagTPMPARAMS {
    UINT cbSize;
    RECT rcExclude;
} TPMPARAMS, *LPTPMPARAMS;
BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect);
BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm);
#endif

// ------------------------------------------------ keyboard accelerators (USER32)

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

#ifndef RC_INVOKED
// With FVIRTKEY in fVirt, key is a virtual key code, else a character. Ctrl+S is {FVIRTKEY |
// FCONTROL, 'S', command}, with fVirt equal to 0x09. Without FVIRTKEY, 'S' and 's' are different
// keys.
typedef struct tagACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
} ACCEL, *LPACCEL;

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL paccel, int cAccel);
int WINAPI CopyAcceleratorTableA(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries);
BOOL WINAPI DestroyAcceleratorTable(HACCEL hAccel);
int WINAPI TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);
HACCEL WINAPI LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName);
#endif

// --------------------------------------------------------- message boxes (USER32)

#define MB_OK 0x00000000L
// The button sets are numbers, as the icons are, so take one of each: MB_OKCANCEL | MB_YESNO is 5,
// which is MB_RETRYCANCEL. Across groups | is right: MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is
// 0x124.
#define MB_OKCANCEL 0x00000001L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L

#define IDOK 1
// In a dialog box, IsDialogMessageA's keyboard handling turns Escape into a WM_COMMAND with this
// identifier, so the procedure must treat it even when no button bears it.
#define IDCANCEL 2
#define IDRETRY 4
#define IDYES 6
#define IDNO 7

#ifndef RC_INVOKED
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
BOOL WINAPI MessageBeep(UINT uType);

// ----------------------------------------------------------- painting (USER32)

typedef DWORD COLORREF;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
// Marks the area to paint as valid, which ends the request. A WM_PAINT handler that neither calls
// it nor passes the message to DefWindowProcA gets WM_PAINT again and again. EndPaint must follow
// with the same structure.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// For drawing outside WM_PAINT. Give it back with ReleaseDC, not with DeleteDC, which is for those
// made by CreateCompatibleDC.
HDC WINAPI GetDC(HWND hWnd);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
HWND WINAPI WindowFromDC(HDC hDC);
#endif

// ScrollWindowEx's flags, and the kinds of region it returns (GDI32's).
#define SW_INVALIDATE 0x0002
#define SW_ERASE 0x0004
#define ERROR 0
// These region names are defined again with the regions below. The repetition is accepted because
// both definitions are identical; change one and the other must follow.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#ifndef RC_INVOKED
BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect);
int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                          LPRECT prcUpdate, UINT flags);
#endif

// --------------------------------------------------------------- drawing (GDI32)

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
// Red is the low byte: RGB(10, 20, 30) is 0x001E140A, from which the three macros take back 0x0A,
// 0x14 and 0x1E. RGB casts each part to BYTE, so 256 becomes 0 and does not spill into the next
// colour.
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
// RGB leaves the top byte 0, so no colour it makes can equal this value.
#define CLR_INVALID 0xFFFFFFFF

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// GetDeviceCaps's indexes, and its TECHNOLOGY of a display.
#define TECHNOLOGY 0
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define DT_RASDISPLAY 1

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

#define TRANSPARENT 1
#define OPAQUE 2

#define R2_NOT 6
#define R2_XORPEN 7
// Mixes the pen with what is there so that a second drawing removes the first: ~(p ^ ~(p ^ d)) is
// d. With a black pen the first pass gives ~d, the inverse, which suits a rubber band.
#define R2_NOTXORPEN 10
#define R2_COPYPEN 13

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_FONT 6
#define OBJ_BITMAP 7

#define BS_SOLID 0
// This prefix also names button styles, where 1 is BS_DEFPUSHBUTTON. These values go into
// LOGBRUSH's lbStyle, never into a window style.
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2

#define ALTERNATE 1
#define WINDING 2

#ifndef RC_INVOKED
HGDIOBJ WINAPI GetStockObject(int i);
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color);
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
// Returns the object it replaces. Keep it and select it back before DeleteObject, because an
// object still selected must not be deleted, and the old one would otherwise be lost.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
BOOL WINAPI DeleteObject(HGDIOBJ ho);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2);
BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
// Draws from the current position up to the end point without its pixel, then makes that point the
// current position, so joined lines do not draw the shared pixel twice.
BOOL WINAPI LineTo(HDC hdc, int x, int y);
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
int WINAPI SetROP2(HDC hdc, int rop2);
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type);

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH;

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt);
int WINAPI GetDeviceCaps(HDC hdc, int index);
// The kind of handle decides what pv must point to: LOGPEN, LOGBRUSH, LOGFONTA or BITMAP, with c
// as that structure's size. The void pointer means the compiler cannot check the match.
int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv);
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt);
BOOL WINAPI PolylineTo(HDC hdc, const POINT* apt, DWORD cpt);
BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt);
// Takes the start point, then three points a curve: two curves need 7. PolyBezierTo starts from
// the current position, so the same two need 6.
BOOL WINAPI PolyBezier(HDC hdc, const POINT* apt, DWORD cpt);
BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt);
int WINAPI SetPolyFillMode(HDC hdc, int mode);
#endif

// ------------------------------------------------------------------ text (GDI32)

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Takes effect together with DT_SINGLELINE; on text of several lines it does not centre anything.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
// Measures without drawing: DrawTextA changes the rectangle to fit the text. Call it once with
// this flag, place the rectangle, then call again without it.
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// Contains TA_RIGHT's bit, as TA_BASELINE contains TA_BOTTOM's, so compare the whole field: (align
// & 6) == TA_CENTER.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define GDI_ERROR 0xFFFFFFFFL

#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_ULTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_DEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD 800
#define FW_HEAVY 900
#define FW_BLACK 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
// The family fills the high four bits and the pitch the low ones: VARIABLE_PITCH | FF_SWISS is
// 0x22. Mask with 0xF0 before comparing the family.
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// tmPitchAndFamily's low bits (TMPF_FIXED_PITCH is set for a variable-pitch font).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

#ifndef RC_INVOKED
typedef struct tagLOGFONTA {
    // Negative for the height of the characters, positive for that of the cell, which includes the
    // internal leading. For a size in points use -MulDiv(points, GetDeviceCaps(hdc, LOGPIXELSY),
    // 72): 12 points at 96 dots per inch give -16.
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;

typedef struct tagTEXTMETRICA {
    // The ascent plus the descent. The step from one line to the next is tmHeight +
    // tmExternalLeading, as the external leading lies outside the height.
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c);
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format);
BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl);
HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName);
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf);
BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm);
int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName);
UINT WINAPI SetTextAlign(HDC hdc, UINT align);
UINT WINAPI GetTextAlign(HDC hdc);

// ------------------------------------------------------------- strings (USER32, KERNEL32)

int WINAPIV wsprintfA(LPSTR unnamedParam1, LPCSTR unnamedParam2, ...);
int WINAPI lstrlenA(LPCSTR lpString);
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);
LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2);
LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2);

// ------------------------------------------------------------ time (KERNEL32)

DWORD WINAPI GetTickCount(void);
void WINAPI Sleep(DWORD dwMilliseconds);

// --------------------------------------------------------------- modules (KERNEL32)

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);
DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// --------------------------------------------------------------- results (COM)

typedef LONG HRESULT;
#endif

#define S_OK ((HRESULT) 0L)
#define E_FAIL ((HRESULT) 0x80004005L)
#define FACILITY_WIN32 7
// Packs an error code into a failure: 3 gives 0x80070003, and 1223 (0x4C7) gives 0x800704C7. Zero
// stays S_OK, and a value already negative as an HRESULT passes unchanged. The argument is written
// several times, so it must have no side effects.
#define HRESULT_FROM_WIN32(x) \
    ((HRESULT) (x) <= 0 ? (HRESULT) (x) : (HRESULT) (((x) & 0x0000FFFF) | (FACILITY_WIN32 << 16) | 0x80000000))

#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_CANCELLED 1223L

// ------------------------------------------------------ bitmaps (GDI32, USER32)

#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
// The first step of drawing a shape with a transparent ground: a mask, white outside and black
// inside, blackens the shape's place. SRCPAINT then adds the picture, whose ground must be black
// so that it leaves the rest as it is.
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define DSTINVERT 0x00550009
#define PATCOPY 0x00F00021
#define PATINVERT 0x005A0049
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3

#define BI_RGB 0L
#define DIB_RGB_COLORS 0

#define IMAGE_BITMAP 0
#define LR_CREATEDIBSECTION 0x00002000

#ifndef RC_INVOKED
typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP;

// Blue comes first in memory, the reverse of a COLORREF, whose low byte is red: copy the parts one
// by one, since a cast would swap red and blue.
typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // Positive for rows stored from the bottom up, negative from the top down. Each row is padded
    // to a multiple of 4 bytes, ((width * bits + 31) / 32) * 4: 10 pixels of 24 bits take 32
    // bytes, not 30.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // The first entry of a table whose length depends on the format. With 256 colours the whole
    // needs 40 + 256 * 4 = 1064 bytes, while sizeof(BITMAPINFO) is 44, so allocate it by hand.
    RGBQUAD bmiColors[1];
} BITMAPINFO;

// As stored in a .bmp file: packed, 14 bytes.
#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    // Lies at offset 2 thanks to the packing. With the usual alignment it would move to offset 4
    // and the structure would grow to 16 bytes, so reading it straight from a file would put wrong
    // values in the members.
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)

HDC WINAPI CreateCompatibleDC(HDC hdc);
BOOL WINAPI DeleteDC(HDC hdc);
// Pass the window's device context, not a fresh one from CreateCompatibleDC: that one starts with
// a bitmap of one bit per pixel, and the new bitmap would be monochrome like it.
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits);
// The pixels at *ppvBits belong to the bitmap: do not free them, and do not use them after
// DeleteObject.
HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD offset);
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                       int hSrc, DWORD rop);
int WINAPI SetStretchBltMode(HDC hdc, int mode);
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName);
#endif
// ---------------------------------------------------------- dialog boxes (USER32)
// Dialog boxes from DIALOG and DIALOGEX templates of the resource script.

#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_CENTER 0x0800L

#define WM_INITDIALOG 0x0110
// A dialog box's window longs (Get/SetWindowLongPtrA).
#define DWLP_MSGRESULT 0
// Skips the message result and the procedure's pointer: 0 + 8 + 8 is 16 on x86-64. DLGPROC is
// declared further down, which is fine because a macro's names are looked up where it is used.
#define DWLP_USER (DWLP_MSGRESULT + sizeof(LRESULT) + sizeof(DLGPROC))

#ifndef RC_INVOKED
// Unlike a WNDPROC it answers whether it treated the message, and does not call DefWindowProcA for
// the rest. A real result for the sender goes into DWLP_MSGRESULT, with TRUE returned.
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam);
// Returns at once, with the box still open. The program's own loop must pass messages to
// IsDialogMessageA for Tab and Enter to work, and the box is closed with DestroyWindow, as
// EndDialog is for DialogBoxParamA.
HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam);
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult);
BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect);
LONG WINAPI GetDialogBaseUnits(void);
LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
#endif
#define DialogBoxA(hInstance, lpTemplate, hWndParent, lpDialogFunc) \
    DialogBoxParamA(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0L)
#define CreateDialogA(hInstance, lpName, hWndParent, lpDialogFunc) \
    CreateDialogParamA(hInstance, lpName, hWndParent, lpDialogFunc, 0L)
// ---------------------------------------------------------- scroll bars (USER32)
// The bars of a window with WS_VSCROLL or WS_HSCROLL (SB_VERT, SB_HORZ) and
// the "SCROLLBAR" control (SB_CTL).

#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
// HIWORD(wParam) carries 16 bits of the position: 100000 arrives as 34464. For longer ranges read
// nTrackPos through GetScrollInfo with SIF_TRACKPOS.
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
// 0x17, without SIF_DISABLENOSCROLL, which is no value to read or set but asks for a bar to be
// greyed rather than hidden.
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT

#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L

#ifndef RC_INVOKED
typedef int* LPINT;

typedef struct tagSCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

// Moves the thumb but not the window's content: the program scrolls or repaints that itself.
// Without it in the WM_VSCROLL handler, the thumb goes back when the user lets go.
int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw);
BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi);
int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int WINAPI GetScrollPos(HWND hWnd, int nBar);
BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow);
BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows);
#endif

// ------------------------------------------------------------------------- shell
// (SHELL32 is declared in shellapi.h, which includes this header.)

// ------------------------------------------------------------ arithmetic (KERNEL32)

#ifndef RC_INVOKED
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);
#endif

// ------------------------------------------------------------- memory (KERNEL32)

#define ZeroMemory(Destination, Length) memset((Destination), 0, (Length))

// ---------------------------------------------------------- directories (KERNEL32)

#ifndef RC_INVOKED
DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);
#endif

// ------------------------------------------------------ version information (VERSIONINFO)

#define VS_VERSION_INFO 1
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VOS_NT_WINDOWS32 0x00040004L
#define VFT_APP 0x00000001L
#define VFT2_UNKNOWN 0x00000000L

// ------------------------------------------------------- system metrics (USER32)

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_SWAPBUTTON 23
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CMOUSEBUTTONS 43
#define SM_CXSMICON 49
#define SM_CYSMICON 50

#ifndef RC_INVOKED
int WINAPI GetSystemMetrics(int nIndex);
#endif

// ----------------------------------------------------------- rectangles (USER32)

#ifndef RC_INVOKED
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
BOOL WINAPI SetRectEmpty(LPRECT lprc);
BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc);
// Moves every side outwards, so the size grows by twice the amount: {10, 10, 20, 20} by 2 and 3
// becomes {8, 7, 22, 23}. Negative amounts shrink it.
BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy);
BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy);
// {0, 0, 10, 10} and {5, 5, 20, 20} give {5, 5, 10, 10}. Without a common area, edges that merely
// touch included, it returns FALSE and an empty rectangle.
BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL WINAPI SubtractRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
// Counts the left and top edges as inside and the right and bottom ones as outside, so a point on
// the border of two adjoining rectangles is in one of them.
BOOL WINAPI PtInRect(const RECT* lprc, POINT pt);
BOOL WINAPI IsRectEmpty(const RECT* lprc);
BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2);
#endif

// -------------------------------------------------------------- regions (GDI32)

#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#define HGDI_ERROR ((HGDIOBJ) (LONG_PTR) -1)

#ifndef RC_INVOKED
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect);
HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2);
HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect);
// hrgnDst must already be a region, for example CreateRectRgn(0, 0, 0, 0), since its content is
// replaced and no handle is made. RGN_DIFF depends on the order: hrgnSrc1 less hrgnSrc2.
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
int WINAPI OffsetRgn(HRGN hrgn, int x, int y);
int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc);
BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y);
BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect);
BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2);
BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr);
BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn);
BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h);
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn);
int WINAPI GetClipBox(HDC hdc, LPRECT lprect);
// Works on a copy, so the caller still owns hrgn and must delete it. A null region removes the
// clipping.
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn);
int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode);
#endif

// ------------------------------------------------------------------ entry point

// The program defines it; the layer's main calls it.
#ifndef RC_INVOKED
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
#endif

#ifdef __cplusplus
}
#endif

// ------------------------------------------------- common dialogs (COMDLG32)
// (declared in commdlg.h, which windows.h includes, as the SDK's does)
#if !defined(RC_INVOKED) && !defined(WIN32_LEAN_AND_MEAN)
#include <commdlg.h>
#endif
