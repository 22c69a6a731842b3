// The backend of a console program, loaded from the desktop module only when
// the program needs it: linked in, the GTK stack would cost every start
// about twenty milliseconds and ten MiB, and the script player with the
// layer's drawing (cairo, Pango, gdk-pixbuf) a few million instructions, for
// a question that most runs never ask.
#include "backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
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

// The module's function of that name, or null (dlerror says why).
void* ModuleEntry(const char* name)
{
    void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    return module != nullptr ? dlsym(module, name) : nullptr;
}

}  // namespace

std::unique_ptr<Backend> MakeGtkBackendIfDisplay()
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return nullptr;
    }
    auto make = reinterpret_cast<Backend* (*)()>(ModuleEntry("win32_MakeDesktopBackend"));
    return std::unique_ptr<Backend>(make != nullptr ? make() : nullptr);
}

// A script that cannot be played ends the run, as one that cannot be read.
std::unique_ptr<Backend> MakeScriptBackend(const char* path)
{
    auto make = reinterpret_cast<Backend* (*)(const char*)>(ModuleEntry("win32_MakeScriptBackend"));
    if (make == nullptr) {
        std::fprintf(stderr, "WIN32_SCRIPT %s: %s\n", path, dlerror());
        std::exit(2);
    }
    return std::unique_ptr<Backend>(make(path));
}

}  // namespace win32
