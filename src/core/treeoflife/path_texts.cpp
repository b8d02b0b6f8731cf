// Description paragraphs of the twelve zodiacal paths, in sun-sign order He .. Qoph.
#include "treeoflife/tree_texts.h"

namespace sefirune::treeoflife {

// Twelve paragraphs in sun-sign order, He through Qoph, the same order used by kPathCardMeanings
// and kPathCards. Entry i therefore describes the path of the sign at position i. Only position
// ties a paragraph to its path, so reordering entries would attach a text to the wrong path. Most
// paragraphs name the two spheres their path joins, so an entry can be checked against its place.
const std::array<std::string_view, 12> kPathTexts = {
    // Path of He
    "This is the path of civilization. It joins Chokmah and Tiphereth and brings the "
    "wisdom of the higher world into order and structure. This path is ruled by Mars and "
    "belongs to the element of fire. It calls you to take charge of your life and to build "
    "something that lasts. You learn to lead with authority, to make firm decisions and to "
    "use your energy for the good of others. This is the path of the ruler and the "
    "founder.",
    // Path of Vau
    "This is the path of grace and compassion. It joins Chokmah and Chesed and carries "
    "wisdom down into love and mercy. This path is ruled by Venus and belongs to the "
    "element of earth. It teaches you to listen to your inner voice and to respect the "
    "traditions that have been handed down to you. Through this path you learn patience "
    "and faith, and you discover the sacred in everyday life.",
    // Path of Zain
    "This is the path of all Lovers. It joins Binah and Tiphereth and unites the opposite "
    "sides of your nature. This path is ruled by Mercury and belongs to the element of "
    "air. It asks you to make choices with both your head and your heart. You learn that "
    "true love depends on balance, honesty and trust. This path brings harmony between "
    "partners and helps you to find the other half of your soul.",
    // Path of Cheth
    "Path # 18 is the path that is related to home, family, hospitality and security. It "
    "joins Binah and Gevurah and is ruled by the Moon and the element of water. This path "
    "teaches you to protect the people you love and to build a safe place where they can "
    "grow. You learn to control your emotions and to move forward with determination, like "
    "a chariot driven with a steady hand.",
    // Path of Teth
    "This is the path of creativity. It joins Chesed and Gevurah and balances mercy and "
    "severity. This path is ruled by the Sun. It teaches you to master your passions and "
    "instincts with gentleness rather than force. The coiled serpent of this path stands "
    "for the creative energy hidden within you. When you tame it with love, it becomes a "
    "source of courage, inspiration and joy.",
    // Path of Yod
    "This is the path of purification. It joins Chesed and Tiphereth and leads you "
    "inwards, towards the light of your own soul. This path is ruled by Mercury and "
    "belongs to the element of air. It asks you to withdraw from the noise of the world "
    "for a while and to reflect in silence. You learn to let go of what is not essential "
    "and to become a lamp for others on their way.",
    // Path of Lamed
    "This is the path of justice. It joins Gevurah and Tiphereth and weighs every action "
    "on the scales of truth. This path is ruled by Venus and belongs to the element of "
    "air. It teaches you that every cause has its effect and that you reap what you sow. "
    "You learn to be fair, honest and balanced in your judgements, and to take "
    "responsibility for your choices.",
    // Path of Nun
    "This is the path of intimacy. It joins Tiphereth and Netzach and leads through deep "
    "change and renewal. This path is ruled by Mars and belongs to the element of fire. It "
    "asks you to let go of the old so that something new can be born. You learn to open "
    "yourself to others without fear and to trust the deep bonds that transform you. Every "
    "ending on this path is also a beginning.",
    // Path of Samekh
    "This is the path of alchemy. This particular road blends all the four elements and "
    "thus produces perfection within you. The path demands an optimistic outlook towards "
    "life and you need to overcome all your obstacles and difficulties with full "
    "confidence. This is the path of new beginnings and new initiatives.",
    // Path of Ayin
    "This is the path of practicality. It joins Tiphereth and Hod and keeps your feet "
    "firmly on the ground. This path is ruled by Saturn and belongs to the element of "
    "earth. It teaches you to see the world as it really is and to deal with material "
    "matters wisely. You learn to face your own shadows and temptations, and to free "
    "yourself from the chains of fear, greed and habit.",
    // Path of Tzaddi
    "This is the path of righteousness. It joins Netzach and Yesod and shines like a star "
    "in the darkness. This path is ruled by Uranus and Saturn and belongs to the element "
    "of earth. It brings hope, faith and renewal after hard times. You learn to follow "
    "your ideals, to act with integrity and to trust that your life is guided. This path "
    "helps you to heal and to meet the future with an open heart.",
    // Path of Qoph
    "This is the path of the mystiques. It joins Netzach and Malkhuth and leads through "
    "the world of dreams, illusions and hidden fears. This path is ruled by the Moon and "
    "belongs to the element of water. It teaches you to trust your intuition when the way "
    "is unclear. You learn to tell true visions from false ones and to find your way "
    "through the night towards a new dawn.",
};

}  // namespace sefirune::treeoflife
