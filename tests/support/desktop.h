// Windowed examples on an X display, driven with xdotool as a user would
// drive them: natively, or as Windows programs through Wine.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <thread>

#include "sandbox.h"

// The standard output of a shell command, without its last line break.
std::string Shell(const std::string& command);

// Waits up to ten seconds for `done` to hold.
template <class Condition>
bool Eventually(Condition done)
{
    using namespace std::chrono_literals;
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// A windowed example running in the folder of a sandbox, where its data files
// are, with the layer's trace in trace.txt there (a Windows build has none).
class Running {
public:
    // `program` is an example's target name, or the absolute path of an executable.
    Running(const Sandbox& box, const std::string& program);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // The X window of this process whose title contains `name`, once it is visible.
    std::string window(const std::string& name) const;

    // Whether the trace gets the line `line` within ten seconds.
    bool traced(const std::string& line) const;
    std::string trace() const;

    // The exit status, once the program has ended; -1 if it does not end. A
    // sanitizer report fails the current test.
    int exitStatus();

private:
    const Sandbox& box_;
    std::string program_;
    pid_t pid_ = -1;
    int status_ = -1;
};

// Makes `window` the one that gets the keyboard, then types the keys; types
// nothing if another window keeps the focus (on a user's own desktop).
void Keys(const std::string& window, const std::string& keys);
