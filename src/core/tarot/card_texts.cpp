// The meaning paragraphs of the tarot path cards and sephirah card groups.
#include "tarot/card_texts.h"

namespace sefirune::tarot {

// Twelve paragraphs in sun-sign order, Aries first. kPathCards in tarot.cpp gives the card at
// position i entry i, so The Emperor takes entry 0 and The Moon takes entry 11. Only position
// pairs a paragraph with its card. Moving an entry without moving its card would show it under
// another card. The array is built from literals only, so it is constant-initialised and set
// before any dynamic initialisation, including that of the tables that copy its entries.
extern const std::array<std::string_view, 12> kPathCardMeanings = {
    // The Emperor
    "Now is the time to organise yourself and plan each step with care. Let logic and "
    "reasoning, not passing feelings, decide your course. Your competitive spirit and common "
    "sense will serve you well. Authority and power come your way, and wealth and stability "
    "will follow soon.",
    // The Hierophant
    "You may worry more about your social standing than about doing what is right. Stay true "
    "to your conscience. Your search for wisdom and pure knowledge deepens. Marriage and "
    "partnerships are favoured, so commit with an honest heart.",
    // The Lovers
    "It is time to give real meaning to your relationships. Nurture the ones that sustain you "
    "and cut off those that serve no purpose. Tell your loved ones what they mean to you. "
    "Optimism is in the air.",
    // The Chariot
    "Success is coming to you soon. Keep a positive outlook and persevere, whatever happens. "
    "You will overcome your adversaries through decisiveness. This is also a good time for "
    "you to travel.",
    // Strength
    "You have the courage and will power to reach your goals. Look at the big picture rather "
    "than the small details. Be convinced of your decisions and stand by them when others "
    "doubt.",
    // The Hermit
    "Take time to think before you act. Be prudent and cautious in all your dealings. Seek "
    "sound counsel, and look for a mentor who can guide you through the choices ahead.",
    // Justice
    "Legal issues may come to the fore, so handle them with care. Listen to the advice of "
    "your elders. You are moving towards a balanced and harmonious life. Your judgement is "
    "sound, so trust it.",
    // Death
    "You are about to begin a new life from scratch. Do not indulge in self-pity. Give up "
    "your old habits and make way for the new. Many changes lie ahead of you, so meet them "
    "openly.",
    // Temperance
    "Do not force your views on others, and avoid needless debates. Rely on common sense and "
    "be willing to compromise. Moderation in all things will bring harmony into your life.",
    // The Devil
    "Your dark side may be taking over. You may be making decisions on purely materialistic "
    "grounds. Beware of harmful habits that you find hard to break. You may face an "
    "unexpected failure or loss.",
    // The Star
    "This is a very positive card. It brings you hope and fresh inspiration. Balance and "
    "harmony return to your life. Face the future with optimism and confidence.",
    // The Moon
    "Your intuitiveness is at its peak now. Do not start any new ventures. People may be very "
    "emotional but do not become like one of them. You tend to spend more time in illusions "
    "and in an unconscious state or daze. You may not be taking the right decisions.",
};

// Nine paragraphs for spheres Chokmah (2) to Malkhuth (10), in kSephirahCards' order. A sphere's
// entry is its Number minus 2; for example, sphere 7 gives entry 5, The Sevens. For that group,
// the paragraph here is the first-slot text. CardMeaningAt swaps in kSevensSecondMeaning when The
// Sevens fills the second slot. No entry stands for Keter or Da'at, since those spheres have no
// card group.
extern const std::array<std::string_view, 9> kSephirahCardMeanings = {
    // The Kings
    "You may be prejudiced and unyielding. You may not understand the difficulties of others. "
    "You may be intolerant and severe.",
    // The Queens
    "You may be seen as untrustworthy and unreliable. You tend to be a dreamer who avoids "
    "hard facts. You may act without morals when it suits you. Beware of a superiority "
    "complex.",
    // The Fours
    "You feel renewed vigour and energy. New challenges and new relationships come your way. "
    "This is a time for action, not for waiting, so take the first step yourself.",
    // The Fives
    "You may be caught in indecision. Paranoia may cloud your view of others. Guard against "
    "spite and malice, in yourself and around you. A misfortune may befall a friend of yours.",
    // The Sixes
    "New opportunities open up for you. Something from your past may bring you happiness. Yet "
    "do not dwell too much on the past. A new relationship may be on its way.",
    // The Sevens
    "You have many opportunities and must choose among them. You may lack focus and scatter "
    "your energy. Your imagination may be at odds with reality, so keep your feet on the "
    "ground.",
    // The Eights
    "You may wish to abandon the path you are on. You may face disappointment in love. Do not "
    "cling to what is already gone. It is time to let go of the past and move on with an open "
    "mind.",
    // The Nines
    "Your hard work and independence bring you financial comfort. Harmony surrounds you at "
    "home and at work. You may enjoy unexpected gains. Your popularity is on the rise.",
    // The Tens
    "Happiness is yours. Your relationships are fruitful and your home life is blissful. You "
    "enjoy emotional balance. Success and security are within your reach.",
};

// The Sevens, as the second card of a reading
extern const std::string_view kSevensSecondMeaning =
    "You have made the right choices. Your focus is clear and your aims are well defined. "
    "Your strong will power and resolve will carry you through to the end.";

}  // namespace sefirune::tarot
