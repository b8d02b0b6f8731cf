// Each reading's flow: what the input window was given, refused in the order the checks run,
// or read whole with the input it was given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "astrology/astrology_flow.h"
#include "numerology/numerology_flow.h"
#include "runes/runes_flow.h"
#include "tarot/tarot_flow.h"

namespace {

using sefirune::DateSelection;
using sefirune::FocusField;
using sefirune::ReadingInput;
using sefirune::ReadingOf;
using sefirune::RefusalOf;
namespace astrology = sefirune::astrology;
namespace numerology = sefirune::numerology;
namespace runes = sefirune::runes;
namespace tarot = sefirune::tarot;

// Month list positions, 0-based, as a DateSelection holds them.
constexpr int kJanuary = 0, kFebruary = 1, kMarch = 2, kApril = 3, kJune = 5, kSeptember = 8,
              kNovember = 10, kDecember = 11;

// Messages are compared verbatim. The doubled blank here is part of the expected text.
constexpr const char* kEmptyName = "Please Enter  Your Name !";
constexpr const char* kDateOfBirth = "Please Enter Correct Date of Birth !";
constexpr const char* kDateOrMonth = "Please Enter Correct Date Or Month!";
// Differs from kDateOrMonth only by the blank before "!". The two show which date check refused.
constexpr const char* kDateOrMonthSpaced = "Please Enter Correct Date Or Month !";
// Astrology, tarot and runes accept years 1900 to 2050; numerology accepts up to 2999.
constexpr const char* kReadingYears = "Please Choose A Year Of Birth From 1900 To 2050 !";
constexpr const char* kNumerologyYears = "Please Choose A Year Of Birth From 1900 To 2999 !";

// A date as the lists give it: the day itself, the month's position, the year.
DateSelection Date(int day, int monthIndex, int year) {
    // The day list holds day - 1, so Date(31, kApril, 1985) is {30, 3, 1985}.
    return {day - 1, monthIndex, year};
}

struct RefusalRow {
    const char* label;
    const char* name;
    DateSelection date;
    const char* message;
    FocusField focus;

    friend void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.label; }
};

// The outcome is a refusal with the message and focus move the row expects.
template <typename Reading>
void ExpectRefusal(const sefirune::ReadingOutcome<Reading>& outcome, const char* message,
                   FocusField focus) {
    // RefusalOf gives null when the outcome is a reading. ASSERT stops the test before the null
    // would be dereferenced.
    const auto* refusal = RefusalOf(outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_FALSE(refusal->ok);
    EXPECT_EQ(refusal->message, message);
    // Name refusals move focus to the name box; date and year refusals leave it where it was.
    EXPECT_EQ(refusal->focus, focus);
}

// ---- Astrology and runes: one check, one order ----

const RefusalRow kNameAndBirthDateRefusals[] = {
    {"empty name before an impossible date", "", Date(31, kApril, 1985), kEmptyName,
     FocusField::Name},
    {"empty name before a good date", "", Date(10, kMarch, 1985), kEmptyName, FocusField::Name},
    {"30 February", "ANNA", Date(30, kFebruary, 1984), kDateOfBirth, FocusField::Unchanged},
    {"31 February", "ANNA", Date(31, kFebruary, 1985), kDateOfBirth, FocusField::Unchanged},
    {"31 April", "ANNA", Date(31, kApril, 1985), kDateOfBirth, FocusField::Unchanged},
    {"31 June", "ANNA", Date(31, kJune, 1985), kDateOfBirth, FocusField::Unchanged},
    {"31 September", "ANNA", Date(31, kSeptember, 1985), kDateOfBirth, FocusField::Unchanged},
    {"31 November", "ANNA", Date(31, kNovember, 1985), kDateOfBirth, FocusField::Unchanged},
    {"29 February 1985", "ANNA", Date(29, kFebruary, 1985), kDateOrMonth, FocusField::Unchanged},
    {"29 February 2001", "ANNA", Date(29, kFebruary, 2001), kDateOrMonth, FocusField::Unchanged},
    // Years no year list holds: asked for a person of the People book or the combined report.
    {"a year past 2050", "ANNA", Date(10, kMarch, 2051), kReadingYears, FocusField::Unchanged},
    {"a year before 1900", "ANNA", Date(10, kMarch, 1899), kReadingYears, FocusField::Unchanged},
    {"31 April before a year past 2050", "ANNA", Date(31, kApril, 2051), kDateOfBirth,
     FocusField::Unchanged},
};

class NameAndBirthDateRefusals : public testing::TestWithParam<RefusalRow> {};

// The name is checked first, even when the date is impossible. Next comes a day past the month's
// length (kDateOfBirth), then 29 February in a common year (kDateOrMonth), then the year range. 31
// April 2051 shows the day check comes before the range check.
TEST_P(NameAndBirthDateRefusals, AstrologyRefusesWithTheMessageAndFocus) {
    const RefusalRow& row = GetParam();
    ExpectRefusal(astrology::ReadAstrology({row.name, row.date}), row.message, row.focus);
}

TEST_P(NameAndBirthDateRefusals, RunesRefuseWithTheMessageAndFocus) {
    const RefusalRow& row = GetParam();
    // Runes share astrology's table, so both flows must keep the same order and messages.
    ExpectRefusal(runes::ReadRunes({row.name, row.date}), row.message, row.focus);
}

// Without a name generator, the cases are numbered by their position in the table.
INSTANTIATE_TEST_SUITE_P(Flows, NameAndBirthDateRefusals,
                         testing::ValuesIn(kNameAndBirthDateRefusals));

// ---- Tarot: the name, then the date with the numerology window's messages ----

const RefusalRow kTarotRefusals[] = {
    {"empty name before an impossible date", "", Date(30, kFebruary, 1985), kEmptyName,
     FocusField::Name},
    {"30 February", "ANNA", Date(30, kFebruary, 1984), kDateOrMonth, FocusField::Unchanged},
    {"29 February 1985", "ANNA", Date(29, kFebruary, 1985), kDateOrMonth, FocusField::Unchanged},
    {"29 February 1901", "ANNA", Date(29, kFebruary, 1901), kDateOrMonth, FocusField::Unchanged},
    {"31 April", "ANNA", Date(31, kApril, 1985), kDateOrMonthSpaced, FocusField::Unchanged},
    {"31 November", "ANNA", Date(31, kNovember, 1985), kDateOrMonthSpaced, FocusField::Unchanged},
    {"a year past 2050", "ANNA", Date(10, kMarch, 2051), kReadingYears, FocusField::Unchanged},
};

class TarotRefusals : public testing::TestWithParam<RefusalRow> {};

// Tarot checks the name first as well, but its date messages differ. 30 February gets
// kDateOrMonth, and 31 April or 31 November get the spaced form.
TEST_P(TarotRefusals, RefusesWithTheMessageAndFocus) {
    const RefusalRow& row = GetParam();
    ExpectRefusal(tarot::ReadTarot({row.name, row.date}), row.message, row.focus);
}

INSTANTIATE_TEST_SUITE_P(Flows, TarotRefusals, testing::ValuesIn(kTarotRefusals));

// ---- Numerology: first name, last name, then the date ----

struct NumerologyRefusalRow {
    const char* label;
    const char* first;
    const char* last;
    DateSelection date;
    const char* message;
    FocusField focus;

    friend void PrintTo(const NumerologyRefusalRow& row, std::ostream* os) { *os << row.label; }
};

// First name, then last name, then the date; each earlier refusal wins over anything later. 29
// February 2101 is refused because 2101 is a common year. 3000 gets numerology's own year message.
const NumerologyRefusalRow kNumerologyRefusals[] = {
    {"no names and an impossible date", "", "", Date(31, kApril, 1985),
     "Please Enter Your First Name", FocusField::FirstName},
    {"no first name", "", "LEE", Date(10, kMarch, 1985), "Please Enter Your First Name",
     FocusField::FirstName},
    {"no last name before an impossible date", "ANNA", "", Date(30, kFebruary, 1985),
     "Please Enter Your Last Name", FocusField::LastName},
    {"30 February", "ANNA", "LEE", Date(30, kFebruary, 1984), kDateOrMonth, FocusField::Unchanged},
    {"29 February 1901", "ANNA", "LEE", Date(29, kFebruary, 1901), kDateOrMonth,
     FocusField::Unchanged},
    {"29 February 2101", "ANNA", "LEE", Date(29, kFebruary, 2101), kDateOrMonth,
     FocusField::Unchanged},
    {"31 November", "ANNA", "LEE", Date(31, kNovember, 1985), kDateOrMonthSpaced,
     FocusField::Unchanged},
    {"a year past 2999", "ANNA", "LEE", Date(10, kMarch, 3000), kNumerologyYears,
     FocusField::Unchanged},
};

class NumerologyRefusals : public testing::TestWithParam<NumerologyRefusalRow> {};

TEST_P(NumerologyRefusals, RefusesWithTheMessageAndFocus) {
    const NumerologyRefusalRow& row = GetParam();
    // The middle name is always empty and the hour 0 here; only the first and last names and the
    // date decide the refusal.
    ExpectRefusal(numerology::ReadNumerology({row.first, "", row.last, row.date, 0}), row.message,
                  row.focus);
}

INSTANTIATE_TEST_SUITE_P(Flows, NumerologyRefusals, testing::ValuesIn(kNumerologyRefusals));

// ---- Readings, whole ----

struct TreeReadingRow {
    const char* label;
    const char* typedName;
    DateSelection date;
    // The input the reading must report back: the trimmed name, the day itself, the English month
    // name and the year.
    ReadingInput input;
    const char* sign;
    const char* path;
    const char* firstSphere;
    const char* secondSphere;
    // One column serves both the astrology path's tarot correspondence and tarot's path card, so
    // the two flows must agree.
    const char* pathCard;
    const char* firstCard;
    const char* secondCard;

    friend void PrintTo(const TreeReadingRow& row, std::ostream* os) { *os << row.label; }
};

// A name is trimmed only at its ends: "  JOHN SMITH " keeps its inner blank.
const TreeReadingRow kTreeReadings[] = {
    {"first day of Aries",
     "ANNA",
     Date(21, kMarch, 1985),
     {"ANNA", 21, "March", 1985},
     "Aries",
     "Path Of He",
     "Chokmah",
     "Tiphereth",
     "The Emperor",
     "The Kings",
     "The Sixes"},
    {"Sagittarius, name with blanks",
     "  JOHN SMITH ",
     Date(10, kDecember, 1985),
     {"JOHN SMITH", 10, "December", 1985},
     "Sagittarius",
     "Path Of Samekh",
     "Tiphereth",
     "Yesod",
     "Temperance",
     "The Sixes",
     "The Nines"},
    // Every fourth year has a 29 February, 1900 too.
    {"29 February 1900",
     "ZOE",
     Date(29, kFebruary, 1900),
     {"ZOE", 29, "February", 1900},
     "Pisces",
     "Path Of Qoph",
     "Netzach",
     "Malkhuth",
     "The Moon",
     "The Sevens",
     "The Tens"},
    // A name of blanks passes the check, as the window has always let it, and is kept empty.
    {"name of blanks",
     "   ",
     Date(1, kJanuary, 1900),
     {"", 1, "January", 1900},
     "Capricorn",
     "Path Of Ayin",
     "Tiphereth",
     "Hod",
     "The Devil",
     "The Sixes",
     "The Eights"},
};

class TreeReadings : public testing::TestWithParam<TreeReadingRow> {};

TEST_P(TreeReadings, AstrologyCarriesTheInputAndTheSignsPath) {
    const TreeReadingRow& row = GetParam();
    const auto outcome = astrology::ReadAstrology({row.typedName, row.date});
    const auto* value = ReadingOf(outcome);
    ASSERT_NE(value, nullptr);
    // ReadingInput is compared whole, so the trimmed name and converted date must both match.
    EXPECT_EQ(value->input, row.input);
    EXPECT_EQ(value->reading.sign->SignName, row.sign);
    EXPECT_EQ(value->reading.path->TarotCorrespondence, row.pathCard);
    EXPECT_EQ(value->reading.path->PathName, row.path);
    EXPECT_EQ(value->reading.firstSphere->SphereName, row.firstSphere);
    EXPECT_EQ(value->reading.secondSphere->SphereName, row.secondSphere);
}

TEST_P(TreeReadings, TarotCarriesTheInputTheSignsPathAndItsCards) {
    const TreeReadingRow& row = GetParam();
    const auto outcome = tarot::ReadTarot({row.typedName, row.date});
    const auto* value = ReadingOf(outcome);
    ASSERT_NE(value, nullptr);
    const tarot::TarotReading& reading = value->reading;
    EXPECT_EQ(value->input, row.input);
    EXPECT_EQ(reading.sign->SignName, row.sign);
    EXPECT_EQ(reading.pathCard->CardName, row.pathCard);
    EXPECT_EQ(reading.path->PathName, row.path);
    EXPECT_EQ(reading.firstSphere->SphereName, row.firstSphere);
    EXPECT_EQ(reading.secondSphere->SphereName, row.secondSphere);
    EXPECT_EQ(reading.firstCard->CardName, row.firstCard);
    EXPECT_EQ(reading.secondCard->CardName, row.secondCard);
    // The meanings shown are those of each card in its own position.
    EXPECT_EQ(reading.firstCardMeaning,
              tarot::CardMeaningAt(*reading.firstCard, tarot::CardPosition::First));
    EXPECT_EQ(reading.secondCardMeaning,
              tarot::CardMeaningAt(*reading.secondCard, tarot::CardPosition::Second));
}

INSTANTIATE_TEST_SUITE_P(Flows, TreeReadings, testing::ValuesIn(kTreeReadings));

struct RuneReadingRow {
    const char* label;
    const char* typedName;
    DateSelection date;
    ReadingInput input;
    const char* sign;
    const char* stone;
    const char* color;
    const char* god;
    // The picture index shown with the stone.
    int picture;

    friend void PrintTo(const RuneReadingRow& row, std::ostream* os) { *os << row.label; }
};

const RuneReadingRow kRuneReadings[] = {
    {"first day of Aries",
     "ANNA",
     Date(21, kMarch, 1985),
     {"ANNA", 21, "March", 1985},
     "Aries",
     "Thurisaz",
     "Bright Red",
     "Thor",
     4},
    {"first day of Capricorn",
     " ANNA  ",
     Date(22, kDecember, 1985),
     {"ANNA", 22, "December", 1985},
     "Capricorn",
     "Nauthiz",
     "Black",
     "Nornir,Etins",
     1},
};

class RuneReadings : public testing::TestWithParam<RuneReadingRow> {};

TEST_P(RuneReadings, CarryTheInputTheSignAndItsStone) {
    const RuneReadingRow& row = GetParam();
    const auto outcome = runes::ReadRunes({row.typedName, row.date});
    const auto* value = ReadingOf(outcome);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->input, row.input);
    EXPECT_EQ(value->sign->SignName, row.sign);
    EXPECT_EQ(value->stone->Name, row.stone);
    EXPECT_EQ(value->stone->FavorableColor, row.color);
    EXPECT_EQ(value->stone->NordicGod, row.god);
    EXPECT_EQ(value->stone->PictureIndex, row.picture);
    // The stone must belong to the same sign the date was read as.
    EXPECT_EQ(value->stone->Sign, value->sign->sign);
}

INSTANTIATE_TEST_SUITE_P(Flows, RuneReadings, testing::ValuesIn(kRuneReadings));

struct NumerologyReadingRow {
    const char* label;
    numerology::NumerologyRequest request;
    numerology::NumerologyInput input;
    int lucky, money, firstIndication, firstInfluence, secondIndication;
    const char* color;

    friend void PrintTo(const NumerologyReadingRow& row, std::ostream* os) { *os << row.label; }
};

// ZOE is 28 → 10, giving the indication, the influence and colour key 10. 10 + 13 (MARIE) + 9
// (QUINN 63) = 32 → 5. ANNA is 3 and LEE stays 22, so 3 + 0 + 22 = 25 → 7. 19 April 1985 is a
// Friday, and hour 0 with Friday gives 6.
const NumerologyReadingRow kNumerologyReadings[] = {
    {"three names at 13 o'clock",
     {"ZOE", "MARIE", "QUINN", Date(1, kJanuary, 1900), 13},
     {"ZOE", "MARIE", "QUINN", 1, "January", 1900, 13},
     9,
     5,
     10,
     10,
     5,
     "Black,White,Brown"},
    {"names with blanks, no middle name",
     {" ANNA ", "  ", "LEE  ", Date(19, kApril, 1985), 0},
     {"ANNA", "", "LEE", 19, "April", 1985, 0},
     6,
     7,
     3,
     3,
     7,
     "Light Blue"},
};

class NumerologyReadings : public testing::TestWithParam<NumerologyReadingRow> {};

TEST_P(NumerologyReadings, CarryTheInputTheFiveNumbersTheColourAndTheTexts) {
    const NumerologyReadingRow& row = GetParam();
    const auto outcome = numerology::ReadNumerology(row.request);
    const auto* value = ReadingOf(outcome);
    ASSERT_NE(value, nullptr);
    // Compared field by field, so a failure names the field that differs.
    EXPECT_EQ(value->input.firstName, row.input.firstName);
    EXPECT_EQ(value->input.middleName, row.input.middleName);
    EXPECT_EQ(value->input.lastName, row.input.lastName);
    EXPECT_EQ(value->input.day, row.input.day);
    EXPECT_EQ(value->input.month, row.input.month);
    EXPECT_EQ(value->input.year, row.input.year);
    EXPECT_EQ(value->input.hour, row.input.hour);
    EXPECT_EQ(value->result.LuckyNumber, row.lucky);
    EXPECT_EQ(value->result.MoneyNumber, row.money);
    EXPECT_EQ(value->result.FirstHealthIndication, row.firstIndication);
    EXPECT_EQ(value->result.FirstHealthInfluence, row.firstInfluence);
    EXPECT_EQ(value->result.SecondHealthIndication, row.secondIndication);
    EXPECT_EQ(value->result.LuckyColor, row.color);
    // The report's texts: each opens on its own line, and every line ends in CR LF.
    EXPECT_EQ(value->descriptions[0],
              "\r\nThis number can be used to your benefit to gain more than normal from an "
              "ordinary.");
    for (const std::string& text : value->descriptions) {
        // ASSERT ensures the text is long enough for the CR LF prefix check that follows.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(0, 2), "\r\n");
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1)) {
            // The at > 0 test also catches a line feed as the very first character.
            EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << "bare line feed at " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, NumerologyReadings, testing::ValuesIn(kNumerologyReadings));

}  // namespace
