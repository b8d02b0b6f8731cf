#pragma once
// The rune reading from what its input window was given to what its window and the tool show.
#include "common/reading_input.h"
#include "common/reading_outcome.h"
#include "runes/runes.h"
#include "treeoflife/sun_sign_flow.h"

namespace sefirune::runes {

using RuneRequest = treeoflife::SunSignRequest;

struct RuneReadingValue {
    ReadingInput input;
    const treeoflife::SunSignInfo* sign = nullptr;
    const RuneStone* stone = nullptr;
    // The sign's place on the Tree, which the window does not show but the working explains:
    // its path and the path's two spheres.
    const treeoflife::TreePath* path = nullptr;
    const treeoflife::Sephirah* firstSphere = nullptr;
    const treeoflife::Sephirah* secondSphere = nullptr;
};

// The input window's check first; then the captured input, the date's sign, its stone and its
// place on the Tree.
ReadingOutcome<RuneReadingValue> ReadRunes(const RuneRequest& request);

}  // namespace sefirune::runes
