#pragma once
// The suite's four readings, in the order of the start panel's buttons.
#include <cstddef>

namespace sefirune {

enum class Reading { Astrology = 0, Numerology = 1, Tarot = 2, Runes = 3 };
inline constexpr std::size_t kReadingCount = 4;

}  // namespace sefirune
