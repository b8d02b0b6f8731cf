#pragma once
// The long interpretation paragraphs of the numerology reading.
#include <array>
#include <string_view>

namespace sefirune::numerology {

// Money paragraphs; index 0 holds key 1, index 21 key 22.
extern const std::array<std::string_view, 22> kMoneyTexts;
// Health paragraphs; index 0 holds key 1. Key 15 repeats key 12 and key 18 repeats key 8.
extern const std::array<std::string_view, 22> kHealthTexts;

}  // namespace sefirune::numerology
