// Timers and time: SetTimer and KillTimer, with or without a TIMERPROC,
// their WM_TIMER made by the message loop when nothing else is waiting
// (message.cpp), never queued twice for one timer; GetTickCount and Sleep on
// the backend's clock (the script's is virtual: it moves with `wait`).
#include "layer.h"
#include "trace.h"

#include <algorithm>

namespace win32 {

namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT period;
    TIMERPROC proc;
    DWORD due;
};

std::vector<Timer> timers;
UINT_PTR lastThreadTimer = 0;

// Windows' bounds for a period: USER_TIMER_MINIMUM and USER_TIMER_MAXIMUM.
const UINT kShortestPeriod = 10;
const UINT kLongestPeriod = 0x7FFFFFFF;

// Milliseconds from now to `due`, negative once it has passed.
int Until(DWORD due, DWORD now)
{
    return static_cast<int>(due - now);
}

Timer* Find(HWND hwnd, UINT_PTR id)
{
    for (Timer& timer : timers) {
        if (timer.hwnd == hwnd && timer.id == id) return &timer;
    }
    return nullptr;
}

}  // namespace

int MillisecondsToNextTimer()
{
    if (timers.empty()) return -1;
    DWORD now = TheBackend().milliseconds();
    int soonest = kLongestPeriod;
    for (const Timer& timer : timers) soonest = std::min(soonest, std::max(0, Until(timer.due, now)));
    return soonest;
}

bool TakeDueTimer(HWND filter, MSG& msg, bool remove)
{
    DWORD now = TheBackend().milliseconds();
    Timer* next = nullptr;
    for (Timer& timer : timers) {
        bool due = Until(timer.due, now) <= 0 && (filter == nullptr || timer.hwnd == filter);
        if (due && (next == nullptr || Until(timer.due, next->due) < 0)) next = &timer;
    }
    if (next == nullptr) return false;
    msg = {next->hwnd, WM_TIMER, next->id, reinterpret_cast<LPARAM>(next->proc), now, {0, 0}};
    if (remove) next->due = now + next->period;
    return true;
}

void KillTimersOf(HWND hwnd)
{
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
}

}  // namespace win32

using namespace win32;

// SetTimer: WM_TIMER every uElapse milliseconds (10 at least, as on
// Windows), to the window or, with a TIMERPROC, to that function through
// DispatchMessageA; the same window and identifier reset the timer. Returns
// nIDEvent for a window (1 when it is 0), a new identifier without one.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    Trace trace("SetTimer");
    trace.handle("hWnd", hWnd).number("nIDEvent", static_cast<long long>(nIDEvent)).number("uElapse", uElapse).pointer("lpTimerFunc", reinterpret_cast<const void*>(lpTimerFunc));
    UINT_PTR id = 0;
    if (hWnd == nullptr || FindWindow(hWnd) != nullptr) {
        id = hWnd != nullptr ? nIDEvent : (Find(nullptr, nIDEvent) != nullptr ? nIDEvent : ++lastThreadTimer);
        UINT period = std::min(std::max(uElapse, kShortestPeriod), kLongestPeriod);
        DWORD due = TheBackend().milliseconds() + period;
        if (Timer* existing = Find(hWnd, id)) {
            *existing = {hWnd, id, period, lpTimerFunc, due};
        } else {
            timers.push_back({hWnd, id, period, lpTimerFunc, due});
        }
        if (hWnd != nullptr && id == 0) id = 1;
    }
    return trace.returns(id);
}

// KillTimer: stops the timer; FALSE for one that does not exist.
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    Trace trace("KillTimer");
    trace.handle("hWnd", hWnd).number("uIDEvent", static_cast<long long>(uIDEvent));
    size_t before = timers.size();
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& t) { return t.hwnd == hWnd && t.id == uIDEvent; }),
                 timers.end());
    BOOL killed = timers.size() != before;
    return trace.returns(killed);
}

// GetTickCount: milliseconds on the backend's clock (the desktop's
// monotonic clock, or the script's virtual one).
DWORD WINAPI GetTickCount(void)
{
    Trace trace("GetTickCount");
    DWORD now = TheBackend().milliseconds();
    return trace.returns(now);
}

// Sleep: waits without handling messages (the script's clock just moves on).
void WINAPI Sleep(DWORD dwMilliseconds)
{
    Trace("Sleep").number("dwMilliseconds", dwMilliseconds);
    PresentDrawn();
    TheBackend().sleep(dwMilliseconds);
}
