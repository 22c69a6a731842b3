// The control-flow examples: a switch menu, a countdown, a two-state
// function called in a loop, endless loops left with break, nested ifs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sandbox.h"

// sub and monchar are checked directly: their effect never reaches the
// screen. toggle_loop's source is compiled here too, with its main renamed.
namespace toggle {
// The rename keeps the example's main from being taken for this program's own. The #undef after
// the include ends it, so later code is untouched. A header first included by that source would
// have its declarations placed inside namespace toggle, hence the includes above it.
#define main toggle_loop_main
#include "../control/toggle_loop.cpp"
#undef main
}  // namespace toggle

namespace {

// ----------------------------------------------------------------- menu_choice

const std::string kMenuPrompt = "Magret = 1 Poule = 2 Steak = 3 :";
// The blanks at both ends are part of the expected output.
const std::string kOutsideMenu = " ActionSiPasDansMenu; ";

// One run of the menu: input is the whole standard input, and an empty string means that it ends
// at once.
struct MenuCase {
    const char* title;
    std::string input;
    std::string text;  // what follows the prompt
};

// Input without a readable number expects the same text as a number outside 1 to 3, so the program
// must not act on a value it failed to read.
const MenuCase kMenuCases[] = {
    {"1 serves the first dish", "1\n", "// Servir1; "},
    {"2 serves the second dish", "2\n", "// Servir2; "},
    {"3 serves the third dish", "3\n", "// Servir3; "},
    {"0 is outside the menu", "0\n", kOutsideMenu},
    {"4 is outside the menu", "4\n", kOutsideMenu},
    {"a negative number is outside the menu", "-2\n", kOutsideMenu},
    {"letters convert nothing", "abc\n", kOutsideMenu},
    {"letters before a digit convert nothing", "x1\n", kOutsideMenu},
    {"input ending at once", "", kOutsideMenu},
    {"input ending after empty lines", "\n \n\n", kOutsideMenu},
    {"blanks and empty lines before the number are skipped", "  \n\n\t 2\n", "// Servir2; "},
    {"only the leading number counts", "2abc\n", "// Servir2; "},
    {"a plus sign belongs to the number", "+3\n", "// Servir3; "},
    {"a minus sign belongs to the number", "-1\n", kOutsideMenu},
    {"a number without its line break", "1", "// Servir1; "},
};

class MenuChoice : public testing::TestWithParam<MenuCase> {};

// The prompt and the text share one line, as nothing echoes the input: "2\n" gives the prompt
// directly followed by "// Servir2; ".
TEST_P(MenuChoice, PrintsExactlyOneText)
{
    const MenuCase& c = GetParam();
    Sandbox box;
    RunResult r = box.run("menu_choice", c.input);
    EXPECT_BYTES(kMenuPrompt + c.text, r.out);
    EXPECT_EQ(0, r.status);
}

INSTANTIATE_TEST_SUITE_P(Numbers, MenuChoice, testing::ValuesIn(kMenuCases), TitleName());

// The number exceeds 64 bits too, so the converted value is not relied on: any one of the four
// texts will do, provided the program ends with status 0.
TEST(MenuChoiceRange, ANumberBeyond32BitsStillEndsNormally)
{
    Sandbox box;
    RunResult r = box.run("menu_choice", "99999999999999999999\n");
    EXPECT_EQ(0, r.status);
    const std::string texts[] = {"// Servir1; ", "// Servir2; ", "// Servir3; ", kOutsideMenu};
    bool oneText = false;
    for (const std::string& text : texts) {
        // The whole output is compared, so two texts in a row would match none of the four.
        oneText = oneText || r.out == kMenuPrompt + text;
    }
    EXPECT_TRUE(oneText) << r.out;
}

// ------------------------------------------------------------------- countdown

// Everything after the first line: 400 counter lines, each followed by the
// line of perdtemps, then an empty line and the final 0.
std::string CountdownPasses()
{
    // Each pass holds two line breaks, one after the counter's tab and one after the launch text.
    // The number 4294967292 is 2^32 - 4, the unsigned 32-bit reading of -4.
    std::string passes;
    for (int n = 400; n >= 1; n--) {
        passes += std::to_string(n) + "\t" + "\nLancement avec 4294967292 !***\n";
    }
    return passes + "\n0\n";
}

size_t LineCount(const std::string& text)
{
    // Counts line breaks, so a last line without one is left out; the comparison adds 0 or 1.
    size_t lines = 0;
    for (char c : text) {
        lines += c == '\n';
    }
    return lines;
}

TEST(Countdown, WithoutArgumentLaunchesWithZero)
{
    Sandbox box;
    RunResult r = box.run("countdown");
    EXPECT_BYTES("Lancement avec 0 !***\n" + CountdownPasses(), r.out);
    // 1 launch line, 400 passes of 2 lines, then the empty line and the final 0: 1 + 800 + 2 =
    // 803.
    EXPECT_EQ(803u, LineCount(r.out));
    EXPECT_EQ(0, r.status);
}

TEST(Countdown, WithAnArgumentLaunchesWithItsAddress)
{
    Sandbox box;
    RunResult r = box.run("countdown", "", {"25"});
    std::vector<long long> launch;
    // ASSERT again, because launch[0] is read below. The only mark is in the first line; the
    // passes must match literally.
    ASSERT_TRUE(MatchNumbers("Lancement avec {n} !***\n" + CountdownPasses(), r.out, launch))
        << r.out.substr(0, 60);
    // The number is where the text "25" lies in memory, never the text itself.
    EXPECT_NE(25, launch[0]);
    // 0 is what a run without argument prints, so another value shows that the argument was taken
    // into account.
    EXPECT_NE(0, launch[0]);
    EXPECT_EQ(803u, LineCount(r.out));
    EXPECT_EQ(0, r.status);
}

// ----------------------------------------------------------------- toggle_loop

TEST(ToggleLoopSub, AlternatesBetweenTheTwoStates)
{
    // monchar is a global that outlives each test. Setting it first makes the result independent
    // of the order in which the tests run.
    toggle::monchar = 'd';
    EXPECT_EQ(8, toggle::sub(7));
    EXPECT_EQ('A', toggle::monchar);
    EXPECT_EQ(7, toggle::sub(8));
    EXPECT_EQ('B', toggle::monchar);
}

// The answer depends on the state as well as the argument: with 'd', 7 gives 8 and 'A', but 0
// gives 7 and 'B'.
TEST(ToggleLoopSub, AnyOtherStateGoesBackTo7)
{
    toggle::monchar = 'd';
    EXPECT_EQ(7, toggle::sub(0));
    EXPECT_EQ('B', toggle::monchar);
}

// ----------------------------------------------- programs with a fixed screen

const FixedScreen kFixedCases[] = {
    {"toggle_loop prints its banner only", "toggle_loop", "##### MOVRALDIS ####\n"},
    {"endless_while leaves both loops", "endless_while",
     "Un avant-gout de l'infini !***\n"
     "Je suis au bord du gouffre... Ahhhhhhhhhh\n"
     "\n"
     "Ouf ! De justesse...\n"
     "Meme avec l'inverse de 0... Ahhhhhhhhhh"},
    {"leave_loop prints its line once", "leave_loop", "Repartons vite d'ici...\n"},
    {"nested_branch goes back to the outer if", "nested_branch",
     "// Dans le 1er if.\n// Dans le sous-if.\n// Encore dans le 1er if.\n"},
};

class FixedOutput : public testing::TestWithParam<FixedScreen> {};

// Each row supplies its title, its program and its complete expected text.
TEST_P(FixedOutput, EndsOnItsOwnAfterItsText)
{
    ExpectFixedScreen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, FixedOutput, testing::ValuesIn(kFixedCases), TitleName());

}  // namespace
