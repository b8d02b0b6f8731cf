// The tool's combined report of one person, end to end: its argument errors, the text, JSON
// and working it prints, and the RTF and PDF it writes, read back with unrtf and the poppler
// tools as a reader would.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "astrology/astrology_flow.h"
#include "common/readings.h"
#include "platform/qtcore/text.h"
#include "report/person_report.h"
#include "report/rtf_writer.h"
#include "run_cli.h"
#include "runes/runes_flow.h"
#include "support/files.h"
#include "support/pdf_text.h"
#include "support/unrtf_reader.h"
#include "tarot/tarot_flow.h"

namespace {

using namespace sefirune;
using sefirune::test::Outcome;
using sefirune::test::ReadFile;
using sefirune::test::RunCli;
using sefirune::test::RunJson;

// A person read by all four readings, with an hour of birth.
const QStringList kAnna{"--first", "anna",   "--middle",   "maria",  "--last",
                        "smith",   "--date", "1985-04-19", "--hour", "7"};
const report::ReportPerson kAnnaRead{"ANNA", "MARIA", "SMITH", 1985, 4, 19, 7};
// Born after 2050, with no hour: numerology alone reads her, at hour 0.
const QStringList kZoe{"--first", "zoe", "--last", "lee", "--date", "2051-01-01"};
const report::ReportPerson kZoeRead{"ZOE", "", "LEE", 2051, 1, 1, 0};

// The headings the report puts each reading under, in its order.
QStringList Headings() {
    QStringList headings;
    for (std::size_t i = 0; i < kReadings.size(); ++i) {
        headings << QStringLiteral("%1. %2").arg(i + 1).arg(ToQString(ReadingName(kReadings[i])));
    }
    return headings;
}

// Zoe's refusals by astrology, tarot and runes, as each reading's flow gives them.
QStringList ZoeRefusals() {
    const DateSelection date{0, 0, 2051};
    return {ToQString(RefusalOf(astrology::ReadAstrology({"ZOE LEE", date}))->message),
            ToQString(RefusalOf(tarot::ReadTarot({"ZOE LEE", date}))->message),
            ToQString(RefusalOf(runes::ReadRunes({"ZOE LEE", date}))->message)};
}

// What a reading command's --explain adds after its reading: an empty line and the working.
QByteArray WorkingOf(const QStringList& reading) {
    const Outcome plain = RunCli(reading);
    const Outcome explained = RunCli(reading + QStringList{"--explain"});
    EXPECT_EQ(explained.status, 0) << explained.err.toStdString();
    EXPECT_TRUE(explained.out.startsWith(plain.out));
    return explained.out.mid(plain.out.size());
}

// The reading commands that read the same person as kAnna.
const QList<QStringList> kAnnasReadings = {
    {"astrology", "--name", "ANNA MARIA SMITH", "--date", "1985-04-19"},
    {"numerology", "--first", "ANNA", "--middle", "MARIA", "--last", "SMITH", "--date",
     "1985-04-19", "--hour", "7"},
    {"tarot", "--name", "ANNA MARIA SMITH", "--date", "1985-04-19"},
    {"runes", "--name", "ANNA MARIA SMITH", "--date", "1985-04-19"},
};

class CliReport : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Db() const { return Path("people.sqlite"); }
    static Outcome Report(const QStringList& arguments) {
        return RunCli(QStringList{"report"} + arguments);
    }
    // Adds kAnna to the test's book; her number.
    QString AddAnna() {
        const Outcome added = RunCli(QStringList{"people", "add", "--db", Db()} + kAnna);
        EXPECT_EQ(added.status, 0) << added.err.toStdString();
        return QString::fromUtf8(added.out.trimmed());
    }

    QTemporaryDir dir_;
};

TEST_F(CliReport, ArgumentErrorsAndRefusalsWriteNothing) {
    const QString anna = AddAnna();
    ASSERT_EQ(anna, "1");
    const QString rtf = Path("out.rtf");
    const QByteArray usage = "Try 'sefirune report --help'.\n";
    const QByteArray dateRule =
        "sefirune: --date must be YYYY-MM-DD with a year from 1900 to 2999, a month 1-12 and a "
        "day 1-31\n";
    struct Case {
        QStringList arguments;
        int status;
        QByteArray err;
    };
    const Case cases[] = {
        {{"--last", "lee", "--date", "1985-04-19"}, 2, "sefirune: --first is required\n" + usage},
        {{"--first", "ann", "--date", "1985-04-19"}, 2, "sefirune: --last is required\n" + usage},
        {{"--first", "ann", "--last", "lee"}, 2, "sefirune: --date is required\n" + usage},
        {{"--first", "ann", "--last", "lee", "--date", "19/04/1985"}, 2, dateRule + usage},
        {{"--first", "ann", "--last", "lee", "--date", "3000-01-01"}, 2, dateRule + usage},
        {{"--first", "ann", "--last", "lee", "--date", "1985-04-19", "--hour", "24"},
         2,
         "sefirune: --hour must be a whole number from 0 to 23\n" + usage},
        {{"--first", QString(61, 'A'), "--last", "lee", "--date", "1985-04-19"},
         2,
         "sefirune: --first is longer than 60 characters\n" + usage},
        {{"--first", "ann", "--last", "o'neil", "--date", "1985-04-19"},
         1,
         "Please Enter Only Alphabet\n"},
        {{"--first", " ", "--last", "lee", "--date", "1985-04-19"},
         1,
         "Please Enter Your First Name\n"},
        {{"--first", "ann", "--last", "lee", "--date", "1985-04-31"},
         1,
         "Please Enter Correct Date of Birth !\n"},
        {{"--person", "9", "--db", Db()}, 1, "There is no person 9 in the People book.\n"},
        {{"--person", "0", "--db", Db()},
         2,
         "sefirune: --person must be a whole number from 1\n" + usage},
        {{"--person", anna, "--db", Db(), "--first", "anna"},
         2,
         "sefirune: --first cannot be given with --person, which gives the person's details\n" +
             usage},
        {{"--person", anna, "--db", Db(), "--date", "1985-04-19"},
         2,
         "sefirune: --date cannot be given with --person, which gives the person's details\n" +
             usage},
        {{"--person", anna, "--db", Db(), "--pdf", Db()},
         2,
         "sefirune: --pdf and --db name the same file\n" + usage},
        {kAnna + QStringList{"--pdf", rtf}, 2,
         "sefirune: --rtf and --pdf name the same file\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome outcome = Report(c.arguments + QStringList{"--rtf", rtf});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_FALSE(QFile::exists(rtf));
    }
}

// The text is the core's report of the person, each reading under its heading; born after
// 2050, numerology reads (at hour 0, as the numerology command does without --hour) and the
// other three stand as their own refusals.
TEST_F(CliReport, TextHoldsEachReadingUnderItsHeadingAndTheRefusalsOfLaterBirths) {
    const Outcome anna = Report(kAnna);
    ASSERT_EQ(anna.status, 0) << anna.err.toStdString();
    EXPECT_TRUE(anna.err.isEmpty());
    EXPECT_EQ(anna.out, QByteArray::fromStdString(
                            report::ReportText(report::BuildPersonReport(kAnnaRead), true)));
    EXPECT_TRUE(
        anna.out.startsWith("Zorvane Sefirune Readings for ANNA MARIA SMITH\n"
                            "Born 19 April 1985, hour of birth 7\n"));
    qsizetype at = 0;
    for (const QString& heading : Headings()) {
        const qsizetype found = anna.out.indexOf("\n" + heading.toUtf8() + "\n\n", at);
        EXPECT_GT(found, at) << heading.toStdString();
        at = found;
    }

    const Outcome zoe = Report(kZoe);
    ASSERT_EQ(zoe.status, 0) << zoe.err.toStdString();
    EXPECT_EQ(zoe.out, QByteArray::fromStdString(
                           report::ReportText(report::BuildPersonReport(kZoeRead), true)));
    EXPECT_TRUE(zoe.out.contains("\nBorn 1 January 2051\n\n"));
    const QStringList headings = Headings();
    const QStringList refusals = ZoeRefusals();
    const std::pair<QString, QString> refused[] = {
        {headings[0], refusals[0]}, {headings[2], refusals[1]}, {headings[3], refusals[2]}};
    for (const auto& [heading, refusal] : refused) {
        EXPECT_TRUE(zoe.out.contains("\n" + heading.toUtf8() + "\n\n" + refusal.toUtf8() + "\n\n"))
            << heading.toStdString();
    }
    const Outcome numerology =
        RunCli({"numerology", "--first", "zoe", "--last", "lee", "--date", "2051-01-01"});
    ASSERT_EQ(numerology.status, 0);
    EXPECT_TRUE(zoe.out.contains("\n" + headings[1].toUtf8() + "\n\n" + numerology.out));
}

// --json: each reading as its own command prints it, working and all, or its refusal.
TEST_F(CliReport, JsonHoldsEachReadingsOwnJsonAndWorking) {
    const QJsonObject anna = RunJson(QStringList{"report", "--json", "--explain"} + kAnna);
    QStringList keys = anna.keys();
    EXPECT_EQ(keys, (QStringList{"input", "readings", "report", "title"}));
    EXPECT_EQ(anna["report"].toString(), "person");
    EXPECT_EQ(anna["title"].toString(), "Zorvane Sefirune Readings for ANNA MARIA SMITH");
    EXPECT_EQ(anna["input"].toObject(), (QJsonObject{{"firstName", "ANNA"},
                                                     {"middleName", "MARIA"},
                                                     {"lastName", "SMITH"},
                                                     {"day", 19},
                                                     {"month", "April"},
                                                     {"year", 1985},
                                                     {"hour", 7}}));
    const QJsonArray readings = anna["readings"].toArray();
    ASSERT_EQ(readings.size(), kAnnasReadings.size());
    for (qsizetype i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE(kAnnasReadings[i].first().toStdString());
        EXPECT_EQ(readings[i].toObject(),
                  RunJson(kAnnasReadings[i] + QStringList{"--json", "--explain"}));
    }

    const QJsonArray zoe = RunJson(QStringList{"report", "--json"} + kZoe)["readings"].toArray();
    const QStringList refusals = ZoeRefusals();
    ASSERT_EQ(zoe.size(), 4);
    EXPECT_EQ(zoe[0].toObject(), (QJsonObject{{"reading", "astrology"}, {"refusal", refusals[0]}}));
    EXPECT_EQ(zoe[1].toObject(), RunJson({"numerology", "--first", "zoe", "--last", "lee", "--date",
                                          "2051-01-01", "--json"}));
    EXPECT_EQ(zoe[2].toObject(), (QJsonObject{{"reading", "tarot"}, {"refusal", refusals[1]}}));
    EXPECT_EQ(zoe[3].toObject(), (QJsonObject{{"reading", "runes"}, {"refusal", refusals[2]}}));
}

// The manual lists every member of the report's JSON that is not a reading's own.
TEST_F(CliReport, TheManualDocumentsTheReportsJson) {
    const QByteArray manual = ReadFile(SEFIRUNE_MANUAL);
    const QJsonObject zoe = RunJson(QStringList{"report", "--json"} + kZoe);
    QStringList paths = zoe.keys();
    for (const QString& key : zoe["input"].toObject().keys()) paths << "input." + key;
    for (const QString& key : zoe["readings"].toArray()[0].toObject().keys()) {
        paths << "readings[]." + key;
    }
    for (const QString& path : paths) {
        EXPECT_TRUE(manual.contains("\n.BR " + path.toUtf8() + " \" ("))
            << path.toStdString() << " is not in the manual";
    }
}

// --explain: after the report, the working of each reading that read the person, as each
// reading command's --explain prints it; a reading that refused has none.
TEST_F(CliReport, ExplainAddsTheWorkingOfEachReadingRead) {
    QByteArray workings;
    for (const QStringList& reading : kAnnasReadings) workings += WorkingOf(reading);
    const Outcome anna = Report(kAnna + QStringList{"--explain"});
    ASSERT_EQ(anna.status, 0) << anna.err.toStdString();
    EXPECT_EQ(anna.out, Report(kAnna).out + workings);

    const Outcome zoe = Report(kZoe + QStringList{"--explain"});
    EXPECT_EQ(zoe.out, Report(kZoe).out + WorkingOf({"numerology", "--first", "zoe", "--last",
                                                     "lee", "--date", "2051-01-01"}));
}

// The RTF, read back by unrtf: the report's text with every character's bold and colour, the
// four headings bold among them.
TEST_F(CliReport, RtfReadBackByUnrtfKeepsTheTextAndStyles) {
    if (!test::UnrtfAvailable()) {
        GTEST_SKIP() << "unrtf is not on PATH (Debian package unrtf; ./test.sh installs it)";
    }
    const QString path = Path("anna.rtf");
    const Outcome written = Report(kAnna + QStringList{"--rtf", path});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    const report::Report expected = report::BuildPersonReport(kAnnaRead);
    EXPECT_EQ(ReadFile(path), QByteArray::fromStdString(report::WriteRtf(expected)));

    const auto html = test::RunCommand("unrtf --html '" + path.toStdString() + "' 2>/dev/null");
    ASSERT_TRUE(html.has_value()) << "unrtf failed";
    std::string problem;
    const auto read = test::CollapseBlanks(test::ReadUnrtfHtml(*html, problem));
    EXPECT_EQ(problem, "");
    test::ExpectSameStyledText(read, test::CollapseBlanks(test::StyledCharacters(expected)));
    // Each heading stands twice: in the contents, then, last, over its reading.
    const QString text = ToQString(test::Utf8(read));
    for (const QString& heading : Headings()) {
        const qsizetype at = text.lastIndexOf("\n" + heading + "\n");
        ASSERT_GE(at, 0) << heading.toStdString();
        for (qsizetype i = at + 1; i <= at + heading.size(); ++i) {
            EXPECT_TRUE(read[std::size_t(i)].bold) << heading.toStdString();
        }
    }
}

// The PDF, read back by the poppler tools: titled as the combined report's window, the
// person's name and the page number on every page, each heading, and the refusals of a
// later birth.
TEST_F(CliReport, PdfReadBackHoldsEachHeadingAndNamesAndNumbersEveryPage) {
    struct Case {
        QStringList person;
        QString name;
        QStringList shown;
        int leastPages;
    };
    const Case cases[] = {{kAnna, "ANNA MARIA SMITH", Headings(), 2},
                          {kZoe, "ZOE LEE", Headings() + ZoeRefusals(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = Path(c.name + ".pdf");
        const Outcome written = Report(c.person + QStringList{"--pdf", path});
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_TRUE(written.out.isEmpty());
        EXPECT_TRUE(written.err.isEmpty()) << written.err.toStdString();
        const QByteArray pdf = sefirune::test::ReadFile(path);
        EXPECT_EQ(sefirune::test::Info(pdf, "Title"), "Zorvane Sefirune - " + c.name);
        const int pages = sefirune::test::PageCount(pdf);
        ASSERT_GE(pages, c.leastPages);
        QStringList body;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = sefirune::test::PageLines(pdf, page);
            ASSERT_GE(lines.size(), 3) << "page " << page;
            EXPECT_EQ(lines.first(), c.name) << "page " << page;
            EXPECT_EQ(lines.last(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
            body += lines.mid(1, lines.size() - 2);
        }
        for (const QString& shown : c.shown) {
            EXPECT_TRUE(body.contains(shown)) << shown.toStdString();
        }
    }
}

// A person of the book reads as the same person given by names: the same text, JSON and
// working, and the same RTF and PDF.
TEST_F(CliReport, APersonOfTheBookGivesTheSameBytesAsTheirNames) {
    const QStringList person{"--person", AddAnna(), "--db", Db()};
    for (const QStringList& options :
         {QStringList{}, QStringList{"--json", "--explain"}, QStringList{"--explain"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const Outcome named = Report(kAnna + options);
        ASSERT_EQ(named.status, 0) << named.err.toStdString();
        const Outcome fromBook = Report(person + options);
        EXPECT_EQ(fromBook.status, 0) << fromBook.err.toStdString();
        EXPECT_EQ(fromBook.out, named.out);
    }
    // Qt orders a PDF's fonts by its hash seed, random in each process unless it is fixed.
    const sefirune::test::Launch fixedSeed{{}, {}, [] { ::setenv("QT_HASH_SEED", "0", 1); }};
    for (const auto& [who, prefix] : {std::pair{kAnna, QString("named")}, {person, "book"}}) {
        const Outcome written =
            RunCli(QStringList{"report"} + who +
                       QStringList{"--rtf", Path(prefix + ".rtf"), "--pdf", Path(prefix + ".pdf")},
                   fixedSeed);
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
    }
    EXPECT_EQ(ReadFile(Path("book.rtf")), ReadFile(Path("named.rtf")));
    // The files differ only in the moment each was made.
    static const QRegularExpression made(R"(/CreationDate \(D:[0-9Z+'-]+\))");
    const QString book = QString::fromLatin1(ReadFile(Path("book.pdf"))).remove(made);
    const QString named = QString::fromLatin1(ReadFile(Path("named.pdf"))).remove(made);
    EXPECT_FALSE(book.isEmpty());
    EXPECT_TRUE(book == named);
}

// A write that fails ends with status 1 and the reason, prints nothing and leaves no file.
TEST_F(CliReport, AFailedWriteIsStatusOneAndLeavesNoFile) {
    for (const char* option : {"--rtf", "--pdf"}) {
        for (const QString& path : {Path("no/such/folder/report"), QStringLiteral("/dev/full")}) {
            SCOPED_TRACE(std::string(option) + " " + path.toStdString());
            const Outcome outcome = Report(kAnna + QStringList{option, path});
            EXPECT_EQ(outcome.status, 1);
            EXPECT_TRUE(outcome.out.isEmpty());
            EXPECT_TRUE(outcome.err.startsWith("Could not write " + path.toUtf8() + ": "))
                << outcome.err.toStdString();
        }
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}

// Qt Gui is the PDF writer's alone: the tool does not link it, prints a report without it,
// and without its writer beside it refuses a PDF alone.
TEST_F(CliReport, OnlyAPdfNeedsQtGuiAndTheWriterModule) {
    QProcess readelf;
    readelf.start("readelf", {"-d", SEFIRUNE_CLI});
    ASSERT_TRUE(readelf.waitForFinished(10000));
    const QByteArray needed = readelf.readAllStandardOutput();
    ASSERT_TRUE(needed.contains("libQt6Core")) << needed.toStdString();
    EXPECT_FALSE(needed.contains("libQt6Gui")) << needed.toStdString();

    const QString alone = Path("sefirune");
    ASSERT_TRUE(QFile::copy(SEFIRUNE_CLI, alone));
    const auto run = [&alone](const QStringList& arguments) {
        QProcess tool;
        tool.start(alone, QStringList{"report"} + kAnna + arguments);
        EXPECT_TRUE(tool.waitForFinished(10000));
        return Outcome{tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
    };
    EXPECT_EQ(run({}).out, Report(kAnna).out);
    const Outcome pdf = run({"--pdf", Path("anna.pdf")});
    EXPECT_EQ(pdf.status, 1);
    EXPECT_TRUE(pdf.out.isEmpty());
    EXPECT_TRUE(pdf.err.startsWith("Could not load the PDF writer: ")) << pdf.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("anna.pdf")));
}

// The tool's help and the manual page both give the command and its options.
TEST_F(CliReport, HelpAndManualDocumentTheCommand) {
    const QByteArray top = RunCli({"--help"}).out;
    EXPECT_TRUE(top.contains("  report     --first NAME")) << top.toStdString();
    EXPECT_TRUE(top.contains("  report     --person ID")) << top.toStdString();
    const Outcome help = Report({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: sefirune report [options]\n"));
    const QByteArray manual = ReadFile(SEFIRUNE_MANUAL);
    EXPECT_TRUE(manual.contains("\n.B sefirune report\n"));
    for (const char* option : {"first", "middle", "last", "date", "hour", "person", "db", "json",
                               "rtf", "pdf", "explain"}) {
        EXPECT_TRUE(help.out.contains("  --" + QByteArray(option))) << option;
        EXPECT_TRUE(manual.contains("\\-\\-" + QByteArray(option))) << option;
    }
}

}  // namespace
