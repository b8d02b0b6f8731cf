// The Dadidedo Duvud reading through its two windows: names and captions, the key filter,
// the checks and their order, the reading itself, Enter and Escape, Back and Exit.
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/common/controls.h"
#include "app/common/web_links.h"
#include "app/pictures/pictures.h"
#include "common/scramble.h"
#include "platform/qtcore/text.h"
#include "runes/runes.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::ToQString;
using sefirune::platform::MessageIcon;
namespace app = sefirune::app;

namespace {

// The information message shown when a key is refused in the name box.
const QString kRefusal = QStringLiteral("Please Enter Only Alphabet !");

}  // namespace

class RuneReadingTest : public QObject {
    Q_OBJECT
  private slots:
    // Deletes windows an earlier test left unloaded, so they do not turn up in this test's
    // lookups.
    void init() { DeleteUnloadedWindows(); }

    void inputWindowCarriesItsFieldsAndTexts() {
        Suite suite;
        auto* input = suite.OpenRunes();
        QCOMPARE(input->windowTitle(), QStringLiteral("Zorvane Dadidedo Duvud"));
        QCOMPARE(input->objectName(), QStringLiteral("frmKabbalahRuneMain"));
        const QList<std::pair<QString, QString>> fields = {
            {"txtName", "Name"}, {"cboDate", "Date"}, {"cboMonth", "Month"}, {"cboYear", "Year"}};
        // For each field, its accessible name must equal its caption, and a label with that
        // caption must name the field as its buddy.
        for (const auto& [name, caption] : fields) {
            auto* field = input->findChild<QWidget*>(name);
            QVERIFY2(field, qPrintable(name));
            QCOMPARE(field->accessibleName(), caption);
            bool hasBuddyLabel = false;
            for (const QLabel* label : input->findChildren<QLabel*>()) {
                if (label->buddy() == field && label->text() == caption) hasBuddyLabel = true;
            }
            QVERIFY2(hasBuddyLabel, qPrintable(name));
        }
        const DetailFields details = YourDetails(*input);
        // 31 days, and 151 years whose last entry, at index 150, is 2050.
        QCOMPARE(details.day->count(), 31);
        QCOMPARE(details.year->count(), 151);
        QCOMPARE(details.year->itemText(150), QStringLiteral("2050"));
        auto* generate = Control<QPushButton>(*input, "cmdKabbalahRunes");
        QCOMPARE(generate->text(), QStringLiteral("Generate My &Dadidedo Duvud Reading"));
        // The accessible name is the button text without its & mnemonic.
        QCOMPARE(generate->accessibleName(), QStringLiteral("Generate My Dadidedo Duvud Reading"));
        QCOMPARE(Control<QPushButton>(*input, "cmdExit")->text(), QStringLiteral("&Exit"));
        QCOMPARE(Control<QGroupBox>(*input, "fraYourDetails")->title(),
                 QStringLiteral("Your Details"));
        QStringList texts;
        for (const QLabel* label : input->findChildren<QLabel*>()) texts << label->text();
        for (const char* text :
             {"Date Of Birth",
              "Enter Your Name and Date of Birth and Get Your Dadidedo Duvud Reading",
              "Welcome to Zorvane Dadidedo Duvud. This software aims to give you a better idea "
              "about the relationship of your sun sign with the Runes Stones.",
              "Home Business Opportunity. Start your own Internet business and make money "
              "online. Get this software fully branded for your website. Click here for more "
              "details."}) {
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        }
        // Only the start and the end of this label's text are fixed here.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
            return text.startsWith(QLatin1String(
                       "The Most Popular Online Mystic Discussion Board. Best Resource For "
                       "Everything Mystic. Visit ")) &&
                   text.endsWith(QLatin1String(" Now"));
        }));
        const QList<QAction*> menus = input->MenuActions();
        // ActionTexts reads separators as "-"; menus[1] is Help, and menus[3], Make Money Online,
        // starts disabled.
        QCOMPARE(ActionTexts(menus),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online", "Peop&le"}));
        QCOMPARE(ActionTexts(menus[1]->menu()->actions()),
                 (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                              "-", "&About Software"}));
        QVERIFY(!menus[3]->isEnabled());
    }

    // With a reminder date 30 days before the fake clock's now already stored, scrambled under a
    // scrambled name in Settings, opening the window must show no message at all.
    void openingTheRuneReadingAsksNoUpdateQuestion() {
        Suite suite;
        const QByteArray name =
            QByteArray::fromStdString(sefirune::ScrambleText(app::kReminderValueName));
        suite.platform.WriteSetting(
            QStringLiteral("Settings"), name,
            QByteArray::fromStdString(sefirune::ScrambleText(
                suite.platform.now.addDays(-30).toString(Qt::ISODate).toStdString())));
        suite.OpenRunes();
        QVERIFY(suite.platform.messages.isEmpty());
    }

    void keysTypedIntoTheNameAreFiltered() {
        Suite suite;
        auto* input = suite.OpenRunes();
        auto* name = Control<QLineEdit>(*input, "txtName");
        // Lower-case letters come out upper-case and bring no message.
        QTest::keyClicks(name, QStringLiteral("anna"));
        QCOMPARE(name->text(), QStringLiteral("ANNA"));
        QVERIFY(suite.platform.messages.isEmpty());

        // A digit and a hyphen are each refused: the text stays ANNA and each adds one Information
        // message, so two in all.
        for (const QString& refused : {QStringLiteral("1"), QStringLiteral("-")}) {
            QTest::keyClicks(name, refused);
            QCOMPARE(name->text(), QStringLiteral("ANNA"));
            QCOMPARE(suite.platform.messages.last().text, kRefusal);
            QCOMPARE(suite.platform.messages.last().icon, MessageIcon::Information);
        }
        QCOMPARE(suite.platform.messages.size(), 2);
        QCOMPARE(name->maxLength(), 60);
    }

    // 19 January 1985 gives Capricorn and the stone Nauthiz. The result window replaces the input
    // window, becomes active and puts its own menus on the menu bar.
    void readingOf19January1985ShowsNauthiz() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        Control<QPushButton>(*input, "cmdKabbalahRunes")->click();

        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        QVERIFY(display);
        QCOMPARE(display->windowTitle(), QStringLiteral("Zorvane Dadidedo Duvud"));
        QCOMPARE(Control<QLabel>(*display, "lblCorrespondingRuneStone")->text(),
                 QStringLiteral("Nauthiz"));
        QCOMPARE(Control<QLabel>(*display, "lblKeywards")->text(),
                 QStringLiteral("Need, Help, Resistance, Love"));
        QCOMPARE(Control<QLabel>(*display, "lblAlternativeName")->text(),
                 QStringLiteral("Noicz, Naud, Naudr, Nied"));
        QCOMPARE(Control<QLabel>(*display, "lblFavorableColor")->text(), QStringLiteral("Black"));
        QCOMPARE(Control<QLabel>(*display, "lblNordicGod")->text(), QStringLiteral("Nornir,Etins"));
        // The window keeps the reading it shows, with the input it was made from.
        QCOMPARE(display->ShownReading().input,
                 (sefirune::ReadingInput{"ANNA", 19, "January", 1985}));
        QCOMPARE(display->ShownReading().sign->SignName, std::string_view("Capricorn"));
        QCOMPARE(display->ShownReading().stone->Name, std::string_view("Nauthiz"));
        auto* meaning = Control<QPlainTextEdit>(*display, "txtAboutYourRuneStone");
        QCOMPARE(meaning->toPlainText(),
                 QStringLiteral(
                     "This is the 'need' rune. It also is a negative omen. It announces upcoming "
                     "trouble. It may also signify getting something that one wants but doesn't "
                     "need. There may also be some friction in your relationships. But it also "
                     "helps you overcome mental obstacles and come out stronger"));
        QVERIFY(meaning->isReadOnly());
        // The label must show Stone picture 1 unscaled: the picture and the label are both 113 by
        // 151.
        const QImage expected = app::Picture(app::PictureList::Stone, 1).toImage();
        QVERIFY(!expected.isNull());
        auto* stone = Control<QLabel>(*display, "picStone");
        QCOMPARE(stone->pixmap().toImage(), expected);
        QCOMPARE(stone->size(), QSize(113, 151));
        QCOMPARE(expected.size(), QSize(113, 151));

        QVERIFY(!input->isVisible());
        QVERIFY(display->isVisible());
        QCOMPARE(suite.Area()->activeSubWindow(), display);
        QCOMPARE(suite.mdi->menuBar()->actions(), display->MenuActions());
        // Centred across the screen at the top: x = (screen width - window width) / 2, so a 1024
        // wide screen and a 600 wide window give 212.
        QCOMPARE(display->pos(),
                 QPoint((suite.platform.screen.pixels.width() - display->width()) / 2, 0));
    }

    // A screen reader hears which stone the picture shows, and the picture is that stone's.
    void theStonePictureIsDescribedByItsRune_data() {
        // Rows take 19 and 20 January, which fall on different stones, and 30 April.
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("rune");
        QTest::newRow("19 January") << 19 << "January"
                                    << "Nauthiz";
        QTest::newRow("20 January") << 20 << "January"
                                    << "Laguz";
        QTest::newRow("30 April") << 30 << "April"
                                  << "Raidho";
    }
    // The picture's accessible description is the rune and its name is fixed. Exactly one position
    // among the Stone pictures, counted from 1, carries the rune's name, and that picture is the
    // one shown.
    void theStonePictureIsDescribedByItsRune() {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, rune);
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), day, month, 1985);
        input->Proceed();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        QVERIFY(display);
        auto* stone = Control<QLabel>(*display, "picStone");
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(stone);
        QCOMPARE(picture->text(QAccessible::Description), rune);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Rune Stone"));
        int shown = 0;
        for (int position = 1; position <= app::PictureCount(app::PictureList::Stone); ++position) {
            if (app::PictureName(app::PictureList::Stone, position) != rune) continue;
            ++shown;
            QCOMPARE(stone->pixmap().toImage(),
                     app::Picture(app::PictureList::Stone, position).toImage());
        }
        QCOMPARE(shown, 1);
    }

    // Working > "How It Was Worked Out" stands in the result window's place as plain text that
    // ends at the stone shown; closing it brings the result back. "Save Picture for Print..."
    // writes the stone's picture 6 inches wide at 300 dots an inch.
    void theWorkingAndThePictureComeFromTheWorkingMenu() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        // The working window takes the result window's place while open; closing it and deleting
        // unloaded windows shows the result again.
        Control<QAction>(*display, "mnuHowWorkedOut")->trigger();
        auto* working = suite.mdi->LoadedWindow(QStringLiteral("frmWorking"));
        QVERIFY(working && working->isVisible());
        QVERIFY(!display->isVisible());
        auto* text = Control<QPlainTextEdit>(*working, "txtWorking");
        QVERIFY(text->isReadOnly());
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("How It Was Worked Out")));
        const QString stone = ToQString(display->ShownReading().stone->Name);
        // Trimmed before the check, so trailing whitespace after the stone's name does not matter.
        QVERIFY(text->toPlainText().trimmed().endsWith(stone));
        working->close();
        DeleteUnloadedWindows();
        QVERIFY(display->isVisible());

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stone.png"));
        // The queued answer makes the save dialog return this path without asking.
        suite.platform.saveFileAnswers.push_back(path);
        Control<QAction>(*display, "mnuSavePicturePrint")->trigger();
        QImage saved(path);
        // 1800 pixels is 6 inches at 300 dots an inch.
        QCOMPARE(saved.width(), 1800);
        QVERIFY(suite.platform.messages.isEmpty());
    }

    // Save Picture that does not happen: a cancelled dialog writes and says nothing; a disk too
    // full for the picture says so, naming the file and the system's reason, and leaves no
    // file, whole or in part.
    void aPictureNotSavedSaysWhyOrNothing() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        // A cancelled dialog: one file request, no message, nothing written.
        suite.platform.saveFileAnswers = {std::nullopt};
        Control<QAction>(*display, "mnuSavePicture")->trigger();
        QCOMPARE(suite.platform.fileRequests.size(), 1);
        QVERIFY(suite.platform.messages.isEmpty());

        // The rest needs a mounted disk, so the test is skipped when not root or when the mount
        // fails.
        if (geteuid() != 0) QSKIP("mounting a small disk needs root");
        QTemporaryDir folder;
        const QString disk = folder.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        // A 64 KiB tmpfs leaves too little room for the print-size picture.
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0) {
            QSKIP("a small disk could not be mounted here");
        }
        const QString path = disk + QStringLiteral("/stone.png");
        suite.platform.saveFileAnswers = {path};
        Control<QAction>(*display, "mnuSavePicturePrint")->trigger();
        // Listed before unmounting, because after umount the folder is the empty mount point
        // again. Hidden files are included so a leftover temporary file would also be seen.
        const QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
        QProcess::execute(QStringLiteral("umount"), {disk});
        QCOMPARE(suite.platform.messages.size(), 1);
        QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Critical);
        QVERIFY(suite.platform.messages[0].text.contains(QStringLiteral("stone.png")));
        // The system's reason must appear in the message, checked here by the "No space left"
        // text.
        QVERIFY2(suite.platform.messages[0].text.contains(QStringLiteral("No space left")),
                 qPrintable(suite.platform.messages[0].text));
        QVERIFY(left.isEmpty());
        QVERIFY(display->isVisible());
    }

    void resultWindowCarriesItsCaptionsAndMenus() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        // Fields in their expected order from top to bottom, each paired with its caption.
        const QList<std::pair<QWidget*, QString>> fields = {
            {Control<QLabel>(*display, "lblCorrespondingRuneStone"), "Corresponding Rune Stone"},
            {Control<QLabel>(*display, "lblAlternativeName"), "Alternative Names"},
            {Control<QLabel>(*display, "lblFavorableColor"), "Favorable Color"},
            {Control<QLabel>(*display, "lblNordicGod"), "Nordic God"},
            {Control<QLabel>(*display, "lblKeywards"), "Keywords"},
            {Control<QPlainTextEdit>(*display, "txtAboutYourRuneStone"), "About Your Rune Stone"},
        };
        int previousTop = -1;
        for (const auto& [field, caption] : fields) {
            QCOMPARE(field->accessibleName(), caption);
            const QLabel* captionLabel = nullptr;
            // The last label whose buddy is the field is the one checked against the caption.
            for (const QLabel* label : display->findChildren<QLabel*>()) {
                if (label->buddy() == field) captionLabel = label;
            }
            QVERIFY2(captionLabel && captionLabel->text() == caption, qPrintable(caption));
            // Each field must sit lower than the one before it.
            QVERIFY2(field->y() > previousTop, qPrintable(caption));  // rows top to bottom
            previousTop = field->y();
        }
        QCOMPARE(Control<QLabel>(*display, "lblNordicGod")->accessibleDescription(),
                 QStringLiteral("Nornir,Etins"));
        QCOMPARE(Control<QPushButton>(*display, "cmdBack")->text(), QStringLiteral("&Back"));
        const QList<QAction*> menus = display->MenuActions();
        // Here a Working menu sits at index 4, and File holds only Back.
        QCOMPARE(ActionTexts(menus), (QStringList{"&File", "&Help", "&Donate", "Make Money &Online",
                                                  "&Working", "Peop&le"}));
        QCOMPARE(ActionTexts(menus[0]->menu()->actions()), QStringList{"&Back"});
        QCOMPARE(
            ActionTexts(menus[4]->menu()->actions()),
            (QStringList{"How It Was Worked Out", "Save Picture...", "Save Picture for Print..."}));
        QCOMPARE(menus[0]->menu()->actions()[0]->objectName(), QStringLiteral("mnuFileBack"));
        // In this window's Help menu the mnemonic of Check for Software Update is on C, not U as
        // in the input window.
        QCOMPARE(ActionTexts(menus[1]->menu()->actions()),
                 (QStringList{"&Online Help", "&Visit Us Online", "-", "&Check for Software Update",
                              "-", "&About Software"}));
    }

    void everyWayToAskForTheReadingGivesIt_data() {
        // Seven ways in: the button, the File menu item, Escape in the name box or on Exit, Enter
        // in the name box or year list, and Enter on the reading button.
        QTest::addColumn<QString>("trigger");
        QTest::newRow("button") << "button";
        QTest::newRow("File menu item") << "menu";
        QTest::newRow("Escape in the name box") << "escape-name";
        QTest::newRow("Escape on the Exit button") << "escape-exit";
        QTest::newRow("Enter in the name box") << "enter-name";
        QTest::newRow("Enter in the year list") << "enter-year";
        QTest::newRow("Enter on the reading button") << "enter-generate";
    }
    void everyWayToAskForTheReadingGivesIt() {
        QFETCH(QString, trigger);
        Suite suite;
        // The main window is exposed before anything is typed.
        QVERIFY(QTest::qWaitForWindowExposed(suite.mdi.get()));
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        const DetailFields details = YourDetails(*input);
        auto* generate = Control<QPushButton>(*input, "cmdKabbalahRunes");
        auto* exit = Control<QPushButton>(*input, "cmdExit");
        if (trigger == "button") generate->click();
        if (trigger == "menu") Control<QAction>(*input, "mnuGenerateKabbalahRunes")->trigger();
        if (trigger == "escape-name") QTest::keyClick(details.name, Qt::Key_Escape);
        if (trigger == "escape-exit") QTest::keyClick(exit, Qt::Key_Escape);
        if (trigger == "enter-name") QTest::keyClick(details.name, Qt::Key_Return);
        // The year list gets the keypad Enter key; the other rows use Return.
        if (trigger == "enter-year") QTest::keyClick(details.year, Qt::Key_Enter);
        if (trigger == "enter-generate") QTest::keyClick(generate, Qt::Key_Return);
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        QVERIFY(display && display->isVisible());
        QCOMPARE(Control<QLabel>(*display, "lblCorrespondingRuneStone")->text(),
                 QStringLiteral("Nauthiz"));
        QVERIFY(!input->isVisible());
    }

    // Unlike Escape, Enter on Exit unloads both windows and brings back the start panel.
    void enterOnTheExitButtonExits() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        QTest::keyClick(Control<QPushButton>(*input, "cmdExit"), Qt::Key_Return);
        QVERIFY(!suite.Loaded<frmKabbalahRuneMain>());
        QVERIFY(!suite.Loaded<frmKabbalahRuneDisplay>());
        QVERIFY(suite.mdi->IsStartPanelVisible());
    }

    // The File menu's Exit unloads the input window and brings back the start panel.
    void exitMenuItemUnloadsTheInputWindow() {
        Suite suite;
        auto* input = suite.OpenRunes();
        Control<QAction>(*input, "mnuFileExit")->trigger();
        QVERIFY(!suite.Loaded<frmKabbalahRuneMain>());
        QVERIFY(suite.mdi->IsStartPanelVisible());
    }

    // Back shows the same input window, active, with its menus and the values entered before.
    // Changing only the month to June then gives Ehwaz and Stone picture 6.
    void backShowsTheSameInputAndANewReadingRefillsTheResult() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        Control<QAction>(*suite.Loaded<frmKabbalahRuneDisplay>(), "mnuFileBack")->trigger();
        DeleteUnloadedWindows();

        QVERIFY(input->isVisible());
        QCOMPARE(suite.Area()->activeSubWindow(), input);
        QCOMPARE(suite.mdi->menuBar()->actions(), input->MenuActions());
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.name->text(), QStringLiteral("ANNA"));
        QCOMPARE(details.day->currentText(), QStringLiteral("19"));
        QCOMPARE(details.month->currentText(), QStringLiteral("January"));
        QCOMPARE(details.year->currentText(), QStringLiteral("1985"));
        QVERIFY(!suite.mdi->IsStartPanelVisible());

        details.month->setCurrentText(QStringLiteral("June"));
        input->Proceed();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        QCOMPARE(Control<QLabel>(*display, "lblCorrespondingRuneStone")->text(),
                 QStringLiteral("Ehwaz"));
        QCOMPARE(Control<QLabel>(*display, "picStone")->pixmap().toImage(),
                 app::Picture(app::PictureList::Stone, 6).toImage());
    }

    // For each stone, finds the first month index whose day index 0 maps to that stone, then
    // selects that month and the first day and checks the name and picture shown. Back returns to
    // the input window, so the next Proceed can run.
    void everyRuneComesWithItsOwnPicture() {
        Suite suite;
        auto* input = suite.OpenRunes();
        const DetailFields details = YourDetails(*input);
        details.name->setText(QStringLiteral("ANNA"));
        for (const auto& stone : sefirune::runes::kRuneStones) {
            // The first day of the month whose start belongs to this stone's sign.
            int month = 0;
            // RuneForBirthDate takes a month index and a day index, both counted from 0, matching
            // the lists' current indexes.
            while (sefirune::runes::RuneForBirthDate(static_cast<std::int16_t>(month), 0)->Name !=
                   stone.Name) {
                ++month;
            }
            details.month->setCurrentIndex(month);
            details.day->setCurrentIndex(0);
            input->Proceed();
            auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
            QCOMPARE(Control<QLabel>(*display, "lblCorrespondingRuneStone")->text(),
                     ToQString(stone.Name));
            QCOMPARE(Control<QLabel>(*display, "picStone")->pixmap().toImage(),
                     app::Picture(app::PictureList::Stone, stone.PictureIndex).toImage());
            display->Back();
        }
    }

    // Two clicked labels and the update menu item open, in that order, the Home, BrandingOffer and
    // Download pages.
    void resultLinksOpenTheirPages() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        QTest::mouseClick(Control<QLabel>(*display, "Label61"), Qt::LeftButton);
        QTest::mouseClick(Control<QLabel>(*display, "lblHomeBusiness"), Qt::LeftButton);
        Control<QAction>(*display, "mnuCheckUpdate")->trigger();
        QCOMPARE(
            suite.platform.openedAddresses,
            (QList<QUrl>{
                QUrl(QString::fromStdString(sefirune::WebPageAddress(sefirune::WebPage::Home))),
                QUrl(QString::fromStdString(
                    sefirune::WebPageAddress(sefirune::WebPage::BrandingOffer))),
                QUrl(QString::fromStdString(
                    sefirune::WebPageAddress(sefirune::WebPage::Download)))}));
    }

    // Run again on a screen of twice the density (QT_SCALE_FACTOR=2): there the stone is its
    // twin drawn at twice the size, in the same logical size.
    void theStoneIsDrawnForItsScreensDensity() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        Control<QPushButton>(*input, "cmdKabbalahRunes")->click();
        auto* display = suite.Loaded<frmKabbalahRuneDisplay>();
        QVERIFY(display);
        auto* stone = Control<QLabel>(*display, "picStone");
        // The label's device pixel ratio. When SEFIRUNE_EXPECTED_DEVICE_PIXEL_RATIO is set, the
        // ratio must match it.
        const qreal ratio = stone->devicePixelRatio();
        const QByteArray expected = qgetenv("SEFIRUNE_EXPECTED_DEVICE_PIXEL_RATIO");
        if (!expected.isEmpty()) QCOMPARE(ratio, expected.toDouble());
        const QPixmap shown = stone->pixmap();
        // Any ratio above 1 selects the double-density picture, so 1.5 also gives 2.0. Both
        // densities keep a logical size of 113 by 151.
        QCOMPARE(shown.devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(113, 151));
        QCOMPARE(shown.toImage(), app::Picture(app::PictureList::Stone, 1, ratio).toImage());
        QCOMPARE(stone->size(), QSize(113, 151));
    }
};

QTEST_MAIN(RuneReadingTest)
#include "test_rune_reading.moc"
