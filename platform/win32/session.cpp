// The backend of the running program, chosen from the environment: a
// WIN32_SCRIPT file, or else the desktop through GTK; and the shell's
// dialogue, the backend's or else the terminal's.
#include "layer.h"
#include "shell/dialogue.h"
#include "shell/terminal.h"

#include <cerrno>  // program_invocation_short_name
#include <cstdio>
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

std::unique_ptr<Backend> MakeGtkBackend()
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "%s : cette fenêtre a besoin d'une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n'est défini).\n",
                     program_invocation_short_name);
        std::exit(1);
    }
    std::unique_ptr<Backend> made = MakeGtkBackendIfDisplay();
    if (made == nullptr) {
        std::fprintf(stderr, "%s : impossible d'ouvrir l'affichage graphique.\n", program_invocation_short_name);
        std::exit(1);
    }
    return made;
}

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

ShellDialogue& TheShellDialogue()
{
    Backend* session = ConsoleBackend();
    return session != nullptr ? session->shellDialogue() : TerminalDialogue();
}

}  // namespace win32
