#pragma once
// The astrology reading: the sun sign of a birth date, its path on the Tree of Life and the
// two spheres that path joins.
#include <string>
#include <string_view>

#include "common/validation.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::astrology {

struct AstrologyReading {
    const treeoflife::SunSignInfo* sign;
    const treeoflife::TreePath* path;
    const treeoflife::Sephirah* firstSphere;   // the path's upper sphere
    const treeoflife::Sephirah* secondSphere;  // the path's lower sphere
};

AstrologyReading BuildAstrologyReading(treeoflife::SunSign sign);

// The headings of the spheres' and the sun sign's sections, in the result window and the report.
inline constexpr std::string_view kSpheresHeading =
    "Characteristics Of Sphere (Sephiroth) And Their Attributes";
inline constexpr std::string_view kSunSignHeading = "More About Your Sun Sign";

// The zodiac label the diagram shows for the sign ("lblAries" .. "lblPisces").
std::string ZodiacLabelName(treeoflife::SunSign sign);

// The check of the astrology input window.
Validation ValidateAstrologyInput(std::string_view name, const DateSelection& date);

}  // namespace sefirune::astrology
