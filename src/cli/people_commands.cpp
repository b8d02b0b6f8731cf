/*
 * The People book's commands on the command line: people with its subcommands, journal, and the
 * recording step the reading commands use. Each subcommand builds its own CommandParser, opens the
 * book that --db names or the suite's default book, calls one book operation and prints JSON or a
 * table of text. Every book result is checked with ok(), and a failure goes through BookFailed to
 * Refuse, which means status 1 with the reason on stderr. Commands on one person go through
 * WithPerson, which has the person fetched before the given lambda runs.
 */
#include "people_commands.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "command_line.h"
#include "common/calendar.h"
#include "platform/qtcore/text.h"
#include "store/book_transfer.h"
#include "store/people_book.h"

namespace sefirune::cli {
namespace {

using store::BookError;
using store::PeopleBook;
using store::Person;

// Printed for `people --help` or `-h`; the options of each subcommand come from that subcommand's
// own parser.
constexpr const char* kPeopleUsage =
    "Usage: sefirune people SUBCOMMAND [OPTIONS]\n"
    "\n"
    "The People book: the people you read for and their readings.\n"
    "\n"
    "Subcommands:\n"
    "  add --first NAME [--middle NAME] [--last NAME] --date YYYY-MM-DD [--hour H]\n"
    "      [--note TEXT]\n"
    "  list [--search TEXT]\n"
    "  show ID\n"
    "  remove ID\n"
    "  export FILE [--csv]\n"
    "  import FILE...\n"
    "\n"
    "Each takes --db FILE (the book to use; by default the suite's own) and --json.\n"
    "Run 'sefirune people SUBCOMMAND --help' for the options of one subcommand.\n";

// An absent db falls back to DefaultBookPath. Each command opens its own PeopleBook rather than
// sharing one.
PeopleBook OpenBook(const std::optional<QString>& db) {
    return PeopleBook(db.value_or(store::DefaultBookPath()));
}

// The book's reason on stderr: every failure of the book is status 1.
int BookFailed(const store::BookFailure& failure) {
    return Refuse(failure.reason.toStdString());
}

// Year, month and day are each padded with zeros, so year 987, month 3, day 5 gives "0987-03-05".
QString DateText(const store::BirthDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QChar(u'0'))
        .arg(date.month, 2, 10, QChar(u'0'))
        .arg(date.day, 2, 10, QChar(u'0'));
}

// Times are shown in UTC as ISO text with milliseconds. An invalid time gives an empty string, so
// its text column stays blank.
QString TimeText(const QDateTime& time) {
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// In JSON an invalid time becomes null rather than an empty string, so a missing time is told
// apart from text.
QJsonValue TimeJson(const QDateTime& time) {
    return time.isValid() ? QJsonValue(TimeText(time)) : QJsonValue(QJsonValue::Null);
}

// These keys are shared by list, show, remove's counterpart journal and the journal entries'
// person. List and show add their own "readings" key on top.
QJsonObject PersonJson(const store::Person& person) {
    const store::PersonDetails& d = person.details;
    return {{"id", person.id},
            {"first", d.first},
            {"middle", d.middle},
            {"last", d.last},
            {"birth", DateText(d.birth)},
            {"hour", d.hour},
            {"note", d.note},
            {"created", TimeJson(person.created)},
            {"changed", TimeJson(person.changed)}};
}

// Rows as columns lined up with blanks, the last column as it is.
QString Table(const QList<QStringList>& rows) {
    // Widths are taken over every row, the header included, but only for the columns before the
    // last.
    QList<qsizetype> widths;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i + 1 < row.size(); ++i) {
            if (widths.size() <= i) widths.append(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Every column but the last is padded to its width plus two blanks. For rows
            // {"Id","Name"} and {"12","Ann Lee"} the width is 2, giving "Id  Name" and "12  Ann
            // Lee".
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        }
        // trimmed() drops the blanks left when the last column is empty.
        text += line.trimmed() + u'\n';
    }
    return text;
}

void PrintLine(const QString& line) {
    PrintText((line + u'\n').toStdString());
}

int Add(const QStringList& arguments) {
    CommandParser cmd("people add", "Add a person to the People book; prints their number.");
    cmd.AddValueOption("first", "NAME", "First name (required).");
    cmd.AddValueOption("middle", "NAME", "Middle name.");
    cmd.AddValueOption("last", "NAME", "Last name.");
    cmd.AddBirthDateOption(kLastNumerologyYear);
    cmd.AddValueOption("hour", "H", "Hour of birth, 0-23 (default 0: not known).");
    cmd.AddValueOption("note", "TEXT", "A note about the person.");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print the number as JSON.");
    // When Parse returns false, the command ends with success without opening the book.
    if (!cmd.Parse(arguments)) return kExitOk;
    const std::string first = cmd.Name("first");
    const std::string middle = cmd.Name("middle", false);
    const std::string last = cmd.Name("last", false);
    const Date date = cmd.BirthDate();
    const int hour = cmd.Hour();
    // The names as the name boxes take them, with their message.
    for (const std::string* name : {&first, &middle, &last}) {
        if (!TypeName(*name)) return Refuse(kNumerologyNameRefusal);
    }
    PeopleBook book = OpenBook(cmd.Db());
    // Date::monthIndex counts from zero while the book's birth month counts from one, so
    // monthIndex 0 is stored as month 1. A missing note is stored as empty.
    const auto added = book.AddPerson({ToQString(first),
                                       ToQString(middle),
                                       ToQString(last),
                                       {date.year, date.monthIndex + 1, date.day},
                                       hour,
                                       cmd.Value("note").value_or(QString())});
    if (!added.ok()) return BookFailed(added.Failure());
    if (cmd.IsSet("json")) {
        PrintJson({{"id", added.value}});
    } else {
        // Without --json only the bare number is printed, so the output can be captured and used
        // as an ID later.
        PrintLine(QString::number(added.value));
    }
    return kExitOk;
}

int List(const QStringList& arguments) {
    CommandParser cmd("people list",
                      "List the people of the People book with their number of readings and "
                      "their last reading, by last name.");
    cmd.AddValueOption("search", "TEXT",
                       "Only those with TEXT in any of their names (ignoring case).");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print the list as JSON.");
    if (!cmd.Parse(arguments)) return kExitOk;
    // The search filters after the book returns its whole list, so the book's order is kept.
    const QString search = cmd.Value("search").value_or(QString());
    PeopleBook book = OpenBook(cmd.Db());
    const auto people = book.ListPeople();
    if (!people.ok()) return BookFailed(people.Failure());
    QJsonArray list;
    // The header row goes in first, so a list with no matches still prints the header line.
    QList<QStringList> rows{{"Id", "Name", "Born", "Hour", "Readings", "Last reading"}};
    for (const store::PersonSummary& p : people.value) {
        if (!store::MatchesSearch(p.person.details, search)) continue;
        QJsonObject json = PersonJson(p.person);
        json["readings"] = p.readingCount;
        json["lastReading"] = TimeJson(p.lastReading);
        list.append(json);
        // The text row carries the same facts as the JSON object, in the order of the header.
        rows.append({QString::number(p.person.id), store::FullName(p.person.details),
                     DateText(p.person.details.birth), QString::number(p.person.details.hour),
                     QString::number(p.readingCount), TimeText(p.lastReading)});
    }
    if (cmd.IsSet("json")) {
        PrintJson({{"people", list}});
    } else {
        PrintText(Table(rows).toStdString());
    }
    return kExitOk;
}

int Show(const QStringList& arguments) {
    CommandParser cmd("people show", "Show one person of the People book.");
    cmd.AddPositional("ID", "The person's number.");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print the person as JSON.");
    if (!cmd.Parse(arguments)) return kExitOk;
    return WithPerson(cmd, "ID", cmd.Positional(0), [&cmd](PeopleBook& book, const Person& person) {
        const auto count = book.CountReadings(person.id);
        // If counting fails, the command ends with status 1 before anything is printed.
        if (!count.ok()) return BookFailed(count.Failure());
        const store::PersonDetails& d = person.details;
        if (cmd.IsSet("json")) {
            QJsonObject json = PersonJson(person);
            json["readings"] = count.value;
            PrintJson(json);
            return kExitOk;
        }
        QString text;
        // Each field is printed as "Caption: value", including fields whose value is empty.
        const auto row = [&text](const QString& caption, const QString& value) {
            text += caption + ": " + value + u'\n';
        };
        row("Id", QString::number(person.id));
        row("First name", d.first);
        row("Middle name", d.middle);
        row("Last name", d.last);
        row("Date of birth", DateText(d.birth));
        row("Hour of birth", QString::number(d.hour));
        row("Readings", QString::number(count.value));
        row("Added", TimeText(person.created));
        row("Changed", TimeText(person.changed));
        row("Note", d.note);
        PrintText(text.toStdString());
        return kExitOk;
    });
}

int Remove(const QStringList& arguments) {
    CommandParser cmd("people remove",
                      "Remove a person, and every reading of theirs, from the People book.");
    cmd.AddPositional("ID", "The person's number.");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print what was removed as JSON.");
    if (!cmd.Parse(arguments)) return kExitOk;
    return WithPerson(cmd, "ID", cmd.Positional(0), [&cmd](PeopleBook& book, const Person& person) {
        // The readings are counted before the removal, because they go with the person and could
        // not be counted afterwards.
        const auto count = book.CountReadings(person.id);
        if (!count.ok()) return BookFailed(count.Failure());
        const auto removed = book.RemovePerson(person.id);
        if (!removed.ok()) return BookFailed(removed.Failure());
        if (cmd.IsSet("json")) {
            PrintJson({{"removed", person.id}, {"readings", count.value}});
        } else {
            PrintLine(QStringLiteral("Removed %1 and %2 reading%3.")
                          .arg(store::FullName(person.details))
                          .arg(count.value)
                          .arg(count.value == 1 ? "" : "s"));
        }
        return kExitOk;
    });
}

int Export(const QStringList& arguments) {
    CommandParser cmd("people export",
                      "Write the whole People book to FILE as JSON (to import again), or with "
                      "--csv as CSV for spreadsheets.");
    cmd.AddPositional("FILE", "The file to write.");
    cmd.AddFlag("csv", "Write CSV: a row per reading, and one per person without readings.");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print what was written as JSON.");
    if (!cmd.Parse(arguments)) return kExitOk;
    const QString path = cmd.Positional(0);
    // The default path is filled in before the same-file check, so writing the export over the
    // suite's own book is also refused when --db is absent.
    const std::optional<QString> db = cmd.Db().value_or(store::DefaultBookPath());
    cmd.RefuseSameFile(path, "FILE", db, "--db");
    PeopleBook book = OpenBook(db);
    // --csv chooses the CSV writer. Without it the JSON form is written, which import can read
    // back.
    const auto written =
        cmd.IsSet("csv") ? store::ExportBookCsv(book, path) : store::ExportBookJson(book, path);
    if (!written.ok()) return BookFailed(written.Failure());
    if (cmd.IsSet("json")) {
        PrintJson({{"exported", path}, {"format", cmd.IsSet("csv") ? "csv" : "json"}});
    } else {
        PrintLine("Exported the People book to " + path + ".");
    }
    return kExitOk;
}

int Import(const QStringList& arguments) {
    CommandParser cmd("people import",
                      "Import into the People book a JSON book written by 'people export', or "
                      "saved readings (\".kab\", \".kat\"): the same names and date of birth "
                      "are the same person, and a reading already there is not added again. "
                      "Each file may hold at most 64 MB, 200,000 people and 2,000,000 "
                      "readings; a file that is not right adds nothing.");
    cmd.AddPositionals("FILE", "A JSON book, or saved readings.");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print what was imported as JSON.");
    if (!cmd.Parse(arguments)) return kExitOk;
    PeopleBook book = OpenBook(cmd.Db());
    // Every file given is handed to ImportFiles at once. Its summary counts both what was added
    // and what was found already there.
    const auto imported = store::ImportFiles(book, cmd.Positionals());
    if (!imported.ok()) return BookFailed(imported.Failure());
    const store::ImportSummary& s = imported.value;
    if (cmd.IsSet("json")) {
        PrintJson({{"peopleAdded", s.peopleAdded},
                   {"peopleFound", s.peopleFound},
                   {"readingsAdded", s.readingsAdded},
                   {"readingsAlreadyThere", s.readingsAlreadyThere},
                   {"notesAdded", s.notesAdded}});
    } else {
        PrintLine(QStringLiteral("People added: %1, found: %2. Readings added: %3, already "
                                 "there: %4. Notes added: %5.")
                      .arg(s.peopleAdded)
                      .arg(s.peopleFound)
                      .arg(s.readingsAdded)
                      .arg(s.readingsAlreadyThere)
                      .arg(s.notesAdded));
    }
    return kExitOk;
}

// A reading's input in a line: its names, date and (numerology) hour.
QString InputLine(const store::RecordedInput& input) {
    // A reading that asked about one name is shown as that name and the date, with no hour.
    const store::PersonDetails read = store::PersonFromInput(input);
    if (const auto* one = input.OneNameRequest()) {
        return ToQString(one->name) + u' ' + DateText(read.birth);
    }
    // Any other reading shows the full name, the date and the hour, for example "Ann Lee
    // 1990-03-05 hour 7".
    return store::FullName(read) + u' ' + DateText(read.birth) +
           QStringLiteral(" hour %1").arg(read.hour);
}

}  // namespace

int People(const QStringList& arguments) {
    // arguments.value(0) returns an empty string when there are no arguments. That empty case
    // reaches the usage error below.
    const QString sub = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (sub == "--help" || sub == "-h") {
        Write(stdout, std::string_view(kPeopleUsage));
        return kExitOk;
    }
    if (sub == "add") return Add(rest);
    if (sub == "list") return List(rest);
    if (sub == "show") return Show(rest);
    if (sub == "remove") return Remove(rest);
    if (sub == "export") return Export(rest);
    if (sub == "import") return Import(rest);
    // A missing subcommand, or one starting with '-', is reported as "a subcommand is required".
    // Any other unknown word is named in the message.
    throw UsageError("people", sub.isEmpty() || sub.startsWith(u'-')
                                   ? QStringLiteral("a subcommand is required")
                                   : "unknown subcommand '" + sub + "'");
}

int Journal(const QStringList& arguments) {
    CommandParser cmd("journal", "List a person's readings in the People book, newest first.");
    cmd.AddPositional("ID", "The person's number.");
    cmd.AddDbOption();
    cmd.AddFlag("json", "Print the journal as JSON.");
    if (!cmd.Parse(arguments)) return kExitOk;
    // The journal is read only once the person has been found, so an unknown ID ends with status 1
    // before the journal is read.
    return WithPerson(cmd, "ID", cmd.Positional(0), [&cmd](PeopleBook& book, const Person& person) {
        const auto journal = book.Journal(person.id);
        if (!journal.ok()) return BookFailed(journal.Failure());
        if (cmd.IsSet("json")) {
            QJsonArray readings;
            for (const store::JournalEntry& r : journal.value) {
                // doneAt uses TimeText here, so an invalid time becomes an empty string.
                // PersonJson would give null in the same case.
                readings.append(QJsonObject{{"id", r.id},
                                            {"reading", store::ReadingKindName(r.input.kind)},
                                            {"doneAt", TimeText(r.doneAt)},
                                            {"input", store::InputJson(r.input)},
                                            {"suiteVersion", r.suiteVersion},
                                            {"note", r.note}});
            }
            PrintJson({{"person", PersonJson(person)}, {"readings", readings}});
            return kExitOk;
        }
        QList<QStringList> rows{{"Id", "Done at", "Reading", "Input", "Note"}};
        for (const store::JournalEntry& r : journal.value) {
            rows.append({QString::number(r.id), TimeText(r.doneAt),
                         store::ReadingKindName(r.input.kind), InputLine(r.input), r.note});
        }
        PrintText(Table(rows).toStdString());
        return kExitOk;
    });
}

int WithPerson(const CommandParser& cmd, const QString& idName, const QString& idText,
               const std::function<int(PeopleBook&, const Person&)>& use) {
    // The ID is parsed before the book is opened, so badly formed ID text never touches the book.
    const qint64 id = cmd.Id(idName, idText);
    PeopleBook book = OpenBook(cmd.Db());
    const auto person = book.GetPerson(id);
    if (!person.ok()) return BookFailed(person.Failure());
    return use(book, person.value);
}

int RecordIfAsked(const RecordTarget& target, const store::RecordedInput& input) {
    // Without a person, nothing is recorded and the book is not opened. The reading command then
    // goes on with kExitOk.
    if (!target.person) return kExitOk;
    PeopleBook book = OpenBook(target.db);
    const auto recorded = book.RecordReading(*target.person, input);
    if (!recorded.ok()) return BookFailed(recorded.Failure());
    return kExitOk;
}

}  // namespace sefirune::cli
