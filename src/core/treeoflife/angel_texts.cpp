// Archangel paragraphs of the spheres in diagram order; Keter and Da'at have none.
#include "treeoflife/tree_texts.h"

namespace sefirune::treeoflife {

// Eleven entries in diagram order: Keter first, Da'at last, and the nine archangel paragraphs of
// Chokmah to Malkhuth in between; Keter and Da'at hold empty strings. Only position pairs a
// paragraph with its sphere, so moving an entry would give a sphere another sphere's archangel.
// Each paragraph's opening sentence names both its archangel and its sphere, so the pairing can be
// checked against the comment above the entry.
const std::array<std::string_view, 11> kAngelTexts = {
    // Keter (no archangel)
    "",
    // Chokmah: Raziel
    "Raziel is the archangel of Chokmah and the keeper of the secrets of God. His name "
    "means the secret of God. It is said that he stands close to the throne of God and "
    "writes down all that is spoken there. Tradition tells that Raziel gave a book of "
    "heavenly wisdom to Adam, so that mankind could find its way back to the divine. "
    "Raziel helps you to understand mysteries, to develop your intuition and to receive "
    "sudden insights. Call on him when you need wisdom, clarity or a new idea. He "
    "encourages you to trust the knowledge that comes to you from within.",
    // Binah: Tzaphqiel
    "Tzaphqiel is the archangel of Binah and the angel of contemplation. His name means "
    "the knowledge of God. He watches over understanding, patience and the slow ripening "
    "of all things in their time. Tzaphqiel helps you to be still and to look deeply into "
    "yourself. He is also the angel of the great mother, who gives form and shelter to all "
    "that is born. Call on him in times of grief or loss, for he brings comfort and shows "
    "the meaning behind hard experiences. He teaches you discipline, faith and acceptance "
    "of the limits of life.",
    // Chesed: Tzadqiel
    "Tzadqiel is the archangel of Chesed and the angel of mercy and benevolence. His name "
    "means the righteousness of God. He brings kindness, forgiveness and generosity into "
    "your life. Tzadqiel helps you to let go of anger and resentment and to forgive those "
    "who have hurt you, and yourself as well. He is also the angel of abundance and good "
    "fortune and opens the way to growth and prosperity. Call on him when you need "
    "compassion, comfort or a fresh start. He teaches you to give freely and to trust that "
    "what you need will be given to you.",
    // Gevurah: Kamael
    "Kamael is the archangel of Gevurah and the angel of strength, courage and justice. "
    "His name means he who sees God. He is a warrior angel who fights against injustice "
    "and protects the weak. Kamael gives you the courage to stand up for yourself and for "
    "what is right. He helps you to face conflict, to set clear boundaries and to cut away "
    "what is harmful in your life. Call on him when you feel weak, afraid or treated "
    "unfairly. He teaches you to use your strength wisely, with self control and without "
    "cruelty.",
    // Tiphereth: Raphael
    "Raphael is the archangel of Tiphereth and the angel of healing. His name means God "
    "heals. He watches over the health of body, mind and spirit and helps to restore "
    "balance where it has been lost. Raphael is also a guide and protector of travellers "
    "and he keeps them safe on their way. Call on him when you or someone you love is ill "
    "or in pain, or when you need to heal an old wound. He brings harmony, joy and a sense "
    "of wholeness. He teaches you to care for yourself and to bring healing to others.",
    // Netzach: Haniel
    "Haniel is the archangel of Netzach and the angel of joy, love and beauty. Her name "
    "means the grace of God. She watches over feelings, relationships and the arts. Haniel "
    "helps you to find harmony in your heart and to express your love openly and "
    "sincerely. She is linked with the planet Venus and with the cycles of the Moon, and "
    "she awakens your intuition and your sense of beauty. Call on her when you need "
    "confidence, poise or comfort in matters of the heart. She teaches you to enjoy life "
    "and to bring grace into everything you do.",
    // Hod: Michael
    "Michael is the archangel of Hod and the prince of the heavenly hosts. His name means "
    "who is like God. He is the leader of the angels and the great protector against evil "
    "and fear. Michael carries a sword of light that cuts through lies and illusion and "
    "reveals the truth. He helps you to think clearly, to speak honestly and to keep your "
    "promises. Call on him when you need protection, courage or direction in your life. He "
    "teaches you to be truthful and to stand up for what you believe in.",
    // Yesod: Gabriel
    "Gabriel is the archangel of Yesod and the messenger of God. His name means God is my "
    "strength. He brings messages from the divine to mankind, often through dreams and "
    "visions. Gabriel is the angel of new beginnings, birth and hope, and he watches over "
    "children and mothers. He helps you to understand your dreams and to trust your "
    "intuition. Call on him when you need guidance, when you must find the right words, or "
    "when you face a new start. He teaches you to listen to the voice within and to "
    "communicate with love.",
    // Malkhuth: Sandalphon
    "Sandalphon is the archangel of Malkhuth and the guardian of the earth. He is said to "
    "stand so tall that his feet touch the earth while his head reaches heaven. Sandalphon "
    "gathers the prayers of mankind and carries them up to God. He is also the angel of "
    "music, and he helps you to hear the harmony in all creation. Call on him when you "
    "need to feel grounded, safe and close to nature. He watches over the everyday world "
    "and blesses the work of your hands. He teaches you that the divine is present in the "
    "world around you.",
    // Da'at (no archangel)
    "",
};

}  // namespace sefirune::treeoflife
