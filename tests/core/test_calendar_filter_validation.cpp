// The suite's calendar, the name-box key filter and the four input windows' checks.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "astrology/astrology.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "common/validation.h"
#include "numerology/numerology.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

namespace {

using sefirune::DateSelection;
using sefirune::FocusField;
using sefirune::Validation;

// ---- Calendar ----

TEST(Calendar, EveryYearDivisibleByFourIsLeapCenturiesIncluded) {
    // 1900 and 2100 are century years, yet the rule under test counts them leap, since it looks
    // only at divisibility by four.
    EXPECT_TRUE(sefirune::IsLeapYear(1900));
    EXPECT_TRUE(sefirune::IsLeapYear(2000));
    EXPECT_TRUE(sefirune::IsLeapYear(2100));
    EXPECT_TRUE(sefirune::IsLeapYear(1984));
    EXPECT_FALSE(sefirune::IsLeapYear(1901));
    EXPECT_FALSE(sefirune::IsLeapYear(1999));
}

// Months are zero-based positions, so m == 1 is February. It gets 28 days in 1901 and 29 in 1900,
// which the four-year rule makes leap.
TEST(Calendar, DaysInEachMonth) {
    constexpr int kCommon[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(sefirune::DaysInMonth(m, 1901), kCommon[m]) << "month " << m;
        EXPECT_EQ(sefirune::DaysInMonth(m, 1900), m == 1 ? 29 : kCommon[m]) << "month " << m;
    }
}

// Only the exact spelling gives an index. A lower-case name, a trailing blank or an empty string
// gives nullopt rather than any default month.
TEST(Calendar, MonthNamesMatchExactly) {
    EXPECT_EQ(sefirune::MonthIndexFromName("January"), 0);
    EXPECT_EQ(sefirune::MonthIndexFromName("March"), 2);
    EXPECT_EQ(sefirune::MonthIndexFromName("December"), 11);
    EXPECT_EQ(sefirune::MonthIndexFromName("march"), std::nullopt);
    EXPECT_EQ(sefirune::MonthIndexFromName("March "), std::nullopt);
    EXPECT_EQ(sefirune::MonthIndexFromName(""), std::nullopt);
}

// The lists hold display strings, not numbers, so the test checks their text as well as their
// count and order.
TEST(Calendar, DateListsHoldTheirItemsInOrder) {
    const auto days = sefirune::DayListItems();
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days.front(), "1");
    EXPECT_EQ(days[4], "5");  // no leading zero
    EXPECT_EQ(days.back(), "31");

    const auto months = sefirune::MonthListItems();
    const std::vector<std::string> expectedMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    EXPECT_EQ(months, expectedMonths);

    const auto readingYears =
        sefirune::YearListItems(sefirune::kFirstYear, sefirune::kLastReadingYear);
    // Both ends are included: 2050 - 1900 + 1 = 151 years.
    ASSERT_EQ(readingYears.size(), 151u);
    EXPECT_EQ(readingYears.front(), "1900");
    EXPECT_EQ(readingYears.back(), "2050");

    const auto numerologyYears =
        sefirune::YearListItems(sefirune::kFirstYear, sefirune::kLastNumerologyYear);
    // Numerology reaches further than the other readings: 2999 - 1900 + 1 = 1100 years.
    ASSERT_EQ(numerologyYears.size(), 1100u);
    EXPECT_EQ(numerologyYears.back(), "2999");
}

// ---- Name key filter ----

// The rule written out for every key code: letters pass as capitals; blank, Enter and
// Backspace pass unchanged; everything else is refused.
std::optional<int> ExpectedKey(int key) {
    if (key >= 'A' && key <= 'Z') return key;
    // 'a' - 'A' is 32, so 'q' (113) becomes 81, which is 'Q'.
    if (key >= 'a' && key <= 'z') return key - ('a' - 'A');
    // 32 is the blank, 13 is Enter and 8 is Backspace; they pass through as typed.
    if (key == 32 || key == 13 || key == 8) return key;
    return std::nullopt;
}

TEST(NameKeyFilter, EveryKeyCodeFollowsTheRule) {
    // Every byte value from 0 to 255 is tried against the rule written out above. This covers
    // control codes and codes above 127 as well as printable ones.
    for (int key = 0; key < 256; ++key) {
        EXPECT_EQ(sefirune::NameKeyFilter(key), ExpectedKey(key)) << "key " << key;
    }
}

TEST(NameKeyFilter, NamedCases) {
    EXPECT_EQ(sefirune::NameKeyFilter('a'), 'A');
    EXPECT_EQ(sefirune::NameKeyFilter('Z'), 'Z');
    EXPECT_EQ(sefirune::NameKeyFilter(' '), ' ');
    EXPECT_EQ(sefirune::NameKeyFilter(13), 13);
    EXPECT_EQ(sefirune::NameKeyFilter(8), 8);
    // The six characters from '[' to '`' sit between 'Z' and 'a'. Refusing them shows the two
    // letter ranges end exactly at their bounds. 0xE9 stands for a code above 127.
    constexpr int kRefused[] = {'-', '1', '\'', '[', '\\', ']', '^', '_', '`', '{', 0xE9};
    for (const int refused : kRefused) {
        EXPECT_EQ(sefirune::NameKeyFilter(refused), std::nullopt) << "key " << refused;
    }
}

// A box of nullopt means the whole typed text is refused. PrintTo lets gtest name a failing case
// by its label rather than dump its bytes.
struct TypedCase {
    const char* label;
    std::string_view typed;
    std::optional<std::string> box;

    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.label; }
};

class TypeNameCases : public testing::TestWithParam<TypedCase> {};

TEST_P(TypeNameCases, BuildsTheBoxTextOrRefuses) {
    // TypeName applies the key rule to a whole string, and one refused character refuses all of
    // it. Enter and Backspace pass as single keys, yet they refuse a name when they appear inside
    // the text.
    EXPECT_EQ(sefirune::TypeName(GetParam().typed), GetParam().box);
}

// The label becomes the test's name, so each label must be unique and usable as an identifier. The
// accented literal is split so its hex escape stops before the E, which would otherwise be read as
// another hex digit.
INSTANTIATE_TEST_SUITE_P(Table, TypeNameCases,
                         testing::Values(TypedCase{"lower_becomes_upper", "anna", "ANNA"},
                                         TypedCase{"two_words", "John Smith", "JOHN SMITH"},
                                         TypedCase{"blanks_kept", "  a  ", "  A  "},
                                         TypedCase{"empty", "", ""},
                                         TypedCase{"apostrophe", "O'BRIEN", std::nullopt},
                                         TypedCase{"hyphen", "ANNE-MARIE", std::nullopt},
                                         TypedCase{"digit", "ANNA1", std::nullopt},
                                         TypedCase{"accented",
                                                   "REN\xC3\x89"
                                                   "E",
                                                   std::nullopt},
                                         TypedCase{"enter_inside_a_name", "AB\r", std::nullopt},
                                         TypedCase{"backspace_inside_a_name", "AB\b", std::nullopt},
                                         TypedCase{"tab", "A\tB", std::nullopt}),
                         [](const auto& tp) { return std::string(tp.param.label); });

// Only space characters are stripped, and only at the ends. Inner runs of blanks are kept, an
// all-blank string becomes empty, and tabs count as text.
TEST(TrimBlanks, RemovesLeadingAndTrailingBlanksOnly) {
    EXPECT_EQ(sefirune::TrimBlanks("  JOHN  "), "JOHN");
    EXPECT_EQ(sefirune::TrimBlanks(" JOHN SMITH "), "JOHN SMITH");
    EXPECT_EQ(sefirune::TrimBlanks("JOHN  SMITH"), "JOHN  SMITH");
    EXPECT_EQ(sefirune::TrimBlanks("     "), "");
    EXPECT_EQ(sefirune::TrimBlanks(""), "");
    EXPECT_EQ(sefirune::TrimBlanks("\tJOHN\t"), "\tJOHN\t");
}

// ---- The input windows' checks ----

constexpr int kJan = 0, kFeb = 1, kApr = 3, kJun = 5, kSep = 8, kNov = 10, kDec = 11;

// A calendar date as the lists give it: day 1..31, month position, year.
DateSelection Date(int day, int monthIndex, int year) {
    // The day list starts at "1", so a day's position is one less than the day. For example,
    // Date(31, kFeb, 1999) gives {30, 1, 1999}.
    return {day - 1, monthIndex, year};
}

// The focus field is compared only when the check refuses. A passing case leaves it at Unchanged.
struct CheckCase {
    const char* label;
    std::string_view name;
    DateSelection date;
    std::string_view message;  // empty: the check passes
    FocusField focus = FocusField::Unchanged;

    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.label; }
};

// When a check passes, only ok is tested, and its message is shown if it unexpectedly refused.
// When it refuses, the exact text and the field to focus must both match.
void ExpectOutcome(const Validation& v, const CheckCase& c) {
    if (c.message.empty()) {
        EXPECT_TRUE(v.ok) << "refused with: " << v.message;
        return;
    }
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(v.focus, c.focus);
}

// The messages written out, their doubled and missing blanks included, so that the checks'
// texts are held to the letter.
constexpr std::string_view kName = "Please Enter  Your Name !";
constexpr std::string_view kBirth = "Please Enter Correct Date of Birth !";
constexpr std::string_view kOrMonth = "Please Enter Correct Date Or Month!";
constexpr std::string_view kOrMonthSpaced = "Please Enter Correct Date Or Month !";

// Astrology and runes: the name, then impossible February and 30-day-month days ("Date of
// Birth"), then 29 February of a common year ("Date Or Month!").
const CheckCase kAstrologyAndRuneCases[] = {
    {"empty_name_first", "", Date(31, kFeb, 1999), kName, FocusField::Name},
    {"blank_name_passes", "   ", Date(1, kJan, 1900), ""},
    {"feb30_any_year", "ANNA", Date(30, kFeb, 2000), kBirth},
    {"feb31_common_year_is_date_of_birth", "ANNA", Date(31, kFeb, 1999), kBirth},
    {"apr31", "ANNA", Date(31, kApr, 1980), kBirth},
    {"jun31", "ANNA", Date(31, kJun, 1980), kBirth},
    {"sep31", "ANNA", Date(31, kSep, 1980), kBirth},
    {"nov31", "ANNA", Date(31, kNov, 1980), kBirth},
    {"feb29_common_year", "ANNA", Date(29, kFeb, 1999), kOrMonth},
    {"feb29_1985", "ANNA", Date(29, kFeb, 1985), kOrMonth},
    {"feb29_1900", "ANNA", Date(29, kFeb, 1900), ""},
    {"feb29_1984", "ANNA", Date(29, kFeb, 1984), ""},
    {"feb29_2000", "ANNA", Date(29, kFeb, 2000), ""},
    {"apr30", "ANNA", Date(30, kApr, 1980), ""},
    {"dec31", "ANNA", Date(31, kDec, 2050), ""},
    {"jan31", "ANNA", Date(31, kJan, 1900), ""},
};

// Both validators run one table, so astrology and runes must agree case for case. The empty-name
// case carries an impossible date, which shows the name is checked first. The 31 February 1999
// case gives "Date of Birth", which shows impossible days are caught before the common-year 29
// February check.
class AstrologyValidation : public testing::TestWithParam<CheckCase> {};
class RuneValidation : public testing::TestWithParam<CheckCase> {};

// Only an empty name is refused; a name of blanks passes this check.
TEST_P(AstrologyValidation, MessageAndOrder) {
    const auto& c = GetParam();
    ExpectOutcome(sefirune::astrology::ValidateAstrologyInput(c.name, c.date), c);
}

TEST_P(RuneValidation, MessageAndOrder) {
    const auto& c = GetParam();
    ExpectOutcome(sefirune::runes::ValidateRuneInput(c.name, c.date), c);
}

INSTANTIATE_TEST_SUITE_P(Table, AstrologyValidation, testing::ValuesIn(kAstrologyAndRuneCases),
                         [](const auto& tp) { return std::string(tp.param.label); });
INSTANTIATE_TEST_SUITE_P(Table, RuneValidation, testing::ValuesIn(kAstrologyAndRuneCases),
                         [](const auto& tp) { return std::string(tp.param.label); });

// Tarot: the name, then February by the leap rule ("Date Or Month!"), then the 31st of a
// 30-day month ("Date Or Month !").
const CheckCase kTarotCases[] = {
    {"empty_name_first", "", Date(31, kApr, 1980), kName, FocusField::Name},
    {"blank_name_passes", " ", Date(12, 2, 1980), ""},
    {"feb29_1901", "ANNA", Date(29, kFeb, 1901), kOrMonth},
    {"feb30_2000", "ANNA", Date(30, kFeb, 2000), kOrMonth},
    {"feb31_1999", "ANNA", Date(31, kFeb, 1999), kOrMonth},
    {"apr31", "ANNA", Date(31, kApr, 1980), kOrMonthSpaced},
    {"nov31", "ANNA", Date(31, kNov, 1980), kOrMonthSpaced},
    {"feb29_1900", "ANNA", Date(29, kFeb, 1900), ""},
    {"feb29_2000", "ANNA", Date(29, kFeb, 2000), ""},
    {"dec31", "ANNA", Date(31, kDec, 1980), ""},
};

// In tarot, every February day past the month's length gives the unspaced message, whether it is
// the 29th, 30th or 31st. The 31st of a 30-day month gives the spaced one.
class TarotValidation : public testing::TestWithParam<CheckCase> {};

// Here too the empty-name case uses 31 April, so the name refusal must win over the date refusal.
TEST_P(TarotValidation, MessageAndOrder) {
    const auto& c = GetParam();
    ExpectOutcome(sefirune::tarot::ValidateTarotInput(c.name, c.date), c);
}

INSTANTIATE_TEST_SUITE_P(Table, TarotValidation, testing::ValuesIn(kTarotCases),
                         [](const auto& tp) { return std::string(tp.param.label); });

// This case has two names because the numerology check takes a first and a last name where the
// others take one.
struct NumerologyCheckCase {
    const char* label;
    std::string_view first;
    std::string_view last;
    DateSelection date;
    std::string_view message;
    FocusField focus = FocusField::Unchanged;

    friend void PrintTo(const NumerologyCheckCase& c, std::ostream* os) { *os << c.label; }
};

class NumerologyValidation : public testing::TestWithParam<NumerologyCheckCase> {};

TEST_P(NumerologyValidation, MessageAndOrder) {
    const auto& c = GetParam();
    const auto v = sefirune::numerology::ValidateNumerologyInput(c.first, c.last, c.date);
    // The CheckCase is rebuilt with an empty name, which ExpectOutcome never reads, so the shared
    // comparison can be reused as it is.
    ExpectOutcome(v, {c.label, "", c.date, c.message, c.focus});
}

constexpr std::string_view kFirst = "Please Enter Your First Name";
constexpr std::string_view kLast = "Please Enter Your Last Name";

// The order is first name, then last name, then date: each refusal here wins over a fault that a
// later check would report. The numerology range runs to 2999, and 29 February 2100 passes under
// the same four-year rule.
INSTANTIATE_TEST_SUITE_P(
    Table, NumerologyValidation,
    testing::Values(
        NumerologyCheckCase{"first_before_last", "", "", Date(1, kJan, 1900), kFirst,
                            FocusField::FirstName},
        NumerologyCheckCase{"first_before_date", "", "SMITH", Date(31, kApr, 1980), kFirst,
                            FocusField::FirstName},
        NumerologyCheckCase{"last_before_date", "JOHN", "", Date(30, kFeb, 1980), kLast,
                            FocusField::LastName},
        NumerologyCheckCase{"blank_names_pass", "  ", " ", Date(1, kJan, 1900), ""},
        NumerologyCheckCase{"feb29_1900", "JOHN", "SMITH", Date(29, kFeb, 1900), ""},
        NumerologyCheckCase{"feb29_2000", "JOHN", "SMITH", Date(29, kFeb, 2000), ""},
        NumerologyCheckCase{"feb29_2100", "JOHN", "SMITH", Date(29, kFeb, 2100), ""},
        NumerologyCheckCase{"feb29_1901", "JOHN", "SMITH", Date(29, kFeb, 1901), kOrMonth},
        NumerologyCheckCase{"feb30_2000", "JOHN", "SMITH", Date(30, kFeb, 2000), kOrMonth},
        NumerologyCheckCase{"nov31", "JOHN", "SMITH", Date(31, kNov, 1980), kOrMonthSpaced},
        NumerologyCheckCase{"sep31", "JOHN", "SMITH", Date(31, kSep, 2999), kOrMonthSpaced},
        NumerologyCheckCase{"dec31", "JOHN", "SMITH", Date(31, kDec, 2999), ""}),
    [](const auto& tp) { return std::string(tp.param.label); });

}  // namespace
