// Strings: wsprintfA and the lstr functions on Windows-1252 text.
#include "trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// wsprintfA's limit: it writes at most 1024 bytes, its terminating zero included.
const size_t kWsprintfLimit = 1024;

// One conversion of wsprintfA's format (flags, width and precision already
// in `directive`), read from the arguments with Windows' sizes: `l` is 32 bits.
std::string Convert(std::string directive, char conversion, bool wide, va_list& arguments)
{
    char buffer[kWsprintfLimit];
    switch (conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        directive += conversion;
        std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(arguments, int));
        return buffer;
    case 'c':
    case 'C':
        directive += 'c';
        std::snprintf(buffer, sizeof buffer, directive.c_str(), static_cast<char>(va_arg(arguments, int)));
        return buffer;
    case 's':
    case 'S': {
        const char* text = va_arg(arguments, const char*);
        if (wide) return "";  // wide strings are outside the layer
        directive += 's';
        std::snprintf(buffer, sizeof buffer, directive.c_str(), text != nullptr ? text : "(null)");
        return buffer;
    }
    }
    return std::string(1, conversion);  // not a conversion (%%, or %f, which wsprintfA lacks): the character itself
}

}  // namespace

// wsprintfA: formats as Windows does: %d %i %u %x %X %c %s with the flags
// - 0 # + and blank, a width and a precision, the l and h size prefixes
// (32 bits either way, as on Windows), and no floating point; writes at
// most 1024 bytes with the zero and returns the bytes written without it.
int WINAPIV wsprintfA(LPSTR unnamedParam1, LPCSTR unnamedParam2, ...)
{
    std::string out;
    va_list arguments;
    va_start(arguments, unnamedParam2);
    for (const char* f = unnamedParam2; f != nullptr && *f != '\0'; f++) {
        if (*f != '%') {
            out += *f;
            continue;
        }
        std::string directive = "%";
        for (f++; *f != '\0' && std::strchr("-#0 +", *f) != nullptr; f++) directive += *f;
        for (; *f >= '0' && *f <= '9'; f++) directive += *f;
        if (*f == '.') {
            for (directive += *f++; *f >= '0' && *f <= '9'; f++) directive += *f;
        }
        bool wide = false;
        for (; *f == 'l' || *f == 'h'; f++) wide = *f == 'l';
        if (*f == '\0') break;
        out += Convert(directive, *f, wide && (*f == 's' || *f == 'c'), arguments);
    }
    va_end(arguments);
    if (out.size() > kWsprintfLimit - 1) out.resize(kWsprintfLimit - 1);
    if (unnamedParam1 != nullptr) std::memcpy(unnamedParam1, out.c_str(), out.size() + 1);
    win32::Trace trace("wsprintfA");
    trace.text("unnamedParam1", unnamedParam1).text("unnamedParam2", unnamedParam2);
    trace.result(static_cast<long long>(out.size()));
    return static_cast<int>(out.size());
}

// lstrlenA: the length in bytes; 0 for NULL.
int WINAPI lstrlenA(LPCSTR lpString)
{
    win32::Trace trace("lstrlenA");
    trace.text("lpString", lpString);
    int length = lpString != nullptr ? static_cast<int>(std::strlen(lpString)) : 0;
    trace.result(length);
    return length;
}

// lstrcpyA: copies lpString2 into lpString1 and returns lpString1 (NULL
// for a null argument).
LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2)
{
    win32::Trace("lstrcpyA").pointer("lpString1", lpString1).text("lpString2", lpString2);
    if (lpString1 == nullptr || lpString2 == nullptr) return nullptr;
    return std::strcpy(lpString1, lpString2);
}

// lstrcatA: appends lpString2 to lpString1 and returns lpString1 (NULL for
// a null argument).
LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2)
{
    win32::Trace("lstrcatA").text("lpString1", lpString1).text("lpString2", lpString2);
    if (lpString1 == nullptr || lpString2 == nullptr) return nullptr;
    return std::strcat(lpString1, lpString2);
}
