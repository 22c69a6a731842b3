// The controlling terminal (/dev/tty): where the shell speaks to the user
// when there is no desktop. Never the program's standard input or output,
// which belong to the program.
#pragma once

#include "dialogue.h"

namespace win32 {

// The shell's dialogue on the terminal: the question answered oui or non
// (non by default, and without a terminal), the progress on one line
// rewritten each time, the bell for the sound; nothing without a terminal.
ShellDialogue& TerminalDialogue();

}  // namespace win32
