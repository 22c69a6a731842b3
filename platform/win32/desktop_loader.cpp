// The desktop backend of a console program, loaded only when the program
// needs it and a graphical session is there: linked in, the GTK stack would
// cost every start about twenty milliseconds and ten MiB, for a question
// that most runs never ask.
#include "backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace win32 {

namespace {

// Beside the executable, as the build places it.
std::string ModulePath()
{
    char exe[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) return "";
    std::string path(exe, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "libwin32_desktop.so";
}

}  // namespace

std::unique_ptr<Backend> MakeGtkBackendIfDisplay()
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return nullptr;
    }
    void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return nullptr;
    auto make = reinterpret_cast<Backend* (*)()>(dlsym(module, "win32_MakeDesktopBackend"));
    return std::unique_ptr<Backend>(make != nullptr ? make() : nullptr);
}

}  // namespace win32
