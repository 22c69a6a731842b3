/*
 * Converts between the texts the tests are written with and what the programs read or write on the
 * platform under test. COURSE_WINE settles the platform at compile time through OnWindows(); on
 * Linux the three text conversions hand their argument back unchanged.
 */
#include "platform.h"

#include <cstdlib>
#include <stdexcept>

bool OnWindows()
{
#ifdef COURSE_WINE
    return true;
#else
    return false;
#endif
}

std::vector<std::string> LaunchCommand(const std::string& executable)
{
#ifdef COURSE_WINE
    const std::string suffix = ".exe";
    bool windows = executable.size() >= suffix.size() &&
                   executable.compare(executable.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (!windows) return {executable};  // a native program beside them (the layer's build)
    // The suite's own prefix, never the user's ~/.wine.
    if (std::getenv("WINEPREFIX") == nullptr) {
        throw std::runtime_error("WINEPREFIX is not set: run these tests with ./course test windows");
    }
    return {COURSE_WINE, executable};
#else
    return {executable};
#endif
}

std::string StdoutAsWritten(const std::string& bytes, std::string& fault)
{
    if (!OnWindows()) {
        return bytes;
    }
    std::string text;
    for (size_t i = 0; i < bytes.size(); i++) {
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays in the text.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;  // the CR that text mode puts before each LF
        }
        // Only the first bare LF is reported, with its position in the raw bytes, and it is still
        // copied, so the comparison of the text can go on.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r') && fault.empty()) {
            fault = "line break without CR at byte " + std::to_string(i) +
                    ": standard output is not in text mode";
        }
        text += bytes[i];
    }
    return text;
}

std::string TextFileBytes(const std::string& text)
{
    if (!OnWindows()) {
        return text;
    }
    std::string bytes;
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

std::string TextModeRead(const std::string& bytes)
{
    if (!OnWindows()) {
        return bytes;
    }
    std::string text;
    for (size_t i = 0; i < bytes.size() && bytes[i] != '\x1A'; i++) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

std::string ExecutableSignature()
{
    // The literal is split because a hex escape takes every hex digit that follows: the E of ELF
    // would become part of it.
    return OnWindows() ? "MZ" : "\x7F" "ELF";
}

std::vector<int> RandSequence(unsigned int seed, int count)
{
    std::vector<int> values;
    if (OnWindows()) {
        // MSVCRT: a linear congruential generator giving 15-bit values.
        unsigned int state = seed;
        for (int i = 0; i < count; i++) {
            // The unsigned arithmetic wraps at 32 bits, which the generator relies on. From seed 1
            // the state becomes 2745024, and its bits from 16 up give 41 as the first value.
            state = state * 214013u + 2531011u;
            values.push_back(static_cast<int>((state >> 16) & 0x7FFF));
        }
    } else {
        // This reseeds the test process's own rand(), so a sequence of its own in progress is
        // lost.
        std::srand(seed);
        for (int i = 0; i < count; i++) {
            values.push_back(std::rand());
        }
    }
    return values;
}

bool RunsWithAnyClock()
{
    return !OnWindows();
}
