// Every reading window reached by the keyboard and seen whole: the Tab order of the result
// windows, windows on screens smaller than they are, the focus ring, and where the focus goes
// when a window closes.
#include <QAbstractButton>
#include <QAccessible>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/common/focus_ring.h"
#include "app/common/reading_order.h"
#include "app/common/report_window.h"
#include "app/common/tree_of_life_diagram.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "test_support.h"

using namespace sefirune::app;
using namespace sefirune::test;
using Panel = frmKabbalahAstrologyDisplay::Panel;

namespace {

// Opens a reading's input window and goes on to the window asked for: the input window, its
// result window or its report window.
enum class Step { Input, Result, Report };

ReadingWindow* OpenAt(Suite& suite, sefirune::Reading reading, Step step) {
    switch (reading) {
        case sefirune::Reading::Astrology: {
            auto* input = suite.Open<frmKabbalahAstrologyMain>();
            if (step == Step::Input) return input;
            EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("April"), 1985);
            input->Proceed();
            auto* result = suite.Loaded<frmKabbalahAstrologyDisplay>();
            if (step == Step::Result) return result;
            result->Print();
            break;
        }
        case sefirune::Reading::Tarot: {
            auto* input = suite.Open<frmKabbalahTarotMain>();
            if (step == Step::Input) return input;
            EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("April"), 1985);
            input->Proceed();
            auto* result = suite.Loaded<frmKabbalahTarotDisplay>();
            if (step == Step::Result) return result;
            result->Print();
            break;
        }
        case sefirune::Reading::Numerology: {
            auto* input = suite.Open<frmKabbalahNumerologyMain>();
            if (step == Step::Input) return input;
            Control<QLineEdit>(*input, "txtFirstName")->setText(QStringLiteral("ANNA"));
            Control<QLineEdit>(*input, "txtLastName")->setText(QStringLiteral("LEE"));
            input->GetInterpretation();
            auto* result = suite.Loaded<frmKabbalahNumerologyDisplay>();
            if (step == Step::Result) return result;
            result->Print();
            break;
        }
        case sefirune::Reading::Runes: {
            auto* input = suite.OpenRunes();
            if (step == Step::Input) return input;
            EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("April"), 1985);
            input->Proceed();
            return suite.Loaded<frmKabbalahRuneDisplay>();
        }
    }
    const QList<ReportWindow*> reports = suite.mdi->findChildren<ReportWindow*>();
    for (ReportWindow* report : reports)
        if (report->isVisible()) return report;
    return nullptr;
}

// The window's active focus chain: the controls Tab reaches from first, in order, until it
// comes round again; or Shift+Tab's, backwards.
QStringList TabPath(QWidget* first, bool backwards = false) {
    first->setFocus(Qt::TabFocusReason);
    QStringList path;
    for (int i = 0; i < 60; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        const QString name = focus->objectName().isEmpty()
                                 ? QString::fromLatin1(focus->metaObject()->className())
                                 : focus->objectName();
        if (!path.isEmpty() && name == path.first()) break;
        path << name;
        QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return path;
}

QStringList Reversed(QStringList path) {
    std::reverse(path.begin() + 1, path.end());
    return path;
}

// The control shows on screen whole: nothing of it cut by the window or its scroll area.
bool WhollyInView(QWidget* control) {
    return control->isVisible() && control->visibleRegion().boundingRect() == control->rect();
}

}  // namespace

class KeyboardAndSmallScreensTest : public QObject {
    Q_OBJECT

  private slots:
    // Tab and Shift+Tab go through every control of a result window in reading order, one
    // way and the other: the top band's link, the Tree of Life as one stop, the window's own
    // controls (an open panel's texts only), the bottom band's link, the buttons.
    void resultWindowsTabInReadingOrder_data() {
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("openPanel");  // astrology: the panel opened first, or -1
        QTest::addColumn<QStringList>("path");
        const int astrology = static_cast<int>(sefirune::Reading::Astrology);
        QTest::newRow("astrology, panels closed")
            << astrology << -1 << QStringList{"Label61",    "picTreeOfLife", "picDown",
                                              "picDownTwo", "picDownThree",  "lblHomeBusiness",
                                              "cmdBack",    "cmdPrint",      "cmdMdiExit"};
        QTest::newRow("astrology, the spheres' panel open")
            << astrology << 0
            << QStringList{"Label61",          "picTreeOfLife",   "picup",
                           "txtOneSphereDesc", "txtOneAngelDesc", "txtTwoSphereDesc",
                           "txtTwoAngelDesc",  "picDownTwo",      "picDownThree",
                           "lblHomeBusiness",  "cmdBack",         "cmdPrint",
                           "cmdMdiExit"};
        QTest::newRow("astrology, the sun sign's panel open")
            << astrology << 2 << QStringList{"Label61",    "picTreeOfLife", "picDown",
                                             "picDownTwo", "picUpThree",    "lblHomeBusiness",
                                             "cmdBack",    "cmdPrint",      "cmdMdiExit"};
        QTest::newRow("tarot, first page")
            << static_cast<int>(sefirune::Reading::Tarot) << -1
            << QStringList{"Label61",          "picTreeOfLife",   "QTabBar",
                           "txtOneSphereDesc", "txtOneAngelDesc", "txtOneSephriothCardDesc",
                           "txtTwoSphereDesc", "txtTwoAngelDesc", "txtTwoSephriothCardDesc",
                           "lblHomeBusiness",  "cmdPrint",        "cmdBack",
                           "cmdMdiExit"};
        QTest::newRow("runes") << static_cast<int>(sefirune::Reading::Runes) << -1
                               << QStringList{"Label61", "txtAboutYourRuneStone", "lblHomeBusiness",
                                              "cmdBack"};
    }
    void resultWindowsTabInReadingOrder() {
        QFETCH(int, reading);
        QFETCH(int, openPanel);
        QFETCH(QStringList, path);
        Suite suite;
        suite.mdi->resize(1920, 1080);
        ReadingWindow* window =
            OpenAt(suite, static_cast<sefirune::Reading>(reading), Step::Result);
        QVERIFY(window);
        if (auto* astrology = qobject_cast<frmKabbalahAstrologyDisplay*>(window);
            astrology && openPanel >= 0) {
            astrology->ExpandPanel(static_cast<Panel>(openPanel));
            QTRY_VERIFY(!astrology->GrowTimer(static_cast<Panel>(openPanel))->isActive());
        }
        QWidget* first = window->findChild<QWidget*>(path.first());
        QVERIFY(first);
        QCOMPARE(TabPath(first), path);
        QCOMPARE(TabPath(first, true), Reversed(path));
    }

    // Every control the keyboard reaches in a result window has a name a screen reader can
    // say, the open panel's texts included.
    void everyControlTheKeyboardReachesIsNamed_data() {
        QTest::addColumn<int>("reading");
        for (const auto reading : {sefirune::Reading::Astrology, sefirune::Reading::Numerology,
                                   sefirune::Reading::Tarot, sefirune::Reading::Runes})
            QTest::addRow("reading %d", static_cast<int>(reading)) << static_cast<int>(reading);
    }
    void everyControlTheKeyboardReachesIsNamed() {
        QFETCH(int, reading);
        Suite suite;
        suite.mdi->resize(1920, 1080);
        ReadingWindow* window =
            OpenAt(suite, static_cast<sefirune::Reading>(reading), Step::Result);
        QVERIFY(window);
        // Each name its own: two boxes of one caption say which sphere or card they are about.
        QStringList names;
        for (QWidget* control : ControlsInReadingOrder(window->Form())) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            QVERIFY(spoken);
            const QString name = spoken->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
    }

    // A window larger than the client area is made to fit it and placed wholly inside it;
    // each button is there to be reached, and comes into view as it takes the focus.
    void everyButtonReachableOnSmallScreens_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("step");
        for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
            for (const auto reading : {sefirune::Reading::Astrology, sefirune::Reading::Numerology,
                                       sefirune::Reading::Tarot, sefirune::Reading::Runes}) {
                for (const Step step : {Step::Input, Step::Result, Step::Report}) {
                    if (reading == sefirune::Reading::Runes && step == Step::Report) continue;
                    QTest::addRow("%dx%d, reading %d, step %d", screen.width(), screen.height(),
                                  static_cast<int>(reading), static_cast<int>(step))
                        << screen << static_cast<int>(reading) << static_cast<int>(step);
                }
            }
        }
    }
    void everyButtonReachableOnSmallScreens() {
        QFETCH(QSize, screen);
        QFETCH(int, reading);
        QFETCH(int, step);
        Suite suite;
        suite.platform.screen = {screen, 96.0};
        suite.mdi->resize(screen);
        ReadingWindow* window =
            OpenAt(suite, static_cast<sefirune::Reading>(reading), static_cast<Step>(step));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        const QRect room = suite.Area()->contentsRect();
        QVERIFY2(QRect(QPoint(), room.size()).contains(window->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                .arg(window->objectName())
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(room.width())
                                .arg(room.height())));
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QAbstractButton* button : buttons) {
            if (button->isHidden() || !button->isVisibleTo(window)) continue;
            if (qobject_cast<QToolButton*>(button) && button->parentWidget() &&
                qobject_cast<QTabBar*>(button->parentWidget()))
                continue;  // a tab bar's own scroll arrows
            button->setFocus(Qt::TabFocusReason);
            QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
            QVERIFY2(WhollyInView(button),
                     qPrintable(window->objectName() + QLatin1Char(' ') + button->objectName()));
        }
    }

    // On a screen large enough, a window keeps the place and size the load rule gives it, and
    // nothing scrolls.
    void largeScreensChangeNothing_data() {
        QTest::addColumn<int>("reading");
        for (const auto reading : {sefirune::Reading::Astrology, sefirune::Reading::Numerology,
                                   sefirune::Reading::Tarot, sefirune::Reading::Runes}) {
            QTest::addRow("reading %d", static_cast<int>(reading)) << static_cast<int>(reading);
        }
    }
    void largeScreensChangeNothing() {
        QFETCH(int, reading);
        Suite suite;
        suite.platform.screen = {QSize(1920, 1080), 96.0};
        suite.mdi->resize(1920, 1080);
        for (const Step step : {Step::Result, Step::Input}) {
            ReadingWindow* window = OpenAt(suite, static_cast<sefirune::Reading>(reading), step);
            QVERIFY(window);
            QVERIFY(!window->Scrolls());
            QVERIFY(!window->findChild<QScrollArea*>(QLatin1String(kWindowScrollerName)));
            QCOMPARE(window->widget(), window->Form());
            QCOMPARE(window->pos(), QPoint((1920 - window->width()) / 2, 0));
            // The form, its bands included, stands inside the window's frame, its own width.
            const int frame =
                window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
            const QRect form(window->Form()->mapTo(window, QPoint()), window->Form()->size());
            QCOMPARE(form.left(), frame);
            QCOMPARE(window->width() - 1 - form.right(), frame);
            QCOMPARE(form.width(), window->Form()->minimumWidth());
        }
    }

    // The buttons at the foot of a window stand apart, never touching.
    void bottomButtonsDoNotTouch_data() {
        QTest::addColumn<int>("reading");
        for (const auto reading : {sefirune::Reading::Astrology, sefirune::Reading::Numerology,
                                   sefirune::Reading::Tarot})
            QTest::addRow("reading %d", static_cast<int>(reading)) << static_cast<int>(reading);
    }
    void bottomButtonsDoNotTouch() {
        QFETCH(int, reading);
        Suite suite;
        suite.mdi->resize(1920, 1080);
        ReadingWindow* window =
            OpenAt(suite, static_cast<sefirune::Reading>(reading), Step::Result);
        QList<QRect> buttons;
        for (const char* name : {"cmdBack", "cmdPrint", "cmdMdiExit"}) {
            if (auto* button = window->findChild<QPushButton*>(QLatin1String(name)))
                buttons << button->geometry();
        }
        QVERIFY(buttons.size() >= 2);
        for (const QRect& a : buttons)
            for (const QRect& b : buttons)
                if (a != b) QVERIFY(!a.adjusted(-2, 0, 2, 0).intersects(b));
    }

    // A window cut to a small client area grows back whole when the client area does.
    void aWindowGrowsBackWithTheClientArea() {
        Suite suite;
        suite.platform.screen = {QSize(800, 600), 96.0};
        suite.mdi->resize(800, 600);
        ReadingWindow* tarot = OpenAt(suite, sefirune::Reading::Tarot, Step::Result);
        QVERIFY(tarot->Scrolls());
        QVERIFY(tarot->width() <= suite.Area()->contentsRect().width());
        suite.mdi->resize(1920, 1080);
        QTRY_VERIFY(!tarot->Scrolls());
        QCOMPARE(tarot->widget(), tarot->Form());
        QVERIFY(WhollyInView(tarot->findChild<QPushButton*>(QStringLiteral("cmdMdiExit"))));
    }

    // The focus ring: gold at the control's edge, ink within, each two pixels.
    void theFocusedControlWearsTheRing() {
        Suite suite;
        suite.mdi->resize(1920, 1080);
        QPushButton* first = ReadingButton(*suite.mdi, 0);
        QCOMPARE(QApplication::focusWidget(), first);  // the keyboard starts on a reading
        const auto edge = [](QWidget* control) {
            const QImage image = control->grab().toImage();
            const int y = image.height() / 2;
            return QList<QColor>{image.pixelColor(0, y), image.pixelColor(1, y),
                                 image.pixelColor(2, y), image.pixelColor(3, y)};
        };
        const QList<QColor> ring = {kFocusRingOuter, kFocusRingOuter, kFocusRingInner,
                                    kFocusRingInner};
        QCOMPARE(edge(first), ring);
        ReadingButton(*suite.mdi, 1)->setFocus(Qt::TabFocusReason);
        QVERIFY(edge(first) != ring);
        QCOMPARE(edge(ReadingButton(*suite.mdi, 1)), ring);

        // A read-only text box: its ring lies over its content.
        auto* runes = static_cast<frmKabbalahRuneDisplay*>(
            OpenAt(suite, sefirune::Reading::Runes, Step::Result));
        auto* meaning = Control<QPlainTextEdit>(*runes, "txtAboutYourRuneStone");
        meaning->setFocus(Qt::TabFocusReason);
        QCOMPARE(edge(meaning), ring);
        Control<QPushButton>(*runes, "cmdBack")->setFocus(Qt::TabFocusReason);
        QVERIFY(edge(meaning) != ring);
    }

    // Against the start panel's night blue, and against the light ground of the windows, one
    // of the two rings stands out by at least 3:1.
    void theRingStandsOutFromWhatSurroundsIt_data() {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("night blue") << QColor(0x14, 0x16, 0x5c);
        QTest::newRow("window ground") << QApplication::palette().color(QPalette::Window);
        QTest::newRow("white text box") << QColor(Qt::white);
        QTest::newRow("panel header") << QColor(72, 44, 110);
        QTest::newRow("diagram") << QColor(0, 0, 64);
    }
    void theRingStandsOutFromWhatSurroundsIt() {
        QFETCH(QColor, ground);
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        QVERIFY(std::max(contrast(kFocusRingOuter, ground), contrast(kFocusRingInner, ground)) >=
                3.0);
        // And the two rings from each other, so the inner one shows on the outer.
        QVERIFY(contrast(kFocusRingOuter, kFocusRingInner) >= 3.0);
    }

    // After a window closes the keyboard lands on the control that opened it, or on the start
    // panel's button of the reading.
    void theFocusReturnsToWhereItCameFrom() {
        Suite suite;
        suite.mdi->resize(1920, 1080);
        auto* result = static_cast<frmKabbalahAstrologyDisplay*>(
            OpenAt(suite, sefirune::Reading::Astrology, Step::Result));
        auto* print = Control<QPushButton>(*result, "cmdPrint");
        print->setFocus(Qt::TabFocusReason);
        result->Print();
        auto* report = qobject_cast<ReportWindow*>(
            suite.mdi->LoadedWindow(QStringLiteral("frmKabbalahAstrologySave")));
        QVERIFY(report && report->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        DeleteUnloadedWindows();
        QVERIFY(result->isVisible());
        QCOMPARE(QApplication::focusWidget(), print);
        // The window never opens with the focus on the Tree, whose focus hovers a sphere.
        QVERIFY(result->Diagram().HintShown());

        result->Unload();
        DeleteUnloadedWindows();
        QVERIFY(suite.mdi->IsStartPanelVisible());
        QCOMPARE(QApplication::focusWidget(),
                 ReadingButton(*suite.mdi, static_cast<int>(sefirune::Reading::Astrology)));

        auto* tarot = OpenAt(suite, sefirune::Reading::Tarot, Step::Input);
        tarot->Unload();
        DeleteUnloadedWindows();
        QCOMPARE(QApplication::focusWidget(),
                 ReadingButton(*suite.mdi, static_cast<int>(sefirune::Reading::Tarot)));
    }
};

QTEST_MAIN(KeyboardAndSmallScreensTest)
#include "test_keyboard_and_small_screens.moc"
