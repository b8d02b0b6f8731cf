#include "store/people_book.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "common/version.h"
#include "platform/qtcore/text.h"

namespace sefirune::store {
namespace {

// SQLite's primary result codes that the book tells apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADatabase = 26;

// Each schema version's steps, in order; a book of version N runs the steps after the Nth.
// All of them run in one transaction.
const std::vector<const char*> kSchemaSteps[kSchemaVersion] = {
    {
        // Version 1. The date of birth is kept as year, month and day: the suite's calendar
        // has days other calendars do not (29 February 1900). Times are milliseconds since
        // 1970 in UTC.
        "CREATE TABLE people ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " first TEXT NOT NULL CHECK (length(first) BETWEEN 1 AND 60),"
        " middle TEXT NOT NULL DEFAULT '' CHECK (length(middle) <= 60),"
        " last TEXT NOT NULL DEFAULT '' CHECK (length(last) <= 60),"
        " birth_year INTEGER NOT NULL CHECK (birth_year BETWEEN 1900 AND 2999),"
        " birth_month INTEGER NOT NULL CHECK (birth_month BETWEEN 1 AND 12),"
        " birth_day INTEGER NOT NULL CHECK (birth_day BETWEEN 1 AND 31),"
        " birth_hour INTEGER NOT NULL DEFAULT 0 CHECK (birth_hour BETWEEN 0 AND 23),"
        " note TEXT NOT NULL DEFAULT '',"
        " created INTEGER NOT NULL,"
        " changed INTEGER NOT NULL,"
        // Kept by the triggers below, so that listing everyone reads one table.
        " reading_count INTEGER NOT NULL DEFAULT 0,"
        " last_reading INTEGER)",
        // One person per names and date of birth: what finds them again.
        "CREATE UNIQUE INDEX people_by_names_and_date"
        " ON people (first, middle, last, birth_year, birth_month, birth_day)",
        // The input is the JSON text of what the reading's flow took (people.h).
        "CREATE TABLE readings ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " person_id INTEGER NOT NULL REFERENCES people (id) ON DELETE CASCADE,"
        " kind TEXT NOT NULL CHECK (kind IN ('astrology', 'numerology', 'tarot', 'runes')),"
        " done_at INTEGER NOT NULL,"
        " input TEXT NOT NULL,"
        " suite_version TEXT NOT NULL,"
        " note TEXT NOT NULL DEFAULT '')",
        "CREATE INDEX readings_by_person ON readings (person_id, done_at)",
        "CREATE TRIGGER reading_added AFTER INSERT ON readings BEGIN"
        " UPDATE people SET reading_count = reading_count + 1,"
        " last_reading = max(coalesce(last_reading, NEW.done_at), NEW.done_at)"
        " WHERE id = NEW.person_id; END",
        "CREATE TRIGGER reading_removed AFTER DELETE ON readings BEGIN"
        " UPDATE people SET reading_count = reading_count - 1,"
        " last_reading = (SELECT max(done_at) FROM readings WHERE person_id = OLD.person_id)"
        " WHERE id = OLD.person_id; END",
        "CREATE TRIGGER reading_moved AFTER UPDATE OF person_id, done_at ON readings BEGIN"
        " UPDATE people SET"
        " reading_count = (SELECT count(*) FROM readings WHERE person_id = people.id),"
        " last_reading = (SELECT max(done_at) FROM readings WHERE person_id = people.id)"
        " WHERE id IN (OLD.person_id, NEW.person_id); END",
    },
};

constexpr const char* kPersonColumns =
    "id, first, middle, last, birth_year, birth_month, birth_day, birth_hour, note, created, "
    "changed";
constexpr const char* kReadingColumns = "id, person_id, kind, done_at, input, suite_version, note";

std::atomic<int> gConnections{0};

// A failure inside the book, carried out to the public call that gives it back.
struct Abort {
    BookFailure failure;
};

[[noreturn]] void Fail(BookError error, QString reason) {
    throw Abort{{error, std::move(reason)}};
}

QDateTime TimeOf(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

qint64 MsOf(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

QString DateText(const BirthDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QChar(u'0'))
        .arg(date.month, 2, 10, QChar(u'0'))
        .arg(date.day, 2, 10, QChar(u'0'));
}

QString Who(const PersonDetails& person) {
    return FullName(person) + " (born " + DateText(person.birth) + ")";
}

Person PersonFrom(const QSqlQuery& q) {
    Person p;
    p.id = q.value(0).toLongLong();
    p.details.first = q.value(1).toString();
    p.details.middle = q.value(2).toString();
    p.details.last = q.value(3).toString();
    p.details.birth = {q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
    p.details.hour = q.value(7).toInt();
    p.details.note = q.value(8).toString();
    p.created = TimeOf(q.value(9).toLongLong());
    p.changed = TimeOf(q.value(10).toLongLong());
    return p;
}

JournalEntry ReadingFrom(const QSqlQuery& q) {
    JournalEntry entry;
    entry.id = q.value(0).toLongLong();
    entry.personId = q.value(1).toLongLong();
    const auto kind = ReadingFromKindName(q.value(2).toString());
    const QJsonDocument json = QJsonDocument::fromJson(q.value(4).toString().toUtf8());
    const ParsedInput parsed =
        kind && json.isObject() ? InputFromJson(*kind, json.object()) : ParsedInput{};
    if (!parsed.input) {
        Fail(BookError::Failed,
             QStringLiteral("Reading %1 in the People book cannot be read: %2")
                 .arg(entry.id)
                 .arg(parsed.problem.isEmpty() ? QStringLiteral("its kind or input is unknown.")
                                               : parsed.problem));
    }
    entry.input = *parsed.input;
    entry.doneAt = TimeOf(q.value(3).toLongLong());
    entry.suiteVersion = q.value(5).toString();
    entry.note = q.value(6).toString();
    return entry;
}

// The note after another is added to it: nothing already there is added twice, and nothing
// there is replaced.
QString AddedNote(const QString& there, const QString& added) {
    if (added.isEmpty() || there.contains(added)) return there;
    if (there.isEmpty()) return added;
    return there + "\n\n" + added;
}

// A value as it is bound: a null text is the empty text, never SQL's NULL.
QVariant Bound(const QVariant& value) {
    if (value.typeId() == QMetaType::QString && value.toString().isNull()) {
        return QVariant(QString(""));
    }
    return value;
}

// Moves a file to a new name, never over a file already there.
int MoveNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a new link fails on a name that is taken.
    if (::link(a.constData(), b.constData()) != 0) return errno;
    if (::unlink(a.constData()) != 0) return errno;
    return 0;
}

}  // namespace

struct PeopleBook::Impl {
    QString path;
    BookOptions options;
    QString connection;
    QSqlDatabase db;
    bool open = false;
    bool hasTables = false;
    BookState state = BookState::NotOpen;
    QString stateReason;

    Impl(QString p, BookOptions o)
        : path(std::move(p)),
          options(o),
          connection(QStringLiteral("sefirune-people-book-%1").arg(gConnections++)) {}

    ~Impl() { Close(); }

    void Close() {
        if (db.isValid()) db.close();
        db = QSqlDatabase();
        if (QSqlDatabase::contains(connection)) QSqlDatabase::removeDatabase(connection);
        open = false;
        hasTables = false;
    }

    QString DamagedReason() const {
        return "The People book is damaged: " + QDir::toNativeSeparators(path) +
               " is not a book this program can read. It has been left as it is.";
    }

    void MarkDamaged() {
        state = BookState::Damaged;
        stateReason = DamagedReason();
    }

    // The user's words for what SQLite reported.
    BookFailure FailureOf(const QSqlError& error) {
        bool known = false;
        const int code = error.nativeErrorCode().toInt(&known) & 0xFF;
        switch (known ? code : -1) {
            case kSqliteBusy:
            case kSqliteLocked:
                return {BookError::Busy,
                        "The People book is busy: another program is writing to it. Nothing "
                        "was changed; try again in a moment."};
            case kSqliteFull:
                return {BookError::Failed,
                        "The disk is full. Nothing was changed in the People "
                        "book."};
            case kSqliteReadOnly:
                return {BookError::ReadOnly,
                        "The People book cannot be written where it is (a read-only file or "
                        "folder). Nothing was changed."};
            case kSqliteIoError:
                return {BookError::Failed,
                        "The People book could not be written: the disk reported an error. "
                        "Nothing was changed."};
            case kSqliteCorrupt:
            case kSqliteNotADatabase:
                MarkDamaged();
                return {BookError::Damaged, stateReason};
            case kSqliteCantOpen:
                return {BookError::Failed, "The People book could not be opened: " +
                                               QDir::toNativeSeparators(path) + "."};
            case kSqliteConstraint:
                return {BookError::Refused,
                        "The People book refused the change: " + error.databaseText() + "."};
            default:
                return {BookError::Failed,
                        "The People book could not be used: " + error.text().trimmed() + "."};
        }
    }

    // A statement with its values bound, run; a failure ends the call.
    QSqlQuery Run(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw Abort{FailureOf(q.lastError())};
        for (const QVariant& value : values) q.addBindValue(Bound(value));
        if (!q.exec()) throw Abort{FailureOf(q.lastError())};
        return q;
    }

    // A prepared statement run again with new values.
    void Rerun(QSqlQuery& q, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i) q.bindValue(i, Bound(values[i]));
        if (!q.exec()) throw Abort{FailureOf(q.lastError())};
    }

    QSqlQuery Prepare(const QString& sql) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw Abort{FailureOf(q.lastError())};
        return q;
    }

    QVariant One(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = Run(sql, values);
        return q.next() ? q.value(0) : QVariant();
    }

    // Opens the book if it is not open. False when it does not exist and create is false: the
    // book then reads as empty. Nothing is written before the file has passed its check.
    bool Ensure(bool create) {
        if (state == BookState::Damaged) Fail(BookError::Damaged, stateReason);
        if (open) return true;
        const QFileInfo info(path);
        const bool exists = info.exists();
        if (!exists) {
            if (!create) return false;
            if (!QDir().mkpath(info.absolutePath())) {
                Fail(BookError::Failed, "The folder for the People book could not be made: " +
                                            QDir::toNativeSeparators(info.absolutePath()) + ".");
            }
        } else if (!info.isFile()) {
            Fail(BookError::Failed,
                 "The People book is not a file: " + QDir::toNativeSeparators(path) + ".");
        } else if (!HasDatabaseHeader()) {
            // Told before SQLite opens it: SQLite would delete a log it finds beside a file of
            // no pages, and the log may be all that is left of the user's book.
            MarkDamaged();
            Fail(BookError::Damaged, stateReason);
        }
        const bool folderWritable =
            ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
        const bool fileWritable =
            !exists || ::access(QFile::encodeName(path).constData(), W_OK) == 0;
        const bool readOnlyPlace = exists && !(folderWritable && fileWritable);

        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QString connectOptions =
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options.busyTimeoutMs);
        if (exists && !folderWritable) {
            // No file can be made beside the book (the write-ahead log's index), so it is read
            // as a book no one changes.
            connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
            db.setDatabaseName(
                QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                QStringLiteral("?immutable=1"));
        } else {
            if (readOnlyPlace) connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
            db.setDatabaseName(path);
        }
        db.setConnectOptions(connectOptions);
        if (!db.open()) {
            const BookFailure failure = FailureOf(db.lastError());
            Close();
            throw Abort{failure};
        }
        try {
            if (options.checkOnOpen) Check();
            const int version = One(QStringLiteral("PRAGMA user_version")).toInt();
            Run(QStringLiteral("PRAGMA foreign_keys = ON"));
            if (version > kSchemaVersion) {
                state = BookState::ReadOnly;
                stateReason =
                    "This People book was written by a newer version of Zorvane Sefirune. It "
                    "is shown as it is, and changes to it cannot be kept.";
                Run(QStringLiteral("PRAGMA query_only = ON"));
            } else if (readOnlyPlace) {
                state = BookState::ReadOnly;
                stateReason =
                    "The People book is in a place that cannot be written (a read-only file or "
                    "folder). It is shown as it is, and changes to it cannot be kept.";
                Run(QStringLiteral("PRAGMA query_only = ON"));
            } else {
                Run(QStringLiteral("PRAGMA journal_mode = WAL"));
                Run(QStringLiteral("PRAGMA synchronous = NORMAL"));
                Run(QStringLiteral("PRAGMA busy_timeout = %1").arg(options.busyTimeoutMs));
                if (options.maxPageCount > 0) {
                    Run(QStringLiteral("PRAGMA max_page_count = %1").arg(options.maxPageCount));
                }
                if (version < kSchemaVersion) Migrate();
                state = BookState::Ready;
                stateReason.clear();
            }
            hasTables = version >= 1 || state == BookState::Ready;
        } catch (const Abort&) {
            Close();
            throw;
        }
        open = true;
        return true;
    }

    // An empty file (a book not written yet) or one that starts as every SQLite database does.
    bool HasDatabaseHeader() const {
        static constexpr char kHeader[] = "SQLite format 3";  // with its NUL, 16 bytes
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return true;  // SQLite reports what it cannot read
        const QByteArray start = file.read(100);
        if (start.isEmpty()) return true;
        return start.size() == 100 && start.startsWith(QByteArray(kHeader, sizeof kHeader));
    }

    // A file that is not a database, or fails the quick check, is damaged.
    void Check() {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
            throw Abort{FailureOf(q.lastError())};  // damaged when SQLite says it is
        }
        if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
            MarkDamaged();
            Fail(BookError::Damaged, stateReason);
        }
    }

    // Brings a book of an older schema (or a new, empty one) to this version, all or nothing.
    void Migrate() {
        Run(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // Another program may have done it while this one waited.
            const int version = One(QStringLiteral("PRAGMA user_version")).toInt();
            for (int v = version; v < kSchemaVersion; ++v) {
                for (const char* step : kSchemaSteps[v]) Run(QString::fromLatin1(step));
            }
            Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            Run(QStringLiteral("COMMIT"));
        } catch (const Abort&) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }

    // Runs body in one write transaction: all of it is kept or none.
    template <typename Body>
    auto Write(Body&& body) -> decltype(body()) {
        Ensure(true);
        if (state == BookState::ReadOnly) Fail(BookError::ReadOnly, stateReason);
        Run(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            auto result = body();
            Run(QStringLiteral("COMMIT"));
            return result;
        } catch (const Abort&) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }

    // The book can be read: false when there is nothing to read yet.
    bool Readable() { return Ensure(false) && hasTables; }

    std::optional<Person> FindById(qint64 id) {
        QSqlQuery q =
            Run(QStringLiteral("SELECT %1 FROM people WHERE id = ?").arg(kPersonColumns), {id});
        if (!q.next()) return std::nullopt;
        return PersonFrom(q);
    }

    Person RequirePerson(qint64 id) {
        auto person = Readable() ? FindById(id) : std::nullopt;
        if (!person)
            Fail(BookError::NotFound, QStringLiteral("There is no person %1 in the People "
                                                     "book.")
                                          .arg(id));
        return *person;
    }

    std::optional<qint64> FindByNames(const PersonDetails& d, qint64 except = 0) {
        const QVariant id =
            One(QStringLiteral("SELECT id FROM people WHERE first = ? AND "
                               "middle = ? AND last = ? AND birth_year = ? AND "
                               "birth_month = ? AND birth_day = ? AND id != ?"),
                {d.first, d.middle, d.last, d.birth.year, d.birth.month, d.birth.day, except});
        if (!id.isValid()) return std::nullopt;
        return id.toLongLong();
    }

    qint64 Insert(const PersonDetails& d, qint64 created, qint64 changed) {
        QSqlQuery q = Run(QStringLiteral("INSERT INTO people (first, middle, last, birth_year, "
                                         "birth_month, birth_day, birth_hour, note, created, "
                                         "changed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {d.first, d.middle, d.last, d.birth.year, d.birth.month, d.birth.day,
                           d.hour, d.note, created, changed});
        return q.lastInsertId().toLongLong();
    }
};

namespace {

void Normalize(PersonDetails& details) {
    if (auto refusal = NormalizePerson(details)) Fail(BookError::Refused, *refusal);
}

}  // namespace

template <typename T, typename Call>
BookResult<T> PeopleBook::Guarded(Call&& call) {
    try {
        return call();
    } catch (const Abort& abort) {
        if (d_->state == BookState::Damaged) d_->Close();
        return abort.failure;
    }
}

PeopleBook::PeopleBook(QString path, BookOptions options)
    : d_(std::make_unique<Impl>(std::move(path), options)) {}

PeopleBook::~PeopleBook() = default;

const QString& PeopleBook::Path() const {
    return d_->path;
}

BookResult<BookState> PeopleBook::Open() {
    return Guarded<BookState>([&]() -> BookResult<BookState> {
        d_->Ensure(false);
        return d_->state;
    });
}

BookResult<> PeopleBook::CheckWhole() {
    return Guarded<std::monostate>([&]() -> BookResult<> {
        if (d_->Ensure(false)) d_->Check();
        return {};
    });
}

BookState PeopleBook::State() const {
    return d_->state;
}

QString PeopleBook::StateReason() const {
    return d_->stateReason;
}

BookResult<QString> PeopleBook::StartAnew() {
    return Guarded<QString>([&]() -> BookResult<QString> {
        if (d_->state != BookState::Damaged) {
            Fail(BookError::Refused, "The People book is not damaged; it is kept as it is.");
        }
        d_->Close();
        const QString base =
            d_->path + QStringLiteral(".damaged-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = base;
        int error = 0;
        for (int n = 2; (error = MoveNoReplace(d_->path, aside)) == EEXIST; ++n) {
            aside = base + QStringLiteral("-%1").arg(n);
        }
        if (error != 0 && error != ENOENT) {
            Fail(BookError::Failed, "The damaged People book could not be moved aside: " +
                                        QString::fromLocal8Bit(std::strerror(error)) + ".");
        }
        // The damaged book's log and index go with it: a new book must never take them up.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const QString side = d_->path + QLatin1String(suffix);
            if (!QFileInfo::exists(side)) continue;
            if (const int e = MoveNoReplace(side, aside + QLatin1String(suffix)); e != 0) {
                Fail(BookError::Failed, "The damaged People book's " + QLatin1String(suffix) +
                                            " file could not be moved aside: " +
                                            QString::fromLocal8Bit(std::strerror(e)) + ".");
            }
        }
        d_->state = BookState::NotOpen;
        d_->stateReason.clear();
        d_->Ensure(true);
        return aside;
    });
}

BookResult<std::vector<PersonSummary>> PeopleBook::ListPeople() {
    using List = std::vector<PersonSummary>;
    return Guarded<List>([&]() -> BookResult<List> {
        List people;
        if (!d_->Readable()) return people;
        QSqlQuery q = d_->Run(QStringLiteral("SELECT %1, reading_count, last_reading FROM people")
                                  .arg(kPersonColumns));
        while (q.next()) {
            PersonSummary summary;
            summary.person = PersonFrom(q);
            summary.readingCount = q.value(11).toInt();
            if (!q.value(12).isNull()) summary.lastReading = TimeOf(q.value(12).toLongLong());
            people.push_back(std::move(summary));
        }
        // By last, first and middle name, then as they were added. Sorted here rather than by
        // the database, which would sort the whole rows on every listing: names hold only
        // capital letters and blanks, so both orders are the same.
        std::sort(people.begin(), people.end(), [](const PersonSummary& a, const PersonSummary& b) {
            const PersonDetails& x = a.person.details;
            const PersonDetails& y = b.person.details;
            if (const int c = QString::compare(x.last, y.last); c != 0) return c < 0;
            if (const int c = QString::compare(x.first, y.first); c != 0) return c < 0;
            if (const int c = QString::compare(x.middle, y.middle); c != 0) return c < 0;
            return a.person.id < b.person.id;
        });
        return people;
    });
}

BookResult<Person> PeopleBook::GetPerson(qint64 id) {
    return Guarded<Person>([&]() -> BookResult<Person> { return d_->RequirePerson(id); });
}

BookResult<qint64> PeopleBook::AddPerson(PersonDetails details) {
    return Guarded<qint64>([&]() -> BookResult<qint64> {
        Normalize(details);
        return d_->Write([&] {
            if (d_->FindByNames(details)) {
                Fail(BookError::Refused, "The People book already has " + Who(details) + ".");
            }
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            return d_->Insert(details, now, now);
        });
    });
}

BookResult<> PeopleBook::EditPerson(qint64 id, PersonDetails details) {
    return Guarded<std::monostate>([&]() -> BookResult<> {
        Normalize(details);
        return d_->Write([&] {
            d_->RequirePerson(id);
            if (d_->FindByNames(details, id)) {
                Fail(BookError::Refused, "The People book already has " + Who(details) + ".");
            }
            const PersonDetails& p = details;
            d_->Run(QStringLiteral("UPDATE people SET first = ?, middle = ?, last = ?, "
                                   "birth_year = ?, birth_month = ?, birth_day = ?, "
                                   "birth_hour = ?, note = ?, changed = ? WHERE id = ?"),
                    {p.first, p.middle, p.last, p.birth.year, p.birth.month, p.birth.day, p.hour,
                     p.note, QDateTime::currentMSecsSinceEpoch(), id});
            return std::monostate{};
        });
    });
}

BookResult<int> PeopleBook::CountReadings(qint64 personId) {
    return Guarded<int>([&]() -> BookResult<int> {
        d_->RequirePerson(personId);
        return d_
            ->One(QStringLiteral("SELECT count(*) FROM readings WHERE person_id = ?"), {personId})
            .toInt();
    });
}

BookResult<> PeopleBook::RemovePerson(qint64 id) {
    return Guarded<std::monostate>([&]() -> BookResult<> {
        return d_->Write([&] {
            d_->RequirePerson(id);
            d_->Run(QStringLiteral("DELETE FROM people WHERE id = ?"), {id});
            return std::monostate{};
        });
    });
}

BookResult<PeopleBook::Found> PeopleBook::FindOrAddPerson(PersonDetails details) {
    return Guarded<Found>([&]() -> BookResult<Found> {
        Normalize(details);
        return d_->Write([&] {
            if (const auto id = d_->FindByNames(details)) return Found{*id, false};
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            return Found{d_->Insert(details, now, now), true};
        });
    });
}

BookResult<std::optional<qint64>> PeopleBook::FindPerson(PersonDetails details) {
    using Id = std::optional<qint64>;
    return Guarded<Id>([&]() -> BookResult<Id> {
        Normalize(details);
        if (!d_->Readable()) return Id{};
        return d_->FindByNames(details);
    });
}

BookResult<qint64> PeopleBook::RecordReading(qint64 personId, const RecordedInput& input,
                                             const QString& note, QDateTime doneAt) {
    return Guarded<qint64>([&]() -> BookResult<qint64> {
        if (!IsNoteText(note)) Fail(BookError::Refused, "A note cannot hold control characters.");
        if (const auto refusal = FlowRefusal(input)) Fail(BookError::Refused, *refusal);
        // Only an input the book can read back is kept.
        if (const ParsedInput back = InputFromJson(input.kind, InputJson(input)); !back.input) {
            Fail(BookError::Refused, back.problem);
        }
        return d_->Write([&] {
            const Person person = d_->RequirePerson(personId);
            if (!InputIsForPerson(input, person.details)) {
                Fail(BookError::Refused, "The reading's names or date of birth are not those of " +
                                             Who(person.details) + ".");
            }
            QSqlQuery q = d_->Run(QStringLiteral("INSERT INTO readings (person_id, kind, done_at, "
                                                 "input, suite_version, note) "
                                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                                  {personId, ReadingKindName(input.kind), MsOf(doneAt),
                                   InputText(input), ToQString(kSuiteVersion), note});
            return q.lastInsertId().toLongLong();
        });
    });
}

BookResult<std::vector<JournalEntry>> PeopleBook::Journal(qint64 personId) {
    using List = std::vector<JournalEntry>;
    return Guarded<List>([&]() -> BookResult<List> {
        d_->RequirePerson(personId);
        List entries;
        QSqlQuery q = d_->Run(QStringLiteral("SELECT %1 FROM readings WHERE person_id = ? "
                                             "ORDER BY done_at DESC, id DESC")
                                  .arg(kReadingColumns),
                              {personId});
        while (q.next()) entries.push_back(ReadingFrom(q));
        return entries;
    });
}

BookResult<JournalEntry> PeopleBook::GetReading(qint64 readingId) {
    return Guarded<JournalEntry>([&]() -> BookResult<JournalEntry> {
        if (d_->Readable()) {
            QSqlQuery q =
                d_->Run(QStringLiteral("SELECT %1 FROM readings WHERE id = ?").arg(kReadingColumns),
                        {readingId});
            if (q.next()) return ReadingFrom(q);
        }
        Fail(BookError::NotFound,
             QStringLiteral("There is no reading %1 in the People book.").arg(readingId));
    });
}

BookResult<> PeopleBook::SetReadingNote(qint64 readingId, const QString& note) {
    return Guarded<std::monostate>([&]() -> BookResult<> {
        if (!IsNoteText(note)) Fail(BookError::Refused, "A note cannot hold control characters.");
        return d_->Write([&] {
            QSqlQuery q = d_->Run(QStringLiteral("UPDATE readings SET note = ? WHERE id = ?"),
                                  {note, readingId});
            if (q.numRowsAffected() != 1) {
                Fail(BookError::NotFound,
                     QStringLiteral("There is no reading %1 in the People book.").arg(readingId));
            }
            return std::monostate{};
        });
    });
}

BookResult<std::vector<PeopleBook::Entry>> PeopleBook::Everything() {
    using List = std::vector<Entry>;
    return Guarded<List>([&]() -> BookResult<List> {
        List entries;
        if (!d_->Readable()) return entries;
        // One read transaction, so that the people and their readings are of one moment.
        d_->Run(QStringLiteral("BEGIN"));
        try {
            QHash<qint64, std::size_t> index;
            {
                QSqlQuery q = d_->Run(
                    QStringLiteral("SELECT %1 FROM people ORDER BY id").arg(kPersonColumns));
                while (q.next()) {
                    index.insert(q.value(0).toLongLong(), entries.size());
                    entries.push_back({PersonFrom(q), {}});
                }
            }
            {
                QSqlQuery q = d_->Run(
                    QStringLiteral("SELECT %1 FROM readings ORDER BY id").arg(kReadingColumns));
                while (q.next()) {
                    JournalEntry reading = ReadingFrom(q);
                    const auto at = index.constFind(reading.personId);
                    if (at != index.constEnd()) entries[*at].readings.push_back(std::move(reading));
                }
            }
            d_->Run(QStringLiteral("COMMIT"));
        } catch (const Abort&) {
            QSqlQuery(d_->db).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        return entries;
    });
}

BookResult<> PeopleBook::ReadStored(const std::function<void(const Person&)>& person,
                                    const std::function<void(const StoredReading&)>& reading) {
    return Guarded<std::monostate>([&]() -> BookResult<> {
        if (!d_->Readable()) return {};
        d_->Run(QStringLiteral("BEGIN"));
        try {
            QSqlQuery people =
                d_->Run(QStringLiteral("SELECT %1 FROM people ORDER BY id").arg(kPersonColumns));
            QSqlQuery readings = d_->Run(QStringLiteral(
                "SELECT person_id, kind, done_at, input, suite_version, note FROM readings "
                "ORDER BY person_id, id"));
            bool more = readings.next();
            while (people.next()) {
                const Person p = PersonFrom(people);
                person(p);
                // Readings of people no longer there cannot be: the foreign key removes them.
                while (more && readings.value(0).toLongLong() < p.id) more = readings.next();
                while (more && readings.value(0).toLongLong() == p.id) {
                    reading({readings.value(1).toString(), readings.value(2).toLongLong(),
                             readings.value(3).toString(), readings.value(4).toString(),
                             readings.value(5).toString()});
                    more = readings.next();
                }
            }
            people.finish();
            readings.finish();
            d_->Run(QStringLiteral("COMMIT"));
        } catch (const Abort&) {
            QSqlQuery(d_->db).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        return {};
    });
}

BookResult<PeopleBook::Merged> PeopleBook::Merge(const std::vector<Entry>& entries) {
    return Guarded<Merged>([&]() -> BookResult<Merged> {
        return d_->Write([&] {
            Merged merged;
            QSqlQuery insertReading =
                d_->Prepare(QStringLiteral("INSERT INTO readings (person_id, kind, done_at, input, "
                                           "suite_version, note) VALUES (?, ?, ?, ?, ?, ?)"));
            QSqlQuery setReadingNote =
                d_->Prepare(QStringLiteral("UPDATE readings SET note = ? WHERE id = ?"));
            for (const Entry& entry : entries) {
                const PersonDetails& details = entry.person.details;
                qint64 personId = 0;
                // What the person's journal already holds: the reading's key, its id and note.
                QHash<QString, std::pair<qint64, QString>> there;
                const bool timed = entry.sameTimeOnly;
                const auto keyOf = [timed](const QString& kind, const QString& input,
                                           qint64 doneAt) {
                    return kind + u'\n' + input +
                           (timed ? u'\n' + QString::number(doneAt) : QString());
                };
                if (const auto found = d_->FindByNames(details)) {
                    personId = *found;
                    ++merged.peopleFound;
                    const Person person = *d_->FindById(personId);
                    const QString note = AddedNote(person.details.note, details.note);
                    if (note != person.details.note) {
                        d_->Run(
                            QStringLiteral("UPDATE people SET note = ?, changed = ? WHERE id = ?"),
                            {note, QDateTime::currentMSecsSinceEpoch(), personId});
                        ++merged.notesAdded;
                    }
                    QSqlQuery q = d_->Run(QStringLiteral("SELECT id, kind, input, done_at, note "
                                                         "FROM readings WHERE person_id = ?"),
                                          {personId});
                    while (q.next()) {
                        there.insert(keyOf(q.value(1).toString(), q.value(2).toString(),
                                           q.value(3).toLongLong()),
                                     {q.value(0).toLongLong(), q.value(4).toString()});
                    }
                } else {
                    personId =
                        d_->Insert(details, MsOf(entry.person.created),
                                   MsOf(entry.person.changed.isValid() ? entry.person.changed
                                                                       : entry.person.created));
                    ++merged.peopleAdded;
                }
                for (const JournalEntry& reading : entry.readings) {
                    const QString kind = ReadingKindName(reading.input.kind);
                    const QString input = InputText(reading.input);
                    const qint64 doneAt = MsOf(reading.doneAt);
                    const QString key = keyOf(kind, input, doneAt);
                    if (auto at = there.find(key); at != there.end()) {
                        ++merged.readingsAlreadyThere;
                        const QString note = AddedNote(at->second, reading.note);
                        if (note != at->second) {
                            d_->Rerun(setReadingNote, {note, at->first});
                            at->second = note;
                            ++merged.notesAdded;
                        }
                        continue;
                    }
                    const QString version = reading.suiteVersion.isEmpty()
                                                ? ToQString(kSuiteVersion)
                                                : reading.suiteVersion;
                    d_->Rerun(insertReading,
                              {personId, kind, doneAt, input, version, reading.note});
                    there.insert(key, {insertReading.lastInsertId().toLongLong(), reading.note});
                    ++merged.readingsAdded;
                }
            }
            return merged;
        });
    });
}

}  // namespace sefirune::store
