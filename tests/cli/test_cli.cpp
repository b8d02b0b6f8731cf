// The sefirune tool's contract, end to end: arguments, exit statuses, streams, JSON keys and
// the files it writes and reopens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

#include "common/cp1252.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "run_cli.h"
#include "support/files.h"
#include "support/small_disk.h"

namespace {

using sefirune::test::Launch;
using sefirune::test::Outcome;
using sefirune::test::RunCli;
using sefirune::test::RunJson;

// Sorted so key lists compare equal whatever order the object yields them in; EXPECT_EQ then
// prints both lists on a mismatch.
QStringList Keys(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

using sefirune::test::ReadFile;
using sefirune::test::WriteFile;

// Builds a saved reading's bytes: each value scrambled by ScrambleText and ended with CR LF, the
// form save is checked to write byte for byte; an empty list gives an empty file.
QByteArray SavedLines(const std::vector<std::string>& values) {
    QByteArray bytes;
    for (const auto& value : values) {
        bytes += QByteArray::fromStdString(sefirune::ScrambleText(value)) + "\r\n";
    }
    return bytes;
}

// The title is indented by 28 blanks and each value follows ":-" with no blank; no CR appears
// anywhere, so the text report ends lines with LF alone, unlike a saved reading.
TEST(CliNumerology, PrintsTheReportTextWithPlainNewlines) {
    const auto outcome =
        RunCli({"numerology", "--first", "john", "--last", "smith", "--date", "1980-01-01"});
    ASSERT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.err.isEmpty());
    EXPECT_TRUE(outcome.out.startsWith(QByteArray(28, ' ') +
                                       "Zorvane Free Vidozedu Voravidozu Interpretation\n\n"
                                       "Lucky Number :-9\nThis number can be used"));
    EXPECT_TRUE(outcome.out.contains("\nLucky Color :-Dazzling White\n"));
    EXPECT_TRUE(outcome.out.contains("\nMoney Number :-5\nNumber five"));
    EXPECT_FALSE(outcome.out.contains('\r'));
}

// Input is normalised before use: "theo" becomes THEO, a middle name of one blank becomes empty
// and "smith " loses its trailing blank. The month comes back by name, the year and hour as
// numbers.
TEST(CliNumerology, JsonHasExactlyTheAgreedKeys) {
    const auto json = RunJson({"numerology", "--first", "theo", "--middle", " ", "--last", "smith ",
                               "--date", "2100-01-01", "--hour", "23", "--json"});
    EXPECT_EQ(Keys(json), (QStringList{"descriptions", "input", "reading", "result"}));
    EXPECT_EQ(json["reading"].toString(), "numerology");
    const auto input = json["input"].toObject();
    EXPECT_EQ(Keys(input),
              (QStringList{"day", "firstName", "hour", "lastName", "middleName", "month", "year"}));
    EXPECT_EQ(input["firstName"].toString(), "THEO");
    EXPECT_EQ(input["middleName"].toString(), "");
    EXPECT_EQ(input["lastName"].toString(), "SMITH");
    EXPECT_EQ(input["month"].toString(), "January");
    EXPECT_EQ(input["year"].toInt(), 2100);
    EXPECT_EQ(input["hour"].toInt(), 23);
    const auto result = json["result"].toObject();
    const QStringList sixKeys{
        "FirstHealthIndication", "FirstHealthInfluence", "LuckyColor",
        "LuckyNumber",           "MoneyNumber",          "SecondHealthIndication"};
    EXPECT_EQ(Keys(result), sixKeys);
    // 1 January 2100 is a Friday: hour 23 on a Friday gives 2.
    EXPECT_TRUE(result["LuckyNumber"].isDouble());
    EXPECT_EQ(result["LuckyNumber"].toInt(), 2);
    EXPECT_EQ(result["FirstHealthIndication"].toInt(), 9);  // TH opens the name
    EXPECT_EQ(result["FirstHealthInfluence"].toInt(), 6);
    EXPECT_EQ(result["LuckyColor"].toString(), "Blue");
    // descriptions holds one page for each of the six results, under the same keys.
    const auto pages = json["descriptions"].toObject();
    EXPECT_EQ(Keys(pages), sixKeys);
    EXPECT_TRUE(pages["LuckyNumber"].toString().startsWith("This number can be used"));
    EXPECT_TRUE(pages["FirstHealthIndication"].toString().startsWith(
        "A fairly strong type of body is ensured by number nine."));
}

// Blank names get status 0, as RunJson requires; a number with no paragraph gives an empty string
// rather than a missing key, while the colour keeps its text.
TEST(CliNumerology, NumbersWithoutAParagraphGiveEmptyDescriptions) {
    // Names of blanks pass the check and count nothing: money number 0, no colour of its own.
    const auto json =
        RunJson({"numerology", "--first", "  ", "--last", " ", "--date", "1900-02-29", "--json"});
    const auto result = json["result"].toObject();
    EXPECT_EQ(result["MoneyNumber"].toInt(), 0);
    EXPECT_EQ(result["LuckyColor"].toString(), "Greenish Blue");
    const auto pages = json["descriptions"].toObject();
    EXPECT_EQ(pages["MoneyNumber"].toString(), "");
    EXPECT_EQ(pages["FirstHealthInfluence"].toString(), "");
    EXPECT_FALSE(pages["LuckyColor"].toString().isEmpty());
}

// A usage error is status 2, an empty standard output and a message on standard error starting
// "sefirune: ". Shape and range are usage errors, such as 1980-13-01 or 1980-01-32, while a day
// too large only for its month, such as 1901-02-29, is a refusal with status 1 below. A name of 61
// characters is one over the limit.
TEST(CliUsage, WrongArgumentsAreUsageErrors) {
    const std::vector<QStringList> cases = {
        {},
        {"fortune"},
        {"numerology", "--last", "SMITH", "--date", "1980-01-01"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1980/01/01"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-13-01"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-01-32"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1899-12-31"},
        {"numerology", "--first", "A", "--last", "B", "--date", "3000-01-01"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-01-01", "--hour", "24"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-01-01", "--hour", "-1"},
        // Matched whole: a trailing line end is not part of a date or an hour.
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-01-01\n"},
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-01-01", "--hour", "5\n"},
        {"astrology", "--name", "ANNA", "--date", "1980-01-01\n"},
        {"runes", "--name", "ANNA", "--date", "1980-01-01\r\n"},
        {"numerology", "--first", QString(61, 'A'), "--last", "B", "--date", "1980-01-01"},
        {"astrology", "--name", "ANNA", "--date", "2051-01-01"},
        {"astrology", "--name", "ANNA", "--date", "1980-01-01", "extra"},
        {"tarot", "--name", "ANNA"},
        {"runes", "--name", "ANNA", "--date", "1980-01-01", "--save", "x.kab"},
        {"runes", "--name", "ANNA", "--name", "BOB", "--date", "1980-01-01"},
        {"open"},
        {"open", "a.kab", "b.kab"},
    };
    // SCOPED_TRACE adds the arguments to every failure inside the loop, naming the failing case.
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto outcome = RunCli(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_TRUE(outcome.err.startsWith("sefirune: ")) << outcome.err.toStdString();
    }
}

// The limit counts characters: sixty é pass it though they take 120 bytes in UTF-8, and are then
// refused by the letter check with status 1, not 2.
TEST(CliUsage, SixtyCharacterNamesAreAccepted) {
    EXPECT_EQ(RunCli({"runes", "--name", QString(60, 'a'), "--date", "1980-01-01"}).status, 0);
    // Characters, not bytes: sixty accented letters still fit (and are then refused).
    EXPECT_EQ(RunCli({"runes", "--name", QString(60, QChar(0xE9)), "--date", "1980-01-01"}).status,
              1);
}

// Help, for the program or a command, --help-all included, ends with status 0 and goes to standard
// output.
TEST(CliUsage, HelpIsNotAnError) {
    for (const QStringList& arguments : {QStringList{"--help"},
                                         {"numerology", "--help"},
                                         {"open", "--help"},
                                         {"runes", "--help-all"}}) {
        const auto outcome = RunCli(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(outcome.out.contains("sefirune")) << outcome.out.toStdString();
    }
    // A command's help names the command, not the program's path.
    EXPECT_TRUE(RunCli({"runes", "--help"}).out.startsWith("Usage: sefirune runes [options]\n"));
}

// Each command's help gives the years its --date takes and the options it shares with others.
TEST(CliUsage, HelpNamesEachReadingsYearsAndSharedOptions) {
    // rtf marks the commands whose help offers the RTF report; the runes help must not have that
    // line.
    const struct {
        QString command;
        QByteArray date;
        bool rtf;
    } cases[] = {
        {"numerology", "Date of birth, 1900-2999 (required).", true},
        {"astrology", "Date of birth, 1900-2050 (required).", true},
        {"tarot", "Date of birth, 1900-2050 (required).", true},
        {"runes", "Date of birth, 1900-2050 (required).", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const QByteArray help = RunCli({c.command, "--help"}).out;
        // The option column is matched with its exact spacing before the description.
        EXPECT_TRUE(help.contains("  --date <YYYY-MM-DD>  " + c.date)) << help.toStdString();
        EXPECT_TRUE(help.contains("  --json  ")) << help.toStdString();
        EXPECT_TRUE(help.contains("Print the reading as JSON.\n"));
        EXPECT_EQ(help.contains("Also save the report as a Rich Text Format document.\n"), c.rtf);
    }
}

// A refusal is status 1, exactly the message and a newline on standard error, and nothing on
// standard output. Names are checked before the date: a blank last name with 1980-02-30 gives the
// name's message.
TEST(CliRefusals, TheSuitesMessageAloneOnStderr) {
    struct Case {
        QStringList arguments;
        QByteArray message;
    };
    // The messages differ down to a blank before "!", so they are compared byte for byte:
    // numerology answers 29 February 1901 with one and 31 November 2000 with the other, and
    // astrology answers 29 February 1999 differently from 30 February 1999.
    const std::vector<Case> cases = {
        {{"numerology", "--first", "J1", "--last", "S", "--date", "1980-01-01"},
         "Please Enter Only Alphabet"},
        {{"numerology", "--first", "JO", "--middle", "A-B", "--last", "S", "--date", "1980-01-01"},
         "Please Enter Only Alphabet"},
        {{"numerology", "--first", "", "--last", "S", "--date", "1980-01-01"},
         "Please Enter Your First Name"},
        {{"numerology", "--first", "J", "--last", "", "--date", "1980-02-30"},
         "Please Enter Your Last Name"},
        {{"numerology", "--first", "J", "--last", "S", "--date", "1901-02-29"},
         "Please Enter Correct Date Or Month!"},
        {{"numerology", "--first", "J", "--last", "S", "--date", "2000-11-31"},
         "Please Enter Correct Date Or Month !"},
        {{"astrology", "--name", "O'NEIL", "--date", "1980-01-01"}, "Please Enter only Letters"},
        {{"astrology", "--name", "", "--date", "1980-02-31"}, "Please Enter  Your Name !"},
        {{"astrology", "--name", "A", "--date", "1999-02-29"},
         "Please Enter Correct Date Or Month!"},
        {{"astrology", "--name", "A", "--date", "2000-04-31"},
         "Please Enter Correct Date of Birth !"},
        {{"astrology", "--name", "A", "--date", "1999-02-30"},
         "Please Enter Correct Date of Birth !"},
        {{"tarot", "--name", "A_B", "--date", "1980-01-01"}, "Please Enter only Letters"},
        {{"tarot", "--name", "A", "--date", "2000-02-30"}, "Please Enter Correct Date Or Month!"},
        {{"tarot", "--name", "A", "--date", "2000-04-31"}, "Please Enter Correct Date Or Month !"},
        {{"runes", "--name", "ANNA2", "--date", "1980-01-01"}, "Please Enter Only Alphabet !"},
        {{"runes", "--name", "", "--date", "1985-02-29"}, "Please Enter  Your Name !"},
        {{"runes", "--name", "A", "--date", "1985-02-29"}, "Please Enter Correct Date Or Month!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto outcome = RunCli(c.arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, c.message + "\n");
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

// The name is trimmed and uppercased; 21 March gives Aries, whose path ln26 runs from Chokmah,
// number 2, to the sphere at diagram index 5. LuckyDay is present even when empty.
TEST(CliAstrology, JsonCarriesTheReadingsValues) {
    const auto json =
        RunJson({"astrology", "--name", " john smith ", "--date", "1975-03-21", "--json"});
    EXPECT_EQ(Keys(json),
              (QStringList{"firstSphere", "input", "path", "reading", "secondSphere", "sign"}));
    EXPECT_EQ(json["reading"].toString(), "astrology");
    EXPECT_EQ(json["input"].toObject()["name"].toString(), "JOHN SMITH");
    EXPECT_EQ(Keys(json["input"].toObject()), (QStringList{"day", "month", "name", "year"}));
    EXPECT_EQ(Keys(json["sign"].toObject()), (QStringList{"SignDesc", "SignName"}));
    EXPECT_EQ(json["sign"].toObject()["SignName"].toString(), "Aries");
    const auto path = json["path"].toObject();
    EXPECT_EQ(Keys(path), (QStringList{"CorrespondingPlanet", "Element", "HebrewLetter", "LineName",
                                       "Location", "PathColor", "PathDesc", "PathLabel", "PathName",
                                       "TarotCorrespondence", "YetsiraticAttribution"}));
    // The escaped bytes are the UTF-8 form of é.
    EXPECT_EQ(path["PathLabel"].toString(), QString::fromUtf8("Path of H\xC3\xA9"));
    EXPECT_EQ(path["LineName"].toString(), "ln26");
    const auto first = json["firstSphere"].toObject();
    EXPECT_EQ(Keys(first),
              (QStringList{"AngelDesc", "Archangel", "DiagramIndex", "Keyword", "LuckyDay", "Metal",
                           "Number", "PlanetaryRuler", "PositionInTreeOfLife", "SphereColor",
                           "SphereDesc", "SphereName", "Wood"}));
    EXPECT_EQ(first["SphereName"].toString(), "Chokmah");
    EXPECT_EQ(first["Number"].toInt(), 2);
    EXPECT_EQ(first["LuckyDay"].toString(), "");
    EXPECT_EQ(json["secondSphere"].toObject()["DiagramIndex"].toInt(), 5);
}

// 5 November gives Scorpio, with PictureIndex 9 for its second card; 12 March gives Pisces, whose
// first card is compared with that same second card's Meaning.
TEST(CliTarot, JsonAddsTheThreeCards) {
    const auto json = RunJson({"tarot", "--name", "anna", "--date", "1980-11-05", "--json"});
    EXPECT_EQ(json["reading"].toString(), "tarot");
    EXPECT_EQ(json["sign"].toObject()["SignName"].toString(), "Scorpio");
    const auto card = json["secondCard"].toObject();
    EXPECT_EQ(Keys(card), (QStringList{"CardName", "Meaning", "PictureIndex"}));
    EXPECT_EQ(card["CardName"].toString(), "The Sevens");
    EXPECT_EQ(card["PictureIndex"].toInt(), 9);
    EXPECT_EQ(json["pathCard"].toObject()["CardName"].toString(), "Death");
    EXPECT_EQ(json["firstCard"].toObject()["CardName"].toString(), "The Sixes");
    // Scorpio shows the second text of The Sevens, Pisces the first.
    const auto pisces = RunJson({"tarot", "--name", "A", "--date", "1980-03-12", "--json"});
    EXPECT_EQ(pisces["firstCard"].toObject()["CardName"].toString(), "The Sevens");
    EXPECT_NE(pisces["firstCard"].toObject()["Meaning"], card["Meaning"]);
}

// The text report puts each field on its own line with plain LF; the JSON for the same input names
// the sign Capricorn and gives the rune's picture both as an index and as a file name.
TEST(CliRunes, TextAndJsonForNineteenthJanuary) {
    const auto outcome = RunCli({"runes", "--name", "anna", "--date", "1985-01-19"});
    ASSERT_EQ(outcome.status, 0);
    EXPECT_TRUE(
        outcome.out.startsWith("Corresponding Rune Stone: Nauthiz\n"
                               "Alternative Names: Noicz, Naud, Naudr, Nied\n"
                               "Favorable Color: Black\n"
                               "Nordic God: Nornir,Etins\n"
                               "Keywords: Need, Help, Resistance, Love\n"
                               "About Your Rune Stone:\nThis is the 'need' rune."));
    const auto json = RunJson({"runes", "--name", "anna", "--date", "1985-01-19", "--json"});
    EXPECT_EQ(Keys(json), (QStringList{"input", "reading", "rune", "sign"}));
    EXPECT_EQ(json["sign"].toObject()["SignName"].toString(), "Capricorn");
    const auto rune = json["rune"].toObject();
    EXPECT_EQ(Keys(rune), (QStringList{"AlternativeNames", "FavorableColor", "Keywords", "Meaning",
                                       "Name", "NordicGod", "PictureIndex", "PictureKey"}));
    EXPECT_EQ(rune["PictureIndex"].toInt(), 1);
    EXPECT_EQ(rune["PictureKey"].toString(), "nauthiz.jpg");
}

// A fresh temporary folder for each test, removed with it; Path joins a file name to that folder,
// so no test meets another's files.
class CliFiles : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// Each case saves and writes a report, then reopens the saved file: the reopened JSON must equal
// the first byte for byte and the two RTF reports must match. A saved reading holds the name
// uppercased, the day without a leading zero, the month's name and the year, so 1999-07-05 saves
// BO, 5, July, 1999.
TEST_F(CliFiles, SaveWritesTheScrambledLinesAndOpenRebuildsTheReading) {
    struct Case {
        QString command, name, date, file;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"astrology",
         "john smith",
         "1975-03-21",
         "reading.kab",
         {"JOHN SMITH", "21", "March", "1975"}},
        {"tarot", "anna", "1980-03-12", "reading.kat", {"ANNA", "12", "March", "1980"}},
        {"tarot", "bo", "1999-07-05", "five.kat", {"BO", "5", "July", "1999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const auto direct = RunCli({c.command, "--name", c.name, "--date", c.date, "--json",
                                    "--save", Path(c.file), "--rtf", Path(c.file + ".rtf")});
        ASSERT_EQ(direct.status, 0) << direct.err.toStdString();
        EXPECT_EQ(ReadFile(Path(c.file)), SavedLines(c.lines));
        const auto reopened = RunCli({"open", Path(c.file), "--json", "--rtf", Path("again.rtf")});
        ASSERT_EQ(reopened.status, 0) << reopened.err.toStdString();
        EXPECT_EQ(reopened.out, direct.out);
        EXPECT_EQ(ReadFile(Path("again.rtf")), ReadFile(Path(c.file + ".rtf")));
        EXPECT_TRUE(ReadFile(Path("again.rtf")).startsWith("{\\rtf1"));
    }
}

// A name read from a file keeps its case, yet the date is checked again. The extension picks the
// reading: the same 31 April gives astrology's message from .kab and tarot's from .kat. An empty
// file is refused on the name; .KAB in capitals and .txt are not accepted.
TEST_F(CliFiles, OpenTakesTheNameAsStoredAndChecksTheDateAgain) {
    WriteFile(Path("lower.xkab"), SavedLines({"anna lee", "5", "June", "1990"}));
    const auto json = RunJson({"open", Path("lower.xkab"), "--json"});
    EXPECT_EQ(json["input"].toObject()["name"].toString(), "anna lee");
    EXPECT_EQ(json["sign"].toObject()["SignName"].toString(), "Gemini");

    struct Case {
        QString file;
        std::vector<std::string> lines;
        QByteArray message;
    };
    const std::vector<Case> cases = {
        {"april.kab", {"ANNA", "31", "April", "1980"}, "Please Enter Correct Date of Birth !"},
        {"april.kat", {"ANNA", "31", "April", "1980"}, "Please Enter Correct Date Or Month !"},
        {"empty.kab", {}, "Please Enter  Your Name !"},
        {"upper.KAB", {"ANNA", "1", "May", "1980"}, "Please Check The File."},
        {"reading.txt", {"ANNA", "1", "May", "1980"}, "Please Check The File."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        WriteFile(Path(c.file), SavedLines(c.lines));
        const auto outcome = RunCli({"open", Path(c.file)});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, c.message + "\n");
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    // A missing file reads as no lines at all.
    const auto missing = RunCli({"open", Path("missing.kat")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Please Enter  Your Name !\n");
}

// An 80-letter name from a file is cut to its first 60 letters, the command line's limit, and is
// not refused.
TEST_F(CliFiles, AnOverlongSavedNameIsCutToTheNameBoxLength) {
    WriteFile(Path("long.kab"), SavedLines({std::string(80, 'Q'), "1", "May", "1980"}));
    const auto json = RunJson({"open", Path("long.kab"), "--json"});
    EXPECT_EQ(json["input"].toObject()["name"].toString(), QString(60, 'Q'));
}

// Values are compared whole with the lists, days being saved as "5" and not "05"; lines after the
// fourth are ignored.
TEST_F(CliFiles, UnmatchedValuesKeepTheListsFirstEntries) {
    // "05" and "Sept" match no list entry: 1 January of the listed year, read as Capricorn.
    WriteFile(Path("odd.kab"), SavedLines({"ANNA", "05", "Sept", "1980", "ignored fifth"}));
    const auto json = RunJson({"open", Path("odd.kab"), "--json"});
    const auto input = json["input"].toObject();
    EXPECT_EQ(input["day"].toInt(), 1);
    EXPECT_EQ(input["month"].toString(), "January");
    EXPECT_EQ(input["year"].toInt(), 1980);
    EXPECT_EQ(json["sign"].toObject()["SignName"].toString(), "Capricorn");
}

// 4 MiB of bytes from (i * 7919) % 251, so every value from 0 to 250 occurs, line ends included.
// The tool may take it as a reading or refuse it, but must finish within RunCli's ten seconds
// without crashing and print either a JSON object or nothing.
TEST_F(CliFiles, JunkAndHugeFilesEndQuickly) {
    QByteArray junk;
    for (unsigned i = 0; i < 4u * 1024 * 1024; ++i)
        junk.append(static_cast<char>((i * 7919u) % 251));
    WriteFile(Path("junk.kat"), junk);
    const auto outcome = RunCli({"open", Path("junk.kat"), "--json"});
    EXPECT_TRUE(outcome.status == 0 || outcome.status == 1) << outcome.status;
    EXPECT_TRUE(QJsonDocument::fromJson(outcome.out).isObject() || outcome.out.isEmpty());
}

// When the report cannot be written the reading is not printed: status 1, empty standard output
// and a message naming the path.
TEST_F(CliFiles, AFailedWriteIsReportedAndPrintsNothing) {
    const QString target = Path("no/such/folder/out.rtf");
    const auto outcome = RunCli(
        {"numerology", "--first", "A", "--last", "B", "--date", "1980-01-01", "--rtf", target});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.out.isEmpty());
    EXPECT_TRUE(outcome.err.contains(target.toUtf8())) << outcome.err.toStdString();

    // A folder in the way: the write fails and the folder stays as it was.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.kab"));
    const auto save =
        RunCli({"astrology", "--name", "A", "--date", "1980-01-01", "--save", Path("taken.kab")});
    EXPECT_EQ(save.status, 1);
    EXPECT_TRUE(QFileInfo(Path("taken.kab")).isDir());
}

// A 10000-byte file, longer than the new reading, must end up holding exactly the saved lines,
// with no tail of the old content.
TEST_F(CliFiles, RewritingAFileReplacesItWhole) {
    const QString target = Path("again.kab");
    WriteFile(target, QByteArray(10000, 'x'));
    ASSERT_EQ(RunCli({"astrology", "--name", "A", "--date", "1980-01-01", "--save", target}).status,
              0);
    EXPECT_EQ(ReadFile(target), SavedLines({"A", "1", "January", "1980"}));
}

// A full disk: the earlier report stays whole, no empty file is left, and the tool says so.
using CliFullDisk = sefirune::test::SmallDisk;

// After Fill the report fails: the message names the path, and the earlier 5386 bytes are still
// there. Saving a new file fails too and leaves nothing, so the folder holds only filler and
// keep.rtf.
TEST_F(CliFullDisk, AFailedWriteKeepsTheEarlierFileAndEndsWithStatusOne) {
    const QByteArray earlier(5386, 'r');
    WriteFile(Path("keep.rtf"), earlier);
    Fill();
    const auto rtf =
        RunCli({"astrology", "--name", "JOHN", "--date", "1975-03-21", "--rtf", Path("keep.rtf")});
    EXPECT_EQ(rtf.status, 1);
    EXPECT_TRUE(rtf.out.isEmpty());
    EXPECT_TRUE(rtf.err.startsWith("Could not write " + Path("keep.rtf").toUtf8() + ": "))
        << rtf.err.toStdString();
    EXPECT_EQ(ReadFile(Path("keep.rtf")), earlier);

    const auto save =
        RunCli({"tarot", "--name", "ANNA", "--date", "1980-03-12", "--save", Path("new.kat")});
    EXPECT_EQ(save.status, 1);
    EXPECT_FALSE(QFile::exists(Path("new.kat")));
    EXPECT_EQ(Entries(), (QStringList{"filler", "keep.rtf"}));
}

// Standard output sent to a file on the full disk: the reading does not fit, and the tool
// says so instead of ending as if it had been printed.
TEST_F(CliFullDisk, AReadingThatDoesNotFitOnTheDiskIsStatusOne) {
    // Standard output goes to out.txt in the full folder; both the text and the JSON run must
    // report the failure with the system's message for a full device.
    Fill();
    for (const QStringList& arguments :
         {QStringList{"numerology", "--first", "J", "--last", "S", "--date", "1980-01-01"},
          QStringList{"runes", "--name", "A", "--date", "1980-01-01", "--json"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // The Launch fields are working folder, output file and child hook, in that order, so only
        // the output file is set.
        const auto outcome = RunCli(arguments, {{}, Path("out.txt"), {}});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "Could not write the standard output: No space left on device\n");
    }
}

// ---- Hostile surroundings: broken output streams, odd nodes, one path twice, odd bytes ----

QByteArray ReadAvailable(int fd) {
    // Reads until read gives 0 or -1. On the non-blocking descriptor used below an empty FIFO
    // makes read fail at once with EAGAIN instead of waiting, so this takes only what is already
    // there.
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    return bytes;
}

struct Sink {
    // label names the sink in each failure's trace; launch goes to RunCli unchanged.
    const char* label;
    Launch launch;
};

// Standard output that takes nothing: a full device, a closed stream, a pipe nobody reads.
std::vector<Sink> BrokenStandardOutputs() {
    // Three ways for writes to standard output to fail: /dev/full refuses every write for lack of
    // space, closed leaves descriptor 1 closed in the child before the tool starts, and
    // reader_gone points descriptor 1 at a pipe whose read end is already closed.
    return {
        {"dev_full", {{}, "/dev/full", {}}},
        {"closed", {{}, {}, [] { ::close(STDOUT_FILENO); }}},
        {"reader_gone",
         {{},
          {},
          [] {
              // Both ends are closed after dup2, so descriptor 1 is the pipe's only writer and no
              // reader remains. RunCli expects a normal exit, so being ended by SIGPIPE, which
              // such a write raises by default, would fail the case.
              int ends[2];
              if (::pipe(ends) == 0) {
                  ::dup2(ends[1], STDOUT_FILENO);
                  ::close(ends[0]);
                  ::close(ends[1]);
              }
          }}},
    };
}

// Every command, help and version included, is run against every sink and must end with status 1
// and the standard-output message, never status 0 after output that went nowhere.
TEST_F(CliFiles, AFailedWriteToStandardOutputIsStatusOne) {
    WriteFile(Path("saved.kat"), SavedLines({"ANNA", "12", "March", "1980"}));
    const std::vector<QStringList> commands = {
        {"--help"},
        {"--version"},
        {"tarot", "--help"},
        {"numerology", "--first", "J", "--last", "S", "--date", "1980-01-01"},
        {"numerology", "--first", "J", "--last", "S", "--date", "1980-01-01", "--json"},
        {"astrology", "--name", "A", "--date", "1980-01-01"},
        {"runes", "--name", "A", "--date", "1980-01-01"},
        {"open", Path("saved.kat"), "--json"},
    };
    for (const auto& sink : BrokenStandardOutputs()) {
        for (const auto& arguments : commands) {
            SCOPED_TRACE(std::string(sink.label) + ": " + arguments.join(' ').toStdString());
            const auto outcome = RunCli(arguments, sink.launch);
            EXPECT_EQ(outcome.status, 1);
            EXPECT_TRUE(outcome.err.startsWith("Could not write the standard output: "))
                << outcome.err.toStdString();
        }
    }
}

// Started without a standard output, the tool must not let the report file it opens take the
// stream's place and receive the printed reading too.
TEST_F(CliFiles, WithStandardOutputClosedTheReportFileHoldsOnlyTheReport) {
    // The expected report is made first with a working standard output. With descriptor 1 closed,
    // open returns the lowest free descriptor, 1, for the report file; report.rtf must still hold
    // exactly the expected bytes, and the status is 1 since the reading could not be printed.
    const QStringList reading{"astrology", "--name", "A", "--date", "1980-01-01", "--rtf"};
    ASSERT_EQ(RunCli(reading + QStringList{Path("expected.rtf")}).status, 0);
    const auto closed =
        RunCli(reading + QStringList{Path("report.rtf")}, {{}, {}, [] { ::close(1); }});
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(ReadFile(Path("report.rtf")), ReadFile(Path("expected.rtf")));
}

// No case may block: a FIFO without a writer, a FIFO with a writer and a reading waiting, a
// folder, a link to an endless device and a link to a FIFO must all be refused within RunCli's ten
// seconds.
TEST_F(CliFiles, OpenRefusesWhatIsNotARegularFileWithoutBlocking) {
    ASSERT_EQ(::mkfifo(Path("quiet.kab").toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("busy.kat").toLocal8Bit().constData(), 0600), 0);
    // A writer holds this one open with a saved reading waiting in it.
    const int writer = ::open(Path("busy.kat").toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
    // O_RDWR opens a FIFO without waiting for a reader and makes this descriptor both ends, so the
    // write below fits in the pipe and succeeds.
    ASSERT_GE(writer, 0);
    const QByteArray waiting = SavedLines({"ANNA", "12", "March", "1980"});
    ASSERT_EQ(::write(writer, waiting.constData(), waiting.size()), waiting.size());
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.kab"));
    ASSERT_TRUE(QFile::link("/dev/zero", Path("device.kab")));
    ASSERT_TRUE(QFile::link(Path("quiet.kab"), Path("link-to-fifo.kat")));
    for (const QString name :
         {"quiet.kab", "busy.kat", "folder.kab", "device.kab", "link-to-fifo.kat"}) {
        SCOPED_TRACE(name.toStdString());
        const auto outcome = RunCli({"open", Path(name), "--json"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "Please Check The File.\n");
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    ::close(writer);
}

// stat follows links, so a link to a device counts; a failed stat gives false.
bool IsCharacterDevice(const QString& path) {
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

// The reference report and save come from ordinary files, and the bytes that reach each special
// target are judged against them.
TEST_F(CliFiles, AnOutputThatIsNotARegularFileIsWrittenIntoNotReplaced) {
    const QStringList reading{"astrology", "--name", "A", "--date", "1980-01-01"};
    ASSERT_EQ(
        RunCli(reading + QStringList{"--rtf", Path("expected.rtf"), "--save", Path("expected.kab")})
            .status,
        0);
    const QByteArray rtf = ReadFile(Path("expected.rtf"));

    // A FIFO: the bytes arrive at the other end and the FIFO stays one. The test holds both
    // ends, with room for the whole report, so nothing waits.
    const QString fifo = Path("report.fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // O_RDWR with O_NONBLOCK opens the FIFO at once and keeps a reader on it while the tool
    // writes; F_SETPIPE_SZ asks for a buffer of 1 << 20 bytes, 1 MiB, so the whole report sits in
    // the FIFO before it is read.
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 1 << 20);
    const auto throughFifo = RunCli(reading + QStringList{"--rtf", fifo});
    EXPECT_EQ(throughFifo.status, 0) << throughFifo.err.toStdString();
    EXPECT_EQ(ReadAvailable(reader), rtf);
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.toLocal8Bit().constData(), &st), 0);
    // The FIFO is still a FIFO: the tool wrote into it instead of putting a regular file in its
    // place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // /dev/stdout: the report file and then the reading, on the one stream.
    const auto toStdout = RunCli(reading + QStringList{"--rtf", "/dev/stdout"});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
    EXPECT_TRUE(toStdout.out.startsWith(rtf));
    EXPECT_TRUE(toStdout.out.contains("\nName :- A\n"));

    // The file the standard output goes to, by its name or as /dev/stdout: the report file
    // and the reading both arrive, in turn, and neither replaces the other.
    for (const QString& target : {QString("/dev/stdout"), Path("both.txt")}) {
        // The test folder is the working directory and both.txt receives standard output, so the
        // report and the output share one file: it must begin with the whole report and still
        // contain the reading after it.
        SCOPED_TRACE(target.toStdString());
        const auto intoOutput =
            RunCli(reading + QStringList{"--rtf", target}, {dir_.path(), Path("both.txt"), {}});
        EXPECT_EQ(intoOutput.status, 0) << intoOutput.err.toStdString();
        const QByteArray both = ReadFile(Path("both.txt"));
        EXPECT_TRUE(both.startsWith(rtf));
        EXPECT_TRUE(both.contains("\nName :- A\n"));
    }

    // Devices of our own, made only where root may make them.
    if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
    const QString null = Path("null"), full = Path("full");
    // If either node cannot be made the rest is skipped; GTEST_SKIP ends the test without failing
    // it, after the checks above have run.
    if (::mknod(null.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "device nodes cannot be made here";
    }
    // The node named null takes a report and a save with status 0 and is still a character device
    // afterwards; the node named full makes the report fail with status 1, no output and a message
    // naming it, and also stays a device.
    const auto intoNull = RunCli(reading + QStringList{"--rtf", null, "--save", Path("x.kab")});
    EXPECT_EQ(intoNull.status, 0) << intoNull.err.toStdString();
    const auto saveNull = RunCli(reading + QStringList{"--save", null});
    EXPECT_EQ(saveNull.status, 0) << saveNull.err.toStdString();
    EXPECT_TRUE(IsCharacterDevice(null));
    const auto intoFull = RunCli(reading + QStringList{"--rtf", full});
    EXPECT_EQ(intoFull.status, 1);
    EXPECT_TRUE(intoFull.out.isEmpty());
    EXPECT_TRUE(intoFull.err.startsWith("Could not write " + full.toUtf8() + ": "))
        << intoFull.err.toStdString();
    EXPECT_TRUE(IsCharacterDevice(full));
}

// Every regular file in the folder with its bytes, and every link with its target.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    // Links are tested first, so a link, dangling or not, is recorded by its target and not its
    // content; folders are marked, anything else is read whole. Hidden and System widen the
    // listing beyond plain files.
    QMap<QString, QByteArray> files;
    for (const auto& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System)) {
        files[info.fileName()] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                                 : info.isDir()   ? QByteArray("<folder>")
                                                  : ReadFile(info.filePath());
    }
    return files;
}

// Two arguments naming one file are a usage error, found before anything is written: the same
// string, a path through sub/.., absolute against relative, a symbolic link, a hard link, a
// dangling link to the other target, and open's input against its --rtf output.
TEST_F(CliFiles, TheSamePathTwiceIsAUsageErrorBeforeAnythingIsWritten) {
    const QByteArray saved = SavedLines({"ANNA", "12", "March", "1980"});
    WriteFile(Path("kept.kat"), saved);
    WriteFile(Path("kept.kab"), saved);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(Path("kept.kat"), Path("link.kat")));
    ASSERT_TRUE(QFile::link(Path("kept.kab"), Path("link.kab")));
    ASSERT_TRUE(QFile::link(Path("target.rtf"), Path("dangling.rtf")));
    ASSERT_EQ(::link(Path("kept.kat").toLocal8Bit().constData(),
                     Path("hard.kat").toLocal8Bit().constData()),
              0);
    const QStringList tarot{"tarot", "--name", "A", "--date", "1980-01-01"};
    const std::vector<QStringList> cases = {
        tarot + QStringList{"--rtf", "new.kat", "--save", "new.kat"},
        tarot + QStringList{"--rtf", "new.kat", "--save", "./sub/../new.kat"},
        tarot + QStringList{"--rtf", Path("new.kat"), "--save", "new.kat"},
        tarot + QStringList{"--rtf", "kept.kat", "--save", "kept.kat"},
        tarot + QStringList{"--rtf", "link.kat", "--save", "kept.kat"},
        tarot + QStringList{"--rtf", "hard.kat", "--save", "kept.kat"},
        tarot + QStringList{"--save", "target.rtf", "--rtf", "dangling.rtf"},
        {"open", "kept.kab", "--rtf", "kept.kab"},
        {"open", "kept.kab", "--rtf", "./kept.kab"},
        {"open", "link.kab", "--rtf", "kept.kab"},
        {"open", "kept.kat", "--rtf", "hard.kat"},
    };
    // The folder is taken once and compared after every case, so no refused run may create, change
    // or remove any entry.
    const auto before = Snapshot(dir_.path());
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // The working directory is the test folder, so relative names in the cases resolve there.
        const auto outcome = RunCli(arguments, {dir_.path(), {}, {}});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_TRUE(outcome.err.startsWith("sefirune: ")) << outcome.err.toStdString();
        EXPECT_EQ(Snapshot(dir_.path()), before);
    }
}

TEST_F(CliFiles, ControlCharactersFromAFileAreShownEscaped) {
    struct Case {
        std::string stored;  // the name's bytes in the file, before scrambling
        QByteArray shown;
    };
    const std::vector<Case> cases = {
        {"\x1B]0;owned\x07\x1B[2J\x1B[31mEVIL", R"(\x1B]0;owned\x07\x1B[2J\x1B[31mEVIL)"},
        {"BACK\x08\x08SPACE", R"(BACK\x08\x08SPACE)"},
        {"TAB\tAND\x0B\x0C", R"(TAB\x09AND\x0B\x0C)"},
        {std::string("NUL\0X", 5), R"(NUL\x00X)"},
        {"DEL\x7F", R"(DEL\x7F)"},
        // The code page's undefined bytes stand for C1 controls, which terminals obey too.
        {"C1\x9D\x81\x8F", R"(C1\u009D\u0081\u008F)"},
        {"PLAIN \x80 \xA9", "PLAIN \xE2\x82\xAC \xC2\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        WriteFile(Path("odd.kab"), SavedLines({c.stored, "5", "June", "1990"}));
        const auto plain = RunCli({"open", Path("odd.kab")});
        ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
        EXPECT_TRUE(plain.out.contains("\nName :- " + c.shown + "\n"))
            << plain.out.left(300).toStdString();
        // The whole output is scanned, not only the name line: each byte is printable or a
        // newline, none is DEL, and after 0xC2 the next byte is at least 0xA0, since U+0080 to
        // U+009F are 0xC2 followed by 0x80 to 0x9F.
        for (qsizetype i = 0; i < plain.out.size(); ++i) {
            const auto byte = static_cast<unsigned char>(plain.out[i]);
            ASSERT_TRUE(byte >= 0x20 || byte == '\n') << "raw control byte at " << i;
            ASSERT_NE(byte, 0x7F) << "raw DEL at " << i;
            if (byte == 0xC2 && i + 1 < plain.out.size()) {
                ASSERT_GE(static_cast<unsigned char>(plain.out[i + 1]), 0xA0) << "raw C1 at " << i;
            }
        }
        // JSON keeps the name as stored, escaped by JSON's own rules.
        const auto json = RunCli({"open", Path("odd.kab"), "--json"});
        ASSERT_EQ(json.status, 0);
        // The JSON value equals the stored bytes decoded from code page 1252, controls included;
        // JSON's own escapes keep them out of the raw output.
        EXPECT_EQ(QJsonDocument::fromJson(json.out)["input"].toObject()["name"].toString(),
                  QString::fromStdString(sefirune::Cp1252ToUtf8(c.stored)));
        for (const char byte : json.out) {
            ASSERT_TRUE(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n');
        }
    }
}

// ---- How it was worked out: --explain ----

// One run of each reading command, and of open with each kind of saved reading.
struct ExplainCase {
    // label names the case in traces; arguments are the plain run, to which the tests add --json
    // or --explain.
    const char* label;
    QStringList arguments;
};

// Writes two saved readings into the folder while building the list, so the open cases find their
// files; 29 February 1980 is a real date and is read without refusal.
std::vector<ExplainCase> ExplainCases(const QString& folder) {
    WriteFile(folder + "/anna.kat", SavedLines({"ANNA", "29", "February", "1980"}));
    WriteFile(folder + "/john.kab", SavedLines({"JOHN SMITH", "25", "December", "1975"}));
    return {
        {"numerology",
         {"numerology", "--first", "mary ann", "--last", "smith", "--date", "2100-02-28", "--hour",
          "7"}},
        {"astrology", {"astrology", "--name", "anna", "--date", "1985-01-10"}},
        {"tarot", {"tarot", "--name", "anna", "--date", "1980-11-05"}},
        {"runes", {"runes", "--name", "anna", "--date", "1900-02-29"}},
        {"open_tarot", {"open", folder + "/anna.kat"}},
        {"open_astrology", {"open", folder + "/john.kab"}},
    };
}

using Documented = QMap<QString, QStringList>;
using Seen = QMap<QString, QSet<QString>>;

// The manual page's list of the working's JSON members: each path with the types it may have.
Documented DocumentedWorkingMembers(const QByteArray& manual) {
    // Matches manual lines of the form .BR path " (types)", one member per line; the types are
    // split on " or ", so "(string or null)" yields both. The pattern is static and built once.
    static const QRegularExpression member(R"re(^\.BR (explanation\S*) " \(([^)]+)\)"$)re",
                                           QRegularExpression::MultilineOption);
    Documented members;
    for (auto it = member.globalMatch(QString::fromUtf8(manual)); it.hasNext();) {
        const auto match = it.next();
        members[match.captured(1)] = match.captured(2).split(" or ");
    }
    return members;
}

// A value's type as the manual names it; an array is named by its elements, "array of
// objects", and an array's elements must all be of the one type.
QString JsonType(const QJsonValue& value) {
    // A number is "integer" only when whole, so 2.5 is "other", as is a boolean. Only an array
    // inside an array reaches "array" here, since ExpectDocumentedShape handles arrays itself.
    if (value.isObject()) return "object";
    if (value.isString()) return "string";
    if (value.isNull()) return "null";
    if (value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger())) {
        return "integer";
    }
    return value.isArray() ? "array" : "other";
}

// Declared ahead because it and ExpectDocumentedMembers call each other as they descend.
void ExpectDocumentedShape(const QJsonValue& value, const QString& path,
                           const Documented& documented, Seen& seen);

// An object at a path has exactly the members the manual lists under that path.
void ExpectDocumentedMembers(const QJsonObject& object, const QString& path,
                             const Documented& documented, Seen& seen) {
    // Direct members are the documented paths under path plus a dot whose rest has no dot or
    // bracket: under "explanation", "explanation.steps" counts but "explanation.steps[].rule" does
    // not. The lists are compared as joined strings so a failure shows both, then each member is
    // walked at its full path.
    QStringList members;
    for (const QString& other : documented.keys()) {
        const QString rest = other.mid(path.size() + 1);
        if (other.startsWith(path + ".") && !rest.contains('.') && !rest.contains('[')) {
            members << rest;
        }
    }
    members.sort();
    EXPECT_EQ(Keys(object).join(", ").toStdString(), members.join(", ").toStdString())
        << path.toStdString();
    for (auto it = object.begin(); it != object.end(); ++it) {
        ExpectDocumentedShape(it.value(), path + "." + it.key(), documented, seen);
    }
}

// Walks a JSON value: each value is of a type the manual gives its path, and each object has
// exactly the members the manual lists. Notes every path and type it met.
void ExpectDocumentedShape(const QJsonValue& value, const QString& path,
                           const Documented& documented, Seen& seen) {
    // documented.value gives an empty list for a path the manual does not list, so any value there
    // fails the type check.
    const QStringList types = documented.value(path);
    if (value.isArray()) {
        // "array of objects": each element is an object whose members are listed under "path[]".
        const QString type = types.value(0);
        EXPECT_TRUE(type.startsWith("array of "))
            << path.toStdString() << " is an array, documented as " << type.toStdString();
        seen[path].insert(type);
        // "array of objects" without its first nine characters and its last one gives "object",
        // the type every element must have; object elements are checked against the members listed
        // under path[].
        const QString elementType = type.mid(9).chopped(1);
        for (const QJsonValue& element : value.toArray()) {
            EXPECT_EQ(JsonType(element), elementType) << path.toStdString();
            if (element.isObject()) {
                ExpectDocumentedMembers(element.toObject(), path + "[]", documented, seen);
            }
        }
        return;
    }
    const QString type = JsonType(value);
    seen[path].insert(type);
    EXPECT_TRUE(types.contains(type)) << path.toStdString() << " is " << type.toStdString()
                                      << ", documented as " << types.join(" or ").toStdString();
    if (value.isObject()) ExpectDocumentedMembers(value.toObject(), path, documented, seen);
}

// Each case's plain JSON must equal its --explain JSON once "explanation" is taken out, so the
// working adds one member and changes none. Each step's operation must appear in the manual on a
// ".B" line of its own.
TEST_F(CliFiles, ExplainJsonHasExactlyTheShapeTheManualDocuments) {
    const QByteArray manual = ReadFile(SEFIRUNE_MANUAL);
    const auto documented = DocumentedWorkingMembers(manual);
    ASSERT_TRUE(documented.contains("explanation")) << "no list of members in the manual";
    Seen seen;
    for (const auto& c : ExplainCases(dir_.path())) {
        SCOPED_TRACE(c.label);
        const QJsonObject plain = RunJson(c.arguments + QStringList{"--json"});
        QJsonObject explained = RunJson(c.arguments + QStringList{"--json", "--explain"});
        // The reading's own members stay as they are; the working comes beside them.
        ASSERT_TRUE(explained.contains("explanation"));
        const QJsonValue working = explained.take("explanation");
        EXPECT_EQ(explained, plain);
        ExpectDocumentedShape(working, "explanation", documented, seen);
        for (const QJsonValue step : working["steps"].toArray()) {
            const QString operation = step["rule"]["operation"].toString();
            EXPECT_TRUE(manual.contains("\n.B " + operation.toUtf8() + "\n"))
                << "operation " << operation.toStdString() << " is not in the manual";
        }
    }
    // Every member the manual lists turns up, with each of the types it gives.
    for (auto it = documented.begin(); it != documented.end(); ++it) {
        for (const QString& type : it.value()) {
            // seen gathers over all cases, so each type the manual allows must be met by some
            // case, not by every case.
            EXPECT_TRUE(seen.value(it.key()).contains(type))
                << it.key().toStdString() << " never came as " << type.toStdString();
        }
    }
}

// Output with --explain must begin with the plain output exactly, add only the working after it
// and leave standard error empty; its last line repeats the name and value of the last JSON step's
// result.
TEST_F(CliFiles, ExplainAddsTheWorkingAfterTheUnchangedText) {
    for (const auto& c : ExplainCases(dir_.path())) {
        SCOPED_TRACE(c.label);
        const auto plain = RunCli(c.arguments);
        const auto explained = RunCli(c.arguments + QStringList{"--explain"});
        ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
        ASSERT_EQ(explained.status, 0) << explained.err.toStdString();
        EXPECT_TRUE(explained.err.isEmpty());
        ASSERT_TRUE(explained.out.startsWith(plain.out));
        const QByteArray working = explained.out.mid(plain.out.size());
        EXPECT_TRUE(working.startsWith("\nHow It Was Worked Out: "))
            << working.left(80).toStdString();
        EXPECT_TRUE(working.contains("\n\nStep 1 of ")) << working.left(200).toStdString();
        EXPECT_TRUE(working.endsWith("\n"));
        // The JSON's steps, line for line.
        const QJsonObject json = RunJson(c.arguments + QStringList{"--json", "--explain"});
        const QJsonArray steps = json["explanation"]["steps"].toArray();
        ASSERT_FALSE(steps.isEmpty());
        const QJsonObject last = steps.last().toObject();
        EXPECT_TRUE(working.endsWith(
            QString("\n  Gives %1: %2\n")
                .arg(last["result"]["name"].toString(), last["result"]["value"].toString())
                .toUtf8()))
            << working.right(200).toStdString();
    }
}

// Each block is looked for on its own, so their order and the lines between them are not checked;
// they cover the month code, the weekday, the lucky-number grid, one letter's value and the
// reduction of a name's total.
TEST(CliExplain, NumerologyTextShowsEachLetterTheWeekdayAndTheReductions) {
    const auto outcome = RunCli(
        {"numerology", "--first", "john", "--last", "smith", "--date", "1980-01-01", "--explain"});
    ASSERT_EQ(outcome.status, 0);
    const QByteArray out = outcome.out;
    for (const QByteArray& block : {
             QByteArray("\nStep 2 of 27: Month code\n"
                        "  Takes year: 1980\n"
                        "  Takes month: January\n"),
             QByteArray("  Table: month codes, 1900 to 2050; row: 6 of 14, for 1924, 1952, "
                        "1980, 2008 and 2036; column: January\n"
                        "  Gives month code: 2\n"),
             QByteArray("  Rule: Counted round the week from Sunday = 1: ((3 - 1) mod 7) + 1 = "
                        "3, a Tuesday.\n"),
             QByteArray("  Table: lucky-number grid; row: hour 0; column: 3, Tuesday\n"
                        "  Gives Lucky Number: 9\n"),
             QByteArray("\nStep 6 of 27: Letter 1 of the first name\n"
                        "  Takes letter 1 of the first name: J\n"
                        "  Rule: Each capital letter counts its value in the letter table.\n"
                        "  Table: letter values; row: J; column: value\n"
                        "  Gives value of letter 1 of the first name: 10\n"),
             QByteArray("  Rule: 48 is above 22, so its digits are added: 4 + 8 = 12.\n"
                        "  Gives number of the first name: 12\n"),
             QByteArray("  Gives Lucky Color: Dazzling White\n"),
             QByteArray("  Gives Money Number: 5\n"),
         }) {
        EXPECT_TRUE(out.contains(block)) << block.toStdString();
    }
}

// 5 January falls in Capricorn, a sign that runs over the end of the year, so its rule spells out
// two ranges.
TEST(CliExplain, TarotTextShowsTheSignsDaysAndWhereEachCardComesFrom) {
    const auto outcome = RunCli({"tarot", "--name", "anna", "--date", "1980-01-05", "--explain"});
    ASSERT_EQ(outcome.status, 0);
    for (const QByteArray& block : {
             QByteArray("  Table: sun signs; row: Capricorn; column: first day\n"
                        "  Gives first day of Capricorn: 21 December\n"),
             QByteArray("  Gives last day of Capricorn: 19 January\n"),
             QByteArray("  Rule: Capricorn runs over the end of the year: from 21 December to 31 "
                        "December, then from 1 January to 19 January. 5 January is on or before "
                        "19 January.\n"),
             QByteArray("  Gives path: Path Of Ayin\n"),
             QByteArray("  Gives first sphere: Tiphereth, sphere 6\n"),
             QByteArray("  Table: path cards; row: Capricorn; column: card\n"
                        "  Gives card of the path: The Devil\n"),
             QByteArray("  Table: sphere cards; row: Hod, sphere 8; column: cards\n"
                        "  Gives cards of the second sphere: The Eights\n"),
         }) {
        EXPECT_TRUE(outcome.out.contains(block)) << block.toStdString();
    }
}

// Each word of the help text is escaped and the words joined by \s+, so the match holds wherever
// Qt breaks the lines of each command's --help.
TEST(CliExplain, EveryReadingCommandsHelpOffersIt) {
    for (const QString command : {"numerology", "astrology", "tarot", "runes", "open"}) {
        SCOPED_TRACE(command.toStdString());
        // Qt wraps the text to the width of each command's options.
        QStringList words;
        for (const QString& word : QString("Also show how the reading was worked out: after the "
                                           "reading, or as \"explanation\" in its JSON.")
                                       .split(' ')) {
            words << QRegularExpression::escape(word);
        }
        const QRegularExpression option("\n  --explain\\s+" + words.join("\\s+") + "\n");
        const QString help = QString::fromUtf8(RunCli({command, "--help"}).out);
        EXPECT_TRUE(option.match(help).hasMatch()) << help.toStdString();
    }
    // The five reading commands, and the report in both its forms.
    EXPECT_EQ(RunCli({"--help"}).out.count("[--explain]"), 5 + 2);
}

// Outputs kept from before --explain existed: without it, each is still the same, byte for
// byte.
TEST(CliExplain, WithoutItTheOutputsAreAsBefore) {
    const struct {
        const char* file;
        QStringList arguments;
    } cases[] = {
        {"numerology-anna-lee.out",
         {"numerology", "--first", "ANNA", "--last", "LEE", "--date", "1985-04-19"}},
        {"numerology-zoe-marie-quinn-hour-13-json.out",
         {"numerology", "--first", "ZOE", "--middle", "MARIE", "--last", "QUINN", "--date",
          "1900-01-01", "--hour", "13", "--json"}},
        {"runes-1985-01-10.out", {"runes", "--name", "ANNA", "--date", "1985-01-10"}},
        {"runes-1985-12-22-json.out",
         {"runes", "--name", "ANNA", "--date", "1985-12-22", "--json"}},
        {"tarot-1985-12-22.out", {"tarot", "--name", "ANNA", "--date", "1985-12-22"}},
        {"astrology-1985-03-21-json.out",
         {"astrology", "--name", "ANNA", "--date", "1985-03-21", "--json"}},
    };
    // Each case's standard output is compared byte for byte with the file of the same name in the
    // folder SEFIRUNE_CLI_UNCHANGED names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto outcome = RunCli(c.arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, ReadFile(QString(SEFIRUNE_CLI_UNCHANGED) + "/" + c.file));
    }
}

}  // namespace
