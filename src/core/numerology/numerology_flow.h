#pragma once
// The numerology reading from what its input window was given to what its window, report and
// the tool show.
#include <string>

#include "common/reading_outcome.h"
#include "numerology/numerology.h"

namespace sefirune::numerology {

struct NumerologyRequest {
    // The name boxes' texts as they stand.
    std::string firstName;
    std::string middleName;
    std::string lastName;
    DateSelection date;
    int hour = 0;  // 0..23
};

struct NumerologyReadingValue {
    NumerologyInput input;
    NumerologyResult result;
    // Each page's description with the CR LF line ends the report keeps.
    Descriptions descriptions;
};

// The input window's check first (first name, last name, then the date); then the captured
// input, its five numbers and colour, and their descriptions.
ReadingOutcome<NumerologyReadingValue> ReadNumerology(const NumerologyRequest& request);

}  // namespace sefirune::numerology
