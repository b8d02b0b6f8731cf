/*
 * Builds the rune reading by handing the shared sun-sign flow the rune window's check and a
 * builder. Given the date's sign, the builder gathers the sign's info, its stone, its Tree path
 * and that path's two spheres.
 */
#include "runes/runes_flow.h"

#include <utility>

namespace sefirune::runes {

ReadingOutcome<RuneReadingValue> ReadRunes(const RuneRequest& request) {
    return treeoflife::ReadBySunSign<RuneReadingValue>(
        request, ValidateRuneInput(request.name, request.date),
        [](ReadingInput input, treeoflife::SunSign sign) {
            // Bound once, so that both sphere look-ups and the stored pointer refer to the same
            // path.
            const treeoflife::TreePath& path = treeoflife::PathFor(sign);
            return RuneReadingValue{std::move(input),
                                    &treeoflife::SignInfo(sign),
                                    &RuneForSunSign(sign),
                                    &path,
                                    &treeoflife::UpperSphere(path),
                                    &treeoflife::LowerSphere(path)};
        });
}

}  // namespace sefirune::runes
