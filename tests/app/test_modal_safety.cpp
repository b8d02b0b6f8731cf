// While a message box, a file or printer dialog or About is open, the controls behind it can
// still be pressed by a screen reader or an automation tool. Every such action is ignored:
// nothing behind a modal window is unloaded, opened or closed, so the window that opened it
// is still there when it returns.
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "app/common/link_label.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "test_support.h"

using namespace sefirune::test;
namespace app = sefirune::app;
using app::frmKabbalahNumerologyDisplay;
using app::frmKabbalahNumerologyMain;
using app::frmKabbalahNumerologySave;

namespace {

// Everything a user could press to make the windows behind the modal one go.
void PressEverythingBehind(Suite& suite, app::ReadingWindow& window) {
    for (auto* button : window.findChildren<QPushButton*>()) button->click();
    for (auto* link : window.findChildren<app::LinkLabel*>()) {
        QTest::keyClick(link, Qt::Key_Return);
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    for (QAction* entry : window.MenuActions()) {
        if (!entry->menu()) {
            entry->trigger();
            continue;
        }
        for (QAction* item : entry->menu()->actions()) item->trigger();
    }
    window.Unload();
    for (int i = 0; i < static_cast<int>(sefirune::kReadingCount); ++i) {
        ReadingButton(*suite.mdi, i)->click();
    }
    suite.mdi->OpenReading(app::Reading::Numerology);
    Control<QPushButton>(*suite.mdi, "cmdMdiExit")->click();
    suite.mdi->close();
}

}  // namespace

class ModalSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { DeleteUnloadedWindows(); }

    // The reported crash: Exit pressed on the rune input window under its own message.
    void theRuneInputWindowOutlivesItsOwnMessage() {
        Suite suite;
        auto* input = suite.OpenRunes();
        bool pressed = false;
        suite.platform.duringMessage = [&](const sefirune::platform::RecordedMessage&) {
            if (pressed) return;
            pressed = true;
            PressEverythingBehind(suite, *input);
        };
        // No name: "Please Enter  Your Name !"
        Control<QPushButton>(*input, "cmdKabbalahRunes")->click();
        DeleteUnloadedWindows();

        QVERIFY(pressed);
        QCOMPARE(suite.platform.MessageTexts(), QStringList{"Please Enter  Your Name !"});
        QCOMPARE(suite.Loaded<app::frmKabbalahRuneMain>(), input);
        QVERIFY(input->isVisible());
        QVERIFY(!suite.Loaded<frmKabbalahNumerologyMain>());
        QVERIFY(suite.mdi->isVisible());
        QVERIFY(suite.platform.openedAddresses.isEmpty());
        QCOMPARE(suite.platform.unscriptedAnswers, 0);
        // Once the message is gone, the same button works again.
        Control<QPushButton>(*input, "cmdExit")->click();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<app::frmKabbalahRuneMain>());
    }

    void theReportWindowOutlivesItsSaveAndPrintDialogs() {
        Suite suite;
        auto* report = OpenNumerologyReport(suite);
        QVERIFY(report);
        auto* display = suite.Loaded<frmKabbalahNumerologyDisplay>();
        int pressedTimes = 0;
        suite.platform.duringFileDialog = [&](const sefirune::platform::FileDialogRequest&) {
            ++pressedTimes;
            PressEverythingBehind(suite, *report);
            PressEverythingBehind(suite, *display);
        };
        suite.platform.duringPrinterDialog = [&] {
            ++pressedTimes;
            PressEverythingBehind(suite, *report);
        };
        suite.platform.saveFileAnswers.push_back(std::nullopt);
        suite.platform.printerAnswers.push_back(std::nullopt);
        Control<QPushButton>(*report, "cmdSave")->click();
        Control<QPushButton>(*report, "cmdPrint")->click();
        DeleteUnloadedWindows();

        QCOMPARE(pressedTimes, 2);
        QCOMPARE(suite.Loaded<frmKabbalahNumerologySave>(), report);
        QCOMPARE(suite.Loaded<frmKabbalahNumerologyDisplay>(), display);
        QVERIFY(report->isVisible());
        QVERIFY(display->isHidden());
        QVERIFY(suite.platform.messages.isEmpty());
        // The dialogs opened once each: the presses behind them asked for nothing more.
        QCOMPARE(suite.platform.fileRequests.size(), 1);
        QCOMPARE(suite.platform.printerSelectionOffered.size(), 1);
    }

    void nothingBehindAboutGoesWhileItIsOpen() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahNumerologyMain>();
        QAction* about = input->findChild<QAction*>(QStringLiteral("mnuAbout"));
        QVERIFY(about);
        bool answered = false;
        WhenModalOpens([&](QWidget* modal) {
            answered = true;
            PressEverythingBehind(suite, *input);
            static_cast<QDialog*>(modal)->reject();
        });
        about->trigger();
        DeleteUnloadedWindows();

        QVERIFY(answered);
        QCOMPARE(suite.Loaded<frmKabbalahNumerologyMain>(), input);
        QVERIFY(input->isVisible());
        QVERIFY(suite.platform.messages.isEmpty());
        QVERIFY(!suite.platform.IsModalOpen());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(ModalSafetyTest)
#include "test_modal_safety.moc"
