#pragma once
// The tarot reading from what its input window was given to what its windows, report, saved
// file and the tool show.
#include "common/reading_input.h"
#include "common/reading_outcome.h"
#include "tarot/tarot.h"
#include "treeoflife/sun_sign_flow.h"

namespace sefirune::tarot {

using TarotRequest = treeoflife::SunSignRequest;

struct TarotReadingValue {
    ReadingInput input;  // what the report and the saved file take
    TarotReading reading{};

    treeoflife::SunSign Sign() const { return reading.sign->sign; }
};

// The input window's check first (a name of blanks passes and is captured empty); then the
// captured input and the reading of the date's sign with its cards.
ReadingOutcome<TarotReadingValue> ReadTarot(const TarotRequest& request);

}  // namespace sefirune::tarot
