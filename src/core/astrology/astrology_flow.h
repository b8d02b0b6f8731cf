#pragma once
// The astrology reading from what its input window was given to what its windows, report,
// saved file and the tool show.
#include <string>

#include "astrology/astrology.h"
#include "common/reading_input.h"
#include "common/reading_outcome.h"

namespace sefirune::astrology {

struct AstrologyRequest {
    std::string name;  // the name box's text as it stands
    DateSelection date;
};

struct AstrologyReadingValue {
    ReadingInput input;  // what the report and the saved file take
    AstrologyReading reading;

    treeoflife::SunSign Sign() const { return reading.sign->sign; }
};

// The input window's check first; then the captured input and the reading of the date's sign.
ReadingOutcome<AstrologyReadingValue> ReadAstrology(const AstrologyRequest& request);

}  // namespace sefirune::astrology
