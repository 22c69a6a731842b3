// Windows-1252 to UTF-8 and back with the C library's iconv: the console
// programs use it too, and must not load GLib for it.
#include "backend.h"

#include <cerrno>
#include <iconv.h>

namespace win32 {

namespace {

// The text converted, each byte (or character) iconv cannot take as "?".
std::string Convert(const char* to, const char* from, const std::string& text)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return "";
    std::string converted;
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char buffer[256];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        converted.append(buffer, static_cast<size_t>(out - buffer));
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            converted += '?';  // EILSEQ or EINVAL: a byte or character without counterpart
            size_t unit = std::string(from) == "UTF-16LE" ? 2 : 1;
            do {
                in += unit;
                inLeft -= unit;
            } while (inLeft > 0 && std::string(from) == "UTF-8" && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        }
    }
    iconv_close(converter);
    return converted;
}

}  // namespace

std::string Utf8FromAnsi(const std::string& ansi)
{
    return Convert("UTF-8", "WINDOWS-1252", ansi);
}

std::string AnsiFromUtf8(const std::string& utf8)
{
    return Convert("WINDOWS-1252", "UTF-8", utf8);
}

std::string AnsiFromUtf16(const std::u16string& units)
{
    std::string bytes;
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return Convert("WINDOWS-1252", "UTF-16LE", bytes);
}

}  // namespace win32
