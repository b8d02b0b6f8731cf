#pragma once
// What the tool's commands share: writing to the standard streams, the usage error, the
// suite's refusal and the parser of one command's options.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "commands.h"
#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/validation.h"
#include "common/working.h"
#include "files.h"
#include "json_output.h"
#include "platform/qtcore/file_writer.h"

namespace sefirune::cli {

// Standard output that cannot take the reading (a full disk, a closed stream, a reader that
// went away) is a failed write like any other: status 1 and the reason on stderr.
struct OutputError {
    int error;
};

inline void Write(std::FILE* stream, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    const bool flushed = std::fflush(stream) == 0;
    if (stream == stdout && !(written && flushed)) throw OutputError{errno};
}

inline void Write(std::FILE* stream, const QByteArray& bytes) {
    Write(stream, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Text for the terminal. A saved reading may hold any byte in its name; control characters
// (an escape sequence, a carriage return, a bell) are shown as \xHH or \uHHHH instead of
// reaching the terminal. The line breaks of the text itself stay.
inline std::string Visible(std::string_view utf8) {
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

inline void PrintText(std::string_view utf8) {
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
inline int Refuse(std::string_view message) {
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
    void AddBirthDateOption(int lastYear, const QString& required = QStringLiteral("required")) {
        lastYear_ = lastYear;
        AddValueOption(
            "date", "YYYY-MM-DD",
            QString("Date of birth, %1-%2 (%3).").arg(kFirstYear).arg(lastYear).arg(required));
    }
    void AddPositional(const QString& name, const QString& help) {
        parser_.addPositionalArgument(name, help);
        positionalName_ = name;
        ++positionals_;
    }
    // One positional argument or more of the same kind (FILE...).
    void AddPositionals(const QString& name, const QString& help) {
        parser_.addPositionalArgument(name, help, name + "...");
        positionalName_ = name;
        manyPositionals_ = true;
    }
    // --db, the People book the command uses.
    void AddDbOption() {
        AddValueOption("db", "FILE", "The People book to use (default: the suite's own).");
    }
    // --record, for the reading commands.
    void AddRecordOption() {
        AddValueOption("record", "ID",
                       "Also record the reading in the journal of this person of the People "
                       "book.");
        AddDbOption();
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
        const qsizetype given = parser_.positionalArguments().size();
        if (manyPositionals_ ? given == 0 : given != positionals_) {
            throw UsageError(command_, manyPositionals_ ? "expected at least one " + positionalName_
                                       : positionals_ == 0
                                           ? "unexpected argument '" +
                                                 parser_.positionalArguments().first() + "'"
                                           : "expected one " + positionalName_);
        }
        for (const auto& name : parser_.optionNames()) {
            if (parser_.values(name).size() > 1) {
                throw UsageError(command_, "--" + name + " given more than once");
            }
        }
        return true;
    }

    // Whether Parse would find the option set in the arguments; nothing is printed or thrown.
    // For what must be known before the command runs.
    bool Sets(const QStringList& arguments, const QString& name) {
        return parser_.parse(QStringList{"sefirune " + command_} + arguments) &&
               parser_.isSet(name);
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
    QStringList Positionals() const { return parser_.positionalArguments(); }

    // A person's or a reading's number, as the book gives them.
    qint64 Id(const QString& what, const QString& text) const {
        static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]{1,18}"));
        const qint64 id = text.toLongLong();
        if (!digits.match(text).hasMatch() || id < 1) {
            throw UsageError(command_, what + " must be a whole number from 1");
        }
        return id;
    }
    std::optional<qint64> RecordId() const {
        const auto text = Value("record");
        if (!text) return std::nullopt;
        return Id("--record", *text);
    }
    // The book --db names, or nothing for the suite's own.
    std::optional<QString> Db() const { return Value("db"); }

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
    QString positionalName_;
    bool manyPositionals_ = false;
    int lastYear_ = kLastReadingYear;
};

// Writes a file whole or not at all; a failure is reported on stderr. A path that leads to
// the standard output is written through it, in turn with the rest of the output: replacing
// the file the output goes to would lose whatever is printed after.
inline bool SaveFile(const QString& path, std::string_view bytes) {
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

// The JSON on stdout; with --explain, a reading's working as the member "explanation".
inline void PrintJson(QJsonObject json, const std::optional<Working>& working = std::nullopt) {
    if (working) json["explanation"] = WorkingJson(*working);
    Write(stdout, QJsonDocument(json).toJson(QJsonDocument::Indented));
}

// With --explain, after the reading's own text: an empty line, then the working's lines.
inline void PrintWorking(const std::optional<Working>& working) {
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
inline DateSelection Selection(const Date& date) {
    return {date.day - 1, date.monthIndex, date.year};
}

}  // namespace sefirune::cli
