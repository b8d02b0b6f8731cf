/*
 * Holds the twelve rune stones in picture order and maps a sun sign to its stone, or a month and
 * day to the stone of that date's sign. RuneForSunSign builds a sign-to-position table once, on
 * its first call, from each stone's own Sign field. So the Sign field alone decides the pairing,
 * and the stones' order need not follow the signs. RuneForBirthDate gives null when SunSignForDate
 * finds no sign, and the input check reuses the shared name-and-birth-date rule.
 */
#include "runes/runes.h"

#include "runes/rune_texts.h"

namespace sefirune::runes {

using treeoflife::SunSign;

// PictureIndex runs 1..12 down the array. Sign gives each stone a different sign, Nauthiz with
// Capricorn through Dagaz with Sagittarius, and each stone takes kRuneMeanings at its own
// position.
const std::array<RuneStone, 12> kRuneStones = {{
    {"Nauthiz", "Need, Help, Resistance, Love", "Noicz, Naud, Naudr, Nied", "Black", "Nornir,Etins",
     kRuneMeanings[0], 1, "nauthiz.jpg", SunSign::Capricorn},
    {"Laguz", "Fluidity, Life Force, Birth", "Laaz, Logr, Lagu, Logur, Laukr", "Deep Green",
     "Njord,Balder", kRuneMeanings[1], 2, "laguz.jpg", SunSign::Aquarius},
    {"Othala", "Ancestry, Prosperity, Inheritance, Family", "Utal, Odal, Otael", "Deep Yellow",
     "Odin,Thor", kRuneMeanings[2], 3, "othala.jpg", SunSign::Pisces},
    {"Thurisaz", "Protection, Action, Destruction, Willpower", "Thuith, Thorn, Thurs", "Bright Red",
     "Thor", kRuneMeanings[3], 4, "thurisaz.jpg", SunSign::Aries},
    {"Raidho", "Rhythm, Movement, Travel, Spiritual", "Raidha, Rad, Raid", "Bright Red", "Forseti",
     kRuneMeanings[4], 5, "raidho.jpg", SunSign::Taurus},
    {"Ehwaz", "Duality, Movement, Partnership, Interaction, Harmony",
     "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol", "White", "Freya,Freyr,Aclis", kRuneMeanings[5], 6,
     "ehwas.jpg", SunSign::Gemini},
    {"Kenaz", "Knowledge, Fire, Guiding Light, Fertility", "Kusma, Cen, Kaun, Kaunaz", "Light Red",
     "Freya,Dwarves", kRuneMeanings[6], 7, "kenaz.jpg", SunSign::Cancer},
    {"Wunjo", "Joy, Pleasure, Hope, Fellowship", "Uuinne, Vend, Wynn, Vin", "Yellow", "Freyr,Elves",
     kRuneMeanings[7], 8, "wunjo.jpg", SunSign::Leo},
    {"Isa", "Constraint, Massive Force, Gradual Integration, Delay", "Icz, Iss, Is", "Black",
     "Rime Thurses", kRuneMeanings[8], 9, "isa.jpg", SunSign::Virgo},
    {"Tiwaz", "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty",
     "Tys, Tyr, Tir, Tiw, Ty", "Bright Red", "Tyr,Mani", kRuneMeanings[9], 10, "tiwas.jpg",
     SunSign::Libra},
    {"Ansuz", "Rebirth, Knowledge, Communication, Justice", "Os, Ass, Ansur", "Dark Blue,Light Red",
     "Odin,Freya,Dwarves", kRuneMeanings[10], 11, "ansuz.jpg", SunSign::Scorpio},
    {"Dagaz", "Light, Enlightenment, Polarity, Awakening, Intuition, Well being",
     "Daaz, Dagr, Daeg, Dagur", "Light Blue", "Odin,Ostara", kRuneMeanings[11], 12, "dagaz.jpg",
     SunSign::Sagittarius},
}};

// The returned reference points into kRuneStones, so it stays valid for the whole program.
const RuneStone& RuneForSunSign(SunSign sign) {
    // Sun-sign order to picture order, built once from the stones' own signs.
    static const auto stoneOfSign = [] {
        // Zero-initialised, so a slot whose sign no stone names would keep 0 and give Nauthiz.
        std::array<std::size_t, treeoflife::kSignCount> index{};
        for (std::size_t i = 0; i < kRuneStones.size(); ++i) {
            // Each stone writes its position into its sign's slot; for example, Laguz at i = 1
            // sets the Aquarius slot to 1. If two stones shared a sign, the later stone would win.
            index[static_cast<std::size_t>(kRuneStones[i].Sign)] = i;
        }
        return index;
    }();
    // For example, Leo's slot holds 7, which gives kRuneStones[7], Wunjo.
    return kRuneStones[stoneOfSign[static_cast<std::size_t>(sign)]];
}

const RuneStone* RuneForBirthDate(std::int16_t monthIndex, std::int16_t dayIndex) {
    const auto sign = treeoflife::SunSignForDate(monthIndex, dayIndex);
    // A date with no sign gives nullptr; otherwise the pointer refers into kRuneStones, and the
    // caller does not own it.
    return sign ? &RuneForSunSign(*sign) : nullptr;
}

// Adds no rule of its own: the rune window uses the shared name-and-birth-date check unchanged.
Validation ValidateRuneInput(std::string_view name, const DateSelection& date) {
    return ValidateNameAndBirthDate(name, date);
}

}  // namespace sefirune::runes
