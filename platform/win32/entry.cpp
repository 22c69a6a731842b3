// The process entry: main calls the program's WinMain, as Windows' start-up
// code does, with the backend chosen from the environment.
#include "backend.h"
#include "trace.h"

#include <cstdlib>

namespace win32 {

namespace {

std::unique_ptr<Backend> backend;

// The command line after the program's name, its arguments joined by blanks.
std::string CommandLine(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; i++) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

Backend& TheBackend()
{
    return *backend;
}

}  // namespace win32

int main(int argc, char** argv)
{
    using namespace win32;
    OpenTrace();
    const char* script = std::getenv("WIN32_SCRIPT");
    backend = script != nullptr && *script != '\0' ? MakeScriptBackend(script) : MakeGtkBackend();
    std::string commandLine = CommandLine(argc, argv);
    return WinMain(ProgramInstance(), nullptr, &commandLine[0], SW_SHOWDEFAULT);
}
