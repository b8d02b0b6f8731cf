#pragma once
// The suite's four readings, in the order of the start panel's buttons.
#include <array>
#include <cstddef>
#include <string_view>

namespace sefirune {

enum class Reading { Astrology = 0, Numerology = 1, Tarot = 2, Runes = 3 };
inline constexpr std::size_t kReadingCount = 4;

inline constexpr std::array<Reading, kReadingCount> kReadings = {
    Reading::Astrology, Reading::Numerology, Reading::Tarot, Reading::Runes};

// A reading's name, as the start panel captions it and the combined report heads it (a
// literal: its data() ends with a nul).
constexpr std::string_view ReadingName(Reading reading) {
    switch (reading) {
        case Reading::Astrology:
            return "Duzuvuvu Ruzezovod";
        case Reading::Numerology:
            return "Vidozedu Voravidozu";
        case Reading::Tarot:
            return "Dazavaru Dizez";
        case Reading::Runes:
            return "Dadidedo Duvud";
    }
    return {};
}

}  // namespace sefirune
