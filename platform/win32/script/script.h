// The script of WIN32_SCRIPT: its lines read into actions (parse.cpp),
// played by the script player (player.cpp).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace win32 {

struct Action {
    std::string verb;
    int x = 0, y = 0;  // the point; the number of menu, answer, wait and key; W and H of size; menu's drop-down (-1: none given)
    int delta = 0;     // of the wheel
    bool left = false;
    std::string text;  // of type and screenshot; "down", "up" or "" for key
};

// Reads one line into an action; returns what is wrong with it, or "".
std::string Parse(const std::string& line, Action& action);
// The longest line a script may have, its line break left out.
const size_t kLongestLine = 4 << 20;
// Reads one line with its line break; a line that holds a NUL byte stops
// there, one longer than kLongestLine one byte past it (both bad lines);
// false at the end of the file or on a read error (see ferror).
bool ReadLine(std::FILE* file, std::string& line);

struct Window;
struct Surface;
// The client area's image with the window's controls drawn over it, in a
// plain style of their own, and its scroll bars beside it (controls.cpp).
Surface WithControls(const Window& window);

}  // namespace win32
