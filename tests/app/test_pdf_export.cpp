// A report as a PDF: its paper, the name and page number on each page, lines never cut or
// repeated by a page break, headings kept with their text, live links and the title, read
// back with the poppler tools as a reader would.
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <functional>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/astrology/frm_kabbalah_astrology_save.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "app/tarot/frm_kabbalah_tarot_save.h"
#include "platform/qtgui/pdf_export.h"
#include "platform/qtgui/report_document.h"
#include "support/pdf_text.h"
#include "test_support.h"

namespace app = sefirune::app;
using sefirune::test::BodyLines;
using sefirune::test::Info;
using sefirune::test::PageCount;
using sefirune::test::PageLines;

namespace {

const QString kPerson = QStringLiteral("ANNA MARIA SMITH");

// A report of many sections: a bold heading, then paragraphs of numbered lines of plain
// text, of lengths that put headings near the ends of pages.
void FillReport(QTextDocument& report, int sections) {
    QTextCursor cursor(&report);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    int line = 0;
    for (int section = 1; section <= sections; ++section) {
        if (section > 1) cursor.insertBlock();
        cursor.insertText(QStringLiteral("Heading %1").arg(section), bold);
        for (int paragraph = 0; paragraph < 1 + section % 3; ++paragraph) {
            cursor.insertBlock();
            cursor.insertText(QStringLiteral("Value :- "), bold);
            cursor.insertText(QStringLiteral("Line %1 of the reading.").arg(++line), plain);
        }
        cursor.insertBlock();  // an empty line between sections, as the reports have
    }
}

// count plain lines, then a heading and its line.
void FillLinesThenHeading(QTextDocument& report, int count) {
    QTextCursor cursor(&report);
    for (int line = 1; line <= count; ++line) {
        if (line > 1) cursor.insertBlock();
        cursor.insertText(QStringLiteral("Filler %1").arg(line));
    }
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("The Heading"), bold);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Its text."), QTextCharFormat());
}

}  // namespace

class PdfExportTest : public QObject {
    Q_OBJECT
  private slots:
    void paperFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("United States") << "en_US"
                                       << "letter";
        QTest::newRow("French Canada") << "fr_CA"
                                       << "letter";
        QTest::newRow("United Kingdom") << "en_GB"
                                        << "A4";
        QTest::newRow("Germany") << "de_DE"
                                 << "A4";
        QTest::newRow("India") << "en_IN"
                               << "A4";
    }

    void paperFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, pageSize);
        QTextDocument report;
        FillReport(report, 1);
        const QByteArray pdf = sefirune::ReportPdf(report, {QStringLiteral("Report"), kPerson},
                                                   sefirune::PaperFor(QLocale(locale)));
        QVERIFY(
            Info(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(%1)").arg(pageSize)));
    }

    // Every page names the person and says its number; every line of the report stands once,
    // whole, in its order, and no heading ends a page.
    void pagesCarryTheNameAndNumberAndKeepHeadingsWithTheirText() {
        QTextDocument report;
        FillReport(report, 90);
        const QByteArray pdf = sefirune::ReportPdf(report, {QStringLiteral("Report"), kPerson});
        const int pages = PageCount(pdf);
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));

        int nextLine = 1;
        int nextHeading = 1;
        static const QRegularExpression numbered(
            QStringLiteral("^Value :- Line (\\d+) of the reading\\.$"));
        static const QRegularExpression heading(QStringLiteral("^Heading (\\d+)$"));
        for (int page = 1; page <= pages; ++page) {
            QStringList lines = PageLines(pdf, page);
            QVERIFY(lines.size() >= 3);
            QCOMPARE(lines.first(), kPerson);
            QCOMPARE(lines.last(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
            lines = lines.mid(1, lines.size() - 2);
            QVERIFY2(
                !heading.match(lines.last()).hasMatch(),
                qPrintable(QStringLiteral("page %1 ends with %2").arg(page).arg(lines.last())));
            for (const QString& line : lines) {
                if (const auto match = numbered.match(line); match.hasMatch()) {
                    QCOMPARE(match.captured(1).toInt(), nextLine++);
                } else if (const auto title = heading.match(line); title.hasMatch()) {
                    QCOMPARE(title.captured(1).toInt(), nextHeading++);
                } else {
                    QFAIL(qPrintable(
                        QStringLiteral("page %1: unexpected line %2").arg(page).arg(line)));
                }
            }
        }
        QCOMPARE(nextHeading, 91);
        QCOMPARE(nextLine - 1, 30 * (1 + 2 + 3));
    }

    // A heading that would be the last line of a page goes to the top of the next, with its
    // text; the lines before it stay where they are.
    void aHeadingNeverEndsAPage() {
        QTextDocument full;
        FillLinesThenHeading(full, 300);
        const int perPage =
            BodyLines(sefirune::ReportPdf(full, {QStringLiteral("Report"), kPerson}), 1).size();
        QVERIFY(perPage > 10);

        QTextDocument report;
        FillLinesThenHeading(report, perPage - 1);
        const QByteArray pdf = sefirune::ReportPdf(report, {QStringLiteral("Report"), kPerson});
        QCOMPARE(PageCount(pdf), 2);
        const QStringList first = BodyLines(pdf, 1);
        QCOMPARE(first.size(), perPage - 1);
        QCOMPARE(first.last(), QStringLiteral("Filler %1").arg(perPage - 1));
        QCOMPARE(BodyLines(pdf, 2),
                 (QStringList{QStringLiteral("The Heading"), QStringLiteral("Its text.")}));
    }

    // The empty lines a report ends with, past a full page, make no page of their own.
    void trailingEmptyLinesMakeNoPage() {
        QTextDocument full;
        FillLinesThenHeading(full, 300);
        const int perPage =
            BodyLines(sefirune::ReportPdf(full, {QStringLiteral("Report"), kPerson}), 1).size();
        QTextDocument report;
        FillLinesThenHeading(report, perPage - 2);  // the heading and its text end the page
        QTextCursor end(&report);
        end.movePosition(QTextCursor::End);
        for (int i = 0; i < 4; ++i) end.insertBlock();
        const QByteArray pdf = sefirune::ReportPdf(report, {QStringLiteral("Report"), kPerson});
        QCOMPARE(PageCount(pdf), 1);
        QCOMPARE(BodyLines(pdf, 1).size(), perPage);
        QCOMPARE(PageLines(pdf, 1).last(), QStringLiteral("Page 1 of 1"));
    }

    // A web address of the report opens from the PDF, and the file's title is the window's.
    void linksStayLiveAndTheTitleIsSet() {
        QTextDocument report;
        QTextCursor cursor(&report);
        cursor.insertText(QStringLiteral("Visit "));
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("https://www.harlowen.example/forum"));
        cursor.insertText(QStringLiteral("www.harlowen.example/forum"), link);
        const QString title = QStringLiteral("Zorvane Sefirune v1.25 Report – ANNA SMITH");
        const QByteArray pdf = sefirune::ReportPdf(report, {title, kPerson});
        QVERIFY(pdf.contains("/URI (https://www.harlowen.example/forum)"));
        QCOMPARE(Info(pdf, QStringLiteral("Title")), title);
        QVERIFY(PageLines(pdf, 1).contains(QStringLiteral("Visit www.harlowen.example/forum")));
    }

    // The report window's "Export as PDF..." writes the report it shows, titled by the window
    // and the person, with its links, into the file chosen; Save stays as it was.
    void theReportWindowExportsItsReport() {
        using namespace sefirune::test;
        Suite suite;
        auto* input = suite.Open<app::frmKabbalahAstrologyMain>();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 21, QStringLiteral("March"), 1985);
        input->Proceed();
        suite.Loaded<app::frmKabbalahAstrologyDisplay>()->Print();
        auto* report = suite.Loaded<app::frmKabbalahAstrologySave>();
        QVERIFY(report);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("anna.pdf"));
        suite.platform.saveFileAnswers.push_back(path);
        Control<QPushButton>(*report, "cmdExportPdf")->click();
        QCOMPARE(suite.platform.fileRequests.last().title, QStringLiteral("Export as PDF"));
        // Offered under the report's title, as a printout to a file is.
        QCOMPARE(suite.platform.fileRequests.last().fileName,
                 report->windowTitle() + QStringLiteral(" - ANNA.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(Info(pdf, QStringLiteral("Title")),
                 report->windowTitle() + QStringLiteral(" - ANNA"));
        const QStringList first = PageLines(pdf, 1);
        QCOMPARE(first.first(), QStringLiteral("ANNA"));
        QVERIFY(first.contains(QStringLiteral("Name :- ANNA")));
        QVERIFY(pdf.contains("/URI (https://www.harlowen.example"));
        QVERIFY(suite.platform.messages.isEmpty());
    }

    // The PDF is made from the report's runs, as the sefirune tool makes it: the document it
    // is made of is the preview's, run for run, format for format, in the preview's font.
    void eachReportWindowExportsTheDocumentItShows() {
        using namespace sefirune::test;
        Suite suite;
        // Each report window while it is open: opening another reading closes it.
        const std::function<app::ReportWindow*()> opens[] = {
            [&suite]() -> app::ReportWindow* { return OpenNumerologyReport(suite); },
            [&suite]() -> app::ReportWindow* {
                auto* input = suite.Open<app::frmKabbalahAstrologyMain>();
                EnterNameAndDate(*input, QStringLiteral("ANNA"), 21, QStringLiteral("March"), 1985);
                input->Proceed();
                suite.Loaded<app::frmKabbalahAstrologyDisplay>()->Print();
                return suite.Loaded<app::frmKabbalahAstrologySave>();
            },
            [&suite]() -> app::ReportWindow* {
                auto* input = suite.Open<app::frmKabbalahTarotMain>();
                EnterNameAndDate(*input, QStringLiteral("ANNA"), 5, QStringLiteral("November"),
                                 1980);
                Control<QPushButton>(*input, "cmdProceed")->click();
                suite.Loaded<app::frmKabbalahTarotDisplay>()->Print();
                return suite.Loaded<app::frmKabbalahTarotSave>();
            },
        };
        for (const auto& open : opens) {
            const app::ReportWindow* report = open();
            QVERIFY(report);
            QVERIFY(!report->Runs().empty());
            const QTextDocument& preview = *Control<QTextBrowser>(*report, "RTB")->document();
            const auto exported = sefirune::ReportDocument(report->Runs());
            QCOMPARE(exported->defaultFont(), preview.defaultFont());
            QCOMPARE(exported->toHtml(), preview.toHtml());
            QCOMPARE(exported->defaultTextOption().wrapMode(),
                     preview.defaultTextOption().wrapMode());
        }
    }

    // No name to show: the page carries its number alone.
    void aReportWithoutAPersonHasOnlyPageNumbers() {
        QTextDocument report;
        FillReport(report, 1);
        const QByteArray pdf = sefirune::ReportPdf(report, {QStringLiteral("Report"), QString()});
        const QStringList lines = PageLines(pdf, 1);
        QCOMPARE(lines.first(), QStringLiteral("Heading 1"));
        QCOMPARE(lines.last(), QStringLiteral("Page 1 of 1"));
    }
};

QTEST_MAIN(PdfExportTest)
#include "test_pdf_export.moc"
