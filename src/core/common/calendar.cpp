/*
 * Produces the item texts of the date lists and maps a month name back to its position in the
 * list.
 */
#include "common/calendar.h"

namespace sefirune {

std::optional<int> MonthIndexFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        // Exact, case-sensitive match against the list, so "March" gives 2 and "march" gives
        // nothing.
        if (kMonthNames[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<std::string> DayListItems() {
    std::vector<std::string> items;
    for (int day = 1; day <= 31; ++day) items.push_back(std::to_string(day));
    return items;
}

std::vector<std::string> MonthListItems() {
    return {kMonthNames.begin(), kMonthNames.end()};
}

std::vector<std::string> YearListItems(int firstYear, int lastYear) {
    std::vector<std::string> items;
    // Both ends are inclusive; a first year past the last year gives an empty list.
    for (int year = firstYear; year <= lastYear; ++year) items.push_back(std::to_string(year));
    return items;
}

}  // namespace sefirune
