// WIN32_TRACE=FILE: one line per call the program makes into the layer, in
// the order of the Windows prototype: `TextOutA hdc=4 x=0 y=20 lpString="..." c=19`.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>

namespace win32 {

// One line, built argument by argument and written when it goes out of
// scope. Does nothing when no trace is open.
class Trace {
public:
    explicit Trace(const char* function);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    Trace& number(const char* name, long long value);
    Trace& handle(const char* name, const void* value);
    Trace& pointer(const char* name, const void* value);  // shown as 0 or (pointer)
    Trace& text(const char* name, const char* value);     // a string, a resource number or 0
    Trace& bytes(const char* name, const char* value, int count);
    Trace& message(const char* name, const MSG* msg);
    Trace& record(const char* name, const WNDCLASSEXA* wc);
    Trace& rect(const char* name, const RECT* rect);  // {left=.. top=.. right=.. bottom=..} or 0
    Trace& paint(const char* name, const PAINTSTRUCT* paint);
    Trace& size(const char* name, const SIZE* size);
    // A message's wParam and lParam, an lParam that points to the layer's
    // memory (WM_CREATE's CREATESTRUCTA, WM_GETMINMAXINFO's MINMAXINFO) shown as (pointer).
    Trace& params(UINT message, WPARAM wParam, LPARAM lParam);
    // The result, shown after " -> ", and given back: each return of a
    // traced function that has a result says `return trace.returns(value);`,
    // so that no return path leaves its line without it.
    template <class T>
    T returns(T value)
    {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            resultHandle(value);
        } else {
            result(static_cast<long long>(value));
        }
        return value;
    }
    void result(long long value);
    void resultHandle(const void* value);

private:
    Trace& field(const char* name, const std::string& value);
    std::string line_;
    bool on_;
};

// While one lives, the layer calls public functions for itself (a message
// box disables its owner with EnableWindow), and the trace, which shows the
// program's calls, leaves them out.
class LayerCall {
public:
    LayerCall();
    ~LayerCall();
    LayerCall(const LayerCall&) = delete;
    LayerCall& operator=(const LayerCall&) = delete;
};

}  // namespace win32
