// The backend of the running program, chosen from the environment: a
// WIN32_SCRIPT file, or else the desktop through GTK.
#include "backend.h"

#include <cstdlib>

namespace win32 {

namespace {

std::unique_ptr<Backend> backend;
bool consoleTried = false;

const char* Script()
{
    const char* script = std::getenv("WIN32_SCRIPT");
    return script != nullptr && *script != '\0' ? script : nullptr;
}

}  // namespace

void StartWindowedSession()
{
    backend = Script() != nullptr ? MakeScriptBackend(Script()) : MakeGtkBackend();
}

Backend& TheBackend()
{
    return *backend;
}

Backend* ConsoleBackend()
{
    if (backend == nullptr && !consoleTried) {
        consoleTried = true;
        backend = Script() != nullptr ? MakeScriptBackend(Script()) : MakeGtkBackendIfDisplay();
    }
    return backend.get();
}

}  // namespace win32
