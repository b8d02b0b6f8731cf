#pragma once
// The input of the astrology or tarot reading in progress, read by its report and its saved
// file. The name is kept trimmed, as UTF-8.
#include <string>
#include <string_view>

#include "common/validation.h"

namespace sefirune {

struct ReadingInput {
    std::string name;
    int day = 1;
    std::string month = "January";
    int year = 1900;

    bool operator==(const ReadingInput&) const = default;
};

// The person the reading is for: the one name box holds their whole name.
inline const std::string& FullName(const ReadingInput& input) {
    return input.name;
}

// What a reading captures from its input window: the name box's text without its leading and
// trailing blanks, the day and the month's name of the lists' positions, and the year.
ReadingInput CaptureReadingInput(std::string_view nameBoxText, const DateSelection& date);

}  // namespace sefirune
