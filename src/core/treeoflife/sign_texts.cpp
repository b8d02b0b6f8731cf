// Character sketches of the twelve sun signs, written to the reader, Aries .. Pisces.
#include "treeoflife/tree_texts.h"

namespace sefirune::treeoflife {

// Holds one second-person paragraph per sun sign, in the order Aries through Pisces that the
// comments mark. Each entry is a run of adjacent string literals that the compiler joins into one,
// so only the commas between entries keep the signs apart. Dropping one comma would merge two
// signs into a single entry and shift every later sign down one place. The views refer to string
// literals, which last for the whole program, so a view handed out from here never dangles.
const std::array<std::string_view, 12> kSignTexts = {
    // Aries
    "You are energetic, bold and full of enthusiasm. You are a natural leader and like to "
    "be the first to try something new. You are honest and direct, and you say what you "
    "think. You love a challenge and you do not give up easily. You act quickly and trust "
    "your instincts. You may be impatient and quick tempered at times, but your anger "
    "passes as fast as it comes. You are generous and protective towards the people you "
    "care about. You are competitive and like to win. You have plenty of courage and are "
    "not afraid of taking risks. You are independent and dislike being told what to do. "
    "You have a pioneering spirit and you inspire others with your drive and confidence.",
    // Taurus
    "You are patient, reliable and practical by nature. You are warm hearted and loyal to "
    "your friends and family. You love comfort, good food, music and beautiful things. You "
    "work steadily towards your goals and you finish what you start. You value security "
    "and you are careful with money. You are calm and not easily upset, but once you are "
    "angered you are hard to calm down. You may be stubborn and resist change. You are "
    "sensual and enjoy the pleasures of nature and the senses. You are dependable and "
    "others rely on your common sense. You are determined and persistent, and you seldom "
    "give up. You are faithful in love and expect the same loyalty in return.",
    // Gemini
    "You are curious, lively and quick witted. You have a sharp and versatile mind and you "
    "learn new things with ease. You love to talk, to read and to exchange ideas. You are "
    "charming and sociable and you make friends easily. You adapt quickly to new people "
    "and places. You may get bored with routine and you like variety in your life. You can "
    "do many things at once, though you may leave some of them unfinished. You may be "
    "restless and changeable in your moods. You have a youthful spirit and a good sense of "
    "humour. You are a clever communicator and you can see both sides of every question. "
    "You are inventive and full of fresh ideas.",
    // Cancer
    "You are caring, sensitive and deeply emotional. You love your home and your family "
    "and you feel safest among the people closest to you. You are protective and nurturing "
    "and you look after others with great devotion. You have a strong intuition and you "
    "sense what others feel. You have a good memory and you treasure the past. You may be "
    "moody and easily hurt, and you tend to withdraw into your shell when you feel "
    "threatened. You are loyal and faithful in your relationships. You are careful with "
    "money and like to save for the future. You are imaginative and sympathetic. You are "
    "tenacious and hold on to what you love. You make a warm and welcoming host.",
    // Leo
    "You are generous, warm hearted and full of life. You are confident and proud, and you "
    "like to be at the centre of attention. You are a born leader and others look up to "
    "you. You love drama, fun and romance. You are creative and you express yourself with "
    "flair. You are loyal and protective towards your friends and family. You may be vain "
    "or bossy at times and you do not like to be ignored. You are honest and open and you "
    "dislike anything mean or petty. You have a big heart and you enjoy making others "
    "happy. You are ambitious and you want to do things in a grand style. You are "
    "courageous and you face difficulties with dignity.",
    // Virgo
    "You are practical, modest and hard working. You have an eye for detail and you like "
    "everything to be in order. You are intelligent and analytical and you think things "
    "through carefully. You love to be useful and to help others. You are reliable and you "
    "do your work thoroughly. You may be critical of yourself and of others, and you tend "
    "to worry too much. You are shy and reserved at first, but you are a loyal and caring "
    "friend. You take good care of your health and your surroundings. You are honest and "
    "sincere. You have a clear and logical mind and you solve problems with patience. You "
    "seek perfection in all that you do.",
    // Libra
    "You are charming, diplomatic and easy going. You love harmony, peace and beauty in "
    "all its forms. You have a strong sense of fairness and justice and you always try to "
    "see both sides of a question. You are sociable and you enjoy the company of others. "
    "You are romantic and you value partnership and companionship. You are refined and "
    "have good taste in art, music and clothes. You may be indecisive and find it hard to "
    "make up your mind. You dislike conflict and you may give in to keep the peace. You "
    "are kind and considerate and you make a good mediator. You are idealistic and you "
    "believe in the good in people. You have a gentle and pleasant manner that wins you "
    "many friends.",
    // Scorpio
    "You are intense, passionate and determined. You have strong feelings, though you do "
    "not always show them. You are perceptive and you see through people and situations "
    "easily. You love mystery and you like to get to the bottom of things. You are loyal "
    "and devoted to those you trust, but you do not forgive betrayal. You may be jealous, "
    "secretive and possessive. You are resourceful and you have great willpower. You never "
    "give up once you have set your mind on something. You are brave and you face hard "
    "times with strength. You are magnetic and attractive to others. You have the power to "
    "transform yourself and to rise again after every loss.",
    // Sagittarius
    "You are very optimistic and spontaneous by nature. You are very sharp thinker and "
    "have a clear and analytical mind. You are quick and witty. You achieve your goals and "
    "need not be reminded about them. You love spending money on enjoyable things. Your "
    "happy-go-lucky- nature makes others cheerful. You may be short tempered too. You are "
    "intelligent and passionate about your work. You are not frightened by threats. You "
    "have a zest for life and want to live life to the fullest. You are strong willed and "
    "courageous.",
    // Capricorn
    "You are ambitious, disciplined and responsible. You are practical and realistic and "
    "you plan carefully for the future. You work hard and you are patient in reaching your "
    "goals. You respect tradition and you value order and authority. You are reliable and "
    "others trust you with important tasks. You may be reserved and serious, and you do "
    "not show your feelings easily. You have a dry sense of humour that surprises those "
    "who know you. You may be too cautious or pessimistic at times. You are careful with "
    "money and you build your security step by step. You are loyal and faithful to your "
    "family. You are persistent and you grow wiser and more successful with age.",
    // Aquarius
    "You are independent, original and forward looking. You have an inventive mind and you "
    "love new ideas. You are friendly and humane, and you care about the welfare of all "
    "people. You are a free spirit and you dislike being tied down. You think for yourself "
    "and you are not afraid to be different. You love freedom and you respect the freedom "
    "of others. You may be stubborn and detached at times, and you may seem cool to those "
    "who do not know you. You are honest and loyal to your friends. You are intelligent "
    "and you enjoy science, progress and change. You are idealistic and you want to make "
    "the world a better place. You have a vision of the future that inspires others.",
    // Pisces
    "You are gentle, compassionate and imaginative. You are very sensitive and you feel "
    "the moods of the people around you. You have a strong intuition and a rich inner "
    "life. You love music, art and poetry and you have a creative soul. You are kind and "
    "generous and you are always ready to help those in need. You may be dreamy and escape "
    "from the harsh facts of life. You may be too trusting and easily led by others. You "
    "are selfless and you often put others before yourself. You are spiritual and drawn to "
    "the mystical side of life. You are adaptable and you accept people as they are. You "
    "are romantic and you love with all your heart.",
};

}  // namespace sefirune::treeoflife
