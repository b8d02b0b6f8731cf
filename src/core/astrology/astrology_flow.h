#pragma once
// The astrology reading from what its input window was given to what its windows, report,
// saved file and the tool show.
#include "astrology/astrology.h"
#include "common/reading_input.h"
#include "common/reading_outcome.h"
#include "treeoflife/sun_sign_flow.h"

namespace sefirune::astrology {

using AstrologyRequest = treeoflife::SunSignRequest;

struct AstrologyReadingValue {
    ReadingInput input;  // what the report and the saved file take
    AstrologyReading reading;

    treeoflife::SunSign Sign() const { return reading.sign->sign; }
};

// The input window's check first; then the captured input and the reading of the date's sign.
ReadingOutcome<AstrologyReadingValue> ReadAstrology(const AstrologyRequest& request);

}  // namespace sefirune::astrology
