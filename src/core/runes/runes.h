#pragma once
// The rune reading: the rune stone that belongs to the sun sign of a birth date.
#include <array>
#include <cstdint>
#include <string_view>

#include "common/validation.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::runes {

struct RuneStone {
    std::string_view Name;
    std::string_view Keywords;
    std::string_view AlternativeNames;
    std::string_view FavorableColor;
    std::string_view NordicGod;
    std::string_view Meaning;
    int PictureIndex;  // 1-based position in the stone pictures
    std::string_view PictureKey;
    treeoflife::SunSign Sign;
};

// The captions of a stone's texts, as the result window and the tool show them.
inline constexpr std::string_view kNameCaption = "Corresponding Rune Stone";
inline constexpr std::string_view kAlternativeNamesCaption = "Alternative Names";
inline constexpr std::string_view kFavorableColorCaption = "Favorable Color";
inline constexpr std::string_view kNordicGodCaption = "Nordic God";
inline constexpr std::string_view kKeywordsCaption = "Keywords";
inline constexpr std::string_view kMeaningCaption = "About Your Rune Stone";

// The twelve stones in picture order.
extern const std::array<RuneStone, 12> kRuneStones;

const RuneStone& RuneForSunSign(treeoflife::SunSign sign);
// The stone of a month position and day position, or nullptr for a day the month lacks.
const RuneStone* RuneForBirthDate(std::int16_t monthIndex, std::int16_t dayIndex);

// The check of the rune input window.
Validation ValidateRuneInput(std::string_view name, const DateSelection& date);

}  // namespace sefirune::runes
