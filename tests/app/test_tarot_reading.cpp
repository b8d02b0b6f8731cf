// The Dazavaru Dizez reading through its three windows: the input window's check, the cards
// and pictures of the result window, the hover display, the pages, Back, the report and the
// ".kat" file written and read again.
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "app/common/report_preview.h"
#include "app/common/tree_of_life_diagram.h"
#include "app/pictures/pictures.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "app/tarot/frm_kabbalah_tarot_save.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "platform/qtcore/text.h"
#include "report/reading_reports.h"
#include "tarot/tarot.h"
#include "tarot/tarot_flow.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::ToQString;
using sefirune::platform::MessageIcon;
using sefirune::treeoflife::SunSign;
namespace app = sefirune::app;
namespace tree = sefirune::treeoflife;
using app::frmKabbalahTarotDisplay;
using app::frmKabbalahTarotMain;
using app::frmKabbalahTarotSave;
using app::PictureList;
using app::ReportPreview;

// Registers SunSign with Qt's meta-type system, so a QVariant can hold the enum.
Q_DECLARE_METATYPE(SunSign)

namespace {

// Opens the tarot input window from the main window, types the name, picks the date and presses
// Proceed. It returns the result window the suite then holds, or null when none was loaded, so
// each caller checks the pointer before using it.
frmKabbalahTarotDisplay* Proceed(Suite& suite, const QString& name, int day, const QString& month,
                                 int year) {
    auto* input = suite.Open<frmKabbalahTarotMain>();
    EnterNameAndDate(*input, name, day, month, year);
    // The click runs the input window's own check; only a name and date that pass it lead to a
    // loaded result window.
    Control<QPushButton>(*input, "cmdProceed")->click();
    return suite.Loaded<frmKabbalahTarotDisplay>();
}

// True when the label shows exactly the picture the list holds at that position, compared image to
// image. The null check comes first: a label with no pixmap would give a null image, and if the
// lookup also came back empty the two null images would compare equal and pass.
bool Shows(const QLabel* picture, PictureList list, int position) {
    return !picture->pixmap().isNull() &&
           picture->pixmap().toImage() == app::Picture(list, position).toImage();
}

// Scans the sephirah card table for the card of that name and returns its meaning for the given
// position. It returns an empty string when no card has the name, so a caller that needs a real
// text must check it is not empty, as the Sevens test does.
QString Meaning(std::string_view cardName, sefirune::tarot::CardPosition position) {
    for (const auto& card : sefirune::tarot::kSephirahCards) {
        if (card.CardName == cardName) return ToQString(CardMeaningAt(card, position));
    }
    return {};
}

// Moves the mouse over a widget with no button held. sendEvent delivers the event at once, so the
// widget's hover handling has run before the next line of the test. The global position comes from
// mapToGlobal, so the event carries both coordinates.
void SendMove(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

// Each test builds its own Suite, so every case starts from a fresh main window over a fresh fake
// platform, and cases do not share windows.
class TarotReadingTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test function. It lets go of windows an earlier test handed to deleteLater,
    // so lookups by type cannot find a window left over from that test.
    void init() { DeleteUnloadedWindows(); }

    // The texts are held to the letter, double spaces included. An ampersand marks the letter Qt
    // underlines for a keyboard shortcut.
    void inputWindowCarriesItsTextsAndMenus() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahTarotMain>();
        QVERIFY(input);
        QCOMPARE(input->windowTitle(), QStringLiteral("Zorvane Dazavaru Dizez"));
        QCOMPARE(Control<QPushButton>(*input, "cmdProceed")->text(),
                 QStringLiteral("Get My &Dazavaru Dizez Reading"));
        QCOMPARE(Control<QPushButton>(*input, "cmdOpen")->text(),
                 QStringLiteral("Click Here To Open Previously Saved Dazavaru Dizez Reading"));
        QCOMPARE(Control<QPushButton>(*input, "cmdExit")->text(), QStringLiteral("&Exit"));
        const DetailFields details = YourDetails(*input);
        // The year box holds 151 entries and starts on 1900; day and month start on their first
        // entries.
        QCOMPARE(details.year->count(), 151);
        QCOMPARE(details.year->currentText(), QStringLiteral("1900"));
        QCOMPARE(details.month->currentText(), QStringLiteral("January"));
        QCOMPARE(details.day->currentText(), QStringLiteral("1"));
        QStringList texts;
        // findChildren searches recursively by default, so this gathers the texts of labels nested
        // inside frames as well as of top-level labels.
        for (const QLabel* label : input->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral(
            "Welcome to Zorvane Dazavaru Dizez. This software aims to give you a better idea "
            "about the relationship of your sun sign shares with the Kabbalah Tree of Life and "
            "the corresponding Tarot card.")));
        QVERIFY(texts.contains(QStringLiteral(
            "Enter Your Name and Date of Birth and Get Your Dazavaru Dizez Reading.")));
        // These two labels are only checked to exist; their texts are not compared.
        QVERIFY(input->findChild<QWidget*>(QStringLiteral("Label8")));
        QVERIFY(input->findChild<QWidget*>(QStringLiteral("Label61")));
        // The first menu-bar entry's submenu. Its first item has two spaces before the last word,
        // unlike the button text above.
        const QList<QAction*> menus = input->MenuActions();
        QCOMPARE(ActionTexts(menus[0]->menu()->actions()),
                 (QStringList{"Get My &Dazavaru Dizez  Reading",
                              "Open Previously Saved Dazavaru Dizez Reading", "E&xit"}));

        // Typing "ab1" leaves "AB": letters are turned to capitals, and the digit is dropped with
        // one message recorded by the fake platform.
        QTest::keyClicks(details.name, QStringLiteral("ab1"));
        QCOMPARE(details.name->text(), QStringLiteral("AB"));
        QCOMPARE(suite.platform.MessageTexts(), QStringList{"Please Enter only Letters"});
    }

    // Every sign's three cards by name, each picture from its own list at the card's place.
    void everySignShowsItsCardsAndPictures_data() {
        // Each row gives a birth day and month inside one sign, the three card names expected, and
        // each picture's position in its own list. The picture positions repeat across signs that
        // share a card.
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("pathCard");
        QTest::addColumn<int>("pathPicture");
        QTest::addColumn<QString>("firstCard");
        QTest::addColumn<int>("firstPicture");
        QTest::addColumn<QString>("secondCard");
        QTest::addColumn<int>("secondPicture");
        // Some rows sit at the edge of a sign. 19 January is expected to read as Capricorn and 20
        // January as Aquarius, so the change between the two signs falls between those days.
        QTest::newRow("Aries") << 25 << "March"
                               << "The Emperor" << 7 << "The Kings" << 5 << "The Sixes" << 10;
        QTest::newRow("Taurus") << 1 << "May"
                                << "The Hierophant" << 9 << "The Kings" << 5 << "The Fours" << 4;
        QTest::newRow("Gemini") << 1 << "June"
                                << "The Lovers" << 10 << "The Queens" << 8 << "The Sixes" << 10;
        QTest::newRow("Cancer") << 1 << "July"
                                << "The Chariot" << 5 << "The Queens" << 8 << "The Fives" << 3;
        QTest::newRow("Leo") << 1 << "August"
                             << "Strength" << 3 << "The Fours" << 4 << "The Fives" << 3;
        QTest::newRow("Virgo") << 1 << "September"
                               << "The Hermit" << 8 << "The Fours" << 4 << "The Sixes" << 10;
        QTest::newRow("Libra") << 1 << "October"
                               << "Justice" << 2 << "The Fives" << 3 << "The Sixes" << 10;
        QTest::newRow("Scorpio") << 1 << "November"
                                 << "Death" << 1 << "The Sixes" << 10 << "The Sevens" << 9;
        QTest::newRow("Sagittarius") << 1 << "December"
                                     << "Temperance" << 4 << "The Sixes" << 10 << "The Nines" << 6;
        QTest::newRow("Capricorn") << 19 << "January"
                                   << "The Devil" << 6 << "The Sixes" << 10 << "The Eights" << 2;
        QTest::newRow("Aquarius") << 20 << "January"
                                  << "The Star" << 12 << "The Sevens" << 9 << "The Nines" << 6;
        QTest::newRow("Pisces") << 20 << "March"
                                << "The Moon" << 11 << "The Sevens" << 9 << "The Tens" << 11;
    }
    void everySignShowsItsCardsAndPictures() {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, pathCard);
        QFETCH(int, pathPicture);
        QFETCH(QString, firstCard);
        QFETCH(int, firstPicture);
        QFETCH(QString, secondCard);
        QFETCH(int, secondPicture);
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), day, month, 1980);
        QVERIFY(display);
        // The path's page is only made when it is first shown, so it must be turned to before its
        // labels can be looked up.
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(1);
        QCOMPARE(Control<QLabel>(*display, "lblPathsCardName")->text(), pathCard);
        QCOMPARE(Control<QLabel>(*display, "lbSephirothSOneCardName")->text(), firstCard);
        QCOMPARE(Control<QLabel>(*display, "lbSephirothSTwoCardName")->text(), secondCard);
        QVERIFY(
            Shows(Control<QLabel>(*display, "picPathsCard"), PictureList::PathsCard, pathPicture));
        QVERIFY(Shows(Control<QLabel>(*display, "PicOneSephirothsCard"),
                      PictureList::SephirothsOneCard, firstPicture));
        QVERIFY(Shows(Control<QLabel>(*display, "PicTwoSephirothsCard"),
                      PictureList::SephirothsTwoCard, secondPicture));
        // The card's name stands on its path on the Tree, the only card label shown.
        int shown = 0;
        // Walks every sign by casting 0 to 11, which relies on SunSign's values running from 0 to
        // 11. It counts the visible sign labels on the diagram: exactly one must show, and it must
        // carry the path card's name.
        for (int sign = 0; sign < 12; ++sign) {
            const QLabel* label = (&display->Diagram())->SignLabel(static_cast<SunSign>(sign));
            if (label->isVisible()) {
                ++shown;
                QCOMPARE(label->text(), pathCard);
            }
        }
        QCOMPARE(shown, 1);
    }

    // A screen reader hears the card each picture shows, not the card group of the reading.
    void cardPicturesAreDescribedByTheCardTheyShow_data() {
        // Each row pairs a sign with the single cards its pictures show, such as "Six of Cups",
        // where the result window's labels name only the group, such as "The Sixes".
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("pathCard");
        QTest::addColumn<QString>("firstCard");
        QTest::addColumn<QString>("secondCard");
        QTest::newRow("Scorpio") << 1 << "November"
                                 << "Death"
                                 << "Six of Cups"
                                 << "Seven of Cups";
        QTest::newRow("Aquarius") << 20 << "January"
                                  << "The Star"
                                  << "Seven of Cups"
                                  << "Nine of Pentacles";
        QTest::newRow("Leo") << 1 << "August"
                             << "Strength"
                             << "Four of Cups"
                             << "Five of Swords";
    }
    void cardPicturesAreDescribedByTheCardTheyShow() {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, pathCard);
        QFETCH(QString, firstCard);
        QFETCH(QString, secondCard);
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), day, month, 1980);
        QVERIFY(display);
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(1);
        const QList<std::pair<QLabel*, QString>> pictures = {
            {Control<QLabel>(*display, "picPathsCard"), pathCard},
            {Control<QLabel>(*display, "PicOneSephirothsCard"), firstCard},
            {Control<QLabel>(*display, "PicTwoSephirothsCard"), secondCard}};
        for (const auto& [picture, card] : pictures) {
            // Both the accessible name and the accessible description of each picture must give
            // the single card, not the group name.
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(picture);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Description), card);
            QCOMPARE(spoken->text(QAccessible::Name), card);
        }
    }

    // Runs once for August and once for September, each time with a new Suite, so the two readings
    // share no window. Both put Chesed first and show The Fours from position 4 of the first
    // card's list.
    void leoAndVirgoBothShowTheFoursOnTheFourOfCups() {
        for (const QString& month : {QStringLiteral("August"), QStringLiteral("September")}) {
            Suite suite;
            auto* display = Proceed(suite, QStringLiteral("ANNA"), 1, month, 1980);
            QVERIFY(display);
            QCOMPARE(Control<QLabel>(*display, "lblOneSphereHead")->text(),
                     QStringLiteral("Chesed"));
            QCOMPARE(Control<QLabel>(*display, "lbSephirothSOneCardName")->text(),
                     QStringLiteral("The Fours"));
            // Checks the key used to look up that picture; the result does not depend on the sign.
            QCOMPARE(app::PictureKey(PictureList::SephirothsOneCard, 4),
                     QStringLiteral("4The Fours.jpg"));
            QVERIFY(Shows(Control<QLabel>(*display, "PicOneSephirothsCard"),
                          PictureList::SephirothsOneCard, 4));
            // The description box under the first card shows the Fours' text for the first
            // position.
            QCOMPARE(
                Control<app::DescriptionBox>(*display, "txtOneSephriothCardDesc")->toPlainText(),
                Meaning("The Fours", sefirune::tarot::CardPosition::First));
        }
    }

    // The Sevens have one text as a first card and another as a second. Asserting both are
    // non-empty and different keeps the two comparisons below from passing by mixing them up.
    void theSevensTellTheirSecondTextOnlyAsTheSecondCard() {
        const QString first = Meaning("The Sevens", sefirune::tarot::CardPosition::First);
        const QString second = Meaning("The Sevens", sefirune::tarot::CardPosition::Second);
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        {
            // Scorpio puts Netzach second, so its Sevens appear in the second card's box with the
            // second-position text. The block scope ends this suite before the next one starts.
            Suite suite;
            auto* scorpio =
                Proceed(suite, QStringLiteral("ANNA"), 1, QStringLiteral("November"), 1980);
            QCOMPARE(Control<QLabel>(*scorpio, "lblTwoSphereHead")->text(),
                     QStringLiteral("Netzach"));
            QCOMPARE(
                Control<app::DescriptionBox>(*scorpio, "txtTwoSephriothCardDesc")->toPlainText(),
                second);
        }
        {
            Suite suite;
            // Pisces puts Netzach first, so the same card now shows its first-position text in the
            // first card's box.
            auto* pisces = Proceed(suite, QStringLiteral("ANNA"), 1, QStringLiteral("March"), 1980);
            QCOMPARE(Control<QLabel>(*pisces, "lblOneSphereHead")->text(),
                     QStringLiteral("Netzach"));
            QCOMPARE(
                Control<app::DescriptionBox>(*pisces, "txtOneSephriothCardDesc")->toPlainText(),
                first);
        }
    }

    // The three tab texts are held exactly, including the double spaces and one trailing space.
    // The reading opens on the first page.
    void pagesShowTheSpheresPathAndSign() {
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->count(), 3);
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->tabText(0),
                 QStringLiteral("Attributes Of Sephiroths  Associated With Your Sun Sign"));
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->tabText(1),
                 QStringLiteral("Attributes Of The Path  Associated with Your Sun Sign"));
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->tabText(2),
                 QStringLiteral("About Your Sun Sign And Sephiroths "));
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->currentIndex(), 0);
        // Malkhuth's empty attributes stand empty under their captions.
        QCOMPARE(Control<QLabel>(*display, "lblTwoSphereSign")->text(), QStringLiteral("Malkhuth"));
        // The second sphere here is Malkhuth. Its lucky day, colour, wood and metal hold no text,
        // but their captions still show.
        QCOMPARE(Control<QLabel>(*display, "lblTwoKeyword")->text(),
                 QStringLiteral("Kingdom, Beginnings"));
        for (const QLabel* empty :
             {Control<QLabel>(*display, "lblTwoLuckyDay"), Control<QLabel>(*display, "lblTwoColor"),
              Control<QLabel>(*display, "lblTwoWood"), Control<QLabel>(*display, "lblTwoMetal")}) {
            QVERIFY(empty->text().isEmpty());
        }
        QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblTwoColorCaption"))->text(),
                 QStringLiteral("Color "));
        // Turning to the path's page makes it, so its labels exist from here on.
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(1);
        QCOMPARE(Control<QLabel>(*display, "lblPathName")->text(), QStringLiteral("Path Of Qoph"));
        QCOMPARE(Control<QLabel>(*display, "lblHebrewLetter")->text(),
                 QStringLiteral("Qoph, which means back of the head"));
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(2);
        QCOMPARE(Control<QLabel>(*display, "lblLiesPathName")->text(),
                 QStringLiteral("Path Of Qoph"));
        QCOMPARE(Control<QLabel>(*display, "lblSunSignName")->text(), QStringLiteral("Pisces"));
        // The sphere name stays empty until the mouse rests on a sphere of the diagram.
        QVERIFY(Control<QLabel>(*display, "lblSphereName")->text().isEmpty());
        QCOMPARE(ActionTexts(display->MenuActions()[0]->menu()->actions()),
                 (QStringList{"Print", "&Back", "Exit"}));
    }

    // Focus goes to a box on the first page. QTRY_COMPARE waits until the focus change has come
    // through before any key is sent.
    void ctrlTabTurnsThePagesInsideTheMainWindow() {
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        Control<app::DescriptionBox>(*display, "txtOneSphereDesc")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(),
                     Control<app::DescriptionBox>(*display, "txtOneSphereDesc"));
        // Each key goes to whichever widget holds focus at that moment, so every press starts
        // where the last one left focus.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        press(Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab moves forward one page at a time and wraps round: 0 to 1, then 1 to 2 to 0.
        // Ctrl+Shift+Backtab goes back from 0 to the last page, 2.
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->currentIndex(), 1);
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->currentIndex(), 0);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Control<QTabWidget>(*display, "SSTab1")->currentIndex(), 2);
        // The result window stays the active sub-window, so the keys turned its pages and did not
        // switch the main window's reading windows.
        QCOMPARE(suite.Area()->activeSubWindow(), display);
        // Tab stays on the page shown: the hidden pages' boxes are out of the way.
        for (int step = 0; step < 20; ++step) {
            // Twenty Tab presses on the third page never put focus inside the first or second
            // page, even though both pages have been made by now.
            press(Qt::Key_Tab, Qt::NoModifier);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(!Control<QTabWidget>(*display, "SSTab1")->widget(0)->isAncestorOf(focus));
            QVERIFY(!Control<QTabWidget>(*display, "SSTab1")->widget(1)->isAncestorOf(focus));
        }
    }

    void hoverOverDaatThenEmptyingPlaces_data() {
        // Each row names where the mouse goes after resting on Daat, the page shown, and whether
        // the sphere name and text should then go empty.
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("empties");
        QTest::newRow("the drawing outside the spheres") << "drawing" << 2 << true;
        QTest::newRow("lblSphereDesc") << "lblSphereDesc" << 2 << true;
        QTest::newRow("lblSunSignDesc") << "lblSunSignDesc" << 2 << true;
        QTest::newRow("the tab strip") << "tabs" << 2 << true;
        QTest::newRow("the first page") << "page" << 0 << true;
        QTest::newRow("a label of the first page") << "lblOneKeyword" << 0 << true;
        QTest::newRow("the second page") << "page" << 1 << true;
        QTest::newRow("a box of the second page") << "txtPathDecs" << 1 << true;
        QTest::newRow("the third page's ground") << "page" << 2 << true;
        QTest::newRow("lblSphereName") << "lblSphereName" << 2 << false;
        QTest::newRow("lblSunSignName") << "lblSunSignName" << 2 << false;
        QTest::newRow("another sphere") << "sphere" << 2 << false;
    }
    void hoverOverDaatThenEmptyingPlaces() {
        QFETCH(QString, place);
        QFETCH(int, page);
        QFETCH(bool, empties);
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(page);
        app::TreeOfLifeDiagram* tree = (&display->Diagram());
        // The hint shows until the mouse first rests on a sphere.
        QVERIFY(tree->HintText()->isVisible());

        // Sphere label 10 is Daat, the same diagram index the description below is looked up by.
        // Resting on it fills the name and the text and hides both the hint text and the hint
        // picture.
        SendMove(tree->SphereLabel(10), QPoint(5, 5));
        QCOMPARE(Control<QLabel>(*display, "lblSphereName")->text(), QStringLiteral("Daat"));
        const QString daat = ToQString(tree::SephirahByDiagramIndex(10)->SphereDesc);
        QVERIFY(daat.startsWith(QStringLiteral("Da'at is an invisible sphere")));
        QCOMPARE(Control<QLabel>(*display, "lblSphereDesc")->text(), daat);
        QVERIFY(!tree->HintText()->isVisible());
        QVERIFY(!tree->HintPicture()->isVisible());

        // Chooses where the second move goes from the row's place: the drawing itself, the tab
        // strip, a page's own ground, another sphere, or a named control.
        if (place == QLatin1String("drawing")) {
            SendMove(tree, QPoint(2, 2));
        } else if (place == QLatin1String("tabs")) {
            SendMove(Control<QTabWidget>(*display, "SSTab1")->tabBar(), QPoint(5, 5));
        } else if (place == QLatin1String("page")) {
            QWidget* pageWidget = Control<QTabWidget>(*display, "SSTab1")->widget(page);
            // Asserts that no child sits at that point, so the move lands on the page itself and
            // not on one of its controls.
            QVERIFY(!pageWidget->childAt(2, 2));
            SendMove(pageWidget, QPoint(2, 2));
        } else if (place == QLatin1String("sphere")) {
            // Another sphere replaces Daat with its own name, here Keter. The test ends early
            // because the checks below are about places that empty the display.
            SendMove(tree->SphereLabel(0), QPoint(5, 5));
            QCOMPARE(Control<QLabel>(*display, "lblSphereName")->text(), QStringLiteral("Keter"));
            return;
        } else {
            QWidget* target = display->findChild<QWidget*>(place);
            QVERIFY(target);
            // A text box takes mouse events in its viewport, so the move is sent there instead of
            // to the frame around it.
            if (auto* box = qobject_cast<QAbstractScrollArea*>(target)) target = box->viewport();
            SendMove(target, QPoint(2, 2));
        }
        // The name and the text empty together, or both stay as Daat left them.
        QCOMPARE(Control<QLabel>(*display, "lblSphereName")->text().isEmpty(), empties);
        QCOMPARE(Control<QLabel>(*display, "lblSphereDesc")->text().isEmpty(), empties);
        // The hint does not come back.
        QVERIFY(!tree->HintText()->isVisible());
    }

    // The path's and the sun sign's pages are made when first shown, with the reading of the
    // moment; a page already made shows a new reading at once.
    void laterPagesShowTheReadingOfTheirMoment() {
        // Opens a Pisces reading, whose path is that of Qoph.
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        // The path's page does not exist until it is first shown.
        QVERIFY(!display->findChild<QLabel*>(QStringLiteral("lblPathName")));
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(1);
        QCOMPARE(Control<QLabel>(*display, "lblPathName")->text(), QStringLiteral("Path Of Qoph"));
        // The box's plain text matches the text it was given, and that text is not empty.
        QCOMPARE(Control<app::DescriptionBox>(*display, "txtPathDecs")->toPlainText(),
                 Control<app::DescriptionBox>(*display, "txtPathDecs")->Text());
        QVERIFY(!Control<app::DescriptionBox>(*display, "txtPathDecs")->Text().isEmpty());

        // A second reading, expected to come out as Aries, is made apart from the windows.
        // ReadingOf is checked before it is dereferenced.
        const auto aries = sefirune::tarot::ReadTarot({"ANNA", {18, 3, 1980}});
        QVERIFY(sefirune::ReadingOf(aries));
        // The path's page, already made, shows the new reading's path at once. The sun sign's
        // page, made only now, is built with the new reading too.
        display->ShowTarotReading(*sefirune::ReadingOf(aries));
        QCOMPARE(Control<QLabel>(*display, "lblPathName")->text(), QStringLiteral("Path Of He"));
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(2);
        QCOMPARE(Control<QLabel>(*display, "lblSunSignName")->text(), QStringLiteral("Aries"));
        QCOMPARE(Control<QLabel>(*display, "lblLiesPathName")->text(),
                 QStringLiteral("Path Of He"));
    }

    // A Scorpio reading is opened first, so its marks are on the diagram before Back.
    void backThenANewSignMarksOnlyTheNewOne() {
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 1, QStringLiteral("November"), 1980);
        QVERIFY(display);
        QCOMPARE((&display->Diagram())->MarkedSign(), SunSign::Scorpio);
        auto* input = suite.Loaded<frmKabbalahTarotMain>();
        // Moves the input window down, so the check further on shows that Back puts it back at the
        // top.
        input->move(input->x(), 200);

        Control<QPushButton>(*display, "cmdBack")->click();
        // Back removes the result window with deleteLater. Without this flush, Loaded would still
        // find it.
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahTarotDisplay>());
        QVERIFY(input->isVisible());
        QCOMPARE(input->y(), 0);
        // The input window keeps the name and month that were entered, and the start panel stays
        // hidden behind it.
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.name->text(), QStringLiteral("ANNA"));
        QCOMPARE(details.month->currentText(), QStringLiteral("November"));
        QVERIFY(!suite.mdi->IsStartPanelVisible());

        // Only the month is changed; day 1 of March gives a Pisces reading in a new result window.
        details.month->setCurrentText(QStringLiteral("March"));
        Control<QPushButton>(*input, "cmdProceed")->click();
        display = suite.Loaded<frmKabbalahTarotDisplay>();
        QVERIFY(display);
        app::TreeOfLifeDiagram* tree = (&display->Diagram());
        // Checks all eleven spheres: only Pisces' two are lit. Line ln710 is lit and ln67 is not,
        // and only the Pisces sign label shows, so nothing is left of the Scorpio reading.
        for (int sphere = 0; sphere < 11; ++sphere) {
            // Pisces joins Netzach (6) and Malkhuth (9).
            QCOMPARE(tree->SphereFill(sphere) == kHighlight, sphere == 6 || sphere == 9);
        }
        QCOMPARE(tree->LineColor(QStringLiteral("ln710")), kHighlight);
        QVERIFY(tree->LineColor(QStringLiteral("ln67")) != kHighlight);
        for (int sign = 0; sign < 12; ++sign) {
            QCOMPARE(tree->SignLabel(static_cast<SunSign>(sign))->isVisible(),
                     static_cast<SunSign>(sign) == SunSign::Pisces);
        }
    }

    void exitLeavesTheInputHiddenAndBringsTheStartPanel() {
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        // Exit from the result window's menu removes the result window but only hides the input
        // window: Loaded still finds it, and the start panel comes back.
        Control<QAction>(*display, "mnuFileExit")->trigger();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahTarotDisplay>());
        QVERIFY(!suite.Loaded<frmKabbalahTarotMain>()->isVisible());
        QVERIFY(suite.mdi->IsStartPanelVisible());
    }

    void theReportShowsTheReadingInItsStyles() {
        Suite suite;
        // The name is entered with spaces around it; the report further on shows it trimmed.
        auto* display = Proceed(suite, QStringLiteral(" ANNA "), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        // Print opens the report window and hides the result window.
        Control<QPushButton>(*display, "cmdPrint")->click();
        auto* report = suite.Loaded<frmKabbalahTarotSave>();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        QVERIFY(!display->isVisible());
        QCOMPARE(report->windowTitle(), QStringLiteral("Zorvane Dazavaru Dizez"));

        // The report is a list of text runs, each with a text, a bold flag and a colour. The loop
        // starts at 1 because the first run is the black, non-bold heading, which would fail the
        // purple check. Bold runs must be black and all others purple; bold texts are gathered
        // with their line breaks removed.
        const sefirune::report::Report& runs = report->Runs();
        const sefirune::Rgb black{0, 0, 0};
        const sefirune::Rgb purple{128, 0, 128};
        QStringList labels;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            if (runs[i].bold) {
                QCOMPARE(runs[i].color, black);
                labels << ToQString(runs[i].text).remove(QStringLiteral("\r\n"));
            } else {
                QCOMPARE(runs[i].color, purple);
            }
        }
        // Expected labels in order: the opening three, thirteen labels for each of the two
        // spheres, then the path's labels and the sign's. Double spaces and the trailing space are
        // held exactly.
        QStringList expected = {"Name :- ", "Date Of Birth :- ",
                                "Attributes Of Sephiroths  Associated With Your Sun Sign"};
        for (const QString& sphere : {QStringLiteral("Netzach"), QStringLiteral("Malkhuth")}) {
            expected << sphere + " :- "
                     << "About Your Archangel :- "
                     << "Sphere Sign :- "
                     << "Position In Tree Of Life :- "
                     << "Planetary Ruler :- "
                     << "Archangel :- "
                     << "Lucky Day :- "
                     << "Color  :- "
                     << "Wood  :- "
                     << "Keyword  :- "
                     << "Metal  :- "
                     << "Tarot Cards Associated With Sephiroths :- "
                     << "More About Card :- ";
        }
        expected << "Attributes Of The Path  Associated with Your Sun Sign"
                 << "Path Of Qoph :- "
                 << "Hebrew Letter  :- "
                 << "Location :- "
                 << "Corresponding Planet :- "
                 << "Yetsiratic Attribution :- "
                 << "Color :- "
                 << "Element :- "
                 << "Tarot Cards Associated With The Paths :- "
                 << "More About Card :- "
                 << "About Your Sun Sign And Sephiroths "
                 << "SunSignName :- ";
        QCOMPARE(labels, expected);

        const QString site = QString::fromStdString(std::string(sefirune::kMainSite));
        // The first run is the heading with two CR LF pairs, not bold and black. The fields of Run
        // go text, bold, colour.
        QCOMPARE(runs.front(),
                 (sefirune::report::Run{"Report Generated By " + site.toStdString() + "\r\n\r\n",
                                        false, black}));
        // Run 1 is the name label and run 3 the date label, so runs 2 and 4 are their values. The
        // name has been trimmed, and the date reads month/day/year.
        QCOMPARE(ToQString(runs[2].text), QStringLiteral("ANNA\r\n\r\n"));
        QCOMPARE(ToQString(runs[4].text), QStringLiteral("March/12/1980\r\n\r\n"));
        // Returns the text of the run after the given bold label, at the label's 0-based
        // occurrence. seen++ compares the count before adding, so occurrence 0 matches the first.
        // Labels are compared as they stand, line breaks not removed. An empty QString comes back
        // when there is no such label.
        const auto valueAfter = [&runs](const QString& label, int occurrence) {
            int seen = 0;
            for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
                if (runs[i].bold && ToQString(runs[i].text) == label && seen++ == occurrence)
                    return ToQString(runs[i + 1].text);
            }
            return QString();
        };
        // Occurrence 0 is the first sphere, Netzach, and occurrence 1 the second, Malkhuth. Their
        // cards are The Sevens and The Tens, as in the Pisces row of the card table.
        QCOMPARE(valueAfter("Tarot Cards Associated With Sephiroths :- ", 0),
                 QStringLiteral("The Sevens\r\n\r\n"));
        QCOMPARE(valueAfter("Tarot Cards Associated With Sephiroths :- ", 1),
                 QStringLiteral("The Tens\r\n\r\n"));
        QCOMPARE(valueAfter("More About Card :- ", 0),
                 Control<app::DescriptionBox>(*display, "txtOneSephriothCardDesc")->toPlainText() +
                     "\r\n\r\n");
        QCOMPARE(valueAfter("Tarot Cards Associated With The Paths :- ", 0),
                 QStringLiteral("The Moon\r\n\r\n"));
        // Occurrence 1 is Malkhuth's block, whose empty attributes leave only a CR LF pair twice.
        // The path's "Color :- " has a single space, so it never counts as an occurrence of the
        // sphere's label.
        for (const char* empty : {"Lucky Day :- ", "Color  :- ", "Wood  :- ", "Metal  :- "})
            QCOMPARE(valueAfter(QLatin1String(empty), 1), QStringLiteral("\r\n\r\n"));
        // The last run repeats the heading with a single CR LF. It is purple, unlike the black
        // first run.
        QCOMPARE(ToQString(runs.back().text), "Report Generated By " + site + "\r\n");
        QVERIFY(!runs.back().bold);
        QCOMPARE(runs.back().color, purple);

        // The preview shows the runs as they are styled.
        const QTextDocument* shown = Control<ReportPreview>(*report, "RTB")->document();
        // find returns a cursor that selects the first match. Its charFormat is that of the
        // character just before the cursor position, which is the last character of the match.
        QTextCursor name = shown->find(QStringLiteral("Name :- "));
        QVERIFY(!name.isNull());
        QCOMPARE(name.charFormat().fontWeight(), static_cast<int>(QFont::Bold));
        QCOMPARE(name.charFormat().foreground().color(), QColor(0, 0, 0));
        QTextCursor date = shown->find(QStringLiteral("March/12/1980"));
        QVERIFY(!date.isNull());
        QVERIFY(date.charFormat().fontWeight() < static_cast<int>(QFont::Bold));
        QCOMPARE(date.charFormat().foreground().color(), QColor(128, 0, 128));

        // Closing the report brings the result window back at the top.
        display->move(display->x(), 150);
        report->close();
        QVERIFY(display->isVisible());
        QCOMPARE(display->y(), 0);
    }

    void annaSavedAndReopenedGivesTheSameReport() {
        // The temporary folder and the file in it are removed when the test ends.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("anna.kat"));
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        QVERIFY(display);
        Control<QPushButton>(*display, "cmdPrint")->click();
        auto* report = suite.Loaded<frmKabbalahTarotSave>();
        const sefirune::report::Report saved = report->Runs();
        // The fake platform answers the next save dialog with this path. The dialog's title,
        // default extension and filter are read back from the last request it recorded.
        suite.platform.saveFileAnswers.push_back(path);
        Control<QPushButton>(*report, "cmdSave")->click();
        QVERIFY(suite.platform.messages.isEmpty());
        const auto& request = suite.platform.fileRequests.last();
        QCOMPARE(request.title, QStringLiteral("Zorvane Free Dazavaru Dizez"));
        QCOMPARE(request.defaultExtension, QStringLiteral("kat"));
        QVERIFY(request.filter.contains(QStringLiteral("*.kat")));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The four lines each end in CR LF, so splitting on LF gives five parts with an empty last
        // one. Each line loses its CR and is unscrambled, giving name, day, month and year in that
        // order.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 5);  // four lines, each ended by CR LF
        QVERIFY(lines[4].isEmpty());
        QStringList values;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(lines[i].endsWith('\r'));
            values << QString::fromStdString(
                sefirune::UnscrambleText(lines[i].chopped(1).toStdString()));
        }
        QCOMPARE(values, (QStringList{"ANNA", "12", "March", "1980"}));

        // A fresh tarot reading, opened from the file.
        auto* input = suite.Open<frmKabbalahTarotMain>();
        // Opening the input window again removed the report window. Flushing the deferred deletes
        // makes that visible to Loaded.
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahTarotSave>());
        // Open fills the fields from the file and loads the result window directly, with no press
        // of Proceed. Printing that reading gives runs equal to the ones saved, and no message is
        // shown.
        suite.platform.openFileAnswers.push_back(path);
        Control<QPushButton>(*input, "cmdOpen")->click();
        const auto& open = suite.platform.fileRequests.last();
        QCOMPARE(open.title, QStringLiteral("Select the source file"));
        QVERIFY(open.filter.contains(QStringLiteral("*.kat")));
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.name->text(), QStringLiteral("ANNA"));
        QCOMPARE(details.day->currentText(), QStringLiteral("12"));
        QCOMPARE(details.month->currentText(), QStringLiteral("March"));
        QCOMPARE(details.year->currentText(), QStringLiteral("1980"));
        display = suite.Loaded<frmKabbalahTarotDisplay>();
        QVERIFY(display);
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(2);
        QCOMPARE(Control<QLabel>(*display, "lblSunSignName")->text(), QStringLiteral("Pisces"));
        Control<QPushButton>(*display, "cmdPrint")->click();
        QVERIFY(suite.Loaded<frmKabbalahTarotSave>()->Runs() == saved);
        QVERIFY(suite.platform.messages.isEmpty());
    }

    void aFileNotEndingInLowerCaseKatIsRefused() {
        QTemporaryDir folder;
        // The file holds the bytes a saved reading would, but its name ends in ".KAT" in capitals.
        const QString path = folder.filePath(QStringLiteral("anna.KAT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray::fromStdString(sefirune::SavedReadingBytes({"ANNA", 12, "March", 1980})));
        file.close();
        Suite suite;
        auto* input = suite.Open<frmKabbalahTarotMain>();
        suite.platform.openFileAnswers.push_back(path);
        Control<QPushButton>(*input, "cmdOpen")->click();
        // The file is refused with one critical message. The name field stays empty and no result
        // window is loaded.
        QCOMPARE(suite.platform.MessageTexts(), QStringList{"Please Check The File."});
        QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Critical);
        QVERIFY(Control<QLineEdit>(*input, "txtName")->text().isEmpty());
        QVERIFY(!suite.Loaded<frmKabbalahTarotDisplay>());
    }

    void cancelledDialogsSayNothing() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahTarotMain>();
        // A missing answer stands for a cancelled dialog: the open dialog is cancelled here, the
        // save dialog further on.
        suite.platform.openFileAnswers.push_back(std::nullopt);
        Control<QPushButton>(*input, "cmdOpen")->click();
        QVERIFY(!suite.Loaded<frmKabbalahTarotDisplay>());
        EnterNameAndDate(*input, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        Control<QPushButton>(*input, "cmdProceed")->click();
        Control<QPushButton>(*suite.Loaded<frmKabbalahTarotDisplay>(), "cmdPrint")->click();
        auto* report = suite.Loaded<frmKabbalahTarotSave>();
        suite.platform.saveFileAnswers.push_back(std::nullopt);
        Control<QPushButton>(*report, "cmdSave")->click();
        QVERIFY(suite.platform.messages.isEmpty());
        // Neither cancelled dialog gives a message. Both dialogs were asked for, and the report
        // stays open.
        QCOMPARE(suite.platform.fileRequests.size(), 2);
        QVERIFY(report->isVisible());
    }

    void aFailedSaveSaysSoAndNamesTheFile() {
        QTemporaryDir folder;
        // The chosen folder is a file: nothing can be written under it.
        const QString blocker = folder.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = blocker + QStringLiteral("/anna.kat");
        Suite suite;
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
        Control<QPushButton>(*display, "cmdPrint")->click();
        auto* report = suite.Loaded<frmKabbalahTarotSave>();
        suite.platform.saveFileAnswers.push_back(path);
        Control<QPushButton>(*report, "cmdSave")->click();
        // The save gives exactly one critical message that starts "Could not save " and names the
        // file, and the report stays open.
        QCOMPARE(suite.platform.messages.size(), 1);
        QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Critical);
        QVERIFY2(suite.platform.messages[0].text.startsWith(QStringLiteral("Could not save ")),
                 qPrintable(suite.platform.messages[0].text));
        QVERIFY(suite.platform.messages[0].text.contains(QStringLiteral("anna.kat")));
        QVERIFY(report->isVisible());
    }

    // Run again on a screen of twice the density (QT_SCALE_FACTOR=2): there the cards are their
    // twins drawn at twice the size, in the labels' same logical size.
    void theCardsAreDrawnForTheirScreensDensity() {
        Suite suite;
        // 20 March gives Pisces, whose cards sit at positions 11, 9 and 11 of their lists, as in
        // the card table.
        auto* display = Proceed(suite, QStringLiteral("ANNA"), 20, QStringLiteral("March"), 1980);
        QVERIFY(display);
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(1);
        // When this variable is set, each label's ratio must equal it. When it is unset the ratio
        // is not checked, so the test also passes on an ordinary screen.
        const QByteArray expected = qgetenv("SEFIRUNE_EXPECTED_DEVICE_PIXEL_RATIO");
        const struct {
            const QLabel* label;
            PictureList list;
            int position;
        } cards[] = {
            {Control<QLabel>(*display, "picPathsCard"), PictureList::PathsCard, 11},
            {Control<QLabel>(*display, "PicOneSephirothsCard"), PictureList::SephirothsOneCard, 9},
            {Control<QLabel>(*display, "PicTwoSephirothsCard"), PictureList::SephirothsTwoCard, 11},
        };
        for (const auto& card : cards) {
            const qreal ratio = card.label->devicePixelRatio();
            if (!expected.isEmpty()) QCOMPARE(ratio, expected.toDouble());
            const QPixmap shown = card.label->pixmap();
            // The twin drawn at twice the size is used for any ratio above 1, so a screen at 1.5
            // gets the picture at ratio 2 as well. Either way the picture's logical size is 114 by
            // 150, which at ratio 2 is 228 by 300 device pixels.
            QCOMPARE(shown.devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(114, 150));
            // The shown picture must equal the one the picture lookup gives for this list,
            // position and ratio.
            QCOMPARE(shown.toImage(), app::Picture(card.list, card.position, ratio).toImage());
            QCOMPARE(card.label->size(), QSize(114, 150));
        }
    }
};

// Creates the application object and runs each private slot as a test function. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TarotReadingTest)
#include "test_tarot_reading.moc"
