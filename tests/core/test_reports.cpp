// The numerology, astrology and tarot reports as runs of text, bold and colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "common/site_config.h"
#include "numerology/numerology.h"
#include "report/reading_reports.h"
#include "report/report.h"
#include "tarot/tarot.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::report {

// Prints a run readably when a comparison fails.
void PrintTo(const Run& run, std::ostream* os) {
    *os << (run.bold ? "bold " : "regular ") << "rgb(" << int(run.color.r) << ","
        << int(run.color.g) << "," << int(run.color.b) << ") " << testing::PrintToString(run.text);
}

}  // namespace sefirune::report

namespace sefirune::treeoflife {

// Lets gtest show a failing SunSign parameter by the sign's name from SignInfo rather than by its
// enum value; it sits in the treeoflife namespace so gtest can find it next to SunSign.
void PrintTo(SunSign sign, std::ostream* os) {
    *os << SignInfo(sign).SignName;
}

}  // namespace sefirune::treeoflife

namespace {

namespace num = sefirune::numerology;
namespace report = sefirune::report;
namespace tol = sefirune::treeoflife;
using report::Report;
using ReportRun = report::Run;
using tol::SunSign;

// These are the colours the reports are expected to use: black for astrology and tarot labels,
// headings and the opening line; navy for numerology labels; red for the numerology title; purple
// for astrology and tarot values and the closing lines.
constexpr sefirune::Rgb kBlack{0, 0, 0};
constexpr sefirune::Rgb kNavy{0, 0, 128};
constexpr sefirune::Rgb kRed{255, 0, 0};
constexpr sefirune::Rgb kPurple{128, 0, 128};

// Compares only up to the shorter length, so that each differing run is reported with its index
// and both sides printed. The size check comes last, so a length mismatch still fails without
// hiding the per-run differences before it.
void ExpectSameRuns(const Report& actual, const Report& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(actual[i], expected[i])
            << "run " << i << "\n  actual:   " << testing::PrintToString(actual[i])
            << "\n  expected: " << testing::PrintToString(expected[i]);
    }
    EXPECT_EQ(actual.size(), expected.size());
}

// ---- Numerology ----

num::NumerologyResult JohnSmithResult() {
    // The fields are set by hand, so these tests depend only on how the report lays out a result
    // and never on the numerology arithmetic.
    num::NumerologyResult r;
    r.LuckyNumber = 7;
    r.LuckyColor = "Dazzling White";
    r.MoneyNumber = 5;
    r.FirstHealthIndication = 12;
    r.FirstHealthInfluence = 12;
    r.SecondHealthIndication = 5;
    return r;
}

// Expects one bold red title, then six pairs. Each pair is a bold navy "Label :-value" run, with
// no blank after ":-", followed by a regular black description plus two CRLFs, giving 1 + 6 * 2 =
// 13 runs. The descriptions come from DescribeResult itself, so the test pins their placement, not
// their wording.
TEST(NumerologyReport, ThirteenRunsTitleThenValueAndDescriptionPairs) {
    const auto result = JohnSmithResult();
    const auto d = num::DescribeResult(result);
    const Report expected = {
        {"                            Zorvane Free Vidozedu Voravidozu Interpretation\r\n\r\n",
         true, kRed},
        {"Lucky Number :-7", true, kNavy},
        {d[0] + "\r\n\r\n", false, kBlack},
        {"Lucky Color :-Dazzling White", true, kNavy},
        {d[1] + "\r\n\r\n", false, kBlack},
        {"Money Number :-5", true, kNavy},
        {d[2] + "\r\n\r\n", false, kBlack},
        {"First Health Indication :-12", true, kNavy},
        {d[3] + "\r\n\r\n", false, kBlack},
        {"First Health Influence :-12", true, kNavy},
        {d[4] + "\r\n\r\n", false, kBlack},
        {"Second Health Indication :-5", true, kNavy},
        {d[5] + "\r\n\r\n", false, kBlack},
    };
    ExpectSameRuns(report::BuildNumerologyReport(result, d), expected);
}

TEST(NumerologyReport, TitleStartsWithExactly28Blanks) {
    const auto rep =
        report::BuildNumerologyReport(JohnSmithResult(), num::DescribeResult(JohnSmithResult()));
    ASSERT_FALSE(rep.empty());
    // find_first_not_of gives the index of the first non-blank, so 28 means characters 0 to 27 are
    // all blanks.
    EXPECT_EQ(rep[0].text.find_first_not_of(' '), 28u);
}

TEST(NumerologyReport, LuckyNumberLineIsFollowedByALineBreakAndTheSentence) {
    const auto result = JohnSmithResult();
    const auto text =
        report::ReportText(report::BuildNumerologyReport(result, num::DescribeResult(result)));
    // The label run has no line break of its own, and the previous test fixes the description run
    // as d[0] plus two CRLFs. This search can therefore pass only if the first description itself
    // begins with a CRLF and then this sentence.
    EXPECT_NE(text.find("Lucky Number :-7\r\nThis number can be used to your benefit"),
              std::string::npos);
}

// With a money number of 0, the description run is expected to be only the two CRLFs, so
// DescribeResult gives an empty text here. The run count stays 13 because an empty description
// still gets its own run.
TEST(NumerologyReport, MoneyNumberZeroIsFollowedDirectlyByAnEmptyLine) {
    auto result = JohnSmithResult();
    result.MoneyNumber = 0;
    result.SecondHealthIndication = 0;
    const auto rep = report::BuildNumerologyReport(result, num::DescribeResult(result));
    ASSERT_EQ(rep.size(), 13u);
    EXPECT_EQ(rep[5], (ReportRun{"Money Number :-0", true, kNavy}));
    EXPECT_EQ(rep[6], (ReportRun{"\r\n\r\n", false, kBlack}));
    // With the second argument true, ReportText turns each CRLF into "\n". The money label is then
    // followed by exactly one blank line and the next label, with no text between them.
    EXPECT_NE(
        report::ReportText(rep, true).find("Money Number :-0\n\nFirst Health Indication :-12\n"),
        std::string::npos);
}

// The descriptions are copied from the result pages as they stand.
TEST(NumerologyReport, DescriptionsAreTakenAsGiven) {
    // Empty text, braces and a backslash all come out unchanged, because the report only appends
    // the two CRLFs; escaping belongs to the RTF writer.
    num::Descriptions d = {"a", "b", "", "{x}", "\\", "z"};
    const auto rep = report::BuildNumerologyReport(JohnSmithResult(), d);
    ASSERT_EQ(rep.size(), 13u);
    // Description i sits at run 2 + 2 * i: the title takes run 0 and each pair puts its
    // description second. For example, i = 5 lands on run 12, the last one.
    for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(rep[2 + 2 * i].text, d[i] + "\r\n\r\n");
}

// ---- Astrology and tarot ----

// The report's pieces: a bold black label, a regular purple value ending in an empty line,
// and a bold black heading ending in an empty line.
ReportRun L(std::string_view text) {
    return {std::string(text), true, kBlack};
}
// Always adds two CRLFs, even to an empty value. That is how an empty attribute still leaves its
// label followed by a blank line.
ReportRun V(std::string_view text) {
    return {std::string(text) + "\r\n\r\n", false, kPurple};
}
ReportRun H(std::string_view text) {
    return {std::string(text) + "\r\n\r\n", true, kBlack};
}

// Each call adds exactly two runs, and the size checks below count runs on that basis.
void AddPair(Report& r, std::string_view label, std::string_view value) {
    r.push_back(L(label));
    r.push_back(V(value));
}

// Adds 1 + 2 + 2 = 5 runs. The site line here is regular black and ends in two CRLFs, unlike the
// purple closing site line.
void AddOpening(Report& r, std::string_view site, std::string_view name, std::string_view date) {
    r.push_back({"Report Generated By " + std::string(site) + "\r\n\r\n", false, kBlack});
    AddPair(r, "Name :- ", name);
    AddPair(r, "Date Of Birth :- ", date);
}

// Adds eleven pairs, that is 22 runs per sphere. "Sphere Sign" repeats SphereName as its value,
// and the labels with two blanks before ":-" are expected exactly as written.
void AddSphere(Report& r, const tol::Sephirah& s) {
    AddPair(r, std::string(s.SphereName) + " :- ", s.SphereDesc);
    AddPair(r, "About Your Archangel :- ", s.AngelDesc);
    AddPair(r, "Sphere Sign :- ", s.SphereName);
    AddPair(r, "Position In Tree Of Life :- ", s.PositionInTreeOfLife);
    AddPair(r, "Planetary Ruler :- ", s.PlanetaryRuler);
    AddPair(r, "Archangel :- ", s.Archangel);
    AddPair(r, "Lucky Day :- ", s.LuckyDay);
    AddPair(r, "Color  :- ", s.SphereColor);
    AddPair(r, "Wood  :- ", s.Wood);
    AddPair(r, "Keyword  :- ", s.Keyword);
    AddPair(r, "Metal  :- ", s.Metal);
}

// Adds 3 runs. The sign description and the site line end in a single CRLF rather than two, so the
// report ends without a blank line.
void AddClosing(Report& r, SunSign sign, std::string_view site) {
    r.push_back(L("SunSignName :- "));
    r.push_back({std::string(tol::SignInfo(sign).SignDesc) + "\r\n", false, kPurple});
    r.push_back({"Report Generated By " + std::string(site) + "\r\n", false, kPurple});
}

// Expected count: 5 opening + 1 heading + 2 spheres * 22 + 1 heading + 8 pairs * 2 + 1 heading + 3
// closing = 71. The upper sphere of the sign's path comes before the lower one.
Report ExpectedAstrologyReport(SunSign sign, std::string_view name, std::string_view date,
                               std::string_view site) {
    const auto& path = tol::PathFor(sign);
    Report r;
    AddOpening(r, site, name, date);
    r.push_back(H("Characteristics Of Sphere (Sephiroth) And Their Attributes"));
    AddSphere(r, tol::UpperSphere(path));
    AddSphere(r, tol::LowerSphere(path));
    r.push_back(H("Characteristics Of Path And Their Attributes"));
    AddPair(r, std::string(path.PathName) + " :- ", path.PathDesc);
    AddPair(r, "Hebrew Letter  :- ", path.HebrewLetter);
    AddPair(r, "Location :- ", path.Location);
    AddPair(r, "Tarot Correspondence :- ", path.TarotCorrespondence);
    AddPair(r, "Corresponding Planet :- ", path.CorrespondingPlanet);
    AddPair(r, "Yetsiratic Attribution :- ", path.YetsiraticAttribution);
    AddPair(r, "Color :- ", path.PathColor);
    AddPair(r, "Element :- ", path.Element);
    r.push_back(H("More About Your Sun Sign"));
    AddClosing(r, sign, site);
    return r;
}

// Expected count: 5 + 1 + 2 * (22 + 4) + 1 + 9 pairs * 2 + 1 + 3 = 81. Unlike the astrology layout
// there is no Tarot Correspondence pair. The two sphere card meanings come from the reading's own
// fields, while the path card's meaning comes from the card. The double blanks and the trailing
// blank in the headings are expected exactly.
Report ExpectedTarotReport(SunSign sign, std::string_view name, std::string_view date,
                           std::string_view site) {
    const auto reading = sefirune::tarot::BuildTarotReading(sign);
    const auto& path = *reading.path;
    Report r;
    AddOpening(r, site, name, date);
    r.push_back(H("Attributes Of Sephiroths  Associated With Your Sun Sign"));
    AddSphere(r, *reading.firstSphere);
    AddPair(r, "Tarot Cards Associated With Sephiroths :- ", reading.firstCard->CardName);
    AddPair(r, "More About Card :- ", reading.firstCardMeaning);
    AddSphere(r, *reading.secondSphere);
    AddPair(r, "Tarot Cards Associated With Sephiroths :- ", reading.secondCard->CardName);
    AddPair(r, "More About Card :- ", reading.secondCardMeaning);
    r.push_back(H("Attributes Of The Path  Associated with Your Sun Sign"));
    AddPair(r, std::string(path.PathName) + " :- ", path.PathDesc);
    AddPair(r, "Hebrew Letter  :- ", path.HebrewLetter);
    AddPair(r, "Location :- ", path.Location);
    AddPair(r, "Corresponding Planet :- ", path.CorrespondingPlanet);
    AddPair(r, "Yetsiratic Attribution :- ", path.YetsiraticAttribution);
    AddPair(r, "Color :- ", path.PathColor);
    AddPair(r, "Element :- ", path.Element);
    AddPair(r, "Tarot Cards Associated With The Paths :- ", reading.pathCard->CardName);
    AddPair(r, "More About Card :- ", reading.pathCard->Meaning);
    r.push_back(H("About Your Sun Sign And Sephiroths "));
    AddClosing(r, sign, site);
    return r;
}

class ReportPerSign : public testing::TestWithParam<SunSign> {};

TEST_P(ReportPerSign, AstrologyLabelsValuesAndStyles) {
    const SunSign sign = GetParam();
    // The input gives name, day, month name and year; the reports show the date as month/day/year,
    // here "March/12/1980".
    const sefirune::ReadingInput input{"ANNA", 12, "March", 1980};
    const auto rep =
        report::BuildAstrologyReport(input, sefirune::astrology::BuildAstrologyReading(sign));
    ExpectSameRuns(rep,
                   ExpectedAstrologyReport(sign, "ANNA", "March/12/1980", sefirune::kMainSite));
    // Fixes the count on its own terms, so a run dropped from both the builder and the expected
    // layout would still fail.
    EXPECT_EQ(rep.size(), 71u);
}

TEST_P(ReportPerSign, TarotLabelsValuesAndStyles) {
    const SunSign sign = GetParam();
    const sefirune::ReadingInput input{"ANNA", 12, "March", 1980};
    const auto rep = report::BuildTarotReport(input, sefirune::tarot::BuildTarotReading(sign));
    ExpectSameRuns(rep, ExpectedTarotReport(sign, "ANNA", "March/12/1980", sefirune::kMainSite));
    EXPECT_EQ(rep.size(), 81u);
}

INSTANTIATE_TEST_SUITE_P(AllSigns, ReportPerSign,
                         testing::Values(SunSign::Aries, SunSign::Taurus, SunSign::Gemini,
                                         SunSign::Cancer, SunSign::Leo, SunSign::Virgo,
                                         SunSign::Libra, SunSign::Scorpio, SunSign::Sagittarius,
                                         SunSign::Capricorn, SunSign::Aquarius, SunSign::Pisces),
                         [](const auto& tp) {
                             // Each instance is named after the sign's SignName, so a failure
                             // names the sign.
                             return std::string(tol::SignInfo(tp.param).SignName);
                         });

// JOHN SMITH, 21 March 1975, read as plain text: the Aries report with Chokmah's empty
// lucky day and metal.
TEST(AstrologyReport, AriesAsPlainText) {
    const auto rep =
        report::BuildAstrologyReport({"JOHN SMITH", 21, "March", 1975},
                                     sefirune::astrology::BuildAstrologyReading(SunSign::Aries));
    const auto text = report::ReportText(rep, true);
    const std::string site(sefirune::kMainSite);
    // rfind starting at position 0 can only match at 0, so comparing its result with 0 checks that
    // the text starts with this prefix.
    EXPECT_EQ(text.rfind("Report Generated By " + site +
                             "\n\nName :- JOHN SMITH\n\n"
                             "Date Of Birth :- March/21/1975\n\n"
                             "Characteristics Of Sphere (Sephiroth) And Their Attributes\n\n"
                             "Chokmah :- Chokmah occupies",
                         0),
              0u);
    // Empty values such as Lucky Day and Metal show up as the label followed directly by "\n\n".
    EXPECT_NE(text.find("Sphere Sign :- Chokmah\n\nPosition In Tree Of Life :- 2nd\n\n"
                        "Planetary Ruler :- Uranus\n\nArchangel :- Raziel\n\nLucky Day :- \n\n"
                        "Color  :- Gray or Silver\n\nWood  :- Musk\n\n"
                        "Keyword  :- Wisdom, Revelation\n\nMetal  :- \n\nTiphereth :- "),
              std::string::npos);
    EXPECT_NE(text.find("Hebrew Letter  :- Heh, which means window\n\n"
                        "Location :- Connecting path between Chokmah and Tiphereth\n\n"
                        "Tarot Correspondence :- The Emperor\n\nCorresponding Planet :- Mars\n\n"
                        "Yetsiratic Attribution :- Natural intelligence\n\n"
                        "Color :- Light blue\n\nElement :- Fire\n\nMore About Your Sun Sign\n\n"
                        "SunSignName :- "),
              std::string::npos);
    // Exactly one "\n" comes before and after the last site line, because the closing runs end in
    // single CRLFs.
    const std::string ending = "\nReport Generated By " + site + "\n";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

// Pisces: Malkhuth's empty attributes give their label and an empty line.
TEST(AstrologyReport, PiscesEmptyValuesKeepTheirLabels) {
    const auto rep = report::BuildAstrologyReport(
        {"ANNA", 12, "March", 1980}, sefirune::astrology::BuildAstrologyReading(SunSign::Pisces));
    const auto text = report::ReportText(rep, true);
    EXPECT_NE(text.find("Archangel :- Sandalphon\n\nLucky Day :- \n\nColor  :- \n\nWood  :- \n\n"
                        "Keyword  :- Kingdom, Beginnings\n\nMetal  :- \n\n"
                        "Characteristics Of Path"),
              std::string::npos);
    // The first sphere's Lucky Day label is run 18 (6 + 2 * 6) and the second sphere's is run 40
    // (28 + 2 * 6). Starting at run 30 therefore finds the second one, the lower sphere.
    const auto lucky =
        std::find(rep.begin() + 30, rep.end(), ReportRun{"Lucky Day :- ", true, kBlack});
    ASSERT_NE(lucky, rep.end());
    // An empty value still yields its purple run, made up of only the two CRLFs.
    EXPECT_EQ(*(lucky + 1), (ReportRun{"\r\n\r\n", false, kPurple}));
}

TEST(TarotReport, PiscesAsPlainText) {
    const auto rep = report::BuildTarotReport({"ANNA", 12, "March", 1980},
                                              sefirune::tarot::BuildTarotReading(SunSign::Pisces));
    const auto text = report::ReportText(rep, true);
    // In the tarot layout the sphere heading and the first sphere follow the date directly, and
    // the first sphere's Metal pair is followed by its card pairs.
    EXPECT_NE(text.find("Date Of Birth :- March/12/1980\n\n"
                        "Attributes Of Sephiroths  Associated With Your Sun Sign\n\nNetzach :- "),
              std::string::npos);
    EXPECT_NE(text.find("Metal  :- Copper\n\nTarot Cards Associated With Sephiroths :- "
                        "The Sevens\n\nMore About Card :- "),
              std::string::npos);
    EXPECT_NE(text.find("Lucky Day :- \n\nColor  :- \n\nWood  :- \n\n"
                        "Keyword  :- Kingdom, Beginnings\n\nMetal  :- \n\n"
                        "Tarot Cards Associated With Sephiroths :- The Tens\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("Element :- Water\n\nTarot Cards Associated With The Paths :- The Moon\n\n"
                        "More About Card :- Your intuitiveness is at its peak now."),
              std::string::npos);
    EXPECT_NE(text.find("\n\nAbout Your Sun Sign And Sephiroths \n\nSunSignName :- "),
              std::string::npos);
    // The tarot layout has no Tarot Correspondence pair at all, unlike the astrology one.
    EXPECT_EQ(text.find("Tarot Correspondence"), std::string::npos);
}

TEST(Reports, OpeningAndClosingLinesUseTheGivenSite) {
    const sefirune::ReadingInput input{"ANNA", 12, "March", 1980};
    // Both builders take the site as an optional third argument, which replaces kMainSite in the
    // first and last runs while keeping their colours and line breaks.
    for (const auto& rep :
         {report::BuildAstrologyReport(input,
                                       sefirune::astrology::BuildAstrologyReading(SunSign::Leo),
                                       "https://example.test"),
          report::BuildTarotReport(input, sefirune::tarot::BuildTarotReading(SunSign::Leo),
                                   "https://example.test")}) {
        ASSERT_FALSE(rep.empty());
        EXPECT_EQ(rep.front(),
                  (ReportRun{"Report Generated By https://example.test\r\n\r\n", false, kBlack}));
        EXPECT_EQ(rep.back(),
                  (ReportRun{"Report Generated By https://example.test\r\n", false, kPurple}));
    }
    // Guards the default-site tests above, which would compare against a bare "Report Generated By
    // " if the constant were empty.
    EXPECT_FALSE(sefirune::kMainSite.empty());
}

// ---- Joining runs ----

TEST(ReportText, JoinsRunsAndOptionallyTurnsCrLfIntoNewlines) {
    // Runs are stored exactly as given (see rep[0]), and ReportText only joins them.
    Report rep;
    report::AppendRun(rep, "A\r\n", true, kRed);
    report::AppendRun(rep, "B\rC\n", false, kBlack);
    report::AppendRun(rep, "\r", false, kBlack);
    report::AppendRun(rep, "\nD", false, kBlack);
    EXPECT_EQ(report::ReportText(rep), "A\r\nB\rC\n\r\nD");
    // The conversion works on the joined text. The "\r" run followed by the "\nD" run forms a CRLF
    // that becomes "\n", while the lone CR in "B\rC" and the lone LF are left alone. Three CRLFs
    // become three "\n", giving "A\nB\rC\n\nD".
    EXPECT_EQ(report::ReportText(rep, true), "A\nB\rC\n\nD");
    EXPECT_EQ(rep[0], (ReportRun{"A\r\n", true, kRed}));
    // An empty report joins to an empty string.
    EXPECT_EQ(report::ReportText({}), "");
}

}  // namespace
