/*
 * Runs the tarot reading through the shared sun-sign flow, with the tarot window's check and a
 * builder that pairs the captured input with the sign's cards.
 */
#include "tarot/tarot_flow.h"

#include <utility>

namespace sefirune::tarot {

ReadingOutcome<TarotReadingValue> ReadTarot(const TarotRequest& request) {
    return treeoflife::ReadBySunSign<TarotReadingValue>(
        request, ValidateTarotInput(request.name, request.date),
        [](ReadingInput input, treeoflife::SunSign sign) {
            return TarotReadingValue{std::move(input), BuildTarotReading(sign)};
        });
}

}  // namespace sefirune::tarot
