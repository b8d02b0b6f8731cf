/*
 * Computes the numerology reading's numbers and texts from names, a birth date and an hour. Each
 * name's letter values are summed and reduced to give its name number. The total of the three name
 * numbers, reduced twice, is the money number. The month code plus the day gives a weekday, and
 * with the hour that weekday picks the lucky number from the grid; the first name's number picks
 * the colour. The page functions then turn a NumerologyResult into the descriptions, values and
 * labels that the result pages show, indexed by Page.
 */
#include "numerology/numerology.h"

#include "common/calendar.h"
#include "common/name_filter.h"
#include "numerology/numerology_tables.h"
#include "numerology/numerology_texts.h"

namespace sefirune::numerology {
namespace {

// Weekday of a Gregorian date, Sunday = 0 (Sakamoto's method).
int GregorianWeekday(int year, int month1, int day) {
    // January and February count with the year before, so that any leap day falls at the end of
    // the counted year.
    if (month1 < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + kGregorianMonthOffsets[month1 - 1] + day) %
           7;
}

Number Reduce(int sum) {
    // This reduces in one pass only. 45 gives 9 and 22 stays 22, but a digit sum above 22 is
    // returned unreduced, so a caller that needs 22 or less must reduce again.
    return sum <= kLargestKeptNumber ? static_cast<Number>(sum) : DigitSum(sum);
}

}  // namespace

Number LetterValue(char c) {
    // Byte to value, built once from the letter table.
    static const auto valueOfByte = [] {
        // The array is zero-initialised, so every byte absent from kLetterValues reads 0.
        std::array<Number, 256> values{};
        for (const auto& entry : kLetterValues) {
            values[static_cast<unsigned char>(entry.letter)] = entry.value;
        }
        return values;
    }();
    // The cast sends bytes at or above 0x80, which are negative as signed char, to indexes
    // 128..255 rather than to a negative index.
    return valueOfByte[static_cast<unsigned char>(c)];
}

Number DigitSum(int n) {
    int sum = 0;
    // Zero or a negative input skips the loop and gives 0. 599 gives 5 + 9 + 9 = 23.
    for (; n > 0; n /= 10) sum += n % 10;
    return static_cast<Number>(sum);
}

Number NameNumber(std::string_view name) {
    int sum = 0;
    // Each byte is looked up on its own, so a character of several UTF-8 bytes adds the table
    // value of each byte.
    for (const char c : name) sum += LetterValue(c);
    return Reduce(sum);  // once only: 599 gives 23
}

Number HealthIndicationNumber(std::string_view firstName) {
    // substr clamps to the name's length, so an empty or one-letter name compares as itself. The
    // test is case-sensitive, so "Th" falls through to the name number.
    const auto pair = firstName.substr(0, 2);
    if (pair == "TS" || pair == "TZ") return 18;
    if (pair == "TH") return 9;
    return NameNumber(firstName);
}

int MonthCode(int year, int monthIndex) {
    // A position outside 0..11 gives code 0.
    if (monthIndex < 0 || monthIndex > 11) return 0;
    if (year >= kMonthCodeFirstYear && year <= kMonthCodeLastYear) {
        return MonthCodeRowFor(year)[monthIndex];
    }
    // Past the table the same rule goes on: the weekday of the month's first day.
    if (year > kMonthCodeLastYear) return GregorianWeekday(year, monthIndex + 1, 1);
    // Years before the table also count code 0.
    return 0;
}

int WeekdayNumber(int year, std::string_view monthName, int day) {
    const auto month = MonthIndexFromName(monthName);
    // An unknown month name counts as code 0 instead of failing.
    const int code = month ? MonthCode(year, *month) : 0;
    const int s = code + day;
    // The double modulo keeps any sum inside 1..7. Code 3 and day 15 give 18, and (17 % 7) + 1 =
    // 4. A sum of 0 gives ((-1 % 7) + 7) % 7 + 1 = 7.
    return ((s - 1) % 7 + 7) % 7 + 1;
}

int LuckyNumberFor(int hour, int weekday) {
    // Rows are hours 0..23 and columns are weekday − 1, so weekday must be 1..7, as WeekdayNumber
    // gives it.
    return kLuckyNumberGrid[hour][weekday - 1];
}

std::string_view LuckyColorFor(int firstHealthInfluence) {
    for (const auto& entry : kLuckyColors) {
        // The first entry with a matching key wins.
        if (entry.key == firstHealthInfluence) return entry.color;
    }
    return kFallbackLuckyColor;
}

NumerologyResult ComputeNumerology(const NumerologyInput& input) {
    NumerologyResult result;
    const int weekday = WeekdayNumber(input.year, input.month, input.day);
    // Each name number here is already reduced once, and their sum is reduced again below.
    const int total =
        NameNumber(input.firstName) + NameNumber(input.middleName) + NameNumber(input.lastName);
    // There are two passes. A total of 69 gives 15, and the second pass keeps it. A first pass
    // leaving 23 or more is cut again, so 23 gives 5.
    const Number money = Reduce(Reduce(total));
    result.MoneyNumber = money;
    // The second health indication is the money number itself.
    result.SecondHealthIndication = money;
    result.LuckyNumber = static_cast<Number>(LuckyNumberFor(input.hour, weekday));
    result.FirstHealthIndication = HealthIndicationNumber(input.firstName);
    // The influence is always the plain first-name number, while the indication above may be
    // replaced by 18 or 9 for a TS, TZ or TH opening.
    result.FirstHealthInfluence = NameNumber(input.firstName);
    result.LuckyColor = LuckyColorFor(result.FirstHealthInfluence);
    return result;
}

std::optional<std::string_view> MoneyText(int key) {
    // Keys 1..22 map to index key − 1. Zero, negative keys and keys past the table give no text,
    // so DescribeResult leaves that page empty.
    if (key < 1 || key > static_cast<int>(kMoneyTexts.size())) return std::nullopt;
    return kMoneyTexts[key - 1];
}

std::optional<std::string_view> HealthText(int key) {
    if (key < 1 || key > static_cast<int>(kHealthTexts.size())) return std::nullopt;
    return kHealthTexts[key - 1];
}

Descriptions DescribeResult(const NumerologyResult& result) {
    const auto describe = [](std::optional<std::string_view> text) {
        // A present text gets CR LF in front, and an absent one becomes an empty string, not a
        // bare line end.
        return text ? "\r\n" + std::string(*text) : std::string();
    };
    // The order follows Page, so Descriptions is indexed by a Page's value. The two fixed
    // sentences are always present, and all three health pages draw on HealthText.
    return {describe(kLuckyNumberSentence),
            describe(kLuckyColorSentence),
            describe(MoneyText(result.MoneyNumber)),
            describe(HealthText(result.FirstHealthIndication)),
            describe(HealthText(result.FirstHealthInfluence)),
            describe(HealthText(result.SecondHealthIndication))};
}

std::optional<Number> PageNumber(const NumerologyResult& result, Page page) {
    switch (page) {
        case Page::LuckyNumber:
            return result.LuckyNumber;
        case Page::LuckyColor:
            // The colour page has no number, and PageValue shows the colour instead.
            return std::nullopt;
        case Page::MoneyNumber:
            return result.MoneyNumber;
        case Page::FirstHealthIndication:
            return result.FirstHealthIndication;
        case Page::FirstHealthInfluence:
            return result.FirstHealthInfluence;
        case Page::SecondHealthIndication:
            return result.SecondHealthIndication;
    }
    // This is reached only for a value outside the six enumerators.
    return std::nullopt;
}

std::string PageValue(const NumerologyResult& result, Page page) {
    if (const auto number = PageNumber(result, page)) return std::to_string(*number);
    // Any page without a number, including a value outside the enum, shows the colour.
    return std::string(result.LuckyColor);
}

std::string ValueLine(const NumerologyResult& result, Page page) {
    static constexpr std::array<std::string_view, kPageCount> labels = {
        "Lucky Number is",
        "Lucky Color is",
        "Money Number is",
        "First Health Indication Number is",
        "First Health Influence Number is",
        "Second Health Indication Number is"};
    // Labels are indexed by the Page's underlying value, so their order must follow the enum. Two
    // blanks separate the label from the value.
    return std::string(labels[static_cast<std::size_t>(page)]) + "  " + PageValue(result, page);
}

std::string FullName(const NumerologyInput& input) {
    // With no middle name, a single blank separates the first and last names.
    return input.middleName.empty()
               ? input.firstName + " " + input.lastName
               : input.firstName + " " + input.middleName + " " + input.lastName;
}

NumerologyInput CaptureNumerologyInput(std::string_view firstName, std::string_view middleName,
                                       std::string_view lastName, const DateSelection& date,
                                       int hour) {
    // List positions start at 0, so dayIndex 0 is day 1. .at throws std::out_of_range for a month
    // position outside kMonthNames.
    return {std::string(TrimBlanks(firstName)),
            std::string(TrimBlanks(middleName)),
            std::string(TrimBlanks(lastName)),
            date.dayIndex + 1,
            std::string(kMonthNames.at(static_cast<std::size_t>(date.monthIndex))),
            date.year,
            hour};
}

Validation ValidateNumerologyInput(std::string_view firstName, std::string_view lastName,
                                   const DateSelection& date) {
    // The checks run in the order first name, last name, date, so the first failure decides which
    // field gets focus.
    if (firstName.empty()) return Validation::Fail(kFirstNameMessage, FocusField::FirstName);
    if (lastName.empty()) return Validation::Fail(kLastNameMessage, FocusField::LastName);
    return ValidateDateOrMonth(date);
}

}  // namespace sefirune::numerology
