// The Tree of Life tables (signs, spheres, paths, lines, diagram), the sun sign of a date and
// the astrology reading of each sign.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "astrology/astrology.h"
#include "treeoflife/tree_attributes.h"
#include "treeoflife/tree_of_life.h"

namespace {

namespace tol = sefirune::treeoflife;
using tol::SunSign;

// ---- Sun signs ----

struct SignRow {
    // One row per sign, with the first and last day of its range, both inclusive and with months
    // counted from 1.
    SunSign sign;
    const char* name;
    int firstMonth, firstDay, lastMonth, lastDay;
};

// Sign order matches the enum and kSunSigns. Capricorn's range runs from the twelfth month into
// the first, the one range that crosses the year end.
constexpr SignRow kSignRows[] = {
    {SunSign::Aries, "Aries", 3, 21, 4, 20},
    {SunSign::Taurus, "Taurus", 4, 21, 5, 20},
    {SunSign::Gemini, "Gemini", 5, 21, 6, 20},
    {SunSign::Cancer, "Cancer", 6, 21, 7, 20},
    {SunSign::Leo, "Leo", 7, 21, 8, 20},
    {SunSign::Virgo, "Virgo", 8, 21, 9, 20},
    {SunSign::Libra, "Libra", 9, 21, 10, 20},
    {SunSign::Scorpio, "Scorpio", 10, 21, 11, 20},
    {SunSign::Sagittarius, "Sagittarius", 11, 21, 12, 20},
    {SunSign::Capricorn, "Capricorn", 12, 21, 1, 19},
    {SunSign::Aquarius, "Aquarius", 1, 20, 2, 18},
    {SunSign::Pisces, "Pisces", 2, 19, 3, 20},
};

TEST(SunSigns, NamesAndDateRanges) {
    for (std::size_t i = 0; i < tol::kSignCount; ++i) {
        const auto& row = kSignRows[i];
        const auto& info = tol::SignInfo(row.sign);
        // SignInfo returns a reference into kSunSigns, so its address must be the i-th element;
        // this confirms that the rows and the table share one order.
        EXPECT_EQ(&info, &tol::kSunSigns[i]);
        EXPECT_EQ(info.sign, row.sign);
        EXPECT_EQ(info.SignName, row.name);
        EXPECT_EQ(info.firstDay.month, row.firstMonth) << row.name;
        EXPECT_EQ(info.firstDay.day, row.firstDay) << row.name;
        EXPECT_EQ(info.lastDay.month, row.lastMonth) << row.name;
        EXPECT_EQ(info.lastDay.day, row.lastDay) << row.name;
    }
}

// The sign whose listed range holds a month (1..12) and day, found by walking the ranges.
std::optional<SunSign> SignFromRanges(int month, int day) {
    // Packs month and day into one comparable number: the 21st of the third month becomes 321.
    const int key = month * 100 + day;
    for (const auto& row : kSignRows) {
        const int first = row.firstMonth * 100 + row.firstDay;
        const int last = row.lastMonth * 100 + row.lastDay;
        // When a range's start exceeds its end, it wraps the year. Capricorn has first 1221 and
        // last 119, so key 105 matches through the second test and key 1225 through the first.
        const bool inside = first <= last ? (key >= first && key <= last)
                                          : (key >= first || key <= last);  // across the year end
        if (inside) return row.sign;
    }
    // Not reached for real days, since the twelve ranges cover the whole year; the caller filters
    // out days a month cannot have.
    return std::nullopt;
}

// February is given 29 days, so a leap day counts as a real date.
constexpr int kLongestMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TEST(SunSignForDate, EveryDayOfTheYearFallsInItsRange) {
    // m is the zero-based month index that the code under test takes; SignFromRanges gets m + 1.
    for (int m = 0; m < 12; ++m) {
        for (int day = 1; day <= 31; ++day) {
            // Days past the month's longest length, such as the 30th of the second month, expect
            // no sign at all.
            const auto expected =
                day <= kLongestMonth[m] ? SignFromRanges(m + 1, day) : std::nullopt;
            // The code under test counts both month and day from zero, hence day - 1.
            EXPECT_EQ(tol::SunSignForDate(static_cast<std::int16_t>(m),
                                          static_cast<std::int16_t>(day - 1)),
                      expected)
                << "month " << m << " day " << day;
        }
    }
}

// One boundary case: a test name, a zero-based month, a day counted from 1, and the expected sign
// or none.
struct DateCase {
    const char* label;
    int monthIndex;
    int day;
    std::optional<SunSign> sign;

    // Names the case in test output by its label.
    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.label; }
};

class SunSignBoundaries : public testing::TestWithParam<DateCase> {};

TEST_P(SunSignBoundaries, SignOrNone) {
    const auto& c = GetParam();
    EXPECT_EQ(tol::SunSignForDate(static_cast<std::int16_t>(c.monthIndex),
                                  static_cast<std::int16_t>(c.day - 1)),
              c.sign);
}

// Pairs sit on either side of each switch day, such as the 19th and 20th of the first month,
// alongside days a month cannot have. The 29th of the second month is accepted as a leap day.
INSTANTIATE_TEST_SUITE_P(
    Table, SunSignBoundaries,
    testing::Values(
        DateCase{"jan19", 0, 19, SunSign::Capricorn}, DateCase{"jan20", 0, 20, SunSign::Aquarius},
        DateCase{"feb18", 1, 18, SunSign::Aquarius}, DateCase{"feb19", 1, 19, SunSign::Pisces},
        DateCase{"feb29", 1, 29, SunSign::Pisces}, DateCase{"feb30", 1, 30, std::nullopt},
        DateCase{"feb31", 1, 31, std::nullopt}, DateCase{"mar20", 2, 20, SunSign::Pisces},
        DateCase{"mar21", 2, 21, SunSign::Aries}, DateCase{"apr31", 3, 31, std::nullopt},
        DateCase{"jun31", 5, 31, std::nullopt}, DateCase{"sep31", 8, 31, std::nullopt},
        DateCase{"nov31", 10, 31, std::nullopt}, DateCase{"dec20", 11, 20, SunSign::Sagittarius},
        DateCase{"dec21", 11, 21, SunSign::Capricorn},
        DateCase{"dec31", 11, 31, SunSign::Capricorn}, DateCase{"day32", 0, 32, std::nullopt}),
    [](const auto& tp) { return std::string(tp.param.label); });

TEST(SunSignForDate, UnselectedDayGivesNoneInEveryMonth) {
    // Runs past both ends of 0..11 to show that day index -1 and the smallest int16_t give no
    // sign, even for out-of-range months.
    for (std::int16_t m = -1; m <= 12; ++m) {
        EXPECT_EQ(tol::SunSignForDate(m, -1), std::nullopt) << "month " << m;
        EXPECT_EQ(tol::SunSignForDate(m, -32768), std::nullopt) << "month " << m;
    }
}

// Any month index outside 0..10 reads as December, the 31st included.
TEST(SunSignForDate, MonthsOutsideTheListBehaveAsDecember) {
    // Both ends of the int16_t range are included, so no extreme month value escapes the December
    // reading.
    for (const std::int16_t m : {std::int16_t{12}, std::int16_t{-1}, std::int16_t{100},
                                 std::int16_t{-32768}, std::int16_t{32767}}) {
        // Day indexes -1 and 32 lie just outside the valid 0..30, so out-of-range days must also
        // give December's result.
        for (std::int16_t dayIndex = -1; dayIndex <= 32; ++dayIndex) {
            EXPECT_EQ(tol::SunSignForDate(m, dayIndex), tol::SunSignForDate(11, dayIndex))
                << "month " << m << " day index " << dayIndex;
        }
    }
    // Month index 12 with day index 30 reads as the 31st of December, inside Capricorn's range.
    EXPECT_EQ(tol::SunSignForDate(12, 30), SunSign::Capricorn);
    // Month index -1 with day index 0 reads as the 1st of December, inside Sagittarius.
    EXPECT_EQ(tol::SunSignForDate(-1, 0), SunSign::Sagittarius);
}

// ---- Spheres ----

struct SphereRow {
    // Sphere number 1 to 10, or 0 for Daat.
    int number;
    const char* name;
    const char* position;
    const char* ruler;
    const char* archangel;
    const char* luckyDay;
    const char* color;
    const char* wood;
    const char* keyword;
    const char* metal;
    // Index into kSephiroth and kSphereLayouts: 0 for Keter, 10 for Daat, and the numbered spheres
    // in between at their number minus one.
    int diagramIndex;

    friend void PrintTo(const SphereRow& c, std::ostream* os) { *os << c.name; }
};

// Empty strings are the values of attributes a sphere lacks. Keter and Daat have no values at all,
// and the tests require those fields to read as empty.
constexpr SphereRow kSphereRows[] = {
    {1, "Keter", "", "", "", "", "", "", "", "", 0},
    {2, "Chokmah", "2nd", "Uranus", "Raziel", "", "Gray or Silver", "Musk", "Wisdom, Revelation",
     "", 1},
    {3, "Binah", "3rd", "Saturn", "Tzaphqiel", "Saturday", "Black", "Pine or Juniper",
     "Understanding, Intelligence, Reason", "Lead", 2},
    {4, "Chesed", "4th", "Jupiter", "Tzadqiel", "Thursday", "Blue", "Oak", "Love, Kindness, Mercy",
     "Tin", 3},
    {5, "Gevurah", "5th", "Mars", "Kamael", "Tuesday", "Red", "Cedar", "Restraint, Justice", "Iron",
     4},
    {6, "Tiphereth", "6th", "Sun", "Raphael", "Sunday", "Gold or Yellow", "Laurel",
     "Beauty, Equilibirum", "Gold", 5},
    {7, "Netzach", "7th", "Venus", "Haniel", "Friday", "Green", "Myrtle",
     "Victory, Endurance, Prophecy, Eternity", "Copper", 6},
    {8, "Hod", "8th", "Mercury", "Micheal", "Wednesday", "Purple, Brown", "Hazelwood",
     "Splendour, Truthfulness, Communication", "Mercury/ Quicksilver", 7},
    {9, "Yesod", "9th", "Moon", "Gabriel", "Monday", "Gray or Silver", "Willow",
     "Foundation, Passion, Truth", "Silver", 8},
    {10, "Malkhuth", "10th", "Earth", "Sandalphon", "", "", "", "Kingdom, Beginnings", "", 9},
    {0, "Daat", "", "", "", "", "", "", "", "", 10},
};

class SphereTable : public testing::TestWithParam<SphereRow> {};

TEST_P(SphereTable, AttributesEmptyValuesIncluded) {
    const auto& row = GetParam();
    const auto* s = tol::SephirahByName(row.name);
    // Stops the test before the pointer is dereferenced, should a name be missing.
    ASSERT_NE(s, nullptr) << row.name;
    EXPECT_EQ(s->Number, row.number);
    EXPECT_EQ(s->SphereName, row.name);
    EXPECT_EQ(s->PositionInTreeOfLife, row.position);
    EXPECT_EQ(s->PlanetaryRuler, row.ruler);
    EXPECT_EQ(s->Archangel, row.archangel);
    EXPECT_EQ(s->LuckyDay, row.luckyDay);
    EXPECT_EQ(s->SphereColor, row.color);
    EXPECT_EQ(s->Wood, row.wood);
    EXPECT_EQ(s->Keyword, row.keyword);
    EXPECT_EQ(s->Metal, row.metal);
    EXPECT_EQ(s->DiagramIndex, row.diagramIndex);
    // Lookup by diagram index returns a pointer into kSephiroth, so both lookups must give this
    // same sphere object.
    EXPECT_EQ(tol::SephirahByDiagramIndex(row.diagramIndex), s);
    EXPECT_EQ(&tol::kSephiroth[row.diagramIndex], s);
    // Daat's number 0 is not a valid key; SephirahByNumber(0) returns null, as the lookup test
    // below expects.
    if (row.number != 0) {
        EXPECT_EQ(tol::SephirahByNumber(row.number), s);
    }
}

// The windows and the reports read every attribute through the attribute table: each id
// gives the sphere's value of that attribute, empty ones included.
TEST_P(SphereTable, AttributeTableGivesEachAttributesValue) {
    const auto& row = GetParam();
    const auto* s = tol::SephirahByName(row.name);
    ASSERT_NE(s, nullptr) << row.name;
    using A = tol::SphereAttribute;
    // One expected value per SphereAttribute; SphereSign is answered with the sphere's name.
    const std::pair<A, std::string_view> expected[] = {
        {A::SphereSign, row.name},
        {A::PositionInTreeOfLife, row.position},
        {A::PlanetaryRuler, row.ruler},
        {A::Archangel, row.archangel},
        {A::LuckyDay, row.luckyDay},
        {A::Color, row.color},
        {A::Wood, row.wood},
        {A::Keyword, row.keyword},
        {A::Metal, row.metal},
    };
    // Adding an attribute to the enum without a row here fails to compile, because the count no
    // longer matches.
    static_assert(std::size(expected) == tol::kSphereAttributeCount);
    for (const auto& [attribute, value] : expected)
        EXPECT_EQ(tol::Value(*s, attribute), value) << tol::AttributeName(attribute);
}

// Test names end in the sphere's name, such as Hod.
INSTANTIATE_TEST_SUITE_P(Table, SphereTable, testing::ValuesIn(kSphereRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(SphereLookups, UnknownKeysGiveNothing) {
    // Valid numbers are 1 to 10 and valid diagram indexes 0 to 10; the value just past each bound
    // gives null.
    EXPECT_EQ(tol::SephirahByNumber(0), nullptr);
    EXPECT_EQ(tol::SephirahByNumber(11), nullptr);
    EXPECT_EQ(tol::SephirahByNumber(-1), nullptr);
    EXPECT_EQ(tol::SephirahByDiagramIndex(-1), nullptr);
    EXPECT_EQ(tol::SephirahByDiagramIndex(11), nullptr);
    // Name lookup matches exactly: a lower-case name, the apostrophe spelling and the empty string
    // all fail.
    EXPECT_EQ(tol::SephirahByName("hod"), nullptr);
    EXPECT_EQ(tol::SephirahByName("Da'at"), nullptr);
    EXPECT_EQ(tol::SephirahByName(""), nullptr);
}

// ---- Paths ----

struct PathRow {
    // Expected attributes of one path, with its upper and lower spheres by name and the name of
    // the diagram line that draws it.
    SunSign sign;
    const char* name;
    const char* label;
    const char* hebrew;
    const char* location;
    const char* upper;
    const char* lower;
    const char* line;
    const char* tarot;
    const char* planet;
    const char* yetsiratic;
    const char* color;
    const char* element;

    friend void PrintTo(const PathRow& c, std::ostream* os) { *os << c.name; }
};

// Rows in sign order, so each can be checked against kTreePaths by the enum's value.
const PathRow kPathRows[] = {
    {SunSign::Aries, "Path Of He", "Path of H\xC3\xA9", "Heh, which means window",
     "Connecting path between Chokmah and Tiphereth", "Chokmah", "Tiphereth", "ln26", "The Emperor",
     "Mars", "Natural intelligence", "Light blue", "Fire"},
    {SunSign::Taurus, "Path Of Vau", "Path of Vau", "Vau, which means nail",
     "Connecting path between Chokmah and Chesed", "Chokmah", "Chesed", "ln24", "The Hierophant",
     "Venus", "Triumphal intelligence", "Indigo", "Earth"},
    {SunSign::Gemini, "Path Of Zaini", "Path of Zain",
     "Zain, which means sword or the male sex organ", "Connecting path between Binah and Tiphereth",
     "Binah", "Tiphereth", "ln36", "The Lovers", "Mercury", "Disposing intelligence", "Mauve",
     "Air"},
    {SunSign::Cancer, "Path Of Cheth", "Path of Cheth", "Cheth, which means chariot",
     "Connecting path between Binah and Gevurah", "Binah", "Gevurah", "ln35", "The Chariot", "Moon",
     "Influencing Intelligence", "Maroon", "Water"},
    {SunSign::Leo, "Path Of Teth", "Path of Teth", "Teth, which means coiled serpent",
     "Connecting path between Chesed and Gevurah", "Chesed", "Gevurah", "ln45", "Strength", "Sun",
     "Spiritual Intelligence", "Deep purple", "Air"},
    {SunSign::Virgo, "Path Of Yod", "Path of Yod", "Yod, which means sperm of God.",
     "Connecting path between Chesed and Tiphereth", "Chesed", "Tiphereth", "ln46", "The Hermit",
     "Mercury", "Willful Intelligence", "Slate gray", "Air"},
    {SunSign::Libra, "Path Of Lamed", "Path of Lamed", "Lamed, which means to teach.",
     "Connecting path between Gevurah and Tiphereth", "Gevurah", "Tiphereth", "ln56", "Justice",
     "Venus", "Faithful Intelligence", "Blue", "Air"},
    {SunSign::Scorpio, "Path Of Nun", "Path of Nun", "Nun, which means fish.",
     "Connecting path between Tiphereth and Netzach", "Tiphereth", "Netzach", "ln67", "Death",
     "Mars", "Imaginative Intelligence", "Brown", "Fire"},
    {SunSign::Sagittarius, "Path Of Samekh", "Path of Samekh",
     "Samekh, which means trust and closeness.", "Connecting path between Tiphereth and Yesod",
     "Tiphereth", "Yesod", "ln69", "Temperance", "Jupiter", "Tentative Intelligence", "Yellow",
     "Fire"},
    {SunSign::Capricorn, "Path Of Ayin", "Path of Ayin", "Ayin, which means eye",
     "Connecting path between Tiphereth and Hod", "Tiphereth", "Hod", "ln68", "The Devil", "Saturn",
     "Renovating intelligence", "Black", "Earth"},
    {SunSign::Aquarius, "Path Of Tzaddi", "Path of Tzaddi", "Tzaddi, which means hook.",
     "Connecting path between Netzach and Yesod", "Netzach", "Yesod", "ln79", "The Star",
     "Uranus / Saturn", "Constituting Intelligence", "Red", "Earth"},
    {SunSign::Pisces, "Path Of Qoph", "Path of Qoph", "Qoph, which means back of the head",
     "Connecting path between Netzach and Malkhuth", "Netzach", "Malkhuth", "ln710", "The Moon",
     "Moon", "Corporeal Intelligence", "Buff", "Water"},
};

class PathTable : public testing::TestWithParam<PathRow> {};

TEST_P(PathTable, Attributes) {
    const auto& row = GetParam();
    const auto& p = tol::PathFor(row.sign);
    // PathFor returns the element of kTreePaths indexed by the sign's enum value.
    EXPECT_EQ(&p, &tol::kTreePaths[static_cast<std::size_t>(row.sign)]);
    EXPECT_EQ(p.sign, row.sign);
    EXPECT_EQ(p.PathName, row.name);
    EXPECT_EQ(p.PathLabel, row.label);
    EXPECT_EQ(p.HebrewLetter, row.hebrew);
    EXPECT_EQ(p.Location, row.location);
    // UpperSphere and LowerSphere derive the two spheres from the path; for Aries they give
    // Chokmah above and Tiphereth below.
    EXPECT_EQ(tol::UpperSphere(p).SphereName, row.upper);
    EXPECT_EQ(tol::LowerSphere(p).SphereName, row.lower);
    EXPECT_EQ(p.LineName, row.line);
    EXPECT_EQ(p.TarotCorrespondence, row.tarot);
    EXPECT_EQ(p.CorrespondingPlanet, row.planet);
    EXPECT_EQ(p.YetsiraticAttribution, row.yetsiratic);
    EXPECT_EQ(p.PathColor, row.color);
    EXPECT_EQ(p.Element, row.element);
}

TEST_P(PathTable, AttributeTableGivesEachAttributesValue) {
    const auto& row = GetParam();
    const auto& p = tol::PathFor(row.sign);
    using A = tol::PathAttribute;
    // One expected value per PathAttribute; the path's name, label and line are not among them.
    const std::pair<A, std::string_view> expected[] = {
        {A::HebrewLetter, row.hebrew},
        {A::Location, row.location},
        {A::TarotCorrespondence, row.tarot},
        {A::CorrespondingPlanet, row.planet},
        {A::YetsiraticAttribution, row.yetsiratic},
        {A::Color, row.color},
        {A::Element, row.element},
    };
    // The same compile-time guard as for spheres: the list must cover every path attribute.
    static_assert(std::size(expected) == tol::kPathAttributeCount);
    for (const auto& [attribute, value] : expected)
        EXPECT_EQ(tol::Value(p, attribute), value) << tol::AttributeName(attribute);
}

// The first sphere is the upper one, and the path's line joins exactly its two spheres.
TEST_P(PathTable, LineJoinsTheTwoSpheresUpperFirst) {
    const auto& p = tol::PathFor(GetParam().sign);
    const auto& upper = tol::UpperSphere(p);
    const auto& lower = tol::LowerSphere(p);
    // Upper means the lower number: Pisces' path joins Netzach, number 7, to Malkhuth, number 10.
    EXPECT_LT(upper.Number, lower.Number);
    // Looked up by the path's line name; a null result means the path names a line the diagram
    // table lacks.
    const auto* line = tol::LineByName(p.LineName);
    ASSERT_NE(line, nullptr);
    // For Pisces, line ln710 must run from sphere 7 to sphere 10, not the other way round.
    EXPECT_EQ(line->fromSphere, upper.Number);
    EXPECT_EQ(line->toSphere, lower.Number);
}

// Skipping "Path Of " leaves the rest of the path's name as the test name, such as "Nun".
INSTANTIATE_TEST_SUITE_P(Table, PathTable, testing::ValuesIn(kPathRows),
                         [](const auto& tp) { return std::string(tp.param.name + 8); });

// ---- Lines and diagram ----

struct LineRow {
    // A line's name, the numbers of the two spheres it joins, and its two end points in diagram
    // coordinates.
    const char* name;
    int from, to;
    tol::Point a, b;
};

// Twenty-two lines. Twelve carry the zodiac paths; the other ten appear in no sign's reading, as
// the astrology test below checks.
constexpr LineRow kLineRows[] = {
    {"ln12", 1, 2, {2160, 600}, {3000, 1080}},    {"ln13", 1, 3, {1800, 480}, {720, 1200}},
    {"ln16", 1, 6, {1920, 720}, {1920, 3600}},    {"ln23", 2, 3, {960, 1440}, {2760, 1440}},
    {"ln24", 2, 4, {3240, 1680}, {3240, 2640}},   {"ln26", 2, 6, {3000, 1560}, {1920, 3840}},
    {"ln35", 3, 5, {600, 1560}, {600, 2640}},     {"ln36", 3, 6, {840, 1560}, {1800, 3600}},
    {"ln45", 4, 5, {960, 2760}, {2760, 2760}},    {"ln46", 4, 6, {2880, 2880}, {2040, 3720}},
    {"ln47", 4, 7, {3240, 3120}, {3240, 4680}},   {"ln56", 5, 6, {960, 2880}, {1800, 3720}},
    {"ln58", 5, 8, {600, 3000}, {600, 4680}},     {"ln67", 6, 7, {2160, 4080}, {2880, 4800}},
    {"ln68", 6, 8, {1680, 4080}, {960, 4800}},    {"ln69", 6, 9, {1920, 4200}, {1920, 5520}},
    {"ln78", 7, 8, {1080, 4800}, {2880, 4800}},   {"ln79", 7, 9, {2880, 5040}, {2160, 5640}},
    {"ln710", 7, 10, {3120, 5040}, {2160, 6720}}, {"ln810", 8, 10, {720, 5040}, {1680, 6720}},
    {"ln89", 8, 9, {960, 5040}, {1680, 5760}},    {"ln910", 9, 10, {1920, 6120}, {1920, 6600}},
};

TEST(TreeLines, TwentyTwoLinesWithTheirEndPoints) {
    // Equal sizes, together with the 22 distinct names found below, mean the table holds exactly
    // these lines.
    ASSERT_EQ(tol::kTreeLines.size(), std::size(kLineRows));
    std::set<std::string_view> names;
    for (const auto& row : kLineRows) {
        const auto* line = tol::LineByName(row.name);
        ASSERT_NE(line, nullptr) << row.name;
        EXPECT_EQ(line->fromSphere, row.from) << row.name;
        EXPECT_EQ(line->toSphere, row.to) << row.name;
        EXPECT_EQ(line->from, row.a) << row.name;
        EXPECT_EQ(line->to, row.b) << row.name;
        // The name is "ln" followed by both numbers with no separator, so 7 and 10 give "ln710".
        EXPECT_EQ(line->LineName, "ln" + std::to_string(row.from) + std::to_string(row.to));
        names.insert(line->LineName);
    }
    EXPECT_EQ(names.size(), 22u);
    // "ln11" joins no pair and "LN12" differs in case, so both must find nothing.
    EXPECT_EQ(tol::LineByName("ln11"), nullptr);
    EXPECT_EQ(tol::LineByName("LN12"), nullptr);
}

// Expected layout of one sphere in the diagram: the position of its box and of its label, the
// label's size, and its caption.
struct LayoutRow {
    tol::Point sphere;
    tol::Point label;
    int width, height;
    const char* caption;
};

// Rows in diagram-index order, with Daat last at 10. Leading blanks are part of each caption and
// are compared exactly.
constexpr LayoutRow kLayoutRows[] = {
    {{1560, 120}, {1560, 120}, 735, 615, "   1   Keter"},
    {{2760, 1080}, {2640, 1080}, 975, 615, " 2 Chokmah"},
    {{360, 1080}, {360, 1080}, 735, 615, "     3     Binah"},
    {{2760, 2520}, {2760, 2520}, 735, 615, " 4 Chesed"},
    {{360, 2520}, {240, 2520}, 855, 615, "5 Gevurah"},
    {{1560, 3600}, {1440, 3600}, 975, 615, "6 Tiphereth"},
    {{2760, 4560}, {2640, 4560}, 975, 615, " 7 Netzach"},
    {{360, 4560}, {360, 4560}, 735, 615, "    8    Hod"},
    {{1560, 5520}, {1560, 5520}, 735, 615, " 9  Yesod"},
    {{1560, 6600}, {1440, 6600}, 945, 615, " 10 Malkhuth"},
    {{1560, 1560}, {1560, 1560}, 735, 615, "         Daat"},
};

TEST(Diagram, SphereBoxesAndLabelsWithTheirBlanks) {
    ASSERT_EQ(tol::kSphereLayouts.size(), std::size(kLayoutRows));
    for (std::size_t i = 0; i < std::size(kLayoutRows); ++i) {
        const auto& row = kLayoutRows[i];
        const auto& layout = tol::kSphereLayouts[i];
        // Each layout records its own diagram index, which must equal its position in the table.
        EXPECT_EQ(layout.DiagramIndex, static_cast<int>(i));
        EXPECT_EQ(layout.sphereBox, row.sphere) << i;
        EXPECT_EQ(layout.labelBox, row.label) << i;
        EXPECT_EQ(layout.labelWidth, row.width) << i;
        EXPECT_EQ(layout.labelHeight, row.height) << i;
        EXPECT_EQ(layout.labelCaption, row.caption) << i;
    }
}

TEST(Diagram, SizesAndColours) {
    EXPECT_EQ(tol::kSphereBoxWidth, 735);
    EXPECT_EQ(tol::kSphereBoxHeight, 615);
    EXPECT_EQ(tol::kLineWidthPixels, 6);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(tol::kDiagramBackground, (sefirune::Rgb{0, 0, 64}));
    EXPECT_EQ(tol::kSphereFill, (sefirune::Rgb{64, 64, 64}));
    EXPECT_EQ(tol::kLineColor, (sefirune::Rgb{64, 64, 64}));
    EXPECT_EQ(tol::kSphereLabelColor, (sefirune::Rgb{0, 255, 255}));
    EXPECT_EQ(tol::kDaatOutline, (sefirune::Rgb{0, 255, 255}));
    EXPECT_EQ(tol::HighlightColor, (sefirune::Rgb{236, 28, 210}));
    // Daat takes the eleventh slot of the diagram and must resolve back to the sphere named Daat.
    EXPECT_EQ(tol::kDaatDiagramIndex, 10);
    EXPECT_EQ(tol::SephirahByDiagramIndex(tol::kDaatDiagramIndex)->SphereName, "Daat");
}

// ---- Astrology reading per sign ----

struct ReadingRow {
    // Expected reading for one sign: the zodiac label's name, both spheres with their diagram
    // indexes and archangels, the path, and its line.
    SunSign sign;
    const char* label;
    const char* first;
    int firstIndex;
    const char* firstAngel;
    const char* second;
    int secondIndex;
    const char* secondAngel;
    const char* path;
    const char* line;

    friend void PrintTo(const ReadingRow& c, std::ostream* os) { *os << c.label; }
};

// Signs in enum order. Sphere names and order match the path rows, and each diagram index is one
// less than the sphere's number.
constexpr ReadingRow kReadingRows[] = {
    {SunSign::Aries, "lblAries", "Chokmah", 1, "Raziel", "Tiphereth", 5, "Raphael", "Path Of He",
     "ln26"},
    {SunSign::Taurus, "lblTaurus", "Chokmah", 1, "Raziel", "Chesed", 3, "Tzadqiel", "Path Of Vau",
     "ln24"},
    {SunSign::Gemini, "lblGemini", "Binah", 2, "Tzaphqiel", "Tiphereth", 5, "Raphael",
     "Path Of Zaini", "ln36"},
    {SunSign::Cancer, "lblCancer", "Binah", 2, "Tzaphqiel", "Gevurah", 4, "Kamael", "Path Of Cheth",
     "ln35"},
    {SunSign::Leo, "lblLeo", "Chesed", 3, "Tzadqiel", "Gevurah", 4, "Kamael", "Path Of Teth",
     "ln45"},
    {SunSign::Virgo, "lblVirgo", "Chesed", 3, "Tzadqiel", "Tiphereth", 5, "Raphael", "Path Of Yod",
     "ln46"},
    {SunSign::Libra, "lblLibra", "Gevurah", 4, "Kamael", "Tiphereth", 5, "Raphael", "Path Of Lamed",
     "ln56"},
    {SunSign::Scorpio, "lblScorpio", "Tiphereth", 5, "Raphael", "Netzach", 6, "Haniel",
     "Path Of Nun", "ln67"},
    {SunSign::Sagittarius, "lblSagittarius", "Tiphereth", 5, "Raphael", "Yesod", 8, "Gabriel",
     "Path Of Samekh", "ln69"},
    {SunSign::Capricorn, "lblCapricorn", "Tiphereth", 5, "Raphael", "Hod", 7, "Micheal",
     "Path Of Ayin", "ln68"},
    {SunSign::Aquarius, "lblAquarius", "Netzach", 6, "Haniel", "Yesod", 8, "Gabriel",
     "Path Of Tzaddi", "ln79"},
    {SunSign::Pisces, "lblPisces", "Netzach", 6, "Haniel", "Malkhuth", 9, "Sandalphon",
     "Path Of Qoph", "ln710"},
};

class AstrologyReadingPerSign : public testing::TestWithParam<ReadingRow> {};

TEST_P(AstrologyReadingPerSign, SignPathSpheresAndHighlights) {
    const auto& row = GetParam();
    // The reading holds pointers to the sign, both spheres and the path. Only the sign pointer is
    // asserted non-null; the others are dereferenced directly.
    const auto r = sefirune::astrology::BuildAstrologyReading(row.sign);
    // ZodiacLabelName takes the sign itself, not the reading.
    EXPECT_EQ(sefirune::astrology::ZodiacLabelName(row.sign), row.label);
    ASSERT_NE(r.sign, nullptr);
    EXPECT_EQ(r.sign->sign, row.sign);
    EXPECT_EQ(r.firstSphere->SphereName, row.first);
    EXPECT_EQ(r.firstSphere->DiagramIndex, row.firstIndex);
    EXPECT_EQ(r.firstSphere->Archangel, row.firstAngel);
    EXPECT_EQ(r.secondSphere->SphereName, row.second);
    EXPECT_EQ(r.secondSphere->DiagramIndex, row.secondIndex);
    EXPECT_EQ(r.secondSphere->Archangel, row.secondAngel);
    EXPECT_EQ(r.path->PathName, row.path);
    EXPECT_EQ(r.path->LineName, row.line);
}

// Skipping "lbl" leaves the sign's name as the test name.
INSTANTIATE_TEST_SUITE_P(Table, AstrologyReadingPerSign, testing::ValuesIn(kReadingRows),
                         [](const auto& tp) { return std::string(tp.param.label + 3); });

TEST(AstrologyReading, KeterDaatAndTenLinesAreNeverHighlighted) {
    std::set<int> spheres;
    std::set<std::string_view> lines;
    // Gathers every sphere and line that any of the twelve readings highlights.
    for (const auto& row : kReadingRows) {
        const auto r = sefirune::astrology::BuildAstrologyReading(row.sign);
        spheres.insert(r.firstSphere->DiagramIndex);
        spheres.insert(r.secondSphere->DiagramIndex);
        lines.insert(r.path->LineName);
    }
    EXPECT_EQ(spheres.count(0), 0u);
    EXPECT_EQ(spheres.count(tol::kDaatDiagramIndex), 0u);
    // Nine distinct spheres: diagram indexes 1 to 9, with 0 and 10 excluded by the checks above.
    EXPECT_EQ(spheres.size(), 9u);
    EXPECT_EQ(lines.size(), 12u);
    // The 22 lines minus the 12 that carry paths leave 10 that no reading highlights.
    EXPECT_EQ(tol::kTreeLines.size() - lines.size(), 10u);
}

// 21 March 1975 reads as Aries: Chokmah first, with its lucky day and metal empty.
TEST(AstrologyReading, AriesOn21March) {
    // Month index 2 with day index 20 is the 21st of the third month, the first day of Aries.
    const auto sign = tol::SunSignForDate(2, 20);
    ASSERT_EQ(sign, SunSign::Aries);
    const auto r = sefirune::astrology::BuildAstrologyReading(*sign);
    // Chokmah's lucky day and metal are empty in the sphere table, so the reading shows them as
    // empty strings.
    EXPECT_EQ(r.firstSphere->LuckyDay, "");
    EXPECT_EQ(r.firstSphere->Metal, "");
    EXPECT_EQ(r.secondSphere->SphereName, "Tiphereth");
    EXPECT_EQ(r.path->PathName, "Path Of He");
}

// 10 March reads as Pisces: Malkhuth second, with four empty attributes.
TEST(AstrologyReading, PiscesOn10March) {
    // Month index 2 with day index 9 is the 10th of the third month, inside Pisces' range, which
    // ends on the 20th.
    const auto sign = tol::SunSignForDate(2, 9);
    ASSERT_EQ(sign, SunSign::Pisces);
    const auto r = sefirune::astrology::BuildAstrologyReading(*sign);
    EXPECT_EQ(r.secondSphere->SphereName, "Malkhuth");
    // Malkhuth's empty lucky day, colour, wood and metal come through unchanged, while its keyword
    // is present.
    EXPECT_EQ(r.secondSphere->LuckyDay, "");
    EXPECT_EQ(r.secondSphere->SphereColor, "");
    EXPECT_EQ(r.secondSphere->Wood, "");
    EXPECT_EQ(r.secondSphere->Metal, "");
    EXPECT_EQ(r.secondSphere->Keyword, "Kingdom, Beginnings");
}

}  // namespace
