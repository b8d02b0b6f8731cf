/*
 * Explains a rune reading as steps: first the shared steps for the sun sign, its path and its
 * spheres, then one look-up from the sign to its stone in the rune-stones table.
 */
#include "runes/runes_working.h"

#include "treeoflife/sign_working.h"

namespace sefirune::runes {

Working ExplainRunes(const RuneReadingValue& value) {
    Working working;
    working.title = WorkingTitle(Reading::Runes);
    working.steps.reserve(11);
    // Dereferences the value's sign, path and sphere pointers, so the value must have them all
    // set, as ReadRunes does.
    treeoflife::AppendSignSteps(working, value.input, *value.sign, *value.path, *value.firstSphere,
                                *value.secondSphere);
    // Copied once into a std::string, because the input, the rule text and the table cell all use
    // it.
    const std::string signName(value.sign->SignName);
    AppendStep(working, "Rune stone", Inputs(TextValue("sun sign", signName)), Operation::LookUp,
               Concat({"Each stone of the rune-stone table belongs to one sun sign; the stone is "
                       "the one that belongs to ",
                       signName, "."}),
               TextValue("rune stone", std::string(value.stone->Name)),
               TableCell{std::string(kRuneStonesTable), signName, "stone"});
    return working;
}

}  // namespace sefirune::runes
