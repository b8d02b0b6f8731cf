// The rune stones and the stone of a birth date.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "runes/runes.h"
#include "treeoflife/tree_of_life.h"

namespace {

namespace runes = sefirune::runes;
using sefirune::treeoflife::SunSign;

// Holds the expected fields of one rune stone. picture is 1-based: the test indexes kRuneStones
// with picture - 1, so picture 1 checks the first stone.
struct RuneRow {
    int picture;
    const char* name;
    SunSign sign;
    const char* keywords;
    const char* alternatives;
    const char* color;
    const char* god;
    const char* key;

    // GoogleTest prints a failing parameter with this function, so a failure names the rune
    // instead of dumping the struct's bytes.
    friend void PrintTo(const RuneRow& c, std::ostream* os) { *os << c.name; }
};

// The rows do not have to be in picture order, because each row finds its stone through its own
// picture value. The picture values must still cover 1 to 12 with no repeats, or some stones go
// unchecked.
const RuneRow kRuneRows[] = {
    {1, "Nauthiz", SunSign::Capricorn, "Need, Help, Resistance, Love", "Noicz, Naud, Naudr, Nied",
     "Black", "Nornir,Etins", "nauthiz.jpg"},
    {2, "Laguz", SunSign::Aquarius, "Fluidity, Life Force, Birth", "Laaz, Logr, Lagu, Logur, Laukr",
     "Deep Green", "Njord,Balder", "laguz.jpg"},
    {3, "Othala", SunSign::Pisces, "Ancestry, Prosperity, Inheritance, Family", "Utal, Odal, Otael",
     "Deep Yellow", "Odin,Thor", "othala.jpg"},
    {4, "Thurisaz", SunSign::Aries, "Protection, Action, Destruction, Willpower",
     "Thuith, Thorn, Thurs", "Bright Red", "Thor", "thurisaz.jpg"},
    {5, "Raidho", SunSign::Taurus, "Rhythm, Movement, Travel, Spiritual", "Raidha, Rad, Raid",
     "Bright Red", "Forseti", "raidho.jpg"},
    {6, "Ehwaz", SunSign::Gemini, "Duality, Movement, Partnership, Interaction, Harmony",
     "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol", "White", "Freya,Freyr,Aclis", "ehwas.jpg"},
    {7, "Kenaz", SunSign::Cancer, "Knowledge, Fire, Guiding Light, Fertility",
     "Kusma, Cen, Kaun, Kaunaz", "Light Red", "Freya,Dwarves", "kenaz.jpg"},
    {8, "Wunjo", SunSign::Leo, "Joy, Pleasure, Hope, Fellowship", "Uuinne, Vend, Wynn, Vin",
     "Yellow", "Freyr,Elves", "wunjo.jpg"},
    {9, "Isa", SunSign::Virgo, "Constraint, Massive Force, Gradual Integration, Delay",
     "Icz, Iss, Is", "Black", "Rime Thurses", "isa.jpg"},
    {10, "Tiwaz", SunSign::Libra,
     "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty", "Tys, Tyr, Tir, Tiw, Ty",
     "Bright Red", "Tyr,Mani", "tiwas.jpg"},
    {11, "Ansuz", SunSign::Scorpio, "Rebirth, Knowledge, Communication, Justice", "Os, Ass, Ansur",
     "Dark Blue,Light Red", "Odin,Freya,Dwarves", "ansuz.jpg"},
    {12, "Dagaz", SunSign::Sagittarius,
     "Light, Enlightenment, Polarity, Awakening, Intuition, Well being", "Daaz, Dagr, Daeg, Dagur",
     "Light Blue", "Odin,Ostara", "dagaz.jpg"},
};

class RuneTable : public testing::TestWithParam<RuneRow> {};

TEST_P(RuneTable, RecordAndLookupBySign) {
    const auto& row = GetParam();
    // Indexing by picture - 1 also checks that kRuneStones is stored in picture order. Picture 12
    // must sit at index 11.
    const auto& stone = runes::kRuneStones[row.picture - 1];
    EXPECT_EQ(stone.PictureIndex, row.picture);
    EXPECT_EQ(stone.Name, row.name);
    EXPECT_EQ(stone.Sign, row.sign);
    EXPECT_EQ(stone.Keywords, row.keywords);
    EXPECT_EQ(stone.AlternativeNames, row.alternatives);
    EXPECT_EQ(stone.FavorableColor, row.color);
    EXPECT_EQ(stone.NordicGod, row.god);
    EXPECT_EQ(stone.PictureKey, row.key);
    // Comparing addresses checks that RuneForSunSign returns a reference to the very entry in
    // kRuneStones, not an equal copy somewhere else.
    EXPECT_EQ(&runes::RuneForSunSign(row.sign), &stone);
}

// The rune name becomes the test's name, so every name in kRuneRows must be unique and a valid
// GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Table, RuneTable, testing::ValuesIn(kRuneRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(RuneStones, EverySignHasExactlyOneStone) {
    std::set<SunSign> signs;
    for (const auto& stone : runes::kRuneStones) signs.insert(stone.Sign);
    // A duplicate sign would collapse in the set and leave it with fewer than 12 entries.
    EXPECT_EQ(signs.size(), 12u);
}

// Describes one month's split. Days 1 to lastDayOfFirstPart give firstRune, and later days up to
// daysInList give secondRune. For January, days 1–19 expect Nauthiz and days 20–31 expect Laguz.
struct MonthRow {
    const char* month;
    int lastDayOfFirstPart;
    const char* firstRune;
    const char* secondRune;
    int daysInList;  // the days the month can have; later days give no rune
};

// February lists 29 days because RuneForBirthDate takes no year, so the leap day always has a
// rune.
constexpr MonthRow kMonthRows[] = {
    {"January", 19, "Nauthiz", "Laguz", 31}, {"February", 18, "Laguz", "Othala", 29},
    {"March", 20, "Othala", "Thurisaz", 31}, {"April", 20, "Thurisaz", "Raidho", 30},
    {"May", 20, "Raidho", "Ehwaz", 31},      {"June", 20, "Ehwaz", "Kenaz", 30},
    {"July", 20, "Kenaz", "Wunjo", 31},      {"August", 20, "Wunjo", "Isa", 31},
    {"September", 20, "Isa", "Tiwaz", 30},   {"October", 20, "Tiwaz", "Ansuz", 31},
    {"November", 20, "Ansuz", "Dagaz", 30},  {"December", 20, "Dagaz", "Nauthiz", 31},
};

TEST(RuneForBirthDate, MonthByMonth) {
    // m is the zero-based month index handed straight to RuneForBirthDate. day counts from 1 to
    // match the table and is lowered to a zero-based index at the call.
    for (std::int16_t m = 0; m < 12; ++m) {
        const auto& row = kMonthRows[m];
        for (std::int16_t day = 1; day <= 31; ++day) {
            const auto* stone = runes::RuneForBirthDate(m, static_cast<std::int16_t>(day - 1));
            // Days past the month's length must give no stone. For April, days 31 and beyond are
            // expected to return nullptr.
            if (day > row.daysInList) {
                EXPECT_EQ(stone, nullptr) << day << " " << row.month;
                continue;
            }
            ASSERT_NE(stone, nullptr) << day << " " << row.month;
            EXPECT_EQ(stone->Name, day <= row.lastDayOfFirstPart ? row.firstRune : row.secondRune)
                << day << " " << row.month;
        }
    }
}

// Turns a null result into "(none)" so the edge cases compare strings and a failure prints a
// readable name.
std::string RuneName(int monthIndex, int dayIndex) {
    const auto* stone = runes::RuneForBirthDate(static_cast<std::int16_t>(monthIndex),
                                                static_cast<std::int16_t>(dayIndex));
    return stone ? std::string(stone->Name) : "(none)";
}

// The month index is not checked against the twelve months in the same way as the day. Index 12 is
// expected to give December's second rune, and index -1 gives the December first-part rune. A day
// index of -1 gives nothing.
TEST(RuneForBirthDate, EdgeDates) {
    EXPECT_EQ(RuneName(1, 28), "Othala");    // 29 February
    EXPECT_EQ(RuneName(11, 30), "Nauthiz");  // 31 December
    EXPECT_EQ(RuneName(1, 29), "(none)");    // 30 February
    EXPECT_EQ(RuneName(3, 30), "(none)");    // 31 April
    EXPECT_EQ(RuneName(0, -1), "(none)");    // no day chosen
    EXPECT_EQ(RuneName(12, 30), "Nauthiz");  // past December
    EXPECT_EQ(RuneName(-1, 0), "Dagaz");
}

// Name ANNA, 19 January 1985: the first stone.
TEST(RuneForBirthDate, Anna19January1985) {
    // Day index 18 is the 19th, the last day of January's first part, so it still falls on the
    // first rune.
    const auto* stone = runes::RuneForBirthDate(0, 18);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->Name, "Nauthiz");
    EXPECT_EQ(stone->Keywords, "Need, Help, Resistance, Love");
    EXPECT_EQ(stone->AlternativeNames, "Noicz, Naud, Naudr, Nied");
    EXPECT_EQ(stone->FavorableColor, "Black");
    EXPECT_EQ(stone->NordicGod, "Nornir,Etins");
    EXPECT_EQ(stone->PictureIndex, 1);
}

}  // namespace
