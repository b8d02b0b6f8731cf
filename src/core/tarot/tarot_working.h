#pragma once
// How a tarot reading was worked out: the steps of the sun sign, its path and spheres, then
// the path's card and each sphere's cards with the tables that give them.
#include <string_view>

#include "common/working.h"
#include "tarot/tarot_flow.h"

namespace sefirune::tarot {

// The tables the card steps' look-ups name.
inline constexpr std::string_view kPathCardsTable = "path cards";
inline constexpr std::string_view kSphereCardsTable = "sphere cards";

// The working of a reading, from its value alone, ending at the cards it shows.
Working ExplainTarot(const TarotReadingValue& value);

}  // namespace sefirune::tarot
