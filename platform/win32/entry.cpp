// The process entry of a windowed program: main calls the program's WinMain,
// as Windows' start-up code does, with the backend chosen from the
// environment. A console program has its own main, and this file stays out
// of it.
#include "layer.h"

namespace {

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

int main(int argc, char** argv)
{
    using namespace win32;
    StartWindowedSession();
    std::string commandLine = CommandLine(argc, argv);
    return WinMain(ProgramInstance(), nullptr, &commandLine[0], SW_SHOWDEFAULT);
}
