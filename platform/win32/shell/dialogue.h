// The shell's own dialogue while it empties the recycle bins (shell.cpp): a
// question, a progress display and a sound. It has three forms: the
// desktop's (gtk/shell_dialogue.cpp), a script's (script/player.cpp) and the
// controlling terminal's (terminal.cpp); TheShellDialogue (session.cpp)
// picks the session backend's, or else the terminal's.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace win32 {

class ShellDialogue {
public:
    virtual ~ShellDialogue() = default;
    // A question (Windows-1252) answered Oui or Non, Non by default: IDYES or
    // IDNO. The owner is the program's handle, not checked: the form that
    // shows windows looks it up.
    virtual int confirm(HWND owner, const std::string& question, const std::string& caption) = 0;
    // How many of `total` items are done, shown from the first call until
    // endProgress; nothing in a form that shows no progress.
    virtual void showProgress(const std::string& /*caption*/, std::size_t /*done*/, std::size_t /*total*/) {}
    virtual void endProgress() {}
    // The desktop's sound for an emptied recycle bin, and MessageBeep's.
    virtual void playSound() {}
};

}  // namespace win32
