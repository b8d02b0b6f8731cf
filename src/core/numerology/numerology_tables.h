#pragma once
// The fixed tables of the numerology reading.
#include <array>
#include <cstdint>
#include <string_view>

namespace sefirune::numerology {

struct LetterValueEntry {
    char letter;
    std::int16_t value;
};
extern const std::array<LetterValueEntry, 26> kLetterValues;

// Rows are hours 0..23, columns weekdays Sunday (1) .. Saturday (7).
extern const std::array<std::array<std::int8_t, 7>, 24> kLuckyNumberGrid;

// The fourteen distinct month-code rows and the years 1900..2050 that use each.
struct MonthCodeRow {
    std::array<std::int8_t, 12> codes;
    std::array<std::int16_t, 17> years;  // unused slots hold 0
};
extern const std::array<MonthCodeRow, 14> kMonthCodeRows;
inline constexpr int kMonthCodeFirstYear = 1900;
inline constexpr int kMonthCodeLastYear = 2050;

// The position in kMonthCodeRows of the row each year 1900..2050 uses, and that row's codes;
// built from kMonthCodeRows before first use.
std::size_t MonthCodeRowIndexFor(int year);
const std::array<std::int8_t, 12>& MonthCodeRowFor(int year);

// Past the table, the month code is worked out by the Gregorian calendar: each month's offset
// (January .. December) in the count of days that gives the weekday of a date.
extern const std::array<std::int8_t, 12> kGregorianMonthOffsets;

struct LuckyColorEntry {
    std::int16_t key;
    std::string_view color;
};
extern const std::array<LuckyColorEntry, 21> kLuckyColors;
inline constexpr std::string_view kFallbackLuckyColor = "Greenish Blue";

}  // namespace sefirune::numerology
