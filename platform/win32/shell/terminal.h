// The controlling terminal (/dev/tty): where the layer speaks to the user
// when there is no desktop. Never the program's standard input or output,
// which belong to the program.
#pragma once

#include <cstddef>
#include <string>

namespace win32 {
namespace terminal {

// Asks a question (UTF-8) answered oui or non, non by default; returns IDYES
// or IDNO. IDNO without a terminal.
int AskYesNo(const std::string& question);

// Shows on one line, rewritten each time, how many of `total` items are done.
void ShowProgress(std::size_t done, std::size_t total);
// Ends the progress line.
void EndProgress();

// The terminal bell; nothing without a terminal.
void Bell();

}  // namespace terminal
}  // namespace win32
