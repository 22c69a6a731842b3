// Runs of the windowed programs without a display, for the tests: the
// user's actions from a script (WIN32_SCRIPT), every call the program makes
// into the Win32 layer read back from its trace (WIN32_TRACE).
#pragma once

#include <string>
#include <vector>

#include "sandbox.h"

using Lines = std::vector<std::string>;

struct WindowRun {
    RunResult result;
    Lines trace;
};

Lines SplitLines(const std::string& text);

// Makes the programs run in `box` headless, on the user actions of the
// script file `path`.
void UseScriptFile(Sandbox& box, const std::string& path);

// The same on the user actions of `script`.
void UseScript(Sandbox& box, const std::string& script);

// Runs `program` in `box` with the user actions of the script file `path` and no display.
WindowRun RunScriptFile(Sandbox& box, const std::string& program, const std::string& path);

// The same with the user actions of `script`.
WindowRun RunScript(Sandbox& box, const std::string& program, const std::string& script);

WindowRun RunScript(const std::string& program, const std::string& script);

bool StartsWith(const std::string& line, const std::string& prefix);

// The trace lines of the given calls, in order.
Lines Calls(const Lines& trace, const std::vector<std::string>& functions);

// The value of `name=` in a trace line, up to the next blank.
std::string Field(const std::string& line, const std::string& name);

// The result after " -> ".
std::string Result(const std::string& line);

std::string Join(const Lines& lines);

// The distinct colours of an area (WxH+X+Y) of a PNG file, as #RRGGBB words.
std::string Colours(const std::string& png, const std::string& area);

// How many pixels of an area differ between two PNG files.
std::string Differing(const std::string& a, const std::string& b, const std::string& area);

// The messages of the window procedure, as uMsg=N wParam=W lParam=L.
Lines Messages(const Lines& trace);

#define EXPECT_LINES(expected, actual) EXPECT_EQ(Join(expected), Join(actual))
