// The standard-library examples: bounded keyboard reads and conversions,
// a grid of pseudo-random numbers, the local date and time. The clock is
// pinned with faketime, and the time zone is set for each run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "platform.h"
#include "sandbox.h"

namespace {

// Runs of `program` with the clock frozen at `instant`, local time in `zone`.
RunResult RunAt(const std::string& program, const std::string& zone, const std::string& instant)
{
    Sandbox box;
    box.setEnv("TZ", zone);
    box.setLauncher({"faketime", "-f", instant});
    return box.run(program);
}

// -------------------------------------------------------------- keyboard_reads

// The 11 bytes of the input buffer: what the first read stored, then the
// zeros the buffer starts with.
std::string Buffer(const std::string& stored)
{
    return stored + std::string(11 - stored.size(), '\0');
}

struct ReadsCase {
    const char* title;
    std::string input;
    bool firstReadStores;  // false when the input ends before the first read
    std::string buffer;    // the 11 bytes after the first read
    std::string purged;    // the codes the purge prints
    std::string integer;
    std::string first;
    std::string second;
    std::string sum;
};

std::string ReadsScreen(const ReadsCase& c)
{
    std::string screen = "\n*** Lectures clavier fgets() ***\n"
                         "\nSaisir du texte (10 signes) et valider: ";
    if (c.firstReadStores) {
        screen += "Texte saisi tel quel :  " + c.buffer.substr(0, c.buffer.find('\0')) + "\n";
    }
    for (char byte : c.buffer) {
        screen += std::to_string(static_cast<signed char>(byte)) + "\t";
    }
    screen += "\n";
    for (char byte : c.buffer) {
        screen += std::string(1, byte) + "\t";
    }
    screen += "\nPurgeons stdin\n" + c.purged;
    screen += "\nSaisir une valeur integer et valider: ";
    if (c.integer == "0") {
        screen += "Nulle ?\n";
    }
    screen += "Valeur saisie :  " + c.integer + "\n";
    screen += "\nSaisir une valeur float et valider: Valeur saisie :  " + c.first + "\n";
    screen += "\nSaisir une seconde valeur float et valider: Valeur saisie :  " + c.second + "\n";
    return screen + "\nSomme des deux float :  " + c.sum + "\n";
}

const ReadsCase kReadsCases[] = {
    {"exactly ten characters leave the line break to the purge", "abcdefghij\n42\n1.5\n2.25\n", true,
     Buffer("abcdefghij"), "", "42", "1.500000", "2.250000", "3.750000"},
    {"more than ten characters go to the purge", "abcdefghijklm\n0\n0.1\n0.2\n", true,
     Buffer("abcdefghij"), "107 108 109 ", "0", "0.100000", "0.200000", "0.300000"},
    {"fewer than ten characters keep the line break", "abc\nxyz\nabc\n1.5\n2.25\n", true,
     Buffer("abc\n"), "120 121 122 ", "0", "1.500000", "2.250000", "3.750000"},
    {"after a short line an empty line ends the purge", "abc\n\n42\n1.5\n2.25\n", true,
     Buffer("abc\n"), "", "42", "1.500000", "2.250000", "3.750000"},
    {"an accented byte is negative in the dump and above 127 in the purge",
     "\xE9t\xE9\n\xE9\n7\n1\n2\n", true, Buffer("\xE9t\xE9\n"), "233 ", "7", "1.000000", "2.000000",
     "3.000000"},
    {"an accented byte past the tenth goes to the purge", "abcdefghij\xE9z\n7\n1\n2\n", true,
     Buffer("abcdefghij"), "233 122 ", "7", "1.000000", "2.000000", "3.000000"},
    {"a line without digits gives 0", "hello\n\nabc\nabc\nxyz\n", true, Buffer("hello\n"), "", "0",
     "0.000000", "0.000000", "0.000000"},
    // The first ten characters are the integer, the rest is the first float.
    {"a number line longer than ten characters feeds the next read", "hello\n\n123456789012345\n2.25\n",
     true, Buffer("hello\n"), "", "1234567890", "12345.000000", "2.250000", "12347.250000"},
    {"the rest of a long second float is left unread", "hello\n\n1\n1.5\n1.2500000000009\n", true,
     Buffer("hello\n"), "", "1", "1.500000", "1.250000", "2.750000"},
    // 16777217 is not a float: it becomes 16777216, and so does the sum with 1.
    {"the floats and their sum are rounded to float", "hello\n\n1\n16777217\n1\n", true,
     Buffer("hello\n"), "", "1", "16777216.000000", "1.000000", "16777216.000000"},
    {"input ending before the first read", "", false, Buffer(""), "", "0", "0.000000", "0.000000",
     "0.000000"},
    {"input ending before the purge: every conversion rereads the first line", "42\n", true,
     Buffer("42\n"), "", "42", "42.000000", "42.000000", "84.000000"},
    {"input ending before the integer", "12\n\n", true, Buffer("12\n"), "", "12", "12.000000",
     "12.000000", "24.000000"},
    {"input ending before the first float", "hello\n\n7\n", true, Buffer("hello\n"), "", "7",
     "7.000000", "7.000000", "14.000000"},
    {"input ending before the second float", "hello\n\n7\n1.5\n", true, Buffer("hello\n"), "", "7",
     "1.500000", "1.500000", "3.000000"},
};

class KeyboardReads : public testing::TestWithParam<ReadsCase> {};

TEST_P(KeyboardReads, DumpsPurgesAndConverts)
{
    const ReadsCase& c = GetParam();
    Sandbox box;
    RunResult r = box.run("keyboard_reads", c.input);
    EXPECT_BYTES(ReadsScreen(c), r.out);
    EXPECT_EQ(0, r.status);
}

INSTANTIATE_TEST_SUITE_P(Inputs, KeyboardReads, testing::ValuesIn(kReadsCases), TitleName());

// ----------------------------------------------------------------- random_grid

const std::string kGridHeading = "Produit 50 valeurs entre 0 et 50:\n\n";

// The grid that the platform's generator gives for `seed`.
std::string GridFor(unsigned int seed)
{
    const std::vector<int> values = RandSequence(seed, 50);
    std::string grid = kGridHeading;
    for (int row = 0; row < 10; row++) {
        for (int column = 0; column < 5; column++) {
            int value = values[row * 5 + column] % 50;
            grid += (value < 10 ? " " : "") + std::to_string(value) + " \t";
        }
        grid += "\n";
    }
    return grid;
}

TEST(RandomGrid, IsSeededFromThePinnedClock)
{
    RunResult r = RunAt("random_grid", "UTC0", "2026-03-01 07:05:09");
    EXPECT_BYTES(GridFor(1772348709u), r.out);
    EXPECT_EQ(0, r.status);
}

TEST(RandomGrid, TwoRunsInTheSameSecondPrintTheSameGrid)
{
    RunResult first = RunAt("random_grid", "UTC0", "2026-03-01 07:05:09");
    RunResult second = RunAt("random_grid", "UTC0", "2026-03-01 07:05:09");
    EXPECT_BYTES(first.out, second.out);
}

TEST(RandomGrid, RunsInTwoSecondsPrintDifferentGrids)
{
    RunResult first = RunAt("random_grid", "UTC0", "2026-03-01 07:05:09");
    RunResult second = RunAt("random_grid", "UTC0", "2026-03-01 07:05:10");
    EXPECT_EQ(0, first.out.rfind(kGridHeading, 0));
    EXPECT_EQ(0, second.out.rfind(kGridHeading, 0));
    EXPECT_NE(first.out, second.out);
}

TEST(RandomGrid, HasTenRowsOfFiveValuesFrom0To49)
{
    Sandbox box;
    RunResult r = box.run("random_grid");
    EXPECT_EQ(0, r.status);
    ASSERT_EQ(0, r.out.rfind(kGridHeading, 0)) << r.out;
    // Each value on two characters (a leading blank below 10), then a blank and a tab.
    const std::regex row("( [0-9]|[1-4][0-9]) \t( [0-9]|[1-4][0-9]) \t( [0-9]|[1-4][0-9]) \t"
                         "( [0-9]|[1-4][0-9]) \t( [0-9]|[1-4][0-9]) \t\n");
    std::string rows = r.out.substr(kGridHeading.size());
    ASSERT_EQ(10u * 21u, rows.size()) << rows;
    for (size_t at = 0; at < rows.size(); at += 21) {
        EXPECT_TRUE(std::regex_match(rows.substr(at, 21), row)) << rows.substr(at, 21);
    }
}

// ----------------------------------------------------------------- date_banner

const std::string kStars = "* ** *** **** ***** ****** *******";

struct DateCase {
    const char* title;
    const char* zone;     // TZ
    const char* instant;  // local date and time, frozen
    std::string dateLine;
    std::string timeLine;
};

// CET-1 is one hour east of UTC all year: a program that printed UTC would
// be an hour early. LIN-14 puts midnight on the previous day in UTC (a name
// of three letters, as the C library of Windows also reads it).
const DateCase kDateCases[] = {
    {"Sunday 1 March at 07:05:09", "CET-1", "2026-03-01 07:05:09", "Nous sommes le 1 mar 2026, un dim",
     "Il est 07:05:09"},
    {"a Tuesday in March", "CET-1", "2026-03-03 12:30:45", "Nous sommes le 3 mar 2026, un mar",
     "Il est 12:30:45"},
    {"midnight", "CET-1", "2025-07-14 00:00:00", "Nous sommes le 14 jul 2025, un lun", "Il est 00:00:00"},
    {"the 31st of December", "CET-1", "2024-12-31 23:59:59", "Nous sommes le 31 dec 2024, un mar",
     "Il est 23:59:59"},
    {"midnight far east of UTC", "LIN-14", "2025-01-01 00:00:00", "Nous sommes le 1 jan 2025, un mer",
     "Il est 00:00:00"},
    {"February on a Thursday", "CET-1", "2024-02-29 09:08:07", "Nous sommes le 29 fev 2024, un jeu",
     "Il est 09:08:07"},
    {"April on a Friday", "UTC0", "2025-04-18 10:11:12", "Nous sommes le 18 avr 2025, un ven",
     "Il est 10:11:12"},
    {"May on a Saturday", "CET-1", "2025-05-10 20:00:01", "Nous sommes le 10 mai 2025, un sam",
     "Il est 20:00:01"},
    {"June", "CET-1", "2025-06-09 06:07:08", "Nous sommes le 9 jun 2025, un lun", "Il est 06:07:08"},
    {"August", "CET-1", "2025-08-15 15:15:15", "Nous sommes le 15 aou 2025, un ven", "Il est 15:15:15"},
    {"September", "CET-1", "2025-09-09 09:09:09", "Nous sommes le 9 sep 2025, un mar", "Il est 09:09:09"},
    {"October", "CET-1", "2025-10-05 01:02:03", "Nous sommes le 5 oct 2025, un dim", "Il est 01:02:03"},
    {"November on a Wednesday", "CET-1", "2025-11-19 11:22:33", "Nous sommes le 19 nov 2025, un mer",
     "Il est 11:22:33"},
    {"a year of the last century", "CET-1", "1999-12-31 23:59:59", "Nous sommes le 31 dec 1999, un ven",
     "Il est 23:59:59"},
};

class DateBanner : public testing::TestWithParam<DateCase> {};

TEST_P(DateBanner, PrintsTheLocalDateInFrench)
{
    const DateCase& c = GetParam();
    RunResult r = RunAt("date_banner", c.zone, c.instant);
    EXPECT_BYTES("\n" + kStars + "\n" + c.dateLine + "\n" + c.timeLine + "\n" + kStars + "\n", r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0, r.status);
}

INSTANTIATE_TEST_SUITE_P(Instants, DateBanner, testing::ValuesIn(kDateCases), TitleName());

struct ClockFailureCase {
    const char* title;
    const char* clock;  // the clock given to faketime -f
};

const ClockFailureCase kClockFailures[] = {
    // One second before 1970 is the value -1, which time reports for a failure.
    {"time reports a failure", "1969-12-31 23:59:59"},
    // Far beyond the years a struct tm can hold.
    {"localtime cannot convert the time", "+67768036191676800"},
};

class DateBannerClockFailure : public testing::TestWithParam<ClockFailureCase> {};

TEST_P(DateBannerClockFailure, SaysSoAndEndsWithStatus1)
{
    if (!RunsWithAnyClock()) {
        GTEST_SKIP() << "cette horloge ne peut pas être donnée à un programme lancé par Wine";
    }
    RunResult r = RunAt("date_banner", "UTC0", GetParam().clock);
    EXPECT_BYTES("", r.out);
    EXPECT_BYTES("Impossible de lire la date et l'heure de l'horloge\n", r.err);
    EXPECT_EQ(1, r.status);
}

INSTANTIATE_TEST_SUITE_P(Clocks, DateBannerClockFailure, testing::ValuesIn(kClockFailures), TitleName());

}  // namespace
