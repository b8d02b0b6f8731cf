#pragma once
// The suite's calendar: the date lists of the input windows and the leap-year rule behind
// their date checks (every year divisible by 4 is a leap year, 1900 included).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sefirune {

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastNumerologyYear = 2999;  // numerology's year list
inline constexpr int kLastReadingYear = 2050;     // astrology, tarot and runes

// Month positions as the lists give them (January = 0).
inline constexpr int kFebruary = 1;

// No century rule: 1900 counts as a leap year.
constexpr bool IsLeapYear(int year) {
    return year % 4 == 0;
}

// April, June, September and November.
constexpr bool IsThirtyDayMonth(int monthIndex) {
    return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
}

// Days of a month (0-based position) in a year, by the suite's rules.
constexpr int DaysInMonth(int monthIndex, int year) {
    if (monthIndex == kFebruary) return IsLeapYear(year) ? 29 : 28;
    return IsThirtyDayMonth(monthIndex) ? 30 : 31;
}

// The month's position in the month list, or nothing for an unknown name (case-sensitive).
std::optional<int> MonthIndexFromName(std::string_view name);

// The items of the date lists, in order: "1".."31", the twelve month names, and the years.
std::vector<std::string> DayListItems();
std::vector<std::string> MonthListItems();
std::vector<std::string> YearListItems(int firstYear, int lastYear);

}  // namespace sefirune
