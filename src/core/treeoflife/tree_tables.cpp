// The Tree of Life tables: signs, spheres, paths, diagram lines and sphere layout.
#include "treeoflife/tree_of_life.h"
#include "treeoflife/tree_texts.h"

namespace sefirune::treeoflife {

// Kept in enum order, because SignInfo indexes this array by the sign's value; each sign's text
// sits at the same position in kSignTexts. Months here count from 1, while SunSignForDate takes
// them from 0, so {1, 20} is month index 0, day index 19. The boundaries match that function:
// Aquarius ends {2, 18}, and February day index 18 (the 19th) already gives Pisces. Capricorn
// alone crosses the year, from {12, 21} to {1, 19}, so its lastDay month is smaller than its
// firstDay month.
const std::array<SunSignInfo, kSignCount> kSunSigns = {{
    {SunSign::Aries, "Aries", {3, 21}, {4, 20}, kSignTexts[0]},
    {SunSign::Taurus, "Taurus", {4, 21}, {5, 20}, kSignTexts[1]},
    {SunSign::Gemini, "Gemini", {5, 21}, {6, 20}, kSignTexts[2]},
    {SunSign::Cancer, "Cancer", {6, 21}, {7, 20}, kSignTexts[3]},
    {SunSign::Leo, "Leo", {7, 21}, {8, 20}, kSignTexts[4]},
    {SunSign::Virgo, "Virgo", {8, 21}, {9, 20}, kSignTexts[5]},
    {SunSign::Libra, "Libra", {9, 21}, {10, 20}, kSignTexts[6]},
    {SunSign::Scorpio, "Scorpio", {10, 21}, {11, 20}, kSignTexts[7]},
    {SunSign::Sagittarius, "Sagittarius", {11, 21}, {12, 20}, kSignTexts[8]},
    {SunSign::Capricorn, "Capricorn", {12, 21}, {1, 19}, kSignTexts[9]},
    {SunSign::Aquarius, "Aquarius", {1, 20}, {2, 18}, kSignTexts[10]},
    {SunSign::Pisces, "Pisces", {2, 19}, {3, 20}, kSignTexts[11]},
}};

// Number, name, position, ruler, archangel, lucky day, colour, wood, keyword, metal,
// descriptions, diagram index.
const std::array<Sephirah, kSephirahCount> kSephiroth = {{
    {1, "Keter", "", "", "", "", "", "", "", "", kSphereTexts[0], kAngelTexts[0], 0},
    {2, "Chokmah", "2nd", "Uranus", "Raziel", "", "Gray or Silver", "Musk", "Wisdom, Revelation",
     "", kSphereTexts[1], kAngelTexts[1], 1},
    {3, "Binah", "3rd", "Saturn", "Tzaphqiel", "Saturday", "Black", "Pine or Juniper",
     "Understanding, Intelligence, Reason", "Lead", kSphereTexts[2], kAngelTexts[2], 2},
    {4, "Chesed", "4th", "Jupiter", "Tzadqiel", "Thursday", "Blue", "Oak", "Love, Kindness, Mercy",
     "Tin", kSphereTexts[3], kAngelTexts[3], 3},
    {5, "Gevurah", "5th", "Mars", "Kamael", "Tuesday", "Red", "Cedar", "Restraint, Justice", "Iron",
     kSphereTexts[4], kAngelTexts[4], 4},
    {6, "Tiphereth", "6th", "Sun", "Raphael", "Sunday", "Gold or Yellow", "Laurel",
     "Beauty, Equilibirum", "Gold", kSphereTexts[5], kAngelTexts[5], 5},
    {7, "Netzach", "7th", "Venus", "Haniel", "Friday", "Green", "Myrtle",
     "Victory, Endurance, Prophecy, Eternity", "Copper", kSphereTexts[6], kAngelTexts[6], 6},
    {8, "Hod", "8th", "Mercury", "Micheal", "Wednesday", "Purple, Brown", "Hazelwood",
     "Splendour, Truthfulness, Communication", "Mercury/ Quicksilver", kSphereTexts[7],
     kAngelTexts[7], 7},
    {9, "Yesod", "9th", "Moon", "Gabriel", "Monday", "Gray or Silver", "Willow",
     "Foundation, Passion, Truth", "Silver", kSphereTexts[8], kAngelTexts[8], 8},
    {10, "Malkhuth", "10th", "Earth", "Sandalphon", "", "", "", "Kingdom, Beginnings", "",
     kSphereTexts[9], kAngelTexts[9], 9},
    {0, "Daat", "", "", "", "", "", "", "", "", kSphereTexts[10], kAngelTexts[10], 10},
}};

// Kept in sun-sign order, since PathFor indexes it by the sign's value; kPathTexts follows the
// same order. upperSphere and lowerSphere hold sphere Numbers, not diagram indexes, and in every
// row the lower number is the larger, e.g. Pisces runs from 7 (Netzach) to 10 (Malkhuth). LineName
// names the kTreeLines entry drawn for the path, whose fromSphere and toSphere equal these two
// numbers, as ln710 joins 7 and 10. Location names the same two spheres in words, so changing a
// path's spheres means changing all three.
const std::array<TreePath, kSignCount> kTreePaths = {{
    {SunSign::Aries, "Path Of He", "Path of H\xC3\xA9", "Heh, which means window",
     "Connecting path between Chokmah and Tiphereth", "The Emperor", "Mars", "Natural intelligence",
     "Light blue", "Fire", kPathTexts[0], 2, 6, "ln26"},
    {SunSign::Taurus, "Path Of Vau", "Path of Vau", "Vau, which means nail",
     "Connecting path between Chokmah and Chesed", "The Hierophant", "Venus",
     "Triumphal intelligence", "Indigo", "Earth", kPathTexts[1], 2, 4, "ln24"},
    {SunSign::Gemini, "Path Of Zaini", "Path of Zain",
     "Zain, which means sword or the male sex organ", "Connecting path between Binah and Tiphereth",
     "The Lovers", "Mercury", "Disposing intelligence", "Mauve", "Air", kPathTexts[2], 3, 6,
     "ln36"},
    {SunSign::Cancer, "Path Of Cheth", "Path of Cheth", "Cheth, which means chariot",
     "Connecting path between Binah and Gevurah", "The Chariot", "Moon", "Influencing Intelligence",
     "Maroon", "Water", kPathTexts[3], 3, 5, "ln35"},
    {SunSign::Leo, "Path Of Teth", "Path of Teth", "Teth, which means coiled serpent",
     "Connecting path between Chesed and Gevurah", "Strength", "Sun", "Spiritual Intelligence",
     "Deep purple", "Air", kPathTexts[4], 4, 5, "ln45"},
    {SunSign::Virgo, "Path Of Yod", "Path of Yod", "Yod, which means sperm of God.",
     "Connecting path between Chesed and Tiphereth", "The Hermit", "Mercury",
     "Willful Intelligence", "Slate gray", "Air", kPathTexts[5], 4, 6, "ln46"},
    {SunSign::Libra, "Path Of Lamed", "Path of Lamed", "Lamed, which means to teach.",
     "Connecting path between Gevurah and Tiphereth", "Justice", "Venus", "Faithful Intelligence",
     "Blue", "Air", kPathTexts[6], 5, 6, "ln56"},
    {SunSign::Scorpio, "Path Of Nun", "Path of Nun", "Nun, which means fish.",
     "Connecting path between Tiphereth and Netzach", "Death", "Mars", "Imaginative Intelligence",
     "Brown", "Fire", kPathTexts[7], 6, 7, "ln67"},
    {SunSign::Sagittarius, "Path Of Samekh", "Path of Samekh",
     "Samekh, which means trust and closeness.", "Connecting path between Tiphereth and Yesod",
     "Temperance", "Jupiter", "Tentative Intelligence", "Yellow", "Fire", kPathTexts[8], 6, 9,
     "ln69"},
    {SunSign::Capricorn, "Path Of Ayin", "Path of Ayin", "Ayin, which means eye",
     "Connecting path between Tiphereth and Hod", "The Devil", "Saturn", "Renovating intelligence",
     "Black", "Earth", kPathTexts[9], 6, 8, "ln68"},
    {SunSign::Aquarius, "Path Of Tzaddi", "Path of Tzaddi", "Tzaddi, which means hook.",
     "Connecting path between Netzach and Yesod", "The Star", "Uranus / Saturn",
     "Constituting Intelligence", "Red", "Earth", kPathTexts[10], 7, 9, "ln79"},
    {SunSign::Pisces, "Path Of Qoph", "Path of Qoph", "Qoph, which means back of the head",
     "Connecting path between Netzach and Malkhuth", "The Moon", "Moon", "Corporeal Intelligence",
     "Buff", "Water", kPathTexts[11], 7, 10, "ln710"},
}};

// The 22 lines the diagram draws between spheres, found by name through LineByName. Twelve of them
// are the zodiac paths of kTreePaths, the other ten belong to no sign, and none touches Da'at.
// Each name is "ln" followed by the two sphere numbers, which fromSphere and toSphere hold
// unambiguously (ln710 is 7 and 10, not 71 and 0). Endpoints sit at the edges of the sphere boxes,
// not their centres: ln16 leaves Keter at y 720, just above its box bottom 120 + 615 = 735, and
// stops at y 3600, the top of Tiphereth's box.
const std::array<TreeLine, kLineCount> kTreeLines = {{
    {"ln12", 1, 2, {2160, 600}, {3000, 1080}},    {"ln13", 1, 3, {1800, 480}, {720, 1200}},
    {"ln16", 1, 6, {1920, 720}, {1920, 3600}},    {"ln23", 2, 3, {960, 1440}, {2760, 1440}},
    {"ln24", 2, 4, {3240, 1680}, {3240, 2640}},   {"ln26", 2, 6, {3000, 1560}, {1920, 3840}},
    {"ln35", 3, 5, {600, 1560}, {600, 2640}},     {"ln36", 3, 6, {840, 1560}, {1800, 3600}},
    {"ln45", 4, 5, {960, 2760}, {2760, 2760}},    {"ln46", 4, 6, {2880, 2880}, {2040, 3720}},
    {"ln47", 4, 7, {3240, 3120}, {3240, 4680}},   {"ln56", 5, 6, {960, 2880}, {1800, 3720}},
    {"ln58", 5, 8, {600, 3000}, {600, 4680}},     {"ln67", 6, 7, {2160, 4080}, {2880, 4800}},
    {"ln68", 6, 8, {1680, 4080}, {960, 4800}},    {"ln69", 6, 9, {1920, 4200}, {1920, 5520}},
    {"ln78", 7, 8, {1080, 4800}, {2880, 4800}},   {"ln79", 7, 9, {2880, 5040}, {2160, 5640}},
    {"ln710", 7, 10, {3120, 5040}, {2160, 6720}}, {"ln810", 8, 10, {720, 5040}, {1680, 6720}},
    {"ln89", 8, 9, {960, 5040}, {1680, 5760}},    {"ln910", 9, 10, {1920, 6120}, {1920, 6600}},
}};

// Kept in diagram order, so entry i has DiagramIndex i and entry 10 is Da'at (kDaatDiagramIndex).
// Every label is as tall as the sphere box, 615. A label wider than 735 may start further left:
// Chokmah's 975-wide label starts at 2640 against the sphere's 2760, putting both centres at x
// 3127.5 (2640 + 975 / 2 = 2760 + 735 / 2). Other labels, such as Gevurah's 855-wide one at 240,
// are not centred this way.
const std::array<SphereLayout, kSephirahCount> kSphereLayouts = {{
    {0, {1560, 120}, {1560, 120}, 735, 615, "   1   Keter"},
    {1, {2760, 1080}, {2640, 1080}, 975, 615, " 2 Chokmah"},
    {2, {360, 1080}, {360, 1080}, 735, 615, "     3     Binah"},
    {3, {2760, 2520}, {2760, 2520}, 735, 615, " 4 Chesed"},
    {4, {360, 2520}, {240, 2520}, 855, 615, "5 Gevurah"},
    {5, {1560, 3600}, {1440, 3600}, 975, 615, "6 Tiphereth"},
    {6, {2760, 4560}, {2640, 4560}, 975, 615, " 7 Netzach"},
    {7, {360, 4560}, {360, 4560}, 735, 615, "    8    Hod"},
    {8, {1560, 5520}, {1560, 5520}, 735, 615, " 9  Yesod"},
    {9, {1560, 6600}, {1440, 6600}, 945, 615, " 10 Malkhuth"},
    {10, {1560, 1560}, {1560, 1560}, 735, 615, "         Daat"},
}};

}  // namespace sefirune::treeoflife
