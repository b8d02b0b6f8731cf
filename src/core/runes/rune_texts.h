#pragma once
// The meaning paragraphs of the rune stones.
#include <array>
#include <string_view>

namespace sefirune::runes {

// Meanings in picture order: Nauthiz, Laguz, Othala, Thurisaz, Raidho, Ehwaz, Kenaz, Wunjo,
// Isa, Tiwaz, Ansuz, Dagaz.
extern const std::array<std::string_view, 12> kRuneMeanings;

}  // namespace sefirune::runes
