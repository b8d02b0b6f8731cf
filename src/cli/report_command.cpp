#include "report_command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <vector>

#include "astrology/astrology_working.h"
#include "command_line.h"
#include "common/calendar.h"
#include "json_output.h"
#include "numerology/numerology_working.h"
#include "pdf_module.h"
#include "people_commands.h"
#include "platform/qtcore/text.h"
#include "report/person_report.h"
#include "report/rtf_writer.h"
#include "runes/runes_working.h"
#include "store/book_path.h"
#include "store/people.h"
#include "tarot/tarot_working.h"

namespace sefirune::cli {
namespace {

// The options of the command, for the command itself and for the look ahead at --pdf.
void AddReportOptions(CommandParser& cmd) {
    cmd.AddValueOption("first", "NAME", "First name (required without --person).");
    cmd.AddValueOption("middle", "NAME", "Middle name.");
    cmd.AddValueOption("last", "NAME", "Last name (required without --person).");
    cmd.AddBirthDateOption(kLastNumerologyYear, QStringLiteral("required without --person"));
    cmd.AddValueOption("hour", "H", "Hour of birth, 0-23 (default 0).");
    cmd.AddValueOption("person", "ID",
                       "The person of the People book with this number, instead of names and "
                       "a date.");
    cmd.AddDbOption();
    cmd.AddJsonFlag();
    cmd.AddRtfOption();
    cmd.AddValueOption("pdf", "FILE",
                       "Save the report as a PDF, as the report window's Export as PDF does.");
    cmd.AddExplainFlag();
}

CommandParser ReportParser() {
    return CommandParser("report",
                         "The combined report of one person: the four readings in one document. "
                         "A reading that refuses the person's date stands as its refusal. "
                         "Without --rtf or --pdf the report is printed.");
}

// One of the four readings as the report read it: its kind, and its refusal or its JSON and
// working.
struct ReadOne {
    Reading kind;
    const Validation* refusal;
    std::function<QJsonObject()> json;
    std::function<Working()> explain;
};

template <typename Value>
ReadOne One(Reading kind, const ReadingOutcome<Value>& outcome,
            const std::function<QJsonObject(const Value&)>& json,
            Working (*explain)(const Value&)) {
    const Value* value = ReadingOf(outcome);
    if (!value) return {kind, RefusalOf(outcome), {}, {}};
    return {kind, nullptr, [json, value] { return json(*value); },
            [explain, value] { return explain(*value); }};
}

// The readings in the report's order.
std::vector<ReadOne> EachReading(const report::PersonReadings& readings) {
    std::vector<ReadOne> each;
    for (const Reading kind : kReadings) {
        switch (kind) {
            case Reading::Astrology:
                each.push_back(One<astrology::AstrologyReadingValue>(
                    kind, readings.astrology,
                    [](const auto& v) { return AstrologyJson(v.input, v.reading); },
                    astrology::ExplainAstrology));
                break;
            case Reading::Numerology:
                each.push_back(One<numerology::NumerologyReadingValue>(
                    kind, readings.numerology,
                    [](const auto& v) { return NumerologyJson(v.input, v.result, v.descriptions); },
                    numerology::ExplainNumerology));
                break;
            case Reading::Tarot:
                each.push_back(One<tarot::TarotReadingValue>(
                    kind, readings.tarot,
                    [](const auto& v) { return TarotJson(v.input, v.reading); },
                    tarot::ExplainTarot));
                break;
            case Reading::Runes:
                each.push_back(One<runes::RuneReadingValue>(
                    kind, readings.runes,
                    [](const auto& v) { return RunesJson(v.input, *v.sign, *v.stone); },
                    runes::ExplainRunes));
                break;
        }
    }
    return each;
}

// The report as JSON: its title, the person as numerology's input shows them, and each
// reading's own JSON, with its working when asked, or its refusal.
QJsonObject ReportJson(const report::ReportPerson& person, const std::vector<ReadOne>& readings,
                       bool explain) {
    QJsonArray each;
    for (const ReadOne& one : readings) {
        if (one.refusal) {
            each.append(QJsonObject{{"reading", store::ReadingKindName(one.kind)},
                                    {"refusal", ToQString(one.refusal->message)}});
            continue;
        }
        QJsonObject json = one.json();
        if (explain) json["explanation"] = WorkingJson(one.explain());
        each.append(json);
    }
    const auto month = static_cast<std::size_t>(person.month - 1);
    return {{"report", "person"},
            {"title", ToQString(report::PersonReportTitle(person))},
            {"input", QJsonObject{{"firstName", ToQString(person.first)},
                                  {"middleName", ToQString(person.middle)},
                                  {"lastName", ToQString(person.last)},
                                  {"day", person.day},
                                  {"month", ToQString(kMonthNames.at(month))},
                                  {"year", person.year},
                                  {"hour", person.hour}}},
            {"readings", each}};
}

// What the command does once it has the person: the files asked for, then the JSON, or the
// text when no file was asked for, and the working of each reading read when asked.
int WriteReport(const CommandParser& cmd, const report::ReportPerson& person) {
    const auto rtf = cmd.Value("rtf");
    const auto pdf = cmd.Value("pdf");
    const bool explain = cmd.IsSet("explain");
    const report::PersonReadings readings = report::ReadPerson(person);
    const report::Report report = report::BuildPersonReport(person, readings);
    if (rtf && !SaveFile(*rtf, report::WriteRtf(report))) return kExitRefused;
    if (pdf) {
        // main() loads the PDF writer and starts Qt Gui whenever ReportWritesPdf says so.
        const PdfModule* writer = LoadedPdfModule();
        if (!writer) return Refuse("The PDF writer was not loaded.");
        const QString name = ToQString(report::FullName(person));
        const QByteArray bytes =
            writer->reportPdf(report, ToQString(report::kPersonReportCaption), name);
        if (!SaveFile(*pdf, std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
            return kExitRefused;
        }
    }
    const std::vector<ReadOne> each = EachReading(readings);
    if (cmd.IsSet("json")) {
        PrintJson(ReportJson(person, each, explain));
        return kExitOk;
    }
    const bool printed = !rtf && !pdf;
    if (printed) PrintText(report::ReportText(report, true));
    if (!explain) return kExitOk;
    bool nothingBefore = !printed;
    for (const ReadOne& one : each) {
        if (one.refusal) continue;
        // As each reading command prints its working: an empty line, then its lines.
        if (nothingBefore) {
            PrintText(WorkingText(one.explain()));
            nothingBefore = false;
        } else {
            PrintWorking(one.explain());
        }
    }
    return kExitOk;
}

}  // namespace

int Report(const QStringList& arguments) {
    CommandParser cmd = ReportParser();
    AddReportOptions(cmd);
    if (!cmd.Parse(arguments)) return kExitOk;
    cmd.RefuseSameFile(cmd.Value("rtf"), "--rtf", cmd.Value("pdf"), "--pdf");
    if (const auto id = cmd.Value("person")) {
        for (const char* given : {"first", "middle", "last", "date", "hour"}) {
            if (cmd.IsSet(given)) {
                throw UsageError("report", QStringLiteral("--%1 cannot be given with --person, "
                                                          "which gives the person's details")
                                               .arg(QLatin1String(given)));
            }
        }
        // A report written over the book would destroy it.
        const std::optional<QString> db = cmd.Db().value_or(store::DefaultBookPath());
        cmd.RefuseSameFile(cmd.Value("rtf"), "--rtf", db, "--db");
        cmd.RefuseSameFile(cmd.Value("pdf"), "--pdf", db, "--db");
        return WithPerson(cmd, "--person", *id, [&cmd](store::PeopleBook&, const store::Person& p) {
            return WriteReport(cmd, store::ReportPersonFor(p.details));
        });
    }
    // In the order of the reading commands: a wrong name is told before a wrong date.
    const QString first = ToQString(cmd.Name("first"));
    const QString middle = ToQString(cmd.Name("middle", false));
    const QString last = ToQString(cmd.Name("last"));
    const Date date = cmd.BirthDate();
    store::PersonDetails details{
        first, middle, last, {date.year, date.monthIndex + 1, date.day}, cmd.Hour(), {}};
    // The person as the People book would keep them, with its messages: the names as the
    // name boxes leave them, a first name, a date the calendar has.
    if (const auto refusal = store::NormalizePerson(details)) {
        return Refuse(refusal->toStdString());
    }
    return WriteReport(cmd, store::ReportPersonFor(details));
}

bool ReportWritesPdf(const QStringList& arguments) {
    CommandParser cmd = ReportParser();
    AddReportOptions(cmd);
    return cmd.Sets(arguments, "pdf");
}

}  // namespace sefirune::cli
