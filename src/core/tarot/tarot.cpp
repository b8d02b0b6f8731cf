/*
 * Holds the tarot tables and builds a reading from a sun sign. The path card is found by the
 * sign's position, and each sphere's card group by the sphere's number minus two. CardMeaningAt
 * picks which of a card's texts shows in the first or second slot. BuildTarotReading takes the
 * sign, path and spheres from the astrology reading and adds the cards and chosen texts. Each card
 * reaches its picture key through its 1-based PictureIndex.
 */
#include "tarot/tarot.h"

#include "astrology/astrology.h"
#include "tarot/card_texts.h"

namespace sefirune::tarot {

using namespace treeoflife;

// In sun-sign order; the picture index points into the path-card list, ordered by name.
const std::array<TarotCard, kSignCount> kPathCards = {{
    {"The Emperor", 7, kPathCardMeanings[0], ""},
    {"The Hierophant", 9, kPathCardMeanings[1], ""},
    {"The Lovers", 10, kPathCardMeanings[2], ""},
    {"The Chariot", 5, kPathCardMeanings[3], ""},
    {"Strength", 3, kPathCardMeanings[4], ""},
    {"The Hermit", 8, kPathCardMeanings[5], ""},
    {"Justice", 2, kPathCardMeanings[6], ""},
    {"Death", 1, kPathCardMeanings[7], ""},
    {"Temperance", 4, kPathCardMeanings[8], ""},
    {"The Devil", 6, kPathCardMeanings[9], ""},
    {"The Star", 12, kPathCardMeanings[10], ""},
    {"The Moon", 11, kPathCardMeanings[11], ""},
}};

// Chokmah (2) .. Malkhuth (10).
const std::array<TarotCard, 9> kSephirahCards = {{
    {"The Kings", 5, kSephirahCardMeanings[0], ""},
    {"The Queens", 8, kSephirahCardMeanings[1], ""},
    {"The Fours", 4, kSephirahCardMeanings[2], ""},
    {"The Fives", 3, kSephirahCardMeanings[3], ""},
    {"The Sixes", 10, kSephirahCardMeanings[4], ""},
    {"The Sevens", 9, kSephirahCardMeanings[5], kSevensSecondMeaning},
    {"The Eights", 2, kSephirahCardMeanings[6], ""},
    {"The Nines", 6, kSephirahCardMeanings[7], ""},
    {"The Tens", 11, kSephirahCardMeanings[8], ""},
}};

// Sorted by card name, which kPathCards' PictureIndex values assume: The Emperor has 7, and entry
// 6 here is "The Emperor".
const std::array<std::string_view, 12> kPathCardPictureKeys = {
    "Death",       "Justice",    "Strength",       "Temperance", "The Chariot", "The Devil",
    "The Emperor", "The Hermit", "The Hierophant", "The Lovers", "The Moon",    "The Star"};

// Matches kSephirahPictureCards position for position, so The Kings' PictureIndex 5 selects entry
// 4 of both lists; reordering one list means reordering the other.
const std::array<std::string_view, 11> kSephirahPictureKeys = {
    "The Aces",         "The Eights",      "3The Fives.jpg", "4The Fours.jpg",
    "5The Kings.jpg",   "6The Nines.jpg",  "7The Pages.jpg", "8The Queens.jpg",
    "9The Sevens1.jpg", "10The Sixes.jpg", "11The Tens.jpg"};

const std::array<std::string_view, 11> kSephirahPictureCards = {
    "Ace of Cups",   "Eight of Cups",     "Five of Swords", "Four of Cups",
    "King of Wands", "Nine of Pentacles", "Page of Cups",   "Queen of Cups",
    "Seven of Cups", "Six of Cups",       "Ten of Cups"};

const TarotCard& PathCardFor(const TreePath& path) {
    // Uses the sign's enum value as its position in kPathCards, the sun-sign order shared with
    // kPathCardMeanings.
    return kPathCards[static_cast<std::size_t>(path.sign)];
}

const TarotCard* SephirahCardFor(const Sephirah& sphere) {
    // For example, Number 10 (Malkhuth) gives kSephirahCards[8], The Tens, while Number 1 gives
    // nullptr.
    if (sphere.Number < 2 || sphere.Number > 10) return nullptr;  // Keter and Da'at
    return &kSephirahCards[sphere.Number - 2];
}

std::string_view CardMeaningAt(const TarotCard& card, CardPosition position) {
    // Only a card with a second text changes in the second slot: The Sevens shows
    // kSevensSecondMeaning there, and every other card shows its Meaning in both slots.
    if (position == CardPosition::Second && !card.SecondMeaning.empty()) {
        return card.SecondMeaning;
    }
    return card.Meaning;
}

TarotReading BuildTarotReading(SunSign sign) {
    // Reuses the astrology reading, so tarot and astrology agree on the sign's path and on which
    // sphere is first.
    const auto base = astrology::BuildAstrologyReading(sign);
    // Every zodiac path joins two spheres from Chokmah to Malkhuth, so both have a card.
    const TarotCard* first = SephirahCardFor(*base.firstSphere);
    // Both cards are dereferenced below, so this depends on each zodiac path's two spheres
    // numbering 2..10, as the comment above states.
    const TarotCard* second = SephirahCardFor(*base.secondSphere);
    return {base.sign,
            base.path,
            base.firstSphere,
            base.secondSphere,
            &PathCardFor(*base.path),
            first,
            second,
            CardMeaningAt(*first, CardPosition::First),
            CardMeaningAt(*second, CardPosition::Second)};
}

Validation ValidateTarotInput(std::string_view name, const DateSelection& date) {
    // The name is checked before the date, so an empty name is what gets reported, with focus on
    // the name field, even when the date also fails.
    if (name.empty()) return Validation::Fail(kEmptyNameMessage, FocusField::Name);
    return ValidateDateOrMonth(date);
}

}  // namespace sefirune::tarot
