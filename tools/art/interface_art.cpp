// The interface pictures: the pointing hand, the panel arrows, the Tree of Life icon in every size
// (and as SVG), and the start panel's artwork.
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "app/pictures/picture_files.h"
#include "art.h"
#include "paint.h"

namespace sefirune::art {

namespace {

using namespace colors;

// The Tree of Life in a unit box: the ten spheres on three pillars, then Da'at.
constexpr std::array<QPointF, 11> kSpheres = {{{0.5, 0.05},
                                               {0.88, 0.185},
                                               {0.12, 0.185},
                                               {0.88, 0.385},
                                               {0.12, 0.385},
                                               {0.5, 0.535},
                                               {0.88, 0.675},
                                               {0.12, 0.675},
                                               {0.5, 0.8},
                                               {0.5, 0.95},
                                               {0.5, 0.29}}};
// Da'at is the eleventh entry, appended after the ten spheres, so loops over the first ten skip
// it. Index 5 is the sixth sphere, the one drawn in the highlight colour.
constexpr int kDaat = 10;
constexpr int kTiphereth = 5;
// The twenty-two paths, by sphere number.
constexpr std::array<std::pair<int, int>, 22> kPaths = {
    {{1, 2}, {1, 3}, {1, 6}, {2, 3}, {2, 4}, {2, 6}, {3, 5}, {3, 6},  {4, 5}, {4, 6},  {4, 7},
     {5, 6}, {5, 8}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {7, 10}, {8, 9}, {8, 10}, {9, 10}}};

// All sizes are in the painter's units for the tree's area. sphereRadius also sets the halo radius
// (2.6 times), Da'at's radius (0.9 times) and the outline width.
struct TreeStyle {
    double sphereRadius;
    double lineWidth;
    double daatWidth;  // zero leaves Da'at out, as the smallest icons must
    bool glow;
};

// The order matters: lines first, then Da'at, then the spheres, so each sphere covers the line
// ends that meet at its centre. Da'at's night fill hides the stretch of path 1-6 that runs
// straight down x = 0.5 through it.
void DrawTree(QPainter& p, const QRectF& area, const TreeStyle& style) {
    // Maps the unit box into the area. With the start tree's area (30, 20, 180, 290), sphere 0 at
    // (0.5, 0.05) lands on (120, 34.5).
    auto at = [&](int index) {
        return QPointF(area.left() + kSpheres[index].x() * area.width(),
                       area.top() + kSpheres[index].y() * area.height());
    };
    // save and restore confine the line pen and the Da'at brush to this block, so the caller's pen
    // and brush come back before the spheres are drawn.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, style.lineWidth, Qt::SolidLine, Qt::RoundCap));
    // kPaths counts spheres from one, so each end is lowered by one to index kSpheres.
    for (const auto& [from, to] : kPaths) p.drawLine(at(from - 1), at(to - 1));
    if (style.daatWidth > 0) {
        p.setPen(QPen(QColor(0, 255, 255), style.daatWidth, Qt::DotLine, Qt::RoundCap));
        p.setBrush(kNight);
        p.drawEllipse(at(kDaat), style.sphereRadius * 0.9, style.sphereRadius * 0.9);
    }
    p.restore();
    for (int i = 0; i < 10; ++i) {
        const QPointF c = at(i);
        const double r = style.sphereRadius;
        // The halo is painted before its sphere, so it lies behind it and fades to full
        // transparency at 2.6 radii.
        if (style.glow) {
            QRadialGradient halo(c, r * 2.6);
            halo.setColorAt(0, QColor(255, 236, 160, 150));
            halo.setColorAt(1, QColor(255, 236, 160, 0));
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(c, r * 2.6, r * 2.6);
            p.restore();
        }
        const QColor base = i == kTiphereth ? kHighlight : kGold;
        // The gradient's centre is moved up and left by 0.35 radii and spreads over 1.3 radii.
        // This puts the pale spot at the upper left and darkens the far rim.
        QRadialGradient fill(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
        fill.setColorAt(0, QColor(255, 252, 236));
        fill.setColorAt(0.45, base.lighter(120));
        fill.setColorAt(1, base.darker(140));
        p.save();
        p.setBrush(fill);
        // The outline is 0.14 radii but never under 0.3. A 16-pixel icon's radius of about 0.93
        // would otherwise give a 0.13-pixel outline.
        p.setPen(QPen(kGoldDark.darker(130), std::max(0.3, r * 0.14)));
        p.drawEllipse(c, r, r);
        p.restore();
    }
}

// At size 256 the inset is 8: the rim starts at 4 and is 248 wide. The border of about 9.85 puts
// the night face at 13.85, 228.3 wide, the figures IconSvg writes. At 32 the inset is 1, and the
// border is size / 26 ≈ 1.23, just above the 1.2 floor.
void IconBackground(QPainter& p, double size) {
    const double inset = size / 32, radius = size * 0.2;
    QLinearGradient rim(0, 0, size, size);
    rim.setColorAt(0, kGoldLight);
    rim.setColorAt(0.5, kGold);
    rim.setColorAt(1, kGoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(QRectF(inset * 0.5, inset * 0.5, size - inset, size - inset), radius, radius);
    QRadialGradient night(QPointF(size * 0.5, size * 0.4), size * 0.7);
    night.setColorAt(0, QColor(36, 36, 120));
    night.setColorAt(1, kNight);
    p.setBrush(night);
    const double border = std::max(1.2, size / 26);
    p.drawRoundedRect(QRectF(inset * 0.5 + border, inset * 0.5 + border, size - inset - 2 * border,
                             size - inset - 2 * border),
                      radius - border, radius - border);
}

// Stroking a two-point line with a round cap gives the outline of a rounded bar. That outline can
// be filled and edged like any shape, which is how the thumb is drawn.
QPainterPath Capsule(QPointF a, QPointF b, double width) {
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

// The map's operator[] adds an entry on the first lookup of a file and size, and an entry that is
// not yet valid is loaded there. std::map never moves its nodes, so the returned reference stays
// good as more faces are added.
const Typeface& Face(const char* file, double pixelSize) {
    // A few faces in a few sizes; each is loaded once.
    static std::map<std::pair<std::string, double>, Typeface> faces;
    auto& face = faces[{file, pixelSize}];
    if (!face.isValid()) face = Typeface(FontFile(QString::fromLatin1(file)), pixelSize);
    return face;
}

}  // namespace

QImage RenderPointingHand(int ratio) {
    using namespace sefirune::app::picture_files;
    // The index finger is 5.2 wide, centred on tipX, with a corner radius of half its width. Its
    // rounded top therefore peaks at (tipX, tipY), 0.6 pixels right of and below the hot spot's
    // corner, inside that pixel.
    const double tipX = kPointingHandHotSpotX + 0.6, tipY = kPointingHandHotSpotY + 0.6;
    return Supersampled(32, 32, 8, ratio, [&](QPainter& p) {
        // The cuff.
        QPainterPath cuff;
        // The cuff is drawn first. The palm's rectangle reaches down to 26.2, one pixel past the
        // cuff's top at 25.2, so the hand overlaps it with no gap.
        cuff.addRoundedRect(QRectF(tipX - 2.6, 25.2, 16.5, 6), 1.5, 1.5);
        Fill(p, cuff, Vertical(25, 31, QColor(40, 40, 140), kNight), 1.0);
        Line(p, QPointF(tipX - 2, 27.2), QPointF(tipX + 13.4, 27.2), kGold, 0.9, Qt::FlatCap);
        // Index finger up, the others curled into the palm.
        QPainterPath hand;
        hand.addRoundedRect(QRectF(tipX - 2.6, tipY, 5.2, 17), 2.6, 2.6);
        hand.addRoundedRect(QRectF(tipX + 2.3, 11.5, 4.6, 8.5), 2.2, 2.2);
        hand.addRoundedRect(QRectF(tipX + 6.6, 12.5, 4.4, 8.5), 2.2, 2.2);
        hand.addRoundedRect(QRectF(tipX + 10.7, 14, 4.0, 8), 2.0, 2.0);
        hand.addRoundedRect(QRectF(tipX - 3, 15, 18, 11.2), 4, 4);
        // simplified() merges the overlapping rectangles into one outline, so the ink stroke
        // traces only the outer edge of the hand.
        hand = hand.simplified();
        const QColor ink(10, 10, 20);
        const QLinearGradient skin = Vertical(0, 26, QColor(255, 255, 255), QColor(228, 228, 236));
        Fill(p, hand, skin, 1.1, ink);
        // Creases run down the left edges of the three curled fingers to 17.5. Only the first,
        // whose rectangle starts higher at 11.5, begins at 12.8; the others begin at 15.
        for (const double x : {tipX + 2.5, tipX + 6.7, tipX + 10.8})
            Line(p, QPointF(x, x < tipX + 3 ? 12.8 : 15), QPointF(x, 17.5), ink, 0.8);
        // The thumb, folded across the side of the palm.
        Fill(p, Capsule(QPointF(tipX - 6.4, 16.2), QPointF(tipX + 0.5, 22.2), 4.2), skin, 1.1, ink);
    });
}

// dir flips the triangle. Up (−1) puts the tip at y 5.4 and the base at 12.6; down puts the tip at
// 14.6 and the base at 7.4.
QImage RenderArrow(bool up, int ratio) {
    return Supersampled(20, 20, 8, ratio, [&](QPainter& p) {
        QRadialGradient disc(QPointF(8, 7), 11);
        disc.setColorAt(0, QColor(50, 50, 150));
        disc.setColorAt(1, kNight);
        p.setPen(QPen(kGold, 1.3));
        p.setBrush(disc);
        p.drawEllipse(QPointF(10, 10), 8.8, 8.8);
        const double dir = up ? -1 : 1;
        Fill(p, Polygon({{10, 10 + dir * 4.6}, {14.8, 10 - dir * 2.6}, {5.2, 10 - dir * 2.6}}),
             Vertical(5, 15, kGoldLight, kGold), 0.6, kGoldDark);
    });
}

// RenderIcon and IconSvg share this area, so the spheres land on the same points in both. At 256
// it starts at (56.32, 25.6) and is 143.36 by 204.8.
QRectF IconTreeArea(double size) {
    return QRectF(size * 0.22, size * 0.1, size * 0.56, size * 0.8);
}

QImage RenderIcon(int size) {
    const double s = size;
    // A small icon gets relatively heavier lines and no Da'at, so the tree still reads.
    const TreeStyle style = size <= 32 ? TreeStyle{s * 0.058, s * 0.03, 0, false}
                                       : TreeStyle{s * 0.05, s * 0.022, s * 0.016, true};
    return Supersampled(size, size, size >= 128 ? 2 : 8, 1, [&](QPainter& p) {
        IconBackground(p, s);
        DrawTree(p, IconTreeArea(s), style);
    });
}

// Uses the large-icon values at 256: line width 5.63, sphere radius 12.8. Da'at's dots become a
// dash array of 4.10 on and 6.14 off.
QByteArray IconSvg() {
    // The same drawing as RenderIcon at 256 x 256, written out as vector shapes.
    constexpr double s = 256;
    const QRectF area = IconTreeArea(s);
    auto at = [&](int index) {
        return QPointF(area.left() + kSpheres[index].x() * area.width(),
                       area.top() + kSpheres[index].y() * area.height());
    };
    // Every coordinate is written with two decimals, for example 143.36.
    auto num = [](double v) { return QByteArray::number(v, 'f', 2); };
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n";
    svg += "  <title>Zorvane Sefirune</title>\n";
    svg += "  <defs>\n";
    svg +=
        "    <linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
        "      <stop offset=\"0\" stop-color=\"#fae28c\"/>\n"
        "      <stop offset=\"0.5\" stop-color=\"#e2b63e\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#966c1e\"/>\n"
        "    </linearGradient>\n";
    svg +=
        "    <radialGradient id=\"night\" cx=\"0.5\" cy=\"0.4\" r=\"0.7\">\n"
        "      <stop offset=\"0\" stop-color=\"#242478\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#000040\"/>\n"
        "    </radialGradient>\n";
    svg +=
        "    <radialGradient id=\"gold\" cx=\"0.35\" cy=\"0.35\" r=\"0.65\">\n"
        "      <stop offset=\"0\" stop-color=\"#fffcec\"/>\n"
        "      <stop offset=\"0.45\" stop-color=\"#ffda4a\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#a1822c\"/>\n"
        "    </radialGradient>\n";
    svg +=
        "    <radialGradient id=\"highlight\" cx=\"0.35\" cy=\"0.35\" r=\"0.65\">\n"
        "      <stop offset=\"0\" stop-color=\"#fffcec\"/>\n"
        "      <stop offset=\"0.45\" stop-color=\"#ec1cd2\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#a81496\"/>\n"
        "    </radialGradient>\n";
    svg +=
        "    <radialGradient id=\"halo\">\n"
        "      <stop offset=\"0\" stop-color=\"#ffeca0\" stop-opacity=\"0.6\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#ffeca0\" stop-opacity=\"0\"/>\n"
        "    </radialGradient>\n";
    svg += "  </defs>\n";
    // These fixed rectangles repeat IconBackground's geometry at size 256.
    svg += "  <rect x=\"4\" y=\"4\" width=\"248\" height=\"248\" rx=\"51\" fill=\"url(#rim)\"/>\n";
    svg +=
        "  <rect x=\"13.85\" y=\"13.85\" width=\"228.3\" height=\"228.3\" rx=\"41.15\" "
        "fill=\"url(#night)\"/>\n";
    const double lineWidth = s * 0.022, radius = s * 0.05;
    // The stroke attributes sit on one group, so each line element carries only its coordinates.
    svg += "  <g stroke=\"#e2b63e\" stroke-width=\"" + num(lineWidth) +
           "\" stroke-linecap=\"round\">\n";
    for (const auto& [from, to] : kPaths) {
        const QPointF a = at(from - 1), b = at(to - 1);
        svg += "    <line x1=\"" + num(a.x()) + "\" y1=\"" + num(a.y()) + "\" x2=\"" + num(b.x()) +
               "\" y2=\"" + num(b.y()) + "\"/>\n";
    }
    svg += "  </g>\n";
    const QPointF daat = at(kDaat);
    // Da'at comes after the lines, as in DrawTree, so its fill hides the path that crosses it.
    svg += "  <circle cx=\"" + num(daat.x()) + "\" cy=\"" + num(daat.y()) + "\" r=\"" +
           num(radius * 0.9) + "\" fill=\"#000040\" stroke=\"#00ffff\" stroke-width=\"" +
           num(s * 0.016) + "\" stroke-dasharray=\"" + num(s * 0.016) + " " + num(s * 0.024) +
           "\"/>\n";
    // Each sphere follows its own halo. The highlight gradient goes only to the Tiphereth index.
    for (int i = 0; i < 10; ++i) {
        const QPointF c = at(i);
        svg += "  <circle cx=\"" + num(c.x()) + "\" cy=\"" + num(c.y()) + "\" r=\"" +
               num(radius * 2.6) + "\" fill=\"url(#halo)\"/>\n";
        svg += "  <circle cx=\"" + num(c.x()) + "\" cy=\"" + num(c.y()) + "\" r=\"" + num(radius) +
               "\" fill=\"url(#" + (i == kTiphereth ? "highlight" : "gold") +
               ")\" stroke=\"#734f15\" stroke-width=\"" + num(radius * 0.14) + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// This picture is painted directly at the ratio and is not supersampled. The random draws never
// depend on the ratio, so every ratio shows the same sky.
QImage RenderStartBackground(int ratio) {
    QImage image(900 * ratio, 600 * ratio, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    QRadialGradient sky(QPointF(450, 240), 620);
    sky.setColorAt(0, QColor(28, 28, 110));
    sky.setColorAt(0.55, kNight);
    sky.setColorAt(1, QColor(0, 0, 30));
    p.fillRect(QRect(0, 0, 900, 600), sky);
    // A fixed seed gives the same stars on every run.
    Rng rng(1125);
    p.setPen(Qt::NoPen);
    // The dots and the stars draw from one sequence. Changing the count of 260 dots moves all nine
    // stars.
    for (int i = 0; i < 260; ++i) {
        const QPointF at(rng.range(0, 900), rng.range(0, 600));
        const int alpha = static_cast<int>(rng.range(40, 200));
        const double r = rng.range(0.4, 1.3);
        p.setBrush(QColor(236, 236, 255, alpha));
        p.drawEllipse(at, r, r);
    }
    for (int i = 0; i < 9; ++i) {
        const QPointF at(rng.range(20, 880), rng.range(20, 580));
        Star(p, at, rng.range(2.5, 4), 0.8, 4, QColor(250, 240, 200, 200), 0);
    }
    return image;
}

// The tree gets a 180 by 290 area, inset 30 by 20, within the 240 by 330 picture.
QImage RenderStartTree(int ratio) {
    return Supersampled(240, 330, 3, ratio, [](QPainter& p) {
        DrawTree(p, QRectF(30, 20, 180, 290), TreeStyle{15, 3.2, 2.2, true});
    });
}

// The badge's shapes are supersampled first. The two lines of text are then painted onto the
// result under a ratio scale, centred at x 120, to the right of the tree.
QImage RenderStartPicture6(int ratio) {
    QImage badge = Supersampled(200, 80, 4, ratio, [](QPainter& p) {
        QLinearGradient rim(0, 0, 200, 80);
        rim.setColorAt(0, kGoldLight);
        rim.setColorAt(0.5, kGold);
        rim.setColorAt(1, kGoldDark);
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawRoundedRect(QRectF(0.5, 0.5, 199, 79), 10, 10);
        QRadialGradient night(QPointF(100, 30), 120);
        night.setColorAt(0, QColor(36, 36, 120));
        night.setColorAt(1, kNight);
        p.setBrush(night);
        p.drawRoundedRect(QRectF(3, 3, 194, 74), 8, 8);
        // A small tree, without glow, in a 30 by 60 area at the badge's left.
        DrawTree(p, QRectF(14, 10, 30, 60), TreeStyle{3.2, 0.9, 0.7, false});
    });
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    const Typeface& name = Face("DejaVuSerif-Bold.ttf", 24);
    const Typeface& line = Face("DejaVuSans.ttf", 12);
    name.drawCentred(p, 120, 33, QStringLiteral("Harlowen"), kGoldLight);
    line.drawCentred(p, 120, 57, QStringLiteral("Visit us online"), QColor(236, 236, 250));
    return badge;
}

QImage RenderReadingEmblem(Reading reading, int ratio) {
    QImage emblem = Supersampled(48, 48, 8, ratio, [&](QPainter& p) {
        switch (reading) {
            case Reading::Astrology: {
                p.setPen(QPen(kInk, 0.8));
                p.setBrush(QColor(30, 30, 110));
                p.drawEllipse(QPointF(24, 24), 22.5, 22.5);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(kGold, 2.2));
                p.drawEllipse(QPointF(24, 24), 21, 21);
                p.setPen(QPen(kGold, 1.0));
                p.drawEllipse(QPointF(24, 24), 14.5, 14.5);
                // Twelve ticks at 30° steps run from the inner circle (14.5) to 20. Dots at 17.3,
                // turned a further 15°, fall midway between the ticks.
                for (int i = 0; i < 12; ++i) {
                    const double a = qDegreesToRadians(i * 30.0);
                    p.drawLine(QPointF(24 + 14.5 * std::cos(a), 24 + 14.5 * std::sin(a)),
                               QPointF(24 + 20 * std::cos(a), 24 + 20 * std::sin(a)));
                    const double b = qDegreesToRadians(i * 30.0 + 15);
                    Ellipse(p, QPointF(24 + 17.3 * std::cos(b), 24 + 17.3 * std::sin(b)), 1.1, 1.1,
                            kGoldLight, 0);
                }
                Sun(p, QPointF(24, 24), 6, 12, false);
                break;
            }
            case Reading::Numerology: {
                QLinearGradient paper(0, 0, 48, 48);
                paper.setColorAt(0, kParchment);
                paper.setColorAt(1, kParchmentShade);
                p.setPen(QPen(kGoldDark, 1.6));
                p.setBrush(paper);
                p.drawRoundedRect(QRectF(3, 3, 42, 42), 4, 4);
                p.setPen(QPen(kGoldDark, 0.9));
                for (int i = 1; i < 3; ++i) {
                    // Lines at 17 and 31 split the 42-pixel square into three 14-pixel cells. They
                    // run from 5 to 43 so they stop inside the border.
                    p.drawLine(QPointF(3 + i * 14, 5), QPointF(3 + i * 14, 43));
                    p.drawLine(QPointF(5, 3 + i * 14), QPointF(43, 3 + i * 14));
                }
                break;
            }
            case Reading::Tarot: {
                // The card at −14° is drawn first with a night face, as a back. The card at 10°
                // then lies over it with the parchment face, star and water.
                for (const double angle : {-14.0, 10.0}) {
                    p.save();
                    p.translate(24, 26);
                    p.rotate(angle);
                    QRectF card(-12, -18, 24, 36);
                    p.setPen(QPen(kGoldDark, 1.0));
                    p.setBrush(kGold);
                    p.drawRoundedRect(card, 3, 3);
                    p.setBrush(angle > 0 ? QBrush(kParchment) : QBrush(kNight));
                    p.drawRoundedRect(card.adjusted(2, 2, -2, -2), 2, 2);
                    if (angle > 0) {
                        Star(p, QPointF(0, -2), 8, 3.2, 8, QColor(250, 200, 60), 0.6);
                        Ellipse(p, QPointF(0, 12), 5, 1.6, kWater, 0.4);
                    }
                    p.restore();
                }
                break;
            }
            case Reading::Runes: {
                PaintCarvedStone(p, "Othala", QPointF(24, 24), 17, 22);
                break;
            }
        }
    });
    // The digits are painted after supersampling, onto the finished emblem, in logical
    // coordinates.
    if (reading == Reading::Numerology) {
        // The magic square of three: every row, column and diagonal adds up to fifteen.
        QPainter p(&emblem);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        const Typeface& digits = Face("DejaVuSerif-Bold.ttf", 11);
        // The digits are centred at 10, 24 and 38, the centres of the cells the grid lines above
        // mark out.
        const int square[3][3] = {{4, 9, 2}, {3, 5, 7}, {8, 1, 6}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                digits.drawCentred(p, 10 + column * 14, 10 + row * 14,
                                   QString::number(square[row][column]), kNight);
    }
    return emblem;
}

}  // namespace sefirune::art
