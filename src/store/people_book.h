#pragma once
// The People book: one SQLite database (Qt SQL's QSQLITE driver) of the people a user reads
// for and the readings done for them. Nothing touches the disk until the book is first used;
// a book that does not exist yet reads as empty and is made by its first write.
//
// Every call says how it went (book_result.h). What the book promises the user:
// - a damaged file (not a database, or one that fails its quick check) is never written,
//   moved or deleted; only StartAnew, on the user's word, moves it aside;
// - a book of a newer version, or in a place that cannot be written, is read but not written;
// - a write is one transaction: a full disk, a read-only place or a failure rolls it back
//   whole;
// - a book another program is writing is waited for (the busy timeout), then the write is
//   refused as busy and nothing of it is kept.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "store/book_path.h"
#include "store/book_result.h"
#include "store/people.h"

namespace sefirune::store {

// The schema this version writes (PRAGMA user_version).
inline constexpr int kSchemaVersion = 1;

enum class BookState {
    NotOpen,   // not used yet, or a book that does not exist yet
    Ready,     // read and written
    ReadOnly,  // read only: a newer version's book, or a place that cannot be written
    Damaged,   // neither read nor written until StartAnew
};

struct BookOptions {
    int busyTimeoutMs = 3000;  // how long a write waits for another program's write to end
    int maxPageCount = 0;      // when not 0, the book's largest size in pages
    // The whole file's quick check when the book opens. A window that must paint at once
    // opens without it and calls CheckWhole() right after its first paint: reading the whole
    // file takes longer than listing everyone.
    bool checkOnOpen = true;
};

class PeopleBook {
  public:
    explicit PeopleBook(QString path = DefaultBookPath(), BookOptions options = {});
    ~PeopleBook();
    PeopleBook(const PeopleBook&) = delete;
    PeopleBook& operator=(const PeopleBook&) = delete;

    const QString& Path() const;

    // Opens the book now, if it exists, and tells how it stands; the other calls open it
    // themselves. A book that does not exist yet stays NotOpen.
    BookResult<BookState> Open();
    BookState State() const;
    // The quick check of the whole file (PRAGMA quick_check), for a book opened without it:
    // a book that fails it is damaged from then on.
    BookResult<> CheckWhole();
    // Why the book is read-only or damaged; empty when it is neither.
    QString StateReason() const;

    // For a damaged book only: moves the file aside as "<name>.damaged-YYYYMMDD-HHMMSS" (never
    // over another file) and starts an empty book in its place. Gives the new name.
    BookResult<QString> StartAnew();

    // Everyone, with their number of readings and last reading, in one query, ordered by
    // last, first and middle name.
    BookResult<std::vector<PersonSummary>> ListPeople();
    BookResult<Person> GetPerson(qint64 id);
    // The names and date are normalized as the name boxes leave them (NormalizePerson).
    BookResult<qint64> AddPerson(PersonDetails details);
    BookResult<> EditPerson(qint64 id, PersonDetails details);
    // How many readings go with the person (what removing them removes too).
    BookResult<int> CountReadings(qint64 personId);
    BookResult<> RemovePerson(qint64 id);

    // The person of these names and date of birth, added first when the book has none.
    struct Found {
        qint64 id = 0;
        bool added = false;
    };
    BookResult<Found> FindOrAddPerson(PersonDetails details);
    // The person of exactly these names and date, if the book has one.
    BookResult<std::optional<qint64>> FindPerson(PersonDetails details);

    // Records a reading in the person's journal, done now (or at doneAt), with this suite's
    // version. Refused when the reading's names or date are not the person's, or when the
    // reading's own flow refuses the input.
    BookResult<qint64> RecordReading(qint64 personId, const RecordedInput& input,
                                     const QString& note = {}, QDateTime doneAt = {});
    // The person's readings, newest first.
    BookResult<std::vector<JournalEntry>> Journal(qint64 personId);
    BookResult<JournalEntry> GetReading(qint64 readingId);
    BookResult<> SetReadingNote(qint64 readingId, const QString& note);

    // What the import and export use: every person with every reading, oldest first, and a
    // write of many people and readings in one transaction.
    struct Entry {
        Person person;
        std::vector<JournalEntry> readings;
        // A reading already in the journal is one of the same kind and input, and when this
        // is true also of the same time (a saved reading file has no time).
        bool sameTimeOnly = true;
    };
    BookResult<std::vector<Entry>> Everything();
    // The book as it is stored, for the export: each person (oldest first), then each of
    // their readings (oldest first) with its input as the stored JSON text. One read
    // transaction, so everything is of one moment.
    struct StoredReading {
        QString kind;
        qint64 doneAtMs = 0;  // UTC
        QString inputText;
        QString suiteVersion;
        QString note;
    };
    BookResult<> ReadStored(const std::function<void(const Person&)>& person,
                            const std::function<void(const StoredReading&)>& reading);
    struct Merged {
        int peopleAdded = 0;
        int peopleFound = 0;
        int readingsAdded = 0;
        int readingsAlreadyThere = 0;
        int notesAdded = 0;
    };
    // Each entry's person is found by names and date, or added with its times. A note that
    // differs is added under the one already there; a reading already in the person's journal
    // is not added again, and its note is added under the one there. The entries must already
    // be normalized and checked; all of them are written or none.
    BookResult<Merged> Merge(const std::vector<Entry>& entries);

  private:
    struct Impl;
    // Runs a call; a failure becomes its result, and a book found damaged is closed.
    template <typename T, typename Call>
    BookResult<T> Guarded(Call&& call);

    std::unique_ptr<Impl> d_;
};

}  // namespace sefirune::store
