// The RTF writer on reports of any text, bold and colour: the document is plain ASCII, one
// balanced group, and reads back to the report's characters with their bold and colour.
#include <algorithm>
#include <string>

#include "fuzz_check.h"
#include "report/report.h"
#include "report/rtf_writer.h"
#include "support/rtf_reader.h"

namespace {

using namespace sefirune;

// The input as runs: a style byte (bit 0 bold; bit 1 a colour of its own in the next three
// bytes, else one of the reports' colours picked by bits 2-3), a two-byte length, the text.
report::Report ReportOf(std::string_view bytes) {
    static constexpr Rgb kColors[] = {report::kBlack, report::kNavy, report::kRed, report::kPurple};
    const auto take = [&bytes](std::size_t n) {
        const auto part = bytes.substr(0, n);
        bytes.remove_prefix(part.size());
        return part;
    };
    const auto byte = [](std::string_view part, std::size_t i) {
        return i < part.size() ? static_cast<unsigned char>(part[i]) : 0u;
    };
    report::Report rep;
    while (!bytes.empty()) {
        const unsigned style = byte(take(1), 0);
        Rgb color = kColors[(style >> 2) & 3];
        if (style & 2) {
            const auto rgb = take(3);
            color = {static_cast<std::uint8_t>(byte(rgb, 0)),
                     static_cast<std::uint8_t>(byte(rgb, 1)),
                     static_cast<std::uint8_t>(byte(rgb, 2))};
        }
        const auto length = take(2);
        const std::size_t size = byte(length, 0) | (byte(length, 1) << 8);
        report::AppendRun(rep, take(size), (style & 1) != 0, color);
    }
    return rep;
}

// Plain ASCII: printable characters and the line ends between paragraphs.
void CheckAscii(const std::string& doc) {
    for (const char c : doc) {
        const auto b = static_cast<unsigned char>(c);
        FUZZ_CHECK((b >= 0x20 && b < 0x7F) || b == '\r' || b == '\n');
    }
}

// One group from the first byte to the last brace: its depth never falls to zero before.
void CheckOneGroup(const std::string& doc) {
    FUZZ_CHECK(doc.rfind("{\\rtf1", 0) == 0);
    const std::size_t last = doc.find_last_not_of("\r\n");
    FUZZ_CHECK(last != std::string::npos && doc[last] == '}');
    int depth = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        if (doc[i] == '\\') {
            ++i;  // an escaped brace or backslash, or the first letter of a control word
            continue;
        }
        if (doc[i] == '{') ++depth;
        if (doc[i] == '}') --depth;
        FUZZ_CHECK(depth > 0 || i == last);
    }
    FUZZ_CHECK(depth == 0);
}

void CheckReadBack(const report::Report& rep, const std::string& doc) {
    const auto read = test::ReadRtf(doc);
    FUZZ_CHECK(read.balanced);
    const auto expected = test::StyledCharacters(rep);
    FUZZ_CHECK(test::Utf8(read.chars) == test::Utf8(expected));
    FUZZ_CHECK(read.chars.size() == expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].cp == U'\n') continue;  // a break's own style does not show
        FUZZ_CHECK(read.chars[i].bold == expected[i].bold);
        FUZZ_CHECK(read.chars[i].color == expected[i].color);
    }
    // The colour table holds the automatic colour and each run's colour once.
    std::vector<Rgb> colors;
    for (const auto& run : rep) {
        if (std::find(colors.begin(), colors.end(), run.color) == colors.end()) {
            colors.push_back(run.color);
        }
    }
    FUZZ_CHECK(read.colors.size() == colors.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto rep = ReportOf(sefirune::fuzz::Bytes(data, size));
    const std::string doc = report::WriteRtf(rep);
    CheckAscii(doc);
    CheckOneGroup(doc);
    CheckReadBack(rep, doc);
    return 0;
}
