// Modules: the program's own executable, the only module there is.
#include "layer.h"
#include "trace.h"

#include <climits>
#include <cstring>
#include <unistd.h>

namespace win32 {

HINSTANCE ProgramInstance()
{
    // The address where Windows traditionally loads a program.
    return reinterpret_cast<HINSTANCE>(std::uintptr_t{0x400000});
}

}  // namespace win32

using namespace win32;

// GetModuleHandleA: the program's own module for NULL; NULL for any name
// (no libraries are known as modules).
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName)
{
    Trace trace("GetModuleHandleA");
    trace.text("lpModuleName", lpModuleName);
    HMODULE module = lpModuleName == nullptr ? ProgramInstance() : nullptr;
    return trace.returns(module);
}

// GetModuleFileNameA: the full path of the running executable. Returns its
// length; a path that does not fit is cut to nSize - 1 bytes, terminated,
// and nSize is returned, as Windows does since Vista. No GetLastError.
DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize)
{
    char path[PATH_MAX];
    ssize_t length = -1;
    if (hModule == nullptr || hModule == ProgramInstance()) {
        length = ::readlink("/proc/self/exe", path, sizeof path);
    }
    DWORD copied = 0;
    if (length >= 0 && lpFilename != nullptr && nSize > 0) {
        size_t fits = static_cast<size_t>(length) < nSize ? static_cast<size_t>(length) : nSize - 1;
        std::memcpy(lpFilename, path, fits);
        lpFilename[fits] = '\0';
        copied = static_cast<size_t>(length) < nSize ? static_cast<DWORD>(length) : nSize;
    }
    Trace trace("GetModuleFileNameA");
    trace.handle("hModule", hModule).text("lpFilename", copied > 0 ? lpFilename : nullptr).number("nSize", nSize);
    return trace.returns(copied);
}
