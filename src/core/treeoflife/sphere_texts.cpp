// Description paragraphs of the eleven spheres of the Tree of Life, in diagram order.
#include "treeoflife/tree_texts.h"

namespace sefirune::treeoflife {

// Holds one descriptive paragraph per sphere. The ten spheres Keter to Malkhuth come first, in the
// order of the 1st to 10th positions their texts state. Da'at, which its text places outside the
// ten, comes last as the eleventh entry. Each entry is one literal joined from adjacent pieces, so
// the commas alone divide the spheres, and a lost comma would merge two of them and shift the
// rest. The views refer to string literals of static storage duration, so they stay valid for the
// whole program.
const std::array<std::string_view, 11> kSphereTexts = {
    // Keter
    "Keter occupies the 1st position in the Tree of Life and is associated with the crown "
    "and the divine will. It is the highest of all the spheres and the source from which "
    "all the others flow. Keter stands for the first spark of creation, pure being before "
    "any form or thought. It is beyond understanding and can only be sensed, never fully "
    "described. In Keter there is no division, no good and no evil, only unity. It is the "
    "point where the divine light first enters the Tree and begins its descent towards the "
    "world. To reach Keter is to return to the source and to become one with the whole of "
    "creation. It is the goal of every spiritual journey.",
    // Chokmah
    "Chokmah occupies the 2nd position in the Tree of Life and is associated with wisdom "
    "and revelation. It is the first sphere to take shape after Keter and it heads the "
    "right hand pillar of the Tree. Chokmah is the pure creative force, the active power "
    "that sets everything in motion. It is the flash of insight that comes before any "
    "thought can be put into words. Chokmah is linked with Uranus, the planet of sudden "
    "change and awakening. Its colour is gray or silver and its wood is musk. This sphere "
    "teaches you to open your mind to new ideas and to trust the inspiration that comes "
    "from within. It brings the courage to start something new.",
    // Binah
    "Binah occupies the 3rd position in the Tree of Life and is associated with "
    "understanding, intelligence and reason. It heads the left hand pillar of the Tree and "
    "stands opposite Chokmah. Where Chokmah gives the creative spark, Binah receives it "
    "and gives it form and structure. Binah is the great mother of the Tree, the womb in "
    "which all things take shape. It is ruled by Saturn, the planet of time, discipline "
    "and limits. Its colour is black, its metal is lead and its lucky day is Saturday. "
    "This sphere teaches you patience, deep thought and the wisdom that comes through "
    "experience and sorrow. It helps you to understand the meaning of what you live "
    "through.",
    // Chesed
    "Chesed occupies the 4th position in the Tree of Life and is associated with love and "
    "kindness. It is the first sphere below the abyss and stands on the right hand pillar, "
    "the pillar of mercy. Chesed is the sphere of generosity, grace and unconditional "
    "love. It gives freely and without measure, like a kind and wise king who cares for "
    "his people. Chesed is ruled by Jupiter, the planet of growth and good fortune. Its "
    "colour is blue, its metal is tin and its lucky day is Thursday. This sphere teaches "
    "you to be merciful and forgiving and to share what you have with others. It brings "
    "abundance, protection and peace of mind.",
    // Gevurah
    "Gevurah occupies the 5th position in the Tree of Life and is associated with "
    "restraint and justice. It stands on the left hand pillar, the pillar of severity, "
    "opposite Chesed. Where Chesed gives without limit, Gevurah sets boundaries and judges "
    "what is right. It is the sphere of discipline, courage and the power to say no. "
    "Gevurah is ruled by Mars, the planet of energy and conflict. Its colour is red, its "
    "metal is iron and its lucky day is Tuesday. This sphere teaches you to cut away what "
    "is harmful and to stand firm for what is just. Its strength must always be balanced "
    "by mercy, or it turns to cruelty.",
    // Tiphereth
    "Tiphereth occupies the 6th position in the Tree of Life and is associated with beauty "
    "and balance. It lies at the heart of the Tree, on the middle pillar, and is joined by "
    "paths to almost every other sphere. Tiphereth brings harmony between mercy and "
    "severity and between the higher and the lower spheres. It is the sphere of the true "
    "self, of healing and of spiritual rebirth. Tiphereth is ruled by the Sun, and its "
    "colour is gold or yellow. Its metal is gold and its lucky day is Sunday. This sphere "
    "teaches you to live from the centre of your being, with an open heart. It brings "
    "clarity, inner peace and a sense of purpose.",
    // Netzach
    "Netzach occupies the 7th position in the Tree of Life and is associated with victory "
    "and endurance. It stands at the foot of the right hand pillar and is the sphere of "
    "feelings, desire and the arts. Netzach is the power that keeps you going and carries "
    "you through to the end. It is the home of love, beauty and nature, and of the "
    "inspiration behind music and poetry. Netzach is ruled by Venus, the planet of love. "
    "Its colour is green, its metal is copper and its lucky day is Friday. This sphere "
    "teaches you to follow your heart and to persevere in what you love. It is also linked "
    "with prophecy and with the eternal.",
    // Hod
    "Hod occupies the 8th position in the Tree of Life and is associated with splendour "
    "and truthfulness. It stands at the foot of the left hand pillar, opposite Netzach. "
    "Hod is the sphere of the intellect, of language, learning and communication. It gives "
    "form to the feelings of Netzach through words, symbols and ideas. Hod is ruled by "
    "Mercury, the messenger of the gods. Its colours are purple and brown, its metal is "
    "quicksilver and its lucky day is Wednesday. This sphere teaches you to think clearly, "
    "to speak honestly and to study with care. It is the sphere of science, of magic and "
    "of every kind of skill.",
    // Yesod
    "Yesod occupies the 9th position in the Tree of Life and is associated with the "
    "foundation. It lies on the middle pillar, just above Malkhuth, and gathers the forces "
    "of all the higher spheres before they reach the world. Yesod is the sphere of the "
    "subconscious, of dreams, passion and imagination. It is ruled by the Moon, and like "
    "the Moon it reflects a light that is not its own. Its colour is gray or silver, its "
    "metal is silver and its lucky day is Monday. This sphere teaches you to look beneath "
    "the surface and to find the truth behind illusion. It gives stability and a firm base "
    "for growth.",
    // Malkhuth
    "Malkhuth occupies the 10th position in the Tree of Life and is associated with the "
    "kingdom. It is the lowest sphere of the Tree and the only one that touches the "
    "physical world. Malkhuth is the earth beneath your feet, your body and the world of "
    "the senses. All the forces of the higher spheres come together here and take solid "
    "form. It is ruled by the Earth itself. Malkhuth is also the place of beginnings, "
    "because every spiritual journey starts here and climbs upwards through the Tree. This "
    "sphere teaches you to value the material world, to stay grounded and to take good "
    "care of the things of daily life.",
    // Da'at
    "Da'at is an invisible sphere that occupies the position between Tiferet and Keter. It "
    "is not counted among the ten spheres and is often drawn with a dotted outline. Da'at "
    "means knowledge, the knowledge that unites the wisdom of Chokmah and the "
    "understanding of Binah. It lies across the abyss that separates the three highest "
    "spheres from the rest of the Tree. Da'at is a gateway rather than a place. Passing "
    "through it means giving up the ego and all that you think you know. It is a sphere of "
    "hidden knowledge and deep insight. This sphere teaches you that true knowledge comes "
    "only when you are ready to let go of yourself.",
};

}  // namespace sefirune::treeoflife
