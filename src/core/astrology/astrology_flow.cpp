/*
 * Runs astrology through the shared sun-sign reader, giving it the astrology input check and a
 * builder that pairs the captured input with the sign's reading.
 */
#include "astrology/astrology_flow.h"

#include <utility>

namespace sefirune::astrology {

ReadingOutcome<AstrologyReadingValue> ReadAstrology(const AstrologyRequest& request) {
    return treeoflife::ReadBySunSign<AstrologyReadingValue>(
        request, ValidateAstrologyInput(request.name, request.date),
        [](ReadingInput input, treeoflife::SunSign sign) {
            return AstrologyReadingValue{std::move(input), BuildAstrologyReading(sign)};
        });
}

}  // namespace sefirune::astrology
