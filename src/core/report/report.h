#pragma once
// A report is a list of runs, each a piece of text with bold on or off and a colour; line
// breaks are CR LF inside the text.
#include <string>
#include <string_view>
#include <vector>

#include "common/rgb.h"

namespace sefirune::report {

struct Run {
    std::string text;
    bool bold = false;
    Rgb color;
    bool operator==(const Run&) const = default;
};

using Report = std::vector<Run>;

inline constexpr Rgb kBlack = {0, 0, 0};
inline constexpr Rgb kNavy = {0, 0, 128};
inline constexpr Rgb kRed = {255, 0, 0};
inline constexpr Rgb kPurple = {128, 0, 128};

void AppendRun(Report& report, std::string_view text, bool bold, Rgb color);

// The runs' texts joined; with plainNewlines, each CR LF becomes a single newline.
std::string ReportText(const Report& report, bool plainNewlines = false);

}  // namespace sefirune::report
