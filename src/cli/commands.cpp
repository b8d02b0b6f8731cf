/*
 * Runs the sefirune command line by sending each sub-command to its own handler. Each handler
 * declares its options on a CommandParser, parses them, passes names through TypeName, runs the
 * reading and refuses on a validation failure. It then records the reading in a person's journal
 * if asked, writes any requested files, and prints text or JSON. Astrology and tarot share
 * TreeReading for their options and WriteTreeOutputs for their output. FinishAstrology and
 * FinishTarot also serve Open once a saved file's fields are restored. Usage errors and failed
 * writes to stdout arrive as exceptions, which RunCommandLine turns into exit statuses.
 */
#include "commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "astrology/astrology_flow.h"
#include "astrology/astrology_working.h"
#include "command_line.h"
#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "common/version.h"
#include "files.h"
#include "json_output.h"
#include "numerology/numerology_flow.h"
#include "numerology/numerology_working.h"
#include "people_commands.h"
#include "platform/qtcore/file_writer.h"
#include "platform/qtcore/saved_reading_file.h"
#include "platform/qtcore/text.h"
#include "report/reading_reports.h"
#include "report/rtf_writer.h"
#include "report_command.h"
#include "runes/runes_flow.h"
#include "runes/runes_working.h"
#include "tarot/tarot_flow.h"
#include "tarot/tarot_working.h"

namespace sefirune::cli {
namespace {

// Printed to stdout for the help forms in RunCommandLine. The option lists in this text are plain
// literals, separate from the options each handler declares, so changing a command's options means
// editing both places.
constexpr const char* kTopUsage =
    "Usage: sefirune COMMAND [OPTIONS]\n"
    "\n"
    "Zorvane Sefirune readings from the command line.\n"
    "\n"
    "Commands:\n"
    "  numerology --first NAME [--middle NAME] --last NAME --date YYYY-MM-DD [--hour H]\n"
    "             [--json] [--rtf FILE] [--explain]\n"
    "  astrology  --name NAME --date YYYY-MM-DD [--json] [--rtf FILE] [--save FILE]\n"
    "             [--explain]\n"
    "  tarot      --name NAME --date YYYY-MM-DD [--json] [--rtf FILE] [--save FILE]\n"
    "             [--explain]\n"
    "  runes      --name NAME --date YYYY-MM-DD [--json] [--explain]\n"
    "  open FILE [--json] [--rtf FILE] [--explain]\n"
    "  report     --first NAME [--middle NAME] --last NAME --date YYYY-MM-DD [--hour H]\n"
    "             [--json] [--rtf FILE] [--pdf FILE] [--explain]\n"
    "  report     --person ID [--db FILE] [--json] [--rtf FILE] [--pdf FILE] [--explain]\n"
    "  people add|list|show|remove|export|import ...  (see 'sefirune people --help')\n"
    "  journal ID [--json]\n"
    "\n"
    "Each reading command also takes --record ID: the reading is added to the journal of that\n"
    "person of the People book, whose names and date of birth must be the reading's. --db FILE\n"
    "names the book to use; by default it is the suite's own.\n"
    "\n"
    "report gives the four readings of one person in one document, printed, or saved with\n"
    "--rtf as Rich Text and with --pdf as a PDF; --person ID reads for that person of the\n"
    "People book.\n"
    "\n"
    "Names are taken as if typed into the reading's name box: letters become capitals and\n"
    "the blank passes; any other character is refused. --explain adds how the reading was\n"
    "worked out. Run 'sefirune COMMAND --help' for the options of one command.\n"
    "\n"
    "Exit status: 0 the reading was printed; 1 the suite refused the input or could not\n"
    "write a file, the person was not found, or the People book was busy or damaged; 2 the\n"
    "arguments were wrong.\n";

// What --rtf, --save and the reading's output share once the input has passed its check.
struct TreeOutputs {
    // Path given with --rtf; when empty, no Rich Text file is written.
    std::optional<QString> rtf;
    // Path given with --save; only TreeReading sets it, and Open always leaves it empty.
    std::optional<QString> save;
    // When set, JSON is printed in place of the text report.
    bool json = false;
    // Passed to WorkingIf to decide whether the explanation of the reading goes with the output.
    bool explain = false;
    // The --record person id and the --db book, handed to RecordIfAsked.
    RecordTarget record;
};

// Astrology and tarot alike: the files asked for, then the report or the JSON on stdout.
int WriteTreeOutputs(const report::Report& report, const ReadingInput& input,
                     const std::function<QJsonObject()>& toJson,
                     const std::optional<Working>& working, const TreeOutputs& outputs) {
    // Files are written before anything is printed. A failed RTF save returns kExitRefused before
    // the --save file is tried and before stdout is touched.
    if (outputs.rtf && !SaveFile(*outputs.rtf, report::WriteRtf(report))) return kExitRefused;
    // The saved bytes hold the reading's input, not the report, so 'open' works the reading out
    // again from them.
    if (outputs.save && !SaveFile(*outputs.save, SavedReadingBytes(input))) return kExitRefused;
    if (outputs.json) {
        // toJson is a callable so the JSON object is built only when --json was given.
        PrintJson(toJson(), working);
    } else {
        PrintText(report::ReportText(report, true));
        PrintWorking(working);
    }
    return kExitOk;
}

// The name must already have passed TypeName; Open passes a restored name straight through.
int FinishAstrology(std::string_view name, const Date& date, const TreeOutputs& outputs) {
    const auto outcome = astrology::ReadAstrology({std::string(name), Selection(date)});
    // The refusal is checked first, so ReadingOf is dereferenced only for an outcome that holds a
    // reading.
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    // value refers into outcome, which lives until this function returns; the lambda below
    // captures it by reference and is called within WriteTreeOutputs, before that.
    const astrology::AstrologyReadingValue& value = *ReadingOf(outcome);
    // Recording comes after the reading has passed its check and before any file is written. A
    // recording failure returns its own status, and then nothing is saved or printed.
    if (const int status = RecordIfAsked(
            outputs.record, store::RecordedInput::OneName(Reading::Astrology,
                                                          {std::string(name), Selection(date)}));
        status != kExitOk) {
        return status;
    }
    return WriteTreeOutputs(
        report::BuildAstrologyReport(value.input, value.reading, kMainSite), value.input,
        [&value] { return AstrologyJson(value.input, value.reading); },
        WorkingIf(outputs.explain, astrology::ExplainAstrology, value), outputs);
}

// Mirrors FinishAstrology step for step with the tarot reading, report and JSON; a change to one
// usually belongs in the other.
int FinishTarot(std::string_view name, const Date& date, const TreeOutputs& outputs) {
    const auto outcome = tarot::ReadTarot({std::string(name), Selection(date)});
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    const tarot::TarotReadingValue& value = *ReadingOf(outcome);
    if (const int status = RecordIfAsked(
            outputs.record,
            store::RecordedInput::OneName(Reading::Tarot, {std::string(name), Selection(date)}));
        status != kExitOk) {
        return status;
    }
    return WriteTreeOutputs(
        report::BuildTarotReport(value.input, value.reading, kMainSite), value.input,
        [&value] { return TarotJson(value.input, value.reading); },
        WorkingIf(outputs.explain, tarot::ExplainTarot, value), outputs);
}

int Numerology(const QStringList& arguments) {
    CommandParser cmd("numerology",
                      "The numerology reading from three names and the date and hour of birth.");
    cmd.AddValueOption("first", "NAME", "First name (required).");
    cmd.AddValueOption("middle", "NAME", "Middle name.");
    cmd.AddValueOption("last", "NAME", "Last name (required).");
    cmd.AddBirthDateOption(kLastNumerologyYear);
    cmd.AddValueOption("hour", "H", "Hour of birth, 0-23 (default 0).");
    cmd.AddJsonFlag();
    cmd.AddRtfOption();
    cmd.AddExplainFlag();
    cmd.AddRecordOption();
    // When Parse returns false the command ends with kExitOk without reading anything.
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string first = cmd.Name("first");
    // The false argument lets the middle name be left out, unlike first and last.
    const std::string middle = cmd.Name("middle", false);
    const std::string last = cmd.Name("last");
    const Date date = cmd.BirthDate();
    const int hour = cmd.Hour();
    const auto rtf = cmd.Value("rtf");
    const RecordTarget record{cmd.RecordId(), cmd.Db()};

    // The three names are typed in order. The first one TypeName rejects ends the command with
    // kNumerologyNameRefusal, which does not say which name failed.
    std::string typed[3];
    const std::string* names[3] = {&first, &middle, &last};
    for (int i = 0; i < 3; ++i) {
        const auto result = TypeName(*names[i]);
        if (!result) return Refuse(kNumerologyNameRefusal);
        typed[i] = *result;
    }
    const numerology::NumerologyRequest request{typed[0], typed[1], typed[2], Selection(date),
                                                hour};
    const auto outcome = numerology::ReadNumerology(request);
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    // The request recorded holds the typed names, so the journal gets the same capitals the
    // reading used.
    if (const int status = RecordIfAsked(record, store::RecordedInput::Numerology(request));
        status != kExitOk) {
        return status;
    }
    const numerology::NumerologyReadingValue& value = *ReadingOf(outcome);
    const auto report = report::BuildNumerologyReport(value.result, value.descriptions);
    // Numerology has no --save option and no RefuseSameFile check; only the RTF file is written,
    // before printing.
    if (rtf && !SaveFile(*rtf, report::WriteRtf(report))) return kExitRefused;
    const auto working = WorkingIf(cmd.IsSet("explain"), numerology::ExplainNumerology, value);
    if (cmd.IsSet("json")) {
        PrintJson(NumerologyJson(value.input, value.result, value.descriptions), working);
    } else {
        PrintText(report::ReportText(report, true));
        PrintWorking(working);
    }
    return kExitOk;
}

// astrology and tarot take the same arguments.
int TreeReading(const QString& command, const QString& synopsis, std::string_view refusal,
                int (*finish)(std::string_view, const Date&, const TreeOutputs&),
                const QStringList& arguments) {
    // The command name and synopsis come from the caller, so 'astrology --help' and 'tarot --help'
    // differ only there.
    CommandParser cmd(command, synopsis);
    cmd.AddValueOption("name", "NAME", "Name (required).");
    // Astrology and tarot share kLastReadingYear as the latest birth year; numerology uses
    // kLastNumerologyYear instead.
    cmd.AddBirthDateOption(kLastReadingYear);
    cmd.AddJsonFlag();
    cmd.AddRtfOption();
    cmd.AddValueOption("save", "FILE", "Also save the reading's input to reopen it later.");
    cmd.AddExplainFlag();
    cmd.AddRecordOption();
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string name = cmd.Name("name");
    const Date date = cmd.BirthDate();
    // The values follow the field order of TreeOutputs: rtf, save, json, explain, record.
    const TreeOutputs outputs{cmd.Value("rtf"),
                              cmd.Value("save"),
                              cmd.IsSet("json"),
                              cmd.IsSet("explain"),
                              {cmd.RecordId(), cmd.Db()}};
    // Checked before any reading, so --rtf and --save cannot name one file and overwrite each
    // other's bytes.
    cmd.RefuseSameFile(outputs.rtf, "--rtf", outputs.save, "--save");
    const auto typed = TypeName(name);
    // The refusal text comes from the caller, so each reading keeps its own name message.
    if (!typed) return Refuse(refusal);
    return finish(*typed, date, outputs);
}

// Runes prints its own text rows instead of a report, and takes no --rtf or --save.
int Runes(const QStringList& arguments) {
    CommandParser cmd("runes", "The rune stone of a date of birth.");
    cmd.AddValueOption("name", "NAME", "Name (required).");
    cmd.AddBirthDateOption(kLastReadingYear);
    cmd.AddJsonFlag();
    cmd.AddExplainFlag();
    cmd.AddRecordOption();
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string name = cmd.Name("name");
    const Date date = cmd.BirthDate();
    const RecordTarget record{cmd.RecordId(), cmd.Db()};
    const auto typed = TypeName(name);
    if (!typed) return Refuse(kRuneNameRefusal);
    // This one request drives both the reading and the journal record below.
    const treeoflife::SunSignRequest request{*typed, Selection(date)};
    const auto outcome = runes::ReadRunes(request);
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    if (const int status =
            RecordIfAsked(record, store::RecordedInput::OneName(Reading::Runes, request));
        status != kExitOk) {
        return status;
    }
    const runes::RuneReadingValue& reading = *ReadingOf(outcome);
    const runes::RuneStone& rune = *reading.stone;
    const auto working = WorkingIf(cmd.IsSet("explain"), runes::ExplainRunes, reading);
    // The JSON branch returns at once and skips the text rows.
    if (cmd.IsSet("json")) {
        PrintJson(RunesJson(reading.input, *reading.sign, rune), working);
        return kExitOk;
    }
    std::string text;
    // Appends one "Caption: value" line. For example, a caption "Colour" with value "Red" adds
    // "Colour: Red\n".
    const auto row = [&text](std::string_view caption, std::string_view value) {
        text += std::string(caption) + ": " + std::string(value) + "\n";
    };
    row(runes::kNameCaption, rune.Name);
    row(runes::kAlternativeNamesCaption, rune.AlternativeNames);
    row(runes::kFavorableColorCaption, rune.FavorableColor);
    row(runes::kNordicGodCaption, rune.NordicGod);
    row(runes::kKeywordsCaption, rune.Keywords);
    // The meaning goes on its own line under a "Caption:" line, since it is longer than the other
    // values.
    text += std::string(runes::kMeaningCaption) + ":\n" + std::string(rune.Meaning) + "\n";
    PrintText(text);
    PrintWorking(working);
    return kExitOk;
}

int Open(const QStringList& arguments) {
    CommandParser cmd("open",
                      "Reopen a saved reading: a \".kab\" astrology or \".kat\" tarot file.");
    cmd.AddPositional("FILE", "The saved reading.");
    cmd.AddJsonFlag();
    cmd.AddRtfOption();
    cmd.AddExplainFlag();
    cmd.AddRecordOption();
    if (!cmd.Parse(arguments)) return kExitOk;
    const QString path = cmd.Positional(0);
    const auto rtf = cmd.Value("rtf");
    // Keeps --rtf from overwriting the saved reading that is being read.
    cmd.RefuseSameFile(path, "FILE", rtf, "--rtf");
    const std::string pathText = path.toStdString();
    // Only the suffix decides between astrology and tarot. Any other suffix is refused with the
    // same message as an unreadable file, before the file is opened.
    const bool astrology = HasSavedReadingSuffix(pathText, kAstrologyFileSuffix);
    if (!astrology && !HasSavedReadingSuffix(pathText, kTarotFileSuffix)) {
        return Refuse(kCheckFileMessage);
    }
    const std::optional<SavedReadingLines> read = ReadSavedReadingFile(path);
    if (!read) return Refuse(kCheckFileMessage);
    const SavedReadingLines& lines = *read;
    // The input window's lists start on their first entries; the file moves those it matches.
    const auto fields = RestoreReadingFields(lines, {}, kFirstYear, kLastReadingYear);
    // The restored day is a zero-based list index, so +1 turns it into a day number: index 0
    // becomes day 1. The month index is passed on unchanged.
    const Date date{fields.date.dayIndex + 1, fields.date.monthIndex, fields.date.year};
    // open has no --save option, so that field stays empty.
    const TreeOutputs outputs{
        rtf, std::nullopt, cmd.IsSet("json"), cmd.IsSet("explain"), {cmd.RecordId(), cmd.Db()}};
    // The restored name goes to the Finish functions as it is, without the TypeName step that
    // typed arguments go through.
    return astrology ? FinishAstrology(fields.name, date, outputs)
                     : FinishTarot(fields.name, date, outputs);
}

}  // namespace

bool NeedsGui(const QStringList& arguments) {
    // QStringList::value yields an empty string past the end, so a command line with only the
    // program name gives false.
    return arguments.value(1) == QLatin1String("report") && ReportWritesPdf(arguments.mid(2));
}

int RunCommandLine(const QStringList& arguments) {
    try {
        // Only the program name was given; the UsageError is reported by the catch below.
        if (arguments.size() < 2) throw UsageError({}, "a command is required");
        const QString command = arguments.at(1);
        const QStringList rest = arguments.mid(2);
        // Three spellings print the top usage text and succeed.
        if (command == "--help" || command == "-h" || command == "help") {
            Write(stdout, std::string_view(kTopUsage));
            return kExitOk;
        }
        if (command == "--version") {
            Write(stdout, "sefirune " + std::string(kSuiteVersion) + "\n");
            return kExitOk;
        }
        if (command == "numerology") return Numerology(rest);
        if (command == "astrology") {
            return TreeReading(command, "The astrology reading of a name and a date of birth.",
                               kAstrologyNameRefusal, FinishAstrology, rest);
        }
        if (command == "tarot") {
            return TreeReading(command, "The tarot reading of a name and a date of birth.",
                               kTarotNameRefusal, FinishTarot, rest);
        }
        if (command == "runes") return Runes(rest);
        if (command == "open") return Open(rest);
        if (command == "report") return Report(rest);
        if (command == "people") return People(rest);
        if (command == "journal") return Journal(rest);
        // Any word not matched above, including an option given before a command, ends here with a
        // usage error.
        throw UsageError({}, "unknown command '" + command + "'");
    } catch (const UsageError& error) {
        // Report writes the usage message and returns the status that RunCommandLine exits with.
        return error.Report();
    } catch (const OutputError& error) {
        // error.error holds an errno value, which strerror turns into the system's message.
        Write(stderr, "Could not write the standard output: " +
                          std::string(std::strerror(error.error)) + "\n");
        return kExitRefused;
    }
}

}  // namespace sefirune::cli
