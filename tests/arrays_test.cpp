// The four array examples: an exchange sort, an initialised array, an array
// filled in a loop, and reads through pointers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox.h"

namespace {

// ------------------------------------------------------------------ array_sort

TEST(ArraySort, ListsBonjourThenItsSortedLetters)
{
    // The initialiser line lists six distinct values, while both listings show seven elements: 66,
    // 79, 78, 74, 79, 85, 82 spell BONJOUR. Sorted, they become 66, 74, 78, 79, 79, 82, 85, so
    // both 79s must survive the exchanges.
    const std::string expected =
        "\n*** array_sort ***\n"
        "\n aTablo contient {79, 74, 78, 85, 82, 66, } "
        "\nLecture de aTablo en carac et num AVANT tri :\n"
        "aTablo[0] B soit 66\n"
        "aTablo[1] O soit 79\n"
        "aTablo[2] N soit 78\n"
        "aTablo[3] J soit 74\n"
        "aTablo[4] O soit 79\n"
        "aTablo[5] U soit 85\n"
        "aTablo[6] R soit 82\n"
        "\nLecture de aTablo en carac et num APRES tri :\n"
        "aTablo[0] B soit 66\n"
        "aTablo[1] J soit 74\n"
        "aTablo[2] N soit 78\n"
        "aTablo[3] O soit 79\n"
        "aTablo[4] O soit 79\n"
        "aTablo[5] R soit 82\n"
        "aTablo[6] U soit 85\n";
    Sandbox box;
    RunResult r = box.run("array_sort");
    EXPECT_BYTES(expected, r.out);
    EXPECT_EQ(0, r.status);
}

// ------------------------------------------------ examples that print addresses

// Each address is printed as the low 32 bits of the address, read as a signed
// number: consecutive elements of a 32-bit array are 4 apart modulo 2^32.
// Checks that numbers[first] to numbers[first + 4] are five such addresses.
void ExpectFiveElements(const std::vector<long long>& numbers, size_t first)
{
    // Four comparisons cover five numbers, so the vector must hold at least first + 5 entries: the
    // indexing is unchecked. The cast reduces the difference modulo 2^32, which allows an array to
    // straddle the sign change: 2147483644 then -2147483648 differ by -4294967292, which becomes
    // 4.
    for (size_t k = first; k < first + 4; k++) {
        EXPECT_EQ(4u, static_cast<std::uint32_t>(numbers[k + 1] - numbers[k]))
            << numbers[k] << " then " << numbers[k + 1];
    }
}

bool IsSigned32(long long n)
{
    // The parameter is wider than 32 bits so that an unsigned print can be caught: 4294967292 is
    // refused, while -4, the same 32 bits read as signed, is accepted.
    return n >= INT32_MIN && n <= INT32_MAX;
}

using Relations = void (*)(const std::vector<long long>& numbers);

// One program whose output varies only by its addresses. The numbers reach relations in the order
// of the {n} marks in pattern, so adding or moving a mark shifts the indexes used there.
struct AddressCase {
    const char* title;
    const char* program;
    std::string pattern;  // the whole output, "{n}" where an address stands
    // A plain function pointer: the lambdas in the table convert to it only because they capture
    // nothing.
    Relations relations;
};

// The fixed values in filled_array depend on each other: once 298 replaces 43, the sum is 10 + 21
// + 32 + 298 + 54 = 415.
const AddressCase kAddressCases[] = {
    {"filled_array",
     "filled_array",
     "\nLe premier element est  monFilled_array[0] = 10"
     "\nLe deuxieme  est monFilled_array[1] = 21"
     "\nLE troisieme est monFilled_array[2] = 32"
     "\nLe quatrieme est monFilled_array[3] = 43"
     "\nLe dernier element est monFilled_array[4] (PAS 5!) = 54"
     "\n\nLecture de monFilled_array dans une boucle\n"
     " monFilled_array[0] 10\n"
     " monFilled_array[1] 21\n"
     " monFilled_array[2] 32\n"
     " monFilled_array[3] 43\n"
     " monFilled_array[4] 54\n"
     "\nModification d'une valeur de monFilled_array\n"
     " monFilled_array[3] contient la valeur 298\n"
     "Ce tableau occupe 20 octets, pour 5 elements.\n"
     "La somme du contenu vaut 415.\n"
     "\nAdresses de &monFilled_array[0] {n}\n"
     "Adresse = &monFilled_array[0] {n}\n"
     "Adresse = &monFilled_array[1] {n}\n"
     "Adresse = &monFilled_array[2] {n}\n"
     "Adresse = &monFilled_array[3] {n}\n"
     "Adresse = &monFilled_array[4] {n}\n",
     [](const std::vector<long long>& n) {
         // Six marks: n[0] comes from the heading, n[1] to n[5] from the loop over the elements.
         EXPECT_EQ(n[0], n[1]) << "the heading shows the address of element 0";
         ExpectFiveElements(n, 1);
     }},
    {"empty_array",
     "empty_array",
     "&monEmpty_array[0] {n}\t monEmpty_array[0] 0\n"
     "&monEmpty_array[1] {n}\t monEmpty_array[1] 0\n"
     "&monEmpty_array[2] {n}\t monEmpty_array[2] 0\n"
     "&monEmpty_array[3] {n}\t monEmpty_array[3] 0\n"
     "&monEmpty_array[4] {n}\t monEmpty_array[4] 0\n"
     "\nRemplissage du tableau monEmpty_array"
     "\n&monEmpty_array[0] {n}\t monEmpty_array[0] 0"
     "\n&monEmpty_array[1] {n}\t monEmpty_array[1] 2"
     "\n&monEmpty_array[2] {n}\t monEmpty_array[2] 4"
     "\n&monEmpty_array[3] {n}\t monEmpty_array[3] 6"
     "\n&monEmpty_array[4] {n}\t monEmpty_array[4] 8"
     "\nmonEmpty_array alors que rempli = {n}\n"
     "Ce tableau occupe 20 octets \n",
     [](const std::vector<long long>& n) {
         // Eleven marks: n[0] to n[4] come from the listing before the filling, n[5] to n[9] from
         // the one after it, n[10] from the array's name.
         for (size_t k = 0; k < 5; k++) {
             EXPECT_EQ(n[k], n[k + 5]) << "element " << k << " moved between the listings";
         }
         // Checking the first listing is enough, since the loop above ties the second one to it.
         ExpectFiveElements(n, 0);
         EXPECT_EQ(n[0], n[10]) << "the array's name stands for the address of element 0";
     }},
    {"array_pointers",
     "array_pointers",
     "\nValeur du nom tableau : {n}\n"
     "\nAdresse de tablox[0]  : {n}\n"
     "\nElement suivant du tableau par pointeur : 21"
     "\nElement suivant du tableau par pointeur : 43\n"
     "\nElement suivant du tableau par pointeur : 21"
     "\nElement suivant du tableau par pointeur : 43\n",
     [](const std::vector<long long>& n) {
         EXPECT_EQ(n[0], n[1]) << "the array's name stands for the address of element 0";
     }},
};

// The fixture holds no state; it only gives TEST_P its parameter type.
class ArrayAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(ArrayAddresses, FixedTextAndAddressesThatFit)
{
    const AddressCase& c = GetParam();
    Sandbox box;
    RunResult r = box.run(c.program);
    EXPECT_EQ(0, r.status);
    std::vector<long long> numbers;
    // This must be an ASSERT: the relations index numbers without a bounds check, so the test has
    // to stop here when the match fails.
    ASSERT_TRUE(MatchNumbers(c.pattern, r.out, numbers)) << "output:\n" << r.out;
    for (long long n : numbers) {
        EXPECT_TRUE(IsSigned32(n)) << n << " is not a signed 32-bit number";
        // The cast keeps divisibility by 4, because 2^32 is itself a multiple of 4: -12 becomes
        // 4294967284, remainder 0.
        EXPECT_EQ(0u, static_cast<std::uint32_t>(n) % 4) << n << " is not the address of a 32-bit element";
    }
    c.relations(numbers);
}

INSTANTIATE_TEST_SUITE_P(Programs, ArrayAddresses, testing::ValuesIn(kAddressCases), TitleName());

// The checks above lean on the pattern match: it must pin every literal byte.
TEST(ArrayAddressesPattern, PinsTheTextAroundTheNumbers)
{
    std::vector<long long> n;
    EXPECT_TRUE(MatchNumbers("a {n}\tb {n}\n", "a -12\tb 4294967292\n", n));
    // The second value does not fit in a signed 32-bit number. It has to come back whole,
    // otherwise IsSigned32 could not refuse it.
    EXPECT_EQ((std::vector<long long>{-12, 4294967292}), n);
    // One extra blank before the tab is enough to fail.
    EXPECT_FALSE(MatchNumbers("a {n}\tb\n", "a 12 \tb\n", n));
    // A mark needs a number; it cannot match nothing.
    EXPECT_FALSE(MatchNumbers("a {n}\n", "a \n", n));
    // Surplus text at the end fails, and so does a missing line break in the next check.
    EXPECT_FALSE(MatchNumbers("a {n}\n", "a 12\n\n", n));
    EXPECT_FALSE(MatchNumbers("a {n}\n", "a 12", n));
}

}  // namespace
