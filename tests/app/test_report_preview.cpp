// The report windows' preview: runs appended with their bold and colour, CR LF as line
// breaks, and web addresses shown as links that only a left click opens, and only for
// http and https.
#include <QAccessible>
#include <QtTest>

#include "app/common/report_preview.h"
#include "platform/fake/fake_platform.h"

using sefirune::app::ReportPreview;
using sefirune::platform::FakePlatform;
namespace report = sefirune::report;

class ReportPreviewTest : public QObject {
    Q_OBJECT
  private slots:
    void webAddressesBecomeLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("www, at the end of a sentence")
            << "Visit www.harlowen.example." << QStringList{"http://www.harlowen.example"};
        QTest::newRow("https with a path, in brackets")
            << "(see https://help.harlowen.example/a/b?x=1)"
            << QStringList{"https://help.harlowen.example/a/b?x=1"};
        QTest::newRow("two, across lines")
            << "http://one.example\r\nthen WWW.TWO.EXAMPLE, done"
            << QStringList{"http://one.example", "http://WWW.TWO.EXAMPLE"};
        // Text with no web address gives no links.
        QTest::newRow("no address") << "Lucky Number :-9" << QStringList{};
        QTest::newRow("a bare prefix is no address")
            << "www. and http:// and https://... alone" << QStringList{};
        QTest::newRow("ends at a quote or an angle bracket")
            << "<a href=\"https://x.example/p\">www.y.example</a>"
            << QStringList{"https://x.example/p", "http://www.y.example"};
        QTest::newRow("inside a word; punctuation within the address is kept")
            << "seehttps://a.example/x,y!?" << QStringList{"https://a.example/x,y"};
        // Only http, https and www addresses become links; other schemes stay plain text.
        QTest::newRow("other schemes are plain text")
            << "ftp://files.example file:///etc/passwd javascript:alert(1)" << QStringList{};
    }

    // Each row is appended as a single black, non-bold run, with links turned on before the text
    // is added.
    void webAddressesBecomeLinks() {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        FakePlatform platform;
        ReportPreview preview(platform, nullptr);
        preview.SetLinksEnabled(true);
        preview.AppendRun({text.toStdString(), false, report::kBlack});
        QCOMPARE(preview.Links(), links);
    }

    // Each CR LF becomes one line break. "Title\r\n\r\n" gives the block Title and an empty block,
    // and then come "Value :-7" and "text": 4 blocks. Each run keeps its own weight and colour,
    // and kRed reads back as 255, 0, 0.
    void runsKeepTheirStyleAndLineBreaks() {
        FakePlatform platform;
        ReportPreview preview(platform, nullptr);
        preview.AppendRun({"Title\r\n\r\n", true, report::kRed});
        preview.AppendRun({"Value :-", true, report::kNavy});
        preview.AppendRun({"7\r\ntext", false, report::kBlack});
        QCOMPARE(preview.toPlainText(), QStringLiteral("Title\n\nValue :-7\ntext"));
        // Four blocks confirm that each CR LF pair made one break, not two.
        QCOMPARE(preview.document()->blockCount(), 4);
        const QTextCharFormat title =
            preview.document()->find(QStringLiteral("Title")).charFormat();
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        QCOMPARE(title.foreground().color(), QColor(255, 0, 0));
        const QTextCharFormat seven = preview.document()->find(QStringLiteral("7")).charFormat();
        QCOMPARE(seven.fontWeight(), int(QFont::Normal));
        QVERIFY(preview.isReadOnly());
    }

    // Screen readers get a read-only document whose text they can read.
    void thePreviewIsAReadOnlyDocument() {
        FakePlatform platform;
        ReportPreview preview(platform, nullptr);
        preview.setAccessibleName(QStringLiteral("Zorvane Report"));
        preview.AppendRun({"Title\r\n", true, report::kRed});
        preview.AppendRun({"Value :-7", false, report::kBlack});
        // The accessible interface must report a read-only document named after the preview, whose
        // text the reader can fetch and select.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&preview);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Document);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Zorvane Report"));
        QVERIFY(spoken->state().readOnly);
        QVERIFY(!spoken->state().editable);
        QAccessibleTextInterface* read = spoken->textInterface();
        QVERIFY(read);
        QCOMPARE(read->text(0, read->characterCount()), QStringLiteral("Title\nValue :-7"));
        // The newline counts as one character in "Title\nValue :-7", so offsets 6 to 11 select
        // "Value".
        read->setSelection(0, 6, 11);
        QCOMPARE(read->selectionCount(), 1);
        QCOMPARE(preview.textCursor().selectedText(), QStringLiteral("Value"));
    }

    // A right click opens nothing and a left click opens the link's http address. Turning links
    // off afterwards empties Links(), and a further left click adds no address, so the count stays
    // 1.
    void onlyALeftClickOpensALinkAndOnlyWhileLinksAreOn() {
        FakePlatform platform;
        ReportPreview preview(platform, nullptr);
        preview.resize(400, 200);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.AppendRun({"Go to www.harlowen.example now", false, report::kBlack});
        // Links are turned on only after the text is in, so switching them on also covers text
        // already shown.
        preview.SetLinksEnabled(true);
        QTextCursor onLink = preview.document()->find(QStringLiteral("harlowen"));
        // With the selection cleared, cursorRect gives a point inside the word and not the span of
        // the whole match.
        onLink.clearSelection();
        const QPoint where = preview.cursorRect(onLink).center();

        QTest::mouseClick(preview.viewport(), Qt::RightButton, {}, where);
        QVERIFY(platform.openedAddresses.isEmpty());
        QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(platform.openedAddresses, QList<QUrl>{QUrl("http://www.harlowen.example")});

        preview.SetLinksEnabled(false);
        QVERIFY(preview.Links().isEmpty());
        QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(platform.openedAddresses.size(), 1);
    }
};

QTEST_MAIN(ReportPreviewTest)
#include "test_report_preview.moc"
