#pragma once
// The flow the three readings of a sun sign share (astrology, tarot, runes): the reading's own
// input check, then the sign of the date, then the reading made from the captured input and
// the sign.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/calendar.h"
#include "common/reading_input.h"
#include "common/reading_outcome.h"
#include "common/validation.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::treeoflife {

// What a one-name input window was given.
struct SunSignRequest {
    std::string name;  // the name box's text as it stands
    DateSelection date;
};

// check is the reading's own check of the request; make(input, sign) makes its reading.
template <typename Value, typename Make>
ReadingOutcome<Value> ReadBySunSign(const SunSignRequest& request, const Validation& check,
                                    Make&& make) {
    if (!check.ok) return check;
    if (request.date.year < kFirstYear || request.date.year > kLastReadingYear) {
        return Validation::Fail(kReadingYearsMessage);
    }
    const std::optional<SunSign> sign =
        SunSignForDate(static_cast<std::int16_t>(request.date.monthIndex),
                       static_cast<std::int16_t>(request.date.dayIndex));
    // The check leaves only days the month has, and each of those has a sign; a position
    // outside the lists is a date of birth no one can have.
    if (!sign) return Validation::Fail(kDateOfBirthMessage);
    return std::forward<Make>(make)(CaptureReadingInput(request.name, request.date), *sign);
}

}  // namespace sefirune::treeoflife
