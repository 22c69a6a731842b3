// Hostile input for the examples that read the keyboard, and user sessions
// for the windowed ones: what a beginner may type, paste or do, generated
// from a seed, and the check that a run survives it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct HostileInput {
    std::string kind;      // what the input aims at, for failure messages
    std::string input;     // standard input; the WIN32_SCRIPT of a windowed example
    std::string dataFile;  // the poem file of poem_file; menu_window's icon file, absent when empty
};

// The examples that read standard input, then the windowed ones.
const std::vector<std::string>& HostilePrograms();

// Whether the example is a windowed one, whose input is a WIN32_SCRIPT.
bool IsWindowed(const std::string& program);

// The inputs every run of the suite tries: each valid session cut short at
// every byte (at every line, for a script), and the forms that break naive
// input code (a 1 MiB line, numbers outside 32 bits, lone signs, a decimal
// comma, ...).
std::vector<HostileInput> FixedInputs(const std::string& program);

// One input drawn at random: random bytes, zero bytes, bytes 0x80 to 0xFF,
// blanks and line breaks, valid sessions with random damage, and a mix of
// the troublesome tokens; for a windowed example, a script of moves to
// extreme coordinates, mouse storms, clicks, menu choices, answers to boxes
// and closes at any point.
HostileInput RandomInput(const std::string& program, std::mt19937_64& random);

// The fixed inputs, then random ones drawn from `seed` up to `count` in all.
std::vector<HostileInput> HostileInputs(const std::string& program, std::uint64_t seed, size_t count);

// Runs `program` on the input in a fresh folder. Returns an empty text when
// the run ended in time with the expected status, no sanitizer report and
// its data file as it should be; otherwise what went wrong.
std::string CheckRun(const std::string& program, const HostileInput& input);

// Saves the input under `name` in the build folder's fuzz-failures/, as the
// files a run starts from (the program's name, its standard input, its data
// file), and returns where it is and how to replay it.
std::string SaveReproducer(const std::string& program, const HostileInput& input, const std::string& name);

// Reads back a folder written by SaveReproducer; false when it is not one.
bool LoadReproducer(const std::string& folder, std::string& program, HostileInput& input);
