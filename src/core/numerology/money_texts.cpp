// Money paragraphs of the numerology reading, one per money number 1 to 22.
#include "numerology/numerology_texts.h"

namespace sefirune::numerology {

// The paragraph for money number k sits at index k - 1, so key 1 is index 0 and key 22 is index
// 21. Each of the 22 entries is its own paragraph, and none is shared between keys.
const std::array<std::string_view, 22> kMoneyTexts = {
    // key 1
    "If you are being ruled by money number 1, then it is indicative of the fact that you "
    "will be earning money from a number of sources. It may be through an intellectual "
    "source, a mental source or even as a result of traveling, transportation and other "
    "mechanical affairs. The influence of this number gives quite a large degree of "
    "adaptability. Yet it must be noted that you do not fritter away any gains that occur or "
    "any reserves that you create during the progressive periods. Always take intense care "
    "in signing any financial papers or making any sort of financial agreements and "
    "arrangements. And lastly, never make the mistake of taking too many things for granted.",
    // key 2
    "Number two indicates that although you are a spendthrift person by nature, you also "
    "possess a fine sense of the value of money when it comes to the welfare of your home "
    "and family. Your earnings will come mainly through partnerships, associations and "
    "dealings with the public, and in many cases through the help of a marriage partner or a "
    "close friend. You must guard against lending money too freely to those who flatter you, "
    "for such loans are seldom returned in full. Put aside a fixed portion of every gain, "
    "however small, and avoid speculation during periods when your feelings are unsettled. "
    "Patience rather than haste will bring you a comfortable position in the later part of "
    "life.",
    // key 3
    "Number three indicates that each and every opportunity that comes your way in financial "
    "matters should be weighed with care before it is accepted. You are likely to gain "
    "through education, writing, teaching and matters connected with law or religion, and "
    "your gains will often come through the good offices of people in authority. There is a "
    "tendency in you to be generous beyond your means, so you must learn to keep a careful "
    "account of your expenses. Long-term investments will suit you far better than quick "
    "speculation. Avoid standing surety for others, and do not allow pride to keep you from "
    "asking sound advice when a large sum is at stake.",
    // key 4
    "Being a native of number four, you will find that money comes to you in an irregular "
    "and unexpected manner, and that it has a way of going out just as suddenly as it came "
    "in. Unusual ventures, new inventions and modern lines of business may bring you good "
    "returns, but you must avoid gambling and every form of risky speculation, for losses "
    "under this number can be heavy. Keep your savings in safe and simple forms, and do not "
    "be tempted by schemes that promise quick riches. Be careful in your choice of partners "
    "and read every paper thoroughly before you sign it. Steady effort and a sensible budget "
    "will in time give you the security that you desire.",
    // key 5
    "Number five is considered to be a lucky number for financial matters, and you will "
    "generally be able to earn money quickly through your own wit and cleverness. Trade, "
    "commerce, travel, communications and dealings that require quick thinking are "
    "especially favored. However, your restless nature may tempt you to chase too many "
    "schemes at the same time, and this can scatter your resources. Learn to finish one "
    "undertaking before you begin another. Speculation may give you some success, but only "
    "if you set a firm limit on what you are willing to lose. Keep a reserve for lean "
    "periods and never allow easy gains to make you careless about your expenses.",
    // key 6
    "Number six exerts a helpful influence on financial matters, and you will usually find "
    "that money comes to you through pleasant and harmonious channels. Occupations connected "
    "with art, music, beauty, decoration, luxury goods and the comforts of the home are "
    "particularly favored. You may also benefit through your family, through marriage or "
    "through the goodwill of friends. Your chief weakness is a love of comfort and fine "
    "things, which may lead you to spend more than is wise. Make it a habit to save "
    "regularly, and avoid buying on credit. Partnerships with trustworthy people will prove "
    "profitable, but do not mix friendship and business without a clear agreement.",
    // key 7
    "If seen from a general perspective, number seven is not a very favorable number as far "
    "as the accumulation of wealth is concerned. Your interests lean more toward ideas, "
    "study and the inner life than toward material gain, and you may be rather careless "
    "about practical matters. Gains may come through travel, the sea, foreign connections, "
    "research or occupations of an unusual character. You should be very careful in money "
    "dealings with others, since there is a risk of deception or misunderstanding. Keep your "
    "affairs in order, consult a reliable advisor before making investments, and avoid "
    "speculation based on hunches alone. Modest but steady savings will serve you well.",
    // key 8
    "Number eight shows that financial matters will require a great deal of effort and "
    "patience on your part. Success will come, but usually only after delays, obstacles and "
    "a long period of hard work. You have the ability to manage large affairs and may gain "
    "through land, property, mining, agriculture and old established concerns. Heavy "
    "responsibilities may fall upon your shoulders, and at times you may feel that your "
    "rewards do not match your labor. Do not lose heart, for the later years generally bring "
    "stability and solid gains. Avoid borrowing, keep clear of doubtful speculation, and "
    "build your reserves slowly and carefully. Thrift is your best friend under this number.",
    // key 9
    "Number nine indicates that most of your hopes regarding financial matters can be "
    "fulfilled if you are prepared to work for them with energy and courage. You are a "
    "person of action, and you may earn money through enterprises that call for boldness, "
    "leadership and quick decision. Occupations connected with engineering, the armed "
    "services, surgery, sport and machinery are favored. Yet your impulsive nature may lead "
    "you into hasty decisions and sudden expenses. Quarrels with partners or associates over "
    "money are possible, so make every arrangement clear in writing. Control your temper in "
    "business dealings, guard against rash speculation, and put something aside whenever "
    "fortune smiles on you.",
    // key 10
    "Number ten signifies sudden and abrupt gains and losses. Your financial life is likely "
    "to pass through many ups and downs, and periods of plenty may be followed by periods of "
    "want without much warning. It is therefore very important that you save during good "
    "times and do not count upon any gain until it is actually in your hands. You have the "
    "capacity to rise in the world through your own efforts and through the favor of people "
    "in high places, but pride and overconfidence can undo much of your work. Avoid gambling "
    "and lotteries, keep your promises in business, and be careful whom you trust with your "
    "money. A balanced and cautious approach will carry you safely through.",
    // key 11
    "Eleven is all over a peculiar number when it comes to financial matters. You may "
    "receive money from hidden or unexpected sources, and you may also suffer losses through "
    "deceit, treachery or the dishonesty of people you have trusted. Your intuition is "
    "strong, and at times it will guide you correctly, but you should not rely upon it "
    "alone. Gains may come through spiritual, artistic or humanitarian work, and through "
    "associations and societies. Be very cautious about signing documents, lending money or "
    "entering into partnerships without careful inquiry. Keep your plans to yourself until "
    "they are complete, and always hold some reserve against sudden and unforeseen demands.",
    // key 12
    "Some fluctuations in income as well as expenses are indicated by this number, and you "
    "will need to keep a watchful eye on both. There may be times when you are called upon "
    "to sacrifice your own interests for the sake of others, and you may feel that you are "
    "being used by those around you. Financial success will come more readily through "
    "service, social work and occupations where you deal with the public than through "
    "speculation. Do not allow sympathy to cloud your judgment when others ask you for "
    "money. Make a budget and keep to it, avoid debts, and think twice before any large "
    "purchase. Caution will protect you from many of the disappointments of this number.",
    // key 13
    "Number thirteen indicates that each and every opportunity in financial matters must be "
    "examined with great care, for this number brings changes and upheavals that can either "
    "raise you or set you back. Old ways of earning may come to an end, and new ones will "
    "have to be found. You have the power to rebuild after a setback, and your determination "
    "will often carry you through difficult periods. Land, building and occupations "
    "requiring steady, methodical labor are favored. Avoid sudden and speculative ventures, "
    "and do not be hasty in changing your occupation. Keep a careful watch over your savings "
    "and never take the advice of strangers in matters of money.",
    // key 14
    "Here benefits can be derived through activities connected with trade, travel, "
    "communication and dealings with the public. Number fourteen gives you a quick mind and "
    "the ability to make money by seizing chances as they arise. However, it also brings "
    "risks through speculation, gambling and the unreliable promises of others. You may find "
    "that your finances change frequently, and that you must adapt quickly to new "
    "conditions. Take advice from people of proven experience before making important "
    "investments. Beware of partners who are too eager, and do not sign any agreement in "
    "haste. If you follow a path of moderation and caution, this number can bring you a good "
    "measure of prosperity.",
    // key 15
    "The number fifteen denotes good fortune in financial matters, particularly through the "
    "help and favor of other people. You have a charming and persuasive manner, and you can "
    "often obtain gifts, favors and financial assistance from those around you. Occupations "
    "connected with art, music, entertainment and the pleasures of life are favored. There "
    "is, however, a danger that you may become too fond of luxury and easy living, and this "
    "may cause you to spend more than you earn. Keep a firm hand on your expenses, and do "
    "not let others lead you into doubtful dealings. Save a regular portion of your income, "
    "and your comfortable position will remain secure.",
    // key 16
    "Number sixteen gives you the capacity to work hard and long for the things that you "
    "desire, but it also warns of sudden falls and unexpected reverses. You may build up "
    "your position carefully over the years, only to see part of it shaken by circumstances "
    "beyond your control. For this reason you should never place all your savings in a "
    "single venture. Spread your resources wisely and keep a good reserve. Avoid "
    "overconfidence and be cautious about plans that seem too perfect. Gains may come "
    "through study, research and specialized knowledge. Check all financial documents with "
    "great care and be wary of partners whose motives you do not fully understand.",
    // key 17
    "Being a native of number seventeen, you are likely to rise above early difficulties and "
    "establish yourself firmly in financial matters. This is a number of hope and lasting "
    "reputation, and your name may come to be associated with reliable and honest dealings. "
    "Gains may come through intellectual work, writing, science and public life. You are "
    "patient and determined, and your efforts will in time bring solid rewards. "
    "Nevertheless, you must not neglect small details, for carelessness can lead to losses "
    "that could easily have been avoided. Keep your accounts in good order, save steadily, "
    "and do not allow success in one area to tempt you into reckless risks in another.",
    // key 18
    "Number eighteen will stimulate your imaginative power, and you may find many new and "
    "original ideas for earning money. Yet this number also brings a tendency toward "
    "quarrels, disputes and conflicts in financial matters, and you may be deceived by "
    "people who pretend to be your friends. You must keep a clear head and separate your "
    "dreams from the facts. Be very careful with contracts and legal documents, and avoid "
    "lending money to relatives or associates. Speculation under this number is dangerous "
    "and should be avoided. If you concentrate on steady work and keep your affairs private, "
    "you can turn your imagination into a lasting source of income.",
    // key 19
    "Number nineteen is an ambitious number. It promises success, honor and prosperity, and "
    "you are likely to reach a good position in life through your own efforts and talents. "
    "You may gain through positions of authority, government service, management and "
    "enterprises that you direct yourself. Your self-confidence will win the trust of "
    "others, and people will be willing to support your plans. Do, however, take care that "
    "pride does not lead you into extravagant display or needless expense. Make generous "
    "provision for the future, keep some of your gains in safe and secure forms, and do not "
    "take on burdens that belong to others. Your financial prospects are bright.",
    // key 20
    "Twenty is a helpful number in financial matters, though it brings its rewards through "
    "awakening and renewal rather than through sudden luck. You may find that new plans and "
    "fresh starts bring gains later in life, often after a period of reflection. Occupations "
    "connected with public service, advice, healing and the welfare of others are favored. "
    "You should avoid being too idealistic when money is concerned, for others may take "
    "advantage of your good nature. Keep careful records, save regularly, and avoid "
    "speculation. Partnerships will succeed only if each party's share of the work and the "
    "profit is set down clearly at the start. Be patient, and your efforts will be rewarded.",
    // key 21
    "Number twenty-one is one of the fortunate numbers for financial matters. It promises "
    "advancement, honors and a steady rise in prosperity, particularly in the second half of "
    "life. You will often be rewarded for your past efforts, and delayed payments or "
    "long-awaited gains may reach you at the right moment. Business, travel and dealings "
    "with people in distant places are favored. Although the outlook is bright, you should "
    "not become complacent or careless. Take care when signing financial documents, keep a "
    "reserve for sudden changes, and do not let success make you too generous with those who "
    "may not repay you. With sensible management, your financial position can become very "
    "secure.",
    // key 22
    "The number twenty two is a somewhat contrary number as far as financial matters are "
    "concerned. It can bring you large plans and great ambitions, but also the risk of being "
    "misled by false hopes and the flattery of others. You may work hard to build something "
    "of lasting value, only to find that other people's mistakes or your own overconfidence "
    "set you back. Check every agreement carefully, avoid gambling and wild speculation, and "
    "do not trust anyone with your savings without good reason. Practical and down-to-earth "
    "work will bring better results than grand schemes. Save steadily, live within your "
    "means, and you will be protected from the worst effects of this number.",
};

}  // namespace sefirune::numerology
