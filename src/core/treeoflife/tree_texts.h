#pragma once
// The long description paragraphs of the Tree of Life tables.
#include <array>
#include <string_view>

namespace sefirune::treeoflife {

// Character sketch of each sun sign, Aries .. Pisces.
extern const std::array<std::string_view, 12> kSignTexts;
// Sphere descriptions in diagram order: Keter, Chokmah, Binah, Chesed, Gevurah, Tiphereth,
// Netzach, Hod, Yesod, Malkhuth, Da'at.
extern const std::array<std::string_view, 11> kSphereTexts;
// Archangel descriptions in the same diagram order; Keter and Da'at have none (empty).
extern const std::array<std::string_view, 11> kAngelTexts;
// Path descriptions in sun-sign order: He, Vau, Zain, Cheth, Teth, Yod, Lamed, Nun, Samekh,
// Ayin, Tzaddi, Qoph.
extern const std::array<std::string_view, 12> kPathTexts;

}  // namespace sefirune::treeoflife
