#include "runes/runes_flow.h"

#include <cstdint>

namespace sefirune::runes {

ReadingOutcome<RuneReadingValue> ReadRunes(const RuneRequest& request) {
    if (const Validation check = ValidateRuneInput(request.name, request.date); !check.ok) {
        return check;
    }
    const std::optional<treeoflife::SunSign> sign =
        treeoflife::SunSignForDate(static_cast<std::int16_t>(request.date.monthIndex),
                                   static_cast<std::int16_t>(request.date.dayIndex));
    // The check leaves only days the month has; a position outside the lists has no stone.
    if (!sign) return Validation::Fail(kDateOfBirthMessage);
    return RuneReadingValue{CaptureReadingInput(request.name, request.date),
                            &treeoflife::SignInfo(*sign), &RuneForSunSign(*sign)};
}

}  // namespace sefirune::runes
