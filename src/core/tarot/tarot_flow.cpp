#include "tarot/tarot_flow.h"

#include <cstdint>

namespace sefirune::tarot {

ReadingOutcome<TarotReadingValue> ReadTarot(const TarotRequest& request) {
    if (const Validation check = ValidateTarotInput(request.name, request.date); !check.ok) {
        return check;
    }
    const std::optional<treeoflife::SunSign> sign =
        treeoflife::SunSignForDate(static_cast<std::int16_t>(request.date.monthIndex),
                                   static_cast<std::int16_t>(request.date.dayIndex));
    // Every date the check lets through has a sign; a position outside the lists does not.
    if (!sign) return Validation::Fail(kDateOfBirthMessage);
    return TarotReadingValue{CaptureReadingInput(request.name, request.date),
                             BuildTarotReading(*sign)};
}

}  // namespace sefirune::tarot
