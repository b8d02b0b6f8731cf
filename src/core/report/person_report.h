#pragma once
// The combined report of one person: the four readings in one document. A title with the
// person's name and date of birth, a list of contents, then each reading's report under its
// heading, in the styles of the single reports. A reading that refuses the person's details
// (astrology, tarot and runes stop at 2050) stands as its own refusal message. Runes, which
// have no report window, get a section of what their result window shows.
#include <string>
#include <string_view>

#include "common/site_config.h"
#include "report/report.h"
#include "runes/runes_flow.h"

namespace sefirune::report {

struct ReportPerson {
    std::string first;
    std::string middle;  // may be empty
    std::string last;    // may be empty
    int year = 1900;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23; 0 also when it is not known, as numerology then reads it
};

// The person's names joined by single blanks.
std::string FullName(const ReportPerson& person);

// "Zorvane Sefirune Readings for ANNA MARIA SMITH": the combined report's title.
std::string PersonReportTitle(const ReportPerson& person);

// The rune reading's section: the stone and its texts, captioned as the result window
// captions them.
Report BuildRuneReport(const runes::RuneReadingValue& value);

Report BuildPersonReport(const ReportPerson& person, std::string_view site = kMainSite);

}  // namespace sefirune::report
