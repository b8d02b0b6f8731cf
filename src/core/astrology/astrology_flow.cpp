#include "astrology/astrology_flow.h"

#include <cstdint>

namespace sefirune::astrology {

ReadingOutcome<AstrologyReadingValue> ReadAstrology(const AstrologyRequest& request) {
    if (const Validation check = ValidateAstrologyInput(request.name, request.date); !check.ok) {
        return check;
    }
    const std::optional<treeoflife::SunSign> sign =
        treeoflife::SunSignForDate(static_cast<std::int16_t>(request.date.monthIndex),
                                   static_cast<std::int16_t>(request.date.dayIndex));
    // The check leaves only days the month has, and each of those has a sign; a position
    // outside the lists is a date of birth no one can have.
    if (!sign) return Validation::Fail(kDateOfBirthMessage);
    return AstrologyReadingValue{CaptureReadingInput(request.name, request.date),
                                 BuildAstrologyReading(*sign)};
}

}  // namespace sefirune::astrology
