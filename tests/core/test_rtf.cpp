// The RTF writer: escapes, bold and colour, read back by a small reader of our own and by a
// real one (unrtf).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/cp1252.h"
#include "common/site_config.h"
#include "numerology/numerology.h"
#include "report/reading_reports.h"
#include "report/report.h"
#include "report/rtf_writer.h"
#include "support/rtf_reader.h"
#include "support/unrtf_reader.h"
#include "tarot/tarot.h"

namespace {

namespace report = sefirune::report;
using report::Report;
using sefirune::Rgb;

// These match the colours the report builders use, so the colour table and round-trip checks
// compare real report colours.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kNavy{0, 0, 128};

using sefirune::test::CollapseBlanks;
using sefirune::test::ExpectSameStyledText;
using sefirune::test::ReadRtf;
using sefirune::test::ReadUnrtfHtml;
using sefirune::test::RunCommand;
using sefirune::test::Styled;
using sefirune::test::StyledCharacters;
using sefirune::test::UnrtfAvailable;
using sefirune::test::Utf8;

// Mixes bold and regular text in four colours, with purple used three times. The text includes
// braces, backslashes, text that looks like control words, and a non-ASCII character, all of which
// must come back as literal text.
Report SampleReport() {
    Report rep;
    report::AppendRun(rep, "Title\r\n\r\n", true, kRed);
    report::AppendRun(rep, "Name :- ", true, kBlack);
    report::AppendRun(rep,
                      "Ren\xC3\xA9"
                      "e {x} C:\\dir \\par \\b0 }{\r\n\r\n",
                      false, kPurple);
    report::AppendRun(rep, "Lucky Number :-7", true, kNavy);
    report::AppendRun(rep, "\r\nsame colour again\r\n", false, kPurple);
    report::AppendRun(rep, "bold purple", true, kPurple);
    return rep;
}

// Every printable Windows-1252 character, optionally each followed by a blank.
std::string AllCp1252AsUtf8(bool spaced = false) {
    std::string bytes;
    // Skips DEL and the five bytes Windows-1252 assigns no character, so every remaining byte of
    // the 224 from 32 to 255 converts to one character, 218 in all.
    for (int b = 32; b < 256; ++b) {
        if (b == 127 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        bytes.push_back(static_cast<char>(b));
        if (spaced) bytes.push_back(' ');
    }
    return sefirune::Cp1252ToUtf8(bytes);
}

// ---- The writer's markup ----

TEST(WriteRtf, IsOneBalancedRtfGroup) {
    const auto doc = report::WriteRtf(SampleReport());
    // rfind from position 0 can match only at the start, so this checks that the document opens
    // with the RTF header.
    EXPECT_EQ(doc.rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(ReadRtf(doc).balanced);
    // Trailing line breaks are ignored, so the last real character must be the brace that closes
    // the outer group.
    const auto last = doc.find_last_not_of("\r\n");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(doc[last], '}');
}

// text is the UTF-8 input and markup is what the writer must emit for it; label names the case in
// test output.
struct EscapeCase {
    const char* label;
    std::string text;
    std::string markup;

    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.label; }
};

class EscapeCases : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeCases, TextGoesOutEscaped) {
    Report rep;
    // The angle brackets, which need no escaping, tie the match to this run. A matching fragment
    // elsewhere in the document, such as the header, cannot satisfy the search.
    report::AppendRun(rep, "<" + GetParam().text + ">", false, kBlack);
    const auto doc = report::WriteRtf(rep);
    EXPECT_NE(doc.find("<" + GetParam().markup + ">"), std::string::npos) << doc;
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeCases,
                         testing::Values(EscapeCase{"backslash", "a\\b", "a\\\\b"},
                                         EscapeCase{"braces", "{x}", "\\{x\\}"},
                                         EscapeCase{"e_acute", "\xC3\xA9", "\\'e9"},
                                         EscapeCase{"euro", "\xE2\x82\xAC", "\\'80"},
                                         EscapeCase{"nbsp", "\xC2\xA0", "\\'a0"},
                                         EscapeCase{"y_diaeresis", "\xC3\xBF", "\\'ff"}),
                         [](const auto& tp) { return std::string(tp.param.label); });

// Outside the code page: a Unicode escape (UTF-16 units as signed numbers) and one stand-in.
TEST(WriteRtf, CharactersOutsideTheCodePageGoOutAsUnicodeEscapes) {
    Report rep;
    report::AppendRun(rep, "Ma\xC4\x81ori \xF0\x9F\x98\x80 name", false, kBlack);
    const auto doc = report::WriteRtf(rep);
    EXPECT_NE(doc.find("Ma\\u257"), std::string::npos) << doc;
    EXPECT_NE(doc.find("\\u-10179"), std::string::npos) << doc;
    EXPECT_NE(doc.find("\\u-8704"), std::string::npos) << doc;
    // Reading back must yield the original UTF-8 exactly, so nothing extra written after an escape
    // may reach the reader's text.
    EXPECT_EQ(Utf8(ReadRtf(doc).chars), "Ma\xC4\x81ori \xF0\x9F\x98\x80 name");
}

TEST(WriteRtf, LineBreaksBecomeParagraphMarks) {
    Report rep;
    // A CRLF, a lone LF and a lone CR each count as one line break, so the input's five breaks
    // read back as five "\n". The raw CRLF must not appear in the markup.
    report::AppendRun(rep, "a\r\nb\nc\rd\r\n\r\n", false, kBlack);
    const auto doc = report::WriteRtf(rep);
    const auto read = ReadRtf(doc);
    EXPECT_EQ(Utf8(read.chars), "a\nb\nc\nd\n\n");
    EXPECT_EQ(doc.find("a\r\nb"), std::string::npos);
    EXPECT_NE(doc.find("a\\par"), std::string::npos);
}

TEST(WriteRtf, NoRawByteAbove127) {
    Report rep;
    report::AppendRun(rep, AllCp1252AsUtf8(), true, kRed);
    // Bytes that do not form valid UTF-8 must still produce nothing above 127; the test does not
    // check what they turn into.
    report::AppendRun(rep, "\xC4\x81\xF0\x9F\x98\x80\xFF\xFE\xC3", false, kBlack);  // junk too
    const auto doc = report::WriteRtf(rep);
    for (std::size_t i = 0; i < doc.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(doc[i]), 128u) << "offset " << i;
    }
}

TEST(WriteRtf, ColourTableHoldsEachRunColourOnce) {
    const auto read = ReadRtf(report::WriteRtf(SampleReport()));
    // The reader's entry 0 is the automatic colour. Purple is used by three runs yet must appear
    // only once among the rest.
    ASSERT_EQ(read.colors.size(), 5u);  // the automatic colour and four run colours
    const std::vector<Rgb> runColors(read.colors.begin() + 1, read.colors.end());
    for (const Rgb c : {kRed, kBlack, kPurple, kNavy}) {
        EXPECT_EQ(std::count(runColors.begin(), runColors.end(), c), 1);
    }
}

TEST(WriteRtf, BoldAndColourControlWords) {
    const auto doc = report::WriteRtf(SampleReport());
    // "\b " with its blank turns bold on and "\b0" turns it off. The purple entry must appear in
    // the colour table with decimal components.
    EXPECT_NE(doc.find("\\b "), std::string::npos);
    EXPECT_NE(doc.find("\\b0"), std::string::npos);
    EXPECT_NE(doc.find("\\cf"), std::string::npos);
    EXPECT_NE(doc.find("\\red128\\green0\\blue128;"), std::string::npos);
}

struct NamedReport {
    std::string name;
    Report report;

    // Lets gtest print a parameter by its name instead of dumping the whole report.
    friend void PrintTo(const NamedReport& r, std::ostream* os) { *os << r.name; }
};

// Every report, written and read back, keeps each character's text, bold and colour. The
// characters of the last sample are spaced because unrtf loses the styling inside a word of
// several hundred characters.
std::vector<NamedReport> Reports() {
    namespace num = sefirune::numerology;
    const auto result = num::ComputeNumerology({"JOHN", "", "SMITH", 21, "March", 1975, 14});
    // The name holds a brace, a backslash, text that looks like control words and non-ASCII
    // characters. These go through the tarot builder unchanged, so only the RTF writer's escaping
    // protects the document.
    const sefirune::ReadingInput hostile{
        "Ren\xC3\xA9"
        "e {\\par} \\b0 \xE2\x82\xAC",
        12, "March", 1980};
    Report all;
    report::AppendRun(all, AllCp1252AsUtf8(true), false, kBlack);
    // The same characters appear again after a CRLF in bold navy, so each is checked under both
    // styles.
    report::AppendRun(all, "\r\n" + AllCp1252AsUtf8(true), true, kNavy);
    return {
        {"numerology", report::BuildNumerologyReport(result, num::DescribeResult(result))},
        {"astrology_aries",
         report::BuildAstrologyReport(
             {"JOHN SMITH", 21, "March", 1975},
             sefirune::astrology::BuildAstrologyReading(sefirune::treeoflife::SunSign::Aries))},
        {"tarot_pisces_hostile_name",
         report::BuildTarotReport(
             hostile, sefirune::tarot::BuildTarotReading(sefirune::treeoflife::SunSign::Pisces))},
        {"every_cp1252_character", all},
        {"sample", SampleReport()},
    };
}

class RtfRoundTrip : public testing::TestWithParam<NamedReport> {};

TEST_P(RtfRoundTrip, OwnReaderGetsTextBoldAndColourBack) {
    const auto& rep = GetParam().report;
    const auto read = ReadRtf(report::WriteRtf(rep));
    EXPECT_TRUE(read.balanced);
    // StyledCharacters gives each character of the report with its bold and colour, and this is
    // the standard the reader's output must match.
    ExpectSameStyledText(read.chars, StyledCharacters(rep));
}

// ---- Round trip through unrtf ----

// The unrtf tests skip, with a clear message, on a machine without unrtf.
class UnrtfTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!UnrtfAvailable()) {
            // GTEST_SKIP in SetUp skips the test body and marks the test as skipped rather than
            // failed.
            GTEST_SKIP() << "unrtf is not on PATH (Debian package unrtf; ./test.sh installs it)";
        }
    }

    // unrtf's HTML for the report, through a temporary file of this process.
    static std::optional<std::string> UnrtfHtml(const Report& rep, const std::string& tag) {
        // The name carries the tag and the process id, so parallel test processes and different
        // parameters never share a file.
        const auto path = std::filesystem::temp_directory_path() /
                          ("sefirune-core-" + tag + "-" + std::to_string(::getpid()) + ".rtf");
        {
            // The file is written in binary so that line endings are not translated, and the inner
            // scope closes it before unrtf reads it.
            std::ofstream file(path, std::ios::binary);
            file << report::WriteRtf(rep);
        }
        // The path is single-quoted for the shell and unrtf's error output is discarded. An empty
        // result is treated as unrtf failing.
        auto html = RunCommand("unrtf --html '" + path.string() + "' 2>/dev/null");
        // The file is removed whether or not unrtf succeeded.
        std::filesystem::remove(path);
        return html;
    }
};

class UnrtfRoundTrip : public UnrtfTest, public testing::WithParamInterface<NamedReport> {};

TEST_P(UnrtfRoundTrip, RealReaderShowsTheSameTextBoldAndColours) {
    const auto& rep = GetParam().report;
    const auto html = UnrtfHtml(rep, GetParam().name);
    ASSERT_TRUE(html.has_value()) << "unrtf failed";
    std::string problem;
    // ReadUnrtfHtml reports anything it could not parse through the problem string, which must
    // stay empty.
    const auto actual = CollapseBlanks(ReadUnrtfHtml(*html, problem));
    EXPECT_EQ(problem, "");
    SCOPED_TRACE(html->substr(0, 3000));
    // Both sides go through CollapseBlanks, so the comparison treats them the same way.
    ExpectSameStyledText(actual, CollapseBlanks(StyledCharacters(rep)));
}

// Both suites take the same reports and names, so each report is checked by both readers.
INSTANTIATE_TEST_SUITE_P(Reports, RtfRoundTrip, testing::ValuesIn(Reports()),
                         [](const auto& tp) { return tp.param.name; });
INSTANTIATE_TEST_SUITE_P(Reports, UnrtfRoundTrip, testing::ValuesIn(Reports()),
                         [](const auto& tp) { return tp.param.name; });

class UnrtfEdge : public UnrtfTest {};

// A character outside the code page goes out as a Unicode escape with a stand-in character;
// the real reader must still see the text that follows it.
TEST_F(UnrtfEdge, TextAfterAUnicodeEscapeSurvives) {
    Report rep;
    report::AppendRun(rep, "Ma\xC4\x81ori name", false, kBlack);
    // Only the text is compared here, not bold or colour.
    const auto html = UnrtfHtml(rep, "unicode");
    ASSERT_TRUE(html.has_value()) << "unrtf failed";
    std::string problem;
    EXPECT_EQ(Utf8(CollapseBlanks(ReadUnrtfHtml(*html, problem))), "Ma\xC4\x81ori name") << *html;
}

}  // namespace
