/*
 * Explains a tarot reading as steps: first the shared steps for the sun sign, its path and its
 * spheres. Then come a look-up of the path's card by its sign and one look-up per sphere of its
 * card group by the sphere's number. AppendSphereCardStep builds both sphere steps. When a group
 * has two texts, it adds a sentence naming the text that the sphere's slot shows.
 */
#include "tarot/tarot_working.h"

#include <utility>

#include "treeoflife/sign_working.h"

namespace sefirune::tarot {
namespace {

// The cards of one sphere, from the sphere-card table by the sphere's number.
void AppendSphereCardStep(Working& working, std::string about, std::string_view place,
                          const treeoflife::Sephirah& sphere, const TarotCard& card,
                          CardPosition position) {
    std::string rule =
        "The sphere-card table gives each sphere from Chokmah (2) to Malkhuth (10) its group "
        "of minor-arcana cards, by the sphere's number.";
    // Only a card with a second text gets the extra sentence. For example, The Sevens under the
    // second sphere gives "The Sevens have two texts: under the second sphere they show the
    // second."
    if (!card.SecondMeaning.empty()) {
        rule += ' ';
        rule += card.CardName;
        rule += " have two texts: under the ";
        rule += place;
        rule += " sphere they show the ";
        rule += position == CardPosition::First ? "first." : "second.";
    }
    // Kept in a local because it serves both as the input's text and as the row of the table cell.
    const std::string sphereText = treeoflife::SphereText(sphere);
    AppendStep(working, std::move(about),
               Inputs(NumberWithText(Concat({place, " sphere"}), sphere.Number, sphereText)),
               Operation::LookUp, std::move(rule),
               TextValue(Concat({"cards of the ", place, " sphere"}), std::string(card.CardName)),
               TableCell{std::string(kSphereCardsTable), sphereText, "cards"});
}

}  // namespace

Working ExplainTarot(const TarotReadingValue& value) {
    const TarotReading& reading = value.reading;
    Working working;
    working.title = WorkingTitle(Reading::Tarot);
    working.steps.reserve(13);
    // Dereferences every pointer in the reading, so the value must hold a built reading with both
    // sphere cards found.
    treeoflife::AppendSignSteps(working, value.input, *reading.sign, *reading.path,
                                *reading.firstSphere, *reading.secondSphere);
    AppendStep(
        working, "Card of the path", Inputs(TextValue("path", std::string(reading.path->PathName))),
        Operation::LookUp,
        "The path-card table gives each path its major-arcana card, by the path's sun "
        "sign.",
        TextValue("card of the path", std::string(reading.pathCard->CardName)),
        TableCell{std::string(kPathCardsTable), std::string(reading.sign->SignName), "card"});
    // The first sphere goes with CardPosition::First and the second with Second, matching the
    // texts BuildTarotReading chose for each slot.
    AppendSphereCardStep(working, "Cards of the first sphere", "first", *reading.firstSphere,
                         *reading.firstCard, CardPosition::First);
    AppendSphereCardStep(working, "Cards of the second sphere", "second", *reading.secondSphere,
                         *reading.secondCard, CardPosition::Second);
    return working;
}

}  // namespace sefirune::tarot
