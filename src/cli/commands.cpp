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
#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "common/version.h"
#include "files.h"
#include "json_output.h"
#include "numerology/numerology_flow.h"
#include "numerology/numerology_working.h"
#include "platform/qtcore/file_writer.h"
#include "platform/qtcore/saved_reading_file.h"
#include "platform/qtcore/text.h"
#include "report/reading_reports.h"
#include "report/rtf_writer.h"
#include "runes/runes_flow.h"
#include "runes/runes_working.h"
#include "tarot/tarot_flow.h"
#include "tarot/tarot_working.h"

namespace sefirune::cli {
namespace {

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
    "\n"
    "Names are taken as if typed into the reading's name box: letters become capitals and\n"
    "the blank passes; any other character is refused. --explain adds how the reading was\n"
    "worked out. Run 'sefirune COMMAND --help' for the options of one command.\n"
    "\n"
    "Exit status: 0 the reading was printed; 1 the suite refused the input or could not\n"
    "write a file; 2 the arguments were wrong.\n";

// Standard output that cannot take the reading (a full disk, a closed stream, a reader that
// went away) is a failed write like any other: status 1 and the reason on stderr.
struct OutputError {
    int error;
};

void Write(std::FILE* stream, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    const bool flushed = std::fflush(stream) == 0;
    if (stream == stdout && !(written && flushed)) throw OutputError{errno};
}

void Write(std::FILE* stream, const QByteArray& bytes) {
    Write(stream, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Text for the terminal. A saved reading may hold any byte in its name; control characters
// (an escape sequence, a carriage return, a bell) are shown as \xHH or \uHHHH instead of
// reaching the terminal. The line breaks of the text itself stay.
std::string Visible(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(utf8, pos);
        if ((cp < 0x20 && cp != U'\n') || cp == 0x7F) {
            out += "\\x";
            out.push_back(kHex[cp >> 4]);
            out.push_back(kHex[cp & 0xF]);
        } else if (cp >= 0x80 && cp <= 0x9F) {
            out += "\\u00";
            out.push_back(kHex[cp >> 4]);
            out.push_back(kHex[cp & 0xF]);
        } else {
            out.append(utf8, start, pos - start);
        }
    }
    return out;
}

void PrintText(std::string_view utf8) {
    Write(stdout, Visible(utf8));
}

// A wrong command line: says what is wrong and how to get help.
class UsageError {
  public:
    UsageError(QString command, QString problem)
        : command_(std::move(command)), problem_(std::move(problem)) {}
    int Report() const {
        const QString hint = command_.isEmpty() ? QStringLiteral("sefirune --help")
                                                : "sefirune " + command_ + " --help";
        Write(stderr, ("sefirune: " + problem_ + "\nTry '" + hint + "'.\n").toUtf8());
        return kExitUsage;
    }

  private:
    QString command_;
    QString problem_;
};

// The suite's own refusal: its message alone on stderr.
int Refuse(std::string_view message) {
    Write(stderr, std::string(message) + "\n");
    return kExitRefused;
}

struct Date {
    int day;
    int monthIndex;
    int year;
};

// One sub-command's parser with the options its synopsis names.
class CommandParser {
  public:
    CommandParser(QString command, const QString& synopsis) : command_(std::move(command)) {
        parser_.setApplicationDescription(synopsis);
        parser_.addHelpOption();
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }

    void AddValueOption(const QString& name, const QString& valueName, const QString& help) {
        parser_.addOption(QCommandLineOption(name, help, valueName));
    }
    void AddFlag(const QString& name, const QString& help) {
        parser_.addOption(QCommandLineOption(name, help));
    }
    // The options more than one command takes.
    void AddJsonFlag() { AddFlag("json", "Print the reading as JSON."); }
    void AddExplainFlag() {
        AddFlag("explain",
                "Also show how the reading was worked out: after the reading, or as "
                "\"explanation\" in its JSON.");
    }
    void AddRtfOption() {
        AddValueOption("rtf", "FILE", "Also save the report as a Rich Text Format document.");
    }
    // --date, with the years of the reading's year list; BirthDate checks the same years.
    void AddBirthDateOption(int lastYear) {
        lastYear_ = lastYear;
        AddValueOption("date", "YYYY-MM-DD",
                       QString("Date of birth, %1-%2 (required).").arg(kFirstYear).arg(lastYear));
    }
    void AddPositional(const QString& name, const QString& help) {
        parser_.addPositionalArgument(name, help);
        ++positionals_;
    }

    // Parses the arguments after the command word; false when --help was shown.
    bool Parse(const QStringList& arguments) {
        if (!parser_.parse(QStringList{"sefirune " + command_} + arguments)) {
            throw UsageError(command_, parser_.errorText());
        }
        if (parser_.isSet("help") || parser_.isSet("help-all")) {
            // Qt starts the usage line with the program's path; the command goes there.
            QString help = parser_.helpText();
            const QString program = QCoreApplication::arguments().value(0);
            if (!program.isEmpty() && help.startsWith("Usage: " + program)) {
                help.replace(7, program.size(), "sefirune " + command_);
            }
            Write(stdout, help.toUtf8());
            return false;
        }
        if (parser_.positionalArguments().size() != positionals_) {
            throw UsageError(command_, positionals_ == 0
                                           ? "unexpected argument '" +
                                                 parser_.positionalArguments().first() + "'"
                                           : QStringLiteral("expected one FILE"));
        }
        for (const auto& name : parser_.optionNames()) {
            if (parser_.values(name).size() > 1) {
                throw UsageError(command_, "--" + name + " given more than once");
            }
        }
        return true;
    }

    bool IsSet(const QString& name) const { return parser_.isSet(name); }
    std::optional<QString> Value(const QString& name) const {
        if (!parser_.isSet(name)) return std::nullopt;
        return parser_.value(name);
    }
    QString Required(const QString& name) const {
        if (!parser_.isSet(name)) throw UsageError(command_, "--" + name + " is required");
        return parser_.value(name);
    }
    QString Positional(int i) const { return parser_.positionalArguments().at(i); }

    // Two paths of the command line that lead to one file: one would destroy the other.
    void RefuseSameFile(const std::optional<QString>& first, const QString& firstOption,
                        const std::optional<QString>& second, const QString& secondOption) const {
        if (first && second && SameFile(*first, *second)) {
            throw UsageError(command_,
                             firstOption + " and " + secondOption + " name the same file");
        }
    }

    // A name argument: at most 60 characters, as UTF-8.
    std::string Name(const QString& name, bool required = true) const {
        const auto value = required ? std::optional<QString>(Required(name)) : Value(name);
        if (!value) return {};
        const std::string utf8 = value->toStdString();
        if (CodePointCount(utf8) > kMaxNameLength) {
            throw UsageError(
                command_,
                QString("--%1 is longer than %2 characters").arg(name).arg(kMaxNameLength));
        }
        return utf8;
    }

    // --date YYYY-MM-DD within the reading's year list; impossible days such as 31 April are
    // left to the reading's own check.
    Date BirthDate() const {
        // Matched whole: a trailing newline is not part of a date.
        static const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(R"(([0-9]{4})-([0-9]{1,2})-([0-9]{1,2}))"));
        const QString text = Required("date");
        const auto match = pattern.match(text);
        const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
        const int day = match.hasMatch() ? match.captured(3).toInt() : 0;
        if (!match.hasMatch() || month < 1 || month > 12 || day < 1 || day > 31 ||
            year < kFirstYear || year > lastYear_) {
            throw UsageError(command_, QString("--date must be YYYY-MM-DD with a year from %1 "
                                               "to %2, a month 1-12 and a day 1-31")
                                           .arg(kFirstYear)
                                           .arg(lastYear_));
        }
        return {day, month - 1, year};
    }

    int Hour() const {
        const auto text = Value("hour");
        if (!text) return 0;
        static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]{1,2}"));
        const int hour = text->toInt();
        if (!digits.match(*text).hasMatch() || hour > 23) {
            throw UsageError(command_, "--hour must be a whole number from 0 to 23");
        }
        return hour;
    }

  private:
    QString command_;
    QCommandLineParser parser_;
    qsizetype positionals_ = 0;
    int lastYear_ = kLastReadingYear;
};

// Writes a file whole or not at all; a failure is reported on stderr. A path that leads to
// the standard output is written through it, in turn with the rest of the output: replacing
// the file the output goes to would lose whatever is printed after.
bool SaveFile(const QString& path, std::string_view bytes) {
    if (IsStandardOutput(path)) {
        Write(stdout, bytes);
        return true;
    }
    const FileWriteResult written =
        WriteFileWhole(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (written.ok) return true;
    Write(stderr, ("Could not write " + path + ": " + written.reason + "\n").toUtf8());
    return false;
}

// The reading's JSON; with --explain, its working as the member "explanation".
void PrintJson(QJsonObject json, const std::optional<Working>& working) {
    if (working) json["explanation"] = WorkingJson(*working);
    Write(stdout, QJsonDocument(json).toJson(QJsonDocument::Indented));
}

// With --explain, after the reading's own text: an empty line, then the working's lines.
void PrintWorking(const std::optional<Working>& working) {
    if (!working) return;
    PrintText("\n");
    PrintText(WorkingText(*working));
}

// The working when --explain asked for it.
template <typename Value>
std::optional<Working> WorkingIf(bool explain, Working (*explainReading)(const Value&),
                                 const Value& value) {
    if (!explain) return std::nullopt;
    return explainReading(value);
}

// The date as the input windows' lists give it.
DateSelection Selection(const Date& date) {
    return {date.day - 1, date.monthIndex, date.year};
}

// What --rtf, --save and the reading's output share once the input has passed its check.
struct TreeOutputs {
    std::optional<QString> rtf;
    std::optional<QString> save;
    bool json = false;
    bool explain = false;
};

// Astrology and tarot alike: the files asked for, then the report or the JSON on stdout.
int WriteTreeOutputs(const report::Report& report, const ReadingInput& input,
                     const std::function<QJsonObject()>& toJson,
                     const std::optional<Working>& working, const TreeOutputs& outputs) {
    if (outputs.rtf && !SaveFile(*outputs.rtf, report::WriteRtf(report))) return kExitRefused;
    if (outputs.save && !SaveFile(*outputs.save, SavedReadingBytes(input))) return kExitRefused;
    if (outputs.json) {
        PrintJson(toJson(), working);
    } else {
        PrintText(report::ReportText(report, true));
        PrintWorking(working);
    }
    return kExitOk;
}

int FinishAstrology(std::string_view name, const Date& date, const TreeOutputs& outputs) {
    const auto outcome = astrology::ReadAstrology({std::string(name), Selection(date)});
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    const astrology::AstrologyReadingValue& value = *ReadingOf(outcome);
    return WriteTreeOutputs(
        report::BuildAstrologyReport(value.input, value.reading, kMainSite), value.input,
        [&value] { return AstrologyJson(value.input, value.reading); },
        WorkingIf(outputs.explain, astrology::ExplainAstrology, value), outputs);
}

int FinishTarot(std::string_view name, const Date& date, const TreeOutputs& outputs) {
    const auto outcome = tarot::ReadTarot({std::string(name), Selection(date)});
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    const tarot::TarotReadingValue& value = *ReadingOf(outcome);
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
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string first = cmd.Name("first");
    const std::string middle = cmd.Name("middle", false);
    const std::string last = cmd.Name("last");
    const Date date = cmd.BirthDate();
    const int hour = cmd.Hour();
    const auto rtf = cmd.Value("rtf");

    std::string typed[3];
    const std::string* names[3] = {&first, &middle, &last};
    for (int i = 0; i < 3; ++i) {
        const auto result = TypeName(*names[i]);
        if (!result) return Refuse(kNumerologyNameRefusal);
        typed[i] = *result;
    }
    const auto outcome =
        numerology::ReadNumerology({typed[0], typed[1], typed[2], Selection(date), hour});
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    const numerology::NumerologyReadingValue& value = *ReadingOf(outcome);
    const auto report = report::BuildNumerologyReport(value.result, value.descriptions);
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
    CommandParser cmd(command, synopsis);
    cmd.AddValueOption("name", "NAME", "Name (required).");
    cmd.AddBirthDateOption(kLastReadingYear);
    cmd.AddJsonFlag();
    cmd.AddRtfOption();
    cmd.AddValueOption("save", "FILE", "Also save the reading's input to reopen it later.");
    cmd.AddExplainFlag();
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string name = cmd.Name("name");
    const Date date = cmd.BirthDate();
    const TreeOutputs outputs{cmd.Value("rtf"), cmd.Value("save"), cmd.IsSet("json"),
                              cmd.IsSet("explain")};
    cmd.RefuseSameFile(outputs.rtf, "--rtf", outputs.save, "--save");
    const auto typed = TypeName(name);
    if (!typed) return Refuse(refusal);
    return finish(*typed, date, outputs);
}

int Runes(const QStringList& arguments) {
    CommandParser cmd("runes", "The rune stone of a date of birth.");
    cmd.AddValueOption("name", "NAME", "Name (required).");
    cmd.AddBirthDateOption(kLastReadingYear);
    cmd.AddJsonFlag();
    cmd.AddExplainFlag();
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string name = cmd.Name("name");
    const Date date = cmd.BirthDate();
    const auto typed = TypeName(name);
    if (!typed) return Refuse(kRuneNameRefusal);
    const auto outcome = runes::ReadRunes({*typed, Selection(date)});
    if (const Validation* refusal = RefusalOf(outcome)) return Refuse(refusal->message);
    const runes::RuneReadingValue& reading = *ReadingOf(outcome);
    const runes::RuneStone& rune = *reading.stone;
    const auto working = WorkingIf(cmd.IsSet("explain"), runes::ExplainRunes, reading);
    if (cmd.IsSet("json")) {
        PrintJson(RunesJson(reading.input, *reading.sign, rune), working);
        return kExitOk;
    }
    std::string text;
    const auto row = [&text](std::string_view caption, std::string_view value) {
        text += std::string(caption) + ": " + std::string(value) + "\n";
    };
    row(runes::kNameCaption, rune.Name);
    row(runes::kAlternativeNamesCaption, rune.AlternativeNames);
    row(runes::kFavorableColorCaption, rune.FavorableColor);
    row(runes::kNordicGodCaption, rune.NordicGod);
    row(runes::kKeywordsCaption, rune.Keywords);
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
    if (!cmd.Parse(arguments)) return kExitOk;
    const QString path = cmd.Positional(0);
    const auto rtf = cmd.Value("rtf");
    cmd.RefuseSameFile(path, "FILE", rtf, "--rtf");
    const std::string pathText = path.toStdString();
    const bool astrology = HasSavedReadingSuffix(pathText, kAstrologyFileSuffix);
    if (!astrology && !HasSavedReadingSuffix(pathText, kTarotFileSuffix)) {
        return Refuse(kCheckFileMessage);
    }
    const std::optional<SavedReadingLines> read = ReadSavedReadingFile(path);
    if (!read) return Refuse(kCheckFileMessage);
    const SavedReadingLines& lines = *read;
    // The input window's lists start on their first entries; the file moves those it matches.
    const auto fields = RestoreReadingFields(lines, {}, kFirstYear, kLastReadingYear);
    const Date date{fields.date.dayIndex + 1, fields.date.monthIndex, fields.date.year};
    const TreeOutputs outputs{rtf, std::nullopt, cmd.IsSet("json"), cmd.IsSet("explain")};
    return astrology ? FinishAstrology(fields.name, date, outputs)
                     : FinishTarot(fields.name, date, outputs);
}

}  // namespace

int RunCommandLine(const QStringList& arguments) {
    try {
        if (arguments.size() < 2) throw UsageError({}, "a command is required");
        const QString command = arguments.at(1);
        const QStringList rest = arguments.mid(2);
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
        throw UsageError({}, "unknown command '" + command + "'");
    } catch (const UsageError& error) {
        return error.Report();
    } catch (const OutputError& error) {
        Write(stderr, "Could not write the standard output: " +
                          std::string(std::strerror(error.error)) + "\n");
        return kExitRefused;
    }
}

}  // namespace sefirune::cli
