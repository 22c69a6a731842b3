// Runs a built example the way a user does: in a fresh temporary folder,
// with chosen bytes on standard input, and reports the exact bytes written
// to standard output, the exit status and the files left behind.
#pragma once

#include <gtest/gtest.h>

#include <cctype>

#include <map>
#include <set>
#include <string>
#include <vector>

struct RunResult {
    std::string out;  // standard output, byte for byte (on Windows, less the CR
                      // that text mode puts before each LF: see platform.h)
    std::string err;  // standard error
    int status = -1;  // exit status, or 128 + signal number
    bool timedOut = false;
    std::string sanitizerReport;  // empty, or what a sanitizer reported
};

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const;
    void makeDir(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::string read(const std::string& name) const;

    // Sets, or removes, an environment variable for every later run, on top
    // of the test's own environment.
    void setEnv(const std::string& name, const std::string& value);
    void unsetEnv(const std::string& name);
    // Whether a variable was set or removed on this sandbox.
    bool setsEnv(const std::string& name) const { return env_.count(name) > 0 || unset_.count(name) > 0; }

    // Starts every later run through a command that receives the example and
    // its arguments after its own, e.g. {"faketime", "-f", "2026-03-01 07:05:09"}.
    // The command is looked up in PATH.
    void setLauncher(const std::vector<std::string>& command) { launcher_ = command; }

    // The environment of every later run: the test's own, less the variables
    // removed, with those set (the sanitizer options among them) in place.
    std::vector<std::string> environment() const;

    // Runs the example `program` (its target name, or the absolute path of an
    // executable) in this folder. The input is written to its standard input,
    // which is then closed. A sanitizer report fails the current test.
    RunResult run(const std::string& program, const std::string& input = "",
                  const std::vector<std::string>& args = {}, double timeoutSeconds = 20) const;

private:
    std::string dir_;
    std::map<std::string, std::string> env_;  // variables set
    std::set<std::string> unset_;             // variables removed
    std::vector<std::string> launcher_;
};

// Path of a built example, as CMake placed it.
std::string ProgramPath(const std::string& program);

// What a sanitizer reported in a run that ended with `status` and wrote
// `err` on standard error; empty when nothing was reported.
std::string SanitizerReport(int status, const std::string& err);

// Fails the current test, if there is one, when the report is not empty.
void FailOnSanitizerReport(const std::string& program, const std::string& report);

// Whether the example `program` has been built.
bool HasProgram(const std::string& program);

// Index of the first byte where two texts differ, for failure messages.
std::string FirstDifference(const std::string& expected, const std::string& actual);

// Matches `text` against `pattern`, which is literal text except that each
// "{n}" stands for a decimal integer with an optional minus sign. On a whole
// match, returns true with the integers, in order, in `numbers`.
bool MatchNumbers(const std::string& pattern, const std::string& text, std::vector<long long>& numbers);

// Compares two byte strings and, when they differ, says where.
#define EXPECT_BYTES(expected, actual) \
    EXPECT_EQ(expected, actual) << FirstDifference(expected, actual)

// An example that reads nothing and always prints the same screen.
struct FixedScreen {
    const char* title;
    const char* program;
    std::string expected;
};

// Runs it: it must end on its own, print exactly its screen and end with 0.
void ExpectFixedScreen(const FixedScreen& screen);

// Case tables: a struct per row with a `title`, which names the test.
struct TitleName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        for (const char* c = info.param.title; *c; c++) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    }
};
