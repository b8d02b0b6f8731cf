#pragma once
// The input of the astrology or tarot reading in progress, read by its report and its saved
// file. The name is kept trimmed, as UTF-8.
#include <string>

namespace sefirune {

struct ReadingInput {
    std::string name;
    int day = 1;
    std::string month = "January";
    int year = 1900;

    bool operator==(const ReadingInput&) const = default;
};

}  // namespace sefirune
