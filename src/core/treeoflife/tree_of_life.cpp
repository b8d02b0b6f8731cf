/*
 * Answers lookups over the constant tables defined in tree_tables.cpp. A calendar date becomes a
 * SunSign through fixed day boundaries, and the sign's enum value then indexes both kSunSigns and
 * kTreePaths directly. Spheres are found by Number, diagram index or name, and lines by name. The
 * pointer lookups return nullptr when nothing matches.
 */
#include "treeoflife/tree_of_life.h"

#include "common/calendar.h"

namespace sefirune::treeoflife {

std::optional<SunSign> SunSignForDate(std::int16_t monthIndex, std::int16_t dayIndex) {
    const int d = dayIndex + 1;
    const int m = monthIndex;
    if (d < 1) return std::nullopt;
    if (m == 0) {
        if (d <= 19) return SunSign::Capricorn;
        if (d <= 31) return SunSign::Aquarius;
        return std::nullopt;
    }
    if (m == 1) {
        if (d <= 18) return SunSign::Aquarius;
        if (d <= 29) return SunSign::Pisces;
        return std::nullopt;
    }
    if (m >= 2 && m <= 10) {
        // Day 20 and before: the sign that ends this month; from the 21st the one that starts.
        const int lastDay = IsThirtyDayMonth(m) ? 30 : 31;
        // From March to November, for month index m the sign ending in that month is (m + 9) % 12
        // and the one starting is m - 2. For example, July (m = 6): day 20 gives 3, Cancer, and
        // day 22 gives 4, Leo.
        if (d <= 20) return static_cast<SunSign>((m + 9) % 12);
        if (d <= lastDay) return static_cast<SunSign>(m - 2);
        return std::nullopt;
    }
    if (d <= 20) return SunSign::Sagittarius;
    if (d <= 31) return SunSign::Capricorn;
    return std::nullopt;
}

const SunSignInfo& SignInfo(SunSign sign) {
    return kSunSigns[static_cast<std::size_t>(sign)];
}

const TreePath& PathFor(SunSign sign) {
    return kTreePaths[static_cast<std::size_t>(sign)];
}

const Sephirah* SephirahByNumber(int number) {
    if (number < 1 || number > 10) return nullptr;
    return &kSephiroth[number - 1];  // spheres 1..10 stand first, in number order
}

const Sephirah* SephirahByName(std::string_view name) {
    for (const auto& sphere : kSephiroth) {
        if (sphere.SphereName == name) return &sphere;
    }
    return nullptr;
}

const Sephirah* SephirahByDiagramIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kSephiroth.size())) return nullptr;
    return &kSephiroth[index];
}

const TreeLine* LineByName(std::string_view name) {
    for (const auto& line : kTreeLines) {
        if (line.LineName == name) return &line;
    }
    return nullptr;
}

// Requires path.upperSphere in 1..10, which every kTreePaths entry has.
const Sephirah& UpperSphere(const TreePath& path) {
    return *SephirahByNumber(path.upperSphere);
}

const Sephirah& LowerSphere(const TreePath& path) {
    return *SephirahByNumber(path.lowerSphere);
}

}  // namespace sefirune::treeoflife
