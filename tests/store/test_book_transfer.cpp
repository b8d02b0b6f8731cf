// The People book in and out of files: the JSON round trip and merge, saved readings, CSV, and
// crafted files that must add nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "common/cp1252.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "platform/qtcore/text.h"
#include "store/book_transfer.h"
#include "support/book_entries.h"
#include "support/files.h"

namespace {

using namespace sefirune;
using namespace sefirune::store;
using sefirune::test::Details;
using sefirune::test::OneName;
using sefirune::test::ReadFile;
using sefirune::test::WriteFile;

// A fixed UTC instant with 123 milliseconds, so every stored and exported time must keep its
// milliseconds; the CSV test shows them as .123Z.
const QDateTime kT0 = QDateTime::fromMSecsSinceEpoch(1767225600123, Qt::UTC);

class Transfer : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Two people with readings of every kind and notes of every kind of text.
    void Fill(PeopleBook& book) {
        // Ada has hour 23 and a note mixing non-ASCII letters, a semicolon, quotes, a comma, a
        // line break and formula-like text, so each escaping rule of JSON is exercised; 29
        // February 1900 is a date in the suite's calendar.
        const qint64 ada = book.AddPerson(Details("ADA", "MAE", "LOVE", {1900, 2, 29}, 23,
                                                  QString::fromUtf8("Ölçü; \"hi\",\n=SUM(A1)")))
                               .value;
        const qint64 bo = book.AddPerson(Details("BO", "", "DEE", {2999, 12, 31})).value;
        ASSERT_GT(bo, ada);
        const PersonDetails adaDetails = book.GetPerson(ada).value.details;
        // One reading per single-name kind, each a whole number of seconds after kT0 by the kind's
        // number; the merge test relies on astrology being 0, since its reading at exactly kT0 is
        // found there and its note gains "日本語 0".
        for (const Reading kind : {Reading::Astrology, Reading::Tarot, Reading::Runes}) {
            ASSERT_TRUE(
                book.RecordReading(ada, RecordedInput::OneName(kind, OneNameRequestFor(adaDetails)),
                                   QString::fromUtf8("日本語 %1").arg(int(kind)),
                                   kT0.addSecs(int(kind)))
                    .ok());
        }
        // At kT0 less one millisecond, so this time's millisecond part, 122, must survive export
        // and import like the others.
        ASSERT_TRUE(book.RecordReading(ada,
                                       RecordedInput::Numerology(NumerologyRequestFor(adaDetails)),
                                       "-1 lucky", kT0.addMSecs(-1))
                        .ok());
        // The numerology input holds zero-based day and month indexes: {30, 11, 2999} is 31
        // December 2999, Bo's birth date; the empty note tests a reading without one.
        ASSERT_TRUE(
            book.RecordReading(bo, RecordedInput::Numerology({"BO", "", "DEE", {30, 11, 2999}, 0}),
                               {}, kT0)
                .ok());
    }

    // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
    // returning void; on failure the empty value comes back and later comparisons fail.
    QByteArray Json(PeopleBook& book) {
        const auto json = BookJson(book);
        EXPECT_TRUE(json.ok()) << json.reason.toStdString();
        return json.value;
    }

    QTemporaryDir dir_;
};

TEST_F(Transfer, TheJsonRoundTripIsExact) {
    PeopleBook source(Path("source.sqlite"));
    Fill(source);
    ASSERT_TRUE(ExportBookJson(source, Path("book.json")).ok());
    const QByteArray exported = ReadFile(Path("book.json"));
    EXPECT_EQ(exported, Json(source));

    PeopleBook copy(Path("copy.sqlite"));
    // Importing into an empty book adds everything: 2 people and 5 readings, Ada's four and Bo's
    // one.
    const auto imported = ImportFiles(copy, {Path("book.json")});
    ASSERT_TRUE(imported.ok()) << imported.reason.toStdString();
    EXPECT_EQ(imported.value.peopleAdded, 2);
    EXPECT_EQ(imported.value.readingsAdded, 5);
    EXPECT_EQ(Json(copy), exported);
    // Every value, times included, as the source has it.
    const auto a = source.Everything().value;
    const auto b = copy.Everything().value;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].person.details, b[i].person.details);
        EXPECT_EQ(a[i].person.created, b[i].person.created);
        EXPECT_EQ(a[i].person.changed, b[i].person.changed);
        ASSERT_EQ(a[i].readings.size(), b[i].readings.size());
        for (std::size_t j = 0; j < a[i].readings.size(); ++j) {
            EXPECT_EQ(a[i].readings[j].input, b[i].readings[j].input);
            EXPECT_EQ(a[i].readings[j].doneAt, b[i].readings[j].doneAt);
            EXPECT_EQ(a[i].readings[j].note, b[i].readings[j].note);
            EXPECT_EQ(a[i].readings[j].suiteVersion, b[i].readings[j].suiteVersion);
        }
    }
}

// Importing into a book that has people: they are found by names and date of birth, and
// their notes and readings are added to, never replaced.
TEST_F(Transfer, ImportingMergesByNamesAndDateAndAddsNotesAndReadings) {
    PeopleBook source(Path("source.sqlite"));
    Fill(source);
    ASSERT_TRUE(ExportBookJson(source, Path("book.json")).ok());

    PeopleBook book(Path("book.sqlite"));
    // Ada is already here with her own hour and note, before the import finds her by names and
    // birth date.
    const qint64 ada =
        book.AddPerson(Details("ADA", "MAE", "LOVE", {1900, 2, 29}, 4, "Mine first.")).value;
    const PersonDetails adaDetails = book.GetPerson(ada).value.details;
    // The same astrology reading at the same time, with a note of its own.
    const qint64 same =
        book.RecordReading(
                ada, RecordedInput::OneName(Reading::Astrology, OneNameRequestFor(adaDetails)),
                "kept", kT0)
            .value;
    // Ada is found, not added, and Bo is added; of Ada's four readings the astrology one at kT0 is
    // already there, so her other 3 plus Bo's 1 make readingsAdded 4.
    const auto first = ImportFiles(book, {Path("book.json")});
    ASSERT_TRUE(first.ok()) << first.reason.toStdString();
    EXPECT_EQ(first.value.peopleFound, 1);
    EXPECT_EQ(first.value.peopleAdded, 1);
    EXPECT_EQ(first.value.readingsAlreadyThere, 1);
    EXPECT_EQ(first.value.readingsAdded, 4);
    const Person merged = book.GetPerson(ada).value;
    // Notes are joined with a blank line, the book's own first and the file's after it.
    EXPECT_EQ(merged.details.note, QString::fromUtf8("Mine first.\n\nÖlçü; \"hi\",\n=SUM(A1)"));
    EXPECT_EQ(merged.details.hour, 4) << "what the book has stays";
    // The matching reading keeps its id and gains the file's note after a blank line, rather than
    // being added a second time.
    EXPECT_EQ(book.GetReading(same).value.note, QString::fromUtf8("kept\n\n日本語 0"));
    EXPECT_EQ(book.CountReadings(ada).value, 4);

    // The same file again adds nothing.
    const QByteArray before = Json(book);
    // A second import finds every person, reading and note already present, so notes are not
    // appended twice and the exported bytes stay the same.
    const auto again = ImportFiles(book, {Path("book.json")});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value.peopleAdded, 0);
    EXPECT_EQ(again.value.readingsAdded, 0);
    EXPECT_EQ(again.value.notesAdded, 0);
    EXPECT_EQ(Json(book), before);
}

// Builds the older saved-reading layout by hand: four lines, name, day, month name and year, each
// put through ScrambleText and ended by CR LF; only the name is first converted from UTF-8 to
// Windows-1252.
QByteArray SavedReading(const std::string& name, const char* day, const char* month,
                        const char* year) {
    QByteArray bytes;
    for (const std::string& line :
         {Utf8ToCp1252(name), std::string(day), std::string(month), std::string(year)}) {
        bytes += QByteArray::fromStdString(ScrambleText(line)) + "\r\n";
    }
    return bytes;
}

TEST_F(Transfer, SavedReadingsBecomePeopleWithAReadingOnceOnly) {
    // Written by the program's own SavedReadingBytes, while ada.kat is built by hand with a
    // lower-case name and a doubled space; both must come to the same person.
    WriteFile(Path("ada.kab"), QByteArray::fromStdString(
                                   SavedReadingBytes({"ADA MAE KING LOVE", 25, "March", 1990})));
    WriteFile(Path("ada.kat"), SavedReading("ada  mae king love", "25", "March", "1990"));
    WriteFile(Path("bo.kab"), SavedReading("BO", "29", "February", "1900"));
    PeopleBook book(Path("book.sqlite"));
    // ada.kab is given twice and its second copy is found as a reading already there; the two
    // extensions give two kinds, so Ada gets two readings and Bo one: 3 added, 1 already there.
    const auto imported =
        ImportFiles(book, {Path("ada.kab"), Path("ada.kat"), Path("bo.kab"), Path("ada.kab")});
    ASSERT_TRUE(imported.ok()) << imported.reason.toStdString();
    EXPECT_EQ(imported.value.peopleAdded, 2);
    EXPECT_EQ(imported.value.readingsAdded, 3);
    EXPECT_EQ(imported.value.readingsAlreadyThere, 1);
    const auto people = book.ListPeople().value;
    ASSERT_EQ(people.size(), 2u);
    // People list by last name, so Bo, with none, comes first; his one-word name fills only the
    // first name, and the saved day 29 February 1900 is kept.
    EXPECT_EQ(people[0].person.details, Details("BO", "", "", {1900, 2, 29}));
    EXPECT_EQ(people[1].person.details, Details("ADA", "MAE KING", "LOVE", {1990, 3, 25}));
    const auto journal = book.Journal(people[1].person.id).value;
    ASSERT_EQ(journal.size(), 2u);
    QList<Reading> kinds{journal[0].input.kind, journal[1].input.kind};
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (QList<Reading>{Reading::Astrology, Reading::Tarot}));
    EXPECT_EQ(journal[0].input.OneNameRequest()->name, "ADA MAE KING LOVE");

    const auto again = ImportFiles(book, {Path("bo.kab"), Path("ada.kat")});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value.readingsAdded, 0);
    EXPECT_EQ(book.CountReadings(people[1].person.id).value, 2);
}

// A valid book of one person, as a JSON object to spoil.
QJsonObject ValidBook() {
    // One person with one astrology reading, holding exactly the keys a book, a person and a
    // reading must have; each refused case spoils one value of it.
    return QJsonDocument::fromJson(R"({"format": "zorvane-sefirune-people-book", "version": 1,
        "people": [{"first": "ADA", "middle": "", "last": "LOVE", "birth": "1990-03-25",
          "hour": 0, "note": "", "created": "2026-01-01T00:00:00.000Z",
          "changed": "2026-01-01T00:00:00.000Z",
          "readings": [{"reading": "astrology", "doneAt": "2026-01-01T01:00:00.000Z",
            "input": {"name": "ADA LOVE", "day": 25, "month": 3, "year": 1990},
            "suiteVersion": "1.25", "note": ""}]}]})")
        .object();
}

// Returns the valid book with one key of its person set, or removed when the value is undefined;
// toArray and toObject return copies, so each edited level is written back into its parent.
QJsonObject WithPerson(const char* key, const QJsonValue& value) {
    QJsonObject book = ValidBook();
    QJsonArray people = book["people"].toArray();
    QJsonObject person = people[0].toObject();
    if (value.isUndefined()) {
        person.remove(key);
    } else {
        person[key] = value;
    }
    people[0] = person;
    book["people"] = people;
    return book;
}

QJsonObject WithReading(const char* key, const QJsonValue& value) {
    QJsonObject book = ValidBook();
    QJsonArray people = book["people"].toArray();
    QJsonObject person = people[0].toObject();
    QJsonArray readings = person["readings"].toArray();
    QJsonObject reading = readings[0].toObject();
    reading[key] = value;
    readings[0] = reading;
    person["readings"] = readings;
    people[0] = person;
    book["people"] = people;
    return book;
}

QByteArray Bytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

// Every crafted file is refused with its reason, and the book, which already holds a person,
// is left exactly as it was, also when a good file comes first in the same import.
TEST_F(Transfer, CraftedImportsAreRefusedWithTheirReasonAndAddNothing) {
    struct Case {
        const char* file;
        QByteArray bytes;
        QString reason;  // after "FILE: "
    };
    QJsonObject book = ValidBook();
    QJsonObject wrongFormat = book;
    wrongFormat["format"] = "something-else";
    QJsonObject newerVersion = book;
    newerVersion["version"] = 2;
    QJsonObject extraKey = book;
    extraKey["extra"] = true;
    QJsonObject peopleNotAList = book;
    peopleNotAList["people"] = QJsonObject();
    // The reading's year 2051 is past the 1900 to 2050 the reading's date lists take, though a
    // person may be born up to 2999.
    QJsonObject readingInput = WithReading(
        "input", QJsonObject{{"name", "ADA LOVE"}, {"day", 25}, {"month", 3}, {"year", 2051}});
    // The same date as the person, but the name lacks the last name, so it is not this person's
    // reading.
    QJsonObject readingOfAnother = WithReading(
        "input", QJsonObject{{"name", "ADA"}, {"day", 25}, {"month", 3}, {"year", 1990}});
    // April has 30 days, so day 31 fails the calendar check rather than the range check.
    QJsonObject impossibleDay = WithReading(
        "input", QJsonObject{{"name", "ADA LOVE"}, {"day", 31}, {"month", 4}, {"year", 1990}});
    // Reasons from the checks AddPerson also makes come after "Person 1: "; reasons about the
    // file's shape name the field instead, as in "Person 1's hour".
    const QString names = "Person 1: ";
    // The first case's text is 11 bytes long, so the parser stops at byte 11, its end.
    const Case cases[] = {
        {"not.json", "{\"format\": ", "It is not JSON (unterminated object at byte 11)."},
        {"list.json", "[1, 2]", "It is not a People book."},
        {"format.json", Bytes(wrongFormat),
         "It is not a People book (its format is not zorvane-sefirune-people-book)."},
        {"version.json", Bytes(newerVersion),
         "It is a People book of a version this program does not know."},
        {"extra.json", Bytes(extraKey), "The book must hold exactly format, people, version."},
        {"people.json", Bytes(peopleNotAList), "The book's people must be a list."},
        {"missing.json", Bytes(WithPerson("hour", QJsonValue::Undefined)),
         "Person 1 must hold exactly birth, changed, created, first, hour, last, middle, note, "
         "readings."},
        {"long-name.json", Bytes(WithPerson("first", QString(10000, u'A'))),
         names + "A name can be at most 60 characters long."},
        {"control-name.json", Bytes(WithPerson("first", "AD\x1b[2JA")),
         names + "Please Enter Only Alphabet"},
        {"control-note.json", Bytes(WithPerson("note", QString("bell\a"))),
         names + "A note cannot hold control characters."},
        {"number-name.json", Bytes(WithPerson("first", 7)), "Person 1's first must be a text."},
        {"hour-text.json", Bytes(WithPerson("hour", "5")),
         "Person 1's hour must be a whole number from 0 to 23."},
        {"hour-25.json", Bytes(WithPerson("hour", 25)),
         names + "The hour of birth must be from 0 to 23."},
        {"birth-1899.json", Bytes(WithPerson("birth", "1899-12-31")),
         "Person 1's birth must be a date YYYY-MM-DD from 1900 to 2999 that the calendar has."},
        {"birth-feb30.json", Bytes(WithPerson("birth", "2000-02-30")),
         "Person 1's birth must be a date YYYY-MM-DD from 1900 to 2999 that the calendar has."},
        {"time.json", Bytes(WithPerson("created", "yesterday")),
         "Person 1's created must be a time such as 2026-01-31T09:30:00.000Z."},
        {"kind.json", Bytes(WithReading("reading", "palmistry")),
         "Person 1, reading 1's reading must be astrology, numerology, tarot or runes."},
        {"year-2051.json", Bytes(readingInput),
         "Person 1, reading 1: A reading's date must be a day 1-31, a month 1-12 and a year "
         "from 1900 to 2050."},
        {"april-31.json", Bytes(impossibleDay),
         "Person 1, reading 1: " + ToQString(kDateOfBirthMessage)},
        {"another.json", Bytes(readingOfAnother),
         "Person 1, reading 1's names or date of birth are not its person's."},
        {"bad.kab", SavedReading("ADA\x07", "25", "March", "1990"),
         "Its name holds characters no name box takes."},
        {"long.kab", SavedReading(std::string(10000, 'A'), "25", "March", "1990"),
         "Its name is longer than 60 characters."},
        {"date.kat", SavedReading("ADA", "25", "Brumaire", "1990"),
         "Its date is not one the reading's lists hold (a day 1-31, a month's name and a year "
         "from 1900 to 2050)."},
        {"year.kab", SavedReading("ADA", "25", "March", "2051"),
         "Its date is not one the reading's lists hold (a day 1-31, a month's name and a year "
         "from 1900 to 2050)."},
        {"short.kab", SavedReading("ADA", "25", "March", "1990").left(12),
         ToQString(kCheckFileMessage)},
    };
    PeopleBook target(Path("book.sqlite"));
    // The target already holds ZED with a note, so adding nothing also means nothing of hers
    // changes.
    ASSERT_TRUE(target.AddPerson(Details("ZED", "", "", {1980, 1, 1}, 0, "kept")).ok());
    WriteFile(Path("good.json"), Bytes(ValidBook()));
    const QByteArray before = Json(target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(Path(c.file), c.bytes);
        // The good file comes first each time, and its person must not be added either: a refused
        // later file keeps the whole import out of the book.
        const auto result = ImportFiles(target, {Path("good.json"), Path(c.file)});
        EXPECT_EQ(result.error, BookError::Refused);
        EXPECT_EQ(result.reason, Path(c.file) + ": " + c.reason + " Nothing was imported.");
        EXPECT_EQ(Json(target), before);
    }
}

TEST_F(Transfer, FilesOverTheLimitsAreRefusedBeforeTheyAreRead) {
    PeopleBook target(Path("book.sqlite"));
    // A 100 MB file of nothing: refused by its size, never read.
    for (const char* name : {"huge.json", "huge.kab"}) {
        QFile huge(Path(name));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // resize makes a 100 MiB file of zeros without writing them, so a refusal by size alone is
        // quick; both extensions show each kind of import is limited.
        ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));
        huge.close();
        const auto result = ImportFiles(target, {Path(name)});
        EXPECT_EQ(result.reason, Path(name) + ": It is larger than 64 MB. Nothing was imported.");
    }
    // A directory and a missing path are refused with reasons of their own; unlike the
    // saved-reading reader, import treats a missing file as an error.
    const auto folder = ImportFiles(target, {dir_.path()});
    EXPECT_EQ(folder.reason, dir_.path() + ": It is not a regular file. Nothing was imported.");
    const auto missing = ImportFiles(target, {Path("none.json")});
    EXPECT_EQ(missing.reason, Path("none.json") + ": There is no such file. Nothing was imported.");

    // One person more than a file may hold, each as small as a person can be written.
    QByteArray many = R"({"format": "zorvane-sefirune-people-book", "version": 1, "people": [)";
    const QByteArray person =
        R"({"first":"A","middle":"","last":"","birth":"1990-01-01","hour":0,"note":"",)"
        R"("created":"2026-01-01T00:00:00Z","changed":"2026-01-01T00:00:00Z","readings":[]})";
    for (int i = 0; i <= kMaxImportPeople; ++i) many += (i ? "," : "") + person;
    many += "]}";
    // The file must stay under the byte limit so that the refusal comes from the count of people,
    // kMaxImportPeople + 1 entries, and not from its size.
    ASSERT_LT(many.size(), kMaxImportFileBytes);
    WriteFile(Path("many.json"), many);
    const auto result = ImportFiles(target, {Path("many.json")});
    EXPECT_EQ(
        result.reason,
        Path("many.json") + ": The file holds more than 200,000 people. Nothing was imported.");
    EXPECT_TRUE(target.ListPeople().value.empty());
}

// An import that does not fit is rolled back whole.
TEST_F(Transfer, AnImportThatDoesNotFitAddsNothing) {
    PeopleBook source(Path("source.sqlite"));
    // 300 people with distinct middle names: i / 26 + 1 copies of letter i % 26 from A, so i = 27
    // gives "BB" and i = 299 twelve Ns; each has a 300-letter note.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(source
                        .AddPerson(Details("PERSON", QString(i / 26 + 1, QChar(u'A' + i % 26)), "",
                                           {1990, 3, 25}, 0, QString(300, u'n')))
                        .ok());
    }
    ASSERT_TRUE(ExportBookJson(source, Path("book.json")).ok());
    // maxPageCount caps the database at 16 pages, too few for the 300 imported people, so the
    // write fails partway and must be rolled back.
    PeopleBook small(Path("small.sqlite"), {.busyTimeoutMs = 3000, .maxPageCount = 16});
    ASSERT_TRUE(small.AddPerson(Details("ZED", "", "", {1980, 1, 1})).ok());
    const auto imported = ImportFiles(small, {Path("book.json")});
    EXPECT_EQ(imported.reason, "The disk is full. Nothing was changed in the People book.");
    EXPECT_EQ(small.ListPeople().value.size(), 1u);
}

TEST(Csv, CellsAreQuotedAsRfc4180AndNeverAFormula) {
    struct Case {
        const char* text;
        const char* cell;
    };
    // Text holding a comma, quote, CR or LF is quoted with its quotes doubled; text starting with
    // =, +, - or @ gets a leading apostrophe, and both rules apply at once in the HYPERLINK case.
    // Only the first character counts, so "a=b" and " =x" stay as they are.
    for (const Case c :
         {Case{"ADA", "ADA"}, Case{"", ""}, Case{"a,b", "\"a,b\""},
          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\nlines", "\"two\nlines\""},
          Case{"cr\r", "\"cr\r\""}, Case{"=SUM(A1)", "'=SUM(A1)"}, Case{"+1", "'+1"},
          Case{"-1", "'-1"}, Case{"@cmd", "'@cmd"},
          Case{"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
          Case{"a=b", "a=b"}, Case{" =x", " =x"}}) {
        EXPECT_EQ(CsvCell(QString::fromUtf8(c.text)), QString::fromUtf8(c.cell)) << c.text;
    }
}

TEST_F(Transfer, CsvHasARowPerReadingAndOnePerPersonWithout) {
    PeopleBook book(Path("book.sqlite"));
    // Ada's note starts with = and holds | and ' but no comma or double quote, so it is only
    // prefixed, not quoted.
    const qint64 ada =
        book.AddPerson(Details("ADA", "", "LOVE", {1990, 3, 25}, 0, "=cmd|' /C calc'!A0")).value;
    // Bo's note holds a comma and double quotes, so it is quoted with its quotes doubled; he has
    // no readings.
    book.AddPerson(Details("BO", "", "", {2000, 1, 2}, 5, "a, \"b\""));
    ASSERT_TRUE(
        book.RecordReading(ada, OneName(Reading::Runes, "ADA LOVE", {1990, 3, 25}), "-note", kT0)
            .ok());
    // Numerology's zero-based {24, 2, 1990} exports as reading_date 1990-03-25 with its hour 9;
    // the runes reading has no hour, so that cell is empty.
    ASSERT_TRUE(book.RecordReading(ada,
                                   RecordedInput::Numerology({"ADA", "", "LOVE", {24, 2, 1990}, 9}),
                                   {}, kT0.addSecs(60))
                    .ok());
    ASSERT_TRUE(ExportBookCsv(book, Path("book.csv")).ok());
    // One row per reading, oldest first, repeating the person's columns; a person without readings
    // still gets one row with the seven reading columns empty, and every row ends in CR LF.
    EXPECT_EQ(ReadFile(Path("book.csv")),
              "person,first,middle,last,birth_date,birth_hour,person_note,reading,done_at,"
              "reading_name,reading_date,reading_hour,suite_version,reading_note\r\n"
              "1,ADA,,LOVE,1990-03-25,0,'=cmd|' /C calc'!A0,runes,2026-01-01T00:00:00.123Z,"
              "ADA LOVE,1990-03-25,,1.25,'-note\r\n"
              "1,ADA,,LOVE,1990-03-25,0,'=cmd|' /C calc'!A0,numerology,"
              "2026-01-01T00:01:00.123Z,ADA LOVE,1990-03-25,9,1.25,\r\n"
              "2,BO,,,2000-01-02,5,\"a, \"\"b\"\"\",,,,,,,\r\n");
}

TEST_F(Transfer, AnExportThatCannotBeWrittenSaysWhy) {
    PeopleBook book(Path("book.sqlite"));
    const QString path = Path("no/such/folder/book.json");
    const auto result = ExportBookJson(book, path);
    EXPECT_EQ(result.error, BookError::Failed);
    EXPECT_TRUE(result.reason.startsWith("Could not write " + path + ": "));
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
