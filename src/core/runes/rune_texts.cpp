// The meaning paragraphs of the twelve rune stones.
#include "runes/rune_texts.h"

namespace sefirune::runes {

// The array is declared extern so that this namespace-scope const has external linkage and can be
// seen from other files. The per-stone comments give the order of the entries, and an index into
// the array reaches a stone's paragraph only if it follows that same order. Each entry views a
// string literal, so the texts live for the whole program and every view into them stays valid.
// Each entry is a single paragraph with no line breaks; any break a report shows around it comes
// from the code that appends it.
extern const std::array<std::string_view, 12> kRuneMeanings = {
    // Nauthiz
    "This is the 'need' rune. It also is a negative omen. It announces upcoming trouble. It "
    "may also signify getting something that one wants but doesn't need. There may also be "
    "some friction in your relationships. But it also helps you overcome mental obstacles and "
    "come out stronger",
    // Laguz
    "This is the 'water' rune. It is the rune of intuitive knowledge, and it speaks of the "
    "psychic and artistic gifts that may lie within you. Trust your inner voice and overcome "
    "the self-doubt that holds you back. It is also a sign of fertility and of new life. A "
    "woman may play an important part in your life now.",
    // Othala
    "This is the 'inheritance' rune. What you inherit may be knowledge, a house, land or the "
    "traits of your ancestors. It is also a domestic rune, bound to home and family. It "
    "points to wealth on a large scale. You may receive help from the older members of your "
    "family or from organisations you belong to.",
    // Thurisaz
    "This is the 'thorn' rune, also called the 'troll' rune. It stands for the balance "
    "between life and death. It may bring you protection, or it may place obstacles in your "
    "way. You will need courage, for there are decisions to be taken. Face them squarely and "
    "your willpower will grow stronger.",
    // Raidho
    "This is the 'wheel' rune. It stands for the wheel of life and its turning cycles. It "
    "points to travel, and to the pursuit of both material and spiritual goals. A journey you "
    "take may end in a happy reunion. You may also change your direction in life or even your "
    "profession. Let the wheel turn and go along with it.",
    // Ehwaz
    "This is the 'horse' rune. It indicates change and relocation. It also refers to your "
    "means of conveyance or a trip. This may also mean restless and need to keep changing "
    "surroundings. Do not act in haste and take incorrect decisions.",
    // Kenaz
    "This is the 'fire' rune. It stands for hidden knowledge and for the torch that lights up "
    "the darkness, showing you what was concealed. Its light helps you see clearly where you "
    "once groped in the dark. Your relationships will improve and grow warmer. It is also a "
    "rune of fertility. Better times are coming your way.",
    // Wunjo
    "This is the 'joy' rune. It is known as the wish card and as the rune of happiness. Good "
    "news is on its way to you. Harmony fills your life, and the bonds within your family "
    "grow stronger and warmer. The wishes you hold dear may well be fulfilled, so let "
    "yourself enjoy them and share your joy with others.",
    // Isa
    "This is the 'ice' rune. It shows that no immediate change is to be expected. You may "
    "feel stagnation and boredom for a while, but these will pass. Stay aware of the dangers "
    "around you. Use this quiet time to concentrate on what matters most to you, and wait "
    "patiently for the thaw.",
    // Tiwaz
    "This is the 'warrior' rune. It may point to a strong man in your life, or to the help "
    "that such a man gives you. You are ready to fight for betterment and you will not give "
    "up easily. The rune also promises material achievement and fertility. Stand firm for "
    "what is right and your efforts will be rewarded.",
    // Ansuz
    "This is the 'god' rune, also called the 'deity' rune. It shows that you are sensitive to "
    "the divine and open to its messages. Justice will be done in a matter that concerns you. "
    "You may receive wisdom from a teacher or a mentor, so listen well and learn. Words "
    "spoken to you now carry more weight than usual.",
    // Dagaz
    "This is the 'day' rune. It marks a short cycle that is coming to its end, and a new one "
    "about to begin. It brings clarity and enlightenment after a time of doubt, as daylight "
    "follows the night. Each new day holds opportunities of its own, so wake up to them and "
    "make the most of them as they come.",
};

}  // namespace sefirune::runes
