// Hostile input: every example that reads the keyboard takes a few thousand
// inputs a beginner could type or paste, each windowed example some random
// user sessions, and each run must end in time, with its usual status, no
// sanitizer report and its data file intact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostile.h"
#include "sandbox.h"

namespace {

// The same inputs on every run; `./course fuzz` draws others.
const std::uint64_t kSeed = 20240917;
const size_t kInputsPerProgram = 2500;
const size_t kSessionsPerWindowedProgram = 1000;  // a windowed run costs twice as much
// Each program's inputs are spread over this many tests, run in parallel.
const int kShards = 8;
// Past this many failures a shard stops: the first ones tell the story.
const int kFailuresShown = 3;

struct Shard {
    std::string program;
    int index;
};

std::vector<Shard> Shards()
{
    std::vector<Shard> shards;
    for (const std::string& program : HostilePrograms()) {
        if (!HasProgram(program)) continue;
        for (int index = 0; index < kShards; index++) shards.push_back({program, index});
    }
    return shards;
}

void PrintTo(const Shard& shard, std::ostream* out)
{
    *out << shard.program << " shard " << shard.index;
}

class Hostile : public testing::TestWithParam<Shard> {};

TEST_P(Hostile, EveryRunEndsWellAndKeepsTheDataFile)
{
    const Shard& shard = GetParam();
    const std::vector<HostileInput> inputs = HostileInputs(
        shard.program, kSeed, IsWindowed(shard.program) ? kSessionsPerWindowedProgram : kInputsPerProgram);
    int failures = 0;
    for (size_t i = static_cast<size_t>(shard.index); i < inputs.size() && failures < kFailuresShown; i += kShards) {
        std::string failure = CheckRun(shard.program, inputs[i]);
        if (failure.empty()) continue;
        failures++;
        ADD_FAILURE() << shard.program << ", input " << i << " (" << inputs[i].kind << "): " << failure << "\n"
                      << SaveReproducer(shard.program, inputs[i], "seed" + std::to_string(kSeed) + "-" + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Hostile, testing::ValuesIn(Shards()),
                         [](const testing::TestParamInfo<Shard>& info) {
                             return info.param.program + "_" + std::to_string(info.param.index);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Hostile);

}  // namespace
