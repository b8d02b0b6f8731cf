#pragma once
// The meaning paragraphs of the tarot cards.
#include <array>
#include <string_view>

namespace sefirune::tarot {

// Path card meanings in sun-sign order: The Emperor (Aries), The Hierophant, The Lovers,
// The Chariot, Strength, The Hermit, Justice, Death, Temperance, The Devil, The Star,
// The Moon (Pisces).
extern const std::array<std::string_view, 12> kPathCardMeanings;
// Sephirah card-group meanings, Chokmah .. Malkhuth: The Kings, The Queens, The Fours,
// The Fives, The Sixes, The Sevens, The Eights, The Nines, The Tens.
extern const std::array<std::string_view, 9> kSephirahCardMeanings;
// The text "The Sevens" shows when it stands as the second card of a reading.
extern const std::string_view kSevensSecondMeaning;

}  // namespace sefirune::tarot
