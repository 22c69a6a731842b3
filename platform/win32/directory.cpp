// Directories: the process's current directory, as the file system names it
// (a POSIX path here, where Windows gives a drive letter).
#include "layer.h"
#include "trace.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace win32;

// GetCurrentDirectoryA: copies the current directory and its null into
// lpBuffer and returns its length without the null; when nBufferLength
// cannot hold both, writes nothing and returns the size needed, the null
// included; 0 when the directory cannot be read.
DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer)
{
    Trace trace("GetCurrentDirectoryA");
    trace.number("nBufferLength", nBufferLength).pointer("lpBuffer", lpBuffer);
    std::string path(256, '\0');
    while (::getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) return trace.returns(DWORD{0});
        path.resize(path.size() * 2);
    }
    path.resize(std::strlen(path.c_str()));
    DWORD length = static_cast<DWORD>(path.size());
    if (lpBuffer == nullptr || nBufferLength <= length) return trace.returns(length + 1);
    std::memcpy(lpBuffer, path.c_str(), path.size() + 1);
    return trace.returns(length);
}
