// How each reading was worked out. Every working is redone here step by step, as a reader would
// redo it: each step's arithmetic again, each look-up against the suite's own tables, each
// value taken from what was entered or from an earlier step, and the last steps at the values
// the reading shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "astrology/astrology_working.h"
#include "common/calendar.h"
#include "common/working.h"
#include "numerology/numerology_tables.h"
#include "numerology/numerology_working.h"
#include "runes/runes_working.h"
#include "tarot/tarot_working.h"
#include "treeoflife/sign_working.h"

namespace sefirune {
// Lets gtest print a WorkingValue in failure messages as name = "text", followed by the number in
// brackets when there is one. It sits in namespace sefirune so that argument-dependent lookup
// finds it.
void PrintTo(const WorkingValue& value, std::ostream* os) {
    *os << value.name << " = \"" << value.text << "\"";
    // The number is optional: a value such as a colour or a sign name has text only.
    if (value.number) *os << " (" << *value.number << ")";
}
}  // namespace sefirune

namespace {

using sefirune::DateSelection;
using sefirune::Operation;
using sefirune::ReadingOf;
using sefirune::TableCell;
using sefirune::Working;
using sefirune::WorkingStep;
using sefirune::WorkingValue;
namespace num = sefirune::numerology;
namespace tree = sefirune::treeoflife;
namespace astrology = sefirune::astrology;
namespace tarot = sefirune::tarot;
namespace runes = sefirune::runes;

// Values a step may take that no step gives: the fixed numbers of the Gregorian count.
const std::set<std::string> kFixedValueNames = {"divisor", "one year", "first day of the month"};

// Adds the decimal digits once, with no repeat. For example, 1320 gives 0 + 2 + 3 + 1 = 6, and 599
// gives 23 rather than 5. Zero or a negative number gives 0.
int DigitSumOf(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
}

// A "12 March" of a working as (month 1..12, day).
std::pair<int, int> ParseDayAndMonth(const std::string& text) {
    // For "12 March" the blank is at index 2, so the month name starts at index 3. std::atoi then
    // reads the leading 12 and stops at the blank.
    const auto blank = text.find(' ');
    // The month index comes back 0-based and is turned into 1..12 below. An unknown name fails the
    // expectation and yields month 0.
    const auto month = sefirune::MonthIndexFromName(text.substr(blank + 1));
    EXPECT_TRUE(month.has_value()) << text;
    return {month.value_or(0) + 1, std::atoi(text.c_str())};
}

// The leading whole number of a row or column label: "6 of 14, ..." or "3, Tuesday".
int LeadingNumber(const std::string& label) {
    // std::atoi stops at the first non-digit, so "6 of 14, ..." gives 6. A label that does not
    // start with a digit gives 0.
    return std::atoi(label.c_str());
}

// Finds a sign by its exact name in kSunSigns. It returns nullptr when no sign matches, and each
// caller then treats the cell as unreadable.
const tree::SunSignInfo* SignNamed(const std::string& name) {
    for (const auto& sign : tree::kSunSigns) {
        if (sign.SignName == name) return &sign;
    }
    return nullptr;
}

// What the suite's own tables hold in a cell the working names, read here without the
// reading's code.
std::optional<std::string> TableText(const TableCell& cell) {
    // Each branch below knows one table and the row and column labels it accepts. Any other label
    // gives std::nullopt, which never equals a step's text, so a wrongly named cell fails the
    // look-up check.
    if (cell.table == num::kLetterValuesTable) {
        for (const auto& entry : num::kLetterValues) {
            if (cell.row == std::string(1, entry.letter) && cell.column == "value") {
                return std::to_string(entry.value);
            }
        }
        return std::nullopt;
    }
    if (cell.table == num::kMonthCodesTable) {
        // The row label's leading number is 1-based; for example "13 of 14, for 1910, ..." becomes
        // row index 12.
        const int row = LeadingNumber(cell.row) - 1;
        const auto month = sefirune::MonthIndexFromName(cell.column);
        // Rejects a row outside kMonthCodeRows or a column that is not a month name before
        // indexing.
        if (row < 0 || row >= static_cast<int>(num::kMonthCodeRows.size()) || !month) return {};
        return std::to_string(num::kMonthCodeRows[row].codes[*month]);
    }
    if (cell.table == num::kGregorianOffsetsTable) {
        const auto month = sefirune::MonthIndexFromName(cell.row);
        if (!month || cell.column != "offset") return std::nullopt;
        return std::to_string(num::kGregorianMonthOffsets[*month]);
    }
    if (cell.table == num::kLuckyNumberTable) {
        // A row must read "hour " followed by the hour. The hour is read from just past those five
        // characters, so "hour 7" gives 7.
        if (cell.row.rfind("hour ", 0) != 0) return std::nullopt;
        const int hour = std::atoi(cell.row.c_str() + 5);
        const int weekday = LeadingNumber(cell.column);
        if (hour < 0 || hour > 23 || weekday < 1 || weekday > 7) return std::nullopt;
        // The column must match exactly, such as "3, Tuesday" for weekday 3. A right number with
        // the wrong weekday name is refused.
        if (cell.column !=
            std::to_string(weekday) + ", " + std::string(num::kWeekdayNames[weekday - 1])) {
            return std::nullopt;
        }
        return std::to_string(num::kLuckyNumberGrid[hour][weekday - 1]);
    }
    if (cell.table == num::kLuckyColorsTable) {
        for (const auto& entry : num::kLuckyColors) {
            // The row is the key written in decimal, and the only column is "color".
            if (std::to_string(entry.key) == cell.row && cell.column == "color") {
                return std::string(entry.color);
            }
        }
        return std::nullopt;
    }
    if (cell.table == tree::kSunSignsTable) {
        const auto* sign = SignNamed(cell.row);
        if (!sign) return std::nullopt;
        if (cell.column == "first day to last day") return std::string(sign->SignName);
        if (cell.column == "first day") return tree::DayAndMonth(sign->firstDay);
        if (cell.column == "last day") return tree::DayAndMonth(sign->lastDay);
        return std::nullopt;
    }
    if (cell.table == tree::kPathsTable) {
        const auto* sign = SignNamed(cell.row);
        if (!sign) return std::nullopt;
        // The sign's SunSign value indexes kTreePaths, so a path is found through the sign named
        // in the row.
        const tree::TreePath& path = tree::kTreePaths[static_cast<std::size_t>(sign->sign)];
        if (cell.column == "path") return std::string(path.PathName);
        // Any column other than the two sphere columns gives -1, which matches no sphere, so the
        // loop falls through to std::nullopt.
        const int number = cell.column == "first sphere"    ? path.upperSphere
                           : cell.column == "second sphere" ? path.lowerSphere
                                                            : -1;
        for (const auto& sphere : tree::kSephiroth) {
            if (sphere.Number == number) {
                // This builds the same "Name, sphere N" text that the sphere-cards branch and
                // ExpectSignStepsAgree read back.
                return std::string(sphere.SphereName) + ", sphere " + std::to_string(number);
            }
        }
        return std::nullopt;
    }
    if (cell.table == tarot::kPathCardsTable) {
        const auto* sign = SignNamed(cell.row);
        if (!sign || cell.column != "card") return std::nullopt;
        return std::string(tarot::kPathCards[static_cast<std::size_t>(sign->sign)].CardName);
    }
    if (cell.table == tarot::kSphereCardsTable) {
        // "Chokmah, sphere 2": the cards of Chokmah (2) .. Malkhuth (10) stand in number order.
        const auto at = cell.row.rfind("sphere ");
        // For "Chokmah, sphere 2" the digits start seven characters after "sphere ", giving 2,
        // which is index 0 of kSephirahCards. A row without "sphere " gives 0 and is refused.
        const int number = at == std::string::npos ? 0 : std::atoi(cell.row.c_str() + at + 7);
        if (number < 2 || number > 10 || cell.column != "cards") return std::nullopt;
        return std::string(tarot::kSephirahCards[number - 2].CardName);
    }
    if (cell.table == runes::kRuneStonesTable) {
        const auto* sign = SignNamed(cell.row);
        if (!sign || cell.column != "stone") return std::nullopt;
        // Looks for the stone whose Sign is the row's sign. If none has it, control reaches the
        // closing std::nullopt.
        for (const auto& stone : runes::kRuneStones) {
            if (stone.Sign == sign->sign) return std::string(stone.Name);
        }
    }
    return std::nullopt;
}

// Redoes one step's arithmetic or look-up from the numbers it takes.
void CheckStep(const WorkingStep& step, const std::vector<int>& numbers) {
    // Checks only the step's own arithmetic. Whether its inputs came from earlier steps is Redo's
    // job.
    const WorkingValue& result = step.result;
    switch (step.rule.operation) {
        case Operation::LookUp:
            if (step.rule.cell) {
                // Comparing the optional with the text fails when the cell is unknown. The message
                // names table, row and column so that the cell can be found.
                EXPECT_EQ(TableText(*step.rule.cell), result.text)
                    << step.rule.cell->table << " / " << step.rule.cell->row << " / "
                    << step.rule.cell->column;
            }
            break;
        case Operation::Add: {
            int sum = 0;
            for (const int n : numbers) sum += n;
            // Every input of an addition must carry a number. Otherwise the sum would quietly skip
            // it while the sizes differ.
            EXPECT_EQ(numbers.size(), step.inputs.size());
            EXPECT_EQ(result.number, sum);
            break;
        }
        case Operation::Subtract: {
            // An ASSERT here returns from CheckStep only, so Redo still records the step's result.
            ASSERT_GE(numbers.size(), 2u);
            // The first number minus each later one, in order. For example, 10, 3, 2 gives 5.
            int difference = numbers[0];
            for (std::size_t n = 1; n < numbers.size(); ++n) difference -= numbers[n];
            EXPECT_EQ(result.number, difference);
            break;
        }
        case Operation::DigitSum:
            ASSERT_EQ(numbers.size(), 1u);
            EXPECT_EQ(result.number, DigitSumOf(numbers[0]));
            break;
        case Operation::Keep:
            ASSERT_EQ(numbers.size(), 1u);
            EXPECT_EQ(result.number, numbers[0]);
            break;
        case Operation::Divide:
            ASSERT_EQ(numbers.size(), 2u);
            // Integer division, as in the Gregorian count: 2050 / 4 = 512 and 2050 / 100 = 20.
            EXPECT_EQ(result.number, numbers[0] / numbers[1]);
            break;
        case Operation::Remainder:
            ASSERT_EQ(numbers.size(), 2u);
            EXPECT_EQ(result.number, numbers[0] % numbers[1]);
            break;
        case Operation::Weekday:
            ASSERT_EQ(numbers.size(), 1u);
            // Maps a day count onto 1..7. For example, 2551 gives (2550 % 7) + 1 = 3, and 7 gives
            // 7.
            EXPECT_EQ(result.number, (numbers[0] - 1) % 7 + 1);
            break;
        case Operation::Within: {
            // The three inputs are the date, the sign's first day and its last day, each written
            // as "day Month".
            ASSERT_EQ(step.inputs.size(), 3u);
            const auto date = ParseDayAndMonth(step.inputs[0].text);
            const auto first = ParseDayAndMonth(step.inputs[1].text);
            const auto last = ParseDayAndMonth(step.inputs[2].text);
            // The pairs compare month first, then day. When the first day comes after the last
            // day, the range wraps past the year's end. For Capricorn, (12, 21) to (1, 19) takes
            // 25 December through "date >= first" and 5 January through "date <= last".
            const bool inside =
                first <= last ? first <= date && date <= last : date >= first || date <= last;
            EXPECT_TRUE(inside) << step.inputs[0].text;
            break;
        }
        // A given value or a choice has no arithmetic to redo. Redo still checks where its inputs
        // came from.
        case Operation::Given:
        case Operation::Choose:
            break;
    }
}

using Values = std::map<std::string, WorkingValue>;

// Redoes a working from what was entered: each step takes only values entered or given by an
// earlier step, each step's arithmetic and look-up comes out again, and no name stands for two
// values. Gives every value the working reached, by name.
Values Redo(const Working& working, Values known) {
    // rfind with position 0 is a prefix test: the title must open with kWorkingHeading.
    EXPECT_EQ(working.title.rfind(sefirune::kWorkingHeading, 0), 0u) << working.title;
    // Steps are walked in order, so a step may only take values entered or reached before it.
    for (std::size_t i = 0; i < working.steps.size(); ++i) {
        const WorkingStep& step = working.steps[i];
        // Step numbers in failure messages are 1-based, to match the "Step 1 of N" lines.
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + step.about);
        EXPECT_FALSE(step.about.empty());
        EXPECT_FALSE(step.rule.text.empty());
        std::vector<int> numbers;
        for (const WorkingValue& input : step.inputs) {
            // Only inputs that carry a number reach CheckStep, in the order the step lists them.
            // That order matters for subtraction and division.
            if (input.number) numbers.push_back(*input.number);
            // The fixed Gregorian numbers need no earlier step. Their numbers were still collected
            // just above.
            if (kFixedValueNames.count(input.name) != 0) continue;
            const auto found = known.find(input.name);
            if (found == known.end()) {
                ADD_FAILURE() << "takes \"" << input.name << "\", which nothing gave";
            } else {
                // A value taken must equal what was entered or reached under that name, text and
                // number alike, not just share the name.
                EXPECT_EQ(input, found->second) << input.name;
            }
        }
        const WorkingValue& result = step.result;
        if (result.number) {
            // A numbered result must show its number in its text, as in number 3 with text "3,
            // Tuesday".
            EXPECT_NE(result.text.find(std::to_string(*result.number)), std::string::npos);
        }
        // A look-up, and only a look-up, names the cell it read.
        EXPECT_EQ(step.rule.cell.has_value(), step.rule.operation == Operation::LookUp);
        // The step's own arithmetic is checked only after its inputs have been traced.
        CheckStep(step, numbers);
        // The first step to give a name fixes its value. A later step may give the same name again
        // only with an equal value.
        const auto [at, added] = known.emplace(result.name, result);
        if (!added) {
            EXPECT_EQ(at->second, result) << result.name << " stands for two values";
        }
    }
    // The map holds the entered values plus every result, and callers look up the final values in
    // it.
    return known;
}

// ---- The lines every window and the tool show ----

TEST(WorkingLines, OneThingToALineAndEachStepItsOwnBlock) {
    // The second step checks how empty and blank texts are written out. A Choose step with no cell
    // prints no Table line.
    Working working{"How It Was Worked Out: a sample",
                    {{"Letter 1 of the first name",
                      {sefirune::TextValue("letter 1 of the first name", "J")},
                      {Operation::LookUp, "Each capital letter counts its value.",
                       TableCell{"letter values", "J", "value"}},
                      sefirune::NumberValue("value of letter 1", 10)},
                     {"Odd values",
                      {sefirune::TextValue("middle name", ""), sefirune::TextValue("gap", " "),
                       sefirune::TextValue("gaps", "   ")},
                      {Operation::Choose, "Nothing counts.", std::nullopt},
                      sefirune::NumberWithText("weekday", 3, "3, Tuesday")}}};
    // The expected layout is the title, a blank line, then one block per step, indented by two
    // spaces. There is a blank line between blocks and none after the last.
    const std::vector<std::string> expected = {
        "How It Was Worked Out: a sample",
        "",
        "Step 1 of 2: Letter 1 of the first name",
        "  Takes letter 1 of the first name: J",
        "  Rule: Each capital letter counts its value.",
        "  Table: letter values; row: J; column: value",
        "  Gives value of letter 1: 10",
        "",
        "Step 2 of 2: Odd values",
        "  Takes middle name: (empty)",
        "  Takes gap: (a blank)",
        "  Takes gaps: (3 blanks)",
        "  Rule: Nothing counts.",
        "  Gives weekday: 3, Tuesday",
    };
    // Each element is one printed line, so WorkingLines carries no newlines of its own.
    EXPECT_EQ(sefirune::WorkingLines(working), expected);
    std::string text;
    for (const auto& line : expected) text += line + "\n";
    // WorkingText joins the same lines, ending each one with a newline, the last included.
    EXPECT_EQ(sefirune::WorkingText(working), text);
}

// Every Operation value is listed once, so adding an operation without a name, or renaming one,
// fails here.
TEST(WorkingLines, OperationsHaveTheNamesTheToolDocuments) {
    const std::vector<std::pair<Operation, std::string>> names = {
        {Operation::Given, "given"},       {Operation::LookUp, "lookup"},
        {Operation::Add, "add"},           {Operation::Subtract, "subtract"},
        {Operation::DigitSum, "digitsum"}, {Operation::Keep, "keep"},
        {Operation::Divide, "divide"},     {Operation::Remainder, "remainder"},
        {Operation::Weekday, "weekday"},   {Operation::Choose, "choose"},
        {Operation::Within, "within"}};
    for (const auto& [operation, name] : names) EXPECT_EQ(sefirune::OperationName(operation), name);
}

// ---- Numerology ----

num::NumerologyReadingValue ReadNumerology(const std::string& first, const std::string& middle,
                                           const std::string& last, int day, int monthIndex,
                                           int year, int hour) {
    // The day is taken as 1-based and stored as day - 1 in the date selection; the month index
    // stays 0-based.
    const auto outcome =
        num::ReadNumerology({first, middle, last, {day - 1, monthIndex, year}, hour});
    const auto* value = ReadingOf(outcome);
    EXPECT_NE(value, nullptr) << first << " " << last << " " << day << "/" << monthIndex + 1 << "/"
                              << year;
    // On a refusal the failure has already been recorded. An empty value is returned so the caller
    // can go on.
    return value ? *value : num::NumerologyReadingValue{};
}

// What a numerology reading was given: the date and hour, and each character of each name.
Values EnteredNumerology(const num::NumerologyInput& input) {
    // The names entered here are those the working's first steps take. Redo fails any step whose
    // input is missing from this map.
    Values entered;
    const auto enter = [&entered](const WorkingValue& value) { entered[value.name] = value; };
    enter(sefirune::NumberValue("day", input.day));
    enter(sefirune::TextValue("month", input.month));
    enter(sefirune::NumberValue("year", input.year));
    enter(sefirune::NumberValue("hour", input.hour));
    // Pointers to the three input fields let one loop name each character with its field.
    const std::pair<const char*, const std::string*> names[] = {{"first name", &input.firstName},
                                                                {"middle name", &input.middleName},
                                                                {"last name", &input.lastName}};
    for (const auto& [field, name] : names) {
        // The suite's names are typed: capitals and blanks, one byte each.
        for (std::size_t i = 0; i < name->size(); ++i) {
            const char c = (*name)[i];
            // Capitals are "letter N" and anything else is "character N", 1-based by byte. In
            // "MARY ANN" the blank is "character 5 of the first name".
            const std::string kind = c >= 'A' && c <= 'Z' ? "letter " : "character ";
            enter(sefirune::TextValue(kind + std::to_string(i + 1) + " of the " + field,
                                      std::string(1, c)));
        }
    }
    // The working's first-health step takes this value. For a one-letter name, substr gives just
    // that letter.
    enter(sefirune::TextValue("first two letters of the first name", input.firstName.substr(0, 2)));
    return entered;
}

// Sums the letter table over the name. Blanks, small letters and other bytes match no entry and
// add 0, so an empty name gives 0.
int LetterSum(const std::string& name) {
    int sum = 0;
    for (const char c : name) {
        for (const auto& entry : num::kLetterValues) {
            if (entry.letter == c) sum += entry.value;
        }
    }
    return sum;
}

// Redoes the working of a reading and checks that it ends at the values the reading shows.
Values ExpectNumerologyWorkingAgrees(const num::NumerologyReadingValue& value) {
    // The working is explained from the reading's value and then redone from its input alone, so
    // no value can come from the reading's own code.
    const Working working = num::ExplainNumerology(value);
    const Values reached = Redo(working, EnteredNumerology(value.input));
    // A missing name fails the check and gives an empty optional, which then differs from the
    // reading's number.
    const auto number = [&reached](std::string_view name) {
        const auto found = reached.find(std::string(name));
        EXPECT_NE(found, reached.end()) << name;
        return found == reached.end() ? std::optional<int>() : found->second.number;
    };
    EXPECT_EQ(number(num::kLuckyNumberValue), value.result.LuckyNumber);
    EXPECT_EQ(number(num::kMoneyNumberValue), value.result.MoneyNumber);
    EXPECT_EQ(number(num::kFirstHealthIndicationValue), value.result.FirstHealthIndication);
    EXPECT_EQ(number(num::kFirstHealthInfluenceValue), value.result.FirstHealthInfluence);
    EXPECT_EQ(number(num::kSecondHealthIndicationValue), value.result.SecondHealthIndication);
    // The lucky colour is text, not a number, so it is compared through the reached value's text.
    const auto color = reached.find(std::string(num::kLuckyColorValue));
    EXPECT_NE(color, reached.end());
    if (color != reached.end()) {
        EXPECT_EQ(color->second.text, value.result.LuckyColor);
    }
    // Every letter of every name is counted, and the weekday is the birth date's.
    EXPECT_EQ(number("sum of the first name"), LetterSum(value.input.firstName));
    EXPECT_EQ(number("sum of the middle name"), LetterSum(value.input.middleName));
    EXPECT_EQ(number("sum of the last name"), LetterSum(value.input.lastName));
    // The reached weekday is checked against num::WeekdayNumber for the same date, so the
    // working's day count and the reading agree.
    EXPECT_EQ(number("weekday"),
              num::WeekdayNumber(value.input.year, value.input.month, value.input.day))
        << value.input.day << " " << value.input.month << " " << value.input.year;
    return reached;
}

// The day is 1-based and the month index 0-based; hour runs 0..23.
struct NumerologyCase {
    const char* label;
    std::string first, middle, last;
    int day, monthIndex, year, hour;

    // Gives each parameter its label in gtest output.
    friend void PrintTo(const NumerologyCase& c, std::ostream* os) { *os << c.label; }
};

// One test per row of the table below.
class NumerologyWorkingCases : public testing::TestWithParam<NumerologyCase> {};

// Each case must yield an accepted reading whose working, redone, reaches every value the reading
// shows.
TEST_P(NumerologyWorkingCases, EndsAtTheReadingsValues) {
    const auto& c = GetParam();
    ExpectNumerologyWorkingAgrees(
        ReadNumerology(c.first, c.middle, c.last, c.day, c.monthIndex, c.year, c.hour));
}

// The rows cover blanks inside and around names, the TS, TZ and TH openings, one-letter names, the
// years either side of 2050, and 60-letter names.
INSTANTIATE_TEST_SUITE_P(
    Table, NumerologyWorkingCases,
    testing::Values(NumerologyCase{"john_smith", "JOHN", "", "SMITH", 1, 0, 1980, 0},
                    NumerologyCase{"every_letter", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ",
                                   "THEQUICKBROWNFOXJUMPSOVERTHELAZYDOG", 15, 5, 1975, 12},
                    NumerologyCase{"blanks_inside_and_around", "  MARY ANN ", "   ", " DE LA CRUZ",
                                   31, 11, 2050, 23},
                    NumerologyCase{"opens_with_TS", "TSVI", "", "KATZ", 29, 1, 1900, 5},
                    NumerologyCase{"opens_with_TZ", "TZIPORA", "LEA", "ROSEN", 29, 1, 2000, 6},
                    NumerologyCase{"opens_with_TH", "THEO", "", "SMITH", 1, 0, 2100, 23},
                    NumerologyCase{"one_letter_names", "T", "K", "A", 1, 0, 1900, 0},
                    NumerologyCase{"first_day_past_the_table", "ANNA", "", "LEE", 1, 0, 2051, 7},
                    NumerologyCase{"last_supported_day", "ZOE", "MARIE", "QUINN", 31, 11, 2999, 13},
                    NumerologyCase{"29_february_of_a_century_past_the_table", "PIA", "", "NOOR", 29,
                                   1, 2100, 19},
                    NumerologyCase{"longest_names", std::string(60, 'T'), std::string(60, 'S'),
                                   std::string(60, 'R'), 10, 6, 1999, 20},
                    // Small letters pasted into a box are not in the letter table.
                    NumerologyCase{"pasted_small_letters", "john", "", "SMITH", 2, 4, 1990, 9},
                    // A first name of blanks counts 0, which has no colour of its own.
                    NumerologyCase{"first_name_of_blanks", "  ", "", "A", 3, 3, 1950, 1}),
    [](const auto& tp) { return std::string(tp.param.label); });

// Names whose sums and reductions were worked out by hand from the letter table.
struct NameReduction {
    // The label names the test case and must be a valid gtest name.
    const char* label;
    std::string name;
    int sum;
    int number;
    const char* rule;  // the reduction as the step says it

    friend void PrintTo(const NameReduction& c, std::ostream* os) { *os << c.label; }
};

// One test per hand-worked name below.
class NameReductions : public testing::TestWithParam<NameReduction> {};

TEST_P(NameReductions, SumAndReductionAsWorkedByHand) {
    const auto& c = GetParam();
    // The name is the first name; the middle name is empty and the last name is "A", on 1 January
    // 1980 at hour 0.
    const auto value = ReadNumerology(c.name, "", "A", 1, 0, 1980, 0);
    const Working working = num::ExplainNumerology(value);
    const Values reached = Redo(working, EnteredNumerology(value.input));
    EXPECT_EQ(reached.at("sum of the first name").number, c.sum);
    EXPECT_EQ(reached.at("number of the first name").number, c.number);
    // The first name's number is also the reading's first health influence.
    EXPECT_EQ(value.result.FirstHealthInfluence, c.number);
    bool found = false;
    for (const auto& step : working.steps) {
        if (step.about != "Number of the first name") continue;
        found = true;
        EXPECT_EQ(step.rule.text, c.rule);
        // A sum above 22 has its digits added once, and a sum of 22 or less is kept. For example,
        // TA = 22 + 1 = 23 gives 5, while T = 22 stays 22.
        EXPECT_EQ(step.rule.operation, c.sum > 22 ? Operation::DigitSum : Operation::Keep);
    }
    EXPECT_TRUE(found);
}

// The sums follow from the letter table. T is 22 and A is 1, so 27 T and an E give 594 + 5 = 599,
// which reduces once to 23.
INSTANTIATE_TEST_SUITE_P(
    Table, NameReductions,
    testing::Values(
        NameReduction{"T_highest_letter_kept", "T", 22, 22,
                      "22 is 22 or less, so it is kept as it is."},
        NameReduction{"TA_just_above", "TA", 23, 5,
                      "23 is above 22, so its digits are added: 2 + 3 = 5."},
        NameReduction{"K_eleven_kept", "K", 11, 11, "11 is 22 or less, so it is kept as it is."},
        NameReduction{"KK_twenty_two_kept", "KK", 22, 22,
                      "22 is 22 or less, so it is kept as it is."},
        // 38 gives 11, and the suite stops there: no second reduction to 2.
        NameReduction{"SP_38_gives_11", "SP", 38, 11,
                      "38 is above 22, so its digits are added: 3 + 8 = 11."},
        NameReduction{"KKK_33_gives_6", "KKK", 33, 6,
                      "33 is above 22, so its digits are added: 3 + 3 = 6."},
        NameReduction{"TSR_highest_three", "TSR", 63, 9,
                      "63 is above 22, so its digits are added: 6 + 3 = 9."},
        NameReduction{"sum_599_stays_23", std::string(27, 'T') + "E", 599, 23,
                      "599 is above 22, so its digits are added: 5 + 9 + 9 = 23. The digits are "
                      "added once only, so 23 stays."},
        NameReduction{"sixty_T", std::string(60, 'T'), 1320, 6,
                      "1320 is above 22, so its digits are added: 1 + 3 + 2 + 0 = 6."},
        NameReduction{"JOHN", "JOHN", 48, 12,
                      "48 is above 22, so its digits are added: 4 + 8 = 12."}),
    [](const auto& tp) { return std::string(tp.param.label); });

TEST(NumerologyWorking, EveryLetterIsLookedUpAndEveryBlankCountsNothing) {
    // The last name is "O", so the letters looked up, across all names in order, should read
    // "MARYANNO".
    const auto value = ReadNumerology("MARY ANN", "", "O", 1, 0, 1980, 0);
    const Working working = num::ExplainNumerology(value);
    std::string rows;
    int blanks = 0;
    for (const auto& step : working.steps) {
        // Collects every row read from the letter table, in step order. The blank is never looked
        // up.
        if (step.rule.cell && step.rule.cell->table == num::kLetterValuesTable) {
            rows += step.rule.cell->row;
        }
        // The blank is the fifth character of "MARY ANN". It is chosen as 0 rather than looked up.
        if (step.about == "Character 5 of the first name") {
            ++blanks;
            EXPECT_EQ(step.inputs.at(0).text, " ");
            EXPECT_EQ(step.result.number, 0);
            EXPECT_EQ(step.rule.operation, Operation::Choose);
        }
    }
    EXPECT_EQ(rows, "MARYANNO");
    // Exactly one step is named after the blank, so no blank is counted twice.
    EXPECT_EQ(blanks, 1);
}

// A character of more than one byte is one character of the name, and counts 0.
TEST(NumerologyWorking, ACharacterOutsideTheTableIsOneStepThatCountsNothing) {
    // A two-byte character follows "ZO". The working treats it as one character, so no
    // fourth-character step may appear.
    const auto value = ReadNumerology("ZO\xC3\x8B", "", "A", 1, 0, 1980, 0);
    const Working working = num::ExplainNumerology(value);
    const WorkingStep* third = nullptr;
    for (const auto& step : working.steps) {
        if (step.about == "Character 3 of the first name") third = &step;
        EXPECT_NE(step.about, "Character 4 of the first name");
    }
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->inputs.at(0).text, "\xC3\x8B");
    EXPECT_EQ(third->result.number, 0);
    EXPECT_EQ(third->rule.text,
              "Only the capital letters A to Z are in the letter table: \xC3\x8B counts 0.");
    // The character outside the table adds 0, so only Z and O count.
    EXPECT_EQ(value.result.FirstHealthInfluence, 5);  // Z and O: 7 + 16 = 23, then 2 + 3
}

TEST(NumerologyWorking, AnEmptyMiddleNameSumsToNothing) {
    const auto value = ReadNumerology("ANNA", "", "LEE", 1, 0, 1980, 0);
    const Working working = num::ExplainNumerology(value);
    const Values reached = Redo(working, EnteredNumerology(value.input));
    // With no letters the sum is 0, and 0 is kept as the number.
    EXPECT_EQ(reached.at("sum of the middle name").number, 0);
    EXPECT_EQ(reached.at("number of the middle name").number, 0);
    for (const auto& step : working.steps) {
        if (step.about == "Sum of the middle name") {
            // An empty name gives a step with no inputs, and its rule says why the sum is 0.
            EXPECT_TRUE(step.inputs.empty());
            EXPECT_EQ(step.rule.text, "The middle name is empty, so its sum is 0.");
        }
    }
}

// The month code comes from the table up to 2050 and from the Gregorian count after, and the
// working says which.
TEST(NumerologyWorking, MonthCodeFromTheTableThenFromTheGregorianCount) {
    // 31 December 2050 is the last date read from the month-code table; 1 February 2051 is the
    // first counted instead.
    const auto tableYear = num::ExplainNumerology(ReadNumerology("A", "", "B", 31, 11, 2050, 0));
    const auto countedYear = num::ExplainNumerology(ReadNumerology("A", "", "B", 1, 1, 2051, 0));
    // If no step reads the table, this gives an empty TableCell, whose empty table name shows that
    // the look-up is absent.
    const auto cellOf = [](const Working& working, std::string_view table) {
        for (const auto& step : working.steps) {
            if (step.rule.cell && step.rule.cell->table == table) return *step.rule.cell;
        }
        return TableCell{};
    };
    // 2050 shares its row with 1910, 1921, ...: the last of the fourteen rows.
    const TableCell cell = cellOf(tableYear, num::kMonthCodesTable);
    // The row label starts with its place among the rows and lists the years that share it.
    EXPECT_EQ(cell.row.rfind("13 of 14, for 1910, 1921, ", 0), 0u) << cell.row;
    EXPECT_NE(cell.row.find("2039 and 2050"), std::string::npos) << cell.row;
    EXPECT_EQ(cell.column, "December");
    // After 2050 no step reads the month-code table; the Gregorian offsets table gives February's
    // value.
    EXPECT_EQ(cellOf(countedYear, num::kMonthCodesTable).table, "");
    EXPECT_EQ(cellOf(countedYear, num::kGregorianOffsetsTable).row, "February");
    // February counts with the year before: 2050, then 512, 20 and 5, and 3 for February.
    const Values reached =
        Redo(countedYear, EnteredNumerology(ReadNumerology("A", "", "B", 1, 1, 2051, 0).input));
    EXPECT_EQ(reached.at("counted year").number, 2050);
    // This is 2050 + 512 - 20 + 5 + 3 + 1 = 2551. The Weekday rule then gives (2550 % 7) + 1 = 3.
    EXPECT_EQ(reached.at("day count of the month's first day").number, 2050 + 512 + 5 + 3 + 1 - 20);
    EXPECT_EQ(reached.at("month code").number, 3);  // 1 February 2051 is a Wednesday
}

// Every date the reading takes, at every hour: the working reaches the reading's lucky number
// and its weekday.
TEST(NumerologyWorking, AgreesOnEveryYearMonthAndHour) {
    // This walks every year the reading takes. For each month it reads days 1, 13 and the last
    // day, so month ends and leap days are covered.
    for (int year = sefirune::kFirstYear; year <= sefirune::kLastNumerologyYear; ++year) {
        for (int month = 0; month < 12; ++month) {
            const int last = sefirune::DaysInMonth(month, year);
            for (const int day : {1, 13, last}) {
                // Spreads the hours over the loop without a fourth nested loop. For example, 1
                // January 1980 gives (1980 + 0 + 1) % 24 = 13.
                const int hour = (year + month * 5 + day) % 24;
                SCOPED_TRACE(std::to_string(day) + "/" + std::to_string(month + 1) + "/" +
                             std::to_string(year) + " hour " + std::to_string(hour));
                ExpectNumerologyWorkingAgrees(
                    ReadNumerology("QUINN", "JAX", "VOLK", day, month, year, hour));
                // Stops at the first failing date, so a fault in the count is reported once, not
                // for every later year.
                if (HasFailure()) return;
            }
        }
    }
}

TEST(NumerologyWorking, AgreesOnEveryHourOfEveryWeekday) {
    // The days 1 to 7 January 1984 are seven days in a row, so each weekday meets all 24 hours.
    for (int day = 1; day <= 7; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            ExpectNumerologyWorkingAgrees(ReadNumerology("WYATT", "", "FOX", day, 0, 1984, hour));
        }
    }
}

TEST(NumerologyWorking, FirstHealthIndicationSaysWhichOpeningDecided) {
    // TS, TZ and TH openings are chosen by a Choose step. Other first names keep their number
    // through a Keep step.
    const struct {
        const char* first;
        Operation operation;
        int indication;
    } cases[] = {{"TSVI", Operation::Choose, 18},
                 {"TZVI", Operation::Choose, 18},
                 {"THEO", Operation::Choose, 9},
                 {"ATHENA", Operation::Keep, 6},
                 {"T", Operation::Keep, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const Working working =
            num::ExplainNumerology(ReadNumerology(c.first, "", "B", 1, 0, 1980, 0));
        const WorkingStep* step = nullptr;
        for (const auto& s : working.steps) {
            // Takes the last step that gives the first health indication.
            if (s.result.name == num::kFirstHealthIndicationValue) step = &s;
        }
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->rule.operation, c.operation);
        EXPECT_EQ(step->result.number, c.indication);
        // The step takes the first two letters entered. For "T" that is just "T".
        EXPECT_EQ(step->inputs.at(0).text, std::string(c.first).substr(0, 2));
    }
}

// ---- Astrology, tarot and runes ----

DateSelection Date(int day, int monthIndex, int year) {
    // The day is 1-based here and stored 0-based, as ReadNumerology does.
    return {day - 1, monthIndex, year};
}

// The reading of an outcome that must not be a refusal.
template <typename Value>
std::optional<Value> Accepted(const sefirune::ReadingOutcome<Value>& outcome) {
    // A refused outcome gives nullptr, which fails the expectation and becomes an empty optional.
    const Value* value = ReadingOf(outcome);
    EXPECT_NE(value, nullptr);
    return value ? std::optional<Value>(*value) : std::nullopt;
}

// These are the date values the sign workings start from. "day and month of birth" is written like
// "12 March", which ParseDayAndMonth reads in Within steps.
Values EnteredDate(const sefirune::ReadingInput& input) {
    Values entered;
    for (const WorkingValue& value :
         {sefirune::NumberValue("day", input.day), sefirune::TextValue("month", input.month),
          sefirune::NumberValue("year", input.year),
          sefirune::TextValue("day and month of birth",
                              std::to_string(input.day) + " " + input.month)}) {
        entered[value.name] = value;
    }
    return entered;
}

// Gives the reached value's text, or an empty string after recording a failure when the name was
// never reached.
std::string Reached(const Values& reached, const std::string& name) {
    const auto found = reached.find(name);
    EXPECT_NE(found, reached.end()) << name;
    return found == reached.end() ? std::string() : found->second.text;
}

// The shared steps end at the sign, path and spheres the reading shows.
void ExpectSignStepsAgree(const Values& reached, const tree::SunSignInfo& sign,
                          const tree::TreePath& path, const tree::Sephirah& first,
                          const tree::Sephirah& second) {
    // The sign's first and last days are reached under names built from the sign's name.
    EXPECT_EQ(Reached(reached, "sun sign"), sign.SignName);
    EXPECT_EQ(Reached(reached, "first day of " + std::string(sign.SignName)),
              tree::DayAndMonth(sign.firstDay));
    EXPECT_EQ(Reached(reached, "last day of " + std::string(sign.SignName)),
              tree::DayAndMonth(sign.lastDay));
    EXPECT_EQ(Reached(reached, "path"), path.PathName);
    EXPECT_EQ(reached.at("first sphere").number, first.Number);
    EXPECT_EQ(reached.at("second sphere").number, second.Number);
    // Sphere texts read "Name, sphere N", so each must start with the sphere's name.
    EXPECT_EQ(Reached(reached, "first sphere").rfind(std::string(first.SphereName), 0), 0u);
    EXPECT_EQ(Reached(reached, "second sphere").rfind(std::string(second.SphereName), 0), 0u);
}

// Every day of a leap year and of a year that is not, in each of the three readings.
TEST(SignWorkings, EveryDayOfTheYearEndsAtWhatEachReadingShows) {
    // These four years include both a leap year and a year that is not one. Every day is read
    // through all three readings.
    for (const int year : {sefirune::kFirstYear, 1981, 2000, sefirune::kLastReadingYear}) {
        for (int month = 0; month < 12; ++month) {
            for (int day = 1; day <= sefirune::DaysInMonth(month, year); ++day) {
                SCOPED_TRACE(std::to_string(day) + "/" + std::to_string(month + 1) + "/" +
                             std::to_string(year));
                const auto a = Accepted(astrology::ReadAstrology({"ANNA", Date(day, month, year)}));
                const auto t = Accepted(tarot::ReadTarot({"ANNA", Date(day, month, year)}));
                const auto r = Accepted(runes::ReadRunes({"ANNA", Date(day, month, year)}));
                // Without all three readings, the dereferences below would be invalid, so the test
                // stops here.
                ASSERT_TRUE(a && t && r);

                const Values fromAstrology =
                    Redo(astrology::ExplainAstrology(*a), EnteredDate(a->input));
                // Each reading's working is redone from its own input. The shared sign steps must
                // land on the pointers that reading holds.
                ExpectSignStepsAgree(fromAstrology, *a->reading.sign, *a->reading.path,
                                     *a->reading.firstSphere, *a->reading.secondSphere);

                const Values fromTarot = Redo(tarot::ExplainTarot(*t), EnteredDate(t->input));
                ExpectSignStepsAgree(fromTarot, *t->reading.sign, *t->reading.path,
                                     *t->reading.firstSphere, *t->reading.secondSphere);
                EXPECT_EQ(Reached(fromTarot, "card of the path"), t->reading.pathCard->CardName);
                EXPECT_EQ(Reached(fromTarot, "cards of the first sphere"),
                          t->reading.firstCard->CardName);
                EXPECT_EQ(Reached(fromTarot, "cards of the second sphere"),
                          t->reading.secondCard->CardName);

                const Values fromRunes = Redo(runes::ExplainRunes(*r), EnteredDate(r->input));
                ExpectSignStepsAgree(fromRunes, *r->sign, *r->path, *r->firstSphere,
                                     *r->secondSphere);
                EXPECT_EQ(Reached(fromRunes, "rune stone"), r->stone->Name);
                // Stops at the first failing day so that one fault does not repeat for every later
                // date.
                if (HasFailure()) return;
            }
        }
    }
}

// The rune value carries the sign's place on the Tree that its working explains.
TEST(SignWorkings, TheRuneValueHoldsTheSignsPathAndSpheres) {
    // Day 19 of month index 0 is 19 January 1985, the last day of Capricorn in the cases below.
    const auto value = Accepted(runes::ReadRunes({"ANNA", Date(19, 0, 1985)}));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->path, &tree::PathFor(tree::SunSign::Capricorn));
    EXPECT_EQ(value->firstSphere->SphereName, "Tiphereth");
    EXPECT_EQ(value->secondSphere->SphereName, "Hod");
}

// Read on its first and on its last day, each sign's working names those two days, and the
// days just outside belong to the signs on either side.
TEST(SignWorkings, FirstAndLastDayOfEverySign) {
    // kSunSigns is indexed in SunSign order, so sign i is SunSign i. The neighbouring signs are i
    // - 1 and i + 1, modulo 12.
    for (std::size_t i = 0; i < tree::kSignCount; ++i) {
        const tree::SunSignInfo& sign = tree::kSunSigns[i];
        SCOPED_TRACE(std::string(sign.SignName));
        // Each sign is read on both boundary days in 1980.
        for (const tree::MonthDay day : {sign.firstDay, sign.lastDay}) {
            const auto value =
                Accepted(astrology::ReadAstrology({"A", Date(day.day, day.month - 1, 1980)}));
            ASSERT_TRUE(value);
            EXPECT_EQ(value->reading.sign, &sign);
            const Working working = astrology::ExplainAstrology(*value);
            const Values reached = Redo(working, EnteredDate(value->input));
            // The working names the boundary day, as in "sun sign of 21 December".
            EXPECT_EQ(Reached(reached, "sun sign of " + tree::DayAndMonth(day)), sign.SignName);
        }
        // SunSignForDate takes a 0-based month and day. Day - 2 is the 0-based index of the day
        // before the sign's first day.
        const auto previous =
            tree::SunSignForDate(static_cast<std::int16_t>(sign.firstDay.month - 1),
                                 static_cast<std::int16_t>(sign.firstDay.day - 2));
        // (i + 11) % 12 is the sign before i, wrapping from the first sign to the twelfth.
        EXPECT_EQ(previous, static_cast<tree::SunSign>((i + 11) % 12));
        // No sign ends on a month's last day, so the day after is in the same month.
        const int lastMonth = sign.lastDay.month - 1;
        // The last day as a 0-based index is the day after it, in the same month.
        EXPECT_EQ(tree::SunSignForDate(static_cast<std::int16_t>(lastMonth),
                                       static_cast<std::int16_t>(sign.lastDay.day)),
                  static_cast<tree::SunSign>((i + 1) % 12));
    }
}

// Returns the first step with that exact heading, or nullptr when there is none.
const WorkingStep* StepAbout(const Working& working, const std::string& about) {
    for (const auto& step : working.steps) {
        if (step.about == about) return &step;
    }
    return nullptr;
}

TEST(SignWorkings, CapricornRunsOverTheEndOfTheYear) {
    const struct {
        int day, monthIndex;
        const char* why;
    } cases[] = {
        {25, 11,
         "Capricorn runs over the end of the year: from 21 December to 31 December, then from 1 "
         "January to 19 January. 25 December is on or after 21 December."},
        {5, 0,
         "Capricorn runs over the end of the year: from 21 December to 31 December, then from 1 "
         "January to 19 January. 5 January is on or before 19 January."},
    };
    // Both sides of the year's end must take the Within step with the wrapped range.
    for (const auto& c : cases) {
        const auto value = Accepted(tarot::ReadTarot({"A", Date(c.day, c.monthIndex, 1999)}));
        ASSERT_TRUE(value);
        const Working working = tarot::ExplainTarot(*value);
        const std::string dayAndMonth =
            std::to_string(c.day) + " " + std::string(sefirune::kMonthNames[c.monthIndex]);
        const WorkingStep* why = StepAbout(working, dayAndMonth + " falls in Capricorn");
        ASSERT_NE(why, nullptr) << dayAndMonth;
        EXPECT_EQ(why->rule.operation, Operation::Within);
        EXPECT_EQ(why->rule.text, c.why);
    }
}

// 29 February is a day only of a year that 4 divides, 1900 included; the working shows the
// division, and the day falls in Pisces whatever the year.
TEST(SignWorkings, TwentyNinthOfFebruaryShowsTheLeapYearRule) {
    // 1900 is included because only divisibility by 4 is shown, and 1900 % 4 is 0.
    for (const int year : {1900, 1980, 2048}) {
        SCOPED_TRACE(year);
        const auto value = Accepted(runes::ReadRunes({"A", Date(29, 1, year)}));
        ASSERT_TRUE(value);
        const Working working = runes::ExplainRunes(*value);
        const WorkingStep* leap =
            StepAbout(working, "29 February is a day of " + std::to_string(year));
        ASSERT_NE(leap, nullptr);
        // The leap-year check is a Remainder step of the year by 4, giving 0.
        EXPECT_EQ(leap->rule.operation, Operation::Remainder);
        EXPECT_EQ(leap->result.number, 0);
        const Values reached = Redo(working, EnteredDate(value->input));
        EXPECT_EQ(Reached(reached, "sun sign"), "Pisces");
        EXPECT_EQ(Reached(reached, "rune stone"), value->stone->Name);
    }
    // 28 February needs no leap-year check, so its working has no Remainder step at all.
    const auto plain = Accepted(astrology::ReadAstrology({"A", Date(28, 1, 1900)}));
    ASSERT_TRUE(plain);
    for (const auto& step : astrology::ExplainAstrology(*plain).steps) {
        EXPECT_NE(step.rule.operation, Operation::Remainder) << step.about;
    }
}

TEST(SignWorkings, TheSevensSayWhichOfTheirTextsTheyShow) {
    // Scorpio puts The Sevens under its second sphere, Pisces under its first.
    const struct {
        int day, monthIndex;
        const char* about;
        const char* ending;
    } cases[] = {
        {5, 10, "Cards of the second sphere", "under the second sphere they show the second."},
        {12, 2, "Cards of the first sphere", "under the first sphere they show the first."}};
    // The cards' rule text ends by saying which sphere's text it shows, and only that ending is
    // compared.
    for (const auto& c : cases) {
        const auto value = Accepted(tarot::ReadTarot({"A", Date(c.day, c.monthIndex, 1980)}));
        ASSERT_TRUE(value);
        const Working working = tarot::ExplainTarot(*value);
        const WorkingStep* step = StepAbout(working, c.about);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->result.text, "The Sevens");
        const std::string text = step->rule.text;
        // Compares the last characters of the rule with the expected ending.
        EXPECT_EQ(text.substr(text.size() - std::string(c.ending).size()), c.ending);
    }
}

}  // namespace
