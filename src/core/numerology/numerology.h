#pragma once
// The numerology reading: name numbers, the weekday of the birth date and the lucky-number
// grid give five numbers and a colour, each with its interpretation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/validation.h"

namespace sefirune::numerology {

// Sums are 16-bit, as the suite has always computed them; the 60-character cap on names
// keeps every sum far below the limit.
using Number = std::int16_t;

struct NumerologyInput {
    std::string firstName;   // trimmed; capitals as typed
    std::string middleName;  // trimmed; may be empty
    std::string lastName;    // trimmed
    int day = 1;             // 1..31
    std::string month = "January";
    int year = 1900;  // 1900..2999
    int hour = 0;     // 0..23
};

// The person the reading is for: the first, middle (where there is one) and last names, a
// blank apart.
std::string FullName(const NumerologyInput& input);

struct NumerologyResult {
    Number LuckyNumber = 0;
    std::string_view LuckyColor;
    Number MoneyNumber = 0;
    Number FirstHealthIndication = 0;
    Number FirstHealthInfluence = 0;
    Number SecondHealthIndication = 0;

    bool operator==(const NumerologyResult&) const = default;
};

// A sum above this is reduced to the sum of its digits; this and below are kept as they are.
inline constexpr Number kLargestKeptNumber = 22;

// The value of one letter: only the capitals A..Z count, everything else is 0.
Number LetterValue(char c);

// The sum of a name's letter values, reduced once by its digit sum when above 22.
Number NameNumber(std::string_view name);

// The sum of the decimal digits of a non-negative number.
Number DigitSum(int n);

// 18 for a first name opening with "TS" or "TZ", 9 for "TH", else its name number.
Number HealthIndicationNumber(std::string_view firstName);

// The month code of a year and month (position 0..11): the weekday of the month's first day,
// Sunday = 0. Years 1900..2050 come from the suite's table; later years use the Gregorian
// calendar, which is the rule that table follows.
int MonthCode(int year, int monthIndex);

// Weekday of a date, Sunday = 1 .. Saturday = 7; an unknown month name counts as code 0.
int WeekdayNumber(int year, std::string_view monthName, int day);

// The lucky-number grid: hour 0..23, weekday 1..7.
int LuckyNumberFor(int hour, int weekday);

// The lucky colour of a first-name number; numbers without a colour get "Greenish Blue".
std::string_view LuckyColorFor(int firstHealthInfluence);

NumerologyResult ComputeNumerology(const NumerologyInput& input);

// The input as the input window and the tool take it: the names as typed, trimmed of
// blanks; the date from the lists' positions and the year's value; the hour 0..23.
NumerologyInput CaptureNumerologyInput(std::string_view firstName, std::string_view middleName,
                                       std::string_view lastName, const DateSelection& date,
                                       int hour);

inline constexpr std::string_view kLuckyNumberSentence =
    "This number can be used to your benefit to gain more than normal from an ordinary.";
inline constexpr std::string_view kLuckyColorSentence =
    "Wear your lucky color and have a better day. This is derived from your personal number "
    "and thus will have  appositive effect on your lifestyle.";

// The money paragraph of a key 1..22, or nothing.
std::optional<std::string_view> MoneyText(int key);
// The health paragraph of a key 1..22 (15 and 18 share 12's and 8's), or nothing.
std::optional<std::string_view> HealthText(int key);

// The six result pages, in the order the result window fills them.
enum class Page {
    LuckyNumber,
    LuckyColor,
    MoneyNumber,
    FirstHealthIndication,
    FirstHealthInfluence,
    SecondHealthIndication
};
inline constexpr std::size_t kPageCount = 6;

// Each page's description: CR LF and the paragraph, or empty when its number has none.
using Descriptions = std::array<std::string, kPageCount>;
Descriptions DescribeResult(const NumerologyResult& result);

// The tab captions and the value line each tab shows ("Lucky Number is  7").
inline constexpr std::array<std::string_view, kPageCount> kTabCaptions = {
    "Lucky Number",           "Lucky Color",
    "Money Number",           "First Health Indication",
    "First Health Influence", "Second Health Indication"};
std::string ValueLine(const NumerologyResult& result, Page page);
// The number a page shows; the lucky-colour page shows a colour instead.
std::optional<Number> PageNumber(const NumerologyResult& result, Page page);
// The value of a page as text: the number in decimal, or the colour.
std::string PageValue(const NumerologyResult& result, Page page);

// The check of the input window; names are the boxes' texts as they stand (untrimmed).
Validation ValidateNumerologyInput(std::string_view firstName, std::string_view lastName,
                                   const DateSelection& date);

inline constexpr std::string_view kFirstNameMessage = "Please Enter Your First Name";
inline constexpr std::string_view kLastNameMessage = "Please Enter Your Last Name";

}  // namespace sefirune::numerology
