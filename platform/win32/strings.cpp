// Strings: wsprintfA and the lstr functions on Windows-1252 text.
#include "trace.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// wsprintfA's limit: it writes at most 1024 bytes, its terminating zero included.
const size_t kWsprintfLimit = 1024;

// The size of an integer argument, as the prefix before the conversion gives it.
enum class Width { Int, Pointer, Int64 };

// What snprintf wrote into `buffer`, NUL bytes included (a %c of 0 is one).
std::string Written(const char* buffer, int count)
{
    return std::string(buffer, static_cast<size_t>(std::clamp(count, 0, static_cast<int>(kWsprintfLimit) - 1)));
}

// One integer conversion, read from the arguments at the given size.
std::string Integer(std::string directive, char conversion, Width width, va_list& arguments)
{
    char buffer[kWsprintfLimit];
    int count = 0;
    if (width == Width::Int) {
        directive += conversion;
        count = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(arguments, int));
    } else {
        directive += "ll";
        directive += conversion;
        long long value = width == Width::Int64 ? va_arg(arguments, long long) : va_arg(arguments, std::intptr_t);
        count = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
    }
    return Written(buffer, count);
}

// One conversion of wsprintfA's format (flags, width and precision already
// in `directive`), read from the arguments with Windows' sizes: `l` is 32
// bits, `I` the size of a pointer, `I64` 64 bits.
std::string Convert(std::string directive, char conversion, bool wide, Width width, va_list& arguments)
{
    char buffer[kWsprintfLimit];
    switch (conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        return Integer(directive, conversion, width, arguments);
    case 'p':
        // As Windows prints a pointer: all its hexadecimal digits, in capitals.
        return Integer("%0" + std::to_string(2 * sizeof(void*)), 'X', Width::Pointer, arguments);
    case 'c':
    case 'C':
        directive += 'c';
        return Written(buffer, std::snprintf(buffer, sizeof buffer, directive.c_str(), static_cast<char>(va_arg(arguments, int))));
    case 's':
    case 'S': {
        const char* text = va_arg(arguments, const char*);
        if (wide) return "";  // wide strings are outside the layer
        directive += 's';
        return Written(buffer, std::snprintf(buffer, sizeof buffer, directive.c_str(), text != nullptr ? text : "(null)"));
    }
    }
    return std::string(1, conversion);  // not a conversion (%%, or %f, which wsprintfA lacks): the character itself
}

// The size prefix at `f` (l, h, I, I32, I64), stepped over.
Width SizePrefix(const char*& f, bool& wide)
{
    Width width = Width::Int;
    for (;; f++) {
        if (*f == 'l' || *f == 'h') {
            wide = *f == 'l';
        } else if (*f == 'I' && f[1] == '6' && f[2] == '4') {
            width = Width::Int64;
            f += 2;
        } else if (*f == 'I' && f[1] == '3' && f[2] == '2') {
            width = Width::Int;
            f += 2;
        } else if (*f == 'I') {
            width = Width::Pointer;
        } else {
            return width;
        }
    }
}

}  // namespace

// wsprintfA: formats as Windows does: %d %i %u %x %X %c %s %p with the flags
// - 0 # + and blank, a width and a precision, the l and h size prefixes
// (32 bits either way, as on Windows), I (a pointer's size), I32 and I64,
// and no floating point; a %c of 0 writes its zero byte. Writes at most
// 1024 bytes with the zero and returns the bytes written without it.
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
        Width width = SizePrefix(f, wide);
        if (*f == '\0') break;
        out += Convert(directive, *f, wide && (*f == 's' || *f == 'c'), width, arguments);
    }
    va_end(arguments);
    if (out.size() > kWsprintfLimit - 1) out.resize(kWsprintfLimit - 1);
    if (unnamedParam1 != nullptr) std::memcpy(unnamedParam1, out.c_str(), out.size() + 1);
    win32::Trace trace("wsprintfA");
    trace.text("unnamedParam1", unnamedParam1).text("unnamedParam2", unnamedParam2);
    return trace.returns(static_cast<int>(out.size()));
}

// lstrlenA: the length in bytes; 0 for NULL.
int WINAPI lstrlenA(LPCSTR lpString)
{
    win32::Trace trace("lstrlenA");
    trace.text("lpString", lpString);
    int length = lpString != nullptr ? static_cast<int>(std::strlen(lpString)) : 0;
    return trace.returns(length);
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
