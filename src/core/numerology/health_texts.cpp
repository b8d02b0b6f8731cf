// Health paragraphs of the numerology reading, one per health number 1 to 22.
#include "numerology/numerology_texts.h"

namespace sefirune::numerology {

// key 8, shared with key 18
constexpr std::string_view kHealth8 =
    "Not a very strong type of physical body is given by number eight. You may suffer from "
    "complaints of a lingering nature, and recovery from illness may be slow. The liver, the "
    "bowels and the blood need particular attention, and you may be troubled by rheumatism, "
    "stiffness of the joints and pains in the teeth and bones. Melancholy and a tendency to "
    "take life too seriously may also undermine your health. You should avoid heavy and rich "
    "food, especially meat in large quantities, and take plenty of vegetables and fresh "
    "fruit. Keep yourself warm in cold weather, take regular and moderate exercise, and make "
    "a point of finding some cheer and amusement in your daily life.";

// key 12, shared with key 15
constexpr std::string_view kHealth12 =
    "This is not a favorable number as far as health is concerned. You may suffer from a "
    "general weakness of the constitution and from a lack of resistance to infection, and "
    "you may be troubled by complaints of the feet, the circulation and the nervous system. "
    "Anxiety and a habit of sacrificing yourself for others may wear down your strength. You "
    "must learn to take proper care of yourself, and not to neglect minor ailments until "
    "they become serious. Eat simple and nourishing food at regular hours, avoid dampness "
    "and cold, and take enough sleep. Periods of rest and change of scene will do you good. "
    "Above all, keep your spirits up and do not give way to gloom.";

// The paragraph for health number k sits at index k - 1, so key 1 is index 0 and key 22 is index
// 21. The four shared keys point at the same two texts, so the 22 entries hold 20 distinct
// paragraphs.
const std::array<std::string_view, 22> kHealthTexts = {
    // key 1
    "As long as you do not become a victim to mental strain, unnecessary worries and undue "
    "pressures, number one indicates that general health conditions will be quite good and "
    "you will remain fit and fine.  Unnecessary worries and undue stress can adversely "
    "affect your nervous system which may lead to nervous disorders or nervous breakdown. "
    "Mental restlessness will mainly result from travel, especially in the countryside. But "
    "if you maintain a cheerful, happy and optimistic outlook towards life, you can enjoy "
    "good health and will be able to enjoy the social pleasures and other amenities of life.",
    // key 2
    "This number indicates that you will have a neat and fair compact form of physical body. "
    "Your health depends very much upon your state of mind, and you are likely to be "
    "sensitive to changes in your surroundings and in the weather. The stomach and the "
    "digestive organs are the weak points, and worry or emotional upsets may quickly show "
    "themselves as indigestion or loss of appetite. You should take light, simple and "
    "regular meals and avoid rich and heavy food. Plenty of fresh air, moderate exercise and "
    "restful sleep will keep you in good condition. Try to remain calm and cheerful, and do "
    "not brood over small troubles, for a peaceful mind is your best medicine.",
    // key 3
    "Ruled by number three, you will generally enjoy a sound constitution and a good measure "
    "of vitality. However, there is a tendency to overwork and to drive yourself too hard, "
    "which may lead to strain on the nerves and exhaustion. The liver, the blood and the "
    "skin need attention, and you may suffer from minor complaints arising from "
    "overindulgence at the table. Keep your diet plain and moderate, reduce sweet and fatty "
    "foods, and drink plenty of pure water. Regular exercise in the open air will be of "
    "great benefit. Make time for rest and relaxation, and do not let ambition rob you of "
    "sleep. A balanced routine will give you many years of good health.",
    // key 4
    "If your health number is four, you are likely to suffer from complaints that are "
    "difficult to diagnose and which may come and go without any clear reason. Your nervous "
    "system is delicate, and you may be troubled by headaches, pains in the back and periods "
    "of low spirits. Solitude and worry may make matters worse. You should avoid stimulants, "
    "strong tea and coffee, and highly spiced foods. A diet rich in fresh vegetables and "
    "fruit, and meals taken at regular hours, will help you greatly. Take sufficient rest "
    "and do not exhaust yourself with late nights. Cultivate cheerful company and a hopeful "
    "outlook, for your health improves whenever your mind is at ease.",
    // key 5
    "If you are a native with number five as your health number, your nervous system is your "
    "most sensitive point. You live at a quick pace and tend to use up your energy faster "
    "than you can restore it, so nervous exhaustion and sleeplessness may trouble you from "
    "time to time. Overwork and constant excitement should be avoided. Your diet ought to be "
    "light and nourishing, and you should take your meals at regular times rather than in a "
    "hurry. Rest and sleep are essential for you, and short holidays in quiet places will do "
    "you much good. Learn to relax and to slow down, and you will find that your natural "
    "vitality will carry you through life in good health.",
    // key 6
    "When emotional upsets occur, they are likely to affect your health more than any other "
    "cause, for under this number body and mind are closely bound together. Generally you "
    "have a sound constitution, but the throat, the nose, the lungs and the heart need care. "
    "You may also be inclined to put on weight if you indulge too freely in rich food and "
    "sweets. Keep your diet simple, take regular exercise and spend as much time as possible "
    "in the open air. Avoid quarrels and situations that disturb your peace of mind. "
    "Pleasant surroundings, music and the company of those you love will help keep you "
    "strong and well throughout life.",
    // key 7
    "A strong and wiry type of physical body is given by number seven, but your nervous "
    "system is sensitive and you may be easily affected by your surroundings. You tend to "
    "worry more than is necessary, and this can lead to restlessness, sleeplessness and "
    "digestive troubles. The skin may also be delicate. You should be careful about what you "
    "eat and drink, avoid drugs and stimulants, and keep to a simple and wholesome diet. "
    "Long walks, quiet surroundings and periods of rest will be most beneficial. Try not to "
    "shut yourself away from others too much, and keep a hopeful outlook, for cheerful "
    "company will do as much for your health as any medicine.",
    // key 8
    kHealth8,
    // key 9
    "A fairly strong type of body is ensured by number nine. You have plenty of energy and "
    "courage, but you are inclined to rush into things and may be subject to fevers, "
    "inflammations, accidents and cuts. Be especially careful when handling tools, fire and "
    "machinery, and when traveling at speed. Your temper may also affect your health, for "
    "anger and excitement raise the pressure of the blood. You should avoid strong drink, "
    "highly spiced dishes and too much red meat. Cooling foods, plenty of water and "
    "sufficient sleep will keep you in good health. Learn to control your impatience and "
    "take proper rest after periods of hard effort.",
    // key 10
    "Under the influence of this number, the native's nervous systems are likely to be "
    "highly strung, and you will be inclined to overtax your strength in the pursuit of your "
    "aims. The heart and the circulation need attention, and you may be troubled at times by "
    "palpitations, poor eyesight or pains in the back. You are usually able to recover "
    "quickly from illness, but you must not take this for granted. Avoid excess in eating "
    "and drinking, keep your working hours reasonable, and give yourself ample time for "
    "rest. Sunshine, fresh air and regular outdoor exercise will be of great value to you. A "
    "calm, contented outlook will help you to maintain good health.",
    // key 11
    "Number eleven is a peculiar number as far as health matters are concerned. Your nervous "
    "system is very sensitive, and you may feel the moods and troubles of others as if they "
    "were your own. This can lead to nervous tension, fatigue and complaints that are "
    "difficult to explain. You should avoid crowded and noisy places as much as you can, and "
    "take time every day for quiet and rest. Stimulants, drugs and alcohol should be avoided "
    "altogether. A light and pure diet with plenty of fruit and vegetables is recommended. "
    "Meditation, gentle exercise and restful sleep will restore your balance, and a hopeful "
    "and peaceful outlook will protect your health.",
    // key 12
    kHealth12,
    // key 13
    "The number thirteen gives you a strong type of physical body and a good deal of "
    "endurance, but you may be subject to sudden changes in health and to accidents. The "
    "bladder, the kidneys and the lower parts of the body need care, and you may suffer from "
    "chills if you do not protect yourself in cold weather. Overwork and worry should be "
    "avoided, as they can weaken your resistance. Keep your diet plain and wholesome, drink "
    "plenty of water, and avoid heavy meals late in the evening. Regular habits, sensible "
    "exercise and enough rest will help you to keep in good condition. A steady and cheerful "
    "outlook will see you through the changes of life.",
    // key 14
    "General good health can be maintained under number fourteen, provided that you do not "
    "overtax your nerves by restlessness and too much activity. You are fond of change and "
    "movement, and this may lead you to neglect regular meals and proper sleep. The nerves, "
    "the lungs and the digestion are the weaker points, and you may be troubled by coughs, "
    "colds and stomach upsets. Take your meals at fixed times, choose light and nourishing "
    "food, and avoid stimulants. Rest is very important for you, and you should learn to "
    "spend some quiet hours each day. Moderation in all things, fresh air and a balanced "
    "outlook will keep you fit and fine.",
    // key 15
    kHealth12,
    // key 16
    "Strong and muscular type physical body is given by number sixteen, but you may be "
    "subject to sudden illnesses and to accidents, especially falls. The head and the "
    "nervous system need care, and you may suffer from headaches and periods of nervous "
    "strain. You tend to keep your worries to yourself, and this inner tension may affect "
    "your health more than you realize. Avoid hazardous activities, be careful on stairs and "
    "heights, and do not drive yourself beyond your limits. A simple diet, regular sleep and "
    "quiet periods of relaxation are recommended. Share your troubles with someone you "
    "trust, and keep a calm and hopeful outlook.",
    // key 17
    "The number gives you a fairly strong type of physical body and a good capacity to "
    "recover from illness. You are patient and enduring, and you can carry heavy burdens "
    "without complaint. However, you may neglect your health while you are busy with your "
    "work, and this can lead to fatigue and to complaints of the legs, the circulation and "
    "the joints. Take care to keep warm and dry, and avoid sitting for long hours without "
    "movement. Your diet should be plain and nourishing, with plenty of fresh vegetables and "
    "fruit. Regular walks and a good night's sleep will be of great benefit, and a cheerful "
    "outlook will keep you in good health to an old age.",
    // key 18
    kHealth8,
    // key 19
    "A well-formed physical body is given by number nineteen. You will usually enjoy good "
    "health and plenty of vitality, and you have a natural power to recover from illness "
    "quickly. The heart, the spine and the eyes are the points that need some care, and you "
    "should avoid overexertion and exposure to great heat. There is a tendency toward "
    "overindulgence in rich food, so a moderate diet is advised. Sunlight, fresh air and "
    "regular outdoor exercise will strengthen you. Do not allow pride to keep you from "
    "taking rest when you need it. If you keep to sensible habits and a happy, confident "
    "outlook, you can expect a long and healthy life.",
    // key 20
    "Stomach and the abdominal regions are ruled over by this number. You may be subject to "
    "digestive troubles, especially when you are anxious or unsettled, and your health may "
    "vary with your moods. You are sensitive to the feelings of those around you, and a "
    "disturbed atmosphere at home or at work may affect your appetite and your sleep. Light "
    "and easily digested food, taken at regular hours, is recommended, and you should avoid "
    "rich, fried and heavily spiced dishes. Drink plenty of pure water. Quiet surroundings, "
    "sufficient rest and gentle exercise will help you greatly. Keep a peaceful and hopeful "
    "outlook, and do not take other people's troubles too much to heart.",
    // key 21
    "Number twenty-one is a number which is extremely strong and vital. You are blessed with "
    "a good constitution and a cheerful disposition, and you will usually enjoy good health "
    "throughout life. Any illness is likely to be of short duration. The throat, the kidneys "
    "and the skin are the points that may need some attention. Because you are fond of "
    "social pleasures, you may be inclined to overindulge in food and drink, so moderation "
    "is advised. Regular exercise, plenty of fresh air and a sensible diet with fresh fruit "
    "and vegetables will keep you in excellent condition. Take adequate rest after busy "
    "periods, and your natural vitality will remain with you into old age.",
    // key 22
    "The number twenty two shows that health conditions will not be strong during the early "
    "years of life, but that they will improve steadily as you grow older. You may be "
    "troubled by nervous complaints, weakness of the digestion and a tendency toward "
    "fatigue. Anxiety about the future may weaken your resistance. You should avoid overwork "
    "and excessive responsibility, and take care not to neglect small ailments. A diet of "
    "simple, nourishing food, regular hours and plenty of sleep are essential. Gentle "
    "exercise in the open air will build up your strength. Keep a hopeful and cheerful "
    "outlook, for your health will benefit greatly from a calm and contented mind.",
};

}  // namespace sefirune::numerology
