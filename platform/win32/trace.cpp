/*
 * Builds the text of one traced call piece by piece and appends it to the file named by
 * WIN32_TRACE when its Trace object dies. The constructor decides once whether the object records;
 * after that each adder extends the same string and returns the object for chaining, so fields
 * appear in call order and the result must come last. The descriptor, the count of open LayerCall
 * scopes and the first write error are shared by the whole process. A write error does not stop
 * the run: it is reported at exit.
 */
#include "trace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace win32 {

namespace {

// A string as the trace shows it: quoted, `"` and `\` escaped, every byte
// outside 0x20-0x7E as \xHH.
std::string Quoted(const char* value, size_t count)
{
    std::string shown = "\"";
    for (size_t i = 0; i < count; i++) {
        // Without the unsigned cast, a byte such as 0xE9 would be negative where char is signed,
        // and %X would print FFFFFFE9.
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    return shown + "\"";
}

// Unsigned, so a handle or wParam with its top bit set does not show as negative; number() is the
// signed counterpart.
std::string Decimal(unsigned long long value)
{
    return std::to_string(value);
}

// The first write error of the trace, 0 while every line went.
int traceError = 0;

[[noreturn]] void TraceFailed(int error)
{
    std::fprintf(stderr, "WIN32_TRACE %s: %s\n", std::getenv("WIN32_TRACE"), std::strerror(error));
    // _Exit runs no exit handlers, so this can be called from one, but it need not flush stdio
    // either, hence the flush of every stream first.
    std::fflush(nullptr);
    std::_Exit(2);
}

// The file named by WIN32_TRACE, opened with the first line; -1 without one.
// A trace that cannot be opened, written or closed ends the run with status 2.
int TraceFd()
{
    // Runs once, at the first call; a -1 is kept as well, so setting the variable later has no
    // effect.
    static const int fd = [] {
        const char* path = std::getenv("WIN32_TRACE");
        if (path == nullptr || *path == '\0') return -1;
        // O_APPEND adds to what an earlier run left in the file.
        int opened = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (opened < 0) TraceFailed(errno);
        std::atexit([] {
            // An earlier write error wins over the one from close.
            if (::close(TraceFd()) != 0 && traceError == 0) traceError = errno;
            if (traceError != 0) TraceFailed(traceError);
        });
        return opened;
    }();
    return fd;
}

}  // namespace

// How many LayerCall scopes are open.
static int layerCalls = 0;

// The count is tested first, so a call inside a LayerCall does not even open the file. A LayerCall
// opened later leaves this object recording, as AdjustWindowRect needs for its own line.
Trace::Trace(const char* function) : line_(function), on_(layerCalls == 0 && TraceFd() >= 0) {}

LayerCall::LayerCall()
{
    // A count, not a flag, so that the end of an inner scope does not turn tracing back on within
    // an outer one.
    layerCalls++;
}

LayerCall::~LayerCall()
{
    layerCalls--;
}

// Lines are in order of destruction: a named Trace writes after the calls nested in its function,
// a temporary before them.
Trace::~Trace()
{
    if (on_) {
        line_ += '\n';
        // One write per line, so that lines stay whole even if a run is killed.
        ssize_t written = ::write(TraceFd(), line_.data(), line_.size());
        // A short write sets no errno, so it is recorded as ENOSPC.
        if (written != static_cast<ssize_t>(line_.size()) && traceError == 0) traceError = written < 0 ? errno : ENOSPC;
    }
}

Trace& Trace::field(const char* name, const std::string& value)
{
    if (on_) {
        line_ += ' ';
        line_ += name;
        line_ += '=';
        line_ += value;
    }
    return *this;
}

Trace& Trace::number(const char* name, long long value)
{
    return on_ ? field(name, std::to_string(value)) : *this;
}

Trace& Trace::handle(const char* name, const void* value)
{
    return on_ ? field(name, Decimal(reinterpret_cast<std::uintptr_t>(value))) : *this;
}

Trace& Trace::pointer(const char* name, const void* value)
{
    return on_ ? field(name, value == nullptr ? "0" : "(pointer)") : *this;
}

Trace& Trace::params(UINT message, WPARAM wParam, LPARAM lParam)
{
    number("wParam", static_cast<long long>(wParam));
    if (message == WM_CREATE || message == WM_GETMINMAXINFO) return pointer("lParam", reinterpret_cast<const void*>(lParam));
    return number("lParam", lParam);
}

Trace& Trace::text(const char* name, const char* value)
{
    if (!on_) return *this;
    // Null counts as a resource number too, so it shows as 0 and is never measured as a string.
    if (IS_INTRESOURCE(value)) {
        return field(name, Decimal(reinterpret_cast<std::uintptr_t>(value)));
    }
    return field(name, Quoted(value, std::char_traits<char>::length(value)));
}

Trace& Trace::bytes(const char* name, const char* value, int count)
{
    if (!on_) return *this;
    if (value == nullptr || count < 0) {
        return field(name, value == nullptr ? "0" : "(pointer)");
    }
    return field(name, Quoted(value, static_cast<size_t>(count)));
}

Trace& Trace::message(const char* name, const MSG* msg)
{
    if (!on_) return *this;
    if (msg == nullptr) return field(name, "0");
    return field(name, "{hwnd=" + Decimal(reinterpret_cast<std::uintptr_t>(msg->hwnd)) +
                           " message=" + Decimal(msg->message) + " wParam=" + Decimal(msg->wParam) +
                           " lParam=" + std::to_string(msg->lParam) + "}");
}

Trace& Trace::record(const char* name, const WNDCLASSEXA* wc)
{
    if (!on_) return *this;
    if (wc == nullptr) return field(name, "0");
    Trace fields("");
    fields.number("cbSize", wc->cbSize)
        .number("style", wc->style)
        .pointer("lpfnWndProc", reinterpret_cast<const void*>(wc->lpfnWndProc))
        .number("cbClsExtra", wc->cbClsExtra)
        .number("cbWndExtra", wc->cbWndExtra)
        .handle("hInstance", wc->hInstance)
        .handle("hIcon", wc->hIcon)
        .handle("hCursor", wc->hCursor)
        .handle("hbrBackground", wc->hbrBackground)
        .text("lpszMenuName", wc->lpszMenuName)
        .text("lpszClassName", wc->lpszClassName)
        .handle("hIconSm", wc->hIconSm);
    // Each field starts with a space, and the empty name leaves that space first: " cbSize=80
    // style=3" becomes "cbSize=80 style=3".
    std::string inner = fields.line_.substr(1);
    fields.on_ = false;  // a part of this line, not a line of its own
    return field(name, "{" + inner + "}");
}

namespace {

std::string RectFields(const RECT& r)
{
    return "{left=" + std::to_string(r.left) + " top=" + std::to_string(r.top) + " right=" + std::to_string(r.right) +
           " bottom=" + std::to_string(r.bottom) + "}";
}

}  // namespace

// The values are read here, so a function that rewrites the rectangle must call this first.
Trace& Trace::rect(const char* name, const RECT* rect)
{
    if (!on_) return *this;
    return field(name, rect == nullptr ? "0" : RectFields(*rect));
}

Trace& Trace::paint(const char* name, const PAINTSTRUCT* paint)
{
    if (!on_) return *this;
    if (paint == nullptr) return field(name, "0");
    return field(name, "{hdc=" + Decimal(reinterpret_cast<std::uintptr_t>(paint->hdc)) +
                           " fErase=" + std::to_string(paint->fErase) + " rcPaint=" + RectFields(paint->rcPaint) + "}");
}

Trace& Trace::size(const char* name, const SIZE* size)
{
    if (!on_) return *this;
    if (size == nullptr) return field(name, "0");
    return field(name, "{cx=" + std::to_string(size->cx) + " cy=" + std::to_string(size->cy) + "}");
}

void Trace::result(long long value)
{
    if (on_) line_ += " -> " + std::to_string(value);
}

void Trace::resultHandle(const void* value)
{
    if (on_) line_ += " -> " + Decimal(reinterpret_cast<std::uintptr_t>(value));
}

}  // namespace win32
