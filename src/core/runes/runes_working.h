#pragma once
// How a rune reading was worked out: the steps of the sun sign, its path and spheres, then the
// stone that belongs to the sign.
#include <string_view>

#include "common/working.h"
#include "runes/runes_flow.h"

namespace sefirune::runes {

// The table the stone's look-up names.
inline constexpr std::string_view kRuneStonesTable = "rune stones";

// The working of a reading, from its value alone, ending at the stone it shows.
Working ExplainRunes(const RuneReadingValue& value);

}  // namespace sefirune::runes
