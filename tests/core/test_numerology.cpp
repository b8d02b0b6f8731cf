// The numerology reading: letter values, name numbers, the weekday of the birth date, the
// lucky-number grid, the colours, and the six result pages.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "common/calendar.h"
#include "common/name_filter.h"
#include "numerology/numerology.h"
#include "numerology/numerology_tables.h"
#include "numerology/numerology_texts.h"

namespace {

namespace num = sefirune::numerology;
using num::Page;

// Weekday of a proleptic Gregorian date, Sunday = 0, from the standard library.
int TrueWeekday(int year, int month1, int day) {
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month1)},
                             std::chrono::day{unsigned(day)}};
    return static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
}

int TrueDaysInMonth(int year, int month1) {
    using namespace std::chrono;
    const year_month_day_last last{std::chrono::year{year},
                                   month_day_last{std::chrono::month{unsigned(month1)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// ---- Letter values ----

TEST(LetterValues, ExactValues) {
    // Expected value of each capital letter, indexed from 'A'. Several letters share a value: I, J
    // and Y are all 10, and U, V and W are all 6.
    constexpr std::array<int, 26> kValues = {1,  2,  11, 4,  5,  17, 3,  8, 10, 10, 11, 12, 13,
                                             14, 16, 17, 19, 20, 21, 22, 6, 6,  6,  15, 10, 7};
    // Checks both the lookup function and the exported table. The table must therefore list the
    // letters alphabetically, each at index letter - 'A'.
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        EXPECT_EQ(num::LetterValue(letter), kValues[i]) << letter;
        EXPECT_EQ(num::kLetterValues[i].letter, letter);
        EXPECT_EQ(num::kLetterValues[i].value, kValues[i]) << letter;
    }
}

TEST(LetterValues, OnlyCapitalsCount) {
    // Every code outside A–Z must give 0, including lower case and the blank; this is why "john"
    // and "   " give name number 0 further down. Codes 128–255 become negative chars where char is
    // signed, so LetterValue has to return 0 for negative chars too.
    for (int c = 0; c < 256; ++c) {
        if (c >= 'A' && c <= 'Z') continue;
        EXPECT_EQ(num::LetterValue(static_cast<char>(c)), 0) << "code " << c;
    }
}

// ---- Name numbers ----

TEST(DigitSum, AddsDecimalDigits) {
    // DigitSum adds the digits a single time and does not repeat. 79 gives 7 + 9 = 16, not a
    // further reduced 7, and 599 gives 23 even though 23 has two digits.
    EXPECT_EQ(num::DigitSum(79), 16);
    EXPECT_EQ(num::DigitSum(0), 0);
    EXPECT_EQ(num::DigitSum(9), 9);
    EXPECT_EQ(num::DigitSum(599), 23);
    EXPECT_EQ(num::DigitSum(1000), 1);
    // 32767 is the largest signed 16-bit value; 3 + 2 + 7 + 6 + 7 = 25.
    EXPECT_EQ(num::DigitSum(32767), 25);
}

// One row of the name-number table. The label becomes the generated test's name.
struct NameCase {
    const char* label;
    std::string name;
    int number;

    // PrintTo makes gtest show the label, not the raw struct bytes, when a case fails.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }
};

class NameNumberCases : public testing::TestWithParam<NameCase> {};

// The name number is the letter sum, replaced by its digit sum only when the sum exceeds 22. JOHN
// is 10 + 16 + 8 + 14 = 48 and becomes 12. T alone is 22 and is kept. TA is 22 + 1 = 23 and
// becomes 5.
TEST_P(NameNumberCases, SumReducedOnceAbove22) {
    EXPECT_EQ(num::NameNumber(GetParam().name), GetParam().number);
}

// Blanks and lower-case letters add 0, so "JO HN" still gives 12. Sixty T sum to 1320, whose digit
// sum 6 is taken once. The name generator uses each label as the test name, so labels must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, NameNumberCases,
    testing::Values(NameCase{"JOHN_48", "JOHN", 12}, NameCase{"SMITH_74", "SMITH", 11},
                    NameCase{"THEO_51", "THEO", 6}, NameCase{"T_22_stays", "T", 22},
                    NameCase{"TA_23_reduces", "TA", 5}, NameCase{"empty", "", 0},
                    NameCase{"blanks", "   ", 0}, NameCase{"lower_case_pasted", "john", 0},
                    NameCase{"blank_inside", "JO HN", 12},
                    // 27 T (594) and an E: 599 reduces once, to 23, and stays above 22.
                    NameCase{"sum_599_gives_23", std::string(27, 'T') + "E", 23},
                    // The longest name a box takes: 60 T sum to 1320.
                    NameCase{"sixty_T", std::string(60, 'T'), 6}),
    [](const auto& tp) { return std::string(tp.param.label); });

// Each 60-T name sums to 1320 and reduces to 6. The first-name number is therefore 6, and the
// money number is 6 + 6 + 6 = 18, kept because it is not above 22.
TEST(NameNumber, LongestNamesKeepSumsInside16Bits) {
    // Three names of 60 letters of the highest value stay far below the 16-bit limit.
    static_assert(3 * sefirune::kMaxNameLength * 22 < 32767);
    const std::string longest(sefirune::kMaxNameLength, 'T');
    // Braced fields in order: first, middle and last name, day, month name, year, hour.
    const auto result = num::ComputeNumerology({longest, longest, longest, 1, "January", 1980, 0});
    EXPECT_EQ(result.FirstHealthInfluence, 6);
    EXPECT_EQ(result.MoneyNumber, 18);
}

// A first name and the health indication number expected for it.
struct HealthCase {
    const char* firstName;
    int indication;

    // An empty first name prints as "empty", so the failure message is never blank.
    friend void PrintTo(const HealthCase& c, std::ostream* os) {
        *os << (*c.firstName ? c.firstName : "empty");
    }
};

class HealthIndicationCases : public testing::TestWithParam<HealthCase> {};

// Names opening with TS or TZ give 18 and names opening with TH give 9, whatever follows:
// TZIPORA's own name number would be 93, reduced to 12. Any other name gives its name number, and
// lower case counts for nothing.
TEST_P(HealthIndicationCases, OpeningPairDecidesAlone) {
    EXPECT_EQ(num::HealthIndicationNumber(GetParam().firstName), GetParam().indication);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HealthIndicationCases,
    testing::Values(HealthCase{"TSVI", 18}, HealthCase{"TZIPORA", 18}, HealthCase{"TS", 18},
                    HealthCase{"THEO", 9}, HealthCase{"TH", 9},
                    HealthCase{"ATHENA", 6},  // the pair must open the name: 51 gives 6
                    HealthCase{"JOHN", 12}, HealthCase{"T", 22}, HealthCase{"ts", 0},
                    HealthCase{"", 0}),
    [](const auto& tp) {
        // gtest rejects an empty test name, so the empty first name is named "empty".
        return *tp.param.firstName ? std::string(tp.param.firstName) : std::string("empty");
    });

// ---- Lucky-number grid ----

constexpr int kGrid[24][7] = {
    {1, 7, 9, 5, 3, 6, 8}, {6, 8, 4, 2, 9, 5, 3}, {5, 3, 6, 8, 1, 7, 9}, {2, 9, 5, 3, 6, 8, 4},
    {8, 1, 7, 9, 5, 3, 6}, {3, 6, 8, 4, 2, 9, 5}, {9, 5, 3, 6, 8, 1, 7}, {4, 2, 9, 5, 3, 6, 8},
    {6, 8, 1, 7, 9, 5, 3}, {5, 3, 6, 8, 4, 2, 9}, {7, 9, 5, 3, 6, 8, 1}, {8, 4, 2, 9, 5, 3, 6},
    {3, 6, 8, 1, 7, 9, 5}, {9, 5, 3, 6, 8, 4, 2}, {1, 7, 9, 5, 3, 6, 8}, {6, 8, 4, 2, 9, 5, 3},
    {5, 3, 6, 8, 1, 7, 9}, {2, 9, 5, 3, 6, 8, 4}, {8, 1, 7, 9, 5, 3, 6}, {3, 6, 8, 4, 2, 9, 5},
    {9, 5, 3, 6, 8, 1, 7}, {4, 2, 9, 5, 3, 6, 8}, {6, 8, 1, 7, 9, 5, 3}, {5, 3, 6, 8, 4, 2, 9},
};

// Rows are the hour 0–23 and columns the weekday 1–7, counted from Sunday = 1. Both the function
// and the exported table must match every one of the 168 cells.
TEST(LuckyNumberGrid, EveryCell) {
    for (int hour = 0; hour < 24; ++hour) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            EXPECT_EQ(num::LuckyNumberFor(hour, weekday), kGrid[hour][weekday - 1])
                << "hour " << hour << " weekday " << weekday;
            EXPECT_EQ(num::kLuckyNumberGrid[hour][weekday - 1], kGrid[hour][weekday - 1]);
        }
    }
}

// Read column by column the grid is the cycle 1 6 5 2 8 3 9 repeated without a break, with
// its first step alternating 1, 4 and its fourth step alternating 2, 7 from pass to pass.
TEST(LuckyNumberGrid, ColumnsFollowTheSevenStepCycle) {
    constexpr std::array<int, 7> kCycle = {1, 6, 5, 2, 8, 3, 9};
    // Cells are walked column by column, so seven consecutive cells can straddle two weekday
    // columns.
    for (int cell = 0; cell < 24 * 7; ++cell) {
        // The pass counts the complete seven-step cycles before this cell, which decides which of
        // the two alternating values applies.
        const int pass = cell / 7;
        const int step = cell % 7;
        int expected = kCycle[step];
        if (step == 0) expected = pass % 2 == 0 ? 1 : 4;
        if (step == 3) expected = pass % 2 == 0 ? 2 : 7;
        // Cell 24 is hour 0, weekday 2: it falls in pass 3, step 3, and odd passes give 7,
        // matching kGrid[0][1]. Cell 7 is hour 7, weekday 1: pass 1, step 0 gives 4, matching
        // kGrid[7][0].
        const int weekday = cell / 24 + 1;
        const int hour = cell % 24;
        EXPECT_EQ(num::LuckyNumberFor(hour, weekday), expected)
            << "hour " << hour << " weekday " << weekday;
    }
}

// ---- Month codes and weekdays ----

TEST(MonthCodes, Years1901To2050AreTheWeekdayOfTheFirst) {
    // The month is 0-based here, and the code must equal the weekday of the month's first day,
    // Sunday = 0.
    for (int year = 1901; year <= 2050; ++year) {
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(num::MonthCode(year, m), TrueWeekday(year, m + 1, 1))
                << year << " month " << m;
        }
    }
}

// 1900 shares the 1928 row: the suite treats it as a leap year.
TEST(MonthCodes, Year1900SharesThe1928Row) {
    // 1928 is a leap year that opened on a Sunday. That gives January code 0 and March code 4, the
    // Thursday of 1 March 1928.
    for (int m = 0; m < 12; ++m) EXPECT_EQ(num::MonthCode(1900, m), num::MonthCode(1928, m));
    EXPECT_EQ(num::MonthCode(1900, 0), 0);
    EXPECT_EQ(num::MonthCode(1900, 2), 4);
}

TEST(MonthCodes, FourteenRowsCoverEveryYearOnce) {
    // Maps each year to the row that lists it. emplace fails on a second listing, so a year placed
    // in two rows is caught.
    std::map<int, int> rowOfYear;
    std::set<std::array<std::int8_t, 12>> distinct;
    for (std::size_t row = 0; row < num::kMonthCodeRows.size(); ++row) {
        const auto& r = num::kMonthCodeRows[row];
        distinct.insert(r.codes);
        for (const int year : r.years) {
            // Rows pad their year lists with 0, which is skipped.
            if (year == 0) continue;
            EXPECT_TRUE(rowOfYear.emplace(year, static_cast<int>(row)).second) << year;
            // 1900 is checked against 1928's weekdays because the table places it in the 1928 row.
            const int source = year == 1900 ? 1928 : year;
            for (int m = 0; m < 12; ++m) {
                EXPECT_EQ(r.codes[m], TrueWeekday(source, m + 1, 1)) << year << " month " << m;
            }
            EXPECT_EQ(num::MonthCodeRowFor(year), r.codes) << year;
        }
    }
    // Fourteen distinct rows are seven possible opening weekdays, each in a common and a leap
    // form.
    EXPECT_EQ(distinct.size(), 14u);
    // 151 years is 1900 through 2050 inclusive. With the uniqueness check and the first and last
    // keys, every year of that span appears exactly once.
    ASSERT_EQ(rowOfYear.size(), 151u);
    EXPECT_EQ(rowOfYear.begin()->first, 1900);
    EXPECT_EQ(rowOfYear.rbegin()->first, 2050);
}

// Past 2050 the month codes keep following the Gregorian calendar.
TEST(MonthCodes, Years2051To2999FollowTheGregorianCalendar) {
    // ASSERT stops at the first wrong month, so a broken rule yields one failure instead of
    // thousands.
    for (int year = 2051; year <= 2999; ++year) {
        for (int m = 0; m < 12; ++m) {
            ASSERT_EQ(num::MonthCode(year, m), TrueWeekday(year, m + 1, 1))
                << year << " month " << m;
        }
    }
}

// WeekdayNumber takes the English month name and counts Sunday as 1, hence the + 1 on the
// library's Sunday-0 value. Every real date from 1901 to 2999 is compared.
TEST(WeekdayNumber, EveryDateFrom1901To2999IsTheTrueWeekday) {
    for (int year = 1901; year <= 2999; ++year) {
        for (int m = 0; m < 12; ++m) {
            // Bounding the day by the true month length keeps impossible dates out of the
            // comparison.
            for (int day = 1; day <= TrueDaysInMonth(year, m + 1); ++day) {
                ASSERT_EQ(num::WeekdayNumber(year, sefirune::kMonthNames[m], day),
                          TrueWeekday(year, m + 1, day) + 1)
                    << day << " " << sefirune::kMonthNames[m] << " " << year;
            }
        }
    }
}

// A birth date, with the month as a name, and its expected weekday number.
struct WeekdayCase {
    int year;
    const char* month;
    int day;
    int weekday;

    friend void PrintTo(const WeekdayCase& c, std::ostream* os) {
        *os << c.day << " " << c.month << " " << c.year;
    }
};

class WeekdayCases : public testing::TestWithParam<WeekdayCase> {};

// Expected weekdays count from Sunday = 1 through Saturday = 7.
TEST_P(WeekdayCases, SundayIsOne) {
    const auto& c = GetParam();
    EXPECT_EQ(num::WeekdayNumber(c.year, c.month, c.day), c.weekday);
}

// 1900 dates take 1928's weekdays, so 29 February 1900 reads as a Wednesday (4). An unknown month
// name uses code 0, as if the month began on Sunday, so day 1 gives 1. Test names join month, day,
// an underscore and the year, e.g. January1_1980.
INSTANTIATE_TEST_SUITE_P(
    Table, WeekdayCases,
    testing::Values(WeekdayCase{1980, "January", 1, 3},    // Tuesday
                    WeekdayCase{2000, "February", 29, 3},  // Tuesday
                    WeekdayCase{1900, "January", 1, 1},    // the 1928 row: Sunday
                    WeekdayCase{1900, "February", 29, 4},  // 1900 read as a leap year
                    WeekdayCase{2100, "January", 1, 6},    // Friday
                    WeekdayCase{2050, "December", 31, 7},  // last row of the table
                    WeekdayCase{2051, "January", 1, 1},    // first year past it
                    WeekdayCase{2999, "December", 31, 3}, WeekdayCase{1975, "March", 21, 6},
                    WeekdayCase{1980, "Janvier", 1, 1}),  // unknown month: code 0
    [](const auto& tp) {
        return std::string(tp.param.month) + std::to_string(tp.param.day) + "_" +
               std::to_string(tp.param.year);
    });

// ---- Lucky colours ----

TEST(LuckyColors, ExactValues) {
    // Index 0 is left empty so each key indexes its colour directly. Key 14 repeats key 2's
    // colour.
    const std::array<std::string_view, 22> kColors = {"",
                                                      "Yellow",
                                                      "Dark Blue",
                                                      "Light Blue",
                                                      "Dark Red",
                                                      "Violet",
                                                      "Blue",
                                                      "Yellow,Brown",
                                                      "Grey",
                                                      "Dark Brown,Dark Blue",
                                                      "Black,White,Brown",
                                                      "Mauve",
                                                      "Dazzling White",
                                                      "Light Red",
                                                      "Dark Blue",
                                                      "Black",
                                                      "Red",
                                                      "Greenish Yellow",
                                                      "Green",
                                                      "Gold",
                                                      "Silver",
                                                      "Orange"};
    // Keys 1 to 21 each have a table row at key - 1, in key order.
    for (int key = 1; key <= 21; ++key) {
        EXPECT_EQ(num::LuckyColorFor(key), kColors[key]) << key;
        EXPECT_EQ(num::kLuckyColors[key - 1].key, key);
        EXPECT_EQ(num::kLuckyColors[key - 1].color, kColors[key]) << key;
    }
    EXPECT_EQ(num::LuckyColorFor(14), num::LuckyColorFor(2));
}

TEST(LuckyColors, KeysWithoutARowGetGreenishBlue) {
    // Any key without a row falls back to "Greenish Blue": 0, 22, numbers above it and negatives
    // alike.
    for (const int key : {0, 22, 23, 27, -1, 100}) {
        EXPECT_EQ(num::LuckyColorFor(key), "Greenish Blue") << key;
    }
}

// ---- The whole calculation ----

num::NumerologyInput Input(std::string first, std::string middle, std::string last, int day,
                           std::string month, int year, int hour) {
    // Fields are moved in the aggregate's declaration order, which the tests below rely on.
    return {
        std::move(first), std::move(middle), std::move(last), day, std::move(month), year, hour};
}

TEST(ComputeNumerology, JohnSmith) {
    // JOHN 48 -> 12, SMITH 74 -> 11, total 23 -> 5; 1 January 1980 is a Tuesday.
    const auto r = num::ComputeNumerology(Input("JOHN", "", "SMITH", 1, "January", 1980, 0));
    // The second health indication always equals the money number.
    EXPECT_EQ(r.MoneyNumber, 5);
    EXPECT_EQ(r.SecondHealthIndication, 5);
    // The first-name number serves as the first health influence and as the colour key: key 12 is
    // "Dazzling White".
    EXPECT_EQ(r.FirstHealthInfluence, 12);
    EXPECT_EQ(r.FirstHealthIndication, 12);
    EXPECT_EQ(r.LuckyColor, "Dazzling White");
    // Tuesday is weekday 3, and hour 0 with weekday 3 is grid cell 9.
    EXPECT_EQ(r.LuckyNumber, 9);
}

// THEO's name number 6 selects "Blue", while its TH opening sets the indication to 9.
TEST(ComputeNumerology, Theo) {
    const auto r = num::ComputeNumerology(Input("THEO", "", "SMITH", 1, "January", 1980, 0));
    EXPECT_EQ(r.FirstHealthIndication, 9);
    EXPECT_EQ(r.FirstHealthInfluence, 6);
    EXPECT_EQ(r.LuckyColor, "Blue");
}

struct MoneyCase {
    const char* label;
    const char* first;
    const char* middle;
    const char* last;
    int money;

    friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.label; }
};

class MoneyNumberCases : public testing::TestWithParam<MoneyCase> {};

// The money number is the sum of the three name numbers, reduced once when above 22.
TEST_P(MoneyNumberCases, TotalOfTheThreeNamesReduced) {
    const auto& c = GetParam();
    const auto r = num::ComputeNumerology(Input(c.first, c.middle, c.last, 1, "January", 1980, 0));
    EXPECT_EQ(r.MoneyNumber, c.money);
    EXPECT_EQ(r.SecondHealthIndication, c.money);
}

// K and C are 11 each, total 22, kept. K + L is 11 + 12 = 23, giving 5. JOHN A SMITH is 12 + 1 +
// 11 = 24, giving 6. ANNA 30 → 3, MARIE 49 → 13 and SMITH 11 total 27, giving 9. Blanks and lower
// case total 0.
INSTANTIATE_TEST_SUITE_P(Table, MoneyNumberCases,
                         testing::Values(MoneyCase{"total_22_stays", "K", "", "C", 22},
                                         MoneyCase{"total_23_becomes_5", "K", "", "L", 5},
                                         MoneyCase{"middle_name_counts", "JOHN", "A", "SMITH", 6},
                                         MoneyCase{"zero_total", "   ", "", "smith", 0},
                                         MoneyCase{"three_names", "ANNA", "MARIE", "SMITH", 9}),
                         [](const auto& tp) { return std::string(tp.param.label); });

TEST(ComputeNumerology, BlankFirstNameGivesZeroHealthNumbersAndFallbackColour) {
    // A blank first name is number 0, so both health numbers are 0 and colour key 0 has no row.
    // The money number is 0 + 0 + 11 = 11.
    const auto r = num::ComputeNumerology(Input("   ", "", "SMITH", 1, "January", 1980, 0));
    EXPECT_EQ(r.FirstHealthIndication, 0);
    EXPECT_EQ(r.FirstHealthInfluence, 0);
    EXPECT_EQ(r.LuckyColor, "Greenish Blue");
    EXPECT_EQ(r.MoneyNumber, 11);
}

TEST(ComputeNumerology, FirstNameNumber22GetsTheFallbackColour) {
    // T is 22, kept as the first-name number, but no colour row has key 22.
    const auto r = num::ComputeNumerology(Input("T", "", "SMITH", 1, "January", 1980, 0));
    EXPECT_EQ(r.FirstHealthInfluence, 22);
    EXPECT_EQ(r.LuckyColor, "Greenish Blue");
}

struct LuckyCase {
    const char* label;
    int day;
    const char* month;
    int year;
    int hour;
    int lucky;

    friend void PrintTo(const LuckyCase& c, std::ostream* os) { *os << c.label; }
};

class LuckyNumberCases : public testing::TestWithParam<LuckyCase> {};

// The lucky number is the grid cell at the birth hour and the birth date's weekday.
TEST_P(LuckyNumberCases, GridCellOfHourAndWeekday) {
    const auto& c = GetParam();
    const auto r =
        num::ComputeNumerology(Input("JOHN", "", "SMITH", c.day, c.month, c.year, c.hour));
    EXPECT_EQ(r.LuckyNumber, c.lucky);
}

// 6 Jan 1980 is a Sunday (cell [0][0] = 1). 5 Jan 1980 is a Saturday (hour 23 gives 9). 1 Jan 2100
// is a Friday (hour 10 gives 8). 1900 reads as a Sunday through the 1928 row (hour 12 gives 3). 3
// Jan 2001 is a Wednesday (hour 5 gives 4).
INSTANTIATE_TEST_SUITE_P(Table, LuckyNumberCases,
                         testing::Values(LuckyCase{"sunday_hour0", 6, "January", 1980, 0, 1},
                                         LuckyCase{"saturday_hour23", 5, "January", 1980, 23, 9},
                                         LuckyCase{"friday_2100_hour10", 1, "January", 2100, 10, 8},
                                         LuckyCase{"year1900_hour12", 1, "January", 1900, 12, 3},
                                         LuckyCase{"wednesday_hour5", 3, "January", 2001, 5, 4}),
                         [](const auto& tp) { return std::string(tp.param.label); });

// ---- Result pages ----

num::NumerologyResult Result(int lucky, std::string_view color, int money, int indication,
                             int influence) {
    num::NumerologyResult r;
    r.LuckyNumber = static_cast<num::Number>(lucky);
    r.LuckyColor = color;
    r.MoneyNumber = static_cast<num::Number>(money);
    r.FirstHealthIndication = static_cast<num::Number>(indication);
    r.FirstHealthInfluence = static_cast<num::Number>(influence);
    // Mirrors ComputeNumerology, where the second health indication always copies the money
    // number.
    r.SecondHealthIndication = static_cast<num::Number>(money);
    return r;
}

TEST(ResultPages, TabCaptionsAndValueLines) {
    const std::array<std::string_view, 6> kCaptions = {
        "Lucky Number",           "Lucky Color",
        "Money Number",           "First Health Indication",
        "First Health Influence", "Second Health Indication"};
    for (std::size_t i = 0; i < kCaptions.size(); ++i)
        EXPECT_EQ(num::kTabCaptions[i], kCaptions[i]);

    const auto r = Result(7, "Yellow,Brown", 5, 18, 12);
    // Each line is the caption, " is " with two blanks after it, then the value. The three health
    // lines add " Number" after the caption.
    EXPECT_EQ(num::ValueLine(r, Page::LuckyNumber), "Lucky Number is  7");
    EXPECT_EQ(num::ValueLine(r, Page::LuckyColor), "Lucky Color is  Yellow,Brown");
    EXPECT_EQ(num::ValueLine(r, Page::MoneyNumber), "Money Number is  5");
    EXPECT_EQ(num::ValueLine(r, Page::FirstHealthIndication),
              "First Health Indication Number is  18");
    EXPECT_EQ(num::ValueLine(r, Page::FirstHealthInfluence),
              "First Health Influence Number is  12");
    EXPECT_EQ(num::ValueLine(r, Page::SecondHealthIndication),
              "Second Health Indication Number is  5");
    // A zero value is still written as the digit 0.
    EXPECT_EQ(num::PageValue(Result(1, "Gold", 0, 0, 0), Page::MoneyNumber), "0");
}

TEST(ResultPages, EachDescriptionIsALineBreakAndItsParagraph) {
    // Page texts are indexed by number - 1. Money 5 uses [4], indication 9 uses [8] and influence
    // 12 uses [11]. The second health page shows money 5 through the health texts at [4].
    const auto d = num::DescribeResult(Result(7, "Dazzling White", 5, 9, 12));
    // Every description starts with CR LF before its paragraph.
    const auto crlf = [](std::string_view text) { return "\r\n" + std::string(text); };
    // The two fixed sentences written out, the doubled blank included.
    EXPECT_EQ(d[0], crlf("This number can be used to your benefit to gain more than normal from "
                         "an ordinary."));
    EXPECT_EQ(d[1], crlf("Wear your lucky color and have a better day. This is derived from your "
                         "personal number and thus will have  appositive effect on your "
                         "lifestyle."));
    EXPECT_EQ(d[2], crlf(num::kMoneyTexts[4]));
    EXPECT_EQ(d[3], crlf(num::kHealthTexts[8]));
    EXPECT_EQ(d[4], crlf(num::kHealthTexts[11]));
    EXPECT_EQ(d[5], crlf(num::kHealthTexts[4]));
}

TEST(ResultPages, Health15And18ShowThe12And8Paragraphs) {
    // Indication 18 must show 8's paragraph. Influence 15 and the second indication 15, copied
    // from money, must show 12's paragraph. The money page itself is not compared.
    const auto d = num::DescribeResult(Result(1, "Black", 15, 18, 15));
    const auto d2 = num::DescribeResult(Result(1, "Grey", 12, 8, 12));
    EXPECT_EQ(d[3], d2[3]);  // 18 as 8
    EXPECT_EQ(d[4], d2[4]);  // 15 as 12
    EXPECT_EQ(d[5], d2[5]);  // 15 as 12
    EXPECT_EQ(num::HealthText(15), num::HealthText(12));
    EXPECT_EQ(num::HealthText(18), num::HealthText(8));
}

TEST(ResultPages, KeysOutside1To22LeaveThePageEmpty) {
    // Numbers with no text leave the page a plain empty string, without the leading CR LF.
    const auto d = num::DescribeResult(Result(1, "Greenish Blue", 0, 0, 23));
    EXPECT_EQ(d[2], "");
    EXPECT_EQ(d[3], "");
    EXPECT_EQ(d[4], "");
    EXPECT_EQ(d[5], "");
    EXPECT_FALSE(num::MoneyText(0).has_value());
    EXPECT_FALSE(num::MoneyText(23).has_value());
    EXPECT_FALSE(num::HealthText(-1).has_value());
    // 22 is the highest number that still has a text on both kinds of page.
    EXPECT_TRUE(num::MoneyText(22).has_value());
    EXPECT_TRUE(num::HealthText(22).has_value());
}

}  // namespace

// Names are trimmed, and a name of blanks becomes empty. The list positions become the day
// position + 1, the English month name and the year as given.
TEST(CaptureNumerologyInput, TrimsNamesAndReadsTheDateFromListPositions) {
    // Day position 28 of February (position 1) is the 29th.
    const auto input = num::CaptureNumerologyInput("  JOHN ", "   ", " SMITH", {28, 1, 2000}, 23);
    EXPECT_EQ(input.firstName, "JOHN");
    EXPECT_EQ(input.middleName, "");
    EXPECT_EQ(input.lastName, "SMITH");
    EXPECT_EQ(input.day, 29);
    EXPECT_EQ(input.month, "February");
    EXPECT_EQ(input.year, 2000);
    EXPECT_EQ(input.hour, 23);
}

TEST(NumerologyFullName, JoinsTheNamesABlankApartLeavingOutAnEmptyMiddleName) {
    struct Case {
        const char* first;
        const char* middle;
        const char* last;
        const char* full;
    };
    const Case cases[] = {
        {"ANNA", "MARIA", "SMITH", "ANNA MARIA SMITH"},
        {"ANNA", "", "SMITH", "ANNA SMITH"},
    };
    // Names are joined with single blanks. An empty middle name is left out, so no double blank
    // appears.
    for (const Case& c : cases) {
        num::NumerologyInput input;
        input.firstName = c.first;
        input.middleName = c.middle;
        input.lastName = c.last;
        EXPECT_EQ(num::FullName(input), c.full) << c.first << "|" << c.middle << "|" << c.last;
    }
}
