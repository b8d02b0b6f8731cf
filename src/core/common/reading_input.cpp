/*
 * Builds a reading's captured input from the window's name text and list positions.
 */
#include "common/reading_input.h"

#include "common/calendar.h"
#include "common/name_filter.h"

namespace sefirune {

ReadingInput CaptureReadingInput(std::string_view nameBoxText, const DateSelection& date) {
    // A month position outside the twelve names leaves the month empty instead of indexing past
    // the list; the day is stored 1-based.
    const bool knownMonth =
        date.monthIndex >= 0 && date.monthIndex < static_cast<int>(kMonthNames.size());
    return {std::string(TrimBlanks(nameBoxText)), date.dayIndex + 1,
            knownMonth ? std::string(kMonthNames[static_cast<std::size_t>(date.monthIndex)])
                       : std::string(),
            date.year};
}

}  // namespace sefirune
