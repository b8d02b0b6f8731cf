#pragma once
// How an astrology reading was worked out: the birth date, the sun sign with its first and
// last days, the sign's path and the two spheres it joins.
#include "astrology/astrology_flow.h"
#include "common/working.h"

namespace sefirune::astrology {

// The working of a reading, from its value alone, ending at the sign, path and spheres it shows.
Working ExplainAstrology(const AstrologyReadingValue& value);

}  // namespace sefirune::astrology
