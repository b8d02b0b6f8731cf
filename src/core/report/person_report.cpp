/*
 * Builds one person's combined report out of the four readings. ReadPerson runs every reading from
 * a ReportPerson, and BuildPersonReport writes the title, the birth line and a numbered contents
 * list, then each reading in kReadings order under a navy heading. Section fills each heading with
 * either the reading's refusal in red or the runs of that reading's own builder. BuildRuneReport
 * supplies the section for runes. EndWithEmptyLine runs before every heading so each one follows a
 * blank line, whatever the previous section ended with.
 */
#include "report/person_report.h"

#include "common/calendar.h"
#include "common/readings.h"
#include "report/reading_reports.h"

namespace sefirune::report {
namespace {

constexpr std::string_view kBreak = "\r\n";

// Copies the runs in order onto the end of into, leaving runs unchanged.
void Append(Report& into, const Report& runs) {
    into.insert(into.end(), runs.begin(), runs.end());
}

// The date lists' positions of the person's date, as their windows would hold them.
DateSelection Selection(const ReportPerson& person) {
    // Day and month become zero-based list positions while the year stays as is, so 14 March 1990
    // gives {13, 2, 1990}.
    return {person.day - 1, person.month - 1, person.year};
}

std::string BirthDateText(const ReportPerson& person) {
    // A month outside 1..12 becomes a huge or out-of-range size_t, fails the bound check and
    // yields an empty name; month 0 gives "5  1990" with two blanks.
    const auto month = static_cast<std::size_t>(person.month - 1);
    const std::string_view name = month < kMonthNames.size() ? kMonthNames[month] : "";
    return std::to_string(person.day) + " " + std::string(name) + " " + std::to_string(person.year);
}

// A reading that refused the person: its message, as its window gives it, in its place.
Report Refused(const Validation& refusal) {
    Report runs;
    // The message is followed by a blank line so the next heading stands apart from it.
    AppendRun(runs, std::string(refusal.message) + "\r\n\r\n", false, kRed);
    return runs;
}

// RefusalOf is checked first, and ReadingOf is only dereferenced when there is no refusal, so each
// outcome must hold a value whenever it holds no refusal. Numerology's builder takes no site.
Report Section(Reading reading, const PersonReadings& readings, std::string_view site) {
    switch (reading) {
        case Reading::Astrology: {
            if (const Validation* refusal = RefusalOf(readings.astrology)) return Refused(*refusal);
            const auto& value = *ReadingOf(readings.astrology);
            return BuildAstrologyReport(value.input, value.reading, site);
        }
        case Reading::Numerology: {
            if (const Validation* refusal = RefusalOf(readings.numerology)) {
                return Refused(*refusal);
            }
            const auto& value = *ReadingOf(readings.numerology);
            return BuildNumerologyReport(value.result, value.descriptions);
        }
        case Reading::Tarot: {
            if (const Validation* refusal = RefusalOf(readings.tarot)) return Refused(*refusal);
            const auto& value = *ReadingOf(readings.tarot);
            return BuildTarotReport(value.input, value.reading, site);
        }
        case Reading::Runes: {
            if (const Validation* refusal = RefusalOf(readings.runes)) return Refused(*refusal);
            return BuildRuneReport(*ReadingOf(readings.runes));
        }
    }
    // Reached only for a Reading outside the four cases; such a reading gets an empty section.
    return {};
}

// The index is zero-based, so index 2 gives "3. " followed by the reading's name.
std::string Numbered(std::size_t index, Reading reading) {
    return std::to_string(index + 1) + ". " + std::string(ReadingName(reading));
}

// Some single reports end on their last line's text (astrology and tarot end with the site's
// address): a heading after them starts after an empty line all the same.
void EndWithEmptyLine(Report& report) {
    // back() needs a non-empty report; in BuildPersonReport the title runs always come first. Only
    // the last run is checked: "\r\n\r\n" adds nothing, "\r\n" adds one break, anything else adds
    // two.
    const std::string& last = report.back().text;
    if (last.ends_with("\r\n\r\n")) return;
    AppendRun(report, last.ends_with(kBreak) ? "\r\n" : "\r\n\r\n", false, kBlack);
}

}  // namespace

// Empty parts are skipped and a blank goes only between parts present, so "Anna", "", "Smith"
// gives "Anna Smith".
std::string FullName(const ReportPerson& person) {
    std::string name;
    for (const std::string* part : {&person.first, &person.middle, &person.last}) {
        if (part->empty()) continue;
        if (!name.empty()) name += ' ';
        name += *part;
    }
    return name;
}

std::string PersonReportTitle(const ReportPerson& person) {
    return std::string(kPersonReportCaption) + " Readings for " + FullName(person);
}

Report BuildRuneReport(const runes::RuneReadingValue& value) {
    Report report;
    // Both value.stone and value.sign are dereferenced here and must be non-null.
    const runes::RuneStone& stone = *value.stone;
    // Each pair is a bold black caption ending " :- ", then its text in purple followed by a blank
    // line.
    const auto pair = [&report](std::string_view caption, std::string_view text) {
        AppendRun(report, std::string(caption) + " :- ", true, kBlack);
        AppendRun(report, std::string(text) + "\r\n\r\n", false, kPurple);
    };
    pair("Name", value.input.name);
    // The date reads month/day/year, with the month taken as the input's own text.
    pair("Date Of Birth", value.input.month + "/" + std::to_string(value.input.day) + "/" +
                              std::to_string(value.input.year));
    pair("Sun Sign", value.sign->SignName);
    pair(runes::kNameCaption, stone.Name);
    pair(runes::kAlternativeNamesCaption, stone.AlternativeNames);
    pair(runes::kFavorableColorCaption, stone.FavorableColor);
    pair(runes::kNordicGodCaption, stone.NordicGod);
    pair(runes::kKeywordsCaption, stone.Keywords);
    // The meaning breaks the caption pattern: its caption sits on its own line and the text
    // follows in black.
    AppendRun(report, std::string(runes::kMeaningCaption) + "\r\n", true, kBlack);
    AppendRun(report, std::string(stone.Meaning) + "\r\n\r\n", false, kBlack);
    return report;
}

PersonReadings ReadPerson(const ReportPerson& person) {
    // Numerology gets the separate names and the hour; the other three get the joined name. All
    // four get the same date positions.
    const std::string name = FullName(person);
    return {astrology::ReadAstrology({name, Selection(person)}),
            numerology::ReadNumerology(
                {person.first, person.middle, person.last, Selection(person), person.hour}),
            tarot::ReadTarot({name, Selection(person)}),
            runes::ReadRunes({name, Selection(person)})};
}

Report BuildPersonReport(const ReportPerson& person, std::string_view site) {
    return BuildPersonReport(person, ReadPerson(person), site);
}

Report BuildPersonReport(const ReportPerson& person, const PersonReadings& readings,
                         std::string_view site) {
    Report report;
    AppendRun(report, PersonReportTitle(person) + std::string(kBreak), true, kNavy);
    std::string born = "Born " + BirthDateText(person);
    // Hour 0 also means unknown, so a midnight birth shows no hour.
    if (person.hour > 0) born += ", hour of birth " + std::to_string(person.hour);
    AppendRun(report, born + "\r\n\r\n", false, kBlack);

    AppendRun(report, std::string("Contents") + std::string(kBreak), true, kBlack);
    std::string contents;
    // Each entry ends with a break and one more follows the list, so the contents end with a blank
    // line and the first EndWithEmptyLine adds nothing.
    for (std::size_t i = 0; i < kReadings.size(); ++i) {
        contents += Numbered(i, kReadings[i]) + std::string(kBreak);
    }
    AppendRun(report, contents + std::string(kBreak), false, kBlack);

    for (std::size_t i = 0; i < kReadings.size(); ++i) {
        EndWithEmptyLine(report);
        AppendRun(report, Numbered(i, kReadings[i]) + "\r\n\r\n", true, kNavy);
        Append(report, Section(kReadings[i], readings, site));
    }
    return report;
}

}  // namespace sefirune::report
