#pragma once
// unrtf, the real RTF reader, for the tests of what the suite writes as RTF: its HTML read
// back as styled characters (<b> for bold, <font color> for colour, <br> for a line break),
// compared with a report's own.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/rgb.h"
#include "support/rtf_reader.h"

namespace sefirune::test {

// A shell command's standard output; nothing when it cannot run or ends with a failure.
inline std::optional<std::string> RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (status != 0) return std::nullopt;
    return output;
}

inline bool UnrtfAvailable() {
    return std::system("command -v unrtf >/dev/null 2>&1") == 0;
}

// The HTML entities unrtf writes for the Windows-1252 characters.
inline const std::map<std::string, char32_t>& UnrtfEntities() {
    static const std::map<std::string, char32_t> table = [] {
        std::map<std::string, char32_t> t = {
            {"amp", U'&'},     {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},
            {"apos", U'\''},   {"euro", 0x20AC},   {"sbquo", 0x201A},  {"fnof", 0x0192},
            {"bdquo", 0x201E}, {"hellip", 0x2026}, {"dagger", 0x2020}, {"Dagger", 0x2021},
            {"circ", 0x02C6},  {"permil", 0x2030}, {"Scaron", 0x0160}, {"lsaquo", 0x2039},
            {"OElig", 0x0152}, {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},
            {"rdquo", 0x201D}, {"bull", 0x2022},   {"ndash", 0x2013},  {"mdash", 0x2014},
            {"tilde", 0x02DC}, {"trade", 0x2122},  {"scaron", 0x0161}, {"rsaquo", 0x203A},
            {"oelig", 0x0153}, {"Yuml", 0x0178}};
        // U+00A0..U+00FF in code-point order.
        const char* latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
            "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
            "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
            "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
            "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
            "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
            "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
            "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
            "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
            "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        for (char32_t cp = 0xA0; cp <= 0xFF; ++cp) t[latin1[cp - 0xA0]] = cp;
        return t;
    }();
    return table;
}

inline std::optional<Rgb> ParseHexColor(std::string_view tag) {
    const auto at = tag.find("color=\"#");
    if (at == std::string_view::npos) return std::nullopt;
    const std::string hex(tag.substr(at + 8, 6));
    const unsigned long v = std::stoul(hex, nullptr, 16);
    return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
               static_cast<std::uint8_t>(v)};
}

// The body of unrtf's HTML as styled characters: <b> for bold, <font color> for colour,
// <br> for a line break, entities decoded.
inline std::vector<Styled> ReadUnrtfHtml(std::string_view html, std::string& problem) {
    std::vector<Styled> out;
    const auto begin = html.find("<body>");
    const auto end = html.rfind("</body>");
    if (begin == std::string_view::npos || end == std::string_view::npos) {
        problem = "no <body> in unrtf's output";
        return out;
    }
    const std::string_view body = html.substr(begin + 6, end - begin - 6);
    int boldDepth = 0;
    std::vector<Rgb> colors{Rgb{1, 2, 3}};  // no colour set
    std::size_t i = 0;
    const auto put = [&](char32_t cp) { out.push_back({cp, boldDepth > 0, colors.back()}); };
    while (i < body.size()) {
        const char c = body[i];
        if (c == '<') {
            const auto close = body.find('>', i);
            const std::string_view tag = body.substr(i + 1, close - i - 1);
            i = close + 1;
            if (tag == "b")
                ++boldDepth;
            else if (tag == "/b")
                --boldDepth;
            else if (tag.rfind("font", 0) == 0)
                colors.push_back(ParseHexColor(tag).value_or(colors.back()));
            else if (tag == "/font" && colors.size() > 1)
                colors.pop_back();
            else if (tag == "br" || tag == "br/" || tag == "br /")
                put(U'\n');
            continue;
        }
        if (c == '&') {
            const auto semi = body.find(';', i);
            const std::string name(body.substr(i + 1, semi - i - 1));
            i = semi + 1;
            if (!name.empty() && name[0] == '#') {
                put(static_cast<char32_t>(std::stoul(name.substr(1))));
            } else if (const auto it = UnrtfEntities().find(name); it != UnrtfEntities().end()) {
                put(it->second);
            } else {
                problem = "unknown entity &" + name + ";";
            }
            continue;
        }
        if (c == '\n' || c == '\r') {
            ++i;
            put(U' ');  // a wrapped line reads as a blank
            continue;
        }
        put(sefirune::NextCodePoint(body, i));
    }
    return out;
}

// unrtf turns every run of blanks into one; compare both sides that way, and drop blanks
// next to line breaks.
inline std::vector<Styled> CollapseBlanks(const std::vector<Styled>& chars) {
    std::vector<Styled> out;
    for (const auto& c : chars) {
        if (c.cp == U' ') {
            if (!out.empty() && (out.back().cp == U' ' || out.back().cp == U'\n')) continue;
            if (out.empty()) continue;
        }
        if (c.cp == U'\n' && !out.empty() && out.back().cp == U' ') out.pop_back();
        out.push_back(c);
    }
    while (!out.empty() && (out.back().cp == U' ' || out.back().cp == U'\n')) out.pop_back();
    return out;
}

inline void ExpectSameStyledText(const std::vector<Styled>& actual,
                                 const std::vector<Styled>& expected) {
    ASSERT_EQ(Utf8(actual), Utf8(expected));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].cp == U'\n') continue;  // a break's own style does not show
        EXPECT_EQ(actual[i].bold, expected[i].bold) << "character " << i;
        EXPECT_EQ(actual[i].color, expected[i].color) << "character " << i;
    }
}

}  // namespace sefirune::test
