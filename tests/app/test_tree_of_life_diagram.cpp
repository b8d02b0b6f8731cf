// The Tree of Life diagram shared by the astrology and tarot result windows: where its parts
// stand, what a reading lights, the hover by mouse and by keyboard, and captions that fit.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "app/common/focus_ring.h"
#include "app/common/tree_of_life_diagram.h"
#include "platform/qtcore/text.h"
#include "test_support.h"
#include "treeoflife/tree_of_life.h"

using sefirune::app::TreeOfLifeDiagram;
using sefirune::test::kBase;
using sefirune::test::kHighlight;
using sefirune::treeoflife::SunSign;
namespace tree = sefirune::treeoflife;
using Variant = TreeOfLifeDiagram::Variant;

// Registering SunSign and Variant as metatypes lets QTest::addColumn and QFETCH carry them through
// the data-driven tests below.
Q_DECLARE_METATYPE(SunSign)
Q_DECLARE_METATYPE(Variant)

namespace {

// Collects every QLabel under the diagram, at any depth since findChildren searches recursively,
// whose text is not empty; labels with empty text are left out, so everyCaptionFitsItsBox counts
// captions only.
QList<QLabel*> CaptionLabels(const TreeOfLifeDiagram& diagram) {
    QList<QLabel*> labels;
    for (QLabel* label : diagram.findChildren<QLabel*>())
        if (!label->text().isEmpty()) labels << label;
    return labels;
}

// A diagram in an active window between two buttons, the first of them with the focus.
struct DiagramBetweenButtons {
    // Declared first so it is built before the initializers pass &window as a parent; the three
    // widgets are its children and are destroyed with it.
    QWidget window;
    QPushButton* before;
    TreeOfLifeDiagram* diagram;
    QPushButton* after;

    // The widgets are created in the order before, diagram, after, and Qt's default Tab chain
    // follows the order of construction, which is what lets Tab and Shift+Tab in the tests walk
    // Back, diagram, Print.
    explicit DiagramBetweenButtons(TreeOfLifeDiagram::Variant variant)
        : before(new QPushButton(QStringLiteral("&Back"), &window)),
          diagram(new TreeOfLifeDiagram(variant, &window)),
          after(new QPushButton(QStringLiteral("&Print"), &window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(diagram);
        layout->addWidget(after);
        window.show();
        // The wait's result is dropped because a constructor cannot use QVERIFY; the tests check
        // instead that before holds the focus.
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
        // The focus is set only after the window is active, so it lands on before and not on
        // whatever widget activation chose.
        before->setFocus();
    }
};

// Where the painter really drew: the diagram alone, without its labels.
QImage Painted(TreeOfLifeDiagram& diagram) {
    // Only DrawWindowBackground is passed, without DrawChildren, so the child labels are not
    // painted and a pixel read meets only what the diagram's own painter drew; the image has the
    // widget's size, so widget coordinates index it directly.
    QImage image(diagram.size(), QImage::Format_RGB32);
    diagram.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// geometry() is in the parent's coordinates, so for a label inside the diagram this is a point in
// diagram coordinates, ready for QTest::mouseMove on the diagram.
QPoint Centre(const QWidget* widget) {
    return widget->geometry().center();
}

}  // namespace

class TreeOfLifeDiagramTest : public QObject {
    Q_OBJECT
  private slots:
    // Failing here names the cause when the screen is not at 96 dots to the inch, instead of every
    // position test below failing on its own; Keter's label at (104, 8), for example, is (1560,
    // 120) twips divided by 15.
    void initTestCase() {
        // The expected pixels below are the twips at 96 dots to the inch, 15 twips a pixel.
        TreeOfLifeDiagram diagram(Variant::Astrology);
        QCOMPARE(diagram.logicalDpiX(), 96);
        QCOMPARE(diagram.logicalDpiY(), 96);
    }

    // Each row gives a label's objectName, its exact text, its top-left in pixels and, unless
    // QSize() is given, its size; QSize() is invalid and so isEmpty, which skips the size check.
    // Rows that name twips check the division: 4155 / 15 = 277 in astrology and 3720 / 15 = 248 in
    // tarot.
    void partsStandAtTheirTwips_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size");  // an empty size is not checked
        const Variant a = Variant::Astrology;
        const Variant t = Variant::Tarot;
        // Text is compared exactly, so the leading and inner blanks of the sphere captions are
        // part of what is checked.
        QTest::newRow("Keter's hover label") << a << "lblClick0"
                                             << "   1   Keter" << QPoint(104, 8) << QSize(49, 41);
        QTest::newRow("Chokmah's wider label") << a << "lblClick1"
                                               << " 2 Chokmah" << QPoint(176, 72) << QSize(65, 41);
        QTest::newRow("Binah keeps its blanks")
            << a << "lblClick2"
            << "     3     Binah" << QPoint(24, 72) << QSize(49, 41);
        QTest::newRow("Malkhuth") << a << "lblClick9"
                                  << " 10 Malkhuth" << QPoint(96, 440) << QSize(63, 41);
        // Da'at is index 10 and, unlike the ten numbered spheres, its caption has no number and no
        // apostrophe.
        QTest::newRow("Da'at") << t << "lblClick10"
                               << "         Daat" << QPoint(104, 104) << QSize(49, 41);
        QTest::newRow("Sagittarius") << a << "lblSagittarius"
                                     << "Sagittarius" << QPoint(96, 336) << QSize(71, 13);
        QTest::newRow("Leo") << a << "lblLeo"
                             << "Leo" << QPoint(120, 176) << QSize(23, 13);
        QTest::newRow("Path of Hé") << a << "lblPathAries" << QString::fromUtf8("Path of Hé")
                                    << QPoint(277, 112) << QSize();
        QTest::newRow("Path of Yod at 4155") << a << "lblPathVirgo"
                                             << "Path of Yod" << QPoint(277, 216) << QSize();
        QTest::newRow("Path of Zain") << a << "lblPathGemini"
                                      << "Path of Zain" << QPoint(192, 24) << QSize();
        QTest::newRow("hint text") << a << "lblMoveMouseButton"
                                   << "Move Your Mouse Button" << QPoint(0, 376) << QSize();
        // In tarot the path labels stand at x 248 instead of 277, while Gemini's label stays at
        // (192, 24) in both layouts.
        QTest::newRow("tarot: Path of Hé at 3720")
            << t << "lblPathAries" << QString::fromUtf8("Path of Hé") << QPoint(248, 112)
            << QSize();
        QTest::newRow("tarot: Path of Qoph at 3720")
            << t << "lblPathPisces"
            << "Path of Qoph" << QPoint(248, 400) << QSize();
        QTest::newRow("tarot: Path of Zain stays") << t << "lblPathGemini"
                                                   << "Path of Zain" << QPoint(192, 24) << QSize();
        QTest::newRow("tarot: The Hierophant")
            << t << "lblTaurus"
            << "The Hierophant" << QPoint(192, 128) << QSize(100, 13);
        // x 0 is the diagram's left edge, so this whole 75-pixel label must start exactly there.
        QTest::newRow("tarot: The Chariot at the left edge")
            << t << "lblCancer"
            << "The Chariot" << QPoint(0, 136) << QSize(75, 13);
        QTest::newRow("tarot: The Moon") << t << "lblPisces"
                                         << "The Moon" << QPoint(136, 416) << QSize(62, 13);
    }
    // findChild searches recursively by objectName; the QVERIFY ends the row before a missing
    // label would be dereferenced.
    void partsStandAtTheirTwips() {
        QFETCH(Variant, variant);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        TreeOfLifeDiagram diagram(variant);
        const auto* found = diagram.findChild<QLabel*>(label);
        QVERIFY(found);
        QCOMPARE(found->text(), text);
        QCOMPARE(found->pos(), topLeft);
        if (!size.isEmpty()) QCOMPARE(found->size(), size);
    }

    // SphereRect(10) equals the position and size of lblClick10 in the data above, (104, 104) and
    // 49 by 41, so the hover label covers Da'at's sphere exactly. PathConnector gives a line's two
    // ends in pixels.
    void drawingAreaSpheresHintAndConnectors() {
        TreeOfLifeDiagram diagram(Variant::Astrology);
        QCOMPARE(diagram.size(), QSize(379, 497));
        QCOMPARE(diagram.SphereRect(10), QRect(104, 104, 49, 41));
        QCOMPARE(diagram.SphereRect(4), QRect(24, 168, 49, 41));
        QCOMPARE(diagram.HintPicture()->geometry(), QRect(16, 344, 32, 32));
        // Each connector stops short of its path label: Aries ends at x 272 against the label's
        // 277 in astrology, and at 240 against 248 in tarot; Gemini's connector and label are the
        // same in both layouts.
        QCOMPARE(diagram.PathConnector(SunSign::Aries),
                 std::make_pair(QPoint(192, 120), QPoint(272, 120)));
        QCOMPARE(diagram.PathConnector(SunSign::Gemini),
                 std::make_pair(QPoint(72, 136), QPoint(184, 40)));

        TreeOfLifeDiagram tarot(Variant::Tarot);
        QCOMPARE(tarot.PathConnector(SunSign::Aries),
                 std::make_pair(QPoint(192, 120), QPoint(240, 120)));
        QCOMPARE(tarot.PathConnector(SunSign::Leo),
                 std::make_pair(QPoint(104, 184), QPoint(240, 256)));
        QCOMPARE(tarot.PathConnector(SunSign::Gemini),
                 std::make_pair(QPoint(72, 136), QPoint(184, 40)));
    }

    // MarkedSign is tested for truth, so it holds no sign until a reading. LineColor of a name
    // that is no tree line, here ln11, gives an invalid QColor rather than kBase, so a wrong line
    // name in these tests cannot pass as unlit.
    void nothingIsMarkedBeforeAReading() {
        TreeOfLifeDiagram diagram(Variant::Tarot);
        QVERIFY(!diagram.MarkedSign());
        for (int i = 0; i < TreeOfLifeDiagram::kSphereCount; ++i)
            QCOMPARE(diagram.SphereFill(i), kBase);
        for (const tree::TreeLine& line : tree::kTreeLines)
            QCOMPARE(diagram.LineColor(sefirune::ToQString(line.LineName)), kBase);
        for (int s = 0; s < TreeOfLifeDiagram::kSignCount; ++s)
            QVERIFY(diagram.SignLabel(static_cast<SunSign>(s))->isHidden());
        // Before any hover or reading the pointing-hand hint is showing; the hover and Tab tests
        // below end it.
        QVERIFY(diagram.HintShown());
        QVERIFY(!diagram.HintText()->isHidden());
        QVERIFY(!diagram.LineColor(QStringLiteral("ln11")).isValid());
    }

    // Sphere indices count from 0 while line names count spheres from 1: ln26 joins indices 1 and
    // 5, Chokmah and Tiphereth, and ln710 joins 6 and 9.
    void aReadingLightsItsSpheresPathAndLabel_data() {
        QTest::addColumn<SunSign>("sign");
        QTest::addColumn<QList<int>>("spheres");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("label");
        QTest::newRow("Aries") << SunSign::Aries << QList<int>{1, 5} << "ln26"
                               << "lblAries";
        QTest::newRow("Cancer") << SunSign::Cancer << QList<int>{2, 4} << "ln35"
                                << "lblCancer";
        QTest::newRow("Sagittarius") << SunSign::Sagittarius << QList<int>{5, 8} << "ln69"
                                     << "lblSagittarius";
        QTest::newRow("Pisces") << SunSign::Pisces << QList<int>{6, 9} << "ln710"
                                << "lblPisces";
    }
    // Both layouts must light the same parts. Every sphere, every line of kTreeLines and every
    // sign label is compared, so a stray highlight fails as surely as a missing one.
    void aReadingLightsItsSpheresPathAndLabel() {
        QFETCH(SunSign, sign);
        QFETCH(QList<int>, spheres);
        QFETCH(QString, line);
        QFETCH(QString, label);
        for (const Variant variant : {Variant::Astrology, Variant::Tarot}) {
            TreeOfLifeDiagram diagram(variant);
            diagram.MarkReading(sign);
            for (int i = 0; i < TreeOfLifeDiagram::kSphereCount; ++i)
                QCOMPARE(diagram.SphereFill(i), spheres.contains(i) ? kHighlight : kBase);
            for (const tree::TreeLine& each : tree::kTreeLines) {
                const QString name = sefirune::ToQString(each.LineName);
                QCOMPARE(diagram.LineColor(name), name == line ? kHighlight : kBase);
            }
            for (int s = 0; s < TreeOfLifeDiagram::kSignCount; ++s) {
                const QLabel* signLabel = diagram.SignLabel(static_cast<SunSign>(s));
                // Hidden is expected for every label whose objectName differs from the expected
                // one, so exactly one sign label shows.
                QCOMPARE(signLabel->isHidden(), signLabel->objectName() != label);
            }
        }
    }

    // Back and a reading for another sign: only the new sign's parts are marked, on screen too.
    void aSecondReadingClearsTheFirst() {
        TreeOfLifeDiagram diagram(Variant::Astrology);
        diagram.MarkReading(SunSign::Aries);
        QImage painted = Painted(diagram);
        const QPoint chokmah = diagram.SphereRect(1).center();
        const QPoint netzach = diagram.SphereRect(6).center();
        // A quarter of the way along ln26, from (3000, 1560) to (1920, 3840).
        const QPoint onLn26 = diagram.TwipsToPixels(QPoint(2730, 2130));
        // Half-way along ln710, from (3120, 5040) to (2160, 6720).
        const QPoint onLn710 = diagram.TwipsToPixels(QPoint(2640, 5880));
        // In pixels the two sample points are (2730 / 15, 2130 / 15) = (182, 142) and (2640 / 15,
        // 5880 / 15) = (176, 392); taken along the lines' middles they keep clear of the spheres
        // at the ends.
        QCOMPARE(painted.pixelColor(chokmah), kHighlight);
        QCOMPARE(painted.pixelColor(onLn26), kHighlight);
        QCOMPARE(painted.pixelColor(netzach), kBase);
        QCOMPARE(painted.pixelColor(onLn710), kBase);

        // Marking Pisces must repaint Aries's sphere and line in kBase; a reading that only added
        // highlights would leave chokmah and onLn26 lit.
        diagram.MarkReading(SunSign::Pisces);
        QCOMPARE(diagram.MarkedSign(), SunSign::Pisces);
        painted = Painted(diagram);
        QCOMPARE(painted.pixelColor(chokmah), kBase);
        QCOMPARE(painted.pixelColor(onLn26), kBase);
        QCOMPARE(painted.pixelColor(netzach), kHighlight);
        QCOMPARE(painted.pixelColor(onLn710), kHighlight);
        QVERIFY(diagram.SignLabel(SunSign::Aries)->isHidden());
        QVERIFY(!diagram.SignLabel(SunSign::Pisces)->isHidden());

        // ClearReading returns to the unmarked state, both painted and in the sign labels.
        diagram.ClearReading();
        QVERIFY(!diagram.MarkedSign());
        QCOMPARE(Painted(diagram).pixelColor(netzach), kBase);
        QVERIFY(diagram.SignLabel(SunSign::Pisces)->isHidden());
    }

    // Da'at, index 10, gets a dotted outline and the ten numbered spheres none; its centre stays
    // kBase, so the outline does not fill it.
    void daatAloneHasAnOutline() {
        TreeOfLifeDiagram diagram(Variant::Astrology);
        const QImage painted = Painted(diagram);
        // Cyan pixels in a sphere's box: only the dots of an outline can put them there.
        const auto cyanPixels = [&](int index) {
            const QRect box = diagram.SphereRect(index);
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = painted.pixelColor(x, y);
                    // A pixel counts as cyan when red is under 100 and green and blue are both
                    // over 120; the unlit spheres must give a count of zero under this same test.
                    if (c.red() < 100 && c.green() > 120 && c.blue() > 120) ++count;
                }
            return count;
        };
        // More than 20 such pixels are required, and the count is printed on failure.
        QVERIFY2(cyanPixels(10) > 20, qPrintable(QString::number(cyanPixels(10))));
        QCOMPARE(painted.pixelColor(diagram.SphereRect(10).center()), kBase);
        for (int i = 0; i < 10; ++i) QCOMPARE(cyanPixels(i), 0);
    }

    // The diagram is shown as its own top-level window, with no other widget to take the focus.
    void mouseOverASphereHoversItAndEndsTheHint() {
        TreeOfLifeDiagram diagram(Variant::Tarot);
        QSignalSpy spheres(&diagram, &TreeOfLifeDiagram::sphereHovered);
        QSignalSpy outside(&diagram, &TreeOfLifeDiagram::hoveredOutsideSpheres);
        // Showing the window hands the focus to the diagram, on Keter: that is no hover.
        diagram.show();
        QApplication::setActiveWindow(&diagram);
        QVERIFY(QTest::qWaitForWindowActive(&diagram));
        // Activation gives the diagram the focus with Keter, index 0, as its sphere, yet
        // sphereHovered stays silent: focus from showing a window is not a hover.
        QCOMPARE(QApplication::focusWidget(), &diagram);
        QCOMPARE(diagram.CurrentSphere(), 0);
        QCOMPARE(spheres.count(), 0);

        // Over a path label and an empty place: the drawing area, not a sphere.
        QTest::mouseMove(&diagram, Centre(diagram.PathLabel(SunSign::Leo)));
        // A path label and the empty corner at (5, 5) both count as outside the spheres, and the
        // hint stays, since only a sphere hover ends it.
        QTest::mouseMove(&diagram, QPoint(5, 5));
        QVERIFY(outside.count() >= 1);
        QCOMPARE(spheres.count(), 0);
        QVERIFY(diagram.HintShown());

        // Hovering Da'at's label reports index 10 as the signal's first argument and hides both
        // halves of the hint, the text and the pointing hand.
        QTest::mouseMove(&diagram, Centre(diagram.SphereLabel(10)));
        QVERIFY(spheres.count() >= 1);
        QCOMPARE(spheres.last().at(0).toInt(), 10);
        QVERIFY(!diagram.HintShown());
        QVERIFY(diagram.HintText()->isHidden());
        QVERIFY(diagram.HintPicture()->isHidden());

        // Moving on over the same label repeats the hover and is no move outside the spheres.
        const int outsideBefore = outside.count();
        // The counts are taken just before the move so only it is measured; a shift of (3, 2)
        // keeps the pointer on the same 49 by 41 label.
        const int spheresBefore = spheres.count();
        QTest::mouseMove(&diagram, Centre(diagram.SphereLabel(10)) + QPoint(3, 2));
        QVERIFY(spheres.count() > spheresBefore);
        QCOMPARE(outside.count(), outsideBefore);

        // Once a sphere has been hovered, leaving the spheres emits hoveredOutsideSpheres again
        // but does not bring the hint back.
        QTest::mouseMove(&diagram, Centre(diagram.SphereLabel(5)));
        QCOMPARE(spheres.last().at(0).toInt(), 5);
        QTest::mouseMove(&diagram, QPoint(5, 5));
        QVERIFY(outside.count() > outsideBefore);
        QVERIFY(diagram.HintText()->isHidden());  // the hint never comes back
    }

    // The diagram is one stop of the Tab key; the arrow keys go from sphere to sphere.
    void tabReachesTheDiagramAndArrowsMoveThroughTheSpheres() {
        // Starts with Back focused in an active window, as DiagramBetweenButtons leaves it.
        DiagramBetweenButtons shown(Variant::Astrology);
        QVERIFY(shown.before->hasFocus());
        QPushButton* before = shown.before;
        TreeOfLifeDiagram* diagram = shown.diagram;
        QPushButton* after = shown.after;
        QSignalSpy spheres(diagram, &TreeOfLifeDiagram::sphereHovered);
        // The key goes to whichever widget holds the focus at the moment of the call, so presses
        // follow the focus as Tab moves it.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };

        // Tabbing in emits exactly one hover, for Keter, and ends the hint, unlike the focus from
        // showing a window in the mouse test.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), diagram);
        QCOMPARE(spheres.count(), 1);
        QCOMPARE(spheres.last().at(0).toInt(), 0);
        QVERIFY(!diagram->HintShown());
        // Number order, Da'at last, then round again; either pair of arrows.
        for (int i = 1; i <= 10; ++i) {
            // Odd steps press Right and even ones Down, so both keys are shown to advance; i runs
            // from 1 to 10, ending on Da'at.
            press(i % 2 ? Qt::Key_Right : Qt::Key_Down);
            QCOMPARE(diagram->CurrentSphere(), i);
            QCOMPARE(spheres.last().at(0).toInt(), i);
        }
        // Right from Da'at wraps to Keter and Left from Keter back to Da'at; Up steps back one, to
        // 9; Home and End jump to 0 and 10.
        press(Qt::Key_Right);
        QCOMPARE(diagram->CurrentSphere(), 0);
        press(Qt::Key_Left);
        QCOMPARE(diagram->CurrentSphere(), 10);
        press(Qt::Key_Up);
        QCOMPARE(diagram->CurrentSphere(), 9);
        press(Qt::Key_Home);
        QCOMPARE(diagram->CurrentSphere(), 0);
        press(Qt::Key_End);
        QCOMPARE(diagram->CurrentSphere(), 10);
        QCOMPARE(QApplication::focusWidget(), diagram);

        // Tab leaves after one stop, whatever the sphere; Shift+Tab comes back to the same one.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so that pair is sent. The
        // diagram comes back on sphere 10, the one it had when Tab left it, and reports it again.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), diagram);
        QCOMPARE(spheres.last().at(0).toInt(), 10);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);

        // A click on a sphere makes it the keyboard's.
        QTest::mouseClick(diagram->SphereLabel(5), Qt::LeftButton);
        // The click lands on the sphere's own label, yet the focus goes to the diagram, whose
        // sphere becomes 5; Right then goes on to 6.
        QCOMPARE(QApplication::focusWidget(), diagram);
        QCOMPARE(diagram->CurrentSphere(), 5);
        press(Qt::Key_Right);
        QCOMPARE(diagram->CurrentSphere(), 6);
    }

    // The keyboard's sphere wears the focus ring only while the diagram has the focus.
    void theKeyboardsSphereWearsTheFocusRing() {
        DiagramBetweenButtons shown(Variant::Tarot);
        QPushButton* other = shown.before;
        TreeOfLifeDiagram* diagram = shown.diagram;
        // grab() paints the children too, unlike Painted; the box is widened by 6 pixels on each
        // side so a ring drawn round the sphere falls inside it. Only pixels of exactly
        // kFocusRingOuter are counted.
        const auto ringPixels = [diagram](int sphere) {
            const QImage painted = diagram->grab().toImage();
            const QRect box = diagram->SphereRect(sphere).adjusted(-6, -6, 6, 6);
            int gold = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (painted.pixelColor(x, y) == sefirune::app::kFocusRingOuter) ++gold;
            return gold;
        };
        // With the focus on Back no ring is drawn, even round the diagram's current sphere 0.
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(ringPixels(0), 0);
        diagram->setFocus(Qt::TabFocusReason);
        QVERIFY2(ringPixels(0) > 40, qPrintable(QString::number(ringPixels(0))));
        // The ring follows the keyboard: after Right none of it remains round sphere 0 and it
        // surrounds sphere 1.
        QTest::keyClick(diagram, Qt::Key_Right);
        QCOMPARE(ringPixels(0), 0);
        QVERIFY(ringPixels(1) > 40);
    }

    // The accessible name is number and name with single blanks, unlike the padded captions;
    // Da'at's has no number.
    void screenReadersHearTheSphereAndItsDescription_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("Keter") << 0 << "1 Keter";
        QTest::newRow("Tiphereth") << 5 << "6 Tiphereth";
        QTest::newRow("Da'at") << 10 << "Daat";
    }
    // queryAccessibleInterface may give null, hence the QVERIFY first. The description comes from
    // the tree data for the same index; the label must take the focus, read as a list item and
    // carry a cursor made from a picture.
    void screenReadersHearTheSphereAndItsDescription() {
        QFETCH(int, index);
        QFETCH(QString, name);
        TreeOfLifeDiagram diagram(Variant::Astrology);
        QAccessibleInterface* spoken =
            QAccessible::queryAccessibleInterface(diagram.SphereLabel(index));
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QCOMPARE(spoken->text(QAccessible::Description),
                 sefirune::ToQString(tree::SephirahByDiagramIndex(index)->SphereDesc));
        QVERIFY(spoken->state().focusable);
        QCOMPARE(spoken->role(), QAccessible::ListItem);
        QCOMPARE(diagram.SphereLabel(index)->cursor().shape(), Qt::BitmapCursor);
    }

    // A screen reader learns which sign, path and spheres are lit, and which sphere the
    // keyboard is on.
    void screenReadersHearWhatTheReadingLights() {
        DiagramBetweenButtons shown(Variant::Astrology);
        QVERIFY(shown.before->hasFocus());
        TreeOfLifeDiagram* diagram = shown.diagram;
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(diagram);
        QVERIFY(tree);
        QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("Kabbalah Tree Of Life"));
        QCOMPARE(tree->text(QAccessible::Description), QStringLiteral("No reading is lit."));

        diagram->MarkReading(SunSign::Aries);  // the path of He, from Chokmah to Tiphereth
        // Each part is checked by containment, so their order and the words joining them are free.
        const QString said = tree->text(QAccessible::Description);
        for (const char* part :
             {"Aries", "Path Of He", "The Emperor", "2 Chokmah", "6 Tiphereth"}) {
            QVERIFY2(said.contains(QString::fromUtf8(part)), qPrintable(said));
        }
        // Sphere labels 1 and 0 are Chokmah, lit by Aries, and Keter, unlit.
        QAccessibleInterface* lit = QAccessible::queryAccessibleInterface(diagram->SphereLabel(1));
        QAccessibleInterface* unlit =
            QAccessible::queryAccessibleInterface(diagram->SphereLabel(0));
        QVERIFY(
            lit->text(QAccessible::Description).startsWith(QLatin1String("Lit in your reading. ")));
        QVERIFY(lit->text(QAccessible::Description)
                    .endsWith(sefirune::ToQString(tree::SephirahByDiagramIndex(1)->SphereDesc)));
        QCOMPARE(unlit->text(QAccessible::Description),
                 sefirune::ToQString(tree::SephirahByDiagramIndex(0)->SphereDesc));
        // A later reading says its own.
        diagram->MarkReading(SunSign::Pisces);
        // The same interface, asked again after Pisces, no longer says Chokmah is lit, so a
        // description follows the current reading.
        QVERIFY(!lit->text(QAccessible::Description).startsWith(QLatin1String("Lit")));

        // The keyboard's sphere is the diagram's focused, selected item.
        QVERIFY(!tree->focusChild());
        // No sphere is the focused child while Back holds the focus; focusing the diagram and
        // pressing Right puts the keyboard on index 1.
        diagram->setFocus(Qt::TabFocusReason);
        QTest::keyClick(diagram, Qt::Key_Right);
        QAccessibleInterface* focused = tree->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("2 Chokmah"));
        QVERIFY(focused->state().focused && focused->state().selected);
        QVERIFY(!unlit->state().focused && !unlit->state().selected);
    }

    // The pointing hand only points at the hint beside it: screen readers never meet it, and
    // everything else in the diagram is still there for them.
    void thePointingHandIsHiddenFromScreenReaders() {
        // Shown first so the hint and its pointing hand are on screen while the accessibility tree
        // is walked.
        TreeOfLifeDiagram diagram(Variant::Tarot);
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));
        QVERIFY(diagram.HintShown());
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&diagram);
        QVERIFY(tree);
        QCOMPARE(tree->text(QAccessible::Name), QStringLiteral("Kabbalah Tree Of Life"));
        QList<QObject*> children;
        // Each child must exist and report its own index back, so the list a screen reader walks
        // is consistent.
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* child = tree->child(i);
            QVERIFY(child);
            QCOMPARE(tree->indexOfChild(child), i);
            children << child->object();
        }
        QVERIFY(!children.contains(diagram.HintPicture()));
        // Every direct child widget other than the hand must be among the accessible children; a
        // failure names the widget left out.
        for (QWidget* part : diagram.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part == diagram.HintPicture()) continue;
            QVERIFY2(children.contains(part), qPrintable(part->objectName()));
        }
        // The hand's own interface says it is invisible, and childAt, which takes screen
        // coordinates and so needs mapToGlobal, does not return it at its own centre.
        QVERIFY(QAccessible::queryAccessibleInterface(diagram.HintPicture())->state().invisible);
        const QPoint onHand =
            diagram.HintPicture()->mapToGlobal(diagram.HintPicture()->rect().center());
        QAccessibleInterface* under = tree->childAt(onHand.x(), onHand.y());
        QVERIFY(!under || under->object() != diagram.HintPicture());
    }

    // Each caption, wrapped as its label wraps it, inside its box in the font it is drawn with;
    // also after the window hands the diagram a bigger font.
    void everyCaptionFitsItsBox_data() {
        // The 12-point rows set a font on the diagram after construction, so captions must fit
        // after a font change as well as at start.
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<qreal>("points");  // 0: the font the diagram inherits
        QTest::newRow("astrology") << Variant::Astrology << 0.0;
        QTest::newRow("tarot") << Variant::Tarot << 0.0;
        QTest::newRow("astrology, 12 pt Verdana") << Variant::Astrology << 12.0;
        QTest::newRow("tarot, 12 pt Verdana") << Variant::Tarot << 12.0;
    }
    void everyCaptionFitsItsBox() {
        QFETCH(Variant, variant);
        QFETCH(qreal, points);
        TreeOfLifeDiagram diagram(variant);
        if (points > 0) diagram.setFont(QFont(QStringLiteral("Verdana"), 12));
        QList<QLabel*> labels = CaptionLabels(diagram);
        // 11 sphere captions, 12 sign labels, 12 path labels and one hint text: 36 labels with
        // text, the hidden sign labels included.
        QCOMPARE(labels.size(), 11 + 12 + 12 + 1);
        QVERIFY2(diagram.CaptionFont().pointSizeF() >= 6.0,
                 qPrintable(QString::number(diagram.CaptionFont().pointSizeF())));
        // A sphere's caption, number over name, stands inside its sphere, clear of its edge.
        QVERIFY2(diagram.SphereCaptionFont().pointSizeF() >= 6.0,
                 qPrintable(QString::number(diagram.SphereCaptionFont().pointSizeF())));
        // Sphere labels are removed from the list as they are checked, leaving the 25 other
        // captions for the loop below. A sphere label must cover its whole sphere box, and its
        // caption measured in its font must pass InsideSphere for that box.
        for (int i = 0; i < TreeOfLifeDiagram::kSphereCount; ++i) {
            QLabel* sphere = diagram.SphereLabel(i);
            labels.removeAll(sphere);
            QCOMPARE(sphere->font(), diagram.SphereCaptionFont());
            QVERIFY(sphere->geometry().contains(diagram.SphereRect(i)));
            const QRect text = diagram.SphereCaptionRect(i, sphere->font());
            QVERIFY2(TreeOfLifeDiagram::InsideSphere(text, diagram.SphereRect(i)),
                     qPrintable(sphere->objectName()));
        }
        // Each other caption must use CaptionFont and is measured as the label draws it: its
        // alignment, plus word wrap when set, inside its contents rect. QFontMetrics built with
        // the label as paint device measures at the label's resolution; a failure prints name,
        // text and both sizes.
        for (const QLabel* label : labels) {
            QCOMPARE(label->font(), diagram.CaptionFont());
            const QRect box = label->contentsRect();
            int flags = static_cast<int>(label->alignment());
            if (label->wordWrap()) flags |= Qt::TextWordWrap;
            const QRect needed =
                QFontMetrics(label->font(), label).boundingRect(box, flags, label->text());
            QVERIFY2(box.contains(needed),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                                    .arg(label->objectName(), label->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }
};

// QTEST_MAIN makes the application object and runs each private slot, each _data slot feeding its
// test; the moc include is needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TreeOfLifeDiagramTest)
#include "test_tree_of_life_diagram.moc"
