/*
 * Renders a report as RTF. WriteRtf first collects the distinct colours in order of first use to
 * form the colour table, then writes a header with a single Verdana font. For each run it emits
 * \cf and \b only where they differ from the previous run. AppendText passes plain ASCII through
 * in whole spans, turns CR LF, CR or LF into \par, and escapes everything else as a control
 * symbol, a Windows-1252 hex escape or a Unicode escape.
 */
#include "report/rtf_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/cp1252.h"

namespace sefirune::report {
namespace {

constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// The byte's high and low nibbles pick hex digits, so 0xE9 becomes \'e9.
void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\'";
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0x0F]);
}

void AppendUnicodeEscape(std::string& out, char32_t cp) {
    const auto unit = [&out](unsigned value) {
        // RTF writes UTF-16 units as signed 16-bit numbers, then a stand-in for older readers,
        // itself escaped so that no reader takes it as part of the next word.
        out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(value))) +
               "\\'3f";
    };
    // Code points above 0xFFFF become a surrogate pair. For U+1F600, v is 0xF600, giving 0xD83D
    // and 0xDE00, written as -10179 and -8704.
    if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(cp);
    }
}

// Printable ASCII that RTF takes as it stands.
constexpr bool IsPlain(char c) {
    return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}';
}

void AppendText(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Plain characters are copied a whole span at a time; the loop stops at the first
        // character that needs handling.
        const std::size_t plainEnd =
            std::find_if_not(text.begin() + pos, text.end(), IsPlain) - text.begin();
        out.append(text, pos, plainEnd - pos);
        pos = plainEnd;
        if (pos == text.size()) break;
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            // CR LF, CR or LF: one paragraph mark.
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
            ++pos;
            out += "\\par\r\n";
            continue;
        }
        // The loop relies on NextCodePoint moving pos past what it read; otherwise the same
        // character would be read again forever.
        const char32_t cp = NextCodePoint(text, pos);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(cp));
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp >= 0x20 && cp < 0x7F) {
            out.push_back(static_cast<char>(cp));
        } else if (const auto byte = Cp1252FromCodePoint(cp)) {
            AppendHexEscape(out, *byte);
        } else {
            AppendUnicodeEscape(out, cp);
        }
    }
}

}  // namespace

std::string WriteRtf(const Report& report) {
    // Table entries are numbered from 1, because the leading ";" in \colortbl is entry 0, the
    // automatic colour.
    std::vector<Rgb> colors;
    for (const auto& run : report) {
        if (std::find(colors.begin(), colors.end(), run.color) == colors.end()) {
            colors.push_back(run.color);
        }
    }
    std::string out;
    std::size_t textSize = 0;
    for (const auto& run : report) textSize += run.text.size();
    out.reserve(256 + textSize + textSize / 8 + report.size() * 16);
    out +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}\r\n{\\colortbl ;";
    for (const auto& c : colors) {
        out += "\\red" + std::to_string(c.r) + "\\green" + std::to_string(c.g) + "\\blue" +
               std::to_string(c.b) + ";";
    }
    out += "}\r\n\\viewkind4\\pard\\f0\\fs20\r\n";
    bool bold = false;
    std::size_t color = 0;  // 0 is the reader's automatic colour until a run sets one
    for (const auto& run : report) {
        const std::size_t runColor =
            std::find(colors.begin(), colors.end(), run.color) - colors.begin() + 1;
        std::string controls;
        // Since color starts at 0 and runColor is at least 1, the first run always sets its
        // colour.
        if (runColor != color) controls += "\\cf" + std::to_string(runColor);
        if (run.bold != bold) controls += run.bold ? "\\b" : "\\b0";
        if (!controls.empty()) {
            out += controls;
            // The space ends the control word, so text starting with a letter or digit is not read
            // as part of it.
            out.push_back(' ');
        }
        color = runColor;
        bold = run.bold;
        AppendText(out, run.text);
    }
    out += "}\r\n";
    return out;
}

}  // namespace sefirune::report
