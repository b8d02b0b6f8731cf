// The twelve major-arcana cards of the zodiac paths, each with the emblem a tarot reader knows it
// by. Scenes are drawn in kSceneWidth x kSceneHeight logical units.
#include <QtMath>
#include <cmath>
#include <map>

#include "art.h"
#include "paint.h"

namespace sefirune::art {

namespace {

using namespace colors;

const QRectF kScene(0, 0, kSceneWidth, kSceneHeight);

void Pillar(QPainter& p, double left, double top, double width, double bottom,
            const QColor& color) {
    // Across the column only: both y values are 0, so the shade changes with x alone. The light
    // stop sits at 35% of the width, off-centre towards the left edge, and both rims are darkened.
    QLinearGradient shade(left, 0, left + width, 0);
    shade.setColorAt(0, color.darker(130));
    shade.setColorAt(0.35, color.lighter(120));
    shade.setColorAt(1, color.darker(150));
    // The shaft is inset 1.5 units on each side and starts and ends 4 units in from top and
    // bottom, leaving room for the capital and base. For Pillar(p, 2, 2, 13, 90, …) the shaft
    // spans x 3.5 to 13.5 and y 6 to 86.
    Fill(p,
         Polygon({{left + 1.5, top + 4},
                  {left + width - 1.5, top + 4},
                  {left + width - 1.5, bottom - 4},
                  {left + 1.5, bottom - 4}}),
         shade, 0.5);
    // The capital is a trapezoid 4 units tall: full width at the top, narrowing by 1 unit on each
    // side where it meets the shaft. It is drawn after the shaft, so it covers the shaft's top
    // edge.
    Fill(p,
         Polygon(
             {{left, top}, {left + width, top}, {left + width - 1, top + 4}, {left + 1, top + 4}}),
         color.lighter(110), 0.5);
    // The base mirrors the capital, widening from the shaft to the full width at bottom. Because
    // it is drawn last, it covers the shaft's lower outline.
    Fill(p,
         Polygon({{left + 1, bottom - 4},
                  {left + width - 1, bottom - 4},
                  {left + width, bottom},
                  {left, bottom}}),
         color.lighter(110), 0.5);
}

// A drop of light falling from the heavens.
void Yod(QPainter& p, QPointF centre, double size) {
    // A teardrop from two quadratic curves. Its tip lies 1.6·size above the centre, its round end
    // size below, and each side bulges towards ±size. With size 1.1, as in TheMoon, the tip is
    // 1.76 units up and the bottom 1.1 units down.
    QPainterPath drop;
    drop.moveTo(centre + QPointF(0, -size * 1.6));
    drop.quadTo(centre + QPointF(size, 0), centre + QPointF(0, size));
    drop.quadTo(centre + QPointF(-size, 0), centre + QPointF(0, -size * 1.6));
    Fill(p, drop, QColor(250, 200, 70), 0.3);
}

// A dog or wolf sitting and howling, muzzle raised; origin on the ground under its chest.
void HowlingCanine(QPainter& p, QPointF origin, double scale, bool facingRight,
                   const QColor& coat) {
    // All coordinates below are local to the origin. The save/restore pair keeps the translate and
    // scale from reaching later drawing.
    p.save();
    p.translate(origin);
    // A negative x scale mirrors the whole figure, so one drawing serves both directions. TheMoon
    // uses this for the dog facing right and the wolf facing left.
    p.scale(facingRight ? scale : -scale, scale);
    QPainterPath body;
    body.addEllipse(QPointF(-3, -6.5), 6.5, 6.5);
    // Each part is united into one path, so the fill and its edge follow a single merged
    // silhouette instead of showing seams where parts overlap.
    auto add = [&body](const QPainterPath& part) { body = body.united(part); };
    add(Polygon({{-6, -10}, {1, -17}, {6, -15}, {7.5, -8}, {2, -2}, {-6, -2}}));
    add(Polygon({{3, -10}, {6.2, -10}, {6.2, 0}, {3, 0}}));
    add(Polygon({{5.6, -9}, {8.4, -9}, {8.4, 0}, {5.6, 0}}));
    add(Polygon({{0, -15}, {5, -16.5}, {8.5, -22}, {3, -24.5}}));
    QPainterPath head;
    head.addEllipse(QPointF(5.3, -23.6), 3.4, 3.1);
    add(head);
    add(Polygon({{5.6, -26.4}, {12.4, -31}, {13.4, -29}, {8.8, -21.6}}));
    add(Polygon({{2.4, -24}, {1.8, -29.5}, {5.6, -26}}));
    QPainterPath paw;
    paw.addEllipse(QPointF(-1.5, -0.9), 4.2, 1.3);
    add(paw);
    QPainterPath tail;
    tail.addEllipse(QPointF(-10, -1.4), 4, 1.5);
    add(tail);
    // The gradient runs from y = −31, the tip of the raised muzzle, down to the ground at 0. At
    // scale 0.78 the figure stands about 24 units tall.
    Fill(p, body, Vertical(-31, 0, coat.lighter(112), coat.darker(118)), 0.7);
    // Mouth, eye and leg line are drawn after the fill so they sit on top of the coat.
    Line(p, QPointF(13, -29.4), QPointF(9.6, -25.6), kInk, 0.6);
    Ellipse(p, QPointF(6.6, -25), 0.7, 0.7, kInk, 0);
    Line(p, QPointF(3, 0), QPointF(3, -3), kInk, 0.4);
    p.restore();
}

// A path that narrows as it winds into the distance.
void WindingPath(QPainter& p, const QPainterPath& centre, double nearWidth, double farWidth,
                 const QColor& color) {
    // The path is drawn as a chain of discs, so 90 steps give 91 discs from t = 0 to t = 1.
    constexpr int kSteps = 90;
    // There are two passes, and their order matters. First every disc is drawn in ink, 0.45
    // larger. Then every disc is drawn again in the path colour on top, which leaves only a
    // 0.45-wide ink rim around the whole band. Swapping the passes would bury the colour under
    // ink.
    for (const bool outline : {true, false}) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(outline ? kInk : color);
        for (int i = 0; i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            // The width is interpolated linearly from near to far and halved to give a radius. For
            // Temperance (5 near, 1 far) the radius is 2.5 at t = 0, 1.5 at t = 0.5 and 0.5 at t =
            // 1, plus 0.45 in the ink pass.
            const double r = (nearWidth + (farWidth - nearWidth) * t) / 2 + (outline ? 0.45 : 0);
            // pointAtPercent spaces the discs by fraction of the path's length, so they stay
            // evenly spread along curves of any shape.
            p.drawEllipse(centre.pointAtPercent(t), r, r);
        }
        p.restore();
    }
}

void Crayfish(QPainter& p, QPointF centre) {
    // The legs and antennae are drawn first, so the body and claws drawn afterwards cover the
    // inner ends of those lines.
    const QColor shell(206, 64, 44);
    p.save();
    p.setPen(QPen(kInk, 0.5));
    // Three pairs of legs, 2.2 units apart, starting 1 unit above the centre. Each leg slopes
    // outward and down by 3 by 1.5 units.
    for (int i = 0; i < 3; ++i) {
        const double y = centre.y() - 1 + i * 2.2;
        p.drawLine(QPointF(centre.x() - 1.5, y), QPointF(centre.x() - 4.5, y + 1.5));
        p.drawLine(QPointF(centre.x() + 1.5, y), QPointF(centre.x() + 4.5, y + 1.5));
    }
    // Two antennae run from above the head up and out to ±5, −11.
    p.drawLine(centre + QPointF(-1, -5), centre + QPointF(-5, -11));
    p.drawLine(centre + QPointF(1, -5), centre + QPointF(5, -11));
    p.restore();
    // Each arm runs from the body towards a claw. The claw ellipses are drawn next, over the arm's
    // outer end.
    Limb(p, {centre + QPointF(-1.5, -3), centre + QPointF(-4, -6)}, 0.9, shell);
    Limb(p, {centre + QPointF(1.5, -3), centre + QPointF(4, -6)}, 0.9, shell);
    Ellipse(p, centre + QPointF(-4.3, -7.5), 1.4, 2.2, shell, 0.4);
    Ellipse(p, centre + QPointF(4.3, -7.5), 1.4, 2.2, shell, 0.4);
    // The body, then the tail segment 5.5 units below it, then a tail fan triangle whose tip is 7
    // units down and whose base is 4.4 units wide at 9.5.
    Ellipse(p, centre, 2.2, 4.8, shell, 0.5);
    Ellipse(p, centre + QPointF(0, 5.5), 1.6, 2.2, shell, 0.4);
    Fill(p,
         Polygon({centre + QPointF(0, 7), centre + QPointF(2.2, 9.5), centre + QPointF(-2.2, 9.5)}),
         shell, 0.4);
}

// Drawn in a translated and rotated frame, so tiltDegrees turns the jug about its centre.
void Jug(QPainter& p, QPointF centre, double size, double tiltDegrees) {
    p.save();
    p.translate(centre);
    p.rotate(tiltDegrees);
    const double s = size;
    QPainterPath jug;
    // The jug is symmetric about its local y axis. The mouth runs from −0.25·s to 0.25·s at y =
    // −0.55·s, the body bulges beyond ±0.45·s, and the flat base sits at 0.5·s.
    jug.moveTo(-0.25 * s, -0.55 * s);
    jug.lineTo(0.25 * s, -0.55 * s);
    jug.quadTo(0.2 * s, -0.3 * s, 0.45 * s, -0.05 * s);
    jug.quadTo(0.55 * s, 0.4 * s, 0.2 * s, 0.5 * s);
    jug.lineTo(-0.2 * s, 0.5 * s);
    jug.quadTo(-0.55 * s, 0.4 * s, -0.45 * s, -0.05 * s);
    jug.quadTo(-0.2 * s, -0.3 * s, -0.25 * s, -0.55 * s);
    // The gradient spans exactly the jug's height, from its mouth (−0.55·s) to its base (0.5·s),
    // for any size.
    Fill(p, jug, Vertical(-0.55 * s, 0.5 * s, QColor(236, 150, 80), QColor(170, 80, 40)), 0.5);
    p.restore();
}

void Stream(QPainter& p, std::initializer_list<QPointF> points, double width) {
    // Points are routed through Smooth; the stream is only stroked, never filled, because the
    // brush is cleared below.
    const QPainterPath path = Smooth(points, false);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The darker pen is 0.6 wider and is drawn first. The light pen drawn over it leaves a
    // 0.3-unit dark edge on each side of the water.
    p.setPen(QPen(QColor(60, 110, 170), width + 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(kWaterLight, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

// Traces a lemniscate of Bernoulli: x = a·cos t / (1 + sin² t), y = a·sin t·cos t / (1 + sin² t).
// It reaches ±a horizontally. At t = π/4 the point is (0.47a, 0.33a); with a = 8, as in Strength,
// that is about (3.77, 2.67) from the centre.
void Lemniscate(QPainter& p, QPointF centre, double a) {
    QPainterPath path;
    // 73 points at 5° steps. The last one (t = 2π) lands on the first, so the polyline closes
    // without closeSubpath.
    for (int i = 0; i <= 72; ++i) {
        const double t = i * 2 * M_PI / 72;
        const double d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt(centre.x() + a * std::cos(t) / d,
                         centre.y() + a * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    // A wide dark-gold stroke under a narrower light one: the 2.2 and 1.2 pens leave a 0.5 dark
    // edge either side.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, 2.2));
    p.drawPath(path);
    p.setPen(QPen(kGoldLight, 1.2));
    p.drawPath(path);
    p.restore();
}

// Both horns are drawn before the face, so the face covers the horn roots.
void RamHead(QPainter& p, QPointF c, double r) {
    // side is −1 for the left horn and +1 for the right, which mirrors every x offset.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(c + QPointF(side * r * 0.4, -r * 0.6));
        // The cubic sweeps out to about 2r from the centre and back down to 0.5r below it. The
        // quadratic then curls inward and up, ending the spiral at ±1.2r, −0.15r.
        horn.cubicTo(c + QPointF(side * r * 1.9, -r * 1.3), c + QPointF(side * r * 2.0, r * 0.6),
                     c + QPointF(side * r * 1.2, r * 0.5));
        horn.quadTo(c + QPointF(side * r * 0.8, r * 0.1), c + QPointF(side * r * 1.2, -r * 0.15));
        p.save();
        p.setBrush(Qt::NoBrush);
        // The ink pen is 0.62r wide and the horn-coloured one 0.42r, leaving an edge of 0.1r on
        // each side. For r = 3.4 those widths are about 2.11 and 1.43.
        p.setPen(QPen(kInk, r * 0.62, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(horn);
        p.setPen(QPen(QColor(226, 214, 180), r * 0.42, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(horn);
        p.restore();
    }
    // The face is 1.2r wide across its brow at y = −0.7r and tapers to a chin at 1.1r below the
    // centre.
    QPainterPath face;
    face.moveTo(c + QPointF(-r * 0.6, -r * 0.7));
    face.lineTo(c + QPointF(r * 0.6, -r * 0.7));
    face.quadTo(c + QPointF(r * 0.5, r * 0.8), c + QPointF(0, r * 1.1));
    face.quadTo(c + QPointF(-r * 0.5, r * 0.8), c + QPointF(-r * 0.6, -r * 0.7));
    Fill(p, face, QColor(200, 196, 186), 0.4);
    Ellipse(p, c + QPointF(-r * 0.28, -r * 0.2), r * 0.1, r * 0.1, kInk, 0);
    Ellipse(p, c + QPointF(r * 0.28, -r * 0.2), r * 0.1, r * 0.1, kInk, 0);
}

void Key(QPainter& p, QPointF bow, QPointF end, const QColor& metal) {
    // bow and end must be distinct points, since the length divides the axis. d is the unit
    // direction from bow to end, and n is d turned 90°, giving the side the bit sticks out on.
    const QPointF axis = end - bow;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF d = axis / length, n(-d.y(), d.x());
    // The shaft starts at bow + 2.2·d, the ring's radius, so it meets the ring's edge rather than
    // crossing its middle.
    Limb(p, {bow + d * 2.2, end}, 1.1, metal);
    // The bit is a rectangle along the last 3.2 to 0.2 units of the shaft, reaching 2.6 units
    // along n. For the gold key in TheHierophant, from (36, 84) to (60, 96), d ≈ (0.894, 0.447)
    // and n ≈ (−0.447, 0.894), so the bit points down and to the left.
    Fill(p,
         Polygon({end - d * 3.2, end - d * 3.2 + n * 2.6, end - d * 0.2 + n * 2.6, end - d * 0.2}),
         metal, 0.4);
    // The ring is stroked only, ink 1.9 under metal 1.1, so it stays hollow.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.9));
    p.drawEllipse(bow, 2.2, 2.2);
    p.setPen(QPen(metal, 1.1));
    p.drawEllipse(bow, 2.2, 2.2);
    p.restore();
}

// Death: a skeleton knight on a white horse with the black banner of the white rose, and the
// sun rising between two towers.
void Death(QPainter& p) {
    Sky(p, kScene, QColor(214, 206, 188), QColor(246, 232, 196));
    p.save();
    // The clip hides everything below y = 62, the horizon, so only the upper half of the sun
    // centred on it shows, rising between the towers.
    p.setClipRect(QRectF(0, 0, kSceneWidth, 62));
    Sun(p, QPointF(80.5, 62), 6, 14, false);
    // Restoring drops the clip before the ground and towers are drawn.
    p.restore();
    // The same y of 62 is passed to Ground, the towers and the sun's centre, so they all meet one
    // horizon line.
    Ground(p, kScene, 62, QColor(84, 104, 70), QColor(140, 150, 112));
    Tower(p, 69, 62, 6.5, 17, QColor(176, 172, 168));
    Tower(p, 86, 62, 6.5, 17, QColor(176, 172, 168));
    // Banner on its pole.
    Limb(p, {{60, 66}, {60, 9}}, 1.1, kBrown);
    // The banner starts at x = 60.5, just right of the pole at 60, and closes back to it at 31.
    const QPainterPath banner = Smooth({{60.5, 11},
                                        {72, 9},
                                        {84, 12},
                                        {90, 11},
                                        {88, 20},
                                        {89, 30},
                                        {80, 30},
                                        {70, 33},
                                        {60.5, 31}});
    Fill(p, banner, QColor(26, 22, 28), 0.5);
    // The white rose is drawn over the dark banner, and its yellow centre is drawn over the rose.
    Flower(p, QPointF(75, 21), 5.4, QColor(250, 248, 244));
    Ellipse(p, QPointF(75, 21), 1.6, 1.6, QColor(236, 190, 70), 0.2);
    // The horse, facing left, one foreleg raised.
    const QColor white(244, 242, 236), mane(206, 204, 200);
    // The far legs are drawn first, in a greyer tone than the white, so the body covers their tops
    // and they read as behind the near legs.
    Limb(p, {{56, 72}, {55, 85}, {57, 95}}, 4.0, QColor(222, 220, 214));
    Limb(p, {{33, 72}, {32, 85}, {30, 95}}, 4.0, QColor(222, 220, 214));
    Limb(p, {{64, 70}, {67, 83}, {64, 95}}, 4.2, white);
    // The near foreleg bends forward and up, ending at y 85 instead of 95: the raised hoof.
    Limb(p, {{29, 70}, {21, 77}, {22, 85}}, 4.0, white);
    // One hoof per leg end. The fourth, at (22.5, 86), sits under the raised leg rather than on
    // the ground line near 96.
    for (const QPointF hoof :
         {QPointF(57, 96), QPointF(30, 96), QPointF(64, 96), QPointF(22.5, 86)})
        Ellipse(p, hoof, 2.4, 1.2, QColor(60, 56, 56), 0.3);
    // The tail is a stroked curve, ink under mane colour, drawn before the body so its root is
    // hidden.
    QPainterPath tail;
    tail.moveTo(69, 63);
    tail.cubicTo(76, 66, 78, 76, 74, 86);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(mane, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.restore();
    // One ear is drawn before the body and the other (479) after it, so one sits behind the head
    // and one in front.
    Fill(p, Polygon({{22.5, 40}, {23.5, 32.5}, {26.5, 40}}), white, 0.5);
    const QPainterPath horse = Smooth({{68, 61},
                                       {60, 58},
                                       {47, 60},
                                       {38, 56},
                                       {31, 47},
                                       {25, 39},
                                       {20, 40},
                                       {14, 47},
                                       {9.5, 54},
                                       {11, 58},
                                       {16, 58.5},
                                       {21, 55},
                                       {26, 59},
                                       {27, 67},
                                       {33, 76},
                                       {46, 78.5},
                                       {60, 77.5},
                                       {70, 71}});
    // The body gradient spans y 38 to 80, from just above the head to the belly.
    Fill(p, horse, Vertical(38, 80, white, QColor(210, 208, 202)), 0.7);
    Fill(p, Polygon({{25.5, 40}, {27.5, 33.5}, {29.5, 41.5}}), white, 0.5);
    Limb(p, {{26, 40}, {31, 46.5}, {37, 54.5}}, 2.6, mane);
    // The eye and nostril, then two red bridle lines from the mouth: one to the cheek, one back
    // along the neck.
    Ellipse(p, QPointF(18, 45.5), 0.9, 0.9, kInk, 0);
    Ellipse(p, QPointF(11.6, 54.6), 0.6, 0.6, kInk, 0);
    Line(p, QPointF(12.5, 56.5), QPointF(22, 45), kDeepRed, 0.8);
    Line(p, QPointF(14, 56.5), QPointF(52, 52), kDeepRed, 0.6);
    Fill(p, Smooth({{24, 39}, {22, 31}, {27, 26}, {26, 33}, {27, 39}}), kRed, 0.4);
    // The rider: black armour, a skull under the helm, holding the banner.
    const QColor armour(36, 34, 40);
    // The rider's leg is drawn first, then the torso over its top.
    Limb(p, {{47, 60}, {42, 69}, {45, 76}}, 4.2, armour);
    Fill(p, Polygon({{40, 42}, {54, 42}, {53, 61}, {42, 61}}),
         Vertical(42, 61, QColor(70, 68, 78), armour), 0.6);
    // The arm ends at (59.8, 50), just beside the pole at x = 60, so the hand appears to grip it.
    Limb(p, {{52, 45}, {56, 51}, {59.5, 50}}, 3.0, armour);
    Ellipse(p, QPointF(59.8, 50), 1.7, 1.5, QColor(232, 226, 206), 0.4);
    const QColor bone(236, 230, 212);
    QPainterPath skull;
    skull.addEllipse(QPointF(47, 34.5), 4.4, 4.2);
    // The skull is a round head united with a narrower jaw block, making one outline.
    skull = skull.united(Polygon({{44.6, 36}, {49.4, 36}, {48.8, 41}, {45.2, 41}}));
    Fill(p, skull, bone, 0.6);
    Ellipse(p, QPointF(45.3, 35.2), 1.25, 1.35, kInk, 0);
    Ellipse(p, QPointF(48.7, 35.2), 1.25, 1.35, kInk, 0);
    Fill(p, Polygon({{47, 36.9}, {47.7, 38.3}, {46.3, 38.3}}), kInk, 0);
    Line(p, QPointF(45.5, 39.6), QPointF(48.5, 39.6), kInk, 0.35);
    // Four tooth lines at x = 45.6, 46.55, 47.5 and 48.45, crossing the mouth line drawn just
    // before.
    for (int i = 0; i < 4; ++i)
        Line(p, QPointF(45.6 + i * 0.95, 39), QPointF(45.6 + i * 0.95, 40.6), kInk, 0.3);
    // The helm is a dome over the skull from x 42.4 to 51.6 whose lower edge steps up to 32.6. It
    // is drawn after the skull, so the dome's sides overlap the skull's top.
    QPainterPath helm;
    helm.moveTo(42.4, 34);
    helm.quadTo(41.8, 28.2, 47, 28.2);
    helm.quadTo(52.2, 28.2, 51.6, 34);
    helm.lineTo(50.4, 32.6);
    helm.lineTo(43.6, 32.6);
    helm.closeSubpath();
    Fill(p, helm, Vertical(28, 34, QColor(120, 120, 132), QColor(60, 60, 70)), 0.5);
    Fill(p, Smooth({{47, 29}, {50, 22}, {56, 19}, {53, 25}, {49, 30}}), kRed, 0.4);
}

// Justice: a crowned judge between two pillars, sword raised, scales held level.
void Justice(QPainter& p) {
    // A plain gradient fills the whole scene instead of sky and ground. The floor band below it
    // covers y 88 to 100.
    p.fillRect(kScene, Vertical(0, kSceneHeight, QColor(138, 62, 126), QColor(96, 40, 92)));
    p.fillRect(QRectF(0, 88, kSceneWidth, 12), Vertical(88, 100, kStone, kStoneDark));
    // The two pillars are 13 wide and mirror each other about x = 48: one spans 2 to 15, the other
    // 81 to 94.
    Pillar(p, 2, 2, 13, 90, kStone);
    Pillar(p, 81, 2, 13, 90, kStone);
    // A dark block behind the figure, drawn before the robes so they overlap it.
    Fill(p, Polygon({{27, 46}, {69, 46}, {69, 90}, {27, 90}}), kStoneDark, 0.5);
    // Sword in the raised right hand.
    Sword(p, QPointF(32, 5), QPointF(32, 50), 2.8);
    // Mantle, robe and head.
    Fill(p, Polygon({{36, 33}, {60, 33}, {73, 93}, {23, 93}}),
         Vertical(33, 93, QColor(70, 130, 84), QColor(42, 92, 60)), 0.6);
    // The red robe lies over the green mantle and is narrower at every height, so the mantle shows
    // at both sides.
    Fill(p, Polygon({{41, 32}, {55, 32}, {63, 93}, {33, 93}}),
         Vertical(32, 93, QColor(206, 52, 50), kDeepRed), 0.6);
    Fill(p, Polygon({{45.5, 34}, {50.5, 34}, {48, 39}}), kGold, 0.4);
    Limb(p, {{41, 36}, {35, 43}, {32.5, 44.5}}, 4.0, kRed);
    HandAt(p, QPointF(32, 44.5), 2.0);
    Limb(p, {{55, 36}, {60, 45}, {62.5, 46}}, 4.0, kRed);
    // The crown is drawn after the head so it sits on the hair.
    Head(p, QPointF(48, 25), 5.5, QColor(120, 70, 40), Hair::Long);
    Crown(p, QPointF(48, 20.5), 10, 5.5);
    // Scales hanging from the left hand.
    Line(p, QPointF(64, 47), QPointF(64, 55), kInk, 0.6);
    // The beam is stroked twice, ink 2.0 then gold 1.2, giving a 0.4 ink edge.
    Line(p, QPointF(54, 55), QPointF(74, 55), kInk, 2.0);
    Line(p, QPointF(54, 55), QPointF(74, 55), kGold, 1.2);
    // Each pan hangs from one end of the beam on two cords spread 3.8 either side. The bowl's
    // control point at y 70 makes the curve's lowest point 67.5, halfway between the rim at 65 and
    // the control.
    for (const double x : {54.0, 74.0}) {
        Line(p, QPointF(x, 55), QPointF(x - 3.8, 65), kInk, 0.45);
        Line(p, QPointF(x, 55), QPointF(x + 3.8, 65), kInk, 0.45);
        QPainterPath pan;
        pan.moveTo(x - 5, 65);
        pan.quadTo(x, 70, x + 5, 65);
        pan.closeSubpath();
        Fill(p, pan, kGold, 0.5);
    }
    // This hand is drawn last, so it covers the top of the cord from 47 to 55 and the beam appears
    // held.
    HandAt(p, QPointF(64, 46.5), 2.0);
}

// Strength: a woman in white gently closing a lion's jaws, the figure eight above her head.
void Strength(QPainter& p) {
    Sky(p, kScene, kYellowSky, QColor(252, 236, 170));
    Mountains(p, 62, {{74, 44}}, kMountain);
    Ground(p, kScene, 62, kDarkGrass, kGrass);
    // With a = 8 the figure eight spans x 30 to 46, centred above the woman's head at x 38.
    Lemniscate(p, QPointF(38, 9), 8);
    // The lion, facing left.
    const QColor coat(230, 164, 64), mane(184, 104, 34);
    // The tail is stroked ink under coat colour, curling up to the tuft ellipse drawn at its end
    // point (88, 46).
    QPainterPath tail;
    tail.moveTo(90, 66);
    tail.cubicTo(99, 58, 96, 44, 88, 46);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(coat, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.restore();
    Ellipse(p, QPointF(88, 46), 2.2, 2.6, mane, 0.4);
    // The far hind and fore legs go before the body, and the near pair (574–575) after it, giving
    // depth.
    Limb(p, {{86, 78}, {88, 93}}, 4.6, coat);
    Limb(p, {{80, 80}, {80, 94}}, 4.6, coat);
    Fill(p, Smooth({{66, 56}, {80, 55}, {91, 60}, {93, 72}, {88, 84}, {72, 84}, {62, 76}}),
         Vertical(55, 84, coat.lighter(110), coat.darker(110)), 0.7);
    Limb(p, {{66, 76}, {64, 94}}, 4.6, coat);
    Limb(p, {{72, 78}, {72, 94}}, 4.6, coat);
    // One paw ellipse at the foot of each of the four legs.
    for (const double x : {63.0, 71.0, 79.5, 88.0})
        Ellipse(p, QPointF(x, 94.5), 3.0, 1.8, coat, 0.5);
    // The mane is a 16-point star with radii 13 and 9.5. The ears and face drawn next cover its
    // middle.
    Fill(p, StarPath(QPointF(63, 59), 13, 9.5, 16, -90), mane, 0.6);
    Ellipse(p, QPointF(58, 52), 2.2, 2.2, coat, 0.4);
    Ellipse(p, QPointF(67, 52), 2.2, 2.2, coat, 0.4);
    Ellipse(p, QPointF(61, 60), 7.0, 6.4, coat, 0.6);
    Ellipse(p, QPointF(57, 63.5), 3.8, 3.0, QColor(246, 210, 150), 0.4);
    Fill(p, Polygon({{54.5, 60.5}, {57.5, 60.5}, {56, 62.5}}), kInk, 0);
    Ellipse(p, QPointF(58.5, 57.5), 0.8, 0.8, kInk, 0);
    Ellipse(p, QPointF(63.5, 57.5), 0.8, 0.8, kInk, 0);
    // The open mouth under the muzzle, drawn last so it overlays the muzzle ellipse.
    Ellipse(p, QPointF(55.5, 66.5), 3.0, 1.8, QColor(150, 30, 40), 0.4);
    // The woman: white robe, garland of flowers, her hands on the lion's jaws.
    Fill(p,
         Smooth({{33, 29}, {44, 29}, {47, 42}, {51, 60}, {58, 96}, {22, 96}, {28, 60}, {30, 42}}),
         Vertical(29, 96, kWhiteRobe, QColor(214, 214, 210)), 0.7);
    // Six flowers along the robe's diagonal, stepping 4.2 right and 4.5 down, from (31, 44) to
    // (52, 66.5).
    for (int i = 0; i < 6; ++i) Flower(p, QPointF(31 + i * 4.2, 44 + i * 4.5), 1.6, kRed);
    Limb(p, {{44, 32}, {51, 42}, {55, 60}}, 3.6, kWhiteRobe);
    Limb(p, {{42, 35}, {47, 50}, {54, 68}}, 3.6, kWhiteRobe);
    // The two hands sit on the lion's upper jaw (61) and lower jaw (68.5), either side of the
    // mouth.
    HandAt(p, QPointF(55.5, 61), 2.0);
    HandAt(p, QPointF(54.5, 68.5), 2.0);
    Head(p, QPointF(38, 23), 5, QColor(236, 194, 90), Hair::Long);
    // A wreath of five flowers from x 33.5 to 42.5. Each is raised by sin(i·π/4)·1.6: y is 18.5 at
    // both ends and 16.9 at the middle one, so they arc over the head. Odd flowers are red and
    // even ones white.
    for (int i = 0; i < 5; ++i)
        Flower(p, QPointF(33.5 + i * 2.25, 18.5 - std::sin(i * M_PI / 4) * 1.6), 1.3,
               i % 2 ? kRed : QColor(250, 250, 240));
}

// Temperance: a winged angel pouring water from one cup into another, one foot on land and
// one in the pool.
void Temperance(QPainter& p) {
    Sky(p, kScene, QColor(150, 194, 234), QColor(232, 240, 244));
    Mountains(p, 76, {{78, 56}, {94, 54}}, kMountain);
    p.save();
    // The clip hides the sun below y = 60. The sun is centred there, behind the mountains drawn at
    // 76, so only its top half shows.
    p.setClipRect(QRectF(0, 0, kSceneWidth, 60));
    Sun(p, QPointF(86, 60), 4.5, 12, false);
    p.restore();
    Ground(p, kScene, 64, kDarkGrass, kGrass);
    // The road runs from the near bank at (24, 84) to the distant mountains at (86, 64), narrowing
    // from 5 to 1.
    QPainterPath road;
    road.moveTo(24, 84);
    road.cubicTo(56, 78, 66, 72, 86, 64);
    WindingPath(p, road, 5, 1, QColor(236, 214, 150));
    QPainterPath pool;
    // The water is clipped to the ellipse of the pool. The outline is then stroked after restore,
    // so the clip cannot cut away half its width.
    pool.addEllipse(QPointF(76, 94), 32, 12);
    p.save();
    p.setClipPath(pool);
    Water(p, QRectF(40, 80, 60, 20), kWater);
    p.restore();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 0.5));
    p.drawPath(pool);
    p.restore();
    for (const QPointF flower : {QPointF(8, 84), QPointF(15, 89), QPointF(5, 93)}) {
        Line(p, flower + QPointF(0, 2), flower + QPointF(0, 9), kDarkGrass, 0.8);
        Flower(p, flower, 2.2, QColor(248, 214, 60));
    }
    // Wings.
    const QColor wing(214, 78, 58);
    // Both wings come from one outline mirrored by side. Each has four feather lines fanning from
    // one root point.
    for (const double side : {-1.0, 1.0}) {
        const QPainterPath w = Smooth({{48 + side * 3, 32},
                                       {48 + side * 14, 13},
                                       {48 + side * 38, 4},
                                       {48 + side * 33, 16},
                                       {48 + side * 25, 32},
                                       {48 + side * 15, 50},
                                       {48 + side * 6, 44}});
        Fill(p, w, Vertical(4, 50, wing.lighter(115), wing.darker(115)), 0.6);
        for (int i = 0; i < 4; ++i)
            Line(p, QPointF(48 + side * 8, 36), QPointF(48 + side * (20 + i * 4), 44 - i * 10),
                 wing.darker(140), 0.5);
    }
    // A halo with alpha 200, drawn before the robe and head so both cover its lower part.
    Ellipse(p, QPointF(48, 24), 7.5, 7.5, QColor(255, 244, 180, 200), 0);
    Fill(p, Polygon({{41, 31}, {55, 31}, {64, 93}, {32, 93}}),
         Vertical(31, 93, kWhiteRobe, QColor(214, 214, 210)), 0.7);
    // Passing Qt::NoBrush leaves the square on the chest as an outline only, with an orange
    // triangle inside it.
    Fill(p, Polygon({{45, 37}, {51, 37}, {51, 43}, {45, 43}}), Qt::NoBrush, 0.6);
    Fill(p, Polygon({{48, 37.8}, {50.4, 42.3}, {45.6, 42.3}}), kOrange, 0.3);
    // One foot is on the grass at (40, 95). The other, at (57, 95.5), is in the pool and gets a
    // ripple ring around it.
    Ellipse(p, QPointF(40, 95), 3.0, 1.6, kSkin, 0.4);
    Ellipse(p, QPointF(57, 95.5), 3.0, 1.6, kSkin, 0.4);
    p.save();
    p.setPen(QPen(kWaterLight, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(57, 96), 6, 1.8);
    p.restore();
    Head(p, QPointF(48, 24), 5, QColor(240, 196, 88), Hair::Long);
    Ellipse(p, QPointF(48, 19.8), 1.3, 1.3, kGold, 0.3);
    // The two cups and the water running between them.
    Limb(p, {{42, 34}, {37, 41}, {34, 44}}, 3.4, kWhiteRobe);
    Limb(p, {{54, 34}, {58, 50}, {61, 62}}, 3.4, kWhiteRobe);
    // The left cup is tilted 28° about its own position by drawing it in a translated and rotated
    // frame. The right cup below is upright, so water runs from the high cup to the low one.
    p.save();
    p.translate(33, 50);
    p.rotate(28);
    Cup(p, QPointF(0, 0), 12);
    p.restore();
    Cup(p, QPointF(63, 74), 12);
    // The hands are drawn after the cups so they overlap the cup stems.
    HandAt(p, QPointF(34.5, 46), 1.8);
    HandAt(p, QPointF(62, 67.5), 1.8);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The water arc runs from the tilted cup's rim (41.5, 41) to the lower cup (61.5, 61). It is
    // stroked blue 1.6 under pale 0.7.
    const QPainterPath water = Smooth({{41.5, 41}, {50, 39}, {57, 47}, {61.5, 61}}, false);
    p.setPen(QPen(QColor(70, 140, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(water);
    p.setPen(QPen(QColor(200, 232, 252), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(water);
    p.restore();
}

// A sphinx sitting upright, facing the viewer; origin between its front paws.
void Sphinx(QPainter& p, QPointF origin, double scale, bool dark) {
    // One drawing serves both beasts: dark selects the shades for the black sphinx and a light set
    // for the white one.
    const QColor body = dark ? QColor(44, 42, 50) : QColor(244, 240, 230);
    const QColor shade = dark ? QColor(20, 18, 24) : QColor(206, 200, 186);
    const QColor cloth = dark ? QColor(70, 70, 86) : QColor(90, 120, 190);
    p.save();
    p.translate(origin);
    // All sizes below are local. At scale 1.4 the top of the headdress (−17) stands 23.8 units
    // above the origin.
    p.scale(scale, scale);
    Fill(p, Smooth({{-9, 0}, {-11, -6}, {-6, -10}, {6, -10}, {11, -6}, {9, 0}}),
         Vertical(-10, 0, body, shade), 0.6);
    Fill(p, Polygon({{-5, -8}, {5, -8}, {5, 0}, {-5, 0}}), body, 0.5);
    Line(p, QPointF(0, -7), QPointF(0, 0), dark ? QColor(90, 90, 100) : shade, 0.5);
    Ellipse(p, QPointF(-3, 0), 2.6, 1.2, body, 0.5);
    Ellipse(p, QPointF(3, 0), 2.6, 1.2, body, 0.5);
    // The headdress trapezoid is drawn before the face, so the face sits within it.
    Fill(p, Polygon({{-4.5, -17}, {4.5, -17}, {6.5, -7}, {-6.5, -7}}), cloth, 0.5);
    // Three stripes at y −14, −11 and −8. Each is half a unit wider on each side than the one
    // above, following the widening cloth.
    for (int i = 0; i < 3; ++i)
        Line(p, QPointF(-5 - i * 0.5, -14 + i * 3), QPointF(5 + i * 0.5, -14 + i * 3),
             dark ? QColor(150, 150, 160) : QColor(240, 240, 250), 0.5);
    Ellipse(p, QPointF(0, -13), 3.3, 3.8, dark ? QColor(104, 98, 106) : QColor(240, 214, 180), 0.5);
    // Light eyes on the dark sphinx and ink eyes on the white one, so they contrast with the face
    // in both.
    const QColor eyes = dark ? QColor(230, 230, 230) : kInk;
    Ellipse(p, QPointF(-1.2, -13.5), 0.45, 0.45, eyes, 0);
    Ellipse(p, QPointF(1.2, -13.5), 0.45, 0.45, eyes, 0);
    p.restore();
}

// The Chariot: an armoured victor in a chariot under a starry canopy, drawn by a black sphinx and
// a white one.
void TheChariot(QPainter& p) {
    Sky(p, kScene, kYellowSky, QColor(252, 238, 180));
    // A stone wall band from y 42 to 54. Four towers stand on it at x 2, 30, 60 and 86, and the
    // ground starts at the same y of 54.
    p.fillRect(QRectF(0, 42, kSceneWidth, 12), Vertical(42, 54, kStone, kStoneDark));
    for (const double x : {2.0, 30.0, 60.0, 86.0}) Tower(p, x, 54, 8, 20, kStone);
    Ground(p, kScene, 54, kDarkGrass, kGrass);
    // Canopy on its posts.
    Limb(p, {{21, 12}, {21, 60}}, 1.2, kGold);
    Limb(p, {{75, 12}, {75, 60}}, 1.2, kGold);
    QPainterPath canopy;
    canopy.moveTo(16, 3);
    canopy.lineTo(80, 3);
    canopy.lineTo(80, 12);
    // The canopy's lower edge is eight scallops, each 8 wide, running right to left from x 80 back
    // to 16. Every control point at y 17 dips the curve to 14.5 between its ends at 12.
    // closeSubpath then returns to (16, 3).
    for (int i = 0; i < 8; ++i) canopy.quadTo(76 - i * 8, 17, 72 - i * 8, 12);
    canopy.closeSubpath();
    Fill(p, canopy, Vertical(3, 16, QColor(50, 70, 160), QColor(30, 40, 110)), 0.6);
    // Seven stars 8.7 apart, from x 22 to 74.2, inside the canopy from 16 to 80.
    for (int i = 0; i < 7; ++i)
        Star(p, QPointF(22 + i * 8.7, 7.5), 1.9, 0.8, 6, QColor(250, 246, 220), 0);
    // The victor.
    Head(p, QPointF(48, 29), 5, QColor(120, 80, 40), Hair::Short);
    Star(p, QPointF(48, 21.5), 3.6, 1.6, 8, kGold, 0.4);
    Fill(p, Polygon({{38, 36}, {58, 36}, {56, 58}, {40, 58}}),
         Vertical(36, 58, QColor(214, 222, 232), QColor(130, 140, 160)), 0.6);
    // Each shoulder crescent is a disc minus a slightly smaller ellipse centred 2 units higher,
    // leaving a lower crescent.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath moon;
        moon.addEllipse(QPointF(48 + side * 10, 37.5), 3.2, 3.2);
        QPainterPath bite;
        bite.addEllipse(QPointF(48 + side * 10, 35.5), 2.8, 2.5);
        Fill(p, moon.subtracted(bite), kGoldLight, 0.4);
    }
    Fill(p, Polygon({{46, 40}, {50, 40}, {50, 44}, {46, 44}}), kGold, 0.3);
    Limb(p, {{40, 38}, {36, 46}, {38, 50}}, 3.0, QColor(190, 198, 212));
    // The wand is stroked twice, ink 1.8 under gold 1.0, from the hand up to a gold knob at (34,
    // 30).
    Line(p, QPointF(39, 54), QPointF(34, 30), kInk, 1.8);
    Line(p, QPointF(39, 54), QPointF(34, 30), kGold, 1.0);
    Ellipse(p, QPointF(34, 30), 1.6, 1.6, kGold, 0.4);
    HandAt(p, QPointF(37.5, 48.5), 1.8);
    // The chariot.
    for (const double x : {17.0, 79.0}) {
        Ellipse(p, QPointF(x, 74), 7, 7, QColor(170, 150, 110), 0.7);
        // Four diameters at 0°, 45°, 90° and 135° make eight spokes, each reaching 6 units out
        // inside a rim of radius 7.
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(i * 45.0);
            Line(p, QPointF(x - 6 * std::cos(a), 74 - 6 * std::sin(a)),
                 QPointF(x + 6 * std::cos(a), 74 + 6 * std::sin(a)), kBrown, 0.6);
        }
        Ellipse(p, QPointF(x, 74), 1.5, 1.5, kGold, 0.4);
    }
    Fill(p, Polygon({{22, 56}, {74, 56}, {72, 82}, {24, 82}}),
         Vertical(56, 82, QColor(190, 190, 196), QColor(128, 128, 136)), 0.7);
    // A winged emblem across the front, with a red disc drawn over its middle.
    Fill(p,
         Smooth({{36, 66}, {42, 62}, {48, 66}, {54, 62}, {60, 66}, {54, 69}, {48, 68}, {42, 69}}),
         QColor(70, 110, 190), 0.4);
    Ellipse(p, QPointF(48, 66), 2.6, 2.6, kRed, 0.4);
    // The two sphinxes.
    Sphinx(p, QPointF(31, 97.5), 1.4, true);
    Sphinx(p, QPointF(65, 97.5), 1.4, false);
}

// The Devil: a horned, bat-winged figure on a black block under an inverted pentagram, two
// small figures chained below.
void TheDevil(QPainter& p) {
    p.fillRect(kScene, Vertical(0, kSceneHeight, QColor(40, 26, 32), QColor(10, 8, 12)));
    p.save();
    p.setBrush(Qt::NoBrush);
    // Miter joins keep the star's points sharp.
    p.setPen(QPen(QColor(240, 236, 226), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    QPainterPath pentagram;
    for (int i = 0; i <= 5; ++i) {
        // Vertex index i·2 % 5 gives 0, 2, 4, 1, 3, 0, skipping one point each time, which draws a
        // star, not a pentagon. The angles start at 90°, and since y grows downward, vertex 0 is
        // (48, 17.5), below the centre: the single point hangs down.
        const double a = qDegreesToRadians(90.0 + (i * 2 % 5) * 72.0);
        const QPointF pt(48 + 7.5 * std::cos(a), 10 + 7.5 * std::sin(a));
        if (i == 0)
            pentagram.moveTo(pt);
        else
            pentagram.lineTo(pt);
    }
    p.drawPath(pentagram);
    p.restore();
    // Bat wings.
    const QColor wing(96, 52, 48);
    for (const double side : {-1.0, 1.0}) {
        // x mirrors every offset about the centre line, so one outline draws both wings.
        auto x = [&](double dx) { return 48 + side * dx; };
        QPainterPath w;
        w.moveTo(x(6), 34);
        w.quadTo(x(16), 14, x(40), 14);
        w.quadTo(x(38), 22, x(42), 28);
        w.quadTo(x(34), 26, x(31), 33);
        w.quadTo(x(25), 29, x(21), 37);
        w.quadTo(x(15), 34, x(9), 44);
        w.closeSubpath();
        Fill(p, w, Vertical(14, 44, wing.lighter(125), wing.darker(130)), 0.6,
             QColor(190, 120, 100));
        // Each rib runs from the wing root to one outer vertex of the outline: x(40) at 14, x(31)
        // at 33 and x(21) at 37. The y is picked to match each tx.
        for (const double tx : {40.0, 31.0, 21.0})
            Line(p, QPointF(x(8), 35), QPointF(x(tx), tx == 40.0 ? 14 : (tx == 31.0 ? 33 : 37)),
                 QColor(170, 110, 96), 0.5);
    }
    // The block and its ring.
    Fill(p, Polygon({{30, 62}, {66, 62}, {62, 66}, {34, 66}}), QColor(80, 76, 80), 0.5);
    Fill(p, Polygon({{34, 66}, {62, 66}, {62, 82}, {34, 82}}), QColor(44, 42, 46), 0.5);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 160, 164), 0.9));
    p.drawEllipse(QPointF(48, 75), 2.4, 2.4);
    p.restore();
    // The horned figure.
    const QColor hide(150, 94, 66);
    // The legs are drawn before the torso so it covers their tops. The hooves sit on the block's
    // top at 63.5.
    Limb(p, {{43, 52}, {35, 58}, {38, 63}}, 4.0, hide);
    Limb(p, {{53, 52}, {61, 58}, {58, 63}}, 4.0, hide);
    Ellipse(p, QPointF(38, 63.5), 2.4, 1.3, QColor(40, 30, 30), 0.3);
    Ellipse(p, QPointF(58, 63.5), 2.4, 1.3, QColor(40, 30, 30), 0.3);
    Fill(p,
         Smooth({{38, 33},
                 {48, 31},
                 {58, 33},
                 {56, 42},
                 {57, 50},
                 {54, 55},
                 {42, 55},
                 {39, 50},
                 {40, 42}}),
         Vertical(31, 55, hide.lighter(115), hide.darker(120)), 0.6);
    Limb(p, {{40, 35}, {33, 29}, {30, 22}}, 3.0, hide);
    // Four fingers on the raised hand, 1.6 apart. Each tip leans out by (i − 1.5)·0.5, and tips
    // rise higher towards the middle, at 15.6 + |i − 1.5|·0.8: 16.0 for the two middle fingers and
    // 16.8 for the outer ones.
    for (int i = 0; i < 4; ++i) {
        const double x = 27.6 + i * 1.6;
        Limb(p, {{x + 0.6, 20}, {x + (i - 1.5) * 0.5, 15.6 + std::abs(i - 1.5) * 0.8}}, 1.0, hide);
    }
    Limb(p, {{28.4, 22}, {26, 19.6}}, 1.0, hide);
    Ellipse(p, QPointF(30.4, 20.8), 2.6, 2.4, hide, 0.4);
    Limb(p, {{56, 35}, {62, 44}, {64, 50}}, 3.0, hide);
    // The torch is stroked ink 2.0 under brown 1.2, with an orange flame at its lower end.
    Line(p, QPointF(63, 48), QPointF(70, 64), kInk, 2.0);
    Line(p, QPointF(63, 48), QPointF(70, 64), QColor(120, 80, 40), 1.2);
    Fill(p, Smooth({{68, 64}, {73, 63}, {72.5, 69}, {70, 72}, {68, 68}}), kOrange, 0.4);
    HandAt(p, QPointF(64.5, 50.5), 2.0);
    // Both horns come from one curved wedge mirrored by side, rising from beside the head to a tip
    // at ±10, y 8.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(48 + side * 3.5, 21);
        horn.quadTo(48 + side * 9, 18, 48 + side * 10, 8);
        horn.quadTo(48 + side * 7, 16, 48 + side * 1.5, 19);
        horn.closeSubpath();
        Fill(p, horn, QColor(226, 214, 184), 0.4);
    }
    for (const double side : {-1.0, 1.0})
        Fill(p, Polygon({{48 + side * 4.5, 24}, {48 + side * 9, 21.5}, {48 + side * 5, 27.5}}),
             hide.lighter(110), 0.4);
    // The beard is drawn before the face ellipse, so only its point below the chin shows.
    Fill(p, Polygon({{44.5, 30}, {51.5, 30}, {48, 38.5}}), QColor(70, 46, 38), 0.4);
    Ellipse(p, QPointF(48, 26), 5.2, 6.0, hide.lighter(110), 0.6);
    // The brows slope down towards the middle, over red eyes.
    Line(p, QPointF(44.2, 23.2), QPointF(47, 24.4), kInk, 0.6);
    Line(p, QPointF(51.8, 23.2), QPointF(49, 24.4), kInk, 0.6);
    Ellipse(p, QPointF(45.8, 25.6), 0.9, 0.7, QColor(250, 70, 40), 0);
    Ellipse(p, QPointF(50.2, 25.6), 0.9, 0.7, QColor(250, 70, 40), 0);
    Line(p, QPointF(46, 29.5), QPointF(50, 29.5), kInk, 0.6);
    // The chained pair.
    Person man{QPointF(19, 62), 3.4};
    man.horns = true;
    man.leftHand = {-1.8, 5.4};
    man.rightHand = {1.8, 5.4};
    // The woman starts as a copy of the man, taking his size, horns and hand positions. Only her
    // head position and hair are then changed.
    Person woman = man;
    woman.head = QPointF(77, 62);
    woman.hair = QColor(220, 170, 80);
    woman.hairStyle = Hair::Long;
    DrawPerson(p, man);
    DrawPerson(p, woman);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 170, 176), 0.55));
    // Nine links per chain run from the block's ring (48, 77) to each neck. Each link is placed
    // linearly and then lowered by sin(i·π/8)·3: zero at both ends and 3 at the middle link. For
    // the man's chain, link 4 sits at (33.5, 74.75).
    for (const QPointF neck : {QPointF(19, 66.5), QPointF(77, 66.5)}) {
        const QPointF ring(48, 77);
        for (int i = 0; i <= 8; ++i) {
            const QPointF link =
                ring + (neck - ring) * (i / 8.0) + QPointF(0, std::sin(i * M_PI / 8) * 3);
            p.drawEllipse(link, 0.9, 0.6);
        }
    }
    p.restore();
}

// The Emperor: a crowned ruler on a stone throne carved with rams' heads, ankh sceptre and orb
// in hand, bare mountains behind.
void TheEmperor(QPainter& p) {
    Sky(p, kScene, QColor(228, 104, 50), QColor(248, 182, 104));
    // The mountain peaks and the ground share y 62 with each other.
    Mountains(p, 62, {{6, 36}, {24, 44}, {72, 40}, {90, 32}}, QColor(170, 84, 50));
    Ground(p, kScene, 62, QColor(150, 70, 40), QColor(196, 110, 60));
    // The throne's back is drawn first, its ram heads on the top corners. Then come the armrests
    // and their ram heads.
    Fill(p, Polygon({{20, 18}, {76, 18}, {76, 96}, {20, 96}}),
         Vertical(18, 96, QColor(190, 190, 196), QColor(120, 120, 128)), 0.7);
    RamHead(p, QPointF(24.5, 23), 3.4);
    RamHead(p, QPointF(71.5, 23), 3.4);
    Fill(p, Polygon({{14, 60}, {28, 60}, {28, 96}, {14, 96}}), QColor(156, 156, 164), 0.6);
    Fill(p, Polygon({{68, 60}, {82, 60}, {82, 96}, {68, 96}}), QColor(156, 156, 164), 0.6);
    RamHead(p, QPointF(21, 68), 3.0);
    RamHead(p, QPointF(75, 68), 3.0);
    // The ruler.
    const QColor steel(184, 190, 204);
    // The armoured legs are drawn before the robe, which covers their tops.
    Limb(p, {{41, 72}, {40, 95}}, 5.5, steel);
    Limb(p, {{55, 72}, {56, 95}}, 5.5, steel);
    Fill(p, Polygon({{36, 32}, {60, 32}, {68, 76}, {28, 76}}),
         Vertical(32, 76, QColor(214, 56, 46), kDeepRed), 0.7);
    Line(p, QPointF(48, 36), QPointF(48, 76), kGold, 1.0);
    Limb(p, {{38, 35}, {33, 44}, {33.5, 51}}, 4.4, kRed);
    Limb(p, {{58, 35}, {63, 46}, {63, 54}}, 4.4, kRed);
    // The crown follows the head so it sits on top.
    Head(p, QPointF(48, 24), 5.5, kWhiteRobe, Hair::Short, true, QColor(240, 240, 236));
    Crown(p, QPointF(48, 19.8), 11, 6);
    // Ankh sceptre and orb.
    Limb(p, {{33.5, 36}, {33.5, 66}}, 1.3, kGold);
    Limb(p, {{29, 37}, {38, 37}}, 1.3, kGold);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.0));
    p.drawEllipse(QPointF(33.5, 32), 2.6, 3.6);
    p.setPen(QPen(kGold, 1.2));
    p.drawEllipse(QPointF(33.5, 32), 2.6, 3.6);
    p.restore();
    HandAt(p, QPointF(33.5, 52), 2.0);
    // The orb's cross is drawn first, stroked ink under gold. The orb disc and then the hand are
    // drawn below it.
    Line(p, QPointF(63, 49), QPointF(63, 45), kInk, 1.5);
    Line(p, QPointF(61, 46.5), QPointF(65, 46.5), kInk, 1.5);
    Line(p, QPointF(63, 49), QPointF(63, 45), kGold, 0.8);
    Line(p, QPointF(61, 46.5), QPointF(65, 46.5), kGold, 0.8);
    Ellipse(p, QPointF(63, 53), 4.0, 4.0, QColor(236, 190, 70), 0.6);
    HandAt(p, QPointF(63, 57.5), 2.0);
}

// The Hermit: a cloaked old man on a snowy peak, holding up a lantern with a six-pointed star
// and leaning on his staff.
void TheHermit(QPainter& p) {
    Sky(p, kScene, QColor(24, 30, 70), QColor(86, 96, 140));
    // The seed is a constant, so the generator starts from the same state on every run. The 18
    // stars take their positions from rng.range within x 2 to 94 and y 2 to 60.
    Rng rng(9);
    for (int i = 0; i < 18; ++i)
        Ellipse(p, QPointF(rng.range(2, 94), rng.range(2, 60)), 0.45, 0.45,
                QColor(230, 230, 250, 180), 0);
    Fill(p, Smooth({{-4, 100}, {-4, 82}, {26, 80}, {52, 74}, {100, 84}, {100, 100}}),
         Vertical(74, 100, QColor(246, 246, 250), QColor(176, 184, 204)), 0.5);
    // The glow is centred near the lantern at (31, 42.5) and fades to full transparency at radius
    // 20. Filling the whole scene with it leaves everything beyond that radius untouched.
    QRadialGradient glow(QPointF(30, 42), 20);
    glow.setColorAt(0, QColor(255, 240, 170, 210));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.fillRect(kScene, glow);
    // The staff.
    Limb(p, {{68, 16}, {71, 97}}, 1.8, QColor(214, 170, 80));
    // The cloak and hood.
    const QColor cloak(132, 132, 146);
    Fill(p,
         Smooth({{51, 14},
                 {60, 20},
                 {62, 32},
                 {70, 60},
                 {74, 96},
                 {30, 96},
                 {36, 60},
                 {40, 30},
                 {43, 19}}),
         Vertical(14, 96, cloak.lighter(115), cloak.darker(125)), 0.7);
    Ellipse(p, QPointF(51, 26.5), 4.4, 5.0, kSkin, 0.5);
    // The beard is drawn after the face so it hangs over the chin. The hood (962) follows and
    // frames both.
    QPainterPath beard;
    beard.moveTo(47, 27.5);
    beard.quadTo(46, 42, 51, 48);
    beard.quadTo(56, 42, 55, 27.5);
    beard.quadTo(51, 31, 47, 27.5);
    Fill(p, beard, QColor(242, 242, 240), 0.4);
    Ellipse(p, QPointF(49.4, 25.5), 0.45, 0.45, kInk, 0);
    Ellipse(p, QPointF(52.8, 25.5), 0.45, 0.45, kInk, 0);
    Fill(
        p,
        Smooth(
            {{45.5, 27}, {45, 20}, {51, 17}, {57, 20}, {56.5, 27}, {55, 22}, {51, 20.5}, {47, 22}}),
        cloak.darker(115), 0.4);
    // The lantern held up in the right hand.
    Limb(p, {{44, 36}, {37, 33}, {31.5, 31}}, 3.6, cloak);
    HandAt(p, QPointF(31, 31), 1.8);
    Line(p, QPointF(31, 32), QPointF(31, 35.5), kInk, 0.5);
    // The lantern's glass is a trapezoid edged in dark gold, between a top cap and a bottom cap.
    // The six-pointed star is drawn last, at its centre.
    Fill(p, Polygon({{26.5, 36}, {35.5, 36}, {34.5, 49}, {27.5, 49}}), QColor(255, 236, 150), 0.7,
         kGoldDark);
    Fill(p, Polygon({{26, 34.5}, {36, 34.5}, {35, 37}, {27, 37}}), kGold, 0.5);
    Fill(p, Polygon({{27, 48.5}, {35, 48.5}, {36, 51}, {26, 51}}), kGold, 0.5);
    Fill(p, StarPath(QPointF(31, 42.5), 3.8, 2.2, 6, -90), QColor(255, 255, 255), 0.4, kGoldDark);
    Limb(p, {{58, 36}, {64, 46}, {68.5, 48}}, 3.6, cloak);
    HandAt(p, QPointF(69.3, 48.5), 1.8);
}

// The Hierophant: a figure in the triple crown blessing between two pillars, the crossed keys at
// his feet.
void TheHierophant(QPainter& p) {
    p.fillRect(kScene, Vertical(0, kSceneHeight, QColor(160, 158, 164), QColor(110, 108, 116)));
    // The floor band covers y 80 to 100. The pillars end at 82, just inside it.
    p.fillRect(QRectF(0, 80, kSceneWidth, 20),
               Vertical(80, 100, QColor(150, 140, 130), QColor(100, 92, 86)));
    Pillar(p, 2, 2, 13, 82, QColor(150, 150, 158));
    Pillar(p, 81, 2, 13, 82, QColor(150, 150, 158));
    Fill(p, Polygon({{26, 30}, {70, 30}, {70, 80}, {26, 80}}), QColor(96, 92, 100), 0.5);
    // Triple-cross staff.
    Limb(p, {{66, 10}, {66, 76}}, 1.3, kGold);
    // Three crossbars on the staff at y 12.5, 17 and 21.5. Their half-widths are 2.5, 3.9 and 5.3,
    // widening downward.
    for (int i = 0; i < 3; ++i)
        Limb(p, {{66 - 2.5 - i * 1.4, 12.5 + i * 4.5}, {66 + 2.5 + i * 1.4, 12.5 + i * 4.5}}, 1.1,
             kGold);
    // Robes.
    Fill(p, Polygon({{36, 33}, {60, 33}, {74, 84}, {22, 84}}),
         Vertical(33, 84, QColor(208, 50, 48), kDeepRed), 0.7);
    // A white stole down the robe's front, with gold edges and two gold crosses at y 50 and 64.
    Fill(p, Polygon({{43, 34}, {53, 34}, {57, 84}, {39, 84}}), QColor(238, 236, 240), 0.5);
    Line(p, QPointF(45, 40), QPointF(43, 84), kGold, 0.8);
    Line(p, QPointF(51, 40), QPointF(53, 84), kGold, 0.8);
    for (const double y : {50.0, 64.0}) {
        Line(p, QPointF(48, y - 2.5), QPointF(48, y + 2.5), kGold, 0.9);
        Line(p, QPointF(46, y - 0.8), QPointF(50, y - 0.8), kGold, 0.9);
    }
    Limb(p, {{57, 36}, {63, 44}, {65, 48}}, 4.2, kRed);
    HandAt(p, QPointF(65.5, 48), 2.0);
    // The blessing hand, two fingers raised.
    Limb(p, {{39, 36}, {34, 36}, {31.5, 30}}, 4.2, kRed);
    // The two raised fingers are drawn before the hand ellipse, so the hand covers their bases.
    Limb(p, {{30.6, 27}, {30.2, 22.5}}, 1.1);
    Limb(p, {{32.4, 27}, {32.6, 22.8}}, 1.1);
    HandAt(p, QPointF(31.5, 28.5), 2.2);
    Head(p, QPointF(48, 28), 5, QColor(200, 200, 200), Hair::Bald);
    // The triple crown.
    QPainterPath tiara;
    tiara.moveTo(42.5, 25);
    tiara.cubicTo(41.5, 14, 45, 8.5, 48, 8.5);
    tiara.cubicTo(51, 8.5, 54.5, 14, 53.5, 25);
    tiara.closeSubpath();
    // The tiara dome rises from x 42.5 and 53.5 to a peak at 8.5.
    Fill(p, tiara, Vertical(8, 25, kGoldLight, kGold), 0.6);
    // Three bands whose half-width grows by 0.36 per unit down from y 8, plus 1.5. That gives 6.54
    // at y 22, 4.92 at 17.5 and 3.3 at 13, following the dome's widening sides.
    for (const double y : {22.0, 17.5, 13.0}) {
        const double half = (y - 8) * 0.36 + 1.5;
        Line(p, QPointF(48 - half, y), QPointF(48 + half, y), kGoldDark, 1.0);
    }
    Ellipse(p, QPointF(48, 7.5), 1.4, 1.4, kGold, 0.4);
    // The crossed keys.
    Key(p, QPointF(36, 84), QPointF(60, 96), kGold);
    Key(p, QPointF(60, 84), QPointF(36, 96), kSilver);
}

// The Lovers: a man and a woman beneath a great angel and the sun, the tree of flames behind him
// and the tree of fruit behind her.
void TheLovers(QPainter& p) {
    Sky(p, kScene, QColor(120, 176, 230), QColor(226, 238, 246));
    Sun(p, QPointF(48, 8), 7.5, 16, false);
    Mountains(p, 78, {{48, 50}}, QColor(150, 136, 170));
    Ground(p, kScene, 78, kDarkGrass, kGrass);
    // Tree of flames.
    Limb(p, {{11, 97}, {12, 50}}, 2.8, kBrown);
    // Three branch pairs off the flame tree's trunk, at y 74, 66 and 58. Each rises 4 units to its
    // tip, with lengths 7, 5.5 and 4 shrinking upward.
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i)
            Limb(p, {{12, 74.0 - i * 8}, {12 + side * (7 - i * 1.5), 70.0 - i * 8}}, 1.0, kBrown);
    // Fixed seed. Each of the 22 flames' spread from the trunk is whatever rng.range(−1, 1)
    // returns, scaled by (y − 42)·0.28: up to 10.64 at y 80 and 1.12 at y 46, so the flames form a
    // cone widening downward. Their colours alternate.
    Rng rng(6);
    for (int i = 0; i < 22; ++i) {
        const double y = rng.range(46, 80);
        const QPointF at(12 + rng.range(-1, 1) * (y - 42) * 0.28, y);
        Fill(p,
             Smooth({at + QPointF(-1.5, 1.4), at + QPointF(0, -3.6), at + QPointF(1.5, 1.4),
                     at + QPointF(0, 2.1)}),
             i % 2 ? kOrange : QColor(226, 60, 40), 0.3);
    }
    // Tree of fruit, with the serpent.
    Limb(p, {{85, 97}, {84, 58}}, 2.8, kBrown);
    Cloud(p, QPointF(84, 52), 24, 20, QColor(64, 140, 60));
    for (const QPointF fruit :
         {QPointF(78, 48), QPointF(86, 45), QPointF(91, 53), QPointF(80, 56), QPointF(88, 58)})
        Ellipse(p, fruit, 1.4, 1.4, kRed, 0.3);
    // The serpent winds up the fruit tree's trunk, stroked ink under green.
    QPainterPath serpent;
    serpent.moveTo(82, 90);
    serpent.quadTo(88, 84, 82, 78);
    serpent.quadTo(78, 72, 86, 66);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(serpent);
    p.setPen(QPen(QColor(120, 190, 70), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(serpent);
    p.restore();
    // The angel above the clouds.
    const QColor wing(220, 84, 60);
    for (const double side : {-1.0, 1.0}) {
        Fill(p,
             Smooth({{48 + side * 2, 28},
                     {48 + side * 12, 16},
                     {48 + side * 30, 14},
                     {48 + side * 24, 24},
                     {48 + side * 10, 34}}),
             Vertical(14, 34, wing.lighter(110), wing.darker(115)), 0.6);
    }
    Fill(p, Polygon({{45, 26}, {51, 26}, {55, 42}, {41, 42}}), QColor(140, 80, 170), 0.6);
    Limb(p, {{45, 28}, {38, 29}, {32, 27}}, 2.2, QColor(140, 80, 170));
    Limb(p, {{51, 28}, {58, 29}, {64, 27}}, 2.2, QColor(140, 80, 170));
    HandAt(p, QPointF(31.5, 27), 1.4);
    HandAt(p, QPointF(64.5, 27), 1.4);
    // The angel's hair is five flame triangles, 1.7 apart, whose tips lean outward by (i − 2)·0.5.
    for (int i = 0; i < 5; ++i) {
        const double x = 44.6 + i * 1.7;
        Fill(p, Polygon({{x - 1, 20}, {x + (i - 2) * 0.5, 14.5}, {x + 1, 20}}), kOrange, 0.3);
    }
    Ellipse(p, QPointF(48, 21.5), 3.6, 3.9, kSkin, 0.5);
    Ellipse(p, QPointF(46.8, 21.3), 0.4, 0.4, kInk, 0);
    Ellipse(p, QPointF(49.2, 21.3), 0.4, 0.4, kInk, 0);
    // The cloud is drawn after the robe and covers its lower edge, so the angel appears to stand
    // above it.
    Cloud(p, QPointF(48, 43), 40, 9, QColor(156, 120, 190));
    // The man and the woman.
    Person man{QPointF(25, 58), 3.9};
    man.leftHand = {-1.2, 5.4};
    man.rightHand = {2.6, 4.0};
    DrawPerson(p, man);
    Person woman{QPointF(71, 58), 3.9};
    woman.hair = QColor(226, 176, 80);
    woman.hairStyle = Hair::Long;
    woman.leftHand = {-2.6, 3.6};
    woman.rightHand = {1.2, 5.4};
    DrawPerson(p, woman);
}

// The Moon: the moon with a face over two towers, a dog and a wolf howling, a crayfish climbing
// from the pool onto the winding path.
void TheMoon(QPainter& p) {
    Sky(p, kScene, QColor(54, 66, 140), QColor(150, 162, 210));
    Mountains(p, 62, {{34, 48}, {50, 44}, {66, 49}}, QColor(78, 92, 132));
    Ground(p, kScene, 60, QColor(60, 110, 60), QColor(118, 156, 96));
    // The road starts wide at the bottom centre and winds up to the mountains, narrowing from 13
    // to 1.5.
    QPainterPath road;
    road.moveTo(48, 90);
    road.cubicTo(30, 80, 62, 70, 46, 64);
    road.quadTo(40, 61, 49, 57);
    WindingPath(p, road, 13, 1.5, QColor(228, 210, 156));
    Tower(p, 3, 70, 13, 38, QColor(196, 194, 202));
    Tower(p, 80, 70, 13, 38, QColor(196, 194, 202));
    MoonWithFace(p, QPointF(48, 20), 12);
    // Six drops are placed symmetrically about x = 48 under the moon.
    for (const QPointF yod : {QPointF(28, 34), QPointF(36, 40), QPointF(60, 40), QPointF(68, 34),
                              QPointF(44, 46), QPointF(52, 46)})
        Yod(p, yod, 1.1);
    // The dog on the left faces right. The wolf, in a greyer coat, is mirrored by facingRight =
    // false, so the two face each other.
    HowlingCanine(p, QPointF(25, 85), 0.78, true, QColor(232, 200, 150));
    HowlingCanine(p, QPointF(71, 85), 0.78, false, QColor(136, 136, 148));
    // The pool is drawn after the animals, and the crayfish on top of the water at (48, 92).
    Water(p, QRectF(0, 88, kSceneWidth, 12), kWater);
    Crayfish(p, QPointF(48, 92));
}

// The Star: a kneeling woman pouring water onto the land and into the pool beneath one great
// eight-pointed star and seven small ones.
void TheStar(QPainter& p) {
    Sky(p, kScene, QColor(16, 22, 76), QColor(70, 92, 156));
    // The great star is drawn in two layers: an eight-point outline star with radii 15 and 6, then
    // a paler unoutlined one half its size over its centre.
    Star(p, QPointF(48, 21), 15, 6, 8, QColor(255, 212, 74), 0.6);
    Star(p, QPointF(48, 21), 8, 3.5, 8, QColor(255, 236, 150), 0);
    // Seven small stars in a ring round the great one.
    for (int i = 0; i < 7; ++i) {
        // The small stars sit on an ellipse with radii 35 and 15.5 around the great star, starting
        // straight up and stepping 360/7 ≈ 51.4°. Star 0 is at (48, 5.5).
        const double a = qDegreesToRadians(-90.0 + i * 360.0 / 7);
        const QPointF star(48 + 35 * std::cos(a), 21 + 15.5 * std::sin(a));
        Star(p, star, 4.8, 1.5, 8, QColor(252, 252, 255), 0);
    }
    Water(p, QRectF(0, 70, kSceneWidth, 30), kWater);
    // The land shape covers the left side over the water, drawn after it so the bank lies in
    // front.
    Fill(p, Smooth({{-4, 68}, {20, 64}, {42, 70}, {46, 84}, {36, 100}, {-4, 100}}),
         Vertical(64, 100, kGrass, kDarkGrass), 0.5);
    Tree(p, QPointF(11, 68), 20, kDarkGrass);
    // The woman, kneeling on her left knee, her right foot on the water.
    const QColor skin = kSkin;
    // The left leg is folded under, for the knee. The right leg reaches to a foot on the water at
    // (62.5, 88.5).
    Limb(p, {{46, 76}, {37, 82}, {47, 88}}, 4.2, skin);
    Limb(p, {{51, 76}, {58, 74}, {61, 88}}, 4.0, skin);
    Ellipse(p, QPointF(62.5, 88.5), 2.4, 1.2, skin, 0.4);
    Fill(p, Polygon({{44, 58}, {53, 58}, {52, 70}, {54, 78}, {43, 78}, {45, 70}}), skin, 0.6);
    // The long hair is drawn behind the body line, before the head, so the head covers its top.
    QPainterPath hair;
    hair.moveTo(44, 52);
    hair.quadTo(40, 62, 42, 70);
    hair.lineTo(46, 66);
    hair.lineTo(46, 56);
    hair.closeSubpath();
    Fill(p, hair, QColor(240, 196, 90), 0.4);
    Head(p, QPointF(48.5, 52), 4.6, QColor(240, 196, 90), Hair::Short);
    // Jugs and streams.
    Limb(p, {{45, 60}, {38, 66}, {34, 69}}, 2.8, skin);
    Limb(p, {{52, 60}, {58, 66}, {63, 69}}, 2.8, skin);
    // Rotating by ∓140° turns each jug's mouth down and outward. For the left jug the mouth, 3.85
    // units from the centre, lands near (29.5, 74), where the streams start at (28.5, 75).
    Jug(p, QPointF(32, 71), 7, -140);
    Jug(p, QPointF(65, 71), 7, 140);
    // The left jug pours two streams, one onto the land and one beside it. The right jug pours one
    // onto the water, where two ripple rings are drawn around its end at (71, 92).
    Stream(p, {{28.5, 75}, {24, 82}, {22, 92}}, 1.2);
    Stream(p, {{28.5, 75}, {27, 86}, {28, 94}}, 0.9);
    Stream(p, {{68.5, 75}, {70, 84}, {71, 91}}, 1.3);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWaterLight, 0.6));
    p.drawEllipse(QPointF(71, 92), 5, 1.5);
    p.drawEllipse(QPointF(71, 92), 8, 2.6);
    p.restore();
    // The hands come last, so they cover the arm ends and the jug handles.
    HandAt(p, QPointF(34, 69.5), 1.6);
    HandAt(p, QPointF(63, 69.5), 1.6);
}

}  // namespace

// Looks up one card's art by its exact, case-sensitive name.
std::optional<CardArt> MajorArcanaArt(std::string_view cardName) {
    // Built once on first call. The keys are views of string literals, which live for the whole
    // program, so the views stay valid. Each entry holds the card's Roman numeral, Suit::None and
    // the drawing function above.
    static const std::map<std::string_view, CardArt> kCards = {
        {"Death", {QStringLiteral("XIII"), Suit::None, Death}},
        {"Justice", {QStringLiteral("XI"), Suit::None, Justice}},
        {"Strength", {QStringLiteral("VIII"), Suit::None, Strength}},
        {"Temperance", {QStringLiteral("XIV"), Suit::None, Temperance}},
        {"The Chariot", {QStringLiteral("VII"), Suit::None, TheChariot}},
        {"The Devil", {QStringLiteral("XV"), Suit::None, TheDevil}},
        {"The Emperor", {QStringLiteral("IV"), Suit::None, TheEmperor}},
        {"The Hermit", {QStringLiteral("IX"), Suit::None, TheHermit}},
        {"The Hierophant", {QStringLiteral("V"), Suit::None, TheHierophant}},
        {"The Lovers", {QStringLiteral("VI"), Suit::None, TheLovers}},
        {"The Moon", {QStringLiteral("XVIII"), Suit::None, TheMoon}},
        {"The Star", {QStringLiteral("XVII"), Suit::None, TheStar}},
    };
    const auto found = kCards.find(cardName);
    // An unknown name yields std::nullopt, not an error. The caller decides how to report it.
    if (found == kCards.end()) return std::nullopt;
    // Returns a copy of the stored CardArt; the map itself is never changed.
    return found->second;
}

}  // namespace sefirune::art
