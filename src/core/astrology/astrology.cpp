/*
 * Turns a sun sign into its reading and its diagram label name, and hands the input check to the
 * shared name-and-date check.
 */
#include "astrology/astrology.h"

namespace sefirune::astrology {

using namespace treeoflife;

AstrologyReading BuildAstrologyReading(SunSign sign) {
    const TreePath& path = PathFor(sign);
    // The spheres follow the struct's order: the path's upper sphere first, then its lower one.
    return {&SignInfo(sign), &path, &UpperSphere(path), &LowerSphere(path)};
}

std::string ZodiacLabelName(SunSign sign) {
    return "lbl" + std::string(SignInfo(sign).SignName);
}

Validation ValidateAstrologyInput(std::string_view name, const DateSelection& date) {
    return ValidateNameAndBirthDate(name, date);
}

}  // namespace sefirune::astrology
