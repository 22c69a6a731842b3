// The three function examples: pointers in and out of a function, a 16-bit
// result that wraps, and functions that are never called.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sandbox.h"

// idle_functions never calls F1, F2 or F3: its source is compiled here too,
// with its main renamed, so that each function can be called on its own.
namespace idle {
#define main idle_functions_main
#include "../functions/idle_functions.cpp"
#undef main
}  // namespace idle

namespace {

const FixedScreen kCases[] = {
    {"sum_result wraps to -32768", "sum_result",
     "\n // LaMatheuse vous parle.\n"
     "// LaMatheuse a transmis -32768 \n"
     "// main() va renvoyer 0.\n"},
    {"idle_functions prints only the line of main", "idle_functions",
     "Je suis dans la principale main()\n"},
};

class FixedOutput : public testing::TestWithParam<FixedScreen> {};

TEST_P(FixedOutput, PrintsExactly)
{
    ExpectFixedScreen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, FixedOutput, testing::ValuesIn(kCases), TitleName());

// ---------------------------------------------------------------- pointer_args

TEST(PointerArgs, ParamShowsTheAddressOfVarMainAndTheReturnedPointerIsRead)
{
    const std::string pattern =
        "// Dans main() varMain = 3 varF1 = 0\n"
        "// Dans main() *passe = 3 \n"
        "// Dans F1() varF1 = 111 param = {n}\n"
        "// Dans F1() varGlob = 12345 \n"
        "// Apres F1 dans main() *passe = 111 \n"
        "// Dans main() varMain = 3 varF1 = 0\n"
        "// Dans main() varGlob = 12345 \n";
    Sandbox box;
    RunResult r = box.run("pointer_args");
    EXPECT_EQ(0, r.status);
    std::vector<long long> numbers;
    ASSERT_TRUE(MatchNumbers(pattern, r.out, numbers)) << "output:\n" << r.out;
    const long long param = numbers[0];
    // An unsigned 32-bit number, the address of a 32-bit variable: never the
    // value 3 that it designates.
    EXPECT_GE(param, 0);
    EXPECT_LE(param, static_cast<long long>(UINT32_MAX));
    EXPECT_NE(3, param);
    EXPECT_NE(0, param);
    EXPECT_EQ(0, param % 4) << param << " is not the address of a 32-bit variable";
}

// -------------------------------------------------------------- idle_functions

struct IdleCase {
    const char* title;
    int (*function)();
    std::string line;
};

const IdleCase kIdleCases[] = {
    {"F1", idle::F1, "// Traitement1 \n"},
    {"F2", idle::F2, "// Traitement2 \n"},
    {"F3", idle::F3, "// Traitement3 \n"},
};

class IdleFunction : public testing::TestWithParam<IdleCase> {};

TEST_P(IdleFunction, CalledAlonePrintsItsLineAndReturns0)
{
    const IdleCase& c = GetParam();
    testing::internal::CaptureStdout();
    int result = c.function();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_BYTES(c.line, out);
    EXPECT_EQ(0, result);
}

INSTANTIATE_TEST_SUITE_P(Functions, IdleFunction, testing::ValuesIn(kIdleCases), TitleName());

}  // namespace
