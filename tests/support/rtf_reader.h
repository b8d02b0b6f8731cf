/*
 * Turns both a report and the RTF written from it into one form, a list of characters each with
 * its bold and colour, so a test can compare the two; Utf8 gives the plain text of either. ReadRtf
 * scans the text once, keeping a stack of group states that each '{' copies and each '}' drops, so
 * bold, colour and skipping end with their group. The colour table fills a list that \cf indexes.
 */
#pragma once
// A small RTF reader for the tests of the RTF writer: groups, \b, \cf, \par, \tab, \'hh,
// \uN and the colour table; just what the writer uses. It reads text, bold and colour back.
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/rgb.h"
#include "report/report.h"

namespace sefirune::test {

// One character of a document with its style. Line breaks are '\n'.
struct Styled {
    char32_t cp;
    bool bold;
    Rgb color;
};

// The report's characters with their runs' styles; CR LF, CR and LF each count as one break.
inline std::vector<Styled> StyledCharacters(const report::Report& rep) {
    std::vector<Styled> out;
    for (const auto& run : rep) {
        std::size_t pos = 0;
        while (pos < run.text.size()) {
            const char c = run.text[pos];
            // "\r\n" advances pos by 2 and gives one '\n', so "a\r\nb" yields three characters, as
            // the writer's single \par would.
            if (c == '\r' || c == '\n') {
                pos +=
                    (c == '\r' && pos + 1 < run.text.size() && run.text[pos + 1] == '\n') ? 2 : 1;
                out.push_back({U'\n', run.bold, run.color});
                continue;
            }
            // NextCodePoint must move pos past the code point, or this loop would never end.
            out.push_back({sefirune::NextCodePoint(run.text, pos), run.bold, run.color});
        }
    }
    return out;
}

inline std::string Utf8(const std::vector<Styled>& chars) {
    std::string s;
    for (const auto& c : chars) sefirune::AppendUtf8(s, c.cp);
    return s;
}

struct RtfReadResult {
    std::vector<Styled> chars;
    std::vector<Rgb> colors;  // index 0 is the automatic colour
    // False when a '}' closes no group or a group is still open at the end.
    bool balanced = true;
};

inline RtfReadResult ReadRtf(std::string_view doc) {
    RtfReadResult out;
    struct State {
        bool bold = false;
        int color = 0;
        bool skip = false;  // a destination whose text is not document text
        bool colorTable = false;
    };
    std::vector<State> stack{State{}};
    // \red, \green and \blue fill this until a ';' appends it. In
    // "{\colortbl;\red255\green0\blue0;}" the first ';' adds the zero entry at index 0 and the
    // second adds the red one at index 1.
    Rgb pending{};
    int skipAfterUnicode = 0;
    char32_t highSurrogate = 0;  // 0: none pending
    const auto put = [&](char32_t cp) {
        State& s = stack.back();
        if (s.skip) return;
        if (skipAfterUnicode > 0) {
            --skipAfterUnicode;
            return;
        }
        const Rgb color = s.color < static_cast<int>(out.colors.size())
                              ? out.colors[static_cast<std::size_t>(s.color)]
                              : Rgb{1, 2, 3};
        out.chars.push_back({cp, s.bold, color});
    };
    std::size_t i = 0;
    while (i < doc.size()) {
        const char c = doc[i];
        if (c == '{') {
            stack.push_back(stack.back());
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.size() <= 1)
                out.balanced = false;
            else
                stack.pop_back();
            ++i;
            continue;
        }
        // Raw line breaks in RTF are not text; only \par and \line put '\n'.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            // The ';' test comes before put, so entries end even though the table's group is
            // skipped.
            if (stack.back().colorTable && c == ';') {
                out.colors.push_back(pending);
                pending = {};
            } else {
                put(static_cast<unsigned char>(c));
            }
            ++i;
            continue;
        }
        // A control word, symbol or escape.
        ++i;
        // A lone backslash at the very end stops reading.
        if (i >= doc.size()) break;
        const char k = doc[i];
        if (k == '\\' || k == '{' || k == '}') {
            put(static_cast<unsigned char>(k));
            ++i;
            continue;
        }
        // Two hex digits read as a Windows-1252 byte; i += 3 steps over the quote and both digits.
        if (k == '\'') {
            const auto byte = static_cast<unsigned char>(
                std::stoi(std::string(doc.substr(i + 1, 2)), nullptr, 16));
            put(sefirune::Cp1252ToCodePoint(byte));
            i += 3;
            continue;
        }
        if (k == '*') {
            stack.back().skip = true;
            ++i;
            continue;
        }
        // A control symbol such as \~ is passed over, and nothing is put.
        if (!std::isalpha(static_cast<unsigned char>(k))) {
            ++i;  // another control symbol: nothing the writer needs
            continue;
        }
        std::size_t start = i;
        while (i < doc.size() && std::isalpha(static_cast<unsigned char>(doc[i]))) ++i;
        const std::string word(doc.substr(start, i - start));
        std::optional<int> param;
        start = i;
        if (i < doc.size() && (doc[i] == '-' || std::isdigit(static_cast<unsigned char>(doc[i])))) {
            ++i;
            while (i < doc.size() && std::isdigit(static_cast<unsigned char>(doc[i]))) ++i;
            param = std::stoi(std::string(doc.substr(start, i - start)));
        }
        if (i < doc.size() && doc[i] == ' ') ++i;  // the delimiter belongs to the word
        // Words change only the innermost group's state, so its '}' undoes them. \b alone turns
        // bold on and \b0 turns it off, \cf alone picks index 0, and \plain clears only bold.
        State& s = stack.back();
        if (word == "fonttbl")
            s.skip = true;
        else if (word == "colortbl") {
            s.skip = true;
            s.colorTable = true;
        } else if (word == "red")
            pending.r = static_cast<std::uint8_t>(param.value_or(0));
        else if (word == "green")
            pending.g = static_cast<std::uint8_t>(param.value_or(0));
        else if (word == "blue")
            pending.b = static_cast<std::uint8_t>(param.value_or(0));
        else if (word == "b")
            s.bold = param.value_or(1) != 0;
        else if (word == "cf")
            s.color = param.value_or(0);
        else if (word == "par" || word == "line")
            put(U'\n');
        else if (word == "tab")
            put(U'\t');
        else if (word == "plain")
            s.bold = false;
        else if (word == "u" && param) {
            const char32_t unit = static_cast<char32_t>(*param < 0 ? *param + 65536 : *param);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                highSurrogate = unit;
            } else if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate != 0) {
                // A held high unit joins the low one: D83D then DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = 0x1F600.
                put(0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                highSurrogate = 0;
            } else {
                put(unit);
            }
            skipAfterUnicode = 1;  // \uc1
        }
    }
    if (stack.size() != 1) out.balanced = false;
    return out;
}

}  // namespace sefirune::test
