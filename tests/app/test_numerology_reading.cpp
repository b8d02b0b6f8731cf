// The Vidozedu Voravidozu reading through its three windows: the input window with its
// lists, key filter and checks, the six tabs of the result window, Back and Exit, and the
// report window's preview, Save and Print.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "app/common/link_label.h"
#include "app/common/report_preview.h"
#include "app/common/web_links.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "common/scramble.h"
#include "numerology/numerology.h"
#include "numerology/numerology_flow.h"
#include "report/reading_reports.h"
#include "report/rtf_writer.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::platform::FileDialogOption;
using sefirune::platform::MessageIcon;
namespace app = sefirune::app;
namespace num = sefirune::numerology;
using app::frmKabbalahNumerologyDisplay;
using app::frmKabbalahNumerologyMain;
using app::frmKabbalahNumerologySave;
using app::ReportPreview;

namespace {

// Drives the numerology reading through its input window, its tabbed result window and its report
// window, using the fake platform so that messages, file dialogs and printer dialogs are recorded
// and answered from queues instead of shown. Each test builds a Suite, opens the input window, and
// either fills it through EnterInput or starts from the JohnSmith fixture, which has already
// produced a result window. Windows are found by object name through Control and by type through
// Suite::Loaded. DeleteUnloadedWindows runs before each test and after each unload, so a window
// that went away is really gone before the next check.
const QString kFirstName = QStringLiteral("Please Enter Your First Name");
// The two name messages double as expected texts in the check table below, where an empty message
// column means the reading is accepted.
const QString kLastName = QStringLiteral("Please Enter Your Last Name");

// The input window's fields: the three name boxes and the six lists.
struct InputFields {
    QLineEdit* first;   // txtFirstName
    QLineEdit* middle;  // txtMiddleName
    QLineEdit* last;    // txtLastName
    QComboBox* day;     // cmbDate
    QComboBox* month;   // cmbMonth
    QComboBox* year;    // cmbYear
    QComboBox* hour;    // cboMHH
    QComboBox* minute;  // cboMMM
    QComboBox* second;  // cboMSS
};
// Looks every field up by its object name; Control is expected to fail the test if a name is
// missing, so a renamed control shows up here first.
InputFields Fields(const frmKabbalahNumerologyMain& input) {
    return {Control<QLineEdit>(input, "txtFirstName"), Control<QLineEdit>(input, "txtMiddleName"),
            Control<QLineEdit>(input, "txtLastName"),  Control<QComboBox>(input, "cmbDate"),
            Control<QComboBox>(input, "cmbMonth"),     Control<QComboBox>(input, "cmbYear"),
            Control<QComboBox>(input, "cboMHH"),       Control<QComboBox>(input, "cboMMM"),
            Control<QComboBox>(input, "cboMSS")};
}

// Sets the fields the way a user would leave them. Minutes and seconds are left alone, so they
// stay on whatever entry they already hold.
void EnterInput(frmKabbalahNumerologyMain& input, const QString& first, const QString& middle,
                const QString& last, int day, const QString& month, int year, int hour = 0) {
    const InputFields fields = Fields(input);
    fields.first->setText(first);
    fields.middle->setText(middle);
    fields.last->setText(last);
    // The day list holds 31 entries starting at 1, so day 1 is index 0 and day 31 is index 30.
    fields.day->setCurrentIndex(day - 1);
    // Month and year are chosen by text, because the year list does not start at zero: 1100
    // entries ending at 2999 put 1980 at index 80.
    fields.month->setCurrentText(month);
    fields.year->setCurrentText(QString::number(year));
    // The hour list runs from 0 to 23, so the hour is its own index; the default 0 is midnight.
    fields.hour->setCurrentIndex(hour);
}

// Copies the entries out so the tests can compare sizes, first and last entries without reaching
// into the model.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Returns the single description box that is shown, or null when none or more than one is shown,
// so a comparison against one expected box also proves that the other five are hidden.
QPlainTextEdit* VisibleBox(const frmKabbalahNumerologyDisplay& display) {
    QPlainTextEdit* shown = nullptr;
    for (auto* box : display.findChildren<QPlainTextEdit*>()) {
        if (box->isHidden()) continue;
        if (shown) return nullptr;  // more than one
        shown = box;
    }
    return shown;
}

// JOHN SMITH, 1 January 1980 at midnight: the reading the tests walk through.
struct JohnSmith {
    // Declared first so it is built before the windows it opens and destroyed after the pointers
    // below are last used.
    Suite suite;
    // Hidden once the result window opens, but still loaded, so it stays usable for Back and for a
    // second reading.
    frmKabbalahNumerologyMain* input;
    frmKabbalahNumerologyDisplay* display;

    // Builds the reading every result and report test starts from: a first and a last name, no
    // middle name, 1 January 1980 at hour 0. It calls GetInterpretation directly rather than
    // clicking, so the checks are assumed to pass.
    JohnSmith() {
        input = suite.Open<frmKabbalahNumerologyMain>();
        EnterInput(*input, QStringLiteral("JOHN"), QString(), QStringLiteral("SMITH"), 1,
                   QStringLiteral("January"), 1980);
        input->GetInterpretation();
        display = suite.Loaded<frmKabbalahNumerologyDisplay>();
    }

    // The result window's Print button opens the report window, which is the one whose type
    // carries the Save name; it returns null if no report window was loaded.
    frmKabbalahNumerologySave* Print() {
        Control<QPushButton>(*display, "cmdPrint")->click();
        return suite.Loaded<frmKabbalahNumerologySave>();
    }
};

// The text a PDF holds, as pdftotext reads it.
QString PdfText(const QString& pdf) {
    // Runs pdftotext with the layout option and writes the text to standard output, which is read
    // back as UTF-8.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A timeout gives an empty string, so the later contains checks fail instead of the test
    // hanging.
    if (!reader.waitForFinished(20000)) return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

class NumerologyReadingTest : public QObject {
    Q_OBJECT
  private slots:
    // Clears windows that earlier tests left unloaded, so Loaded never finds a window from a
    // previous test.
    void init() { DeleteUnloadedWindows(); }

    void inputWindowCarriesItsFieldsListsAndMenus() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahNumerologyMain>();
        QVERIFY(input);
        QCOMPARE(input->windowTitle(), QStringLiteral("Zorvane Vidozedu Voravidozu"));
        QCOMPARE(Control<QGroupBox>(*input, "fraName")->title(),
                 QStringLiteral("Please Fill In The Below Details"));
        QCOMPARE(Control<QGroupBox>(*input, "fraBirthDay")->title(),
                 QStringLiteral("Your Birth Details"));
        const InputFields fields = Fields(*input);
        // Each name box must have a label that is its buddy and shows the caption, and the same
        // caption as its accessible name. The leading space in the last-name caption is matched as
        // it stands.
        const QList<std::pair<QWidget*, QString>> named = {{fields.first, "First Name"},
                                                           {fields.middle, "Middle Name"},
                                                           {fields.last, " Last Name"}};
        for (const auto& [field, caption] : named) {
            bool labelled = false;
            for (const QLabel* label : input->findChildren<QLabel*>()) {
                if (label->buddy() == field && label->text() == caption) labelled = true;
            }
            QVERIFY2(labelled, qPrintable(caption));
            QCOMPARE(field->accessibleName(), caption);
        }
        QStringList texts;
        for (const QLabel* label : input->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Your Date of Birth")));
        QVERIFY(texts.contains(QStringLiteral("Your Time of Birth")));
        QVERIFY(input->findChild<app::LinkLabel*>(QStringLiteral("Label61")));
        QCOMPARE(Control<app::LinkLabel>(*input, "Label6")->text(),
                 QLatin1String(app::kHomeBusinessText));

        // The lists, each on its first entry.
        QCOMPARE(Items(fields.day).size(), 31);
        QCOMPARE(Items(fields.month).first(), QStringLiteral("January"));
        QCOMPARE(Items(fields.month).last(), QStringLiteral("December"));
        QCOMPARE(Items(fields.year).size(), 1100);
        QCOMPARE(Items(fields.year).last(), QStringLiteral("2999"));
        QCOMPARE(Items(fields.hour).size(), 24);
        QCOMPARE(Items(fields.hour).last(), QStringLiteral("23"));
        QCOMPARE(Items(fields.minute).size(), 60);
        QCOMPARE(Items(fields.second).last(), QStringLiteral("59"));
        // Every list starts on its first entry, cannot be typed into, and has an accessible name
        // for screen readers.
        for (const QComboBox* list :
             {fields.day, fields.month, fields.year, fields.hour, fields.minute, fields.second}) {
            QCOMPARE(list->currentIndex(), 0);
            QVERIFY(!list->isEditable());
            QVERIFY(!list->accessibleName().isEmpty());
        }
        auto* next = Control<QPushButton>(*input, "cmdNext");
        QCOMPARE(next->text(), QStringLiteral("&Get My Interpretation"));
        QCOMPARE(next->accessibleName(), QStringLiteral("Get My Interpretation"));

        // The input window's menus are the ones the main window's menu bar shows while the input
        // window is active.
        const QList<QAction*> menus = input->MenuActions();
        QCOMPARE(ActionTexts(menus),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online", "Peop&le"}));
        QCOMPARE(ActionTexts(menus[0]->menu()->actions()),
                 (QStringList{"Get My &Interpretation", "E&xit"}));
        QCOMPARE(ActionTexts(menus[1]->menu()->actions()),
                 (QStringList{"&Online Help", "&Visit Us Online", "-", "&Check for Software Update",
                              "-", "&About Software"}));
        QCOMPARE(suite.mdi->menuBar()->actions(), menus);
        // Placed by the load rule: centred on the screen's width, at the top.
        QCOMPARE(input->y(), 0);
        // The load rule centres the window on the fake screen's width. For example, a 1024-pixel
        // screen and a 600-pixel window give x = (1024 - 600) / 2 = 212.
        QCOMPARE(input->x(), (suite.platform.screen.pixels.width() - input->width()) / 2);
    }

    void theUpdateQuestionComesBeforeTheListsAreFilled() {
        Suite suite;
        // Stores a reminder dated 30 days before the fake clock's now, with both the value name
        // and the date scrambled as the application reads them. The window then asks the update
        // question once while loading.
        suite.platform.WriteSetting(
            QLatin1String(app::kReminderSection),
            QByteArray::fromStdString(sefirune::ScrambleText(app::kReminderValueName)),
            QByteArray::fromStdString(sefirune::ScrambleText(
                suite.platform.now.addDays(-30).toString(Qt::ISODate).toStdString())));
        // Answering No lets loading go on without opening anything.
        suite.platform.questionAnswers.push_back(sefirune::platform::MessageAnswer::No);
        // Starts at -1 so a question that was never asked fails the test instead of passing as an
        // empty list.
        int listEntriesDuringQuestion = -1;
        suite.platform.duringMessage = [&](const sefirune::platform::RecordedMessage& message) {
            auto* input = qobject_cast<frmKabbalahNumerologyMain*>(message.owner);
            // Only the message owned by the input window counts, and the year list's size is read
            // while the question is open.
            if (input) listEntriesDuringQuestion = Control<QComboBox>(*input, "cmbYear")->count();
        };
        auto* input = suite.Open<frmKabbalahNumerologyMain>();
        QCOMPARE(suite.platform.messages.size(), 1);
        QCOMPARE(suite.platform.messages[0].text, QLatin1String(app::kUpdateQuestion));
        // The lists are still empty while the question is asked and are filled only after it is
        // answered.
        QCOMPARE(listEntriesDuringQuestion, 0);
        QCOMPARE(Control<QComboBox>(*input, "cmbYear")->count(), 1100);
        QVERIFY(input->isVisible());
    }

    void keysTypedIntoTheNamesAreFiltered() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahNumerologyMain>();
        const InputFields fields = Fields(*input);
        for (QLineEdit* box : {fields.first, fields.middle, fields.last}) {
            const qsizetype before = suite.platform.messages.size();
            // Lower-case letters become upper case and the space is kept, so "az b" reads "AZ B".
            QTest::keyClicks(box, QStringLiteral("az b"));
            QCOMPARE(box->text(), QStringLiteral("AZ B"));
            // A digit is refused: the text is unchanged and exactly one Information message is
            // added for that box.
            QTest::keyClicks(box, QStringLiteral("1"));
            QCOMPARE(box->text(), QStringLiteral("AZ B"));
            QCOMPARE(suite.platform.messages.size(), before + 1);
            QCOMPARE(suite.platform.messages.last().text,
                     QStringLiteral("Please Enter Only Alphabet"));
            QCOMPARE(suite.platform.messages.last().icon, MessageIcon::Information);
        }
    }

    // Each row names the one message expected, if any, and the box that takes the focus. The first
    // two rows carry an impossible date as well, which shows that the name checks come before the
    // date check and that only the first failing check speaks.
    void checksComeInTheirOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<QString>("focus");    // the box that takes the focus, if any

        QTest::newRow("no first name, no last name")
            << ""
            << "" << 31 << "November" << 1901 << kFirstName << "txtFirstName";
        QTest::newRow("no last name, bad date")
            << "JOHN"
            << "" << 31 << "November" << 1901 << kLastName << "txtLastName";
        // A first name made only of spaces passes the name check.
        QTest::newRow("blank-only first name") << "   "
                                               << "SMITH" << 1 << "January" << 1980 << ""
                                               << "";
        // 29 February is accepted for 1900 and 2000 and refused for 1901; 30 February and 31
        // November are refused, and 31 December is accepted up to the last year in the list.
        QTest::newRow("29 February 1900") << "JOHN"
                                          << "SMITH" << 29 << "February" << 1900 << ""
                                          << "";
        QTest::newRow("29 February 2000") << "JOHN"
                                          << "SMITH" << 29 << "February" << 2000 << ""
                                          << "";
        QTest::newRow("29 February 1901")
            << "JOHN"
            << "SMITH" << 29 << "February" << 1901 << kDateOrMonth << "";
        QTest::newRow("30 February 2000")
            << "JOHN"
            << "SMITH" << 30 << "February" << 2000 << kDateOrMonth << "";
        QTest::newRow("31 November")
            << "JOHN"
            << "SMITH" << 31 << "November" << 1980 << kDateOrMonthSpaced << "";
        QTest::newRow("31 December") << "JOHN"
                                     << "SMITH" << 31 << "December" << 1980 << ""
                                     << "";
        QTest::newRow("31 December 2999") << "JOHN"
                                          << "SMITH" << 31 << "December" << 2999 << ""
                                          << "";
    }

    void checksComeInTheirOrder() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Suite suite;
        auto* input = suite.Open<frmKabbalahNumerologyMain>();
        EnterInput(*input, first, QString(), last, day, month, year);
        // The year list takes the focus first and a programmatic click does not move it. A date
        // failure therefore leaves the focus on cmbYear, while a name failure moves it to that
        // name's box.
        Control<QComboBox>(*input, "cmbYear")->setFocus();
        Control<QPushButton>(*input, "cmdNext")->click();

        // An accepted reading shows no message, loads the result window and hides the input
        // window.
        if (message.isEmpty()) {
            QVERIFY(suite.platform.messages.isEmpty());
            QVERIFY(suite.Loaded<frmKabbalahNumerologyDisplay>());
            QVERIFY(input->isHidden());
            return;
        }
        QCOMPARE(suite.platform.MessageTexts(), QStringList{message});
        QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Information);
        QVERIFY(!suite.Loaded<frmKabbalahNumerologyDisplay>());
        QVERIFY(input->isVisible());
        // A refused reading keeps what the user typed.
        QCOMPARE(Control<QLineEdit>(*input, "txtFirstName")->text(), first);
        QCOMPARE(input->focusWidget()->objectName(), focus.isEmpty() ? "cmbYear" : focus);
    }

    void johnSmithShowsHisNumbersOnTheRightTabs() {
        JohnSmith reading;
        auto* display = reading.display;
        QVERIFY(display);
        QVERIFY(display->isVisible());
        QVERIFY(reading.input->isHidden());
        QCOMPARE(reading.suite.mdi->menuBar()->actions(), display->MenuActions());
        QCOMPARE(display->windowTitle(), QStringLiteral("Zorvane Vidozedu Voravidozu"));
        QCOMPARE(Control<QLabel>(*display, "lblHeading")->text(),
                 QStringLiteral("Zorvane Vidozedu Voravidozu Interpretation"));

        // The tab captions and, for each tab, the caption line shown above the box. The two spaces
        // before each number are part of the caption.
        const QStringList tabs = {"Lucky Number",           "Lucky Color",
                                  "Money Number",           "First Health Indication",
                                  "First Health Influence", "Second Health Indication"};
        const QStringList lines = {"Lucky Number is  9",
                                   "Lucky Color is  Dazzling White",
                                   "Money Number is  5",
                                   "First Health Indication Number is  12",
                                   "First Health Influence Number is  12",
                                   "Second Health Indication Number is  5"};
        QList<QPlainTextEdit*> boxes;
        for (const char* name : {"txtDescriptionLuckyNo", "txtDescriptionLuckyColor",
                                 "txtDescriptionMoneyNo", "txtDescriptionFHIndication",
                                 "txtDescriptionFHInfluence", "txtDescriptionSHIndication"}) {
            boxes << Control<QPlainTextEdit>(*display, name);
        }
        auto* tabBar = Control<QTabBar>(*display, "TScript");
        QCOMPARE(tabBar->count(), 6);
        QCOMPARE(tabBar->currentIndex(), 0);
        // The expected values come from the numerology library itself, so the window is checked
        // against the same computation rather than against numbers copied into the test.
        const num::NumerologyResult expected =
            num::ComputeNumerology({"JOHN", "", "SMITH", 1, "January", 1980, 0});
        const num::Descriptions descriptions = num::DescribeResult(expected);
        for (int tab = 0; tab < 6; ++tab) {
            QCOMPARE(tabBar->tabText(tab), tabs[tab]);
            // Changing the tab swaps the caption and shows only that tab's box.
            tabBar->setCurrentIndex(tab);
            QCOMPARE(Control<QLabel>(*display, "lblCaption")->text(), lines[tab]);
            QCOMPARE(VisibleBox(*display), boxes[tab]);
            QString description =
                QString::fromStdString(descriptions[static_cast<std::size_t>(tab)]);
            // The descriptions carry CRLF line ends and the boxes hold LF ones, so the expected
            // text is converted before comparing.
            description.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            QCOMPARE(boxes[tab]->toPlainText(), description);
            QVERIFY(boxes[tab]->isReadOnly());
        }
        QCOMPARE(display->Result(), expected);
    }

    void minutesAndSecondsChangeNothing() {
        JohnSmith reading;
        // Hour 0 with minute and second both on entry 0 is the baseline.
        const num::NumerologyResult atMidnight = reading.display->Result();
        reading.display->Back();
        EnterInput(*reading.input, QStringLiteral("JOHN"), QString(), QStringLiteral("SMITH"), 1,
                   QStringLiteral("January"), 1980);
        const InputFields fields = Fields(*reading.input);
        // Minute 59 and second 30 are set before the second reading; the result must equal the
        // midnight one.
        fields.minute->setCurrentIndex(59);
        fields.second->setCurrentIndex(30);
        reading.input->GetInterpretation();
        QCOMPARE(reading.suite.Loaded<frmKabbalahNumerologyDisplay>()->Result(), atMidnight);
    }

    void resultWindowMenus() {
        JohnSmith reading;
        const QList<QAction*> menus = reading.display->MenuActions();
        // The result window adds a Working menu to the input window's menus, and it holds only the
        // entry that shows how the reading was worked out.
        QCOMPARE(ActionTexts(menus), (QStringList{"&File", "&Help", "&Donate", "Make Money &Online",
                                                  "&Working", "Peop&le"}));
        // Numerology has no picture to share.
        QCOMPARE(ActionTexts(menus[4]->menu()->actions()), QStringList{"How It Was Worked Out"});
        QCOMPARE(ActionTexts(menus[0]->menu()->actions()), (QStringList{"Print", "&Back", "Exit"}));
        QCOMPARE(ActionTexts(menus[1]->menu()->actions())[3],
                 QStringLiteral("&Check for Software Update"));
        QCOMPARE(Control<app::LinkLabel>(*reading.display, "Label2")->text(),
                 QLatin1String(app::kHomeBusinessText));
        QVERIFY(reading.display->findChild<app::LinkLabel*>(QStringLiteral("Label61")));
    }

    void backEmptiesTheNamesAndANewReadingOpensOnTheFirstTab() {
        JohnSmith reading;
        // The hour and the tab are changed before Back, to see which of them survive.
        Control<QComboBox>(*reading.input, "cboMHH")->setCurrentIndex(5);
        Control<QTabBar>(*reading.display, "TScript")->setCurrentIndex(3);
        Control<QAction>(*reading.display, "mnuFileBack")->trigger();
        DeleteUnloadedWindows();

        auto* input = reading.input;
        QVERIFY(!reading.suite.Loaded<frmKabbalahNumerologyDisplay>());
        QVERIFY(input->isVisible());
        QCOMPARE(reading.suite.Area()->activeSubWindow(), input);
        // Back returns to the input window, not to the start panel.
        QVERIFY(!reading.suite.mdi->IsStartPanelVisible());
        const InputFields fields = Fields(*input);
        // Back empties the three names but keeps the date and time lists as they were, here year
        // 1980 and hour 5.
        for (const QLineEdit* box : {fields.first, fields.middle, fields.last}) {
            QVERIFY(box->text().isEmpty());
        }
        QCOMPARE(fields.year->currentText(), QStringLiteral("1980"));
        QCOMPARE(fields.hour->currentText(), QStringLiteral("5"));

        fields.first->setText(QStringLiteral("ANNA"));
        fields.last->setText(QStringLiteral("SMITH"));
        // The new reading must open on the first tab even though the old one was left on tab 3,
        // and the hour kept from before goes into its result.
        Control<QAction>(*input, "mnuGetInterpretation")->trigger();
        auto* fresh = reading.suite.Loaded<frmKabbalahNumerologyDisplay>();
        QVERIFY(fresh);
        QCOMPARE(Control<QTabBar>(*fresh, "TScript")->currentIndex(), 0);
        QCOMPARE(VisibleBox(*fresh), Control<QPlainTextEdit>(*fresh, "txtDescriptionLuckyNo"));
        QCOMPARE(fresh->Result(),
                 num::ComputeNumerology({"ANNA", "", "SMITH", 1, "January", 1980, 5}));
    }

    void exitsUnloadTheirWindowAndBringTheStartPanel() {
        JohnSmith reading;
        // The result window's Exit unloads it and shows the start panel, while the hidden input
        // window stays loaded.
        Control<QAction>(*reading.display, "mnuFileExit")->trigger();
        DeleteUnloadedWindows();
        QVERIFY(!reading.suite.Loaded<frmKabbalahNumerologyDisplay>());
        QVERIFY(reading.suite.mdi->IsStartPanelVisible());
        QVERIFY(
            reading.suite.Loaded<frmKabbalahNumerologyMain>());  // hidden, until the next reading

        // Opening the reading again reuses that hidden input window; its own Exit unloads it as
        // well.
        auto* input = reading.suite.Open<frmKabbalahNumerologyMain>();
        Control<QAction>(*input, "mnuFileExit")->trigger();
        DeleteUnloadedWindows();
        QVERIFY(!reading.suite.Loaded<frmKabbalahNumerologyMain>());
        QVERIFY(reading.suite.mdi->IsStartPanelVisible());
    }

    void theReportHoldsTheRunsOfTheReading() {
        JohnSmith reading;
        auto* report = reading.Print();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        // Printing hides the result window while the report window is shown.
        QVERIFY(reading.display->isHidden());
        QCOMPARE(report->windowTitle(), QStringLiteral("Zorvane Vidozedu Voravidozu"));
        QCOMPARE(report->y(), 0);
        // A report window has no menus: the main window's own stand while it is active.
        QVERIFY(report->MenuActions().isEmpty());
        QCOMPARE(ActionTexts(reading.suite.mdi->menuBar()->actions())[0], QStringLiteral("&File"));
        // With no menus of its own, the report window leaves the main window's menus in the bar
        // instead of the result window's.
        QVERIFY(reading.suite.mdi->menuBar()->actions() != reading.display->MenuActions());
        QCOMPARE(Control<QPushButton>(*report, "cmdSave")->text(), QStringLiteral("&Save"));
        QCOMPARE(Control<QPushButton>(*report, "cmdPrint")->text(), QStringLiteral("&Print"));
        QCOMPARE(Control<QLabel>(*report, "Label14")->text(),
                 QStringLiteral("The Most Popular Online Mystic Discussion Forum"));
        QVERIFY(Control<QLabel>(*report, "Label1")
                    ->text()
                    .startsWith(QStringLiteral("Click here to visit ")));
        QCOMPARE(Control<app::LinkLabel>(*report, "Label7")->text(),
                 QLatin1String(app::kHomeBusinessText));

        const num::NumerologyResult result = reading.display->Result();
        const auto expected =
            sefirune::report::BuildNumerologyReport(result, num::DescribeResult(result));
        // The report is built from the result and its descriptions: 13 runs, equal to those
        // BuildNumerologyReport makes.
        QCOMPARE(report->Runs().size(), std::size_t{13});
        QVERIFY(report->Runs() == expected);
        // The preview shows ReportText of the same runs; the start is checked by hand as well,
        // with 28 spaces before the title line.
        QString text = QString::fromStdString(sefirune::report::ReportText(expected, true));
        auto* preview = Control<ReportPreview>(*report, "RTB");
        QCOMPARE(preview->toPlainText(), text);
        QVERIFY(preview->toPlainText().startsWith(
            QString(28, QLatin1Char(' ')) +
            QStringLiteral(
                "Zorvane Free Vidozedu Voravidozu Interpretation\n\nLucky Number :-9\n")));

        // Each run's bold and colour in the preview.
        const auto formatAt = [&](const QString& piece) {
            // Finds the first occurrence of the piece and reads the character format at the found
            // cursor.
            QTextCursor cursor = preview->document()->find(piece);
            return cursor.charFormat();
        };
        const QTextCharFormat title = formatAt(QStringLiteral("Zorvane Free"));
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        // The title is bold red, values are bold navy (0, 0, 128), and the plain sentences are
        // normal black.
        QCOMPARE(title.foreground().color(), QColor(255, 0, 0));
        const QTextCharFormat value = formatAt(QStringLiteral("Money Number :-5"));
        QCOMPARE(value.fontWeight(), int(QFont::Bold));
        QCOMPARE(value.foreground().color(), QColor(0, 0, 128));
        const QTextCharFormat sentence =
            formatAt(QStringLiteral("This number can be used to your benefit"));
        QCOMPARE(sentence.fontWeight(), int(QFont::Normal));
        QCOMPARE(sentence.foreground().color(), QColor(0, 0, 0));
    }

    void theResultWindowKeepsTheReadingAndTheReportTakesItsTextsFromIt() {
        JohnSmith reading;
        const auto outcome =
            num::ReadNumerology({"JOHN", "", "SMITH", sefirune::DateSelection{0, 0, 1980}, 0});
        const num::NumerologyReadingValue* expected = sefirune::ReadingOf(outcome);
        QVERIFY(expected);
        const num::NumerologyReadingValue& shown = reading.display->ShownReading();
        QCOMPARE(shown.input.firstName, std::string("JOHN"));
        QCOMPARE(shown.input.lastName, std::string("SMITH"));
        QCOMPARE(shown.input.year, 1980);
        QVERIFY(shown.result == expected->result);
        QVERIFY(shown.descriptions == expected->descriptions);

        // What a box happens to hold is not the reading: the report is made from the reading.
        Control<app::DescriptionBox>(*reading.display, "txtDescriptionMoneyNo")
            ->SetText(QStringLiteral("changed\nlines"));
        auto* report = reading.Print();
        QVERIFY(report);
        QVERIFY(report->Runs() ==
                sefirune::report::BuildNumerologyReport(expected->result, expected->descriptions));
    }

    void closingTheReportBringsTheResultBackAsItWas() {
        JohnSmith reading;
        // Tab 2 is the money number tab.
        Control<QTabBar>(*reading.display, "TScript")->setCurrentIndex(2);
        auto* report = reading.Print();
        // Closing the report brings back the result window on the same tab and with the same
        // caption, and puts its menus back in the bar.
        report->close();
        DeleteUnloadedWindows();
        QVERIFY(!reading.suite.Loaded<frmKabbalahNumerologySave>());
        QVERIFY(reading.display->isVisible());
        QCOMPARE(reading.suite.Area()->activeSubWindow(), reading.display);
        QCOMPARE(Control<QTabBar>(*reading.display, "TScript")->currentIndex(), 2);
        QCOMPARE(Control<QLabel>(*reading.display, "lblCaption")->text(),
                 QStringLiteral("Money Number is  5"));
        QCOMPARE(reading.suite.mdi->menuBar()->actions(), reading.display->MenuActions());
        QVERIFY(!reading.suite.mdi->IsStartPanelVisible());
    }

    void saveWritesTheReportAsRichTextThatAReaderReadsBack() {
        JohnSmith reading;
        auto* report = reading.Print();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("john.rtf"));
        // The next file dialog answers with this path.
        reading.suite.platform.saveFileAnswers.push_back(path);
        Control<QPushButton>(*report, "cmdSave")->click();

        // One save makes exactly one file request, with the title, the filter and the default
        // extension, and it asks for overwrite prompting and for the read-only box to be hidden.
        QCOMPARE(reading.suite.platform.fileRequests.size(), 1);
        const auto& request = reading.suite.platform.fileRequests[0];
        QCOMPARE(request.title, QStringLiteral("Zorvane Sefirune"));
        QCOMPARE(request.filter, QStringLiteral("Rich Text Format (*.rtf)"));
        QCOMPARE(request.defaultExtension, QStringLiteral("rtf"));
        QVERIFY(request.options.testFlag(FileDialogOption::OverwritePrompt));
        QVERIFY(request.options.testFlag(FileDialogOption::HideReadOnly));
        QVERIFY(reading.suite.platform.messages.isEmpty());

        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The file holds exactly the bytes WriteRtf makes from the report's runs.
        QCOMPARE(bytes, QByteArray::fromStdString(sefirune::report::WriteRtf(report->Runs())));

        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        // The byte comparison above runs even when unrtf is missing; only the read-back part is
        // skipped.
        if (unrtf.isEmpty()) QSKIP("unrtf is not installed");
        QProcess reader;
        reader.start(unrtf, {QStringLiteral("--html"), path});
        QVERIFY(reader.waitForFinished(20000));
        const QString html = QString::fromUtf8(reader.readAllStandardOutput()).toLower();
        QVERIFY(html.contains(QStringLiteral("zorvane free vidozedu voravidozu interpretation")));
        QVERIFY(html.contains(QStringLiteral("lucky number :-9")));
        QVERIFY(html.contains(QStringLiteral("dazzling white")));
        QVERIFY(html.contains(QStringLiteral("<b>")));
        // These colours match the red title and the navy values seen in the preview.
        QVERIFY(html.contains(QStringLiteral("#ff0000")));
        QVERIFY(html.contains(QStringLiteral("#000080")));
    }

    void aFailedSaveSaysWhyAndACancelledOneSaysNothing() {
        JohnSmith reading;
        auto* report = reading.Print();
        QTemporaryDir dir;
        const QString keep = dir.filePath(QStringLiteral("keep.rtf"));
        {
            QFile file(keep);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier report");
        }
        // Owner and group may only read, so a later save over this file is refused.
        QVERIFY(QFile::setPermissions(keep, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/x.rtf"));
        // Three queued answers for three clicks: cancel, a path inside folders that do not exist,
        // and the read-only file.
        reading.suite.platform.saveFileAnswers = {std::nullopt, missingFolder, keep};

        auto* save = Control<QPushButton>(*report, "cmdSave");
        save->click();  // cancelled
        // Cancelling shows no message.
        QVERIFY(reading.suite.platform.messages.isEmpty());

        save->click();
        QCOMPARE(reading.suite.platform.messages.size(), 1);
        // A failed save shows one Critical message that starts with the path, followed by the
        // reason, and creates no folders.
        QVERIFY(reading.suite.platform.messages[0].text.startsWith(
            QStringLiteral("Could not save ") + missingFolder + QStringLiteral(": ")));
        QCOMPARE(reading.suite.platform.messages[0].icon, MessageIcon::Critical);
        QVERIFY(!QFile::exists(missingFolder));

        save->click();
        QCOMPARE(reading.suite.platform.messages.size(), 2);
        // Writing over the read-only file reports the reason as Permission denied.
        QCOMPARE(reading.suite.platform.messages[1].text,
                 QStringLiteral("Could not save ") + keep + QStringLiteral(": Permission denied"));
        QFile file(keep);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier content survives and no other file is left in the folder, so a refused save
        // leaves nothing half-written behind.
        QCOMPARE(file.readAll(), QByteArray("earlier report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.rtf"});
    }

    void printPrintsTheSelectionOrTheWholeReport() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        JohnSmith reading;
        auto* report = reading.Print();
        QTemporaryDir dir;
        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        const QString part = dir.filePath(QStringLiteral("part.pdf"));
        using Choice = sefirune::platform::FakePlatform::PrinterChoice;
        auto& platform = reading.suite.platform;

        auto* print = Control<QPushButton>(*report, "cmdPrint");
        // Cancelling the printer dialog prints nothing; the false shows that no selection was
        // offered while none existed.
        platform.printerAnswers.push_back(std::nullopt);
        print->click();
        QCOMPARE(platform.printerSelectionOffered, QList<bool>{false});

        // Printing all pages to a PDF file lets the text be read back with pdftotext.
        platform.printerAnswers.push_back(Choice{QPrinter::AllPages, whole});
        print->click();
        const QString wholeText = PdfText(whole);
        QVERIFY(
            wholeText.contains(QStringLiteral("Zorvane Free Vidozedu Voravidozu Interpretation")));
        QVERIFY(wholeText.contains(QStringLiteral("Lucky Number :-9")));
        QVERIFY(wholeText.contains(QStringLiteral("Second Health Indication :-5")));

        auto* preview = Control<ReportPreview>(*report, "RTB");
        // Selecting the value text in the preview makes the next dialog offer Selection, which the
        // third entry of the offered list shows.
        preview->setTextCursor(preview->document()->find(QStringLiteral("Money Number :-5")));
        platform.printerAnswers.push_back(Choice{QPrinter::Selection, part});
        print->click();
        QCOMPARE(platform.printerSelectionOffered, (QList<bool>{false, false, true}));
        // Only the selection, and the page number the printout carries.
        const QString partText = PdfText(part).simplified();
        QVERIFY2(partText.startsWith(QStringLiteral("Money Number :-5")), qPrintable(partText));
        // Nothing before the selection, neither the title nor the lucky lines, appears in the
        // partial printout.
        QVERIFY(!partText.contains(QStringLiteral("Lucky")));
        QVERIFY(!partText.contains(QStringLiteral("Zorvane")));
        QVERIFY(platform.messages.isEmpty());
    }
};

QTEST_MAIN(NumerologyReadingTest)
#include "test_numerology_reading.moc"
