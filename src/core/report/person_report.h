#pragma once
// The combined report of one person: the four readings in one document. A title with the
// person's name and date of birth, a list of contents, then each reading's report under its
// heading, in the styles of the single reports. A reading that refuses the person's details
// (astrology, tarot and runes stop at 2050) stands as its own refusal message. Runes, which
// have no report window, get a section of what their result window shows.
#include <string>
#include <string_view>

#include "astrology/astrology_flow.h"
#include "common/site_config.h"
#include "numerology/numerology_flow.h"
#include "report/report.h"
#include "runes/runes_flow.h"
#include "tarot/tarot_flow.h"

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

// The caption of the combined report's window: the suite's name. Its PDF is titled by it and
// the person's name, as every report's PDF is by its window's caption and the person.
inline constexpr std::string_view kPersonReportCaption = "Zorvane Sefirune";

// The person's names joined by single blanks.
std::string FullName(const ReportPerson& person);

// "Zorvane Sefirune Readings for ANNA MARIA SMITH": the combined report's title.
std::string PersonReportTitle(const ReportPerson& person);

// The rune reading's section: the stone and its texts, captioned as the result window
// captions them.
Report BuildRuneReport(const runes::RuneReadingValue& value);

// The four readings of one person, each its value or its refusal: numerology from each of
// the names and the hour, the others from the names joined by single blanks.
struct PersonReadings {
    ReadingOutcome<astrology::AstrologyReadingValue> astrology;
    ReadingOutcome<numerology::NumerologyReadingValue> numerology;
    ReadingOutcome<tarot::TarotReadingValue> tarot;
    ReadingOutcome<runes::RuneReadingValue> runes;
};
PersonReadings ReadPerson(const ReportPerson& person);

// The report of the readings ReadPerson gave for the person.
Report BuildPersonReport(const ReportPerson& person, const PersonReadings& readings,
                         std::string_view site = kMainSite);
Report BuildPersonReport(const ReportPerson& person, std::string_view site = kMainSite);

}  // namespace sefirune::report
