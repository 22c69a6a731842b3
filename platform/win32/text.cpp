// Windows-1252 to UTF-8 with the C library's iconv: the console programs use
// it too, and must not load GLib for it.
#include "backend.h"

#include <cerrno>
#include <iconv.h>

namespace win32 {

// A byte that Windows-1252 leaves undefined becomes "?".
std::string Utf8FromAnsi(const std::string& ansi)
{
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) return "";
    std::string utf8;
    char* in = const_cast<char*>(ansi.data());
    size_t inLeft = ansi.size();
    while (inLeft > 0) {
        char buffer[256];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        utf8.append(buffer, static_cast<size_t>(out - buffer));
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            utf8 += '?';  // EILSEQ: an undefined byte
            in++;
            inLeft--;
        }
    }
    iconv_close(converter);
    return utf8;
}

}  // namespace win32
