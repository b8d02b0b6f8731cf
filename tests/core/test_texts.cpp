// The long paragraphs of every reading: how many there are, their lengths, their openings,
// the quoted examples word for word, and that each is one line of Windows-1252 text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "numerology/numerology.h"
#include "numerology/numerology_texts.h"
#include "runes/rune_texts.h"
#include "runes/runes.h"
#include "tarot/card_texts.h"
#include "tarot/tarot.h"
#include "treeoflife/tree_of_life.h"
#include "treeoflife/tree_texts.h"

namespace {

namespace num = sefirune::numerology;
namespace tol = sefirune::treeoflife;
namespace tarot = sefirune::tarot;
namespace runes = sefirune::runes;

// The first offending character of a text that the code page cannot show as plain prose
// (malformed UTF-8, a control character or line break, or a character outside
// Windows-1252), or npos when the text is clean.
std::size_t FirstNonProseChar(std::string_view text) {
    // Byte offset into the text. NextCodePoint reads one character from here and moves pos past
    // it.
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Saved before the read so that the returned offset is the first byte of the offending
        // character, which the test then prints with substr; for "A\x01" the result is 1.
        const std::size_t at = pos;
        const char32_t cp = sefirune::NextCodePoint(text, pos);
        // Rejects the replacement character whatever its source, every C0 control below the blank
        // (tab and line breaks included), DEL, and the C1 range 0x80 to 0x9F.
        if (cp == 0xFFFD || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return at;
        // The optional is tested for emptiness here so that the dereference on the next line
        // always has a byte to read.
        if (!sefirune::Cp1252FromCodePoint(cp)) return at;
        // The five bytes the code page leaves undefined are not text either.
        const auto byte = *sefirune::Cp1252FromCodePoint(cp);
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) {
            return at;
        }
    }
    // npos means every character passed all three checks.
    return std::string_view::npos;
}

// Counts characters rather than bytes, so a letter stored as two UTF-8 bytes counts once against a
// table's length limits.
std::size_t Length(std::string_view text) {
    return sefirune::CodePointCount(text);
}

// Copies a fixed-size array of views into a vector, so tables of different sizes fit the one
// TextTable type.
template <std::size_t N>
std::vector<std::string_view> Of(const std::array<std::string_view, N>& texts) {
    return {texts.begin(), texts.end()};
}

// One parameter of the LongTexts suite: a named list of paragraphs, how many it must hold, and the
// inclusive range of lengths, in characters, that each must fall within.
struct TextTable {
    const char* label;
    std::vector<std::string_view> texts;
    std::size_t count;
    std::size_t minLength;
    std::size_t maxLength;

    // Names the parameter in test output by its label.
    friend void PrintTo(const TextTable& c, std::ostream* os) { *os << c.label; }
};

std::vector<TextTable> AllTables() {
    std::vector<std::string_view> angels;
    // Diagram indexes 1 to 9 belong to the spheres numbered 2 to 10, each of which has an
    // archangel (see the angel test below); slot 0 is left out.
    for (std::size_t i = 1; i <= 9; ++i) angels.push_back(tol::kAngelTexts[i]);
    auto sephirahCards = Of(tarot::kSephirahCardMeanings);
    // The Sevens' second text is checked along with the group meanings: nine plus one gives the
    // count of 10 below.
    sephirahCards.push_back(tarot::kSevensSecondMeaning);
    // Limits are counted in characters by Length. The health table holds 22 entries, two of which
    // repeat others, and the duplicate test allows for that.
    return {
        {"MoneyTexts", Of(num::kMoneyTexts), 22, 438, 854},
        {"HealthTexts", Of(num::kHealthTexts), 22, 433, 797},
        {"SignTexts", Of(tol::kSignTexts), 12, 515, 883},
        {"SphereTexts", Of(tol::kSphereTexts), 11, 537, 831},
        {"AngelTexts", angels, 9, 411, 635},
        {"PathTexts", Of(tol::kPathTexts), 12, 310, 454},
        {"PathCardMeanings", Of(tarot::kPathCardMeanings), 12, 120, 310},
        {"SephirahCardMeanings", sephirahCards, 10, 120, 310},
        {"RuneMeanings", Of(runes::kRuneMeanings), 12, 230, 660},
    };
}

class LongTexts : public testing::TestWithParam<TextTable> {};

TEST_P(LongTexts, CountAndLengthRange) {
    const auto& table = GetParam();
    // An assertion, so a wrong count ends the test before the per-item checks report misleading
    // indexes.
    ASSERT_EQ(table.texts.size(), table.count);
    for (std::size_t i = 0; i < table.texts.size(); ++i) {
        const auto n = Length(table.texts[i]);
        // Each failure names the table and the index, such as "PathTexts[3]".
        EXPECT_GE(n, table.minLength) << table.label << "[" << i << "]";
        EXPECT_LE(n, table.maxLength) << table.label << "[" << i << "]";
    }
}

TEST_P(LongTexts, OneParagraphOfWindows1252Prose) {
    for (std::size_t i = 0; i < GetParam().texts.size(); ++i) {
        const auto text = GetParam().texts[i];
        // npos on success, otherwise the byte offset of the first bad character.
        const auto bad = FirstNonProseChar(text);
        EXPECT_EQ(bad, std::string_view::npos)
            << GetParam().label << "[" << i << "] at " << bad << ": "
            << text.substr(bad == std::string_view::npos ? 0 : bad, 12);
        // The empty check comes first, so front and back, which need a character, are only read
        // from a non-empty text.
        EXPECT_FALSE(text.empty() || text.front() == ' ' || text.back() == ' ')
            << GetParam().label << "[" << i << "] has surrounding blanks";
    }
}

TEST_P(LongTexts, NoTwoKeysShareAParagraph) {
    const auto& texts = GetParam().texts;
    // A set keeps one copy of each paragraph, so its size falls short of the list's size by the
    // number of repeats.
    std::set<std::string_view> distinct(texts.begin(), texts.end());
    // Health 15 and 18 repeat 12 and 8; every other paragraph is its own.
    const std::size_t aliases = std::string_view(GetParam().label) == "HealthTexts" ? 2 : 0;
    // For HealthTexts, 22 paragraphs with two repeats give 20 distinct ones.
    EXPECT_EQ(distinct.size(), texts.size() - aliases);
}

// Test names come from the labels, so a failure reads, for example, as
// All/LongTexts.CountAndLengthRange/HealthTexts.
INSTANTIATE_TEST_SUITE_P(All, LongTexts, testing::ValuesIn(AllTables()),
                         [](const auto& tp) { return std::string(tp.param.label); });

bool StartsWith(std::string_view text, std::string_view opening) {
    // substr clamps the length to the text, so an opening longer than the text compares unequal
    // instead of reading past its end.
    return text.substr(0, opening.size()) == opening;
}

// ---- Numerology ----

TEST(MoneyTexts, Openings) {
    // Element k-1 is the expected start of the paragraph for money number k.
    const std::array<std::string_view, 22> kOpenings = {
        "If you are being ruled by money number 1",
        "Number two indicates that although you are a spendthrift person",
        "Number three indicates that each and every opportunity",
        "Being a native of number four",
        "Number five is considered to be a lucky number",
        "Number six exerts a helpful influence",
        "If seen from a general perspective, number seven",
        "Number eight shows that financial matters",
        "Number nine indicates that most of your hopes",
        "Number ten signifies sudden and abrupt gains and losses.",
        "Eleven is all over a peculiar number",
        "Some fluctuations in income as well as expenses",
        "Number thirteen indicates that each and every opportunity",
        "Here benefits can be derived through activities",
        "The number fifteen denotes",
        "Number sixteen gives you the capacity to work hard",
        "Being a native of number seventeen",
        "Number eighteen will stimulate your imaginative power",
        "Number nineteen is an ambitious number.",
        "Twenty is a helpful number",
        "Number twenty-one is one of the fortunate numbers for financial matters.",
        "The number twenty two is a somewhat contrary number"};
    for (int key = 1; key <= 22; ++key) {
        // MoneyText takes keys 1 to 22. An empty result for any of them stops the test before the
        // value is dereferenced.
        const auto text = num::MoneyText(key);
        ASSERT_TRUE(text.has_value()) << key;
        EXPECT_TRUE(StartsWith(*text, kOpenings[key - 1]))
            << "key " << key << ": " << text->substr(0, 70);
    }
}

TEST(MoneyTexts, KeyOneInFull) {
    // The optional result compares directly with the literal; it is equal only when it holds a
    // value with exactly this text.
    EXPECT_EQ(num::MoneyText(1),
              "If you are being ruled by money number 1, then it is indicative of the fact that "
              "you will be earning money from a number of sources. It may be through an "
              "intellectual source, a mental source or even as a result of traveling, "
              "transportation and other mechanical affairs. The influence of this number gives "
              "quite a large degree of adaptability. Yet it must be noted that you do not "
              "fritter away any gains that occur or any reserves that you create during the "
              "progressive periods. Always take intense care in signing any financial papers or "
              "making any sort of financial agreements and arrangements. And lastly, never make "
              "the mistake of taking too many things for granted.");
}

TEST(HealthTexts, Openings) {
    // Keys 15 and 18 repeat the openings of 12 and 8 because their paragraphs are the same text.
    const std::array<std::string_view, 22> kOpenings = {
        "As long as you do not become a victim to mental strain",
        "This number indicates that you will have a neat and fair compact form of physical "
        "body.",
        "Ruled by number three",
        "If your health number is four",
        "If you are a native with number five as your health number",
        "When emotional upsets occur",
        "A strong and wiry type of physical body",
        "Not a very strong type of physical body is given by number eight.",
        "A fairly strong type of body is ensured by number nine.",
        "Under the influence of this number, the native's nervous systems",
        "Number eleven is a peculiar number",
        "This is not a favorable number as far as health is concerned.",
        "The number thirteen gives you a strong type of physical body",
        "General good health can be maintained",
        "This is not a favorable number as far as health is concerned.",  // as 12
        "Strong and muscular type physical body",
        "The number gives you a fairly strong type of physical body",
        "Not a very strong type of physical body is given by number eight.",  // as 8
        "A well-formed physical body is given by number nineteen.",
        "Stomach and the abdominal regions are ruled over by this number.",
        "Number twenty-one is a number which is extremely strong and vital.",
        "The number twenty two shows that health conditions will not be strong during the "
        "early years of life"};
    for (int key = 1; key <= 22; ++key) {
        const auto text = num::HealthText(key);
        ASSERT_TRUE(text.has_value()) << key;
        EXPECT_TRUE(StartsWith(*text, kOpenings[key - 1]))
            << "key " << key << ": " << text->substr(0, 70);
    }
    // Zero-based indexes: element 14 is key 15, element 11 is key 12, element 17 is key 18 and
    // element 7 is key 8.
    EXPECT_EQ(num::kHealthTexts[14], num::kHealthTexts[11]);
    EXPECT_EQ(num::kHealthTexts[17], num::kHealthTexts[7]);
}

TEST(HealthTexts, KeyOneInFull) {
    // The double blank after "fine." is part of the expected text and must match exactly.
    EXPECT_EQ(num::HealthText(1),
              "As long as you do not become a victim to mental strain, unnecessary worries and "
              "undue pressures, number one indicates that general health conditions will be "
              "quite good and you will remain fit and fine.  Unnecessary worries and undue "
              "stress can adversely affect your nervous system which may lead to nervous "
              "disorders or nervous breakdown. Mental restlessness will mainly result from "
              "travel, especially in the countryside. But if you maintain a cheerful, happy and "
              "optimistic outlook towards life, you can enjoy good health and will be able to "
              "enjoy the social pleasures and other amenities of life.");
}

// ---- Tree of Life ----

TEST(SignTexts, SecondPersonSketchForEachSign) {
    for (std::size_t i = 0; i < tol::kSignCount; ++i) {
        // Each sign's description in kSunSigns must be the same text as the matching paragraph in
        // kSignTexts, both in sign order.
        EXPECT_EQ(tol::kSunSigns[i].SignDesc, tol::kSignTexts[i]) << i;
        // Either test is enough: "Your" at the start passes the first, and any " you", " your" or
        // " yourself" inside passes the second.
        EXPECT_TRUE(StartsWith(tol::kSignTexts[i], "You") ||
                    tol::kSignTexts[i].find(" you") != std::string_view::npos)
            << tol::kSunSigns[i].SignName;
    }
}

TEST(SignTexts, SagittariusInFull) {
    // Reads the sign table's description rather than kSignTexts, so the sign table itself must
    // hold this exact paragraph.
    EXPECT_EQ(tol::SignInfo(tol::SunSign::Sagittarius).SignDesc,
              "You are very optimistic and spontaneous by nature. You are very sharp thinker and "
              "have a clear and analytical mind. You are quick and witty. You achieve your goals "
              "and need not be reminded about them. You love spending money on enjoyable "
              "things. Your happy-go-lucky- nature makes others cheerful. You may be short "
              "tempered too. You are intelligent and passionate about your work. You are not "
              "frightened by threats. You have a zest for life and want to live life to the "
              "fullest. You are strong willed and courageous.");
}

TEST(SphereTexts, OpenWithTheSphereAndItsPlace) {
    // Ordinals for numbers 1 to 10; Daat has number 0 and is checked on its own further down.
    const std::array<std::string_view, 10> kOrdinals = {"1st", "2nd", "3rd", "4th", "5th",
                                                        "6th", "7th", "8th", "9th", "10th"};
    for (int n = 1; n <= 10; ++n) {
        const auto* sphere = tol::SephirahByNumber(n);
        ASSERT_NE(sphere, nullptr);
        // For n = 4 this builds "Chesed occupies the 4th position in the Tree of Life", which the
        // check after the loop extends to the full first sentence.
        const std::string opening = std::string(sphere->SphereName) + " occupies the " +
                                    std::string(kOrdinals[n - 1]) + " position in the Tree of Life";
        // On failure, the first 70 characters show how the paragraph really begins.
        EXPECT_TRUE(StartsWith(sphere->SphereDesc, opening)) << sphere->SphereDesc.substr(0, 70);
    }
    EXPECT_TRUE(StartsWith(tol::SephirahByName("Chesed")->SphereDesc,
                           "Chesed occupies the 4th position in the Tree of Life and is "
                           "associated with love and kindness."));
    // Daat has no place number, so its paragraph opens differently. The sphere is found by the
    // name "Daat", while the text spells it "Da'at".
    EXPECT_TRUE(StartsWith(tol::SephirahByName("Daat")->SphereDesc,
                           "Da'at is an invisible sphere that occupies the position between "
                           "Tiferet and Keter."));
}

TEST(AngelTexts, NameTheirArchangelAndKeterAndDaatHaveNone) {
    // Numbers 2 to 10 are the spheres with an archangel; Keter and Daat are checked for empty
    // texts after the loop.
    for (int n = 2; n <= 10; ++n) {
        const auto* sphere = tol::SephirahByNumber(n);
        // Hod's archangel is listed as "Micheal"; the paragraph introduces Michael.
        const std::string_view name =
            sphere->SphereName == "Hod" ? std::string_view("Michael") : sphere->Archangel;
        EXPECT_NE(sphere->AngelDesc.find(name), std::string_view::npos) << sphere->SphereName;
        // The sphere's angel text must be the kAngelTexts entry at its diagram index, the same
        // slots 1 to 9 that the length table takes.
        EXPECT_EQ(sphere->AngelDesc, tol::kAngelTexts[sphere->DiagramIndex]);
    }
    EXPECT_EQ(tol::SephirahByName("Keter")->AngelDesc, "");
    EXPECT_EQ(tol::SephirahByName("Daat")->AngelDesc, "");
}

TEST(PathTexts, OpenWithTheirTheme) {
    // Openings in sign order, Aries to Pisces. Cancer's, the fourth, starts with its path number
    // instead of "This is the path of".
    const std::array<std::string_view, 12> kOpenings = {
        "This is the path of civilization",
        "This is the path of grace and compassion",
        "This is the path of all Lovers",
        "Path # 18 is the path that is related to home, family, hospitality and security.",
        "This is the path of creativity",
        "This is the path of purification",
        "This is the path of justice",
        "This is the path of intimacy",
        "This is the path of alchemy",
        "This is the path of practicality",
        "This is the path of righteousness",
        "This is the path of the mystiques"};
    for (std::size_t i = 0; i < tol::kSignCount; ++i) {
        // kTreePaths is read in sign order, so element i is the path of the i-th sign.
        const auto& path = tol::kTreePaths[i];
        EXPECT_EQ(path.PathDesc, tol::kPathTexts[i]);
        EXPECT_TRUE(StartsWith(path.PathDesc, kOpenings[i])) << path.PathName;
    }
}

TEST(PathTexts, SamekhInFull) {
    // Sagittarius reaches Samekh through PathFor, which ties the sign to this paragraph.
    EXPECT_EQ(tol::PathFor(tol::SunSign::Sagittarius).PathDesc,
              "This is the path of alchemy. This particular road blends all the four elements "
              "and thus produces perfection within you. The path demands an optimistic outlook "
              "towards life and you need to overcome all your obstacles and difficulties with "
              "full confidence. This is the path of new beginnings and new initiatives.");
}

// ---- Tarot ----

// Sentences end with '.', '!' or '?' followed by a blank or the end of the text.
int SentenceCount(std::string_view text) {
    // A mark counts only when a blank or the text's end follows it, so "3.5" adds nothing and
    // "Wait... now" adds one, for the last dot.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) {
            ++count;
        }
    }
    return count;
}

TEST(CardMeanings, ThreeToSixSentencesInTheSecondPerson) {
    // Path meanings, group meanings and The Sevens' second text are all held to the same sentence
    // range.
    std::vector<std::string_view> all = Of(tarot::kPathCardMeanings);
    all.insert(all.end(), tarot::kSephirahCardMeanings.begin(), tarot::kSephirahCardMeanings.end());
    all.push_back(tarot::kSevensSecondMeaning);
    for (const auto text : all) {
        const int sentences = SentenceCount(text);
        EXPECT_GE(sentences, 3) << text;
        EXPECT_LE(sentences, 6) << text;
        std::string lower(text);
        // The cast to unsigned char keeps bytes at or above 0x80 in UTF-8 text from reaching
        // std::tolower as negative values, which is undefined.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Lowercasing first lets "You" and "Your" at the start of a sentence count as well.
        EXPECT_NE(lower.find("you"), std::string::npos) << text;
    }
}

TEST(CardMeanings, QuotedCardsInFull) {
    // The cast uses the enum's value as the table index, so kPathCards must follow sign order.
    EXPECT_EQ(tarot::kPathCards[static_cast<std::size_t>(tol::SunSign::Pisces)].Meaning,
              "Your intuitiveness is at its peak now. Do not start any new ventures. People may "
              "be very emotional but do not become like one of them. You tend to spend more "
              "time in illusions and in an unconscious state or daze. You may not be taking the "
              "right decisions.");
    EXPECT_EQ(tarot::kSephirahCards[0].Meaning,
              "You may be prejudiced and unyielding. You may not understand the difficulties of "
              "others. You may be intolerant and severe.");
    // The second text of The Sevens must be a paragraph of its own, not a copy of the sixth group
    // meaning.
    EXPECT_NE(tarot::kSevensSecondMeaning, tarot::kSephirahCardMeanings[5]);
}

// ---- Runes ----

TEST(RuneMeanings, QuotedRunesInFull) {
    // RuneForSunSign maps each sign to one stone; these two meanings are quoted in full.
    EXPECT_EQ(runes::RuneForSunSign(tol::SunSign::Gemini).Meaning,
              "This is the 'horse' rune. It indicates change and relocation. It also refers to "
              "your means of conveyance or a trip. This may also mean restless and need to keep "
              "changing surroundings. Do not act in haste and take incorrect decisions.");
    EXPECT_EQ(runes::RuneForSunSign(tol::SunSign::Capricorn).Meaning,
              "This is the 'need' rune. It also is a negative omen. It announces upcoming "
              "trouble. It may also signify getting something that one wants but doesn't need. "
              "There may also be some friction in your relationships. But it also helps you "
              "overcome mental obstacles and come out stronger");
    // Each stone's meaning must equal the text at the same index in kRuneMeanings, so both tables
    // keep one order.
    for (std::size_t i = 0; i < runes::kRuneStones.size(); ++i) {
        EXPECT_EQ(runes::kRuneStones[i].Meaning, runes::kRuneMeanings[i]);
    }
}

}  // namespace
