// Start-up, the single-instance guard, the main window's start panel, menus and links, the
// opening of readings with its unload order, the start-panel contract and the About window.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "app/about/frm_about.h"
#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/common/controls.h"
#include "app/common/link_label.h"
#include "app/common/reading_window.h"
#include "app/common/web_links.h"
#include "app/shell/reading_windows.h"
#include "app/shell/start_application.h"
#include "common/scramble.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::WebPage;
using sefirune::app::ReadingWindow;
using sefirune::platform::MessageAnswer;
using sefirune::platform::MessageButtons;
using sefirune::platform::MessageIcon;
namespace app = sefirune::app;

// Registers WebPage with Qt's meta-type system so it can be a QTest data column, as in
// linksAndMenuItemsOpenTheirPages_data; addColumn<WebPage> needs this registration to compile.
Q_DECLARE_METATYPE(WebPage)

namespace {

// The exact order in which the test expects OpenReading to close all eleven reading windows: the
// Save windows, then the Main windows, then the Display windows. It is also loaded reversed, so a
// match cannot come from the load order. Index 6 is frmKabbalahRuneMain, which the later check
// skips because a fresh rune input window is loaded in its place.
const QStringList kUnloadOrder = {
    "frmKabbalahAstrologySave", "frmKabbalahNumerologySave",   "frmKabbalahTarotSave",
    "frmKabbalahAstrologyMain", "frmKabbalahNumerologyMain",   "frmKabbalahTarotMain",
    "frmKabbalahRuneMain",      "frmKabbalahAstrologyDisplay", "frmKabbalahNumerologyDisplay",
    "frmKabbalahTarotDisplay",  "frmKabbalahRuneDisplay",
};

// Stands in for the windows of readings this build does not carry yet, so that the unload
// order can be watched over all eleven.
class StandInWindow final : public ReadingWindow {
  public:
    // The role comes from the name alone: a name ending in "Save" gives Role::Report and every
    // other name gives Role::Input. For example, "frmKabbalahTarotSave" is a report, and
    // "frmKabbalahTarotDisplay" is treated as an input window here.
    StandInWindow(app::ReadingHost& host, const QString& name)
        : ReadingWindow(host, name,
                        name.endsWith(QLatin1String("Save")) ? Role::Report : Role::Input) {
        // A bare QWidget is enough as content, because the tests only look at the window's name,
        // its role and its close event.
        setWidget(new QWidget);
        resize(200, 100);
    }
};

// Notes the name of every window that receives its close (unload) event.
class UnloadRecorder final : public QObject {
  public:
    // Object names are appended in the order the close events arrive. Duplicates are kept, so a
    // window closed twice would show up twice and fail an exact comparison.
    QStringList order;
    void Watch(QWidget* window) { window->installEventFilter(this); }

  protected:
    // Returning false lets the close event go on to the window, so watching a window does not
    // change the unload behaviour under test.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) order << watched->objectName();
        return false;
    }
};

// Turns the std::string from WebPageAddress into a QString, so it can be wrapped in the QUrl lists
// compared against openedAddresses.
QString Address(WebPage page) {
    return QString::fromStdString(sefirune::WebPageAddress(page));
}

// True as soon as any top-level widget is an frmMDI. It is used both after a refused second start
// and from inside the reminder question.
bool MainWindowExists() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmMDI*>(widget)) return true;
    }
    return false;
}

// A point of the start panel that no control covers.
QPoint BarePointOf(QWidget* panel) {
    // Samples the panel every 7 pixels, from the bottom row upwards and left to right, and returns
    // the first point with no child. On a 100x50 panel it tries (1,49), then (8,49), and so on.
    // Row 0 and column 0 are never tried. If every sampled point is covered, it returns the
    // default QPoint(0,0).
    for (int y = panel->height() - 1; y > 0; y -= 7) {
        for (int x = 1; x < panel->width(); x += 7) {
            if (!panel->childAt(x, y)) return {x, y};
        }
    }
    return {};
}

}  // namespace

// QTest runs each private slot as a test. init is a special slot that QTest runs before every test
// function, and slots ending in _data supply the rows of the test of the same name.
class StartAndMainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Each installed reading's description is what its windows and the start panel show: the
    // panel's caption and button, the windows' form names and titles, in the panel's order.
    void eachReadingIsWhatItsDescriptionSays() {
        // Each Suite is a fresh set-up, so windows loaded by one test case do not leak into the
        // next.
        Suite suite;
        suite.mdi->resize(1920, 1080);
        const auto& readings = sefirune::app::InstalledReadings();
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const sefirune::app::ReadingDescriptor& reading = readings[i];
            // The descriptor's enum value must equal its position, because position i is also used
            // as the index of the start panel's button.
            QCOMPARE(static_cast<std::size_t>(reading.reading), i);
            // Captions are offset by 3, because captions 0 to 2 are the heading, the introduction
            // and the list heading. So reading 0's caption is lblCaption(3).
            QCOMPARE(StartCaption(*suite.mdi, i + 3)->text(), QLatin1String(reading.Name()));
            QCOMPARE(ReadingButton(*suite.mdi, i)->text(), QLatin1String(reading.buttonText));
            // Earlier readings stay loaded across iterations; only the input window named by this
            // descriptor is looked up.
            ReadingButton(*suite.mdi, i)->click();
            ReadingWindow* input = suite.mdi->LoadedWindow(QLatin1String(reading.inputFormName));
            QVERIFY2(input && input->isVisible(), reading.inputFormName);
            QCOMPARE(input->windowTitle(), QLatin1String(reading.windowTitle));
        }
    }

    // A report window brings back its result window when it closes, unless the result window
    // went first; then it shows nothing, and nothing is left pointing at the window gone.
    void aReportWhoseResultWentShowsNothingWhenItCloses() {
        // The same scenario runs twice: once with the unloaded result window still alive when the
        // report closes, and once after it has been destroyed.
        for (const bool deletedFirst : {false, true}) {
            Suite suite;
            auto* input = suite.Open<sefirune::app::frmKabbalahAstrologyMain>();
            EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("April"), 1985);
            input->Proceed();
            auto* result = suite.Loaded<sefirune::app::frmKabbalahAstrologyDisplay>();
            // Printing opens the report window and hides the result window, as the next check
            // confirms.
            result->Print();
            ReadingWindow* report =
                suite.mdi->LoadedWindow(QStringLiteral("frmKabbalahAstrologySave"));
            QVERIFY(report && report->isVisible() && !result->isVisible());
            // The QPointer turns null when the result window is destroyed, which lets the test
            // tell a hidden window from a window that is gone.
            const QPointer<ReadingWindow> resultWindow(result);
            result->Unload();
            if (deletedFirst) DeleteUnloadedWindows();
            // Unload alone does not destroy the window, so the pointer is null only in the pass
            // that deleted unloaded windows.
            QCOMPARE(resultWindow.isNull(), deletedFirst);
            report->Unload();
            // In both passes the report's close must not bring back a result window that was
            // itself unloaded: it is either gone or still hidden.
            QVERIFY(!resultWindow || !resultWindow->isVisible());
            QVERIFY(suite.mdi->IsStartPanelVisible());
            DeleteUnloadedWindows();
            QVERIFY(resultWindow.isNull());
            // At most one subwindow may remain, and if one does, it must be the astrology input
            // window.
            QVERIFY(suite.Area()->subWindowList().size() <= 1);  // the input window alone
            for (QMdiSubWindow* window : suite.Area()->subWindowList())
                QCOMPARE(window->objectName(), QStringLiteral("frmKabbalahAstrologyMain"));
        }
    }

    // Runs before every test, so that windows unloaded by an earlier test do not change counts
    // such as subWindowList().size().
    void init() { DeleteUnloadedWindows(); }

    // ---- start-up ----
    void secondStartOnlySaysItIsRunning() {
        // anotherInstance makes the platform report a running copy, so StartApplication must stop
        // after one Information message with only an Ok button and return no window.
        FakePlatform platform;
        platform.anotherInstance = true;
        const auto mainWindow = app::StartApplication(platform);
        QVERIFY(!mainWindow);
        QVERIFY(!MainWindowExists());
        QCOMPARE(platform.MessageTexts(), QStringList{"Application is already running"});
        QCOMPARE(platform.messages[0].icon, MessageIcon::Information);
        QCOMPARE(platform.messages[0].buttons, MessageButtons::Ok);
        QVERIFY(platform.settings.empty());  // the reminder never ran
    }

    // No messages appear on a first start, and exactly one instance query is made.
    void firstStartShowsTheMainWindowWithoutAQuestion() {
        FakePlatform platform;
        const auto mainWindow = app::StartApplication(platform);
        QVERIFY(mainWindow);
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Zorvane Sefirune v1.25"));
        QVERIFY(mainWindow->IsStartPanelVisible());
        QCOMPARE(platform.instanceQueries, 1);
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(platform.settings.size(), std::size_t{1});  // the reminder's first date
    }

    void identityNamesTheProgramAndTheIconFollowsTheFirstFrame() {
        // The given desktop id is kept unchanged as desktopFileName, while the application name,
        // display name and organisation are set as the checks show.
        app::IdentifyApplication(QStringLiteral("example.harlowen.ZorvaneSefirune"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("zorvane-sefirune"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Zorvane Sefirune"));
        QCOMPARE(QApplication::organizationName(), QStringLiteral("Harlowen"));
        QCOMPARE(QGuiApplication::desktopFileName(),
                 QStringLiteral("example.harlowen.ZorvaneSefirune"));
        FakePlatform platform;
        const auto mainWindow = app::StartApplication(platform);
        QVERIFY(mainWindow);
        // The icon is only checked after the window is exposed. QTRY_VERIFY keeps retrying until
        // the icon is set or the timeout runs out.
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        QTRY_VERIFY(!mainWindow->windowIcon().isNull());
        // Both a small size (32) and a large size (256) must be present in the icon.
        const QList<QSize> sizes = mainWindow->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(256, 256)));
    }

    // The reminder setting is stored with both its name and its value passed through ScrambleText.
    // The value is the ISO date 15 days before platform.now, and with it stored the start-up asks
    // its question; the answer Yes is expected to open the Download page.
    void reminderFinishesBeforeTheMainWindowShows() {
        FakePlatform platform;
        const QByteArray name =
            QByteArray::fromStdString(sefirune::ScrambleText(app::kReminderValueName));
        platform.WriteSetting(QStringLiteral("Settings"), name,
                              QByteArray::fromStdString(sefirune::ScrambleText(
                                  platform.now.addDays(-15).toString(Qt::ISODate).toStdString())));
        platform.questionAnswers = {MessageAnswer::Yes};
        // Starts as true, so the final check also fails if the hook never ran during a message.
        bool mainWindowDuringQuestion = true;
        platform.duringMessage = [&](const auto&) {
            mainWindowDuringQuestion = MainWindowExists();
        };

        const auto mainWindow = app::StartApplication(platform);

        QVERIFY(mainWindow && mainWindow->isVisible());
        QCOMPARE(platform.messages.size(), 1);
        QVERIFY(!mainWindowDuringQuestion);
        QCOMPARE(platform.openedAddresses, QList<QUrl>{QUrl(Address(WebPage::Download))});
    }

    // ---- the start panel ----
    void startPanelCarriesItsCaptionsAndButtons() {
        // The list holds eight captions, matched by index to lblCaption(0) through lblCaption(7).
        // Each label's accessible name must equal its text.
        Suite suite;
        const QStringList captions = {
            "Welcome to Zorvane Sefirune",
            "This is Harlowen's first comprehensive Kabbalah suite of softwares. The Tree of Life "
            "has always been a symbol of Jewish mysticism. Harlowen helps you through this "
            "journey by giving you a combination of different Kabbalah softwares",
            "Zorvane Sefirune comprises of the following softwares",
            "Duzuvuvu Ruzezovod",
            "Vidozedu Voravidozu",
            "Dazavaru Dizez",
            "Dadidedo Duvud",
            "Click on the program of your choice to know more about Kabbalah",
        };
        for (int i = 0; i < 8; ++i) {
            auto* label = suite.mdi->findChild<QLabel*>(QStringLiteral("lblCaption(%1)").arg(i));
            QVERIFY2(label, qPrintable(QString::number(i)));
            QCOMPARE(label->text(), captions[i]);
            QCOMPARE(label->accessibleName(), captions[i]);
        }
        const QStringList buttons = {"&Duzuvuvu Ruzezovod", "&Vidozedu Voravidozu",
                                     "&Dazavaru Dizez", "&Kabbalah Rune"};
        // There are four reading buttons. Each one's accessible name is its text passed through
        // WithoutAccessKey, and each must sit inside picButtonContainer.
        for (int i = 0; i < 4; ++i) {
            auto* button =
                suite.mdi->findChild<QPushButton*>(QStringLiteral("cmdSelectOption(%1)").arg(i));
            QVERIFY(button);
            QCOMPARE(button->text(), buttons[i]);
            QCOMPARE(button->accessibleName(), app::WithoutAccessKey(buttons[i]));
            QCOMPARE(button->parentWidget(), Control<QWidget>(*suite.mdi, "picButtonContainer"));
        }
        // The first and last reading buttons must both be enabled.
        QVERIFY(ReadingButton(*suite.mdi, 0)->isEnabled());
        QVERIFY(ReadingButton(*suite.mdi, 3)->isEnabled());
        QCOMPARE(Control<QPushButton>(*suite.mdi, "cmdMdiExit")->text(), QStringLiteral("&Exit"));
        QCOMPARE(Control<QLabel>(*suite.mdi, "Label7")->text(),
                 QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                                "make money online. Get this software fully branded for your "
                                "website. Click here for more details."));
    }

    void startPanelFollowsTheScreenWidth_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("exitMargin");
        // The exit margin scales with dpi: 8 pixels at 96 dpi becomes 8 × 144 / 96 = 12 at 144
        // dpi.
        QTest::newRow("1280 at 96 dpi") << 1280 << 96.0 << 8;
        QTest::newRow("1920 at 144 dpi") << 1920 << 144.0 << 12;
    }
    void startPanelFollowsTheScreenWidth() {
        QFETCH(int, screenWidth);
        QFETCH(double, dpi);
        QFETCH(int, exitMargin);
        FakePlatform platform;
        platform.screen = {QSize(screenWidth, 900), dpi};
        // The main window is built straight on the platform, so the screen size and dpi set just
        // above are the ones its layout reads.
        frmMDI mdi(platform);
        QList<QWidget*> centred = {Control<QLabel>(mdi, "lblHarlowenBanner"),
                                   Control<QWidget>(mdi, "picButtonContainer")};
        for (int i = 0; i < 8; ++i) centred << StartCaption(mdi, i);
        for (QWidget* control : centred) {
            QVERIFY2(control->width() > 0, qPrintable(control->objectName()));
            // Centring uses integer division: a control 401 wide on a 1280 screen must sit at x =
            // (1280 - 401) / 2 = 439.
            QCOMPARE(control->x(), (screenWidth - control->width()) / 2);
        }
        const QPushButton* exit = Control<QPushButton>(mdi, "cmdMdiExit");
        // The exit button's right edge plus the margin must reach the screen width, so at 1280 and
        // 96 dpi the button ends at 1272.
        QCOMPARE(exit->x() + exit->width() + exitMargin, screenWidth);
    }

    void hoverUnderlinesOnlyTheReadingCaptions() {
        Suite suite;
        QWidget* panel = Control<QWidget>(*suite.mdi, "picMain");
        // As the window system does: the move goes to the control under the pointer, and the
        // application passes it on (or drops it) from there.
        const auto moveTo = [panel](QPoint position) {
            QWidget* under = panel->childAt(position);
            // A point with no child falls back to the panel itself, as a move over bare panel
            // would.
            if (!under) under = panel;
            // The event carries the position in the receiving widget's own coordinates, with the
            // matching global position.
            const QPoint local = under->mapFrom(panel, position);
            QMouseEvent move(QEvent::MouseMove, local, under->mapToGlobal(local), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(under, &move);
        };
        // The caption's geometry() is in its parent's coordinates, and moveTo treats that point as
        // a point of the panel.
        const auto over = [&](int i) { moveTo(StartCaption(*suite.mdi, i)->geometry().center()); };
        const auto underlined = [&] {
            QList<int> which;
            for (int i = 0; i < 8; ++i) {
                if (StartCaption(*suite.mdi, i)->font().underline()) which << i;
            }
            return which;
        };
        // Underlining sticks: after moving from caption 4 to caption 6 both stay underlined.
        // Hovering captions 1 and 7, which are not readings, changes nothing. Only a move over
        // bare panel clears every underline.
        over(4);
        QCOMPARE(underlined(), QList<int>{4});
        over(6);
        QCOMPARE(underlined(), (QList<int>{4, 6}));
        over(1);
        over(7);
        QCOMPARE(underlined(), (QList<int>{4, 6}));
        moveTo(BarePointOf(panel));
        QCOMPARE(underlined(), QList<int>{});
    }

    void captionClicksOpenReadings_data() {
        QTest::addColumn<int>("caption");
        QTest::addColumn<bool>("opensRunes");
        // Of the captions tried, only caption 6 opens a reading; the heading, the introduction and
        // the invitation must leave the panel showing.
        QTest::newRow("Dadidedo Duvud") << 6 << true;
        QTest::newRow("heading") << 0 << false;
        QTest::newRow("introduction") << 1 << false;
        QTest::newRow("invitation") << 7 << false;
    }
    void captionClicksOpenReadings() {
        QFETCH(int, caption);
        QFETCH(bool, opensRunes);
        Suite suite;
        QTest::mouseClick(StartCaption(*suite.mdi, caption), Qt::LeftButton);
        QCOMPARE(suite.Loaded<frmKabbalahRuneMain>() != nullptr, opensRunes);
        QCOMPARE(suite.mdi->IsStartPanelVisible(), !opensRunes);
    }

    // Two separate suites, one driven by caption 6 and one by button 3, must end in the same
    // state: the rune input window visible and active, and the panel hidden.
    void runeCaptionDoesWhatTheRuneButtonDoes() {
        Suite byCaption;
        Suite byButton;
        QTest::mouseClick(StartCaption(*byCaption.mdi, 6), Qt::LeftButton);
        QTest::mouseClick(ReadingButton(*byButton.mdi, 3), Qt::LeftButton);
        for (Suite* suite : {&byCaption, &byButton}) {
            auto* input = suite->Loaded<frmKabbalahRuneMain>();
            QVERIFY(input && input->isVisible());
            QCOMPARE(suite->Area()->activeSubWindow(), input);
            QVERIFY(!suite->mdi->IsStartPanelVisible());
        }
    }

    // ---- menus and links ----
    void mainMenuBarHasItsEntries() {
        Suite suite;
        QCOMPARE(suite.MenuBarTexts(),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online", "Peop&le"}));
        const QList<QAction*> bar = suite.mdi->menuBar()->actions();
        QCOMPARE(ActionTexts(bar[0]->menu()->actions()), QStringList{"E&xit"});
        QCOMPARE(ActionTexts(bar[1]->menu()->actions()),
                 (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                              "-", "&About Software"}));
        // Donate is enabled, while Make Money Online is present but disabled.
        QVERIFY(bar[2]->isEnabled());
        QVERIFY(!bar[3]->isEnabled());
    }

    void linksAndMenuItemsOpenTheirPages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<WebPage>("page");
        QTest::newRow("Online Help") << "mnuOnlineHelp" << WebPage::OnlineHelp;
        QTest::newRow("Visit Us Online") << "mnuVisitUs" << WebPage::Home;
        QTest::newRow("Check for Software Update") << "mnuCheckUpdate" << WebPage::Download;
        QTest::newRow("Donate") << "mnuDonate" << WebPage::Donation;
        QTest::newRow("banner") << "lblHarlowenBanner" << WebPage::Home;
        QTest::newRow("Picture6") << "Picture6" << WebPage::Home;
        QTest::newRow("home business line") << "Label7" << WebPage::BrandingOffer;
    }
    void linksAndMenuItemsOpenTheirPages() {
        QFETCH(QString, control);
        QFETCH(WebPage, page);
        Suite suite;
        // The control name is looked up as an action first; if there is none, it must be a
        // LinkLabel, which is clicked with the mouse.
        if (auto* action = suite.mdi->findChild<QAction*>(control)) {
            action->trigger();
        } else {
            auto* label = suite.mdi->findChild<app::LinkLabel*>(control);
            QVERIFY(label);
            QTest::mouseClick(label, Qt::LeftButton);
        }
        // Exactly one address must be opened, and it must be the page for this row.
        QCOMPARE(suite.platform.openedAddresses, QList<QUrl>{QUrl(Address(page))});
    }

    void switchedOffEntryOpensNothing() {
        Suite suite;
        auto* makeMoney = suite.mdi->findChild<QAction*>(QStringLiteral("mnuMakeMoneyOnline"));
        QVERIFY(makeMoney);
        makeMoney->trigger();  // a disabled action does not fire
        // Since the disabled action does not fire, no address may be opened.
        QVERIFY(suite.platform.openedAddresses.isEmpty());
    }

    void activeChildMenusReplaceTheMainMenus() {
        Suite suite;
        auto* input = suite.OpenRunes();
        // While the rune input window is active, the menu bar holds that window's own actions
        // instead of the main menus.
        QCOMPARE(suite.mdi->menuBar()->actions(), input->MenuActions());
        QCOMPARE(ActionTexts(input->MenuActions()[0]->menu()->actions()),
                 (QStringList{"Generate My &Dadidedo Duvud Reading", "E&xit"}));
        Control<QPushButton>(*input, "cmdExit")->click();
        // After the input window's Exit, the main window's five menus and its File menu come back.
        QCOMPARE(suite.MenuBarTexts(),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online", "Peop&le"}));
        QCOMPARE(ActionTexts(suite.mdi->menuBar()->actions()[0]->menu()->actions()),
                 QStringList{"E&xit"});
    }

    // ---- opening readings ----
    void openReadingUnloadsEveryReadingWindowInOrder() {
        Suite suite;
        UnloadRecorder recorder;
        // A rune reading on screen: its input window hidden, its result window shown.
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        // Watching starts after Proceed, so only closes caused by OpenReading are recorded.
        recorder.Watch(input);
        recorder.Watch(suite.Loaded<frmKabbalahRuneDisplay>());
        // And every other reading window, loaded in an order unlike the unload order.
        const QStringList reversed(kUnloadOrder.rbegin(), kUnloadOrder.rend());
        // The rune windows are skipped here, because the real rune input and result windows are
        // already loaded.
        for (const QString& name : reversed) {
            if (name.startsWith(QLatin1String("frmKabbalahRune"))) continue;
            auto* window = new StandInWindow(*suite.mdi, name);
            suite.mdi->LoadWindow(window);
            recorder.Watch(window);
        }

        suite.mdi->OpenReading(app::Reading::Runes);

        // The order must match exactly, which also means no window may be closed twice.
        QCOMPARE(recorder.order, kUnloadOrder);
        DeleteUnloadedWindows();
        // Every name except index 6, frmKabbalahRuneMain, must be gone; the rune display window at
        // index 10 is included.
        for (const QString& name : kUnloadOrder.mid(0, 6) + kUnloadOrder.mid(7)) {
            QVERIFY2(!suite.mdi->LoadedWindow(name), qPrintable(name));
        }
        auto* fresh = suite.Loaded<frmKabbalahRuneMain>();
        QVERIFY(fresh && fresh != input && fresh->isVisible());
        // The fresh input window starts with an empty name and the date 1 January 1900, not the
        // values entered before.
        const DetailFields details = YourDetails(*fresh);
        QVERIFY(details.name->text().isEmpty());
        QCOMPARE(details.day->currentText(), QStringLiteral("1"));
        QCOMPARE(details.month->currentText(), QStringLiteral("January"));
        QCOMPARE(details.year->currentText(), QStringLiteral("1900"));
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        // Only the fresh rune input window may remain in the area.
        QCOMPARE(suite.Area()->subWindowList().size(), 1);
    }

    void openReadingPlacesTheInputWindow() {
        Suite suite;
        // The screen is changed after the Suite is built, so the window's place comes from the
        // screen size at the time the reading opens.
        suite.platform.screen = {QSize(1600, 900), 96.0};
        auto* input = suite.OpenRunes();
        // The window is centred horizontally and placed at the top: one 600 wide on this 1600
        // screen would sit at (500, 0).
        QCOMPARE(input->pos(), QPoint((1600 - input->width()) / 2, 0));
    }

    // ---- the start-panel contract ----
    void backLeavesThePanelHiddenAndExitShowsIt() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        QVERIFY(!suite.mdi->IsStartPanelVisible());

        // Back unloads the result window and shows the input window again, but the panel must stay
        // hidden.
        Control<QPushButton>(*suite.Loaded<frmKabbalahRuneDisplay>(), "cmdBack")->click();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahRuneDisplay>());
        QVERIFY(input->isVisible());
        QVERIFY(!suite.mdi->IsStartPanelVisible());

        // Only Exit from the input window brings back the panel and leaves the area empty.
        Control<QPushButton>(*input, "cmdExit")->click();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahRuneMain>());
        QVERIFY(suite.mdi->IsStartPanelVisible());
        QVERIFY(suite.Area()->subWindowList().isEmpty());
    }

    void closingTheResultWindowShowsThePanelAndKeepsTheInput() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        // The close box goes through the same path as the Back button, but ends differently: the
        // panel shows, the input window stays loaded but hidden with the name kept, and the main
        // menus return.
        suite.Loaded<frmKabbalahRuneDisplay>()->close();  // its close box
        DeleteUnloadedWindows();
        QVERIFY(suite.mdi->IsStartPanelVisible());
        QCOMPARE(suite.Loaded<frmKabbalahRuneMain>(), input);
        QVERIFY(!input->isVisible());
        QCOMPARE(Control<QLineEdit>(*input, "txtName")->text(), QStringLiteral("ANNA"));
        QCOMPARE(suite.MenuBarTexts(),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online", "Peop&le"}));
    }

    void reportWindowsLeaveThePanelAlone() {
        Suite suite;
        auto* input = suite.OpenRunes();
        auto* report = new StandInWindow(*suite.mdi, QStringLiteral("frmKabbalahTarotSave"));
        suite.mdi->LoadWindow(report);
        report->Unload();
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        input->Unload();
        QVERIFY(suite.mdi->IsStartPanelVisible());
    }

    void closingTheMainWindowUnloadsEveryWindow() {
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        input->Proceed();
        UnloadRecorder recorder;
        recorder.Watch(input);
        recorder.Watch(suite.Loaded<frmKabbalahRuneDisplay>());

        // close() returning true means the close was accepted. The input window must be unloaded
        // before the result window, and the panel is restored even though the main window ends up
        // hidden.
        QVERIFY(suite.mdi->close());

        QCOMPARE(recorder.order, (QStringList{"frmKabbalahRuneMain", "frmKabbalahRuneDisplay"}));
        QVERIFY(!suite.mdi->LoadedWindow(QStringLiteral("frmKabbalahRuneMain")));
        QVERIFY(!suite.mdi->LoadedWindow(QStringLiteral("frmKabbalahRuneDisplay")));
        QVERIFY(suite.mdi->IsStartPanelVisible());
        QVERIFY(!suite.mdi->isVisible());
    }

    void mainWindowExitControlsClose_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Exit button") << "cmdMdiExit";
        QTest::newRow("File, Exit") << "mnuFileExit";
    }
    void mainWindowExitControlsClose() {
        QFETCH(QString, control);
        Suite suite;
        // The control name is tried as a push button first and otherwise fetched as an action.
        // Either way, the main window must end up hidden.
        if (auto* button = suite.mdi->findChild<QPushButton*>(control)) {
            button->click();
        } else {
            Control<QAction>(*suite.mdi, control)->trigger();
        }
        QVERIFY(!suite.mdi->isVisible());
    }

    // ---- About ----
    void aboutShowsItsTextsAndLinks() {
        FakePlatform platform;
        // The About window is built directly on the fake platform with no parent, so its links
        // record into platform.openedAddresses.
        app::frmAbout about(platform, nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("Zorvane Sefirune v1.25"));
        QStringList texts;
        // All label texts are collected, so the checks below do not depend on the order of the
        // labels.
        for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral(
            "Zorvane Sefirune is a combination of Kabbalah softwares. This comprises of the "
            "Duzuvuvu ruzezovod, kabbalah numerology and Dazavaru dizez softwares.")));
        QVERIFY(texts.contains(QStringLiteral(
            "Home Business Opportunity. Start your own Internet business and make money online. "
            "Get this software fully branded for your website. ")));
        auto* homePage = Control<QLabel>(about, "lblHomePage");
        auto* cobrand = Control<QLabel>(about, "lblCobrand");
        auto* ok = Control<QPushButton>(about, "cmdOK");
        QCOMPARE(homePage->text(), QStringLiteral("Click here to visit ") + Address(WebPage::Home));
        QCOMPARE(cobrand->text(), QStringLiteral("Click here for more details."));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        // OK is the default button, which is what lets Enter close the window in the next test.
        QVERIFY(ok->isDefault());

        QTest::mouseClick(homePage, Qt::LeftButton);
        QTest::mouseClick(cobrand, Qt::LeftButton);
        // Addresses are recorded in click order: the home page first, then the branding offer.
        QCOMPARE(platform.openedAddresses, (QList<QUrl>{QUrl(Address(WebPage::Home)),
                                                        QUrl(Address(WebPage::BrandingOffer))}));
    }

    void aboutFromAReadingWindowReturnsToItUnchanged_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void aboutFromAReadingWindowReturnsToItUnchanged() {
        QFETCH(QString, closeBy);
        Suite suite;
        auto* input = suite.OpenRunes();
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
        QString aboutCaption;
        bool aboutWasModal = false;
        // The handler ignores any modal window that is not an frmAbout. It records the caption and
        // whether the window was modal, then closes it in the way this row names.
        WhenModalOpens([&](QWidget* modal) {
            auto* about = qobject_cast<app::frmAbout*>(modal);
            if (!about) return;
            aboutCaption = about->windowTitle();
            aboutWasModal = about->isModal();
            if (closeBy == "ok") Control<QPushButton>(*about, "cmdOK")->click();
            if (closeBy == "enter") QTest::keyClick(about, Qt::Key_Return);
            if (closeBy == "escape") QTest::keyClick(about, Qt::Key_Escape);
            if (closeBy == "close") about->close();
        });
        // The checks after this trigger rely on the About window having been closed inside the
        // handler.
        Control<QAction>(*input, "mnuAbout")->trigger();

        QCOMPARE(aboutCaption, QStringLiteral("Zorvane Sefirune v1.25"));
        QVERIFY(aboutWasModal);
        // No modal window may be left open after the About window closes.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(suite.Loaded<frmKabbalahRuneMain>(), input);
        QVERIFY(input->isVisible());
        QCOMPARE(suite.Area()->activeSubWindow(), input);
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.name->text(), QStringLiteral("ANNA"));
        QCOMPARE(details.day->currentText(), QStringLiteral("19"));
        QCOMPARE(details.month->currentText(), QStringLiteral("January"));
        QCOMPARE(details.year->currentText(), QStringLiteral("1985"));
        // Returning from About must show no message and must not proceed to a result window.
        QVERIFY(suite.platform.messages.isEmpty());
        QVERIFY(!suite.Loaded<frmKabbalahRuneDisplay>());
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every test slot. The
// moc include is needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(StartAndMainWindowTest)
#include "test_start_and_main_window.moc"
