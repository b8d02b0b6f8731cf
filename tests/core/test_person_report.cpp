// The combined report of one person: its title, contents and sections in the start panel's
// order, each the single report of its reading, and the refusals in their places.
#include <gtest/gtest.h>

#include <algorithm>

#include "astrology/astrology_flow.h"
#include "numerology/numerology_flow.h"
#include "report/person_report.h"
#include "report/reading_reports.h"
#include "runes/runes_flow.h"
#include "tarot/tarot_flow.h"

namespace sefirune::report {
namespace {

const ReportPerson kAnna{"ANNA", "MARIA", "SMITH", 1985, 4, 19, 7};

// Where the run sequence `part` starts in `whole`; npos when it is not there.
std::size_t Find(const Report& whole, const Report& part, std::size_t from = 0) {
    if (part.empty() || whole.size() < part.size()) return std::string::npos;
    for (std::size_t i = from; i + part.size() <= whole.size(); ++i) {
        if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(i))) {
            return i;
        }
    }
    return std::string::npos;
}

// The index of the run whose text is exactly `text`.
std::size_t RunAt(const Report& report, std::string_view text) {
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i].text == text) return i;
    }
    return std::string::npos;
}

Report AstrologyOf(const ReportPerson& person) {
    const auto outcome = astrology::ReadAstrology(
        {FullName(person), {person.day - 1, person.month - 1, person.year}});
    const auto& value = *ReadingOf(outcome);
    return BuildAstrologyReport(value.input, value.reading);
}

Report NumerologyOf(const ReportPerson& person) {
    const auto outcome =
        numerology::ReadNumerology({person.first,
                                    person.middle,
                                    person.last,
                                    {person.day - 1, person.month - 1, person.year},
                                    person.hour});
    const auto& value = *ReadingOf(outcome);
    return BuildNumerologyReport(value.result, value.descriptions);
}

TEST(PersonReport, TitleContentsAndEachReadingsOwnReportInThePanelsOrder) {
    const Report report = BuildPersonReport(kAnna);
    ASSERT_GE(report.size(), 6u);
    EXPECT_EQ(report[0], (sefirune::report::Run{
                             "Zorvane Sefirune Readings for ANNA MARIA SMITH\r\n", true, kNavy}));
    EXPECT_EQ(report[1].text, "Born 19 April 1985, hour of birth 7\r\n\r\n");
    EXPECT_EQ(report[2], (sefirune::report::Run{"Contents\r\n", true, kBlack}));
    EXPECT_EQ(report[3].text,
              "1. Duzuvuvu Ruzezovod\r\n2. Vidozedu Voravidozu\r\n3. Dazavaru Dizez\r\n"
              "4. Dadidedo Duvud\r\n\r\n");

    const std::size_t astrology = RunAt(report, "1. Duzuvuvu Ruzezovod\r\n\r\n");
    const std::size_t numerology = RunAt(report, "2. Vidozedu Voravidozu\r\n\r\n");
    const std::size_t tarot = RunAt(report, "3. Dazavaru Dizez\r\n\r\n");
    const std::size_t runes = RunAt(report, "4. Dadidedo Duvud\r\n\r\n");
    ASSERT_TRUE(astrology < numerology && numerology < tarot && tarot < runes &&
                runes < report.size());
    for (const std::size_t heading : {astrology, numerology, tarot, runes}) {
        EXPECT_TRUE(report[heading].bold);
        EXPECT_EQ(report[heading].color, kNavy);
        // An empty line before it, whatever the section above ended with.
        std::string before;
        for (std::size_t i = heading - 2; i < heading; ++i) before += report[i].text;
        EXPECT_TRUE(before.ends_with("\r\n\r\n")) << report[heading].text;
    }
    // Each section is its reading's own report, whole, right under its heading.
    EXPECT_EQ(Find(report, AstrologyOf(kAnna)), astrology + 1);
    EXPECT_EQ(Find(report, NumerologyOf(kAnna)), numerology + 1);
    const auto tarotValue = *ReadingOf(tarot::ReadTarot({"ANNA MARIA SMITH", {18, 3, 1985}}));
    EXPECT_EQ(Find(report, BuildTarotReport(tarotValue.input, tarotValue.reading)), tarot + 1);
    const auto runeValue = *ReadingOf(runes::ReadRunes({"ANNA MARIA SMITH", {18, 3, 1985}}));
    const Report runeSection = BuildRuneReport(runeValue);
    EXPECT_EQ(Find(report, runeSection), runes + 1);
    EXPECT_EQ(runes + 1 + runeSection.size(), report.size());
}

// The rune section holds what the rune result window shows, under its captions.
TEST(PersonReport, TheRuneSectionHoldsTheStoneAndItsTexts) {
    const auto value = *ReadingOf(runes::ReadRunes({"ANNA", {18, 3, 1985}}));
    const Report section = BuildRuneReport(value);
    const std::string text = ReportText(section);
    const runes::RuneStone& stone = *value.stone;
    for (const std::string_view shown :
         {stone.Name, stone.AlternativeNames, stone.FavorableColor, stone.NordicGod, stone.Keywords,
          stone.Meaning, runes::kNameCaption, runes::kMeaningCaption}) {
        EXPECT_NE(text.find(std::string(shown)), std::string::npos) << shown;
    }
    EXPECT_NE(text.find("Sun Sign :- Aries"), std::string::npos);
}

// Born after 2050: numerology reads them, and each of the other three stands as its own
// refusal. No hour of birth reads as hour 0; no last name is numerology's own refusal.
TEST(PersonReport, RefusalsStandInTheirReadingsPlaces) {
    const ReportPerson late{"ZOE", "", "LEE", 2051, 1, 1, 0};
    const Report report = BuildPersonReport(late);
    EXPECT_EQ(report[1].text, "Born 1 January 2051\r\n\r\n");
    const std::size_t numerology = RunAt(report, "2. Vidozedu Voravidozu\r\n\r\n");
    EXPECT_EQ(Find(report, NumerologyOf(late)), numerology + 1);
    const auto astrologyRefusal = astrology::ReadAstrology({"ZOE LEE", {0, 0, 2051}});
    const auto tarotRefusal = tarot::ReadTarot({"ZOE LEE", {0, 0, 2051}});
    const auto runeRefusal = runes::ReadRunes({"ZOE LEE", {0, 0, 2051}});
    for (const auto& [heading, refusal] :
         {std::pair{"1. Duzuvuvu Ruzezovod\r\n\r\n", RefusalOf(astrologyRefusal)},
          std::pair{"3. Dazavaru Dizez\r\n\r\n", RefusalOf(tarotRefusal)},
          std::pair{"4. Dadidedo Duvud\r\n\r\n", RefusalOf(runeRefusal)}}) {
        ASSERT_NE(refusal, nullptr) << heading;
        const std::size_t at = RunAt(report, heading);
        ASSERT_LT(at + 1, report.size());
        EXPECT_EQ(report[at + 1].text, std::string(refusal->message) + "\r\n\r\n");
    }

    const ReportPerson noLast{"ANNA", "", "", 1985, 4, 19, 0};
    const Report single = BuildPersonReport(noLast);
    const auto refusal = numerology::ReadNumerology({"ANNA", "", "", {18, 3, 1985}, 0});
    ASSERT_NE(RefusalOf(refusal), nullptr);
    const std::size_t at = RunAt(single, "2. Vidozedu Voravidozu\r\n\r\n");
    EXPECT_EQ(single[at + 1].text, std::string(RefusalOf(refusal)->message) + "\r\n\r\n");
    EXPECT_EQ(single[0].text, "Zorvane Sefirune Readings for ANNA\r\n");
}

}  // namespace
}  // namespace sefirune::report
