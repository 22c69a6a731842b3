// Messages: the queue of posted and input messages, and the order in which
// GetMessageA and PeekMessageA hand them out, as Windows documents it:
// posted messages, then input (mouse, keyboard), then WM_QUIT, then WM_PAINT
// while an update region is not empty, then WM_TIMER for a due timer.
#include "layer.h"
#include "trace.h"

#include <deque>

namespace win32 {

namespace {

struct Queued {
    MSG msg;
    std::string typed;  // for a key message: the characters it types
};

std::deque<Queued> posted;
std::deque<Queued> input;
// Windows' documented limit of posted messages in a queue, past which
// PostMessageA fails.
const size_t kPostedLimit = 10000;

bool quitPosted = false;
int quitCode = 0;
POINT cursor = {0, 0};  // on the screen, where the last mouse message put it
Queued lastKey = {};    // the key message GetMessageA or PeekMessageA last removed

bool IsKey(UINT message)
{
    return message >= WM_KEYDOWN && message <= WM_SYSKEYUP;
}

MSG Message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return {hwnd, message, wParam, lParam, TheBackend().milliseconds(), cursor};
}

bool InFilter(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool Matches(const MSG& msg, HWND hWnd, UINT first, UINT last)
{
    return InFilter(msg.message, first, last) && (hWnd == nullptr || msg.hwnd == hWnd);
}

bool Take(std::deque<Queued>& queue, MSG* out, HWND hWnd, UINT first, UINT last, bool remove)
{
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        if (Matches(entry->msg, hWnd, first, last)) {
            *out = entry->msg;
            if (remove) {
                if (IsKey(entry->msg.message)) {
                    lastKey = *entry;
                    NoteKey(entry->msg);
                }
                queue.erase(entry);
            }
            return true;
        }
    }
    return false;
}

// The next message of the filter in Windows' order, if there is one.
bool NextInOrder(MSG* out, HWND hWnd, UINT first, UINT last, bool remove)
{
    if (Take(posted, out, hWnd, first, last, remove) || Take(input, out, hWnd, first, last, remove)) return true;
    if (quitPosted) {
        *out = Message(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0);
        if (remove) quitPosted = false;
        return true;
    }
    bool spin = false;
    HWND toPaint = InFilter(WM_PAINT, first, last) ? TakePaint(hWnd, remove, spin) : nullptr;
    if (spin) {
        // The user may act in between.
        TheBackend().waitForUser(0);
        return NextInOrder(out, hWnd, first, last, remove);
    }
    if (toPaint != nullptr) {
        *out = Message(toPaint, WM_PAINT, 0, 0);  // stays until the region is validated
        return true;
    }
    if (InFilter(WM_TIMER, first, last) && TakeDueTimer(hWnd, *out, remove)) {
        out->pt = cursor;
        return true;
    }
    return false;
}

bool NextMessage(MSG* out, HWND hWnd, UINT first, UINT last, bool remove)
{
    bool got = NextInOrder(out, hWnd, first, last, remove);
    if (got && remove) NoteTaken(*out);
    return got;
}

void TraceMessageCall(Trace& trace, const MSG* lpMsg, HWND hWnd, UINT first, UINT last)
{
    trace.message("lpMsg", lpMsg).handle("hWnd", hWnd).number("wMsgFilterMin", first).number("wMsgFilterMax", last);
}

}  // namespace

void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    posted.push_back({Message(hwnd, message, wParam, lParam), ""});
}

void DropMessagesOf(HWND hwnd)
{
    for (std::deque<Queued>* queue : {&posted, &input}) {
        for (auto entry = queue->begin(); entry != queue->end();) {
            entry = entry->msg.hwnd == hwnd ? queue->erase(entry) : entry + 1;
        }
    }
}

std::string TypedBy(const MSG& msg)
{
    const MSG& key = lastKey.msg;
    bool same = msg.hwnd == key.hwnd && msg.message == key.message && msg.wParam == key.wParam &&
                msg.lParam == key.lParam && msg.time == key.time;
    return same ? lastKey.typed : "";
}

void SendFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    SIZE size = {LOWORD(lParam), HIWORD(lParam)};
    switch (message) {
    case WM_MOVE:
        UserMoved(window, at);
        break;
    case WM_SIZE:
        UserSized(window,
                  wParam == SIZE_MINIMIZED   ? Placement::Minimized
                  : wParam == SIZE_MAXIMIZED ? Placement::Maximized
                                             : Placement::Normal,
                  size);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        UserFocus(window, message == WM_SETFOCUS);
        break;
    default:
        Deliver(window, message, wParam, lParam);
    }
}

void PlaceFromUser(HWND window, Placement placement, POINT origin, SIZE client)
{
    UserPlaced(window, placement, origin, client);
}

void PostFromUser(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (FindWindow(window) != nullptr) Post(window, message, wParam, lParam);
}

void PostKey(HWND hwnd, UINT message, WPARAM key, LPARAM lParam, const std::string& typed)
{
    if (hwnd == nullptr) return;  // a disabled window takes no input, as Windows documents
    input.push_back({Message(hwnd, message, key, lParam), typed});
}

void PostMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT pointer)
{
    cursor = pointer;
    if (hwnd == nullptr) return;  // over a disabled window or a child's frame: no window takes it
    // Windows keeps one pending mouse move: a new one replaces it.
    if (message == WM_MOUSEMOVE && !input.empty() && input.back().msg.message == WM_MOUSEMOVE &&
        input.back().msg.hwnd == hwnd) {
        input.pop_back();
    }
    input.push_back({Message(hwnd, message, wParam, lParam), ""});
}

POINT PointerPosition()
{
    return cursor;
}

void MovePointer(POINT screen)
{
    cursor = screen;
}

void EndSession()
{
    PostQuit(0);
}

bool TakeMessage(MSG& msg)
{
    PresentDrawn();
    return NextMessage(&msg, nullptr, 0, 0, true);
}

LRESULT Dispatch(const MSG& msg)
{
    if (msg.message == WM_TIMER && msg.lParam != 0) {
        TIMERPROC proc = reinterpret_cast<TIMERPROC>(msg.lParam);
        Trace("TimerProc").handle("hwnd", msg.hwnd).number("uMsg", WM_TIMER).number("idEvent", static_cast<long long>(msg.wParam)).number("dwTime", msg.time);
        proc(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
        return 0;
    }
    return Deliver(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void PostQuit(int code)
{
    quitPosted = true;
    quitCode = code;
}

}  // namespace win32

using namespace win32;

// GetMessageA: waits for the next message in Windows' order (filtered by
// window and range as on Windows; WM_QUIT whatever the filter) and returns
// 0 for WM_QUIT, -1 for a null lpMsg.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    BOOL got = -1;
    if (lpMsg != nullptr) {
        PresentDrawn();
        while (!NextMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true)) {
            TheBackend().waitForUser(MillisecondsToNextTimer());
        }
        got = lpMsg->message != WM_QUIT;
    }
    Trace trace("GetMessageA");
    TraceMessageCall(trace, lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax);
    return trace.returns(got);
}

// PeekMessageA: the next message in the same order without waiting (the
// user's pending actions are taken in first); PM_REMOVE takes it out of the
// queue. Returns whether there was one.
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    BOOL got = FALSE;
    if (lpMsg != nullptr) {
        PresentDrawn();
        bool remove = (wRemoveMsg & PM_REMOVE) != 0;
        got = NextMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove);
        if (!got) {
            TheBackend().waitForUser(0);
            got = NextMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove);
        }
    }
    Trace trace("PeekMessageA");
    TraceMessageCall(trace, got ? lpMsg : nullptr, hWnd, wMsgFilterMin, wMsgFilterMax);
    trace.number("wRemoveMsg", wRemoveMsg).result(got);
    return got;
}

// DispatchMessageA: hands the message to its window's procedure and returns
// the procedure's result; a WM_TIMER that names a TIMERPROC calls it instead.
// A message for no window is dropped.
LRESULT WINAPI DispatchMessageA(const MSG* lpMsg)
{
    Trace("DispatchMessageA").message("lpMsg", lpMsg);
    return lpMsg != nullptr ? Dispatch(*lpMsg) : 0;
}

// PostQuitMessage: GetMessageA returns 0 with nExitCode in wParam once the
// posted and input messages are taken.
void WINAPI PostQuitMessage(int nExitCode)
{
    Trace("PostQuitMessage").number("nExitCode", nExitCode);
    PostQuit(nExitCode);
}

// PostMessageA: queues the message for GetMessageA and returns at once
// (a null hWnd queues it for no window); FALSE for an unknown window, and
// for a queue that holds 10,000 posted messages already, as Windows does.
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("PostMessageA").handle("hWnd", hWnd).number("Msg", Msg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    if (hWnd != nullptr && FindWindow(hWnd) == nullptr) return FALSE;
    if (posted.size() >= kPostedLimit) return FALSE;
    Post(hWnd, Msg, wParam, lParam);
    return TRUE;
}

// SendMessageA: calls the window procedure (a control's own for a control)
// at once and returns its result; 0 for an unknown window. No broadcast.
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Trace("SendMessageA").handle("hWnd", hWnd).number("Msg", Msg).number("wParam", static_cast<long long>(wParam)).number("lParam", lParam);
    return Deliver(hWnd, Msg, wParam, lParam);
}
