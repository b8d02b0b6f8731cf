// The Duzuvuvu Ruzezovod reading through its three windows: the input window's fields, filter
// and checks, the reading lit on the Tree of Life and written into the panels, the hover over
// the spheres, the panels' timers (fast clicks included), Back and Exit, the report, and the
// ".kab" file saved and reopened.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/astrology/frm_kabbalah_astrology_save.h"
#include "app/common/link_label.h"
#include "app/common/report_preview.h"
#include "app/common/tree_of_life_diagram.h"
#include "common/scramble.h"
#include "platform/qtcore/text.h"
#include "test_support.h"
#include "treeoflife/tree_of_life.h"

using namespace sefirune::test;
using sefirune::ToQString;
using sefirune::app::DescriptionBox;
using sefirune::app::frmKabbalahAstrologyDisplay;
using sefirune::app::frmKabbalahAstrologyMain;
using sefirune::app::frmKabbalahAstrologySave;
using sefirune::app::ReportPreview;
using sefirune::platform::FileDialogOption;
using sefirune::platform::MessageIcon;
using sefirune::treeoflife::SunSign;
using Panel = frmKabbalahAstrologyDisplay::Panel;
namespace tree = sefirune::treeoflife;

// Lets a SunSign travel in a QVariant, which QTest::addColumn<SunSign> and QFETCH need for the
// sign column of the data-driven test; without it those uses do not compile.
Q_DECLARE_METATYPE(SunSign)

namespace {

// The panel timers' settling: the longest run is 28 ticks of 30 ms.
constexpr int kSettleMs = 3000;

// The mouse away from where a new window's spheres will be (an earlier test may have left it
// there, and a sphere that shows up under the mouse is hovered).
void ParkTheMouse(Suite& suite) {
    // The point is in the MDI widget's own coordinates, its top-left corner, far from where the
    // diagram's spheres are laid out.
    QTest::mouseMove(suite.mdi.get(), QPoint(2, 2));
}

// The result window of a reading asked for in a fresh input window.
frmKabbalahAstrologyDisplay* Reading(Suite& suite, const QString& name, int day,
                                     const QString& month, int year) {
    // A null window is passed straight back, so the caller's QVERIFY(display) fails instead of the
    // helper dereferencing it.
    auto* input = suite.Open<frmKabbalahAstrologyMain>();
    if (!input) return nullptr;
    EnterNameAndDate(*input, name, day, month, year);
    // The mouse is parked after the fields are filled and before Proceed, because the click is
    // what makes the result window and its spheres appear.
    ParkTheMouse(suite);
    Control<QPushButton>(*input, "cmdProceed")->click();
    // Loaded looks up the result window the Proceed click opened; the input window stays behind
    // it, loaded.
    return suite.Loaded<frmKabbalahAstrologyDisplay>();
}

// True only when none of the six timers (grow and shrink for each of the three panels) is running.
// Used inside QTRY_VERIFY_WITH_TIMEOUT to wait for every panel animation to finish.
bool Settled(const frmKabbalahAstrologyDisplay& display) {
    for (const Panel panel : {Panel::SpherePanel, Panel::PathPanel, Panel::SunSignPanel}) {
        if (display.GrowTimer(panel)->isActive() || display.ShrinkTimer(panel)->isActive())
            return false;
    }
    return true;
}

// Neither of a panel's two timers runs while the other does.
bool OneTimerPerPanel(const frmKabbalahAstrologyDisplay& display) {
    // Checked right after a click that turns a panel around mid-animation: a grow and a shrink
    // running together on one panel would fight over its height.
    for (const Panel panel : {Panel::SpherePanel, Panel::PathPanel, Panel::SunSignPanel}) {
        if (display.GrowTimer(panel)->isActive() && display.ShrinkTimer(panel)->isActive())
            return false;
    }
    return true;
}

// Judges a panel by its arrows, not its height: the arrows switch at the click, so this tells what
// the click asked for even while the panel is still growing or shrinking.
bool Expanded(const frmKabbalahAstrologyDisplay& display, Panel panel) {
    return display.UpArrow(panel)->isVisible() && !display.DownArrow(panel)->isVisible();
}

void HoverOver(frmKabbalahAstrologyDisplay& display, int sphere) {
    // The target is the centre of the sphere label's geometry, handed to the diagram as the point
    // to move to, so the hover lands on that sphere and on no other.
    QTest::mouseMove(&display.Diagram(),
                     display.Diagram().SphereLabel(sphere)->geometry().center());
}

// What a screen reader hears of each panel's arrows, from the top: "expanded" or "collapsed"
// when both arrows say the same and are a button that expands, "mixed" otherwise.
QStringList SpokenPanelStates(const frmKabbalahAstrologyDisplay& display) {
    // One word per panel, in the order sphere, path, sun sign.
    QStringList states;
    for (const Panel panel : {Panel::SpherePanel, Panel::PathPanel, Panel::SunSignPanel}) {
        QStringList said;
        // Each panel's down arrow is heard first, then its up arrow; both must agree.
        for (QToolButton* arrow : {display.DownArrow(panel), display.UpArrow(panel)}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(arrow);
            const QAccessible::State state = spoken->state();
            // "wrong" covers an arrow that is not a button, is not expandable, or has expanded and
            // collapsed both set or both clear; only one of the two may be set.
            if (spoken->role() != QAccessible::Button || !state.expandable ||
                state.expanded == state.collapsed) {
                said << QStringLiteral("wrong");
            } else {
                said << (state.expanded ? QStringLiteral("expanded") : QStringLiteral("collapsed"));
            }
        }
        // Two equal words collapse to that word; for example down "collapsed" and up "collapsed"
        // give "collapsed", while "collapsed" and "expanded" give "mixed".
        states << (said[0] == said[1] ? said[0] : QStringLiteral("mixed"));
    }
    return states;
}

QString TempPath(const QTemporaryDir& dir, const QString& name) {
    // The file lies inside the temporary directory, so it goes away with the directory when the
    // test's QTemporaryDir is destroyed.
    return dir.filePath(name);
}

}  // namespace

// Each private slot is one test; every test builds its own Suite, so no window or platform answer
// is carried from one test to the next.
class AstrologyReadingTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest runs init before each test function and each of its data rows; windows left unloaded
    // by the one before are deleted first.
    void init() { DeleteUnloadedWindows(); }

    void inputWindowCarriesItsCaptionsFieldsAndMenus() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahAstrologyMain>();
        QVERIFY(input);
        QVERIFY(input->isVisible());
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        QCOMPARE(input->windowTitle(), QStringLiteral("Zorvane Duzuvuvu Ruzezovod"));
        // Every window of this reading is placed at the top of the MDI area; later tests move a
        // window down and expect it back at 0.
        QCOMPARE(input->y(), 0);
        QCOMPARE(Control<QGroupBox>(*input, "fraYourDetails")->title(),
                 QStringLiteral("Your Details"));
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.day->count(), 31);
        QCOMPARE(details.month->count(), 12);
        // The years run from 1900 to 2050 inclusive: 2050 - 1900 + 1 = 151 items, the first 1900
        // and item 150 the last.
        QCOMPARE(details.year->count(), 151);
        QCOMPARE(details.day->currentText(), QStringLiteral("1"));
        QCOMPARE(details.month->currentText(), QStringLiteral("January"));
        QCOMPARE(details.year->currentText(), QStringLiteral("1900"));
        QCOMPARE(details.year->itemText(150), QStringLiteral("2050"));
        QVERIFY(details.name->text().isEmpty());

        QCOMPARE(Control<QPushButton>(*input, "cmdProceed")->text(),
                 QStringLiteral("Get My &Duzuvuvu Ruzezovod (Mazal) Reading"));
        QCOMPARE(Control<QPushButton>(*input, "cmdOpen")->text(),
                 QStringLiteral("Click Here To Open Previously Saved Duzuvuvu Ruzezovod Reading"));
        QCOMPARE(Control<QPushButton>(*input, "cmdExit")->text(), QStringLiteral("&Exit"));
        QStringList texts;
        // Every label's text is gathered, so the loop below checks that each caption is present
        // somewhere, not where or in what order.
        for (const QLabel* label : input->findChildren<QLabel*>()) texts << label->text();
        for (const char* text :
             {"Name", "Date Of Birth", "Date", "Month", "Year",
              "Welcome to Zorvane Duzuvuvu Ruzezovod Software. This software aims to give you a "
              "better idea between your sun sign and its relationship with the Kabbalah Tree of "
              "Life.",
              "Enter Your Name and Date of Birth and Get Your Duzuvuvu Ruzezovod Reading.",
              "Home Business Opportunity. Start your own Internet business and make money "
              "online. Get this software fully branded for your website. Click here for more "
              "details."}) {
            // QVERIFY2 prints the caption that was not found.
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        }

        const QList<QAction*> menus = input->MenuActions();
        // Top-level menu titles; the '&' marks each title's keyboard mnemonic and is part of the
        // compared text.
        QCOMPARE(ActionTexts(menus),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online", "Peop&le"}));
        QCOMPARE(ActionTexts(menus[0]->menu()->actions()),
                 (QStringList{"Get My &Duzuvuvu Ruzezovod (Mazal) Reading",
                              "Open Previously Saved Kabbalah Information", "E&xit"}));
        // The main window's menu bar shows exactly the input window's menus while it is active.
        QCOMPARE(suite.MenuBarTexts(), ActionTexts(menus));
    }

    void keysTypedIntoTheNameAreFiltered() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahAstrologyMain>();
        auto* name = Control<QLineEdit>(*input, "txtName");
        // Lower-case letters are turned into capitals and the space is kept, so "jo hn" reads "JO
        // HN" with no message.
        QTest::keyClicks(name, QStringLiteral("jo hn"));
        QCOMPARE(name->text(), QStringLiteral("JO HN"));
        QVERIFY(suite.platform.messages.isEmpty());
        // A digit is dropped from the text and answered with one Information message.
        QTest::keyClicks(name, QStringLiteral("7"));
        QCOMPARE(name->text(), QStringLiteral("JO HN"));
        QCOMPARE(suite.platform.MessageTexts(), QStringList{"Please Enter only Letters"});
        QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Information);
    }

    // One row per sign: a birth date inside it, the diagram indices of the two spheres it lights,
    // the tree line between them, the two archangels and the path. In every row the line name is
    // "ln" followed by first + 1 and second + 1: 1 and 5 give ln26, 6 and 9 give ln710.
    void eachSignLightsItsLabelSpheresAndPath_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<SunSign>("sign");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("firstAngel");
        QTest::addColumn<QString>("secondAngel");
        QTest::addColumn<QString>("path");
        QTest::newRow("Aries") << 21 << "March" << SunSign::Aries << 1 << 5 << "ln26"
                               << "Raziel"
                               << "Raphael"
                               << "Path Of He";
        // 20 May is Taurus while the next row's 21 May is Gemini; several rows pair the last day
        // of one sign with the first day of the next.
        QTest::newRow("Taurus") << 20 << "May" << SunSign::Taurus << 1 << 3 << "ln24"
                                << "Raziel"
                                << "Tzadqiel"
                                << "Path Of Vau";
        QTest::newRow("Gemini") << 21 << "May" << SunSign::Gemini << 2 << 5 << "ln36"
                                << "Tzaphqiel"
                                << "Raphael"
                                << "Path Of Zaini";
        QTest::newRow("Cancer") << 20 << "July" << SunSign::Cancer << 2 << 4 << "ln35"
                                << "Tzaphqiel"
                                << "Kamael"
                                << "Path Of Cheth";
        QTest::newRow("Leo") << 21 << "July" << SunSign::Leo << 3 << 4 << "ln45"
                             << "Tzadqiel"
                             << "Kamael"
                             << "Path Of Teth";
        QTest::newRow("Virgo") << 20 << "September" << SunSign::Virgo << 3 << 5 << "ln46"
                               << "Tzadqiel"
                               << "Raphael"
                               << "Path Of Yod";
        QTest::newRow("Libra") << 21 << "September" << SunSign::Libra << 4 << 5 << "ln56"
                               << "Kamael"
                               << "Raphael"
                               << "Path Of Lamed";
        QTest::newRow("Scorpio") << 20 << "November" << SunSign::Scorpio << 5 << 6 << "ln67"
                                 << "Raphael"
                                 << "Haniel"
                                 << "Path Of Nun";
        QTest::newRow("Sagittarius") << 20 << "December" << SunSign::Sagittarius << 5 << 8 << "ln69"
                                     << "Raphael"
                                     << "Gabriel"
                                     << "Path Of Samekh";
        // 5 January lies in Capricorn, a sign that runs across the turn of the year, unlike 20
        // January in the Aquarius row.
        QTest::newRow("Capricorn, 5 January")
            << 5 << "January" << SunSign::Capricorn << 5 << 7 << "ln68"
            << "Raphael"
            << "Micheal"
            << "Path Of Ayin";
        QTest::newRow("Aquarius") << 20 << "January" << SunSign::Aquarius << 6 << 8 << "ln79"
                                  << "Haniel"
                                  << "Gabriel"
                                  << "Path Of Tzaddi";
        QTest::newRow("Pisces") << 19 << "February" << SunSign::Pisces << 6 << 9 << "ln710"
                                << "Haniel"
                                << "Sandalphon"
                                << "Path Of Qoph";
    }
    void eachSignLightsItsLabelSpheresAndPath() {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(SunSign, sign);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, line);
        QFETCH(QString, firstAngel);
        QFETCH(QString, secondAngel);
        QFETCH(QString, path);
        Suite suite;
        // The same name and year are used for every row, so only the day and month choose the
        // sign.
        auto* display = Reading(suite, QStringLiteral("ANNA"), day, month, 1975);
        QVERIFY(display);
        const auto* diagram = &display->Diagram();
        // Exactly one sign label is visible: the one for the row's sign, every other one hidden.
        for (int s = 0; s < static_cast<int>(tree::kSignCount); ++s) {
            const auto other = static_cast<SunSign>(s);
            QCOMPARE(diagram->SignLabel(other)->isVisible(), other == sign);
        }
        for (int i = 0; i < sefirune::app::TreeOfLifeDiagram::kSphereCount; ++i) {
            // Only the two spheres of the row are highlighted; every other sphere, Da'at included,
            // keeps the base fill.
            QCOMPARE(diagram->SphereFill(i), (i == first || i == second) ? kHighlight : kBase);
        }
        for (const tree::TreeLine& treeLine : tree::kTreeLines) {
            const QString name = ToQString(treeLine.LineName);
            // Every tree line is checked, so a second lit line would fail here as surely as the
            // wrong one.
            QCOMPARE(diagram->LineColor(name), name == line ? kHighlight : kBase);
        }
        QCOMPARE(Control<QLabel>(*display, "lblOneArchangel")->text(), firstAngel);
        QCOMPARE(Control<QLabel>(*display, "lblTwoArchangel")->text(), secondAngel);
        // The first panel's heading names the first sphere, while lblTwoSphereSign, on the line
        // below, names the second.
        QCOMPARE(Control<QLabel>(*display, "lblOneSphereHead")->text(),
                 ToQString(tree::SephirahByDiagramIndex(first)->SphereName));
        QCOMPARE(Control<QLabel>(*display, "lblTwoSphereSign")->text(),
                 ToQString(tree::SephirahByDiagramIndex(second)->SphereName));
        QCOMPARE(Control<QLabel>(*display, "lblPathName")->text(), path);
        // The path's name appears twice, in the path panel and in the sun sign panel.
        QCOMPARE(Control<QLabel>(*display, "lblLiesPathName")->text(), path);
        QCOMPARE(Control<QLabel>(*display, "lblSunSignName")->text(),
                 ToQString(tree::SignInfo(sign).SignName));
    }

    void ariesOf21March1975FillsEveryField() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("JOHN SMITH"), 21, "March", 1975);
        QVERIFY(display);
        QCOMPARE(display->windowTitle(), QStringLiteral("Zorvane Duzuvuvu Ruzezovod"));
        QCOMPARE(display->y(), 0);
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        // Each label's object name paired with its whole expected text; an empty string means the
        // field must show nothing for this sphere.
        const QList<std::pair<const char*, const char*>> fields = {
            {"lblOneSphereHead", "Chokmah"},
            {"lblOneSphereSign", "Chokmah"},
            {"lblOnePositionInTreeOfLife", "2nd"},
            {"lblOnePlanetaryRuler", "Uranus"},
            {"lblOneArchangel", "Raziel"},
            {"lblOneLuckyDay", ""},
            {"lblOneColor", "Gray or Silver"},
            {"lblOneWood", "Musk"},
            {"lblOneKeyword", "Wisdom, Revelation"},
            {"lblOneMetal", ""},
            {"lblTwoSphereHead", "Tiphereth"},
            {"lblTwoPositionInTreeOfLife", "6th"},
            {"lblTwoPlanetaryRuler", "Sun"},
            {"lblTwoArchangel", "Raphael"},
            {"lblTwoLuckyDay", "Sunday"},
            {"lblTwoColor", "Gold or Yellow"},
            {"lblTwoWood", "Laurel"},
            {"lblTwoKeyword", "Beauty, Equilibirum"},
            {"lblTwoMetal", "Gold"},
            {"lblPathName", "Path Of He"},
            {"lblHebrewLetter", "Heh, which means window"},
            {"lblLocation", "Connecting path between Chokmah and Tiphereth"},
            {"lblTarotCorrespondence", "The Emperor"},
            {"lblCorrespondingPlanet", "Mars"},
            {"lblYetsiraticAttribution", "Natural intelligence"},
            {"lblColor", "Light blue"},
            {"lblElement", "Fire"},
            {"lblSunSignName", "Aries"},
            {"lblLiesPathName", "Path Of He"},
        };
        // Compared with QCOMPARE, so a failure reports both the label's text and the expected one.
        for (const auto& [name, value] : fields) {
            QCOMPARE(Control<QLabel>(*display, name)->text(), QLatin1String(value));
        }
        // Every field is named for a screen reader by its caption.
        QCOMPARE(Control<QLabel>(*display, "lblOneLuckyDay")->accessibleName(),
                 QStringLiteral("Lucky Day"));
        // The caption is compared exactly, trailing space included.
        QCOMPARE(Control<QLabel>(*display, "lblOneColor")->accessibleName(),
                 QStringLiteral("Color "));
        auto* firstDesc = Control<DescriptionBox>(*display, "txtOneSphereDesc");
        auto* firstAngelDesc = Control<DescriptionBox>(*display, "txtOneAngelDesc");
        auto* secondDesc = Control<DescriptionBox>(*display, "txtTwoSphereDesc");
        auto* secondAngelDesc = Control<DescriptionBox>(*display, "txtTwoAngelDesc");
        // Only the start is checked here; the other boxes are compared whole against the tree
        // data.
        QVERIFY(firstDesc->Text().startsWith(QLatin1String("Chokmah occupies the 2nd position")));
        QCOMPARE(firstAngelDesc->Text(), ToQString(tree::SephirahByDiagramIndex(1)->AngelDesc));
        QCOMPARE(secondDesc->Text(), ToQString(tree::SephirahByDiagramIndex(5)->SphereDesc));
        QVERIFY(Control<QLabel>(*display, "lblPathDecs")
                    ->text()
                    .startsWith(QLatin1String("This is the path of")));
        QCOMPARE(Control<QLabel>(*display, "lblSunSignDesc")->text(),
                 ToQString(tree::SignInfo(SunSign::Aries).SignDesc));
        // All four description boxes keep a vertical scroll bar even when their text fits.
        for (QPlainTextEdit* box : {firstDesc, firstAngelDesc, secondDesc, secondAngelDesc})
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        QCOMPARE(ActionTexts(display->MenuActions()[0]->menu()->actions()),
                 (QStringList{"Print", "&Back", "Exit"}));
        QCOMPARE(Control<QPushButton>(*display, "cmdBack")->text(), QStringLiteral("&Back"));
        QCOMPARE(Control<QPushButton>(*display, "cmdPrint")->text(), QStringLiteral("&Print"));
        QCOMPARE(Control<QPushButton>(*display, "cmdMdiExit")->text(), QStringLiteral("&Exit"));
        QCOMPARE(Control<QGroupBox>(*display, "fraTreeOfLife")->title(),
                 QStringLiteral("Kabbalah Tree Of Life"));
        QCOMPARE(Control<QGroupBox>(*display, "fraDetailedReading")->title(),
                 QStringLiteral("Detailed Reading"));
    }

    void piscesEmptiesMalkhuthsFieldsButKeepsTheirCaptions() {
        Suite suite;
        // 10 March 1975 falls in Pisces, whose second sphere is Malkhuth.
        auto* display = Reading(suite, QStringLiteral("ANNA"), 10, "March", 1990);
        QVERIFY(display);
        QCOMPARE(Control<QLabel>(*display, "lblTwoSphereHead")->text(), QStringLiteral("Malkhuth"));
        for (const char* name : {"lblTwoLuckyDay", "lblTwoColor", "lblTwoWood", "lblTwoMetal"}) {
            // These four fields show nothing for Malkhuth.
            QVERIFY2(Control<QLabel>(*display, name)->text().isEmpty(), name);
            // The caption label is named after its field plus "Caption", e.g.
            // lblTwoLuckyDayCaption; it must still exist, though the field beside it is empty.
            QVERIFY2(Control<QLabel>(*display, std::string(name) + "Caption"), name);
        }
        QCOMPARE(Control<QLabel>(*display, "lblTwoKeyword")->text(),
                 QStringLiteral("Kingdom, Beginnings"));
    }

    void hoverShowsEverySphereAndEndsTheHint() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        auto& diagram = display->Diagram();
        auto* sphereName = Control<QLabel>(*display, "lblSphereName");
        auto* sphereDesc = Control<QLabel>(*display, "lblSphereDesc");
        // Opening the window is no hover: the hint shows and the hover area is empty.
        QVERIFY(diagram.HintShown());
        QVERIFY(diagram.HintText()->isVisible());
        QVERIFY(sphereName->text().isEmpty());

        const QStringList names = {"Keter",   "Chokmah",   "Binah",   "Chesed",
                                   "Gevurah", "Tiphereth", "Netzach", "Hod",
                                   "Yesod",   "Malkhuth",  "Daat"};
        // Indices 0 to 10 cover all eleven spheres, 10 being Da'at; after the loop the last hover
        // was Da'at, which the next check relies on.
        for (int i = 0; i < 11; ++i) {
            HoverOver(*display, i);
            QCOMPARE(sphereName->text(), names[i]);
            QCOMPARE(sphereDesc->text(), ToQString(tree::SephirahByDiagramIndex(i)->SphereDesc));
        }
        QVERIFY(sphereDesc->text().startsWith(QLatin1String("Da'at is an invisible sphere")));
        // Any hover ends the hint: both its text and its picture are hidden.
        QVERIFY(!diagram.HintShown());
        QVERIFY(diagram.HintText()->isHidden());
        QVERIFY(diagram.HintPicture()->isHidden());
        // The keyboard reaches the spheres too.
        diagram.setFocus(Qt::TabFocusReason);
        // Three Right presses end on Chesed, entry 3 of the names list.
        for (int i = 0; i < 3; ++i) QTest::keyClick(&diagram, Qt::Key_Right);
        QCOMPARE(sphereName->text(), QStringLiteral("Chesed"));
        // Da'at is hovered once more before its fill is checked, so a hover that lit its sphere
        // would show here.
        HoverOver(*display, 10);
        // No reading lights Da'at, hovering or not.
        QCOMPARE(diagram.SphereFill(10), kBase);

        // An open panel covers the hover area; the hover still updates it underneath.
        display->ExpandPanel(Panel::SpherePanel);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        HoverOver(*display, 8);
        QCOMPARE(sphereName->text(), QStringLiteral("Yesod"));
        // The grown panel's rectangle overlaps the hover description label, so the name updated
        // underneath is hidden by the panel.
        QVERIFY(display->PanelWidget(Panel::SpherePanel)
                    ->geometry()
                    .intersects(sphereDesc->geometry()));
    }

    void panelsOpenCollapsedAndGrowToTheirHeights() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        const Panel all[] = {Panel::SpherePanel, Panel::PathPanel, Panel::SunSignPanel};
        // Panel tops when all three are collapsed at 420.
        const int tops[] = {285, 735, 1200};
        for (const Panel panel : all) {
            QCOMPARE(display->PanelHeight(panel), 420);
            // tops is indexed by the panel value itself, so SpherePanel, PathPanel and
            // SunSignPanel must be 0, 1 and 2 in that order.
            QCOMPARE(display->PanelTop(panel), tops[panel]);
            QVERIFY(display->DownArrow(panel)->isVisible());
            QVERIFY(display->UpArrow(panel)->isHidden());
            QVERIFY(!display->GrowTimer(panel)->isActive());
            QVERIFY(!display->ShrinkTimer(panel)->isActive());
            // Both timers tick every 30 ms; the test's 240 per tick below puts a full growth from
            // 420 to 7140 at 6720 / 240 = 28 ticks, 840 ms, well within kSettleMs.
            QCOMPARE(display->GrowTimer(panel)->interval(), 30);
            QCOMPARE(display->ShrinkTimer(panel)->interval(), 30);
        }
        QCOMPARE(display->DownArrow(Panel::PathPanel)->accessibleName(),
                 QStringLiteral("Expand Characteristics Of Path And Its Attributes"));
        QCOMPARE(display->UpArrow(Panel::PathPanel)->accessibleName(),
                 QStringLiteral("Collapse Characteristics Of Path And Its Attributes"));
        QCOMPARE(display->DownArrow(Panel::SpherePanel)->objectName(), QStringLiteral("picDown"));
        QCOMPARE(display->UpArrow(Panel::SunSignPanel)->objectName(), QStringLiteral("picUpThree"));

        // Panel 1 grows to 7140, pushing the two below by 6720; the two collapsed ones that
        // it closes stay at 420.
        display->DownArrow(Panel::SpherePanel)->click();
        // The arrows switch at the click, before any growth.
        QVERIFY(Expanded(*display, Panel::SpherePanel));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        QCOMPARE(display->PanelHeight(Panel::SpherePanel), 7140);
        // Both panels below are pushed down by exactly the growth: 7140 - 420 = 6720.
        QCOMPARE(display->PanelTop(Panel::PathPanel), 735 + 6720);
        QCOMPARE(display->PanelTop(Panel::SunSignPanel), 1200 + 6720);
        QCOMPARE(display->PanelHeight(Panel::PathPanel), 420);
        QCOMPARE(display->PanelHeight(Panel::SunSignPanel), 420);
        QVERIFY(Control<DescriptionBox>(*display, "txtOneSphereDesc")->isVisible());

        // Panel 2 opened while panel 1 is open: 1 shrinks as 2 grows, and 2 ends where it was.
        display->DownArrow(Panel::PathPanel)->click();
        QVERIFY(!Expanded(*display, Panel::SpherePanel));
        QVERIFY(Expanded(*display, Panel::PathPanel));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        QCOMPARE(display->PanelHeight(Panel::SpherePanel), 420);
        QCOMPARE(display->PanelHeight(Panel::PathPanel), 7140);
        // The path panel is back at 735 because the sphere panel above it returned to 420, while
        // the sun sign panel is still 6720 lower, pushed now by the path panel's growth.
        QCOMPARE(display->PanelTop(Panel::PathPanel), 735);
        QCOMPARE(display->PanelTop(Panel::SunSignPanel), 1200 + 6720);
        // A collapsed panel's contents are hidden.
        QVERIFY(!Control<DescriptionBox>(*display, "txtOneSphereDesc")->isVisible());

        // Panel 3 grows while it is below 4500, that is to 4500, and moves nothing; panel 2
        // goes back to 420.
        display->DownArrow(Panel::SunSignPanel)->click();
        // The sun sign panel is the last one, so its growth has nothing below it to push; 4500 -
        // 420 = 4080 is 17 ticks of 240.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        QCOMPARE(display->PanelHeight(Panel::SunSignPanel), 4500);
        QCOMPARE(display->PanelHeight(Panel::PathPanel), 420);
        QCOMPARE(display->PanelTop(Panel::SunSignPanel), 1200);

        display->UpArrow(Panel::SunSignPanel)->click();
        // The down arrow shows at the click, before the panel has shrunk.
        QVERIFY(display->DownArrow(Panel::SunSignPanel)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        for (const Panel panel : all) {
            QCOMPARE(display->PanelHeight(panel), 420);
            QCOMPARE(display->PanelTop(panel), tops[panel]);
        }
    }

    void fastClicksSettleInTheStateTheArrowsShow() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);

        // Collapsed again during its growth: the panel goes back to 420, the others with it.
        display->DownArrow(Panel::SpherePanel)->click();
        // QTRY_VERIFY waits, with its default timeout, until at least three ticks have passed,
        // that is 420 + 720 = 1140, so the collapse below lands mid-growth.
        QTRY_VERIFY(display->PanelHeight(Panel::SpherePanel) >= 420 + 3 * 240);
        display->UpArrow(Panel::SpherePanel)->click();
        // The reverse click must stop the growth timer as it starts the shrink timer.
        QVERIFY(OneTimerPerPanel(*display));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        QCOMPARE(display->PanelHeight(Panel::SpherePanel), 420);
        // The panels below follow the sphere panel back to their starting tops.
        QCOMPARE(display->PanelTop(Panel::PathPanel), 735);
        QCOMPARE(display->PanelTop(Panel::SunSignPanel), 1200);
        QVERIFY(!Expanded(*display, Panel::SpherePanel));

        // Expand, collapse, expand in quick turns: it ends open.
        display->DownArrow(Panel::SpherePanel)->click();
        // About two ticks of growth; the collapse and the second expand then both come before the
        // panel has gone far.
        QTest::qWait(70);
        display->UpArrow(Panel::SpherePanel)->click();
        QTest::qWait(40);
        display->DownArrow(Panel::SpherePanel)->click();
        QVERIFY(OneTimerPerPanel(*display));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        // The panel ends fully open, as the last click asked, with the path panel again 6720
        // lower.
        QCOMPARE(display->PanelHeight(Panel::SpherePanel), 7140);
        QCOMPARE(display->PanelTop(Panel::PathPanel), 735 + 6720);
        QVERIFY(Expanded(*display, Panel::SpherePanel));

        // A second panel opened while the first is still growing from 420.
        display->UpArrow(Panel::SpherePanel)->click();
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        display->DownArrow(Panel::SpherePanel)->click();
        // At least four ticks, 420 + 960 = 1380, so the path panel is opened while the sphere
        // panel is still on its way to 7140.
        QTRY_VERIFY(display->PanelHeight(Panel::SpherePanel) >= 420 + 4 * 240);
        display->DownArrow(Panel::PathPanel)->click();
        QVERIFY(OneTimerPerPanel(*display));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        QCOMPARE(display->PanelHeight(Panel::SpherePanel), 420);
        QCOMPARE(display->PanelHeight(Panel::PathPanel), 7140);
        // The path panel ends at its first top because the sphere panel shrank all the way back.
        QCOMPARE(display->PanelTop(Panel::PathPanel), 735);
        QCOMPARE(display->PanelTop(Panel::SunSignPanel), 1200 + 6720);
    }

    // The arrows say at once what a click made of their panel, while it is still growing.
    void arrowsTellScreenReadersWhetherTheirPanelIsExpanded() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        const QString in = QStringLiteral("expanded");
        const QString out = QStringLiteral("collapsed");
        // Before any click every panel is heard as collapsed, both of its arrows agreeing.
        QCOMPARE(SpokenPanelStates(*display), (QStringList{out, out, out}));

        display->DownArrow(Panel::PathPanel)->click();
        // Heard at once, right after the click, with no wait for the growth.
        QCOMPARE(SpokenPanelStates(*display), (QStringList{out, in, out}));
        // A screen reader's press works as a click does, and the others close.
        QAccessibleInterface* sphereDown =
            QAccessible::queryAccessibleInterface(display->DownArrow(Panel::SpherePanel));
        QVERIFY(sphereDown->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The down arrow's press action does what its click does, and the path panel opened before
        // is closed.
        sphereDown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(SpokenPanelStates(*display), (QStringList{in, out, out}));
        QVERIFY(Expanded(*display, Panel::SpherePanel));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        // The spoken state does not change while the growth runs to its end.
        QCOMPARE(SpokenPanelStates(*display), (QStringList{in, out, out}));

        display->UpArrow(Panel::SpherePanel)->click();
        QCOMPARE(SpokenPanelStates(*display), (QStringList{out, out, out}));
        // The visible arrow of each panel is the one a screen reader meets.
        QVERIFY(QAccessible::queryAccessibleInterface(display->UpArrow(Panel::SpherePanel))
                    ->state()
                    .invisible);
        QVERIFY(!QAccessible::queryAccessibleInterface(display->DownArrow(Panel::SpherePanel))
                     ->state()
                     .invisible);
    }

    // Escape leaves the report as its close box does, wherever the focus is in it.
    void escapeClosesTheReportAndGivesTheResultBack_data() {
        QTest::addColumn<QString>("focus");
        // The object names of the report's preview, its Save button and a link label.
        QTest::newRow("the preview") << "RTB";
        QTest::newRow("the Save button") << "cmdSave";
        QTest::newRow("a link") << "Label1";
    }
    void escapeClosesTheReportAndGivesTheResultBack() {
        QFETCH(QString, focus);
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        // The result window is moved down so the check below that it comes back at the top means
        // something.
        display->move(display->x(), 50);
        Control<QPushButton>(*display, "cmdPrint")->click();
        // Print opens the report in the result window's place, hiding that window.
        auto* report = suite.Loaded<frmKabbalahAstrologySave>();
        QVERIFY(report);
        QVERIFY(display->isHidden());
        auto* focused = report->findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        // Makes sure the focus really reached the widget under test, so Escape is sent from there.
        QCOMPARE(QApplication::focusWidget(), focused);

        QTest::keyClick(focused, Qt::Key_Escape);
        // The closed report is deleted here, so Loaded no longer finds it.
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahAstrologySave>());
        QVERIFY(display->isVisible());
        QCOMPARE(display->y(), 0);
        // Escape on the link label must not open its address.
        QVERIFY(suite.platform.openedAddresses.isEmpty());
    }

    void arrowsKeepTheKeyboardOnTheirPanel() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        QToolButton* down = display->DownArrow(Panel::PathPanel);
        QToolButton* up = display->UpArrow(Panel::PathPanel);
        down->setFocus(Qt::TabFocusReason);
        // Not even for a moment does the keyboard leave the panel's arrows (a screen reader
        // would read out whatever it passed through).
        QList<QWidget*> visited;
        // focusChanged is caught from the application itself, with the result window as the
        // connection's context; every widget that gets the focus is recorded.
        const auto watch = connect(qApp, &QApplication::focusChanged, display,
                                   [&visited](QWidget*, QWidget* now) { visited << now; });
        // Space presses the focused down arrow; the panel opens and the focus moves straight to
        // the up arrow, which takes the down arrow's place.
        QTest::keyClick(down, Qt::Key_Space);
        QVERIFY(Expanded(*display, Panel::PathPanel));
        QCOMPARE(QApplication::focusWidget(), up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!Expanded(*display, Panel::PathPanel));
        QCOMPARE(QApplication::focusWidget(), down);
        disconnect(watch);
        // Exactly two focus changes, up arrow then down arrow, with no widget passed through
        // between.
        QCOMPARE(visited, (QList<QWidget*>{up, down}));
    }

    void backShowsTheInputAtTheTopAndANewReadingLightsOnlyItsOwn() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        auto* input = suite.Loaded<frmKabbalahAstrologyMain>();
        // The input window is moved down so the check below that Back brings it back at 0 means
        // something.
        input->move(input->x(), 40);
        // The sphere panel is opened so the check below can show that the next reading starts with
        // its panels collapsed.
        display->ExpandPanel(Panel::SpherePanel);

        Control<QPushButton>(*display, "cmdBack")->click();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahAstrologyDisplay>());
        QVERIFY(input->isVisible());
        QCOMPARE(input->y(), 0);
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        const DetailFields details = YourDetails(*input);
        // Back keeps what was typed: the same name and month are still in the fields.
        QCOMPARE(details.name->text(), QStringLiteral("ANNA"));
        QCOMPARE(details.month->currentText(), QStringLiteral("March"));

        // With day 21 still chosen, 21 October is Scorpio: spheres 5 and 6 and line ln67, as in
        // the Scorpio row above.
        details.month->setCurrentText(QStringLiteral("October"));
        ParkTheMouse(suite);
        Control<QPushButton>(*input, "cmdProceed")->click();
        auto* next = suite.Loaded<frmKabbalahAstrologyDisplay>();
        QVERIFY(next);
        const auto* diagram = &next->Diagram();
        QVERIFY(diagram->SignLabel(SunSign::Scorpio)->isVisible());
        QVERIFY(diagram->SignLabel(SunSign::Aries)->isHidden());
        // Aries's sphere 1 and line ln26 are back to base; only the new reading is lit.
        QCOMPARE(diagram->SphereFill(1), kBase);
        QCOMPARE(diagram->SphereFill(5), kHighlight);
        QCOMPARE(diagram->SphereFill(6), kHighlight);
        QCOMPARE(diagram->LineColor(QStringLiteral("ln26")), kBase);
        QCOMPARE(diagram->LineColor(QStringLiteral("ln67")), kHighlight);
        // The new result window shows its hint again, and its sphere panel is at 420.
        QVERIFY(diagram->HintShown());
        QCOMPARE(next->PanelHeight(Panel::SpherePanel), 420);
    }

    void exitAndTheMenuItemsDoWhatTheButtonsDo() {
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        // The menu's Back action unloads the result window and brings the input window back, as
        // the Back button does.
        Control<QAction>(*display, "mnuFileBack")->trigger();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahAstrologyDisplay>());
        auto* input = suite.Loaded<frmKabbalahAstrologyMain>();
        QVERIFY(input->isVisible());

        // The menu item runs the reading from the fields still holding ANNA, 21 March 1975.
        Control<QAction>(*input, "mnuGetReading")->trigger();
        display = suite.Loaded<frmKabbalahAstrologyDisplay>();
        QVERIFY(display);
        Control<QAction>(*display, "mnuFilePrint")->trigger();
        QVERIFY(suite.Loaded<frmKabbalahAstrologySave>());
        QVERIFY(display->isHidden());
        // Closing the report, like its close box, gives back the result window.
        suite.Loaded<frmKabbalahAstrologySave>()->close();
        DeleteUnloadedWindows();

        // The result window's Exit unloads it, hides the input window and shows the start panel.
        Control<QPushButton>(*display, "cmdMdiExit")->click();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahAstrologyDisplay>());
        QVERIFY(suite.mdi->IsStartPanelVisible());
        QVERIFY(input->isHidden());
    }

    void reportShowsTheReadingInItsStylesAndGivesTheResultBack() {
        Suite suite;
        // The name has spaces around it; the report below shows it trimmed to "JOHN SMITH".
        auto* display = Reading(suite, QStringLiteral("  JOHN SMITH "), 10, "March", 1975);
        QVERIFY(display);
        // The path panel is opened and allowed to settle so the check after the report shows the
        // result window kept its panels.
        display->ExpandPanel(Panel::PathPanel);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(*display), kSettleMs);
        display->move(display->x(), 50);

        Control<QPushButton>(*display, "cmdPrint")->click();
        auto* report = suite.Loaded<frmKabbalahAstrologySave>();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        QVERIFY(display->isHidden());
        QCOMPARE(report->windowTitle(), QStringLiteral("Zorvane Duzuvuvu Ruzezovod"));
        QCOMPARE(report->y(), 0);
        QVERIFY(report->findChild<QLabel*>(QStringLiteral("Label7")));
        QVERIFY(report->MenuActions().isEmpty());

        auto* preview = Control<ReportPreview>(*report, "RTB");
        const QString text = preview->toPlainText();
        QVERIFY(text.startsWith(QLatin1String("Report Generated By https://")));
        // 10 March is Pisces, so the report shows Malkhuth with its four empty fields and the path
        // of Qoph; the date reads month/day/year.
        for (const char* line :
             {"\nName :- JOHN SMITH\n", "\nDate Of Birth :- March/10/1975\n",
              "\nCharacteristics Of Sphere (Sephiroth) And Their Attributes\n",
              "\nMalkhuth :- Malkhuth occupies", "\nLucky Day :- \n\nColor  :- \n\nWood  :- \n\n",
              "\nKeyword  :- Kingdom, Beginnings\n\nMetal  :- \n\n",
              "\nCharacteristics Of Path And Their Attributes\n",
              "\nHebrew Letter  :- Qoph, which means back of the head\n",
              "\nMore About Your Sun Sign\n\nSunSignName :- "}) {
            QVERIFY2(text.contains(QLatin1String(line)), line);
        }
        // The sign name heading is printed with nothing after it.
        QVERIFY(!text.contains(QLatin1String("Pisces")));  // the sign's name is not printed

        // Headings bold black, values regular purple.
        const auto formatAt = [&](const QString& what, int offset) {
            QTextCursor cursor(preview->document());
            cursor.setPosition(static_cast<int>(text.indexOf(what)) + offset + 1);
            return cursor.charFormat();
        };
        const QTextCharFormat heading = formatAt(QStringLiteral("Name :- "), 0);
        // Headings are bold and black, while the value JOHN SMITH is in a lighter weight and
        // purple, 128, 0, 128.
        QVERIFY(heading.fontWeight() >= QFont::Bold);
        QCOMPARE(heading.foreground().color(), QColor(0, 0, 0));
        const QTextCharFormat value = formatAt(QStringLiteral("JOHN SMITH"), 0);
        QVERIFY(value.fontWeight() < QFont::Bold);
        QCOMPARE(value.foreground().color(), QColor(128, 0, 128));

        report->close();
        DeleteUnloadedWindows();
        QVERIFY(!suite.Loaded<frmKabbalahAstrologySave>());
        QVERIFY(display->isVisible());
        QCOMPARE(display->y(), 0);
        // The result window comes back as it was left, its path panel still at 7140.
        QCOMPARE(display->PanelHeight(Panel::PathPanel), 7140);
        QVERIFY(!suite.mdi->IsStartPanelVisible());
    }

    void savedReadingReopensToTheSameReading() {
        QTemporaryDir dir;
        const QString path = TempPath(dir, QStringLiteral("john.kab"));
        sefirune::ReadingInput saved;
        {
            Suite suite;
            auto* display = Reading(suite, QStringLiteral(" JOHN SMITH "), 21, "March", 1975);
            QVERIFY(display);
            // The reading's input is kept, to compare with what the reopened window shows.
            saved = display->Input();
            Control<QPushButton>(*display, "cmdPrint")->click();
            auto* report = suite.Loaded<frmKabbalahAstrologySave>();
            // The file dialog's next answer is this path; the Save click takes it.
            suite.platform.saveFileAnswers = {path};
            Control<QPushButton>(*report, "cmdSave")->click();
            QVERIFY(suite.platform.messages.isEmpty());
            QCOMPARE(suite.platform.fileRequests.size(), 1);
            const auto& request = suite.platform.fileRequests[0];
            QCOMPARE(request.title, QStringLiteral("Zorvane Free Duzuvuvu Ruzezovod"));
            QCOMPARE(request.filter, QStringLiteral("Zorvane Free Duzuvuvu Ruzezovod (*.kab)"));
            QCOMPARE(request.defaultExtension, QStringLiteral("kab"));
            // Saving asks for a .kab file and has the dialog confirm before replacing one.
            QVERIFY(request.options.testFlag(FileDialogOption::OverwritePrompt));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Splitting four CR LF lines on '\n' gives five pieces, the last one empty.
        QCOMPARE(lines.size(), 5);  // four lines ended by CR LF
        const QStringList expected = {"JOHN SMITH", "21", "March", "1975"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(lines[i].endsWith('\r'));
            // chopped(1) drops the '\r'; each line unscrambles to its field, the name already
            // trimmed of its spaces.
            QCOMPARE(QString::fromLatin1(QByteArray::fromStdString(
                         sefirune::UnscrambleText(lines[i].chopped(1).toStdString()))),
                     expected[i]);
        }

        Suite suite;
        auto* input = suite.Open<frmKabbalahAstrologyMain>();
        suite.platform.openFileAnswers = {path};
        // Opening a file fills the fields and goes straight to the result window, with no Proceed
        // click.
        Control<QPushButton>(*input, "cmdOpen")->click();
        QVERIFY(suite.platform.messages.isEmpty());
        const auto& request = suite.platform.fileRequests[0];
        QCOMPARE(request.title, QStringLiteral("Select the source file"));
        QCOMPARE(request.filter, QStringLiteral("Zorvane Free Duzuvuvu Ruzezovod (*.kab)"));
        QCOMPARE(request.defaultExtension, QStringLiteral("kab"));
        // Opening asks the dialog for a file that must exist.
        QVERIFY(request.options.testFlag(FileDialogOption::FileMustExist));
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.name->text(), QStringLiteral("JOHN SMITH"));
        QCOMPARE(details.day->currentText(), QStringLiteral("21"));
        QCOMPARE(details.month->currentText(), QStringLiteral("March"));
        QCOMPARE(details.year->currentText(), QStringLiteral("1975"));
        auto* display = suite.Loaded<frmKabbalahAstrologyDisplay>();
        QVERIFY(display);
        QVERIFY(display->isVisible());
        // The reopened window holds the same input that was saved.
        QCOMPARE(display->Input(), saved);
        QVERIFY(display->Diagram().SignLabel(SunSign::Aries)->isVisible());
        QCOMPARE(Control<QLabel>(*display, "lblOneSphereHead")->text(), QStringLiteral("Chokmah"));
        // The menu item opens the same way.
        QCOMPARE(Control<QAction>(*input, "mnuOpen")->text(),
                 QStringLiteral("Open Previously Saved Kabbalah Information"));
    }

    void reopeningRefusesOrReportsWhatIsWrong_data() {
        // An empty file name makes the dialog answer nothing, as when the user cancels.
        QTest::addColumn<QString>("fileName");    // empty: cancelled
        // A null QByteArray leaves the file unwritten, so it does not exist; QByteArray("") is
        // empty but not null, and writes an empty file.
        QTest::addColumn<QByteArray>("content");  // written when not null
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("critical");
        QTest::newRow("cancelled") << "" << QByteArray() << "" << false;
        // One scrambled line where four are read, under an upper-case .KAB name: refused with
        // kCheckFile as a Critical message.
        QTest::newRow("upper-case KAB")
            << "reading.KAB" << QByteArray::fromStdString(sefirune::ScrambleText("ANNA\r\n"))
            << kCheckFile << true;
        QTest::newRow("a file without a name")
            << "empty.kab" << QByteArray("") << kEmptyName << false;
        // Bytes that hold no name give the same Information message as an empty or missing file.
        QTest::newRow("junk") << "junk.kab" << QByteArray("\r\n\x01\x02\xff\r\n") << kEmptyName
                              << false;
        QTest::newRow("a missing file") << "missing.kab" << QByteArray() << kEmptyName << false;
    }
    void reopeningRefusesOrReportsWhatIsWrong() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, critical);
        QTemporaryDir dir;
        Suite suite;
        auto* input = suite.Open<frmKabbalahAstrologyMain>();
        // The name is left empty and a date is chosen, so the checks below can show a failed open
        // leaves the fields as they were.
        EnterNameAndDate(*input, QString(), 5, QStringLiteral("May"), 1980);
        if (fileName.isEmpty()) {
            suite.platform.openFileAnswers = {std::nullopt};
        } else {
            const QString path = TempPath(dir, fileName);
            if (!content.isNull()) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(content);
            }
            suite.platform.openFileAnswers = {path};
        }
        Control<QPushButton>(*input, "cmdOpen")->click();

        // A cancel shows no message; every other row shows exactly its one message.
        QCOMPARE(suite.platform.MessageTexts(),
                 message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(suite.platform.messages[0].icon,
                     critical ? MessageIcon::Critical : MessageIcon::Information);
        }
        // No result window opens on any failure, and the input window stays up with its day and
        // month unchanged.
        QVERIFY(!suite.Loaded<frmKabbalahAstrologyDisplay>());
        QVERIFY(input->isVisible());
        const DetailFields details = YourDetails(*input);
        QCOMPARE(details.day->currentText(), QStringLiteral("5"));
        QCOMPARE(details.month->currentText(), QStringLiteral("May"));
    }

    void savingCancelledWritesNothingAndAFailedSaveSaysWhy() {
        QTemporaryDir dir;
        Suite suite;
        auto* display = Reading(suite, QStringLiteral("ANNA"), 21, "March", 1975);
        QVERIFY(display);
        Control<QPushButton>(*display, "cmdPrint")->click();
        auto* report = suite.Loaded<frmKabbalahAstrologySave>();

        auto* save = Control<QPushButton>(*report, "cmdSave");
        // A cancelled save shows no message and leaves the temporary directory empty.
        suite.platform.saveFileAnswers = {std::nullopt};
        save->click();
        QVERIFY(suite.platform.messages.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());

        // A folder that is not there, and a file that may not be replaced (its content stays).
        const QString noFolder = TempPath(dir, QStringLiteral("no-such-folder/anna.kab"));
        const QString readOnly = TempPath(dir, QStringLiteral("kept.kab"));
        {
            QFile file(readOnly);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        // The file is made read-only for its owner, so saving over it fails and its content stays.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        for (const QString& path : {noFolder, readOnly}) {
            suite.platform.messages.clear();
            suite.platform.saveFileAnswers = {path};
            save->click();
            QCOMPARE(suite.platform.messages.size(), 1);
            QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Critical);
            const QString text = suite.platform.messages[0].text;
            // The message starts with the path in the platform's own separators followed by ": ".
            QVERIFY2(text.startsWith(QStringLiteral("Could not save ") +
                                     QDir::toNativeSeparators(path) + QStringLiteral(": ")),
                     qPrintable(text));
            // The message must be longer than "Could not save : " plus the path, so some reason
            // follows the colon.
            QVERIFY(text.size() > QStringLiteral("Could not save : ").size() + path.size());
        }
        // The save into the missing folder creates nothing there.
        QVERIFY(!QFile::exists(noFolder));
        QFile kept(readOnly);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot of the class as a test.
QTEST_MAIN(AstrologyReadingTest)
#include "test_astrology_reading.moc"
