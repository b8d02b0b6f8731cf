// The People book: made on first write, its rules for names and dates, the journal, and what
// it does with the user's file when it is damaged, newer, read-only, full or busy.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <variant>

#include "astrology/astrology_flow.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "numerology/numerology.h"
#include "numerology/numerology_flow.h"
#include "platform/qtcore/text.h"
#include "store/people_book.h"
#include "support/book_entries.h"
#include "support/files.h"
#include "support/small_disk.h"

namespace {

using namespace sefirune;
using namespace sefirune::store;
using sefirune::test::Details;
using sefirune::test::OneName;
using sefirune::test::ReadFile;
using sefirune::test::WriteFile;

// A person with no middle name and hour 0, used wherever a test needs any valid person.
const PersonDetails kAda = Details("ADA", "", "LOVE", {1990, 3, 25});

// A single-name astrology input; the book checks that its name and date are those of the person it
// is recorded for.
RecordedInput AstrologyFor(const char* name, BirthDate date) {
    return OneName(Reading::Astrology, name, date);
}

// A connection of the test's own to the book's file, beside the book's.
class RawConnection {
  public:
    // A second connection to the book's file, so the test sees what is stored on disk and can take
    // locks the book must wait for; options go to the SQLite driver, as QSQLITE_BUSY_TIMEOUT does
    // below.
    explicit RawConnection(const QString& path, const QString& options = {}) {
        db_ = QSqlDatabase::addDatabase("QSQLITE", name_);
        db_.setDatabaseName(path);
        db_.setConnectOptions(options);
        EXPECT_TRUE(db_.open());
    }
    // The handle is released before removeDatabase, since Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it.
    ~RawConnection() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    // The first column of the first row, or an invalid QVariant when the query gives no rows; a
    // failing query fails the test.
    QVariant One(const QString& sql) {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0) : QVariant();
    }
    // Unlike One, a failing statement is only reported by the result, for the caller to assert on.
    bool Exec(const QString& sql) {
        QSqlQuery q(db_);
        return q.exec(sql);
    }

  private:
    // The object's address makes each live connection's name unique, so two RawConnections never
    // share a Qt connection.
    QString name_ = QStringLiteral("test-raw-%1").arg(quintptr(this));
    QSqlDatabase db_;
};

class Book : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name = "people.sqlite") const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(Book, NothingTouchesTheDiskUntilTheFirstWrite) {
    // The book's folders do not exist yet, so any early write would show as the folder "not"
    // appearing.
    const QString path = dir_.filePath("not/yet/people.sqlite");
    PeopleBook book(path);
    EXPECT_EQ(book.State(), BookState::NotOpen);
    // Reading a book that has no file succeeds with no people and leaves it NotOpen rather than
    // creating the file.
    const auto people = book.ListPeople();
    ASSERT_TRUE(people.ok()) << people.reason.toStdString();
    EXPECT_TRUE(people.value.empty());
    EXPECT_EQ(book.GetPerson(1).error, BookError::NotFound);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("not")));

    // The first write makes both missing folders and the file, and the book becomes Ready.
    const auto id = book.AddPerson(kAda);
    ASSERT_TRUE(id.ok()) << id.reason.toStdString();
    EXPECT_EQ(book.State(), BookState::Ready);
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(Book, IsMadeWithItsSchemaVersionInWriteAheadMode) {
    {
        PeopleBook book(Path());
        ASSERT_TRUE(book.AddPerson(kAda).ok());
    }
    RawConnection raw(Path());
    EXPECT_EQ(raw.One("PRAGMA user_version").toInt(), kSchemaVersion);
    // Write-ahead mode lets the book read while another connection writes, which the busy test
    // below relies on.
    EXPECT_EQ(raw.One("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(raw.One("SELECT count(*) FROM people").toInt(), 1);
}

TEST_F(Book, NamesAreKeptAsTheNameBoxesLeaveThem) {
    PeopleBook book(Path());
    // Names are trimmed, inner runs of spaces become one and letters become capitals: "  ada  mae
    // " becomes "ADA MAE".
    const auto id = book.AddPerson(Details("  ada  mae ", "", " love", {1990, 3, 25}, 5, "n"));
    ASSERT_TRUE(id.ok()) << id.reason.toStdString();
    const auto person = book.GetPerson(id.value);
    ASSERT_TRUE(person.ok());
    EXPECT_EQ(person.value.details, Details("ADA MAE", "", "LOVE", {1990, 3, 25}, 5, "n"));
    EXPECT_TRUE(person.value.created.isValid());
    // A new person's created and changed times are the same instant.
    EXPECT_EQ(person.value.created, person.value.changed);
}

TEST_F(Book, RefusesWhatNoNameBoxOrDateListTakes) {
    struct Case {
        PersonDetails details;
        QString message;
    };
    // Sixty-one letters, one past the longest name allowed; sixty is taken, as the last line
    // shows.
    const QString sixtyOne(61, u'A');
    // Empty and all-space first names give the first-name message; a digit, an apostrophe or a
    // letter outside A to Z the numerology name refusal; a day the calendar lacks (29 February
    // 1901, 31 April, month 13) the date-of-birth message, while a year outside 1900 to 2999 has
    // its own.
    const Case cases[] = {
        {Details("", "MAE", "LOVE", {1990, 3, 25}), ToQString(numerology::kFirstNameMessage)},
        {Details("   ", "", "", {1990, 3, 25}), ToQString(numerology::kFirstNameMessage)},
        {Details("ADA3", "", "", {1990, 3, 25}), ToQString(kNumerologyNameRefusal)},
        {Details("ADA", "O'NEIL", "", {1990, 3, 25}), ToQString(kNumerologyNameRefusal)},
        {Details("ADA", "", "LÖVE", {1990, 3, 25}), ToQString(kNumerologyNameRefusal)},
        {Details("ADA", "", sixtyOne, {1990, 3, 25}), "A name can be at most 60 characters long."},
        {Details("ADA", "", "", {1901, 2, 29}), ToQString(kDateOfBirthMessage)},
        {Details("ADA", "", "", {2000, 4, 31}), ToQString(kDateOfBirthMessage)},
        {Details("ADA", "", "", {2000, 13, 1}), ToQString(kDateOfBirthMessage)},
        {Details("ADA", "", "", {1899, 12, 31}), "The year of birth must be from 1900 to 2999."},
        {Details("ADA", "", "", {3000, 1, 1}), "The year of birth must be from 1900 to 2999."},
        {Details("ADA", "", "", {2000, 1, 1}, 24), "The hour of birth must be from 0 to 23."},
        {Details("ADA", "", "", {2000, 1, 1}, 0, "bell\a"),
         "A note cannot hold control characters."},
    };
    PeopleBook book(Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const auto result = book.AddPerson(c.details);
        // Every case is Refused, not Failed, with exactly the message of the check that refused
        // it.
        EXPECT_EQ(result.error, BookError::Refused);
        EXPECT_EQ(result.reason, c.message);
    }
    EXPECT_FALSE(QFileInfo::exists(Path())) << "a refused person opens no book";
    // The suite's calendar: 29 February 1900 is a date, and 60 characters a name.
    EXPECT_TRUE(book.AddPerson(Details("ADA", "", QString(60, u'B'), {1900, 2, 29})).ok());
}

TEST_F(Book, OnePersonPerNamesAndDate) {
    PeopleBook book(Path());
    const auto first = book.AddPerson(kAda);
    ASSERT_TRUE(first.ok());
    // Names are compared after the same trimming and capitals as storage, so "ada love" on the
    // same birth date is the same person, and the reason names the stored form.
    const auto again = book.AddPerson(Details("ada", "", "love", {1990, 3, 25}));
    EXPECT_EQ(again.error, BookError::Refused);
    EXPECT_EQ(again.reason, "The People book already has ADA LOVE (born 1990-03-25).");
    // FindOrAddPerson gives the existing id with added false instead of refusing.
    const auto found = book.FindOrAddPerson(Details("ada", "", "love ", {1990, 3, 25}));
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value.id, first.value);
    EXPECT_FALSE(found.value.added);
    // One day later is another person.
    const auto other = book.FindOrAddPerson(Details("ADA", "", "LOVE", {1990, 3, 26}));
    ASSERT_TRUE(other.ok());
    EXPECT_TRUE(other.value.added);
    EXPECT_NE(other.value.id, first.value);
    // An edit that would make two people one is refused; the first stays as it was.
    const auto edit = book.EditPerson(other.value.id, kAda);
    EXPECT_EQ(edit.error, BookError::Refused);
    // The refused edit left the other person's birth date as it was.
    EXPECT_EQ(book.GetPerson(other.value.id).value.details.birth, (BirthDate{1990, 3, 26}));
}

TEST_F(Book, EditKeepsTheIdAndMovesTheChangedTime) {
    PeopleBook book(Path());
    const qint64 id = book.AddPerson(kAda).value;
    const Person before = book.GetPerson(id).value;
    // Times are kept to the millisecond, so a 5 ms pause makes the changed time strictly later.
    QThread::msleep(5);
    ASSERT_TRUE(book.EditPerson(id, Details("ADA", "MAE", "LOVE", {1990, 3, 25}, 4, "x")).ok());
    const Person after = book.GetPerson(id).value;
    EXPECT_EQ(after.details, Details("ADA", "MAE", "LOVE", {1990, 3, 25}, 4, "x"));
    EXPECT_EQ(after.created, before.created);
    EXPECT_GT(after.changed, before.changed);
    // An id no person has gives NotFound, not Refused.
    EXPECT_EQ(book.EditPerson(id + 1, kAda).error, BookError::NotFound);
}

TEST_F(Book, ListsEveryoneWithTheirReadingCountAndLastReading) {
    PeopleBook book(Path());
    const qint64 ada = book.AddPerson(kAda).value;
    const qint64 bo = book.AddPerson(Details("BO", "", "ADAMS", {1980, 1, 2})).value;
    const qint64 cy = book.AddPerson(Details("CY", "", "", {1970, 6, 7})).value;
    const QDateTime t1 = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    const QDateTime t2 = t1.addSecs(3600);
    // Ada's later reading is recorded first, so lastReading must be the latest doneAt, not the
    // last one recorded.
    ASSERT_TRUE(book.RecordReading(ada, AstrologyFor("ADA LOVE", {1990, 3, 25}), {}, t2).ok());
    ASSERT_TRUE(book.RecordReading(ada, AstrologyFor("ADA LOVE", {1990, 3, 25}), {}, t1).ok());
    ASSERT_TRUE(book.RecordReading(bo, AstrologyFor("BO ADAMS", {1980, 1, 2}), {}, t1).ok());
    const auto list = book.ListPeople();
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list.value.size(), 3u);
    // By last name, then first: CY (no last name), ADAMS, LOVE.
    EXPECT_EQ(list.value[0].person.id, cy);
    EXPECT_EQ(list.value[0].readingCount, 0);
    // A person without readings has no last reading: an invalid QDateTime.
    EXPECT_FALSE(list.value[0].lastReading.isValid());
    EXPECT_EQ(list.value[1].person.id, bo);
    EXPECT_EQ(list.value[1].readingCount, 1);
    EXPECT_EQ(list.value[2].person.id, ada);
    EXPECT_EQ(list.value[2].readingCount, 2);
    EXPECT_EQ(list.value[2].lastReading, t2);
}

TEST(PeopleSearch, AnyPartOfAnyNameIgnoringCase) {
    const PersonDetails person = Details("ADA", "MAE", "LOVELACE", {1990, 3, 25});
    struct Case {
        const char* text;
        bool matches;
    };
    // Empty or blank text matches everyone; the text is trimmed and matched, ignoring case,
    // anywhere in the full name with its spaces, so "ae l" spans middle and last names and "ada
    // mae love" starts ADA MAE LOVELACE; "adam" fails on the space, and the birth date is never
    // searched.
    for (const Case c : {Case{"", true}, Case{"  ", true}, Case{"ada", true}, Case{"lace", true},
                         Case{" Mae ", true}, Case{"ae l", true}, Case{"ada mae love", true},
                         Case{"bob", false}, Case{"adam", false}, Case{"1990", false}}) {
        EXPECT_EQ(MatchesSearch(person, QString::fromUtf8(c.text)), c.matches) << c.text;
    }
}

TEST(PeopleNames, ASavedReadingsNameSplitsIntoWords) {
    struct Case {
        const char* name;
        PersonNames names;
    };
    // The first word is the first name, the last word the last name and all between,
    // single-spaced, the middle name; one word fills only the first name and an empty name gives
    // three empty parts.
    for (const Case& c :
         {Case{"ADA", {"ADA", "", ""}}, Case{" ADA  LOVE ", {"ADA", "", "LOVE"}},
          Case{"ADA MAE KING LOVE", {"ADA", "MAE KING", "LOVE"}}, Case{"", {"", "", ""}}}) {
        const PersonNames names = SplitName(QString::fromUtf8(c.name));
        EXPECT_EQ(names.first, c.names.first) << c.name;
        EXPECT_EQ(names.middle, c.names.middle) << c.name;
        EXPECT_EQ(names.last, c.names.last) << c.name;
    }
    // FullName leaves out an empty part without leaving a double space.
    EXPECT_EQ(FullName(Details("ADA", "", "LOVE", {})), "ADA LOVE");
    EXPECT_EQ(FullName(Details("ADA", "MAE", "", {})), "ADA MAE");
}

TEST_F(Book, TheJournalIsNewestFirstAndItsInputReadsAgain) {
    PeopleBook book(Path());
    const qint64 ada = book.AddPerson(Details("ADA", "", "LOVE", {1990, 3, 25}, 7)).value;
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    // Inputs are made from the stored person, so they hold the normalised names, the birth date
    // and her hour of 7.
    const RecordedInput numerology =
        RecordedInput::Numerology(NumerologyRequestFor(book.GetPerson(ada).value.details));
    const RecordedInput astrology = RecordedInput::OneName(
        Reading::Astrology, OneNameRequestFor(book.GetPerson(ada).value.details));
    const auto n = book.RecordReading(ada, numerology, "older", t);
    // One millisecond apart, enough for the newer to be listed first.
    const auto a = book.RecordReading(ada, astrology, "newer", t.addMSecs(1));
    ASSERT_TRUE(n.ok()) << n.reason.toStdString();
    ASSERT_TRUE(a.ok()) << a.reason.toStdString();
    const auto journal = book.Journal(ada);
    ASSERT_TRUE(journal.ok());
    ASSERT_EQ(journal.value.size(), 2u);
    EXPECT_EQ(journal.value[0].id, a.value);
    EXPECT_EQ(journal.value[0].note, "newer");
    EXPECT_EQ(journal.value[0].doneAt, t.addMSecs(1));
    EXPECT_EQ(journal.value[0].suiteVersion, "1.25");
    EXPECT_EQ(journal.value[1].input, numerology);

    // Showing a reading again is running its flow on the stored input.
    const auto stored = book.GetReading(n.value);
    ASSERT_TRUE(stored.ok());
    const auto* request = stored.value.input.NumerologyRequest();
    ASSERT_NE(request, nullptr);
    // The person's hour at the time of the reading is part of its stored input.
    EXPECT_EQ(request->hour, 7);
    const auto again = numerology::ReadNumerology(*request);
    // The numerology request holds zero-based day and month indexes: {24, 2, 1990} is 25 March
    // 1990.
    const auto direct = numerology::ReadNumerology({"ADA", "", "LOVE", {24, 2, 1990}, 7});
    ASSERT_NE(ReadingOf(again), nullptr);
    // Running the flow on the stored input gives the same lucky number and descriptions as running
    // it on the details directly.
    EXPECT_EQ(ReadingOf(again)->result.LuckyNumber, ReadingOf(direct)->result.LuckyNumber);
    EXPECT_EQ(ReadingOf(again)->descriptions, ReadingOf(direct)->descriptions);
    const auto astrologyEntry = book.GetReading(a.value);
    const auto* one = astrologyEntry.value.input.OneNameRequest();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->name, "ADA LOVE");
    EXPECT_EQ(ReadingOf(astrology::ReadAstrology(*one))->Sign(),
              ReadingOf(astrology::ReadAstrology({"ADA LOVE", {24, 2, 1990}}))->Sign());

    // SetReadingNote replaces the note; an unknown reading id gives NotFound.
    ASSERT_TRUE(book.SetReadingNote(n.value, "changed").ok());
    EXPECT_EQ(book.GetReading(n.value).value.note, "changed");
    EXPECT_EQ(book.SetReadingNote(999, "x").error, BookError::NotFound);
}

TEST_F(Book, AReadingForOtherNamesOrAnotherDateIsRefused) {
    PeopleBook book(Path());
    const qint64 ada = book.AddPerson(Details("ADA", "MAE", "LOVE", {1990, 3, 25})).value;
    struct Case {
        RecordedInput input;
        bool recorded;
    };
    // Matching is on normalised names: extra spaces pass, a missing middle name or another day
    // fails; numerology compares each part, so an empty middle with last name MAE LOVE fails
    // though the full name is the same.
    const Case cases[] = {
        {AstrologyFor("ADA MAE LOVE", {1990, 3, 25}), true},
        {AstrologyFor("  ADA  MAE LOVE ", {1990, 3, 25}), true},
        {AstrologyFor("ADA LOVE", {1990, 3, 25}), false},
        {AstrologyFor("ADA MAE LOVE", {1990, 3, 26}), false},
        {RecordedInput::Numerology({"ADA", "MAE", "LOVE", {24, 2, 1990}, 3}), true},
        {RecordedInput::Numerology({"ADA", "", "MAE LOVE", {24, 2, 1990}, 3}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InputText(c.input).toStdString());
        const auto result = book.RecordReading(ada, c.input);
        EXPECT_EQ(result.ok(), c.recorded);
        if (!c.recorded) {
            EXPECT_EQ(result.reason,
                      "The reading's names or date of birth are not those of ADA "
                      "MAE LOVE (born 1990-03-25).");
        }
    }
    // The reading's own check refuses what its window refuses.
    const auto refused = book.RecordReading(ada, AstrologyFor("", {1990, 3, 25}));
    EXPECT_EQ(refused.reason, ToQString(kEmptyNameMessage));
    EXPECT_EQ(book.RecordReading(ada + 1, AstrologyFor("ADA", {1990, 3, 25})).error,
              BookError::NotFound);
    // Three of the six cases were recorded; the refused ones, and the unknown id, added nothing.
    EXPECT_EQ(book.CountReadings(ada).value, 3);
}

TEST_F(Book, RemovingAPersonRemovesTheirReadings) {
    PeopleBook book(Path());
    const qint64 ada = book.AddPerson(kAda).value;
    const qint64 bo = book.AddPerson(Details("BO", "", "", {1980, 1, 2})).value;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(book.RecordReading(ada, AstrologyFor("ADA LOVE", {1990, 3, 25})).ok());
    }
    ASSERT_TRUE(book.RecordReading(bo, AstrologyFor("BO", {1980, 1, 2})).ok());
    EXPECT_EQ(book.CountReadings(ada).value, 3);
    // Removing Ada takes her three readings with her; afterwards every call on her id is NotFound,
    // removing again included.
    ASSERT_TRUE(book.RemovePerson(ada).ok());
    EXPECT_EQ(book.GetPerson(ada).error, BookError::NotFound);
    EXPECT_EQ(book.Journal(ada).error, BookError::NotFound);
    EXPECT_EQ(book.RemovePerson(ada).error, BookError::NotFound);
    RawConnection raw(Path());
    // Only Bo's reading is left in the table.
    EXPECT_EQ(raw.One("SELECT count(*) FROM readings").toInt(), 1);
}

TEST_F(Book, ANoteIsStoredAndFoundAsWritten) {
    // Quotes, statement-like text, a tab, a newline, several scripts, an emoji, printf-style
    // markers and a backslash; a note may hold tab and newline, while a bell is refused.
    const QString note = QString::fromUtf8(
        "O'Brien said \"hello\"; DROP TABLE people; -- '); DELETE FROM readings; --\n"
        "\tÖlçü, Ελληνικά, Русский, 日本語, עברית 🜁 %s %n \\x00");
    PeopleBook book(Path());
    const qint64 id = book.AddPerson(Details("ADA", "", "LOVE", {1990, 3, 25}, 0, note)).value;
    const qint64 reading =
        book.RecordReading(id, AstrologyFor("ADA LOVE", {1990, 3, 25}), note).value;
    // A second book on the same file reads the note back in every place it shows.
    PeopleBook again(Path());
    EXPECT_EQ(again.GetPerson(id).value.details.note, note);
    EXPECT_EQ(again.ListPeople().value.at(0).person.details.note, note);
    EXPECT_EQ(again.GetReading(reading).value.note, note);
    EXPECT_EQ(again.Journal(id).value.at(0).note, note);
    RawConnection raw(Path());
    EXPECT_EQ(raw.One("SELECT count(*) FROM readings").toInt(), 1);
    // The column holds the text itself, nothing escaped or encoded into it.
    EXPECT_EQ(raw.One("SELECT note FROM people").toString(), note);
}

TEST_F(Book, TheDefaultPathIsInTheDataFolderWhateverTheApplicationsName) {
    // Every test runs with a data folder of its own (tests/CMakeLists.txt).
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(dataHome.isEmpty());
    EXPECT_EQ(DefaultBookPath(), QDir(dataHome).filePath("zorvane-sefirune/people.sqlite"));
    // Changing the application and organisation names must not move the book, so both settings
    // find the same file.
    QCoreApplication::setApplicationName("sefirune");
    const QString tool = DefaultBookPath();
    QCoreApplication::setApplicationName("zorvane-sefirune");
    QCoreApplication::setOrganizationName("Harlowen");
    EXPECT_EQ(DefaultBookPath(), tool);
}

// The book committed in fixtures/, as version 1 wrote it.
TEST_F(Book, AVersionOneBookOpensWithItsDataIntact) {
    ASSERT_TRUE(QFile::copy(SEFIRUNE_STORE_FIXTURES "/book-v1.sqlite", Path()));
    // The copy is made owner-readable and writable, so the book can open Ready rather than
    // read-only.
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    PeopleBook book(Path());
    const auto list = book.ListPeople();
    ASSERT_TRUE(list.ok()) << list.reason.toStdString();
    EXPECT_EQ(book.State(), BookState::Ready);
    ASSERT_EQ(list.value.size(), 3u);
    // By last name: MARA (none), LOVE, SMITH.
    const Person& mara = list.value[0].person;
    // Text stored by version 1 comes back unchanged, non-ASCII and quotes included, and its
    // created and changed times to the millisecond.
    EXPECT_EQ(mara.details, Details("MARA", "", "", {2050, 12, 31}, 7,
                                    QString::fromUtf8("Ölçü; \"quoted\" — 日本語")));
    const PersonSummary& ada = list.value[1];
    EXPECT_EQ(ada.person.details,
              Details("ADA", "", "LOVE", {1990, 3, 25}, 0, "Reads for her sister too."));
    EXPECT_EQ(ada.person.created, QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC));
    EXPECT_EQ(ada.person.changed, QDateTime::fromMSecsSinceEpoch(1767312000000, Qt::UTC));
    EXPECT_EQ(ada.readingCount, 3);
    EXPECT_EQ(ada.lastReading, QDateTime::fromMSecsSinceEpoch(1767236400000, Qt::UTC));
    EXPECT_EQ(list.value[2].person.details, Details("THEO", "VAN", "SMITH", {1900, 2, 29}, 23));

    const auto journal = book.Journal(ada.person.id);
    ASSERT_TRUE(journal.ok()) << journal.reason.toStdString();
    ASSERT_EQ(journal.value.size(), 3u);
    // The journal is newest first: numerology, with its zero-based day and month, before tarot
    // before astrology.
    EXPECT_EQ(journal.value[0].input,
              RecordedInput::Numerology({"ADA", "", "LOVE", {24, 2, 1990}, 0}));
    EXPECT_EQ(journal.value[0].note, "Lucky nine.");
    EXPECT_EQ(journal.value[1].input.kind, Reading::Tarot);
    EXPECT_EQ(journal.value[2].input, AstrologyFor("ADA LOVE", {1990, 3, 25}));
    EXPECT_EQ(journal.value[2].note, "First visit.");
    // And it is written as any book.
    EXPECT_TRUE(book.RecordReading(ada.person.id, AstrologyFor("ADA LOVE", {1990, 3, 25})).ok());
    EXPECT_TRUE(book.AddPerson(Details("NEW", "", "", {2000, 1, 1})).ok());
}

TEST_F(Book, ANewerSchemaIsReadButNotWritten) {
    {
        PeopleBook book(Path());
        ASSERT_TRUE(book.AddPerson(kAda).ok());
    }
    {
        RawConnection raw(Path());
        // A schema version one past the program's marks the file as written by a newer one.
        ASSERT_TRUE(raw.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)));
    }
    // The bytes are taken after the raw connection closes, to show that opening and refused writes
    // change nothing.
    const QByteArray bytes = ReadFile(Path());
    PeopleBook book(Path());
    const auto opened = book.Open();
    ASSERT_TRUE(opened.ok());
    // Open succeeds: the book is readable, only writing is refused.
    EXPECT_EQ(opened.value, BookState::ReadOnly);
    EXPECT_EQ(book.StateReason(),
              "This People book was written by a newer version of Zorvane Sefirune. It is shown "
              "as it is, and changes to it cannot be kept.");
    ASSERT_EQ(book.ListPeople().value.size(), 1u);
    const auto added = book.AddPerson(Details("BO", "", "", {1980, 1, 2}));
    EXPECT_EQ(added.error, BookError::ReadOnly);
    // Every refused write gives the same reason as StateReason.
    EXPECT_EQ(added.reason, book.StateReason());
    EXPECT_EQ(book.RemovePerson(1).error, BookError::ReadOnly);
    EXPECT_EQ(ReadFile(Path()), bytes);
}

// A damaged file is never written, moved or deleted by using the book.
TEST_F(Book, ADamagedFileIsLeftByteIdentical) {
    QByteArray corrupt;
    {
        PeopleBook book(Path("good.sqlite"));
        ASSERT_TRUE(book.AddPerson(kAda).ok());
    }
    corrupt = ReadFile(Path("good.sqlite"));
    // More than two 4 KiB pages, so the second page can be overwritten whole.
    ASSERT_GT(corrupt.size(), 8192);
    // The second page (the people table) overwritten: a database whose quick check fails.
    corrupt.replace(4096, 4096, QByteArray(4096, '\xA5'));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Plain text, 100000 bytes of 0x01, a 100-byte header that starts as SQLite files do with
    // nothing valid after it, and a real book with one page spoiled.
    const Case cases[] = {
        {"text", "These are not the droids.\n"},
        {"junk", QByteArray(100000, '\x01')},
        {"header only", QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\xFF')},
        {"corrupt pages", corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name gives the file name, spaces turned into dashes:
        // damaged-header-only.sqlite.
        const QString path = Path(QString("damaged-%1.sqlite").arg(c.name).replace(' ', '-'));
        WriteFile(path, c.bytes);
        PeopleBook book(path);
        const auto opened = book.Open();
        // Open reports Damaged and the book stays Damaged, so reads and writes are refused too.
        EXPECT_EQ(opened.error, BookError::Damaged);
        EXPECT_EQ(book.State(), BookState::Damaged);
        EXPECT_EQ(opened.reason, "The People book is damaged: " + path +
                                     " is not a book this program can read. It has been left "
                                     "as it is.");
        EXPECT_EQ(book.ListPeople().error, BookError::Damaged);
        EXPECT_EQ(book.AddPerson(kAda).error, BookError::Damaged);
        EXPECT_EQ(book.RecordReading(1, AstrologyFor("ADA LOVE", {1990, 3, 25})).error,
                  BookError::Damaged);
        // The file is left byte for byte as it was.
        EXPECT_EQ(ReadFile(path), c.bytes);
    }
}

// A window opens the book without the whole file's check, and checks it after its first paint.
TEST_F(Book, TheCheckAfterOpeningFindsADamagedFileAndLeavesIt) {
    {
        PeopleBook book(Path());
        for (int i = 0; i < 200; ++i) {
            // 200 people with distinct middle names (i = 27 gives "BB") and 100-letter notes,
            // enough for a file of more than six pages.
            ASSERT_TRUE(book.AddPerson(Details("ADA", QString(i / 26 + 1, QChar(u'A' + i % 26)), "",
                                               {1990, 3, 25}, 0, QString(100, u'n')))
                            .ok());
        }
    }
    QByteArray bytes = ReadFile(Path());
    ASSERT_GT(bytes.size(), 6 * 4096);
    // A page of the people table's index spoiled: listing the people reads past it.
    bytes.replace(bytes.size() - 4096, 4096, QByteArray(4096, '\x5A'));
    WriteFile(Path(), bytes);
    // checkOnOpen false lets Open skip the whole-file check, so it succeeds on the damaged file;
    // CheckWhole then finds the damage and turns the state to Damaged.
    PeopleBook book(Path(), {.checkOnOpen = false});
    const auto opened = book.Open();
    ASSERT_TRUE(opened.ok()) << opened.reason.toStdString();
    const auto checked = book.CheckWhole();
    EXPECT_EQ(checked.error, BookError::Damaged);
    EXPECT_EQ(book.State(), BookState::Damaged);
    EXPECT_EQ(book.ListPeople().error, BookError::Damaged);
    EXPECT_EQ(ReadFile(Path()), bytes);
    // A sound book passes the same check.
    PeopleBook good(Path("good.sqlite"), {.checkOnOpen = false});
    ASSERT_TRUE(good.AddPerson(kAda).ok());
    EXPECT_TRUE(good.CheckWhole().ok());
}

TEST_F(Book, StartingAnewMovesTheDamagedFileAsideNeverOverAnother) {
    const QByteArray junk = "not a book at all, but the user's all the same";
    WriteFile(Path(), junk);
    // A -wal file beside the damaged one that belongs to it; it must go aside with it, so the new
    // book does not start beside it.
    WriteFile(Path("people.sqlite-wal"), "a log that is not the new book's");
    PeopleBook book(Path());
    // StartAnew is refused until Open has found the book damaged.
    EXPECT_EQ(book.StartAnew().error, BookError::Refused) << "only a damaged book starts anew";
    EXPECT_EQ(book.Open().error, BookError::Damaged);
    // Names taken for this second and the next two: the move takes none of them.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s < 3; ++s) {
        taken << Path("people.sqlite.damaged-" + now.addSecs(s).toString("yyyyMMdd-HHmmss"));
        WriteFile(taken.last(), "taken");
    }
    const auto aside = book.StartAnew();
    ASSERT_TRUE(aside.ok()) << aside.reason.toStdString();
    // The damaged file keeps its path with .damaged- and a time appended, and its log moves
    // alongside under the same name plus -wal.
    EXPECT_TRUE(aside.value.startsWith(Path("people.sqlite.damaged-")));
    EXPECT_FALSE(taken.contains(aside.value));
    for (const QString& name : taken) EXPECT_EQ(ReadFile(name), "taken");
    EXPECT_EQ(ReadFile(aside.value), junk);
    EXPECT_EQ(ReadFile(aside.value + "-wal"), "a log that is not the new book's");
    // After the move the book is Ready and a new file is made on the next write.
    EXPECT_EQ(book.State(), BookState::Ready);
    ASSERT_TRUE(book.AddPerson(kAda).ok());
    PeopleBook again(Path());
    EXPECT_EQ(again.ListPeople().value.size(), 1u);
}

// count people of different names, each with a note of noteLength letters.
std::vector<PeopleBook::Entry> ManyPeople(int count, int noteLength) {
    std::vector<PeopleBook::Entry> many;
    for (int i = 0; i < count; ++i) {
        PeopleBook::Entry entry;
        // Only the details are filled; i = 0 gives middle name A and i = 26 gives AA, so every
        // entry is a different person.
        entry.person.details = Details("PERSON", QString(i / 26 + 1, QChar(u'A' + i % 26)), "",
                                       {1990, 3, 25}, 0, QString(noteLength, u'n'));
        many.push_back(entry);
    }
    return many;
}

// A write that does not fit is rolled back whole: the book holds what it held before.
TEST_F(Book, AFullBookRollsTheWholeWriteBack) {
    // maxPageCount caps the database at 12 pages, room for Ada but not for 400 people with
    // 200-letter notes.
    PeopleBook book(Path(), {.busyTimeoutMs = 3000, .maxPageCount = 12});
    ASSERT_TRUE(book.AddPerson(kAda).ok());
    const auto merged = book.Merge(ManyPeople(400, 200));
    EXPECT_EQ(merged.error, BookError::Failed);
    EXPECT_EQ(merged.reason, "The disk is full. Nothing was changed in the People book.");
    const auto list = book.ListPeople();
    ASSERT_TRUE(list.ok());
    // The failure leaves none of the 400 entries: Ada alone is listed.
    ASSERT_EQ(list.value.size(), 1u);
    // A write that fits still goes through.
    EXPECT_TRUE(book.AddPerson(Details("BO", "", "", {1980, 1, 2})).ok());
    RawConnection raw(Path());
    // The rolled-back file passes SQLite's quick_check.
    EXPECT_EQ(raw.One("PRAGMA quick_check").toString(), "ok");
}

// A book in write-ahead mode needs room for its log and the log's index (32 KiB) beside it.
class FullDisk : public sefirune::test::SmallDisk {
  protected:
    // A disk of 256k, big enough for the book with its log and index until it is filled.
    const char* Size() const override { return "256k"; }
};

TEST_F(FullDisk, AWriteThatDoesNotFitIsRolledBackWhole) {
    const QString path = Path("people.sqlite");
    // The suite has the book open when the disk fills up.
    PeopleBook book(path);
    ASSERT_TRUE(book.AddPerson(kAda).ok());
    // Fill leaves the disk full while the book is open; removing filler below gives room again.
    Fill();
    const auto merged = book.Merge(ManyPeople(200, 500));
    EXPECT_FALSE(merged.ok());
    EXPECT_EQ(merged.reason, "The disk is full. Nothing was changed in the People book.");
    // A 60000-letter note cannot fit either, and is Failed with the same reason.
    const auto added = book.AddPerson(Details("BO", "", "", {1980, 1, 2}, 0, QString(60000, u'x')));
    EXPECT_EQ(added.error, BookError::Failed);
    EXPECT_EQ(added.reason, "The disk is full. Nothing was changed in the People book.");
    const auto list = book.ListPeople();
    ASSERT_TRUE(list.ok()) << list.reason.toStdString();
    ASSERT_EQ(list.value.size(), 1u);
    EXPECT_EQ(list.value[0].person.details.first, "ADA");
    ASSERT_TRUE(QFile::remove(Path("filler")));
    // A new book on the same file still holds only Ada, and writes again once there is room.
    PeopleBook after(path);
    EXPECT_EQ(after.ListPeople().value.size(), 1u);
    EXPECT_TRUE(after.AddPerson(Details("BO", "", "", {1980, 1, 2})).ok());
    RawConnection raw(path);
    EXPECT_EQ(raw.One("PRAGMA quick_check").toString(), "ok");
}

// A book behind a read-only bind mount (root ignores file modes, not a read-only mount).
TEST_F(Book, ABookInAReadOnlyPlaceIsReadButNotWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "a bind mount needs root";
    const QString source = dir_.filePath("source");
    const QString mounted = dir_.filePath("mounted");
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(mounted));
    {
        PeopleBook book(source + "/people.sqlite");
        ASSERT_TRUE(book.AddPerson(kAda).ok());
    }
    const QByteArray bytes = ReadFile(source + "/people.sqlite");
    if (QProcess::execute("mount", {"--bind", source, mounted}) != 0) {
        GTEST_SKIP() << "bind mounts cannot be made here";
    }
    // Remounting the bind read-only is tried on its own, since it can fail where the bind worked.
    const bool readOnly = QProcess::execute("mount", {"-o", "remount,bind,ro", mounted}) == 0;
    if (readOnly) {
        PeopleBook book(mounted + "/people.sqlite");
        const auto list = book.ListPeople();
        EXPECT_TRUE(list.ok()) << list.reason.toStdString();
        EXPECT_EQ(list.value.size(), 1u);
        // A book in a place that cannot be written opens ReadOnly and still lists its people.
        EXPECT_EQ(book.State(), BookState::ReadOnly);
        const auto added = book.AddPerson(Details("BO", "", "", {1980, 1, 2}));
        EXPECT_EQ(added.error, BookError::ReadOnly);
        EXPECT_EQ(added.reason,
                  "The People book is in a place that cannot be written (a read-only file or "
                  "folder). It is shown as it is, and changes to it cannot be kept.");
    }
    // Unmounted before any skip, so no mount is left on the temporary directory.
    QProcess::execute("umount", {mounted});
    if (!readOnly) GTEST_SKIP() << "the bind mount could not be made read-only";
    // The source file's bytes show nothing was written through the mount.
    EXPECT_EQ(ReadFile(source + "/people.sqlite"), bytes);
}

// Another program holding the write lock: the write waits, then says the book is busy, and
// neither that program's write nor this one's, made again, is lost.
TEST_F(Book, ABusyBookIsWaitedForThenReportedAndNothingIsLost) {
    // The book waits up to 300 ms for the write lock before reporting the book busy.
    PeopleBook book(Path(), {.busyTimeoutMs = 300});
    ASSERT_TRUE(book.AddPerson(kAda).ok());
    // This connection waits for nothing; BEGIN IMMEDIATE takes the write lock at once and holds it
    // until COMMIT.
    RawConnection other(Path(), "QSQLITE_BUSY_TIMEOUT=0");
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(
        other.Exec("INSERT INTO people (first, middle, last, birth_year, birth_month, "
                   "birth_day, birth_hour, note, created, changed) "
                   "VALUES ('OTHER', '', '', 2000, 1, 1, 0, '', 0, 0)"));
    QElapsedTimer waited;
    waited.start();
    const auto added = book.AddPerson(Details("BO", "", "", {1980, 1, 2}));
    // 280 rather than 300 leaves room for timer granularity while still showing the book waited.
    EXPECT_GE(waited.elapsed(), 280);
    EXPECT_EQ(added.error, BookError::Busy);
    EXPECT_EQ(added.reason,
              "The People book is busy: another program is writing to it. Nothing "
              "was changed; try again in a moment.");
    // Reading goes on while the other program writes.
    EXPECT_EQ(book.ListPeople().value.size(), 1u);
    ASSERT_TRUE(other.Exec("COMMIT"));
    // Once the other program commits, the same write goes through, and both writes are kept.
    ASSERT_TRUE(book.AddPerson(Details("BO", "", "", {1980, 1, 2})).ok());
    const auto list = book.ListPeople();
    ASSERT_EQ(list.value.size(), 3u);
    QStringList firsts;
    for (const auto& p : list.value) firsts << p.person.details.first;
    // Sorted because the order the list gives is not what this test checks.
    firsts.sort();
    EXPECT_EQ(firsts, (QStringList{"ADA", "BO", "OTHER"}));
}

}  // namespace
