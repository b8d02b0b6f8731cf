/*
 * AppendRun adds a run at the end. ReportText joins all runs' texts and, when asked, drops the CR
 * of each CR LF pair.
 */
#include "report/report.h"

namespace sefirune::report {

void AppendRun(Report& report, std::string_view text, bool bold, Rgb color) {
    report.push_back(Run{std::string(text), bold, color});
}

std::string ReportText(const Report& report, bool plainNewlines) {
    std::string text;
    for (const auto& run : report) text += run.text;
    if (!plainNewlines) return text;
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly followed by LF is dropped; a lone CR is kept, so "a\r\r\nb" becomes
        // "a\r\nb".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain.push_back(text[i]);
    }
    return plain;
}

}  // namespace sefirune::report
