// The tool's People book commands and --record, end to end: what each prints, its exit status,
// and what the book holds after it; and the tool killed while it writes.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "common/validation.h"
#include "numerology/numerology.h"
#include "platform/qtcore/text.h"
#include "run_cli.h"
#include "store/people_book.h"
#include "support/files.h"

namespace {

using namespace sefirune;
using sefirune::test::Outcome;
using sefirune::test::ReadFile;
using sefirune::test::RunCli;
using sefirune::test::WriteFile;

// Each test gets a fresh temporary directory, so the book at Db() starts out absent and the first
// person added gets id 1.
class CliPeople : public ::testing::Test {
  protected:
    // Every path used by the tests lies inside dir_, so the test stops here if the directory could
    // not be made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Db() const { return Path("people.sqlite"); }
    // The command with --db naming the test's book.
    Outcome Run(QStringList arguments) {
        // The options go after the caller's arguments, so the subcommand and its own options
        // always come first on the command line.
        arguments << "--db" << Db();
        return RunCli(arguments);
    }
    // Adds --json and requires status 0. If stdout is not a JSON object, object() is empty and the
    // later lookups fail as mismatches.
    QJsonObject Json(QStringList arguments) {
        const Outcome outcome = Run(arguments << "--json");
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        return QJsonDocument::fromJson(outcome.out).object();
    }
    // Returns the id that people add prints alone on stdout. trimmed() drops the newline, and
    // toLongLong() gives 0 if the output is not a number.
    qint64 Add(const QStringList& arguments) {
        const Outcome outcome = Run(QStringList{"people", "add"} + arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        return outcome.out.trimmed().toLongLong();
    }

    // QTemporaryDir removes the directory and the book in it when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(CliPeople, AddPrintsTheNewIdAndRefusesAsTheNameBoxesDo) {
    struct Case {
        QStringList arguments;
        int status;
        QByteArray out;
        QByteArray err;
    };
    // A status-2 error is followed by this hint naming the subcommand's help.
    const QByteArray usage = "Try 'sefirune people add --help'.\n";
    // The cases run in order against one book. ada love gets id 1, and ADA LOVE is then refused as
    // the same person, because names are compared upper-cased with the same date. theo gets id 2.
    // Refusals by the name and date rules exit 1 with the box's message. Missing or malformed
    // options exit 2 with the usage hint.
    const Case cases[] = {
        {{"--first", "ada", "--last", "love", "--date", "1990-03-25", "--note", "a; \"b\""},
         0,
         "1\n",
         ""},
        {{"--first", "ADA", "--last", "LOVE", "--date", "1990-03-25"},
         1,
         "",
         "The People book already has ADA LOVE (born 1990-03-25).\n"},
        {{"--first", "theo", "--middle", "van", "--last", "smith", "--date", "1900-02-29", "--hour",
          "23"},
         0,
         "2\n",
         ""},
        {{"--first", "ad4", "--date", "1990-03-25"},
         1,
         "",
         ToQString(kNumerologyNameRefusal).toUtf8() + "\n"},
        {{"--first", "ada", "--last", "o'neil", "--date", "1990-03-25"},
         1,
         "",
         ToQString(kNumerologyNameRefusal).toUtf8() + "\n"},
        {{"--first", " ", "--date", "1990-03-25"},
         1,
         "",
         ToQString(numerology::kFirstNameMessage).toUtf8() + "\n"},
        {{"--first", "ada", "--date", "1990-02-30"},
         1,
         "",
         ToQString(kDateOfBirthMessage).toUtf8() + "\n"},
        {{"--last", "love", "--date", "1990-03-25"},
         2,
         "",
         "sefirune: --first is required\n" + usage},
        {{"--first", "ada"}, 2, "", "sefirune: --date is required\n" + usage},
        {{"--first", "ada", "--date", "3000-01-01"},
         2,
         "",
         "sefirune: --date must be YYYY-MM-DD with a year from 1900 to 2999, a month 1-12 and "
         "a day 1-31\n" +
             usage},
        {{"--first", "ada", "--date", "1990-03-25", "--hour", "24"},
         2,
         "",
         "sefirune: --hour must be a whole number from 0 to 23\n" + usage},
        {{"--first", QString(61, u'A'), "--date", "1990-03-25"},
         2,
         "",
         "sefirune: --first is longer than 60 characters\n" + usage},
        {{"--first", "ada", "--date", "1990-03-25", "--note", "bell\a"},
         1,
         "",
         "A note cannot hold control characters.\n"},
    };
    // SCOPED_TRACE labels any failure with the arguments of the case that produced it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome outcome = Run(QStringList{"people", "add"} + c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
    // The id is 3, not a higher number, so none of the refused cases used up an id.
    EXPECT_EQ(Json({"people", "add", "--first", "cy", "--date", "2000-01-01"})["id"].toInt(), 3);
}

TEST_F(CliPeople, ListShowAndRemoveWithTheirStatuses) {
    Add({"--first", "ada", "--last", "lovelace", "--date", "1990-03-25", "--note", "=1+1"});
    Add({"--first", "bo", "--last", "adams", "--date", "1980-01-02", "--hour", "5"});
    // A person added without --hour lists hour 0. With no readings, the Last reading column is
    // left empty.
    EXPECT_EQ(Run({"people", "list"}).out,
              "Id  Name          Born        Hour  Readings  Last reading\n"
              "2   BO ADAMS      1980-01-02  5     0\n"
              "1   ADA LOVELACE  1990-03-25  0     0\n");
    // The search of the People window: any part of any name, ignoring case.
    const QJsonArray found = Json({"people", "list", "--search", "Lace"})["people"].toArray();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]["first"], "ADA");
    // The note comes back in JSON exactly as given, with its leading '=' kept.
    EXPECT_EQ(found[0]["note"], "=1+1");
    EXPECT_EQ(found[0]["readings"], 0);
    // lastReading is null, not absent or empty, for a person who has no readings.
    EXPECT_TRUE(found[0]["lastReading"].isNull());
    EXPECT_TRUE(Json({"people", "list", "--search", "zed"})["people"].toArray().isEmpty());

    const Outcome shown = Run({"people", "show", "2"});
    EXPECT_EQ(shown.status, 0);
    // startsWith is used because more lines follow. An empty middle name still prints its label,
    // followed by a trailing space.
    EXPECT_TRUE(
        shown.out.startsWith("Id: 2\nFirst name: BO\nMiddle name: \nLast name: ADAMS\n"
                             "Date of birth: 1980-01-02\nHour of birth: 5\nReadings: 0\n"))
        << shown.out.toStdString();
    EXPECT_EQ(Json({"people", "show", "1"})["birth"], "1990-03-25");

    struct Case {
        QStringList arguments;
        int status;
        QByteArray out;
        QByteArray err;
    };
    // The cases run in order. The first remove of 1 succeeds, so the second remove and the final
    // journal 1 both find no person 1 and exit 1. Malformed or missing IDs and subcommands exit 2.
    const Case cases[] = {
        {{"people", "show", "9"}, 1, "", "There is no person 9 in the People book.\n"},
        {{"people", "show", "x"},
         2,
         "",
         "sefirune: ID must be a whole number from 1\nTry 'sefirune people show --help'.\n"},
        {{"people", "show"},
         2,
         "",
         "sefirune: expected one ID\nTry 'sefirune people show --help'.\n"},
        {{"people", "remove", "1"}, 0, "Removed ADA LOVELACE and 0 readings.\n", ""},
        {{"people", "remove", "1"}, 1, "", "There is no person 1 in the People book.\n"},
        {{"people", "shuffle"},
         2,
         "",
         "sefirune: unknown subcommand 'shuffle'\nTry 'sefirune people --help'.\n"},
        {{"people"}, 2, "", "sefirune: a subcommand is required\nTry 'sefirune people --help'.\n"},
        {{"journal", "1"}, 1, "", "There is no person 1 in the People book.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
    // Only bo is left after ada's removal.
    EXPECT_EQ(Json({"people", "list"})["people"].toArray().size(), 1);
}

// Every reading command records its reading for a person of its names and date, prints the
// reading exactly as without --record, and records nothing for anyone else.
TEST_F(CliPeople, RecordAddsEachReadingToThePersonsJournal) {
    const qint64 ada =
        Add({"--first", "ada", "--middle", "mae", "--last", "love", "--date", "1990-03-25"});
    const qint64 bo = Add({"--first", "bo", "--date", "1990-03-25"});
    // This saves ada's astrology reading to a file, which the open case below reads and records.
    ASSERT_TRUE(RunCli({"astrology", "--name", "ada mae love", "--date", "1990-03-25", "--save",
                        Path("ada.kab")})
                    .status == 0);
    // The name boxes are matched ignoring case and extra spaces, so each variant still counts as
    // ada's names.
    const QStringList readings[] = {
        {"astrology", "--name", "ada mae love", "--date", "1990-03-25"},
        {"tarot", "--name", "ADA MAE LOVE", "--date", "1990-03-25", "--json"},
        {"runes", "--name", " ada  mae love", "--date", "1990-03-25"},
        {"numerology", "--first", "ada", "--middle", "mae", "--last", "love", "--date",
         "1990-03-25", "--hour", "6"},
        {"open", Path("ada.kab")},
    };
    for (const QStringList& reading : readings) {
        SCOPED_TRACE(reading.join(' ').toStdString());
        // The run without --record and without --db is the reference that the recorded output must
        // equal byte for byte.
        const Outcome plain = RunCli(reading);
        const Outcome recorded = Run(reading + QStringList{"--record", QString::number(ada)});
        EXPECT_EQ(recorded.status, 0) << recorded.err.toStdString();
        EXPECT_EQ(recorded.out, plain.out);
        EXPECT_EQ(recorded.err, "");
        // Not bo's names: refused, and nothing printed.
        const Outcome other = Run(reading + QStringList{"--record", QString::number(bo)});
        EXPECT_EQ(other.status, 1);
        EXPECT_EQ(other.out, "");
        EXPECT_EQ(other.err,
                  "The reading's names or date of birth are not those of BO (born "
                  "1990-03-25).\n");
    }
    // A well-formed id that names nobody exits 1. Id 0 is malformed, since ids start at 1, so it
    // exits 2.
    const Outcome missing =
        Run({"runes", "--name", "bo", "--date", "1990-03-25", "--record", "77"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "There is no person 77 in the People book.\n");
    EXPECT_EQ(Run({"runes", "--name", "bo", "--date", "1990-03-25", "--record", "0"}).status, 2);

    const QJsonObject journal = Json({"journal", QString::number(ada)});
    EXPECT_EQ(journal["person"]["first"], "ADA");
    const QJsonArray entries = journal["readings"].toArray();
    // Five recorded readings, one per command above. Every attempt to record for bo was refused.
    ASSERT_EQ(entries.size(), 5);
    // Newest first: the open of the saved astrology reading, then numerology.
    EXPECT_EQ(entries[0]["reading"], "astrology");
    EXPECT_EQ(entries[1]["reading"], "numerology");
    EXPECT_EQ(entries[1]["input"].toObject(), (QJsonObject{{"first", "ADA"},
                                                           {"middle", "MAE"},
                                                           {"last", "LOVE"},
                                                           {"day", 25},
                                                           {"month", 3},
                                                           {"year", 1990},
                                                           {"hour", 6}}));
    // The input keeps the box's spacing, upper-cased, rather than the normalised name used for
    // matching.
    EXPECT_EQ(entries[2]["input"]["name"], " ADA  MAE LOVE") << "the name box's text as it was";
    EXPECT_EQ(entries[3]["reading"], "tarot");
    // The oldest entry is the first astrology run. Its recorded suite version is checked against
    // the expected string.
    EXPECT_EQ(entries[4]["suiteVersion"], "1.25");
    EXPECT_TRUE(Json({"journal", QString::number(bo)})["readings"].toArray().isEmpty());
    const Outcome text = Run({"journal", QString::number(ada)});
    // The plain-text journal is a table, with one line per reading, and each line shows the input
    // in readable form.
    EXPECT_TRUE(text.out.startsWith("Id  Done at                   Reading     Input"))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("  numerology  ADA MAE LOVE 1990-03-25 hour 6\n"));
}

// --explain and --record together: the reading and its working printed exactly as with
// --explain alone and the reading recorded once; a refused --record prints neither.
TEST_F(CliPeople, RecordWithExplainPrintsTheWorkingAndRecordsTheReading) {
    // Two people with the same date again, so bo's refusals come only from the names.
    const qint64 ada = Add({"--first", "ada", "--last", "love", "--date", "1990-03-25"});
    const qint64 bo = Add({"--first", "bo", "--date", "1990-03-25"});
    ASSERT_EQ(
        RunCli({"tarot", "--name", "ada love", "--date", "1990-03-25", "--save", Path("ada.kat")})
            .status,
        0);
    const QStringList readings[] = {
        {"astrology", "--name", "ada love", "--date", "1990-03-25", "--explain"},
        {"tarot", "--name", "ada love", "--date", "1990-03-25", "--explain", "--json"},
        {"runes", "--name", "ada love", "--date", "1990-03-25", "--explain"},
        {"numerology", "--first", "ada", "--last", "love", "--date", "1990-03-25", "--json",
         "--explain"},
        {"open", Path("ada.kat"), "--explain"},
    };
    for (const QStringList& reading : readings) {
        SCOPED_TRACE(reading.join(' ').toStdString());
        // Plain --explain is the reference, and it must actually include the working section.
        const Outcome explained = RunCli(reading);
        ASSERT_EQ(explained.status, 0) << explained.err.toStdString();
        EXPECT_TRUE(explained.out.contains("How It Was Worked Out")) << explained.out.toStdString();
        const Outcome recorded = Run(reading + QStringList{"--record", QString::number(ada)});
        EXPECT_EQ(recorded.status, 0) << recorded.err.toStdString();
        EXPECT_EQ(recorded.out, explained.out);
        EXPECT_EQ(recorded.err, "");
        // With bo's id the check fails before anything is written, so not even the working reaches
        // stdout.
        const Outcome other = Run(reading + QStringList{"--record", QString::number(bo)});
        EXPECT_EQ(other.status, 1);
        EXPECT_EQ(other.out, "");
    }
    const QJsonArray entries = Json({"journal", QString::number(ada)})["readings"].toArray();
    ASSERT_EQ(entries.size(), 5);
    // Newest first. The open of the saved tarot file records as tarot, ahead of the four commands
    // run earlier, in reverse order.
    const char* newestFirst[] = {"tarot", "numerology", "runes", "tarot", "astrology"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(entries[i]["reading"], newestFirst[i]) << i;
    EXPECT_TRUE(Json({"journal", QString::number(bo)})["readings"].toArray().isEmpty());
}

TEST_F(CliPeople, ExportAndImportWithTheirStatuses) {
    const qint64 ada = Add({"--first", "ada", "--last", "love", "--date", "1990-03-25", "--note",
                            "@home, \"quoted\""});
    // ada is id 1 here, which the last line of the test confirms.
    ASSERT_EQ(Run({"runes", "--name", "ada love", "--date", "1990-03-25", "--record", "1"}).status,
              0);
    Outcome exported = Run({"people", "export", Path("book.json")});
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.out, "Exported the People book to " + Path("book.json").toUtf8() + ".\n");
    ASSERT_EQ(Run({"people", "export", Path("book.csv"), "--csv"}).status, 0);
    // In the CSV the note, which starts with '@', is written with a leading apostrophe. It is also
    // quoted, with its inner quotes doubled.
    EXPECT_TRUE(ReadFile(Path("book.csv")).contains("\"'@home, \"\"quoted\"\"\""));

    // This is a second, separate book. RunCli is called directly because Run would add the
    // fixture's own --db as well.
    const QStringList other{"--db", Path("other.sqlite")};
    const Outcome imported = RunCli(QStringList{"people", "import", Path("book.json")} + other);
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out,
              "People added: 1, found: 0. Readings added: 1, already there: 0. Notes added: 0.\n");
    // A second import of the same file adds nothing: its reading is counted as already there.
    const Outcome again =
        RunCli(QStringList{"people", "import", Path("book.json"), "--json"} + other);
    EXPECT_EQ(QJsonDocument::fromJson(again.out)["readingsAlreadyThere"], 1);
    EXPECT_EQ(QJsonDocument::fromJson(again.out)["readingsAdded"], 0);
    ASSERT_EQ(RunCli(QStringList{"people", "export", Path("again.json")} + other).status, 0);
    // Exporting the imported book gives the same bytes as the original export, so the round trip
    // loses and reorders nothing.
    EXPECT_EQ(ReadFile(Path("again.json")), ReadFile(Path("book.json")));

    // Saved readings, and what is not right, adding nothing.
    WriteFile(Path("bo.kat"),
              QByteArray::fromStdString(SavedReadingBytes({"BO VAN DEE", 2, "January", 1980})));
    WriteFile(Path("bad.json"), "{}");
    // One file that is not right refuses the whole import, so bo.kat, though valid, is not added
    // either; the list still has one person.
    const Outcome bad = Run({"people", "import", Path("bo.kat"), Path("bad.json")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, Path("bad.json").toUtf8() +
                           ": It is not a People book (its format is not "
                           "zorvane-sefirune-people-book). Nothing was imported.\n");
    EXPECT_EQ(Json({"people", "list"})["people"].toArray().size(), 1);
    // Imported alone, bo.kat creates person 2, with the middle name taken from the saved name, and
    // records its reading.
    EXPECT_EQ(Run({"people", "import", Path("bo.kat")}).status, 0);
    EXPECT_EQ(Json({"people", "show", "2"})["middle"], "VAN");
    EXPECT_EQ(Json({"journal", "2"})["readings"][0]["reading"], "tarot");

    const Outcome none = Run({"people", "import"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err,
              "sefirune: expected at least one FILE\nTry 'sefirune people import --help'.\n");
    // The folder does not exist, so the write fails with status 1.
    const Outcome unwritable = Run({"people", "export", Path("no/folder/x.json")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.startsWith("Could not write " + Path("no/folder/x.json").toUtf8()));
    // The export's target is the book's own file, which is refused as a usage error with status 2
    // rather than overwriting it.
    const Outcome over = Run({"people", "export", Db()});
    EXPECT_EQ(over.status, 2) << "the export would replace the book itself";
    EXPECT_EQ(ada, 1);
}

// Without --db the tool uses the suite's own book in the user's data folder.
TEST_F(CliPeople, WithoutDbTheSuitesOwnBookIsUsed) {
    // XDG_DATA_HOME is pointed into the temporary directory, so the default book is created there
    // and not in the real user's data folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", Path("data"));
    const auto run = [&environment](const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(SEFIRUNE_CLI, arguments);
        // Waits up to ten seconds. A timeout or a non-zero exit fails the test but still returns
        // whatever stdout holds.
        EXPECT_TRUE(tool.waitForFinished(10000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.readAllStandardOutput();
    };
    run({"people", "add", "--first", "ada", "--date", "1990-03-25"});
    // The default book lives in a suite-named folder under the data directory.
    EXPECT_TRUE(QFileInfo::exists(Path("data/zorvane-sefirune/people.sqlite")));
    const QByteArray listed = run({"people", "list", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(listed)["people"].toArray().size(), 1);
}

TEST_F(CliPeople, ADamagedBookIsStatusOneAndLeftAsItIs) {
    // The file has bytes that SQLite cannot open as a database.
    WriteFile(Db(), "the user's file, which is no book");
    // Reading, adding and recording all open the book first, so all three refuse in the same way.
    for (const QStringList& command :
         {QStringList{"people", "list"},
          QStringList{"people", "add", "--first", "ada", "--date", "1990-03-25"},
          QStringList{"runes", "--name", "ada", "--date", "1990-03-25", "--record", "1"}}) {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "The People book is damaged: " + Db().toUtf8() +
                                   " is not a book this program can read. It has been left as "
                                   "it is.\n");
    }
    // The refused commands leave the user's file byte for byte unchanged.
    EXPECT_EQ(ReadFile(Db()), "the user's file, which is no book");
}

// Another program writing: the tool waits its three seconds, then says the book is busy.
TEST_F(CliPeople, ABusyBookIsStatusOneAfterTheWait) {
    Add({"--first", "ada", "--date", "1990-03-25"});
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
        other.setDatabaseName(Db());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the tool cannot write until this
        // connection commits.
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
        // This uncommitted change becomes visible once the transaction is committed. The last line
        // of the test checks it.
        ASSERT_TRUE(hold.exec("UPDATE people SET note = 'held' WHERE id = 1"));
        QElapsedTimer waited;
        waited.start();
        const Outcome busy = Run({"people", "add", "--first", "bo", "--date", "1990-03-25"});
        // At least 2900 ms must pass, a little under three seconds, so the tool must have waited
        // rather than failed at once.
        EXPECT_GE(waited.elapsed(), 2900);
        EXPECT_EQ(busy.status, 1);
        EXPECT_EQ(busy.err,
                  "The People book is busy: another program is writing to it. "
                  "Nothing was changed; try again in a moment.\n");
        // Committing releases the lock. The query and the connection are then released before the
        // scope ends, so removeDatabase finds the connection no longer in use.
        ASSERT_TRUE(hold.exec("COMMIT"));
        hold.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase("holder");
    // bo gets id 2, which shows that the busy attempt added no row.
    EXPECT_EQ(Add({"--first", "bo", "--date", "1990-03-25"}), 2);
    EXPECT_EQ(Json({"people", "show", "1"})["note"], "held");
}

// The tool killed at random moments while it writes: the book stays whole and keeps every
// person whose number the tool printed, and every reading it printed after recording it.
TEST_F(CliPeople, KilledWhileWritingTheBookStaysWholeAndKeepsWhatWasReported) {
    // SEFIRUNE_RANDOM_SEED fixes the kill timings. Otherwise a random seed is used and printed, so
    // a failure can be repeated.
    const quint32 seed = qEnvironmentVariableIsSet("SEFIRUNE_RANDOM_SEED")
                             ? qEnvironmentVariableIntValue("SEFIRUNE_RANDOM_SEED")
                             : QRandomGenerator::global()->generate();
    std::printf("seed %u (SEFIRUNE_RANDOM_SEED=%u repeats it)\n", seed, seed);
    QRandomGenerator random(seed);
    const qint64 ada = Add({"--first", "ada", "--last", "love", "--date", "1990-03-25"});
    QList<qint64> reportedPeople{ada};
    int reportedReadings = 0;
    int killed = 0;
    // Every third run (run % 3 == 2) records a runes reading for ada. The others add a person.
    for (int run = 0; run < 60; ++run) {
        const bool record = run % 3 == 2;
        // The first names are unique, so adds are never refused as duplicates. For example run 27
        // gives "PB" plus "XX", that is PBXX. The note grows by 50 characters per run, up to 2950
        // at run 59, so later writes take longer.
        QStringList arguments =
            record ? QStringList{"runes",      "--name",   "ada love",          "--date",
                                 "1990-03-25", "--record", QString::number(ada)}
                   : QStringList{
                         "people",
                         "add",
                         "--first",
                         QString("P%1").arg(QChar(u'A' + run % 26)) + QString(run / 26 + 1, u'X'),
                         "--date",
                         "1990-03-25",
                         "--note",
                         QString(run * 50, u'n')};
        arguments << "--db" << Db();
        QProcess tool;
        tool.start(SEFIRUNE_CLI, arguments);
        ASSERT_TRUE(tool.waitForStarted());
        // Sleeps for 0 to 39999 microseconds, so the kill lands at varying points, from start-up
        // to after the write.
        QThread::usleep(random.bounded(40000));
        ::kill(static_cast<pid_t>(tool.processId()), SIGKILL);
        ASSERT_TRUE(tool.waitForFinished(10000));
        // Only runs still going at the kill end as CrashExit. Runs that finished first count as
        // normal exits.
        killed += tool.exitStatus() == QProcess::CrashExit;
        const QByteArray out = tool.readAllStandardOutput();
        // A run that printed nothing reported nothing, so the book owes nothing for it.
        if (out.isEmpty()) continue;
        // Any output from a recorded run counts, because the reading is printed only after it has
        // been recorded.
        if (record) {
            ++reportedReadings;
        } else if (out.endsWith('\n')) {
            reportedPeople << out.trimmed().toLongLong();
        }
    }
    std::printf("%d of 60 runs killed\n", killed);
    // The book must open through the store itself and report Ready, not damaged or busy.
    store::PeopleBook book(Db());
    const auto list = book.ListPeople();
    ASSERT_TRUE(list.ok()) << list.reason.toStdString();
    EXPECT_EQ(book.State(), store::BookState::Ready);
    QList<qint64> ids;
    for (const auto& person : list.value) ids << person.person.id;
    for (const qint64 id : reportedPeople) EXPECT_TRUE(ids.contains(id)) << id;
    // The count is at least reportedReadings, not equal, because a run can be killed after
    // recording but before printing.
    EXPECT_GE(book.CountReadings(ada).value, reportedReadings);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "checker");
        raw.setDatabaseName(Db());
        ASSERT_TRUE(raw.open());
        QSqlQuery check(raw);
        // SQLite's integrity_check returns a single row holding "ok" when it finds no corruption.
        ASSERT_TRUE(check.exec("PRAGMA integrity_check"));
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.value(0).toString(), "ok");
        check.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase("checker");
}

}  // namespace
