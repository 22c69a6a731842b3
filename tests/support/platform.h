// Where the examples under test run, and the one place that says how Windows
// differs from Linux by its nature. The tests compare against the texts the
// programs must produce on Linux; these functions give the Windows form.
#pragma once

#include <string>
#include <vector>

// True when the programs under test are Windows executables run through Wine.
bool OnWindows();

// The command that starts a built program: its path, after Wine's for a
// Windows one (.exe).
std::vector<std::string> LaunchCommand(const std::string& executable);

// Standard output back in the form the tests expect. Stdout is in text mode:
// on Windows every line break the program writes arrives as CR LF, and a bare
// LF is a fault, reported in `fault`. Elsewhere the bytes are returned as is.
std::string StdoutAsWritten(const std::string& bytes, std::string& fault);

// The bytes a text-mode write of `text` leaves in a file (CR LF per line
// break on Windows).
std::string TextFileBytes(const std::string& text);

// The characters a text-mode read of a file holding `bytes` delivers. On
// Windows CR LF becomes LF and the byte 0x1A (Ctrl+Z) ends the file.
std::string TextModeRead(const std::string& bytes);

// The first bytes of every executable file of the platform: MZ on Windows.
std::string ExecutableSignature();

// The first `count` values rand() gives after srand(seed) in the programs' C
// library: glibc's generator on Linux, the MSVCRT one on Windows.
std::vector<int> RandSequence(unsigned int seed, int count);

// False under Wine, which stops when its clock is before 1970 or beyond
// the years a struct tm holds: runs that fake such a clock are Linux only.
bool RunsWithAnyClock();
