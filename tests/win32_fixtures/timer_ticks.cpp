// timer_ticks: SetTimer and KillTimer, with and without a TIMERPROC; WM_TIMER
// comes after posted messages and is never queued twice for one timer; a
// killed timer ticks no more. The window closes itself.
// Actions: none.
// Journal: what the calls return, then the ticks counted, never timed: the
// order in which two timers interleave is the clock's, so each one's ticks
// are journaled together at the end. Normalisation: none.
#include <windows.h>

#include "journal.h"

static const UINT_PTR kPlain = 1;   // WM_TIMER to the window procedure
static const UINT_PTR kCalled = 2;  // its TIMERPROC called by DispatchMessageA
static const UINT_PTR kLast = 3;    // started once both are killed
static int plainTicks = 0;
static int calledTicks = 0;
static int lastTicks = 0;
static int ticksAfterKill = 0;
static bool posted = false;
static bool timerBeforePosted = false;
static bool procGotItsArguments = true;
static BOOL killedPlain, killedPlainAgain, killedCalled;
static HWND window;

static void StartLastOnceBothKilled(HWND hwnd)
{
    if (plainTicks >= 3 && calledTicks >= 3 && lastTicks == 0) {
        Journal("SetTimer(3) -> %u", static_cast<unsigned>(SetTimer(hwnd, kLast, 50, NULL)));
        lastTicks = -1;  // started, no tick yet
    }
}

static void CALLBACK Called(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime)
{
    (void) dwTime;
    if (hwnd != window || uMsg != WM_TIMER || idEvent != kCalled) procGotItsArguments = false;
    calledTicks++;
    if (calledTicks == 3) killedCalled = KillTimer(hwnd, kCalled);
    if (calledTicks > 3) ticksAfterKill++;
    StartLastOnceBothKilled(hwnd);
}

static void Tick(HWND hwnd, WPARAM id, LPARAM lParam)
{
    if (posted) timerBeforePosted = true;
    if (id == kPlain) {
        if (lParam != 0) Journal("WM_TIMER 1 with lParam %ld", static_cast<long>(lParam));
        plainTicks++;
        if (plainTicks == 1) {
            // Five periods asleep: the timer is due, yet a message posted now comes first.
            Sleep(200);
            PostMessageA(hwnd, WM_COMMAND, 77, 0);
            posted = true;
        }
        if (plainTicks == 3) {
            killedPlain = KillTimer(hwnd, kPlain);
            killedPlainAgain = KillTimer(hwnd, kPlain);
        }
        if (plainTicks > 3) ticksAfterKill++;
    } else if (id == kLast) {
        lastTicks = lastTicks < 0 ? 1 : lastTicks + 1;
        if (lastTicks == 2) {
            KillTimer(hwnd, kLast);
            Journal("timer 1: %d ticks; timer 2: %d TIMERPROC calls, with its arguments %s", plainTicks, calledTicks,
                    YesNo(procGotItsArguments));
            Journal("KillTimer(1) -> %d, again -> %d; KillTimer(2) from its TIMERPROC -> %d", killedPlain,
                    killedPlainAgain, killedCalled);
            Journal("ticks after KillTimer, while timer 3 ticked twice: %d", ticksAfterKill);
            DestroyWindow(hwnd);
        }
    }
    StartLastOnceBothKilled(hwnd);
}

// The message posted during the first tick: both timers are overdue by then.
static void Posted(HWND hwnd)
{
    Journal("WM_COMMAND 77 came before any WM_TIMER: %s", YesNo(!timerBeforePosted));
    posted = false;
    int plain = 0, called = 0;
    MSG msg;
    while (PeekMessageA(&msg, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
        if (msg.wParam == kPlain) plain++;
        if (msg.wParam == kCalled) called++;
    }
    Journal("WM_TIMER waiting after five periods: timer 1 x%d, timer 2 x%d", plain, called);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        window = hwnd;
        Journal("SetTimer(1) -> %u", static_cast<unsigned>(SetTimer(hwnd, kPlain, 40, NULL)));
        Journal("SetTimer(2, TIMERPROC) -> %u", static_cast<unsigned>(SetTimer(hwnd, kCalled, 60, Called)));
        Journal("KillTimer(9), never set -> %d", KillTimer(hwnd, 9));
        return 0;
    case WM_TIMER:
        Tick(hwnd, wParam, lParam);
        return 0;
    case WM_COMMAND:
        if (wParam == 77) Posted(hwnd);
        return 0;
    case WM_DESTROY:
        Journal("WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, uMsg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void) hPrevInstance;
    (void) lpCmdLine;
    WNDCLASSA classe;
    classe.style = 0;
    classe.lpfnWndProc = WndProc;
    classe.cbClsExtra = 0;
    classe.cbWndExtra = 0;
    classe.hInstance = hInstance;
    classe.hIcon = LoadIconA(NULL, IDI_APPLICATION);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    classe.lpszMenuName = NULL;
    classe.lpszClassName = "TIMER TICKS";
    if (RegisterClassA(&classe) == 0) return 1;
    HWND hwnd = CreateWindowA("TIMER TICKS", "Minuteries", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 450,
                              250, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
