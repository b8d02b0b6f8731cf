// The rune stones: an irregular grey pebble on dark velvet, lit from the upper left, with its
// Elder Futhark rune cut in as a groove.
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "art.h"
#include "paint.h"

namespace sefirune::art {

namespace {

using Stroke = std::vector<QPointF>;

// Rune shapes in a glyph box where x runs -0.5..0.5 and y 0 (top)..1 (bottom). Staves are
// vertical, every stroke straight.
const std::map<std::string_view, std::vector<Stroke>>& RuneShapes() {
    // Built once on first call; each stroke is an open polyline, so a rune whose strokes meet in a
    // point, like Tiwaz's arrowhead, draws that point in one stroke, while branches that leave a
    // stave start a stroke of their own. Keys are matched exactly, case included.
    static const std::map<std::string_view, std::vector<Stroke>> kShapes = {
        {"Nauthiz", {{{0, 0}, {0, 1}}, {{-0.3, 0.34}, {0.3, 0.6}}}},
        {"Laguz", {{{-0.18, 1}, {-0.18, 0}, {0.25, 0.3}}}},
        {"Othala", {{{0.36, 1}, {-0.32, 0.34}, {0, 0.02}, {0.32, 0.34}, {-0.36, 1}}}},
        {"Thurisaz", {{{-0.18, 0}, {-0.18, 1}}, {{-0.18, 0.27}, {0.25, 0.5}, {-0.18, 0.73}}}},
        {"Raidho", {{{-0.22, 1}, {-0.22, 0}, {0.2, 0.24}, {-0.22, 0.48}, {0.24, 1}}}},
        {"Ehwaz", {{{-0.32, 1}, {-0.32, 0}, {0, 0.3}, {0.32, 0}, {0.32, 1}}}},
        {"Kenaz", {{{0.16, 0.02}, {-0.2, 0.25}, {0.16, 0.48}}}},
        {"Wunjo", {{{-0.18, 1}, {-0.18, 0}, {0.22, 0.22}, {-0.18, 0.44}}}},
        {"Isa", {{{0, 0}, {0, 1}}}},
        {"Tiwaz", {{{0, 1}, {0, 0}}, {{-0.33, 0.3}, {0, 0}, {0.33, 0.3}}}},
        {"Ansuz", {{{-0.2, 1}, {-0.2, 0}, {0.25, 0.24}}, {{-0.2, 0.28}, {0.25, 0.52}}}},
        {"Dagaz", {{{-0.32, 1}, {-0.32, 0}, {0.32, 1}, {0.32, 0}, {-0.32, 1}}}},
    };
    return kShapes;
}

// Each byte is XORed in and then multiplied through, so every rune name yields its own fixed seed,
// and a stone keeps its look from run to run.
std::uint64_t Seed(std::string_view name) {
    std::uint64_t seed = 1469598103934665603ULL;
    for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return seed;
}

// An irregular rounded outline: an ellipse whose radius wobbles by a few low harmonics.
QPainterPath StoneOutline(Rng& rng, QPointF centre, double rx, double ry) {
    // Harmonic k gets an amplitude of 0.024..0.1 divided by k+1, so higher harmonics wobble less;
    // together they keep the radius within about 21% of the ellipse.
    double amplitude[4], phase[4];
    for (int k = 0; k < 4; ++k) {
        amplitude[k] = rng.range(0.012, 0.05) / (k + 1) * 2;
        phase[k] = rng.range(0, 2 * M_PI);
    }
    QPainterPath path;
    constexpr int kPoints = 120;
    for (int i = 0; i < kPoints; ++i) {
        const double t = 2 * M_PI * i / kPoints;
        double wobble = 1;
        // Harmonics start at 2, so the wobble reshapes the outline without pushing the whole stone
        // off its centre.
        for (int k = 0; k < 4; ++k) wobble += amplitude[k] * std::sin((k + 2) * t + phase[k]);
        const QPointF pt(centre.x() + rx * wobble * std::cos(t),
                         centre.y() + ry * wobble * std::sin(t));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

// Returns false and paints nothing when the rune name is unknown; otherwise paints the body, its
// grain, a darkened rim and the groove, in that order.
bool PaintCarvedStone(QPainter& p, std::string_view runeName, QPointF centre, double rx,
                      double ry) {
    const auto shape = RuneShapes().find(runeName);
    if (shape == RuneShapes().end()) return false;
    // The XOR gives this stone a random stream separate from the one RenderRuneStone draws from
    // the same name.
    Rng rng(Seed(runeName) ^ 0x5A5A);
    const QPainterPath stone = StoneOutline(rng, centre, rx, ry);
    const double tint = rng.range(-1, 1);  // a warmer or cooler grey for each stone
    // With the 62..66 radii RenderRuneStone picks, unit is about 1, so the widths below read as
    // logical units.
    const double unit = ry / 64;           // groove widths follow the stone's size
    // tint shifts red up and blue down by at most 8 levels each, or the reverse, and green stays
    // at level; clamping keeps the channels in 0..255.
    auto grey = [&](int level) {
        return QColor(std::clamp(level + static_cast<int>(tint * 8), 0, 255), level,
                      std::clamp(level - static_cast<int>(tint * 8), 0, 255));
    };
    // The bright centre sits up and to the left of the stone's centre, matching the light from the
    // upper left.
    QRadialGradient body(centre + QPointF(-rx * 0.35, -ry * 0.38), ry * 1.45);
    body.setColorAt(0, grey(214));
    body.setColorAt(0.4, grey(170));
    body.setColorAt(0.8, grey(118));
    body.setColorAt(1, grey(84));
    p.fillPath(stone, body);

    // Speckles and faint veins of the grain.
    p.save();
    // The clip keeps speckles, veins and the rim stroke inside the outline, since speckles are
    // scattered over the bounding box and veins run edge to edge.
    p.setClipPath(stone);
    p.setPen(Qt::NoPen);
    // Speckle count grows with the stone's area: 420 at unit 1, about 105 at unit 0.5.
    const int speckles = static_cast<int>(420 * unit * unit);
    for (int i = 0; i < speckles; ++i) {
        const QPointF at(centre.x() + rng.range(-rx, rx), centre.y() + rng.range(-ry, ry));
        const bool light = rng.uniform() < 0.45;
        const int alpha = static_cast<int>(rng.range(25, 70));
        p.setBrush(light ? QColor(255, 255, 250, alpha) : QColor(30, 30, 36, alpha));
        // The 0.5 floor keeps speckles visible on small stones.
        const double r = rng.range(0.25, 0.9) * std::max(unit, 0.5);
        p.drawEllipse(at, r, r);
    }
    for (int i = 0; i < 3; ++i) {
        QPainterPath vein;
        const QPointF from(centre.x() - rx, centre.y() + rng.range(-ry, ry));
        vein.moveTo(from);
        vein.cubicTo(QPointF(centre.x() - rx * 0.3, from.y() + rng.range(-20, 20) * unit),
                     QPointF(centre.x() + rx * 0.3, from.y() + rng.range(-20, 20) * unit),
                     QPointF(centre.x() + rx, from.y() + rng.range(-30, 30) * unit));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(240, 240, 235, 40), rng.range(0.4, 0.9) * unit));
        p.drawPath(vein);
    }
    // Darken the rim so the stone looks round.
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the outline and the clip removes its outer half, so about 3 units of
    // shadow show inside the edge.
    p.setPen(QPen(QColor(20, 20, 30, 70), 6 * unit));
    p.drawPath(stone);
    p.restore();

    // The rune cut as a groove: the lower-right wall catches the light, the upper-left wall and
    // the floor of the cut lie in shadow.
    const double glyphHeight = ry * 1.12, glyphWidth = glyphHeight * 0.62;
    // The glyph box spans glyphHeight downward from top, which puts the rune 2 units above the
    // stone's centre; for ry 64 the box is about 71.7 by 44.4.
    const QPointF top(centre.x(), centre.y() - glyphHeight / 2 - 2 * unit);
    auto groovePath = [&](const Stroke& stroke, QPointF offset) {
        QPainterPath path;
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const QPointF pt =
                top + offset + QPointF(stroke[i].x() * glyphWidth, stroke[i].y() * glyphHeight);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        return path;
    };
    // Each pass draws every stroke of the rune, shifted diagonally by offset units, over what
    // earlier passes drew.
    auto carve = [&](const QColor& color, double width, double offset) {
        p.setPen(QPen(color, width * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        for (const Stroke& stroke : shape->second)
            p.drawPath(groovePath(stroke, QPointF(offset, offset) * unit));
    };
    // The order matters: a wide light pass shifted down-right, then a dark pass on the line that
    // leaves only the light sliver on the lower-right wall, then a darker floor shifted up-left,
    // then a thin mid-grey line.
    carve(grey(226), 7.0, 1.1);
    carve(grey(70), 6.6, 0);
    carve(grey(46), 3.4, -0.7);
    carve(grey(92), 1.4, 0.7);
    return true;
}

// Returns a null image for an unknown rune name.
QImage RenderRuneStone(std::string_view runeName, int ratio) {
    if (RuneShapes().find(runeName) == RuneShapes().end()) return {};
    // Unlike PaintCarvedStone, the seed is not XORed here, so the placement and radii below come
    // from a stream separate from the stone's texture.
    Rng rng(Seed(runeName));
    const QPointF centre(kStoneWidth / 2.0 + rng.range(-1.5, 1.5), kStoneHeight / 2.0 + 1);
    const double rx = rng.range(44, 48), ry = rng.range(62, 66);

    // The soft shadow the stone casts down and to the right.
    QImage shadow(kStoneWidth * ratio / 4, kStoneHeight * ratio / 4,
                  QImage::Format_ARGB32_Premultiplied);
    // Drawn at a quarter of the final pixel size and then scaled up smoothly, the hard ellipse
    // turns into a blurred shadow.
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.scale(0.25 * ratio, 0.25 * ratio);
        QPainterPath outline;
        // Offset 4 right and 5 down, so the shadow falls away from the upper-left light.
        outline.addEllipse(centre + QPointF(4, 5), rx, ry);
        s.fillPath(outline, QColor(0, 0, 10, 170));
    }
    shadow = shadow.scaled(kStoneWidth * ratio, kStoneHeight * ratio, Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);

    // RGB32 suffices because the velvet fills every pixel; the return value of PaintCarvedStone is
    // not needed since the name was checked above.
    return Supersampled(
        kStoneWidth, kStoneHeight, 3, ratio,
        [&](QPainter& p) {
            QRadialGradient velvet(QPointF(kStoneWidth * 0.4, kStoneHeight * 0.35),
                                   kStoneHeight * 0.75);
            velvet.setColorAt(0, QColor(34, 34, 104));
            velvet.setColorAt(0.6, colors::kNight);
            velvet.setColorAt(1, QColor(0, 0, 36));
            p.fillRect(QRectF(0, 0, kStoneWidth, kStoneHeight), velvet);
            p.drawImage(QRectF(0, 0, kStoneWidth, kStoneHeight), shadow);
            PaintCarvedStone(p, runeName, centre, rx, ry);
        },
        QImage::Format_RGB32);
}

}  // namespace sefirune::art
