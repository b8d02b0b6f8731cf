// The tarot cards of the paths and spheres, their pictures, and the reading of each sign.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "tarot/card_texts.h"
#include "tarot/tarot.h"
#include "treeoflife/tree_of_life.h"

namespace {

namespace tol = sefirune::treeoflife;
namespace tarot = sefirune::tarot;
using tarot::CardPosition;
using tol::SunSign;

// One expected row per sign: the path card's name and its picture number, counted from 1, which
// indexes kPathCardPictureKeys after subtracting one.
struct PathCardRow {
    SunSign sign;
    const char* card;
    int picture;
};

// Rows follow sign order from Aries to Pisces. Each picture number is a position in the
// alphabetical key list checked below, so Death, which sorts first, has picture 1, and The
// Emperor, seventh, has picture 7.
constexpr PathCardRow kPathCardRows[] = {
    {SunSign::Aries, "The Emperor", 7},      {SunSign::Taurus, "The Hierophant", 9},
    {SunSign::Gemini, "The Lovers", 10},     {SunSign::Cancer, "The Chariot", 5},
    {SunSign::Leo, "Strength", 3},           {SunSign::Virgo, "The Hermit", 8},
    {SunSign::Libra, "Justice", 2},          {SunSign::Scorpio, "Death", 1},
    {SunSign::Sagittarius, "Temperance", 4}, {SunSign::Capricorn, "The Devil", 6},
    {SunSign::Aquarius, "The Star", 12},     {SunSign::Pisces, "The Moon", 11},
};

TEST(PathCards, OnePerPathWithItsPicture) {
    for (const auto& row : kPathCardRows) {
        // Each sign reaches its card through its path: PathFor and PathCardFor both return
        // references into their tables.
        const auto& path = tol::PathFor(row.sign);
        const auto& card = tarot::PathCardFor(path);
        EXPECT_EQ(card.CardName, row.card);
        // Ties the tarot table to the tree table: the card's name must match the name the path
        // itself lists as its tarot correspondence.
        EXPECT_EQ(card.CardName, path.TarotCorrespondence);
        EXPECT_EQ(card.PictureIndex, row.picture) << row.card;
        // Aries has picture 7, so its key is element 6 of the list, which must be the card's own
        // name.
        EXPECT_EQ(tarot::kPathCardPictureKeys[row.picture - 1], row.card);
        // Path cards carry no second text, which is why CardMeaningAt falls back to the first one
        // below.
        EXPECT_EQ(card.SecondMeaning, "");
        // A path card has one position; asking for the second still gives its meaning.
        EXPECT_EQ(tarot::CardMeaningAt(card, CardPosition::Second), card.Meaning);
    }
}

TEST(PathCards, PictureListIsInAlphabeticalOrderOfNames) {
    // Names sorted in plain byte order; indexes 0 to 11 here are pictures 1 to 12 in the rows
    // above.
    const std::array<std::string_view, 12> kKeys = {
        "Death",       "Justice",    "Strength",       "Temperance", "The Chariot", "The Devil",
        "The Emperor", "The Hermit", "The Hierophant", "The Lovers", "The Moon",    "The Star"};
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        EXPECT_EQ(tarot::kPathCardPictureKeys[i], kKeys[i]);
}

// Expected group for one sphere: the group's name, its picture number counted from 1, and the
// single card that picture shows in kSephirahPictureCards.
struct SephirahCardRow {
    const char* sphere;
    const char* card;
    int picture;
    const char* pictureShows;
};

// Nine rows, Chokmah to Malkhuth; Keter and Daat have no group and are tested apart.
constexpr SephirahCardRow kSephirahCardRows[] = {
    {"Chokmah", "The Kings", 5, "King of Wands"},  {"Binah", "The Queens", 8, "Queen of Cups"},
    {"Chesed", "The Fours", 4, "Four of Cups"},    {"Gevurah", "The Fives", 3, "Five of Swords"},
    {"Tiphereth", "The Sixes", 10, "Six of Cups"}, {"Netzach", "The Sevens", 9, "Seven of Cups"},
    {"Hod", "The Eights", 2, "Eight of Cups"},     {"Yesod", "The Nines", 6, "Nine of Pentacles"},
    {"Malkhuth", "The Tens", 11, "Ten of Cups"},
};

TEST(SephirahCards, OneGroupPerSphereFromChokmahToMalkhuth) {
    std::set<int> pictures;
    for (const auto& row : kSephirahCardRows) {
        const auto* sphere = tol::SephirahByName(row.sphere);
        // The assertion stops the test before the sphere pointer is dereferenced, should a name be
        // unknown.
        ASSERT_NE(sphere, nullptr);
        const auto* card = tarot::SephirahCardFor(*sphere);
        ASSERT_NE(card, nullptr) << row.sphere;
        EXPECT_EQ(card->CardName, row.card);
        EXPECT_EQ(card->PictureIndex, row.picture) << row.card;
        // Chokmah's picture 5 selects element 4 of the card list, "King of Wands".
        EXPECT_EQ(tarot::kSephirahPictureCards[row.picture - 1], row.pictureShows);
        // Collected so the checks after the loop can show that no two groups share a picture.
        pictures.insert(card->PictureIndex);
        // Only "The Sevens" has a text of its own for the second position.
        EXPECT_EQ(card->SecondMeaning.empty(), std::string_view(row.card) != "The Sevens");
    }
    // Nine groups with nine distinct pictures out of eleven slots leave exactly two unused, which
    // the next two lines name.
    EXPECT_EQ(pictures.size(), 9u);
    EXPECT_EQ(pictures.count(1), 0u);  // the Ace and the Page are never shown
    EXPECT_EQ(pictures.count(7), 0u);
}

TEST(SephirahCards, KeterAndDaatHaveNoGroup) {
    // SephirahByName is dereferenced directly, which relies on both names being in the sphere
    // table; the tree tests check that they are.
    EXPECT_EQ(tarot::SephirahCardFor(*tol::SephirahByName("Keter")), nullptr);
    EXPECT_EQ(tarot::SephirahCardFor(*tol::SephirahByName("Daat")), nullptr);
}

TEST(SephirahCards, PictureListsKeysAndCards) {
    // Parallel arrays indexed by picture number minus one: element 4 pairs "5The Kings.jpg" with
    // "King of Wands", matching Chokmah's picture 5.
    const std::array<std::string_view, 11> kKeys = {
        "The Aces",         "The Eights",      "3The Fives.jpg", "4The Fours.jpg",
        "5The Kings.jpg",   "6The Nines.jpg",  "7The Pages.jpg", "8The Queens.jpg",
        "9The Sevens1.jpg", "10The Sixes.jpg", "11The Tens.jpg"};
    const std::array<std::string_view, 11> kCards = {
        "Ace of Cups",   "Eight of Cups",     "Five of Swords", "Four of Cups",
        "King of Wands", "Nine of Pentacles", "Page of Cups",   "Queen of Cups",
        "Seven of Cups", "Six of Cups",       "Ten of Cups"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        EXPECT_EQ(tarot::kSephirahPictureKeys[i], kKeys[i]) << i;
        EXPECT_EQ(tarot::kSephirahPictureCards[i], kCards[i]) << i;
    }
}

TEST(CardMeaningAt, SevensHasTwoTextsOtherGroupsOne) {
    // Netzach's group is The Sevens, the one group whose second position has a text of its own.
    const auto& sevens = *tarot::SephirahCardFor(*tol::SephirahByName("Netzach"));
    EXPECT_EQ(tarot::CardMeaningAt(sevens, CardPosition::First), sevens.Meaning);
    EXPECT_EQ(tarot::CardMeaningAt(sevens, CardPosition::Second), tarot::kSevensSecondMeaning);
    EXPECT_NE(sevens.Meaning, tarot::kSevensSecondMeaning);
    // For these other groups, both positions return the same text.
    for (const char* name : {"Tiphereth", "Chesed", "Gevurah"}) {
        const auto& card = *tarot::SephirahCardFor(*tol::SephirahByName(name));
        EXPECT_EQ(tarot::CardMeaningAt(card, CardPosition::First), card.Meaning) << name;
        EXPECT_EQ(tarot::CardMeaningAt(card, CardPosition::Second), card.Meaning) << name;
    }
}

// Which text the second card of a reading is expected to show.
enum class SecondText { Meaning, SevensSecond };

struct TarotRow {
    SunSign sign;
    const char* path;
    const char* first;
    const char* second;
    const char* pathCard;
    const char* firstCard;
    const char* secondCard;
    // Defaults to the card's own meaning, so only the Scorpio row, where The Sevens comes second,
    // has to name the other text.
    SecondText secondText = SecondText::Meaning;

    // Lets test output name a failing row by its path rather than by a dump of the struct's bytes.
    friend void PrintTo(const TarotRow& c, std::ostream* os) { *os << c.path; }
};

// Each row gives the path's name, its upper and lower spheres in that order, and the card group of
// each.
constexpr TarotRow kTarotRows[] = {
    {SunSign::Aries, "Path Of He", "Chokmah", "Tiphereth", "The Emperor", "The Kings", "The Sixes"},
    {SunSign::Taurus, "Path Of Vau", "Chokmah", "Chesed", "The Hierophant", "The Kings",
     "The Fours"},
    {SunSign::Gemini, "Path Of Zaini", "Binah", "Tiphereth", "The Lovers", "The Queens",
     "The Sixes"},
    {SunSign::Cancer, "Path Of Cheth", "Binah", "Gevurah", "The Chariot", "The Queens",
     "The Fives"},
    {SunSign::Leo, "Path Of Teth", "Chesed", "Gevurah", "Strength", "The Fours", "The Fives"},
    {SunSign::Virgo, "Path Of Yod", "Chesed", "Tiphereth", "The Hermit", "The Fours", "The Sixes"},
    {SunSign::Libra, "Path Of Lamed", "Gevurah", "Tiphereth", "Justice", "The Fives", "The Sixes"},
    {SunSign::Scorpio, "Path Of Nun", "Tiphereth", "Netzach", "Death", "The Sixes", "The Sevens",
     SecondText::SevensSecond},
    {SunSign::Sagittarius, "Path Of Samekh", "Tiphereth", "Yesod", "Temperance", "The Sixes",
     "The Nines"},
    {SunSign::Capricorn, "Path Of Ayin", "Tiphereth", "Hod", "The Devil", "The Sixes",
     "The Eights"},
    {SunSign::Aquarius, "Path Of Tzaddi", "Netzach", "Yesod", "The Star", "The Sevens",
     "The Nines"},
    {SunSign::Pisces, "Path Of Qoph", "Netzach", "Malkhuth", "The Moon", "The Sevens", "The Tens"},
};

class TarotReadingPerSign : public testing::TestWithParam<TarotRow> {};

TEST_P(TarotReadingPerSign, CardsOfThePathAndItsSpheres) {
    const auto& row = GetParam();
    // The reading holds pointers. Comparing addresses on the next two lines checks that they point
    // into the shared sign and path tables, not at copies.
    const auto r = tarot::BuildTarotReading(row.sign);
    EXPECT_EQ(r.sign, &tol::SignInfo(row.sign));
    EXPECT_EQ(r.path, &tol::PathFor(row.sign));
    EXPECT_EQ(r.path->PathName, row.path);
    EXPECT_EQ(r.firstSphere->SphereName, row.first);
    EXPECT_EQ(r.secondSphere->SphereName, row.second);
    EXPECT_EQ(r.pathCard->CardName, row.pathCard);
    EXPECT_EQ(r.firstCard->CardName, row.firstCard);
    EXPECT_EQ(r.secondCard->CardName, row.secondCard);
    // The first card always shows its first text; "The Sevens" is first for Aquarius and
    // Pisces and second only for Scorpio.
    EXPECT_EQ(r.firstCardMeaning, r.firstCard->Meaning);
    // Scorpio is the one row marked SevensSecond, so its second text is kSevensSecondMeaning;
    // every other row expects the second card's ordinary meaning.
    EXPECT_EQ(r.secondCardMeaning, row.secondText == SecondText::SevensSecond
                                       ? tarot::kSevensSecondMeaning
                                       : r.secondCard->Meaning);
}

// The name generator skips the 8 characters of "Path Of ", so "Path Of He" gives the test name
// "He".
INSTANTIATE_TEST_SUITE_P(Table, TarotReadingPerSign, testing::ValuesIn(kTarotRows),
                         [](const auto& tp) { return std::string(tp.param.path + 8); });

TEST(TarotReading, LeoAndVirgoShareTheFoursAsFirstCard) {
    // Both paths start at Chesed, so both readings should return the very same card pointer for
    // the first position.
    const auto leo = tarot::BuildTarotReading(SunSign::Leo);
    const auto virgo = tarot::BuildTarotReading(SunSign::Virgo);
    EXPECT_EQ(leo.firstCard, virgo.firstCard);
    // Picture 4 selects element 3 of the picture cards, "Four of Cups".
    EXPECT_EQ(leo.firstCard->PictureIndex, 4);
    EXPECT_EQ(tarot::kSephirahPictureCards[leo.firstCard->PictureIndex - 1], "Four of Cups");
    EXPECT_EQ(leo.firstCardMeaning, virgo.firstCardMeaning);
}

// The year, the name and the day within the sign play no part.
TEST(TarotReading, TwoDatesOfOneSignGiveTheSameReading) {
    // Both arguments count from zero: month index 2 with day index 24 is the 25th day of the third
    // month, and month index 3 with day index 14 is the 15th day of the fourth.
    const auto march25 = tol::SunSignForDate(2, 24);
    const auto april15 = tol::SunSignForDate(3, 14);
    ASSERT_EQ(march25, SunSign::Aries);
    ASSERT_EQ(april15, SunSign::Aries);
    const auto a = tarot::BuildTarotReading(*march25);
    const auto b = tarot::BuildTarotReading(*april15);
    // Pointer equality: both readings must select the same table entries, not merely equal ones.
    EXPECT_EQ(a.pathCard, b.pathCard);
    EXPECT_EQ(a.firstCard, b.firstCard);
    EXPECT_EQ(a.secondCard, b.secondCard);
    EXPECT_EQ(a.firstCardMeaning, b.firstCardMeaning);
    EXPECT_EQ(a.secondCardMeaning, b.secondCardMeaning);
}

}  // namespace
