/*
 * Moves the People book between files and memory. Export walks the book through ReadStored
 * callbacks to build JSON text by hand, or takes Everything() to build CSV, and hands the bytes to
 * WriteFileWhole. Import goes the other way: file-reading helpers read and check each file into
 * PeopleBook::Entry values and throw a Problem on the first bad value. ReadBookJson and
 * ImportFiles catch that Problem and turn it into a Refused result, so a Problem never leaves the
 * file. ImportFiles checks every file before it calls Merge once, so one bad file leaves the book
 * as it was.
 */
#include "store/book_transfer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "numerology/numerology.h"
#include "platform/qtcore/file_writer.h"
#include "platform/qtcore/saved_reading_file.h"
#include "platform/qtcore/text.h"

namespace sefirune::store {
namespace {

using Entries = std::vector<PeopleBook::Entry>;

// Converts to UTC first, so a local time is exported with a Z and stands for the same instant.
// TimeTextOfMs also falls back to this path for years it cannot format itself.
QString TimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Pads to four, two and two digits, so year 1985, month 3, day 7 is written 1985-03-07, the form
// Birth reads back with its pattern.
QString DateText(const BirthDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QChar(u'0'))
        .arg(date.month, 2, 10, QChar(u'0'))
        .arg(date.day, 2, 10, QChar(u'0'));
}

// A time as ISO 8601 in UTC with milliseconds, from milliseconds since 1970: what
// QDateTime::toString(Qt::ISODateWithMs) gives, without its cost for every reading.
QString TimeTextOfMs(qint64 ms) {
    // C++ division truncates toward zero, so a time before 1970 leaves a negative remainder, which
    // is moved into the previous day. For -1 ms this gives days -1 and rest 86,399,999, which is
    // 1969-12-31T23:59:59.999Z.
    qint64 days = ms / 86'400'000;
    qint64 rest = ms % 86'400'000;
    if (rest < 0) {
        rest += 86'400'000;
        --days;
    }
    // Days since 1970 to a civil date (the proleptic Gregorian calendar).
    const qint64 z = days + 719'468;
    // Counts in eras of 400 years of 146,097 days each and floors negative day counts. The year
    // runs from March so the leap day falls last, and month <= 2 then adds one to the year.
    // Tracing days -1: era 4, doe 135,079, yoe 369, doy 305, mp 9, which gives day 31, month 12
    // and year 1969.
    const qint64 era = (z >= 0 ? z : z - 146'096) / 146'097;
    const qint64 doe = z - era * 146'097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 day = doy - (153 * mp + 2) / 5 + 1;
    const qint64 month = mp < 10 ? mp + 3 : mp - 9;
    const qint64 year = yoe + era * 400 + (month <= 2);
    // The four-digit format only holds years 0 to 9999, so any other year goes through QDateTime
    // instead.
    if (year < 0 || year > 9999) return TimeText(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(rest / 3'600'000),
                  static_cast<long long>(rest / 60'000 % 60),
                  static_cast<long long>(rest / 1000 % 60), static_cast<long long>(rest % 1000));
    // Every character written is ASCII, so Latin-1 reads it exactly.
    return QString::fromLatin1(text);
}

// A JSON string of the text: quotes, backslashes and control characters escaped, the rest as
// UTF-8.
void AppendJsonString(QByteArray& out, const QString& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Works on UTF-8 bytes. Every byte of a multibyte character is 0x80 or above and is copied
    // unchanged, so the output stays valid UTF-8.
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
            }
        } else {
            out += c;
        }
    }
    out += '"';
}

// Marks a failure caused by what the user gave; it converts to a BookResult of any type.
BookFailure Refused(QString reason) {
    return {BookError::Refused, std::move(reason)};
}

// Writes the bytes as one whole file. A failure carries the path and WriteFileWhole's reason, and
// success gives an empty result.
BookResult<> Written(const QString& path, const QByteArray& bytes) {
    const FileWriteResult written = WriteFileWhole(path, bytes);
    if (!written.ok) {
        return BookFailure{BookError::Failed,
                           "Could not write " + path + ": " + written.reason + "."};
    }
    return {};
}

// Why a JSON value does not pass, said once for the whole file.
struct Problem {
    QString reason;
};

// Every checker below throws through this, and only ReadBookJson and ImportFiles catch it, so the
// first bad value ends the whole read with its reason.
[[noreturn]] void Reject(QString reason) {
    throw Problem{std::move(reason)};
}

// The object holds exactly these keys.
void ExpectKeys(const QJsonObject& object, QStringList keys, const QString& what) {
    // QJsonObject::keys() comes back sorted, so sorting the wanted keys makes the order of keys in
    // the file not matter. A missing key, an extra key or a misspelt one refuses the object.
    keys.sort();
    if (object.keys() != keys) Reject(what + " must hold exactly " + keys.join(", ") + ".");
}

QString Text(const QJsonObject& object, const char* key, const QString& what) {
    const QJsonValue value = object.value(QLatin1String(key));
    // Any value that is not a string is refused, including a key that is missing.
    if (!value.isString()) Reject(what + "'s " + key + " must be a text.");
    return value.toString();
}

QDateTime Time(const QJsonObject& object, const char* key, const QString& what) {
    // Reads the same format TimeText and TimeTextOfMs write. A time with any offset is accepted
    // and then turned into UTC.
    const QDateTime time = QDateTime::fromString(Text(object, key, what), Qt::ISODateWithMs);
    if (!time.isValid())
        Reject(what + "'s " + key + " must be a time such as " + "2026-01-31T09:30:00.000Z.");
    return time.toUTC();
}

BirthDate Birth(const QJsonObject& object, const QString& what) {
    // Static, so the pattern is compiled only once. anchoredPattern makes it match the whole text,
    // so 1985-03-07x is refused.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}))"));
    const auto match = pattern.match(Text(object, "birth", what));
    // Built before the match is checked. With no match the captures are empty and give 0, but the
    // check below refuses that case anyway.
    const BirthDate date{match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt()};
    if (!match.hasMatch() || !IsBirthDate(date)) {
        Reject(what + "'s birth must be a date YYYY-MM-DD from " +
               QString::number(kFirstBirthYear) + " to " + QString::number(kLastBirthYear) +
               " that the calendar has.");
    }
    return date;
}

JournalEntry ReadingFromJson(const QJsonValue& value, const PersonDetails& person,
                             const QString& what) {
    if (!value.isObject()) Reject(what + " must be an object.");
    const QJsonObject object = value.toObject();
    // These are the same keys BookJson writes for each reading.
    ExpectKeys(object, {"reading", "doneAt", "input", "suiteVersion", "note"}, what);
    JournalEntry reading;
    const auto kind = ReadingFromKindName(Text(object, "reading", what));
    if (!kind) Reject(what + "'s reading must be astrology, numerology, tarot or runes.");
    if (!object.value("input").isObject()) Reject(what + "'s input must be an object.");
    // The input's shape follows the kind: numerology needs three names and an hour, and the other
    // kinds need one name.
    ParsedInput parsed = InputFromJson(*kind, object.value("input").toObject());
    if (!parsed.input) Reject(what + ": " + parsed.problem);
    reading.input = *parsed.input;
    // Runs the reading's own flow, so an imported reading must be one the program itself would
    // accept.
    if (const auto refusal = FlowRefusal(reading.input)) Reject(what + ": " + *refusal);
    // The person's names are already normalized at this point, because PersonFromJson normalizes
    // them before it reads the readings.
    if (!InputIsForPerson(reading.input, person)) {
        Reject(what + "'s names or date of birth are not its person's.");
    }
    reading.doneAt = Time(object, "doneAt", what);
    reading.suiteVersion = Text(object, "suiteVersion", what);
    // A suiteVersion must be 1 to 32 characters long, with no control characters.
    if (reading.suiteVersion.isEmpty() || reading.suiteVersion.size() > 32 ||
        !IsNoteText(reading.suiteVersion)) {
        Reject(what + "'s suiteVersion must be a version such as 1.25.");
    }
    reading.note = Text(object, "note", what);
    if (!IsNoteText(reading.note)) Reject(what + "'s note holds control characters.");
    return reading;
}

PeopleBook::Entry PersonFromJson(const QJsonValue& value, const QString& what,
                                 qint64& readingCount) {
    if (!value.isObject()) Reject(what + " must be an object.");
    const QJsonObject object = value.toObject();
    ExpectKeys(
        object,
        {"first", "middle", "last", "birth", "hour", "note", "created", "changed", "readings"},
        what);
    PeopleBook::Entry entry;
    PersonDetails& details = entry.person.details;
    details.first = Text(object, "first", what);
    details.middle = Text(object, "middle", what);
    details.last = Text(object, "last", what);
    details.birth = Birth(object, what);
    const QJsonValue hour = object.value("hour");
    // toInt(-1) gives -1 for any value that is not a whole number in int range, so 7.5 is refused
    // and 7 passes. A value of -1 also passes here, but NormalizePerson then refuses it with its 0
    // to 23 rule.
    if (!hour.isDouble() || hour.toDouble() != hour.toInt(-1)) {
        Reject(what + "'s hour must be a whole number from 0 to 23.");
    }
    details.hour = hour.toInt();
    details.note = Text(object, "note", what);
    // Raises the names to capitals with single blanks and checks the date, hour and note. The
    // readings below are matched against these normalized names.
    if (const auto refusal = NormalizePerson(details)) Reject(what + ": " + *refusal);
    entry.person.created = Time(object, "created", what);
    entry.person.changed = Time(object, "changed", what);
    const QJsonValue readings = object.value("readings");
    if (!readings.isArray()) Reject(what + "'s readings must be a list.");
    const QJsonArray list = readings.toArray();
    // readingCount is shared by every person in the file, so the limit applies to the file's
    // total. It is checked before this person's readings are parsed.
    readingCount += list.size();
    if (readingCount > kMaxImportReadings) {
        Reject(QStringLiteral("The file holds more than %L1 readings.").arg(kMaxImportReadings));
    }
    entry.readings.reserve(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The label is one-based, for example "Person 3, reading 2", so the user can find the bad
        // reading.
        entry.readings.push_back(
            ReadingFromJson(list[i], details, what + QStringLiteral(", reading %1").arg(i + 1)));
    }
    return entry;
}

// The file's bytes, when it is a regular file within the size limit (checked before reading).
QByteArray ReadWhole(const QString& path) {
    const QFileInfo info(path);
    // These checks use the file's metadata before it is opened, so an oversized file is refused
    // without being read.
    if (!info.exists()) Reject(QStringLiteral("There is no such file."));
    if (!info.isFile()) Reject(QStringLiteral("It is not a regular file."));
    if (info.size() > kMaxImportFileBytes) {
        Reject(QStringLiteral("It is larger than %1 MB.").arg(kMaxImportFileBytes >> 20));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Reject("It cannot be read: " + file.errorString() + ".");
    // A file that grew since it was measured is read no further than the limit allows.
    QByteArray bytes = file.read(kMaxImportFileBytes + 1);
    if (bytes.size() > kMaxImportFileBytes) {
        Reject(QStringLiteral("It is larger than %1 MB.").arg(kMaxImportFileBytes >> 20));
    }
    return bytes;
}

Entries EntriesFromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The byte offset lets the user find the error in the file.
    if (error.error != QJsonParseError::NoError) {
        Reject(QStringLiteral("It is not JSON (%1 at byte %2).")
                   .arg(error.errorString())
                   .arg(error.offset));
    }
    if (!document.isObject()) Reject(QStringLiteral("It is not a People book."));
    const QJsonObject top = document.object();
    // Format and version are checked before the key list, so a foreign file or a newer book gets
    // its own message instead of a complaint about keys.
    if (top.value("format") != QLatin1String(kBookFormat)) {
        Reject(QStringLiteral("It is not a People book (its format is not %1).").arg(kBookFormat));
    }
    if (top.value("version") != kBookFormatVersion) {
        Reject(QStringLiteral("It is a People book of a version this program does not know."));
    }
    ExpectKeys(top, {"format", "version", "people"}, QStringLiteral("The book"));
    if (!top.value("people").isArray()) Reject(QStringLiteral("The book's people must be a list."));
    const QJsonArray people = top.value("people").toArray();
    // The people limit is checked before any person is parsed.
    if (people.size() > kMaxImportPeople) {
        Reject(QStringLiteral("The file holds more than %L1 people.").arg(kMaxImportPeople));
    }
    Entries entries;
    entries.reserve(static_cast<std::size_t>(people.size()));
    qint64 readingCount = 0;
    for (qsizetype i = 0; i < people.size(); ++i) {
        entries.push_back(
            PersonFromJson(people[i], QStringLiteral("Person %1").arg(i + 1), readingCount));
    }
    return entries;
}

// A saved reading as a person with one reading, recorded now.
PeopleBook::Entry EntryFromSavedReading(const QString& path, Reading kind) {
    const QFileInfo info(path);
    if (!info.exists()) Reject(QStringLiteral("There is no such file."));
    if (!info.isFile()) Reject(QStringLiteral("It is not a regular file."));
    if (info.size() > kMaxImportFileBytes) {
        Reject(QStringLiteral("It is larger than %1 MB.").arg(kMaxImportFileBytes >> 20));
    }
    // Size is checked first, as for a JSON book. ReadSavedReadingFile returns nothing when it
    // cannot read the file.
    const std::optional<SavedReadingLines> read = ReadSavedReadingFile(path);
    if (!read) Reject(QStringLiteral("It is not a regular file."));
    // The lines hold the name, the day, the month's name and the year, in that order, so fewer
    // than four lines is refused.
    if (read->count < 4) Reject(ToQString(kCheckFileMessage));
    const auto line = [&read](std::size_t i) { return UnscrambleText(read->lines[i]); };
    // Each line is unscrambled, and the name is then converted from CP1252.
    const QString typed = ToQString(Cp1252ToUtf8(line(0)));
    // The length limit applies to the name as typed, before blanks are collapsed.
    if (typed.size() > static_cast<qsizetype>(kMaxNameLength)) {
        Reject(QStringLiteral("Its name is longer than %1 characters.").arg(kMaxNameLength));
    }
    const auto name = NormalizeName(typed);
    if (!name) Reject(QStringLiteral("Its name holds characters no name box takes."));
    if (name->isEmpty()) Reject(QStringLiteral("It has no name, and a person needs a first name."));
    // A line counts only when it equals the plain decimal text of a number, so 7 matches but 07 or
    // 7 with a trailing blank does not.
    const auto number = [&line](std::size_t i, int first, int last) -> std::optional<int> {
        for (int n = first; n <= last; ++n) {
            if (line(i) == std::to_string(n)) return n;
        }
        return std::nullopt;
    };
    const auto day = number(1, 1, 31);
    const auto month = MonthIndexFromName(line(2));
    const auto year = number(3, kFirstYear, kLastReadingYear);
    if (!day || !month || !year) {
        Reject(QStringLiteral("Its date is not one the reading's lists hold (a day 1-31, a "
                              "month's name and a year from %1 to %2).")
                   .arg(kFirstYear)
                   .arg(kLastReadingYear));
    }
    PeopleBook::Entry entry;
    entry.sameTimeOnly = false;
    JournalEntry reading;
    // The day becomes a zero-based index, and the month is used as MonthIndexFromName gives it.
    reading.input = RecordedInput::OneName(kind, {name->toStdString(), {*day - 1, *month, *year}});
    if (const auto refusal = FlowRefusal(reading.input)) Reject(*refusal);
    // The person is taken from the reading itself, with the name split into first, middle and
    // last, so the reading always matches its person.
    entry.person.details = PersonFromInput(reading.input);
    if (const auto refusal = NormalizePerson(entry.person.details)) Reject(*refusal);
    entry.readings.push_back(reading);
    return entry;
}

}  // namespace

// Streams the book through ReadStored and relies on each person's readings arriving right after
// that person. firstPerson and firstReading decide where commas go and when a person's reading
// list is closed. An empty book gives "people": [], and a person with no readings ends with
// "readings": []}.
BookResult<QByteArray> BookJson(PeopleBook& book) {
    // Written here rather than through QJsonDocument: the whole book in well under a second,
    // each reading's input as the book stores it (already its one JSON text).
    QByteArray out;
    // Reserves 1 MiB to cut down on reallocations; the output grows past it when needed.
    out.reserve(1 << 20);
    out += "{\n  \"format\": \"";
    out += kBookFormat;
    out += "\",\n  \"version\": " + QByteArray::number(kBookFormatVersion) + ",\n  \"people\": [";
    bool firstPerson = true;
    bool firstReading = true;
    // Each field ends with a comma and a blank, so the keys written by hand, hour and readings,
    // can follow it directly.
    const auto field = [&out](const char* key, const QString& text) {
        out += '"';
        out += key;
        out += "\": ";
        AppendJsonString(out, text);
        out += ", ";
    };
    // Closes the previous person's reading list: right after its bracket when it had no readings,
    // on a new line when it had some.
    const auto closePerson = [&] {
        if (!firstPerson) out += firstReading ? "]}" : "\n    ]}";
    };
    const auto read = book.ReadStored(
        [&](const Person& p) {
            closePerson();
            out += firstPerson ? "\n    {" : ",\n    {";
            firstPerson = false;
            firstReading = true;
            const PersonDetails& d = p.details;
            field("first", d.first);
            field("middle", d.middle);
            field("last", d.last);
            field("birth", DateText(d.birth));
            out += "\"hour\": " + QByteArray::number(d.hour) + ", ";
            field("note", d.note);
            field("created", TimeText(p.created));
            field("changed", TimeText(p.changed));
            out += "\"readings\": [";
        },
        [&](const PeopleBook::StoredReading& r) {
            out += firstReading ? "\n      {" : ",\n      {";
            firstReading = false;
            field("reading", r.kind);
            out += "\"doneAt\": ";
            AppendJsonString(out, TimeTextOfMs(r.doneAtMs));
            out += ", \"input\": ";
            // Inserted without escaping, because the stored text is already a JSON object.
            out += r.inputText.toUtf8();
            out += ", ";
            field("suiteVersion", r.suiteVersion);
            out += "\"note\": ";
            AppendJsonString(out, r.note);
            out += '}';
        });
    // A failed read throws away the partial text and returns the book's failure.
    if (!read.ok()) return read.Failure();
    closePerson();
    // Closes the people list. With no people, the bracket opened above is closed at once.
    out += firstPerson ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

BookResult<> ExportBookJson(PeopleBook& book, const QString& path) {
    const auto json = BookJson(book);
    if (!json.ok()) return json.Failure();
    return Written(path, json.value);
}

// The formula guard runs first, so the added quote ends up inside any quoting. For example, -5
// becomes '-5, and a,"b" becomes "a,""b""".
QString CsvCell(const QString& text) {
    QString cell = text;
    if (!cell.isEmpty() && QStringView(u"=+-@").contains(cell.front())) cell.prepend(u'\'');
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') ||
        cell.contains(u'\n')) {
        cell.replace(u'"', QStringLiteral("\"\""));
        cell = u'"' + cell + u'"';
    }
    return cell;
}

BookResult<QByteArray> BookCsv(PeopleBook& book) {
    // Loads every entry into memory at once, unlike the streaming in BookJson.
    const auto everything = book.Everything();
    if (!everything.ok()) return everything.Failure();
    QString csv;
    const auto row = [&csv](const QStringList& cells) {
        QStringList quoted;
        for (const QString& cell : cells) quoted << CsvCell(cell);
        csv += quoted.join(u',') + QStringLiteral("\r\n");
    };
    row({"person", "first", "middle", "last", "birth_date", "birth_hour", "person_note", "reading",
         "done_at", "reading_name", "reading_date", "reading_hour", "suite_version",
         "reading_note"});
    for (const PeopleBook::Entry& entry : everything.value) {
        const PersonDetails& d = entry.person.details;
        // Gives the seven person columns, matching the first seven headers.
        const QStringList person{
            QString::number(entry.person.id), d.first, d.middle, d.last, DateText(d.birth),
            QString::number(d.hour),          d.note};
        // A person without readings still gets a row, with its seven reading columns empty.
        if (entry.readings.empty()) row(person + QStringList(7, QString()));
        for (const JournalEntry& r : entry.readings) {
            const PersonDetails read = PersonFromInput(r.input);
            const bool numerology = r.input.kind == Reading::Numerology;
            // A numerology row shows all three names and the hour. Other readings show the one
            // name as it was typed and leave the hour empty.
            row(person +
                QStringList{ReadingKindName(r.input.kind), TimeText(r.doneAt),
                            numerology ? FullName(read) : ToQString(r.input.OneNameRequest()->name),
                            DateText(read.birth),
                            numerology ? QString::number(read.hour) : QString(), r.suiteVersion,
                            r.note});
        }
    }
    return csv.toUtf8();
}

BookResult<> ExportBookCsv(PeopleBook& book, const QString& path) {
    const auto csv = BookCsv(book);
    if (!csv.ok()) return csv.Failure();
    return Written(path, csv.value);
}

// Turns the first Problem into a Refused result, so callers get a reason rather than an exception.
BookResult<std::vector<PeopleBook::Entry>> ReadBookJson(const QByteArray& json) {
    try {
        return EntriesFromJson(json);
    } catch (const Problem& problem) {
        return Refused(problem.reason);
    }
}

// Reads and checks every file before the book is touched. The first failing file ends the import
// with its path and reason, and Merge runs once on all the entries.
BookResult<ImportSummary> ImportFiles(PeopleBook& book, const QStringList& paths) {
    Entries entries;
    for (const QString& path : paths) {
        const std::string name = path.toStdString();
        try {
            // The file's suffix decides which reader is used; any other file name is read as a
            // JSON book.
            if (HasSavedReadingSuffix(name, kAstrologyFileSuffix)) {
                entries.push_back(EntryFromSavedReading(path, Reading::Astrology));
            } else if (HasSavedReadingSuffix(name, kTarotFileSuffix)) {
                entries.push_back(EntryFromSavedReading(path, Reading::Tarot));
            } else {
                Entries fromJson = EntriesFromJson(ReadWhole(path));
                entries.insert(entries.end(), std::make_move_iterator(fromJson.begin()),
                               std::make_move_iterator(fromJson.end()));
            }
        } catch (const Problem& problem) {
            return Refused(path + ": " + problem.reason + " Nothing was imported.");
        }
    }
    return book.Merge(entries);
}

}  // namespace sefirune::store
