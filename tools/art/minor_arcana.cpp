// The eleven minor-arcana cards the sephirah pictures show. Pip cards carry exactly their number of
// suit symbols; court cards show their figure with the suit's emblem.
#include <QtMath>
#include <cmath>
#include <map>

#include "art.h"
#include "paint.h"

namespace sefirune::art {

namespace {

using namespace colors;

// Paints minor-arcana card pictures onto a QPainter and finds them by card name. Each card is a
// free function that draws mostly back to front on the shared scene rectangle kScene: backdrop
// first, then figures and objects, so later calls cover earlier ones. Three small helpers draw a
// dove, a lion head and a stone block, each for a single card. MinorArcanaArt maps a card's exact
// name to a CardArt holding its suit and its painting function, which callers then run with their
// own painter. Where a card sets its own pens, it saves and restores the painter so those settings
// do not carry into later drawing.
const QRectF kScene(0, 0, kSceneWidth, kSceneHeight);

// Draws a white dove head-down around body. The tail triangle sits above the body (y from -8 to
// -2) and the head and orange beak sit below it (head at +4.6, beak tip at +7.5), so on the y-down
// axis it reads as descending.
void Dove(QPainter& p, QPointF body) {
    const QColor white(252, 252, 250);
    // One pass per sign mirrors the same five-point wing outline to the left and to the right of
    // the body.
    for (const double side : {-1.0, 1.0})
        Fill(p,
             Smooth({body + QPointF(side * 1.5, -1), body + QPointF(side * 8, -7),
                     body + QPointF(side * 12, -8), body + QPointF(side * 7, -2),
                     body + QPointF(side * 2, 2)}),
             white, 0.5);
    Fill(p, Polygon({body + QPointF(-2.5, -8), body + QPointF(2.5, -8), body + QPointF(0, -2)}),
         white, 0.5);
    Ellipse(p, body, 2.3, 4.2, white, 0.5);
    Ellipse(p, body + QPointF(0, 4.6), 1.6, 1.7, white, 0.5);
    Fill(p, Polygon({body + QPointF(-0.6, 6), body + QPointF(0.6, 6), body + QPointF(0, 7.5)}),
         kOrange, 0.2);
}

// Draws a lion face of radius r centred on c: the mane first, then the ears, face, muzzle, eyes
// and nose on top. Outline widths scale with r but never drop below 0.3. For r = 5.2 the mane and
// face outline is 0.416, for r = 4.0 it is 0.32, and below r = 3.75 the 0.3 floor applies.
void LionHead(QPainter& p, QPointF c, double r) {
    const QColor coat(236, 176, 78), mane(170, 92, 30);
    Fill(p, StarPath(c + QPointF(0, r * 0.1), r * 1.6, r * 1.2, 12, -90), mane,
         std::max(0.3, r * 0.08));
    Ellipse(p, c + QPointF(-r * 0.75, -r * 0.75), r * 0.32, r * 0.32, coat, 0.3);
    Ellipse(p, c + QPointF(r * 0.75, -r * 0.75), r * 0.32, r * 0.32, coat, 0.3);
    // The face is three quadratic curves that close back on their start: across the brow, down the
    // right cheek to the chin at c + (0, r), and up the left cheek.
    QPainterPath face;
    face.moveTo(c + QPointF(-r * 0.85, -r * 0.45));
    face.quadTo(c + QPointF(0, -r * 1.1), c + QPointF(r * 0.85, -r * 0.45));
    face.quadTo(c + QPointF(r * 0.9, r * 0.6), c + QPointF(0, r * 1.0));
    face.quadTo(c + QPointF(-r * 0.9, r * 0.6), c + QPointF(-r * 0.85, -r * 0.45));
    Fill(p, face, coat, std::max(0.3, r * 0.08));
    Ellipse(p, c + QPointF(0, r * 0.5), r * 0.45, r * 0.33, QColor(250, 222, 170), 0.25);
    Ellipse(p, c + QPointF(-r * 0.35, -r * 0.15), r * 0.12, r * 0.12, kInk, 0);
    Ellipse(p, c + QPointF(r * 0.35, -r * 0.15), r * 0.12, r * 0.12, kInk, 0);
    Fill(p,
         Polygon({c + QPointF(-r * 0.22, r * 0.2), c + QPointF(r * 0.22, r * 0.2),
                  c + QPointF(0, r * 0.42)}),
         kInk, 0);
}

// Fills the rectangle as a four-corner polygon with a top-to-bottom gradient from a lightened
// stone colour to the dark stone colour.
void Pedestal(QPainter& p, const QRectF& block) {
    Fill(p, Polygon({block.topLeft(), block.topRight(), block.bottomRight(), block.bottomLeft()}),
         Vertical(block.top(), block.bottom(), kStone.lighter(110), kStoneDark), 0.6);
}

// Ace of Cups: a hand from a cloud holding one cup overflowing in five streams, a dove above.
void AceOfCups(QPainter& p) {
    Sky(p, kScene, QColor(166, 184, 212), QColor(230, 234, 242));
    Water(p, QRectF(0, 84, kSceneWidth, 16), kWater);
    for (const QPointF lotus : {QPointF(12, 91), QPointF(84, 93), QPointF(68, 88)})
        Flower(p, lotus, 2.6, QColor(244, 170, 196));
    // Five streams: three over the left lip, two over the right.
    const QPointF rimLeft(36, 42), rimRight(60, 42);
    // Each stream is a smooth curve from a rim point to the water, with its middle point pushed
    // sideways by bend and six units down. It is stroked twice, first with a wider dark pen and
    // then with a narrower light one, which gives an outlined line.
    auto stream = [&](QPointF from, QPointF to, double bend) {
        const QPainterPath path = Smooth({from, QPointF(from.x() + bend, from.y() + 6), to}, false);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 110, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(kWaterLight, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.restore();
    };
    // The rim points sit at y = 42, just under y = 40, which is the cup's point (80) minus its
    // size (40), the offset other cards use for a rim. Each left stream starts one unit further
    // right and half a unit lower than the last, and the right streams mirror that. All end at y =
    // 88, inside the water band from 84 to 100.
    stream(rimLeft + QPointF(0, 0), QPointF(18, 88), -9);
    stream(rimLeft + QPointF(1, 0.5), QPointF(26, 88), -6);
    stream(rimLeft + QPointF(2, 1), QPointF(33, 88), -3);
    stream(rimRight + QPointF(-1, 0.5), QPointF(70, 88), 6);
    stream(rimRight + QPointF(0, 0), QPointF(78, 88), 9);
    // Hand and cup come after the streams so they cover where the streams start. The hand comes
    // before the cup, and the finger ellipses come after it so they lie over the stem.
    HandFromCloud(p, QPointF(84, 68), QPointF(52, 69), 7);
    Cup(p, QPointF(48, 80), 40);
    // The fingers closing round the stem.
    for (int i = 0; i < 3; ++i) Ellipse(p, QPointF(46.2, 66.6 + i * 2.2), 1.7, 1.1, kSkin, 0.4);
    // The dove is centred at y = 16 with its beak tip at 23.5, just above the small cross-marked
    // disc centred at y = 28.
    Dove(p, QPointF(48, 16));
    Ellipse(p, QPointF(48, 28), 2.6, 2.6, QColor(252, 252, 246), 0.5);
    Line(p, QPointF(48, 26.4), QPointF(48, 29.6), kInk, 0.4);
    Line(p, QPointF(46.4, 28), QPointF(49.6, 28), kInk, 0.4);
}

// Eight of Cups: eight cups stacked five below and three above, a cloaked figure walking away
// under the moon.
void EightOfCups(QPainter& p) {
    Sky(p, kScene, QColor(22, 28, 72), QColor(74, 86, 134));
    MoonWithFace(p, QPointF(48, 12), 7);
    Mountains(p, 66, {{70, 34}, {88, 42}}, QColor(120, 106, 100));
    Mountains(p, 66, {{10, 46}, {26, 50}}, QColor(100, 92, 96));
    Ground(p, kScene, 62, QColor(60, 70, 66), QColor(100, 104, 96));
    Water(p, QRectF(0, 62, kSceneWidth, 8), QColor(60, 100, 150));
    // The wanderer, seen from behind, with his staff.
    Limb(p, {{64.5, 38}, {67, 66}}, 1.0, kBrown);
    // The staff and legs go down first so the red cloak filled next covers their tops; the head
    // and the arm come after the cloak.
    Limb(p, {{58, 58}, {57, 66}}, 1.4, QColor(90, 40, 36));
    Limb(p, {{62, 58}, {63, 66}}, 1.4, QColor(90, 40, 36));
    Fill(p, Smooth({{57, 42}, {63, 42}, {66, 60}, {54, 60}}), QColor(196, 46, 42), 0.5);
    Ellipse(p, QPointF(60, 40), 2.5, 2.8, QColor(176, 36, 36), 0.5);
    Limb(p, {{62.5, 45}, {64.7, 48}}, 1.4, QColor(196, 46, 42));
    // Five cups below, three above, the gap where the sixth would stand.
    for (int i = 0; i < 5; ++i) Cup(p, QPointF(12 + i * 18, 98), 19);
    // Each upper cup stands at the midpoint of a lower pair: 21 between 12 and 30, 39 between 30
    // and 48, and 75 between 66 and 84. The midpoint 57, between 48 and 66, stays empty. All eight
    // cups are drawn last, in front of the wanderer.
    for (const double x : {21.0, 39.0, 75.0}) Cup(p, QPointF(x, 80), 19);
}

// Five of Swords: a man gathering three swords, two more lying on the ground, two figures walking
// away by the sea.
void FiveOfSwords(QPainter& p) {
    Sky(p, kScene, QColor(116, 136, 170), QColor(206, 214, 224));
    for (const QPointF cloud : {QPointF(18, 14), QPointF(70, 10), QPointF(88, 24)})
        Cloud(p, cloud, 30, 10, QColor(150, 160, 180));
    Water(p, QRectF(44, 50, 52, 10), QColor(74, 116, 164));
    Ground(p, kScene, 58, QColor(110, 130, 96), QColor(150, 164, 126));
    Fill(p, Smooth({{-4, 60}, {20, 50}, {44, 56}, {46, 62}, {-4, 62}}), QColor(134, 150, 112), 0.3);
    // Two figures walking away.
    Person first{QPointF(72, 42), 1.8};
    first.clothes = QColor(70, 100, 150);
    first.leftHand = {-1.2, 4.6};
    first.rightHand = {1.2, 4.6};
    DrawPerson(p, first);
    // second copies first, so it keeps the same scale and hand offsets and only its head position
    // and clothes change. Edits to first after this line do not reach second.
    Person second = first;
    second.head = QPointF(84, 44);
    second.clothes = QColor(120, 90, 60);
    DrawPerson(p, second);
    // Two swords on the ground.
    Sword(p, QPointF(94, 88), QPointF(58, 84), 2.4);
    Sword(p, QPointF(92, 97), QPointF(56, 95), 2.4);
    // The man with his three swords.
    const QColor tunic(80, 140, 84), cloak(190, 56, 44);
    // The man is built back to front: legs and shoes, tunic, cloak, the three swords, then both
    // arms and hands so the hands lie over the swords, and finally the head and smirk.
    Limb(p, {{36, 64}, {34, 94}}, 4.2, QColor(110, 70, 50));
    Limb(p, {{44, 64}, {47, 94}}, 4.2, QColor(110, 70, 50));
    Ellipse(p, QPointF(33.5, 95), 2.8, 1.4, QColor(60, 40, 30), 0.4);
    Ellipse(p, QPointF(47.5, 95), 2.8, 1.4, QColor(60, 40, 30), 0.4);
    Fill(p, Polygon({{32, 34}, {48, 34}, {50, 66}, {30, 66}}),
         Vertical(34, 66, tunic.lighter(110), tunic.darker(115)), 0.6);
    Fill(p, Polygon({{32, 34}, {36, 34}, {31, 58}, {27, 56}}), cloak, 0.5);
    Sword(p, QPointF(55, 6), QPointF(49.5, 49), 2.3);
    Sword(p, QPointF(63, 9), QPointF(51, 50), 2.3);
    Sword(p, QPointF(26, 92), QPointF(30, 48), 2.3);
    Limb(p, {{46, 37}, {51, 44}, {50.5, 46.5}}, 3.4, tunic);
    HandAt(p, QPointF(50.5, 47), 2.0);
    Limb(p, {{34, 37}, {29, 46}, {29.5, 51}}, 3.4, tunic);
    HandAt(p, QPointF(29.6, 51.5), 2.0);
    Head(p, QPointF(40, 27), 4.6, QColor(200, 110, 50), Hair::Short);
    // The smirk is one unfilled quadratic stroke that ends higher on the right (28.6) than it
    // starts (29.3), which makes the mouth lopsided.
    QPainterPath smirk;
    smirk.moveTo(38.5, 29.3);
    smirk.quadTo(40.5, 30.6, 42.5, 28.6);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(130, 70, 60), 0.5));
    p.drawPath(smirk);
    p.restore();
}

// Four of Cups: a figure under a tree, arms crossed, three cups before him and a fourth offered by
// a hand from a cloud.
void FourOfCups(QPainter& p) {
    Sky(p, kScene, QColor(150, 196, 232), QColor(236, 240, 226));
    Mountains(p, 64, {{30, 50}}, kMountain);
    Ground(p, kScene, 62, kDarkGrass, kGrass);
    Tree(p, QPointF(76, 74), 66, QColor(70, 144, 64));
    // The seated figure, arms and legs crossed.
    const QColor tunic(70, 110, 180), hose(180, 50, 50);
    // Each leg runs from one hip across to the opposite side (51 to 69, 63 to 45), so the legs
    // cross, and the shoes sit at the far ends, 70.5 and 43.5. The arms cross the same way, and
    // each hand is placed at the end of its arm.
    Limb(p, {{51, 68}, {61, 75}, {69, 74}}, 4.0, hose);
    Limb(p, {{63, 68}, {53, 75}, {45, 74}}, 4.0, hose);
    Ellipse(p, QPointF(70.5, 74), 2.2, 1.4, QColor(90, 60, 40), 0.4);
    Ellipse(p, QPointF(43.5, 74), 2.2, 1.4, QColor(90, 60, 40), 0.4);
    Fill(p, Polygon({{50, 43}, {64, 43}, {65, 70}, {49, 70}}),
         Vertical(43, 70, tunic.lighter(110), tunic.darker(115)), 0.6);
    Limb(p, {{51, 46}, {56, 56}, {62, 53}}, 3.4, tunic.lighter(115));
    Limb(p, {{63, 46}, {58, 56}, {52, 53}}, 3.4, tunic.lighter(115));
    HandAt(p, QPointF(62.5, 52.5), 1.6);
    HandAt(p, QPointF(51.5, 52.5), 1.6);
    Head(p, QPointF(57, 36), 4.6, QColor(110, 70, 40), Hair::Short);
    // Three cups on the grass.
    Cup(p, QPointF(26, 97), 17);
    Cup(p, QPointF(44, 97), 17);
    Cup(p, QPointF(62, 97), 17);
    // The fourth, held out from a cloud.
    HandFromCloud(p, QPointF(12, 38), QPointF(31, 48), 6);
    // The offered cup is drawn after the hand and before the two finger ellipses, which then lie
    // over its stem at x = 30.8.
    Cup(p, QPointF(32, 52), 14);
    for (int i = 0; i < 2; ++i) Ellipse(p, QPointF(30.8, 47.8 + i * 1.9), 1.4, 0.9, kSkin, 0.35);
}

// King of Wands: a crowned king on a throne carved with lions, holding a leafing wand.
void KingOfWands(QPainter& p) {
    Sky(p, kScene, QColor(236, 156, 70), QColor(250, 216, 140));
    Ground(p, kScene, 84, QColor(150, 120, 80), QColor(190, 160, 110));
    // The throne back is a flat rectangle from (22, 12) to (74, 86), shaded top to bottom. The
    // lion heads then sit on it: the larger pair (radius 5.2) near the top corners and the smaller
    // pair (4.0) on its side edges lower down.
    Fill(p, Polygon({{22, 12}, {74, 12}, {74, 86}, {22, 86}}),
         Vertical(12, 86, QColor(206, 194, 150), QColor(150, 136, 100)), 0.7);
    LionHead(p, QPointF(29, 20), 5.2);
    LionHead(p, QPointF(67, 20), 5.2);
    LionHead(p, QPointF(23, 72), 4.0);
    LionHead(p, QPointF(73, 72), 4.0);
    // The king.
    const QColor robe(214, 84, 40), cape(60, 120, 70);
    // Order matters here: legs, green cape, the narrower robe over the cape, the gold collar, the
    // right arm and hand, the wand, and only then the left arm and hand. The left hand at (30.5,
    // 50) therefore covers the wand at x = 30.
    Limb(p, {{42, 70}, {41, 94}}, 5.0, QColor(70, 60, 50));
    Limb(p, {{54, 70}, {55, 94}}, 5.0, QColor(70, 60, 50));
    Fill(p, Polygon({{34, 34}, {62, 34}, {66, 82}, {30, 82}}),
         Vertical(34, 82, cape.lighter(110), cape.darker(110)), 0.6);
    Fill(p, Polygon({{40, 33}, {56, 33}, {60, 76}, {36, 76}}),
         Vertical(33, 76, robe.lighter(110), robe.darker(115)), 0.6);
    Fill(p, Polygon({{40, 33}, {56, 33}, {54, 38}, {42, 38}}), kGold, 0.4);
    Limb(p, {{57, 36}, {62, 50}, {55, 58}}, 4.0, robe);
    HandAt(p, QPointF(54.5, 58), 2.0);
    Wand(p, QPointF(30, 97), QPointF(30, 6), 2.4, 7);
    Limb(p, {{39, 36}, {33, 44}, {31, 49}}, 4.0, robe);
    HandAt(p, QPointF(30.5, 50), 2.2);
    Head(p, QPointF(48, 26), 5.2, QColor(130, 80, 40), Hair::Short, true, QColor(130, 80, 40));
    // The crown is placed 4.5 units above the head centre and drawn after the head so it sits on
    // top.
    Crown(p, QPointF(48, 21.5), 10, 6);
}

// Nine of Pentacles: a woman in a vineyard with a falcon on her gloved hand, nine pentacles among
// the vines.
void NineOfPentacles(QPainter& p) {
    Sky(p, kScene, kYellowSky, QColor(252, 238, 180));
    Mountains(p, 60, {{60, 44}}, kMountain);
    Ground(p, kScene, 58, kDarkGrass, kGrass);
    const QColor vine(62, 128, 56);
    // Both vine masses reuse Cloud with the green vine colour: a tall one on the left and a
    // shorter one on the right.
    Cloud(p, QPointF(17, 64), 34, 58, vine);
    Cloud(p, QPointF(83, 72), 26, 40, vine);
    // Grape bunch positions come from a generator with a constant seed, and each bunch takes two
    // draws from it. The first six bunches fall in the left vine area (x 4 to 30, y 40 to 90) and
    // the other four on the right (x 74 to 92, y 56 to 90).
    Rng rng(19);
    for (int i = 0; i < 10; ++i) {
        const QPointF bunch = i < 6 ? QPointF(rng.range(4, 30), rng.range(40, 90))
                                    : QPointF(rng.range(74, 92), rng.range(56, 90));
        // Four grapes per bunch, in two rows 1.5 apart. g = 0 and 1 sit at x -0.8 and 0.8 on top;
        // g = 2 and 3 sit at -0.8 and 1.6 below, the last one nudged 0.8 further right.
        for (int g = 0; g < 4; ++g)
            Ellipse(p, bunch + QPointF((g % 2) * 1.6 - 0.8 + (g == 3 ? 0.8 : 0), (g / 2) * 1.5),
                    0.9, 0.9, QColor(110, 50, 130), 0.25);
    }
    // Six pentacles on the left vines, three on the right.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            Pentacle(p, QPointF(10 + column * 14, 46 + row * 16), 6);
    // The right three form a triangle, two at y = 66 and one centred between them at (83, 81). The
    // left six come from the grid above, at x 10 and 24 and y 46, 62 and 78.
    Pentacle(p, QPointF(77, 66), 6);
    Pentacle(p, QPointF(89.5, 66), 6);
    Pentacle(p, QPointF(83, 81), 6);
    // The woman and her falcon.
    const QColor gown(236, 196, 70);
    // The gown, its flower pattern, the arms, the head and the hat are drawn in that order. The
    // right arm ends raised at (61, 37), with the glove at (61.3, 36) where the falcon is painted
    // afterward.
    Fill(p, Smooth({{44, 33}, {53, 33}, {56, 56}, {66, 97}, {30, 97}, {40, 56}}),
         Vertical(33, 97, gown.lighter(110), gown.darker(115)), 0.7);
    // A second generator with its own constant seed places the nine gown flowers, so changes to
    // the grape draws above do not move them.
    Rng pattern(23);
    for (int i = 0; i < 9; ++i)
        Flower(p, QPointF(pattern.range(38, 58), pattern.range(42, 92)), 1.5, kRed);
    Limb(p, {{45, 36}, {40, 48}, {38, 56}}, 3.6, gown);
    HandAt(p, QPointF(37.5, 57), 1.8);
    Limb(p, {{52, 36}, {58, 44}, {61, 37}}, 3.6, gown);
    HandAt(p, QPointF(61.3, 36), 2.0);
    Head(p, QPointF(48.5, 26), 4.6, QColor(150, 90, 50), Hair::Long);
    Fill(p, Smooth({{42, 23}, {44, 18}, {53, 18}, {55, 23}, {48.5, 21.5}}), kRed, 0.4);
    // The hooded falcon perched on the glove.
    Fill(p, Polygon({{60.5, 33}, {63.5, 33}, {64, 37}, {60, 37}}), QColor(110, 70, 40), 0.3);
    // The falcon parts are drawn bottom to top: legs, body at y = 27, red hood at 22.2, and the
    // beak just left of the hood.
    Fill(p, Polygon({{61, 31}, {63, 31}, {62.6, 36}, {61.4, 36}}), QColor(90, 70, 50), 0.3);
    Ellipse(p, QPointF(62, 27), 2.6, 3.8, QColor(120, 96, 70), 0.5);
    Ellipse(p, QPointF(62, 22.2), 1.9, 1.9, QColor(190, 40, 40), 0.4);
    Fill(p, Polygon({{60.3, 22.4}, {58.7, 23.2}, {60.4, 23.6}}), QColor(230, 200, 80), 0.2);
}

// Page of Cups: a young page by the sea holding a cup from which a fish looks out.
void PageOfCups(QPainter& p) {
    Sky(p, kScene, QColor(170, 196, 222), QColor(232, 238, 242));
    Water(p, QRectF(0, 56, kSceneWidth, 28), kWater);
    Ground(p, kScene, 84, QColor(196, 170, 120), QColor(224, 204, 150));
    // The page.
    const QColor tunic(68, 110, 190), hose(236, 172, 176);
    // Legs and shoes come first, then the tunic with its six white flowers, the left arm and hand,
    // the hat scarf, the head and the hat. The scarf comes before the head so it falls behind it.
    Limb(p, {{42, 70}, {40, 94}}, 4.2, hose);
    Limb(p, {{50, 70}, {52, 94}}, 4.2, hose);
    Ellipse(p, QPointF(39.5, 95), 2.8, 1.4, QColor(200, 150, 60), 0.4);
    Ellipse(p, QPointF(52.5, 95), 2.8, 1.4, QColor(200, 150, 60), 0.4);
    Fill(p, Polygon({{38, 37}, {54, 37}, {58, 73}, {34, 73}}),
         Vertical(37, 73, tunic.lighter(110), tunic.darker(115)), 0.6);
    for (const QPointF flower : {QPointF(40, 46), QPointF(50, 50), QPointF(42, 60), QPointF(53, 64),
                                 QPointF(38, 69), QPointF(47, 69)})
        Flower(p, flower, 1.7, QColor(250, 250, 246));
    Limb(p, {{39, 40}, {32, 50}, {37, 57}}, 3.4, tunic);
    HandAt(p, QPointF(37.5, 57), 1.8);
    // The scarf of the hat, falling behind the shoulder.
    Fill(p, Smooth({{50, 24}, {58, 28}, {60, 44}, {55, 46}, {54, 30}}), QColor(60, 80, 160), 0.5);
    Head(p, QPointF(46, 30), 4.6, QColor(120, 80, 40), Hair::Short);
    Fill(p, Smooth({{40, 27}, {40.5, 21}, {47, 19}, {53.5, 22}, {53, 27}, {46.5, 25.5}}),
         QColor(60, 80, 160), 0.5);
    // The cup and its fish, looking out at the page.
    Limb(p, {{53, 40}, {60, 50}, {63, 55}}, 3.4, tunic);
    // The fish is built before the cup so the cup covers its lower part; its lowest points are at
    // y = 44, the rim height of the cup at (64, 63) with size 19. The fin triangle is filled
    // before the body, so only the part outside the body shows.
    const QColor scales(90, 170, 180);
    // The body outline starts at the lower tail end, curves up and left to the head, and uses two
    // short line segments near (58.6, 37.2) to form a small indent at the mouth before it curves
    // back.
    QPainterPath fish;
    fish.moveTo(69.5, 44);
    fish.cubicTo(70, 36, 66, 32, 61, 32.5);
    fish.quadTo(57, 33.5, 56.5, 36.5);
    fish.lineTo(58.6, 37.2);
    fish.lineTo(56.8, 38.4);
    fish.quadTo(58, 42, 62, 44);
    fish.closeSubpath();
    Fill(p, Polygon({{64, 33}, {67.5, 29}, {68.5, 35}}), QColor(230, 120, 80), 0.4);
    Fill(p, fish, Vertical(32, 44, scales.lighter(125), scales.darker(120)), 0.5);
    // A dark gill line and three short slanted scale strokes are drawn over the body, each stroke
    // shifted 1.3 right and 0.6 down from the last.
    Line(p, QPointF(63.2, 33.6), QPointF(63.4, 43), QColor(40, 100, 120), 0.5);
    for (int i = 0; i < 3; ++i)
        Line(p, QPointF(65 + i * 1.3, 36 + i * 0.6), QPointF(65.6 + i * 1.3, 38.2 + i * 0.6),
             QColor(40, 100, 120), 0.4);
    // The pupil sits 0.3 left of the eye's centre, so the fish looks left toward the page.
    Ellipse(p, QPointF(60.4, 35.4), 1.2, 1.2, QColor(250, 250, 250), 0.3);
    Ellipse(p, QPointF(60.1, 35.4), 0.6, 0.6, kInk, 0);
    // The hand is drawn after the cup so it grips the stem at (63.6, 55.5), where the arm ends.
    Cup(p, QPointF(64, 63), 19);
    HandAt(p, QPointF(63.6, 55.5), 1.9);
}

// Queen of Cups: a queen on her throne at the water's edge holding an ornate covered cup.
void QueenOfCups(QPainter& p) {
    Sky(p, kScene, QColor(150, 190, 228), QColor(232, 240, 246));
    Water(p, QRectF(0, 64, kSceneWidth, 36), kWater);
    Fill(p, Smooth({{28, 100}, {34, 80}, {60, 74}, {100, 76}, {100, 100}}),
         Vertical(74, 100, QColor(222, 206, 160), QColor(190, 170, 120)), 0.4);
    // Fourteen pebbles come from a generator with a constant seed. Each pebble takes four draws:
    // two for position, one for a width from 0.8 to 1.6, and one for a hue from 0 to 360 at fixed
    // saturation and value.
    Rng rng(31);
    for (int i = 0; i < 14; ++i)
        Ellipse(p, QPointF(rng.range(34, 94), rng.range(86, 98)), rng.range(0.8, 1.6), 0.8,
                QColor::fromHsv(static_cast<int>(rng.range(0, 360)), 90, 210), 0.25);
    // The throne, its back carved with cherubs under a shell.
    QPainterPath throne;
    // The outline runs up the left side to (33, 14), the left end of the ellipse in QRectF(33, 2,
    // 44, 24). arcTo from 180 degrees with a -180 sweep goes over the top to (77, 14); the path
    // then runs down the right side and closes along y = 88.
    throne.moveTo(33, 88);
    throne.lineTo(33, 14);
    throne.arcTo(QRectF(33, 2, 44, 24), 180, -180);
    throne.lineTo(77, 88);
    throne.closeSubpath();
    Fill(p, throne, Vertical(2, 88, QColor(204, 204, 210), QColor(132, 132, 142)), 0.7);
    // Seven shell ribs fan out from (55, 14) at 180, 150 and so on down to 0 degrees. Their
    // endpoints lie on an ellipse of 20 by 10.5, inside the 22 by 12 throne arc, so no rib crosses
    // the outline. For i = 3 the angle is 90 and the rib ends at (55, 3.5).
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(180.0 - i * 30.0);
        Line(p, QPointF(55, 14), QPointF(55 + 20 * std::cos(a), 14 - 10.5 * std::sin(a)),
             QColor(150, 150, 160), 0.6);
    }
    // Each cherub gets two mirrored wings, a skin-coloured head of radius 2.6 and a golden cap
    // over the top of the head.
    for (const QPointF cherub : {QPointF(38, 22), QPointF(72, 22)}) {
        for (const double side : {-1.0, 1.0})
            Fill(p,
                 Smooth({cherub + QPointF(side * 1.5, 1), cherub + QPointF(side * 6, -2),
                         cherub + QPointF(side * 5, 3)}),
                 QColor(236, 236, 242), 0.4);
        Ellipse(p, cherub, 2.6, 2.6, kSkin, 0.4);
        Fill(p,
             Smooth({cherub + QPointF(-2.6, -0.5), cherub + QPointF(0, -3.6),
                     cherub + QPointF(2.6, -0.5), cherub + QPointF(0, -1.8)}),
             QColor(236, 196, 100), 0.3);
    }
    // The queen.
    const QColor robe(190, 214, 240);
    // The robe shades from a lightened robe colour at the shoulders to a deeper blue at the hem.
    // Four pale wave strokes go on top, each 7 units lower than the last.
    Fill(p, Smooth({{47, 36}, {61, 36}, {68, 60}, {76, 94}, {34, 94}, {44, 60}}),
         Vertical(36, 94, robe.lighter(108), QColor(110, 150, 200)), 0.7);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 252, 255), 0.6));
    for (int i = 0; i < 4; ++i) {
        QPainterPath wave;
        wave.moveTo(40 + i * 2, 66 + i * 7);
        wave.quadTo(50 + i * 2, 62 + i * 7, 70 + i * 1.5, 68 + i * 7);
        p.drawPath(wave);
    }
    p.restore();
    Head(p, QPointF(54, 28), 4.8, QColor(150, 100, 50), Hair::Long);
    Crown(p, QPointF(54, 23.5), 9, 5);
    // The covered cup, held in both hands.
    Limb(p, {{49, 39}, {44, 48}, {42.5, 55}}, 3.4, robe);
    Limb(p, {{59, 39}, {54, 50}, {48, 55}}, 3.4, robe);
    // Both handles are drawn before the cup so the cup body hides their inner ends. Each is
    // mirrored about x = 44 by side and stroked in ink at 1.6, then in gold at 0.9, which outlines
    // the gold.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath handle;
        handle.moveTo(44 + side * 5, 46);
        handle.quadTo(44 + side * 9.5, 44, 44 + side * 7.5, 40);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 1.6));
        p.drawPath(handle);
        p.setPen(QPen(kGold, 0.9));
        p.drawPath(handle);
        p.restore();
    }
    // The cup's point (62) minus its size (22) puts its rim at y = 40, where the base of the lid,
    // from x = 37 to 51, sits.
    Cup(p, QPointF(44, 62), 22);
    // The lid is one cubic with both control points at y = 33, so its peak at x = 44 is at y =
    // 34.75 (one eighth of 40 twice plus three eighths of 33 twice). The cross on top starts at
    // 34.5, just inside it.
    QPainterPath lid;
    lid.moveTo(37, 40);
    lid.cubicTo(37, 33, 51, 33, 51, 40);
    lid.closeSubpath();
    Fill(p, lid, Vertical(33, 40, kGoldLight, kGold), 0.5);
    Limb(p, {{44, 34.5}, {44, 28.5}}, 1.0, kGold);
    Limb(p, {{42, 30.5}, {46, 30.5}}, 1.0, kGold);
    // Both hands are drawn last, at the ends of the two arms, over the cup.
    HandAt(p, QPointF(41.8, 55.5), 1.9);
    HandAt(p, QPointF(47, 55.8), 1.9);
}

// Seven of Cups: seven cups floating on clouds, each holding a vision, before a dark figure.
void SevenOfCups(QPainter& p) {
    Sky(p, kScene, QColor(104, 112, 150), QColor(190, 196, 214));
    // The two cloud bands at y = 48 and 86 sit just below the cup rows at 46 and 82.
    Cloud(p, QPointF(48, 48), 104, 14, QColor(220, 222, 232));
    Cloud(p, QPointF(48, 86), 104, 14, QColor(220, 222, 232));
    const double top = 46, bottom = 82, size = 15;
    const QPointF upper[] = {{22, top}, {48, top}, {74, top}};
    const QPointF lower[] = {{12, bottom}, {36, bottom}, {60, bottom}, {84, bottom}};
    for (const QPointF at : upper) Cup(p, at, size);
    for (const QPointF at : lower) Cup(p, at, size);
    // rim equals the cup size, so at - (0, rim) gives each cup's rim height: 46 - 15 = 31 for the
    // upper row and 82 - 15 = 67 for the lower. Every vision below is offset from that point.
    const double rim = size;
    // The head.
    Head(p, upper[0] - QPointF(0, rim + 5), 4.2, QColor(190, 140, 60), Hair::Short);
    // The veiled, glowing figure.
    QRadialGradient glow(upper[1] - QPointF(0, rim + 8), 10);
    // The glow fades from mostly opaque cream at its centre (48, 23) to fully transparent at
    // radius 10. The filled square from (37, 11) to (59, 33) reaches past that radius, so its
    // corners stay clear.
    glow.setColorAt(0, QColor(255, 250, 220, 220));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(QRectF(upper[1].x() - 11, upper[1].y() - rim - 20, 22, 22), glow);
    // The veil is a pointed smooth shape that rises from just above the middle cup's rim to 15
    // units over it. The face ellipse is drawn on top, 10 units above the rim.
    Fill(p,
         Smooth({upper[1] + QPointF(-5, -rim - 1), upper[1] + QPointF(-3, -rim - 11),
                 upper[1] + QPointF(0, -rim - 15), upper[1] + QPointF(3, -rim - 11),
                 upper[1] + QPointF(5, -rim - 1)}),
         QColor(250, 250, 250), 0.5);
    Ellipse(p, upper[1] + QPointF(0, -rim - 10), 2.4, 2.6, QColor(236, 236, 240), 0.4);
    // The snake.
    QPainterPath snake;
    // The snake is one S-shaped cubic that rises 12 units from the right upper cup's rim. It is
    // stroked dark and then green so it looks outlined, and its head and red tongue sit at the
    // top.
    snake.moveTo(upper[2] + QPointF(0, -rim));
    snake.cubicTo(upper[2] + QPointF(-6, -rim - 4), upper[2] + QPointF(6, -rim - 8),
                  upper[2] + QPointF(0, -rim - 12));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(snake);
    p.setPen(QPen(QColor(110, 180, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(snake);
    p.restore();
    Ellipse(p, upper[2] + QPointF(0.6, -rim - 13), 2.0, 1.4, QColor(110, 180, 70), 0.4);
    Line(p, upper[2] + QPointF(2.4, -rim - 13), upper[2] + QPointF(4.2, -rim - 12.2), kRed, 0.4);
    // The castle.
    const QPointF castle = lower[0] - QPointF(0, rim);
    // Two towers stand either side of a narrow stone block 7 units high on the first lower cup's
    // rim.
    Tower(p, castle.x() - 5, castle.y(), 4, 10, kStone);
    Tower(p, castle.x() + 1, castle.y(), 4, 13, kStone);
    Fill(p,
         Polygon({castle + QPointF(-1, 0), castle + QPointF(1, 0), castle + QPointF(1, -7),
                  castle + QPointF(-1, -7)}),
         kStone, 0.3);
    // The jewels.
    const QPointF jewels = lower[1] - QPointF(0, rim);
    const QColor gems[] = {QColor(220, 40, 60), QColor(60, 180, 90), QColor(60, 110, 220),
                           QColor(250, 220, 80), QColor(200, 90, 220)};
    // Five small star shapes spaced 2 apart, from x -4 to 4, form a heap. The odd ones are raised
    // 2.2 and the middle one 2.0, giving heights of 1.5, 3.7, 3.5, 3.7 and 1.5 above the rim.
    for (int i = 0; i < 5; ++i)
        Fill(p,
             StarPath(jewels + QPointF(-4 + i * 2, -1.5 - (i % 2) * 2.2 - (i == 2 ? 2.0 : 0)), 1.8,
                      1.1, 4, -90),
             gems[i], 0.3);
    // The wreath.
    const QPointF wreath = lower[2] - QPointF(0, rim + 5);
    // Twelve leaves at 30-degree steps on a circle of radius 3.6, centred 5 units above the third
    // lower cup's rim.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0);
        Ellipse(p, wreath + QPointF(3.6 * std::cos(a), 3.6 * std::sin(a)), 1.4, 1.0,
                QColor(70, 150, 60), 0.25);
    }
    // The dragon.
    const QPointF dragon = lower[3] - QPointF(0, rim);
    // The dragon is a curled green body rising 12 units from the last cup's rim, with a snout
    // triangle at its top and two red wing triangles, one to each side.
    Fill(p,
         Smooth({dragon + QPointF(-2, 0), dragon + QPointF(-4, -6), dragon + QPointF(-2, -11),
                 dragon + QPointF(3, -12), dragon + QPointF(1, -9), dragon + QPointF(-1, -6),
                 dragon + QPointF(2, 0)}),
         QColor(70, 150, 80), 0.4);
    Fill(p,
         Polygon(
             {dragon + QPointF(1, -11.5), dragon + QPointF(5.5, -12), dragon + QPointF(2.5, -10)}),
         QColor(70, 150, 80), 0.3);
    Fill(p,
         Polygon({dragon + QPointF(-3, -7), dragon + QPointF(-9, -12), dragon + QPointF(-6, -5)}),
         QColor(200, 60, 50), 0.3);
    Fill(p, Polygon({dragon + QPointF(0, -7), dragon + QPointF(6, -9), dragon + QPointF(3, -4)}),
         QColor(200, 60, 50), 0.3);
    // The dreamer, a dark figure seen from behind.
    Fill(p, Smooth({{4, 104}, {8, 94}, {22, 92}, {34, 96}, {36, 104}}), QColor(24, 22, 30), 0);
    // The dreamer is painted last with a zero outline width, so the solid dark shape lies over the
    // lower left cups and clouds; its shoulders reach past y = 100.
    Ellipse(p, QPointF(21, 88), 5, 5.5, QColor(24, 22, 30), 0);
}

// Six of Cups: two children in a courtyard, six cups filled with flowers.
void SixOfCups(QPainter& p) {
    Sky(p, kScene, kYellowSky, QColor(252, 236, 176));
    // Old houses round the courtyard.
    Fill(p, Polygon({{0, 24}, {24, 24}, {24, 74}, {0, 74}}),
         Vertical(24, 74, QColor(200, 184, 150), QColor(160, 140, 110)), 0.5);
    Fill(p, Polygon({{-2, 25}, {12, 12}, {26, 25}}), QColor(170, 70, 50), 0.5);
    Tower(p, 74, 70, 14, 46, QColor(200, 184, 150));
    // The dark window is added after the house wall so it shows on the wall.
    Fill(p, Polygon({{8, 40}, {14, 40}, {14, 50}, {8, 50}}), QColor(60, 50, 60), 0.3);
    Ground(p, kScene, 70, QColor(160, 150, 130), QColor(200, 190, 160));
    // The stone pedestal with one cup.
    Pedestal(p, QRectF(4, 62, 16, 20));
    // Puts three flowers at a rim point: the side ones at ±2.6 × scale and 2.4 × scale up, and the
    // middle one a further 1.2 × scale higher. For scale 0.8 that gives (±2.08, -1.92) and (0,
    // -2.88), each of size 1.44.
    auto flowers = [&](QPointF rim, double scale) {
        for (int i = -1; i <= 1; ++i)
            Flower(p, rim + QPointF(i * 2.6 * scale, -2.4 * scale - (i == 0 ? 1.2 * scale : 0)),
                   1.8 * scale, QColor(252, 252, 248));
    };
    // Each cup's flowers go at its point minus its size: 62 - 13 = 49 here, 62 - 11 = 51 for the
    // boy's cup, and 98 - 14 = 84 in the foreground.
    Cup(p, QPointF(12, 62), 13);
    flowers(QPointF(12, 49), 1.0);
    // The boy, bending to give a cup to the girl.
    Person boy{QPointF(34, 46), 4.0};
    boy.clothes = QColor(200, 60, 50);
    boy.hair = QColor(200, 60, 50);
    boy.leftHand = {-1.6, 5.4};
    boy.rightHand = {2.8, 3.3};
    DrawPerson(p, boy);
    Person girl{QPointF(62, 56), 3.4};
    girl.clothes = QColor(236, 170, 60);
    girl.dress = true;
    girl.hair = QColor(250, 250, 246);
    girl.hairStyle = Hair::Hooded;
    girl.leftHand = {-2.6, 3.0};
    girl.rightHand = {1.6, 4.8};
    DrawPerson(p, girl);
    // The boy's cup is drawn after both children so it lies in front of them, and the hand after
    // the cup so it holds it.
    Cup(p, QPointF(48, 62), 11);
    flowers(QPointF(48, 51), 0.8);
    HandAt(p, QPointF(45.2, 59.2), 1.6);
    // Four more in the foreground.
    for (int i = 0; i < 4; ++i) {
        // The foreground cups stand at x = 30, 48, 66 and 84 along y = 98.
        const QPointF foot(30 + i * 18, 98);
        Cup(p, foot, 14);
        flowers(foot - QPointF(0, 14), 1.0);
    }
}

// Ten of Cups: ten cups in a rainbow over a couple with raised arms, two children dancing and
// their house.
void TenOfCups(QPainter& p) {
    Sky(p, kScene, QColor(96, 156, 222), QColor(206, 228, 244));
    // arc is the common centre of the rainbow bands and the ring of cups.
    const QPointF arc(48, 58);
    const QColor bands[] = {QColor(220, 60, 60), QColor(240, 170, 50), QColor(250, 230, 90),
                            QColor(90, 180, 90), QColor(80, 130, 210), QColor(130, 80, 170)};
    p.save();
    p.setBrush(Qt::NoBrush);
    // Six bands run from radius 44 down to 36 in steps of 1.6. drawArc takes angles in sixteenths
    // of a degree, so 180 * 16 draws the upper half, from 0 to 180 degrees.
    for (int i = 0; i < 6; ++i) {
        const double r = 44 - i * 1.6;
        p.setPen(QPen(bands[i], 1.7));
        p.drawArc(QRectF(arc.x() - r, arc.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.restore();
    // Ten cups sit on radius 40, between the outer and inner bands, from 166 down to 14 degrees in
    // nine steps of 152/9 (about 16.9), each moved 5 units down. For i = 0 a cup lands near (9.2,
    // 53.3); for i = 9, near (86.8, 53.3).
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(166.0 - i * (152.0 / 9));
        Cup(p, QPointF(arc.x() + 40 * std::cos(a), arc.y() - 40 * std::sin(a) + 5), 10.5);
    }
    Ground(p, kScene, 62, kDarkGrass, kGrass);
    Fill(p, Smooth({{54, 64}, {70, 56}, {90, 54}, {100, 60}, {100, 66}}), QColor(90, 150, 70), 0.4);
    // The river is a winding band from the right hillside near y = 66 down to the bottom edge
    // between x = 50 and 60.
    Fill(p,
         Smooth({{50, 100}, {60, 84}, {84, 74}, {96, 66}, {99, 68}, {88, 78}, {66, 88}, {60, 100}},
                true),
         kWater, 0.4);
    // The house on the hill.
    Fill(p, Polygon({{74, 52}, {84, 52}, {84, 60}, {74, 60}}), QColor(240, 232, 214), 0.4);
    Fill(p, Polygon({{72, 52.5}, {79, 46}, {86, 52.5}}), kRed, 0.4);
    Tree(p, QPointF(90, 60), 14, kDarkGrass);
    // The couple, arm in arm, greeting the rainbow.
    Person man{QPointF(26, 64), 3.6};
    // Hand offsets are set before drawing. The man's left hand and the woman's right hand have
    // negative y, so they are raised, while their inner hands reach toward each other.
    man.clothes = QColor(190, 60, 50);
    man.leftHand = {-1.6, -1.2};
    man.rightHand = {2.7, 3.0};
    Person woman{QPointF(37, 64), 3.5};
    woman.clothes = QColor(80, 120, 200);
    woman.dress = true;
    woman.hair = QColor(220, 170, 80);
    woman.hairStyle = Hair::Long;
    woman.leftHand = {-2.3, 3.4};
    woman.rightHand = {1.6, -1.3};
    // The woman is drawn before the man, so he overlaps her where they meet.
    DrawPerson(p, woman);
    DrawPerson(p, man);
    // The children dancing, hand in hand.
    Person boy{QPointF(64, 75), 2.5};
    boy.clothes = QColor(240, 180, 60);
    boy.leftHand = {-2.6, 2.4};
    boy.rightHand = {2.0, 4.0};
    Person girl{QPointF(76, 76), 2.4};
    girl.clothes = QColor(220, 90, 140);
    girl.dress = true;
    girl.hair = QColor(220, 170, 80);
    girl.hairStyle = Hair::Long;
    girl.leftHand = {-2.9, 3.8};
    girl.rightHand = {2.6, 2.2};
    DrawPerson(p, boy);
    DrawPerson(p, girl);
}

}  // namespace

// Looks up a picture by the card's exact, case-sensitive name. An unknown name gives std::nullopt;
// a known one gives a copy of the stored CardArt.
std::optional<CardArt> MinorArcanaArt(std::string_view cardName) {
    // The table is built once, on the first call. Its keys view string literals, which last for
    // the whole program, so the views never dangle.
    static const std::map<std::string_view, CardArt> kCards = {
        {"Ace of Cups", {{}, Suit::Cups, AceOfCups}},
        {"Eight of Cups", {{}, Suit::Cups, EightOfCups}},
        {"Five of Swords", {{}, Suit::Swords, FiveOfSwords}},
        {"Four of Cups", {{}, Suit::Cups, FourOfCups}},
        {"King of Wands", {{}, Suit::Wands, KingOfWands}},
        {"Nine of Pentacles", {{}, Suit::Pentacles, NineOfPentacles}},
        {"Page of Cups", {{}, Suit::Cups, PageOfCups}},
        {"Queen of Cups", {{}, Suit::Cups, QueenOfCups}},
        {"Seven of Cups", {{}, Suit::Cups, SevenOfCups}},
        {"Six of Cups", {{}, Suit::Cups, SixOfCups}},
        {"Ten of Cups", {{}, Suit::Cups, TenOfCups}},
    };
    const auto found = kCards.find(cardName);
    if (found == kCards.end()) return std::nullopt;
    return found->second;
}

}  // namespace sefirune::art
