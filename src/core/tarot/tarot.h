#pragma once
// The tarot reading: the major-arcana card of the sign's path and the minor-arcana card groups
// of the path's two spheres, with their pictures and meanings.
#include <array>
#include <optional>
#include <string_view>

#include "common/validation.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::tarot {

struct TarotCard {
    std::string_view CardName;
    int PictureIndex;  // 1-based position in its picture list
    std::string_view Meaning;
    std::string_view SecondMeaning;  // empty: Meaning serves both positions
};

enum class CardPosition { First, Second };

// The headings of the reading's three sections, in the result window's pages and the report;
// their blanks are kept as shown.
inline constexpr std::string_view kSpheresHeading =
    "Attributes Of Sephiroths  Associated With Your Sun Sign";
inline constexpr std::string_view kPathHeading =
    "Attributes Of The Path  Associated with Your Sun Sign";
inline constexpr std::string_view kSunSignHeading = "About Your Sun Sign And Sephiroths ";

// The path cards in sun-sign order, and the sephirah card groups of Chokmah (2) .. Malkhuth (10).
extern const std::array<TarotCard, treeoflife::kSignCount> kPathCards;
extern const std::array<TarotCard, 9> kSephirahCards;

// The stored keys of the picture lists, by 1-based position minus one. The path-card list is
// ordered by card name; the two sephirah lists hold the same eleven pictures.
extern const std::array<std::string_view, 12> kPathCardPictureKeys;
extern const std::array<std::string_view, 11> kSephirahPictureKeys;
// The card each sephirah picture shows, for the artwork.
extern const std::array<std::string_view, 11> kSephirahPictureCards;

const TarotCard& PathCardFor(const treeoflife::TreePath& path);
// The card group of a sphere; nullptr for Keter and Da'at.
const TarotCard* SephirahCardFor(const treeoflife::Sephirah& sphere);
std::string_view CardMeaningAt(const TarotCard& card, CardPosition position);

struct TarotReading {
    const treeoflife::SunSignInfo* sign;
    const treeoflife::TreePath* path;
    const treeoflife::Sephirah* firstSphere;
    const treeoflife::Sephirah* secondSphere;
    const TarotCard* pathCard;
    const TarotCard* firstCard;
    const TarotCard* secondCard;
    std::string_view firstCardMeaning;   // as shown under the first sphere
    std::string_view secondCardMeaning;  // as shown under the second sphere
};

TarotReading BuildTarotReading(treeoflife::SunSign sign);

// The check of the tarot input window.
Validation ValidateTarotInput(std::string_view name, const DateSelection& date);

}  // namespace sefirune::tarot
