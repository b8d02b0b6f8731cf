/*
 * Explains an astrology reading by titling a working and letting the shared sign steps fill it
 * from the reading's parts.
 */
#include "astrology/astrology_working.h"

#include "treeoflife/sign_working.h"

namespace sefirune::astrology {

Working ExplainAstrology(const AstrologyReadingValue& value) {
    const AstrologyReading& reading = value.reading;
    Working working;
    working.title = WorkingTitle(Reading::Astrology);
    // The reserve only sizes the step list ahead of time and does not limit how many steps are
    // appended.
    working.steps.reserve(10);
    treeoflife::AppendSignSteps(working, value.input, *reading.sign, *reading.path,
                                *reading.firstSphere, *reading.secondSphere);
    return working;
}

}  // namespace sefirune::astrology
