#pragma once
// The steps the three readings of a sun sign share in their working: the birth date, the sun
// sign with its first and last days and why the date falls in it, the sign's path and the two
// spheres the path joins.
#include <string>
#include <string_view>

#include "common/reading_input.h"
#include "common/working.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::treeoflife {

// The tables the steps' look-ups name.
inline constexpr std::string_view kSunSignsTable = "sun signs";
inline constexpr std::string_view kPathsTable = "paths";

// A day of the year as the working shows it: "21 March".
std::string DayAndMonth(MonthDay day);

// A sphere as the working shows it: "Chokmah, sphere 2".
std::string SphereText(const Sephirah& sphere);

// Appends the shared steps for the reading's input, its sign, the sign's path and the path's
// spheres, as the reading value holds them.
void AppendSignSteps(Working& working, const ReadingInput& input, const SunSignInfo& sign,
                     const TreePath& path, const Sephirah& firstSphere,
                     const Sephirah& secondSphere);

}  // namespace sefirune::treeoflife
