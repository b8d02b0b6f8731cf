/*
 * Provides the drawing toolkit for the program's art: a seeded random generator, font lookup and
 * pixel-aligned text, supersampled rendering into an image, path builders, and a set of scene and
 * figure painters (sky, water, towers, sun, cup, sword, person and more). Shapes are built as
 * QPainterPath objects and most painters pass them to Fill, which sets the pen and brush inside a
 * save/restore pair. Compound painters such as DrawPerson, Tree and Sun combine the simpler ones,
 * and their call order sets which part covers which. Coordinates are in the painter's logical
 * units, so callers can draw at one size and let Supersampled or the painter's transform scale the
 * result.
 */
#include "paint.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <vector>

namespace sefirune::art {

namespace {
// The folder is a function-local static, so it exists before first use; SetFontFolder overwrites
// it and FontFile reads it.
QString& FontFolder() {
    static QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    return folder;
}
}  // namespace

// Adds a fixed increment to the state on every call, then scrambles the sum with xor-shifts and
// multiplies, so the same starting state always yields the same sequence.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and multiplies by 2^-53, giving values from 0 up to but not including
    // 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

void SetFontFolder(const QString& folder) {
    FontFolder() = folder;
}

// Joins the folder and name with a slash and returns an empty string when no file exists at that
// path.
QString FontFile(const QString& fileName) {
    const QString path = FontFolder() + u'/' + fileName;
    return QFileInfo::exists(path) ? path : QString();
}

namespace {

// Sums the kerned horizontal advances of the string's glyphs, in the raw font's pixels.
double TextWidth(const QRawFont& raw, const QString& text) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    double total = 0;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
        total += advance.x();
    return total;
}

// Lays the glyphs out one after another from a zero pen, each at the sum of the advances before
// it, and draws the run at origin, which serves as the left end of the baseline.
void DrawText(QPainter& painter, const QRawFont& raw, QPointF origin, const QString& text,
              const QColor& color) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    // The pen starts at the origin, so the first glyph sits exactly at origin.
    QPointF pen;
    for (const QPointF& advance : advances) {
        positions.append(pen);
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.save();
    painter.setPen(color);
    painter.drawGlyphRun(origin, run);
    painter.restore();
}

// How many pixels a logical unit of the painter covers: 1 unless it scales evenly up.
double EvenScale(const QPainter& painter) {
    const QTransform& t = painter.worldTransform();
    // Any rotation, shear, projection, unequal axes or a factor of 1 or less falls back to 1, so
    // text is then drawn through the painter's own transform with the base font.
    if (t.type() != QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 1) return 1;
    return t.m11();
}

}  // namespace

// The font file name is kept so a larger copy of the font can be built later at a scaled size.
Typeface::Typeface(const QString& fontFile, double pixelSize)
    : raw_(fontFile, pixelSize, QFont::PreferFullHinting), file_(fontFile) {}

double Typeface::width(const QString& text) const {
    return TextWidth(raw_, text);
}

void Typeface::draw(QPainter& painter, QPointF origin, const QString& text,
                    const QColor& color) const {
    // When the painter scales evenly, a font of pixelSize times scale is built and drawn with the
    // transform reset, so glyphs are hinted at device resolution instead of being enlarged from
    // small hinted shapes; for example a 10 px face under a scale of 4 is drawn as a 40 px font.
    const double scale = EvenScale(painter);
    if (scale == 1) {
        DrawText(painter, raw_, origin, text, color);
        return;
    }
    const QRawFont large(file_, raw_.pixelSize() * scale, QFont::PreferFullHinting);
    // Only the origin is mapped to device coordinates; the glyph advances already come from the
    // larger font.
    const QPointF at = painter.worldTransform().map(origin);
    painter.save();
    painter.resetTransform();
    DrawText(painter, large, at, text, color);
    painter.restore();
}

void Typeface::drawCentred(QPainter& painter, double centreX, double middleY, const QString& text,
                           const QColor& color) const {
    // Centres horizontally on the text width and puts the baseline half a cap height below
    // middleY, so capitals sit centred on it; for example centreX 50, width 20, middleY 30 and cap
    // height 7 give x 40 and a baseline of 33.5, rounded to 34.
    const double scale = EvenScale(painter);
    if (scale == 1) {
        // Rounding puts the text start and baseline on whole pixels so glyph edges stay sharp.
        const double x = std::round(centreX - width(text) / 2);
        const double baseline = std::round(middleY + capHeight() / 2);
        DrawText(painter, raw_, QPointF(x, baseline), text, color);
        return;
    }
    // Centred on the larger size's own measure, to the nearest of its pixels.
    const QRawFont large(file_, raw_.pixelSize() * scale, QFont::PreferFullHinting);
    const QPointF centre = painter.worldTransform().map(QPointF(centreX, middleY));
    const QPointF at(std::round(centre.x() - TextWidth(large, text) / 2),
                     std::round(centre.y() + large.capHeight() / 2));
    painter.save();
    painter.resetTransform();
    DrawText(painter, large, at, text, color);
    painter.restore();
}

// Draws at scale times the output resolution and shrinks with smooth filtering; the callback works
// in width by height logical units because the painter is pre-scaled, and the result is
// width*ratio by height*ratio pixels, so 100 by 50 at scale 4 and ratio 2 is drawn at 800 by 400
// and returned at 200 by 100.
QImage Supersampled(int width, int height, int scale, int ratio,
                    const std::function<void(QPainter&)>& draw, QImage::Format format) {
    QImage big(width * ratio * scale, height * ratio * scale, format);
    // Starts transparent so areas the callback leaves untouched stay see-through after scaling.
    big.fill(Qt::transparent);
    {
        // The painter lives in its own scope so painting has ended before the image is scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale * ratio, scale * ratio);
        draw(p);
    }
    return big.scaled(width * ratio, height * ratio, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

// The first point starts the path and each later point adds a straight segment; an empty list
// gives an empty path.
QPainterPath Polygon(std::initializer_list<QPointF> points, bool closed) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    if (closed) path.closeSubpath();
    return path;
}

// A curve through the points' midpoints, with each point as the control of its bend.
QPainterPath Smooth(std::initializer_list<QPointF> points, bool closed) {
    const std::vector<QPointF> pts(points);
    QPainterPath path;
    const std::size_t n = pts.size();
    // With fewer than three points there is no interior bend, so the straight polygon is used.
    if (n < 3) return Polygon(points, closed);
    auto mid = [](QPointF a, QPointF b) { return (a + b) / 2; };
    if (closed) {
        // A closed curve starts at the midpoint between the last and first points, so every point,
        // the first included, controls one bend.
        path.moveTo(mid(pts[n - 1], pts[0]));
        for (std::size_t i = 0; i < n; ++i) path.quadTo(pts[i], mid(pts[i], pts[(i + 1) % n]));
        path.closeSubpath();
    } else {
        // An open curve starts on the first point and ends on the last; with points A, B, C it is
        // moveTo A, quadTo B to the midpoint of B and C, then a line to C.
        path.moveTo(pts[0]);
        for (std::size_t i = 1; i + 1 < n; ++i) path.quadTo(pts[i], mid(pts[i], pts[i + 1]));
        path.lineTo(pts[n - 1]);
    }
    return path;
}

// A positive outline strokes the edge in ink with round joins; zero or less fills with no stroke.
// Painter state is restored afterwards, so calls can follow one another without leaking pen or
// brush.
void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline,
          const QColor& ink) {
    p.save();
    if (outline > 0) {
        QPen pen(ink, outline);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(brush);
    p.drawPath(path);
    p.restore();
}

void Ellipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& brush,
             double outline) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    Fill(p, path, brush, outline);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& color, double width,
          Qt::PenCapStyle cap) {
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
    p.restore();
}

// The gradient runs along y only, from upper at top to lower at bottom, in the coordinates of
// whatever it fills.
QLinearGradient Vertical(double top, double bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, upper);
    g.setColorAt(1, lower);
    return g;
}

// Interpolates each channel, alpha included, linearly: t of 0 gives a, 1 gives b, and t is used as
// given.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void Sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& horizon) {
    p.fillRect(area, Vertical(area.top(), area.bottom(), top, horizon));
}

// Fills from the horizon line down to the area's bottom, with far at the horizon and near at the
// bottom.
void Ground(QPainter& p, const QRectF& area, double horizon, const QColor& near,
            const QColor& far) {
    const QRectF land(area.left(), horizon, area.width(), area.bottom() - horizon);
    p.fillRect(land, Vertical(horizon, area.bottom(), far, near));
}

void Mountains(QPainter& p, double baseY, std::initializer_list<QPointF> peaks,
               const QColor& color) {
    const std::vector<QPointF> pts(peaks);
    if (pts.empty()) return;
    QPainterPath path;
    // The slope starts on the base line left of the first peak by 1.2 times that peak's height;
    // for a peak at (10, 20) on a base of 60 it starts at x = 10 - 40*1.2 = -38.
    path.moveTo(pts.front().x() - (baseY - pts.front().y()) * 1.2, baseY);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        path.lineTo(pts[i]);
        if (i + 1 < pts.size()) {
            // Between neighbouring peaks a saddle sits at their mid x, 45% of the way from the
            // lower peak down to the base; peaks at y 20 and 40 on a base of 60 put it at 40 +
            // 20*0.45 = 49.
            const QPointF saddle((pts[i].x() + pts[i + 1].x()) / 2,
                                 std::max(pts[i].y(), pts[i + 1].y()) +
                                     (baseY - std::max(pts[i].y(), pts[i + 1].y())) * 0.45);
            path.lineTo(saddle);
        }
    }
    path.lineTo(pts.back().x() + (baseY - pts.back().y()) * 1.2, baseY);
    path.closeSubpath();
    double top = baseY;
    // The gradient starts at the highest peak (smallest y) so the lighter shade reaches the top of
    // the range.
    for (const QPointF& peak : pts) top = std::min(top, peak.y());
    Fill(p, path, Vertical(top, baseY, color.lighter(118), color), 0.4);
}

void Water(QPainter& p, const QRectF& area, const QColor& color) {
    p.fillRect(area, Vertical(area.top(), area.bottom(), color.lighter(125), color.darker(115)));
    p.save();
    // Clipping trims the waves that start left of the area or run past its right edge.
    p.setClipRect(area);
    p.setPen(QPen(colors::kWaterLight, 0.6, Qt::SolidLine, Qt::RoundCap));
    int row = 0;
    // Wave rows are 3.5 units apart, and every other row is shifted 4 units so the crests stagger.
    for (double y = area.top() + 2.5; y < area.bottom(); y += 3.5, ++row) {
        const double offset = (row % 2) * 4.0;
        // Each wave is a 4-unit arc bending upward, repeated every 9 units, starting 8 units left
        // of the area so the first wave enters partly cut.
        for (double x = area.left() - 8 + offset; x < area.right(); x += 9) {
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + 2, y - 1.2, x + 4, y);
            p.drawPath(wave);
        }
    }
    p.restore();
}

void Cloud(QPainter& p, QPointF centre, double width, double height, const QColor& color) {
    QPainterPath cloud;
    // Puff offsets and radii are fractions of the half-width and half-height, so the cloud scales
    // with the box given; vertical radii are 1.5 times taller.
    const double w = width / 2, h = height / 2;
    const struct {
        double dx, dy, r;
    } puffs[] = {{-0.62, 0.18, 0.42}, {-0.25, -0.22, 0.55}, {0.18, -0.32, 0.6}, {0.58, 0.05, 0.45},
                 {0.05, 0.28, 0.5},   {-0.35, 0.35, 0.38},  {0.38, 0.38, 0.38}};
    for (const auto& puff : puffs) {
        QPainterPath circle;
        circle.addEllipse(QPointF(centre.x() + puff.dx * w, centre.y() + puff.dy * h), puff.r * w,
                          puff.r * h * 1.5);
        // Uniting the puffs into one path makes the outline follow only the outer edge, with no
        // lines where puffs overlap.
        cloud = cloud.united(circle);
    }
    Fill(p, cloud, Vertical(centre.y() - h, centre.y() + h, color.lighter(112), color.darker(112)),
         0.5);
}

void Tower(QPainter& p, double left, double baseY, double width, double height,
           const QColor& color) {
    const double top = baseY - height;
    // The top edge is split into five equal slots; even slots (0, 2, 4) rise by 0.9 of a slot as
    // merlons and odd slots stay at the top line, giving three merlons and two gaps.
    const double merlon = width / 5;
    QPainterPath body;
    body.moveTo(left, baseY);
    body.lineTo(left, top);
    for (int i = 0; i < 5; ++i) {
        const double x = left + i * merlon;
        if (i % 2 == 0) {
            body.lineTo(x, top - merlon * 0.9);
            body.lineTo(x + merlon, top - merlon * 0.9);
            body.lineTo(x + merlon, top);
        } else {
            body.lineTo(x + merlon, top);
        }
    }
    body.lineTo(left + width, baseY);
    body.closeSubpath();
    QLinearGradient shade(left, 0, left + width, 0);
    shade.setColorAt(0, color.lighter(115));
    shade.setColorAt(1, color.darker(125));
    Fill(p, body, shade, 0.5);
    // One arched window near the top.
    const double wx = left + width / 2, wy = top + height * 0.18;
    QPainterPath window;
    // The corner radius equals half the window's width of 0.28, so the window's corners are fully
    // rounded.
    window.addRoundedRect(QRectF(wx - width * 0.14, wy, width * 0.28, height * 0.13), width * 0.14,
                          width * 0.14);
    Fill(p, window, QColor(40, 36, 52), 0);
}

void Tree(QPainter& p, QPointF foot, double height, const QColor& leaves) {
    const double trunk = height * 0.09;
    // The trunk tapers from a half-width of 9% of the height at the foot to 60% of that at 55% of
    // the height.
    Fill(p,
         Polygon({{foot.x() - trunk, foot.y()},
                  {foot.x() - trunk * 0.6, foot.y() - height * 0.55},
                  {foot.x() + trunk * 0.6, foot.y() - height * 0.55},
                  {foot.x() + trunk, foot.y()}}),
         colors::kBrown, 0.5);
    // The foliage is drawn after the trunk so it covers the trunk's upper end.
    Cloud(p, QPointF(foot.x(), foot.y() - height * 0.68), height * 0.62, height * 0.5, leaves);
}

// Alternates outer and inner radii over 2*points vertices spaced 180/points degrees apart, the
// first on the outer radius at rotationDegrees; five points step 36 degrees. With y pointing down,
// positive angles turn clockwise on screen.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points,
                      double rotationDegrees) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = qDegreesToRadians(rotationDegrees + i * 180.0 / points);
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void Star(QPainter& p, QPointF centre, double outer, double inner, int points, const QColor& color,
          double outline) {
    Fill(p, StarPath(centre, outer, inner, points), color, outline);
}

void Sun(QPainter& p, QPointF centre, double radius, int rays, bool face) {
    const QColor ray(246, 190, 60);
    for (int i = 0; i < rays; ++i) {
        const double a = qDegreesToRadians(i * 360.0 / rays);
        // Rays alternate between 1.55 and 1.3 radii long; each is a triangle whose base lies on a
        // circle of 0.9 radius, covering 60% of half a ray's angular slot on either side.
        const double len = (i % 2 == 0) ? radius * 1.55 : radius * 1.3;
        const double half = qDegreesToRadians(180.0 / rays) * 0.6;
        Fill(p,
             Polygon({{centre.x() + radius * 0.9 * std::cos(a - half),
                       centre.y() + radius * 0.9 * std::sin(a - half)},
                      {centre.x() + len * std::cos(a), centre.y() + len * std::sin(a)},
                      {centre.x() + radius * 0.9 * std::cos(a + half),
                       centre.y() + radius * 0.9 * std::sin(a + half)}}),
             ray, 0.35);
    }
    // The disc is drawn after the rays so it covers their bases.
    QRadialGradient disc(centre, radius);
    disc.setColorAt(0, QColor(255, 236, 140));
    disc.setColorAt(1, QColor(250, 196, 64));
    Ellipse(p, centre, radius, radius, disc, 0.5);
    if (face) {
        const double r = radius;
        Ellipse(p, centre + QPointF(-0.32 * r, -0.12 * r), 0.08 * r, 0.08 * r, colors::kInk, 0);
        Ellipse(p, centre + QPointF(0.32 * r, -0.12 * r), 0.08 * r, 0.08 * r, colors::kInk, 0);
        QPainterPath mouth;
        mouth.moveTo(centre + QPointF(-0.28 * r, 0.3 * r));
        mouth.quadTo(centre + QPointF(0, 0.48 * r), centre + QPointF(0.28 * r, 0.3 * r));
        p.save();
        p.setPen(QPen(colors::kInk, 0.06 * r + 0.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
        p.restore();
    }
}

void MoonWithFace(QPainter& p, QPointF centre, double radius) {
    const double r = radius;
    // Thirty-two rays start just outside the disc at 1.02 radii, alternating long and thicker with
    // short and thinner.
    for (int i = 0; i < 32; ++i) {
        const double a = qDegreesToRadians(i * 360.0 / 32);
        const double len = (i % 2 == 0) ? r * 1.45 : r * 1.22;
        Line(p, centre + QPointF(r * 1.02 * std::cos(a), r * 1.02 * std::sin(a)),
             centre + QPointF(len * std::cos(a), len * std::sin(a)), QColor(250, 220, 110),
             (i % 2 == 0) ? 0.9 : 0.6);
    }
    QRadialGradient disc(centre, r);
    disc.setColorAt(0, QColor(255, 246, 196));
    disc.setColorAt(1, QColor(246, 218, 120));
    Ellipse(p, centre, r, r, disc, 0.5);
    // The waxing crescent, a brighter band along the right edge of the full disc.
    QPainterPath outer, inner;
    // Subtracting the inner ellipse, shifted 0.3 radii left, from the outer one leaves a band that
    // is widest on the right.
    outer.addEllipse(centre, r * 0.92, r * 0.92);
    inner.addEllipse(centre + QPointF(-r * 0.3, 0), r * 0.8, r * 0.86);
    Fill(p, outer.subtracted(inner), QColor(250, 206, 80), 0.3);
    // A calm face in profile, looking left, eyes closed.
    QPainterPath profile;
    profile.moveTo(centre + QPointF(-0.05 * r, -0.62 * r));
    profile.quadTo(centre + QPointF(-0.2 * r, -0.35 * r), centre + QPointF(-0.18 * r, -0.18 * r));
    profile.lineTo(centre + QPointF(-0.38 * r, 0.05 * r));
    profile.lineTo(centre + QPointF(-0.18 * r, 0.12 * r));
    profile.quadTo(centre + QPointF(-0.3 * r, 0.22 * r), centre + QPointF(-0.2 * r, 0.3 * r));
    profile.quadTo(centre + QPointF(-0.28 * r, 0.45 * r), centre + QPointF(-0.12 * r, 0.62 * r));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 110, 40), 0.09 * r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(profile);
    QPainterPath eye;
    eye.moveTo(centre + QPointF(-0.08 * r, -0.2 * r));
    eye.quadTo(centre + QPointF(0.02 * r, -0.1 * r), centre + QPointF(0.12 * r, -0.2 * r));
    p.drawPath(eye);
    p.restore();
}

void Cup(QPainter& p, QPointF foot, double height, const QColor& metal) {
    // The width is 64% of the height, and the bowl's lowest point is 47% of the height above the
    // foot.
    const double h = height, w = h * 0.64, x = foot.x(), y = foot.y();
    const double top = y - h, bowlBottom = y - h * 0.47;
    // A horizontal gradient with its brightest stop 32% across from the left, shared by stem, knot
    // and bowl so they shade alike.
    QLinearGradient shine(x - w / 2, 0, x + w / 2, 0);
    shine.setColorAt(0, metal.darker(118));
    shine.setColorAt(0.32, metal.lighter(135));
    shine.setColorAt(1, metal.darker(150));
    const double outline = std::max(0.35, h * 0.035);
    // Foot and stem.
    QPainterPath base;
    base.moveTo(x - w * 0.38, y);
    base.quadTo(x - w * 0.1, y - h * 0.06, x - w * 0.07, y - h * 0.2);
    base.lineTo(x - w * 0.07, bowlBottom);
    base.lineTo(x + w * 0.07, bowlBottom);
    base.lineTo(x + w * 0.07, y - h * 0.2);
    base.quadTo(x + w * 0.1, y - h * 0.06, x + w * 0.38, y);
    base.closeSubpath();
    Fill(p, base, shine, outline);
    // The knot on the stem is drawn after the stem so it sits on top of it.
    Ellipse(p, QPointF(x, y - h * 0.3), w * 0.13, h * 0.05, shine, outline);
    // Bowl.
    QPainterPath bowl;
    // The bowl is drawn after the stem so it covers the stem's upper end.
    bowl.moveTo(x - w / 2, top);
    bowl.cubicTo(x - w / 2, top + h * 0.36, x - w * 0.2, bowlBottom, x, bowlBottom);
    bowl.cubicTo(x + w * 0.2, bowlBottom, x + w / 2, top + h * 0.36, x + w / 2, top);
    bowl.closeSubpath();
    Fill(p, bowl, shine, outline);
    // Rim and the dark mouth of the cup.
    Ellipse(p, QPointF(x, top), w / 2, h * 0.07, metal.lighter(120), outline);
    // The dark mouth sits just inside the rim and is drawn after it.
    Ellipse(p, QPointF(x, top + h * 0.005), w * 0.4, h * 0.045, metal.darker(210), 0);
}

void Sword(QPainter& p, QPointF tip, QPointF pommel, double width) {
    // tip and pommel must differ, since the axis is divided by its length; d is the unit direction
    // from tip to pommel and n is perpendicular to it.
    const QPointF axis = pommel - tip;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF d = axis / length;
    const QPointF n(-d.y(), d.x());
    // The blade reaches full width at 10% of the length and meets the guard at 76%.
    const QPointF guard = tip + d * (length * 0.76);
    const QPointF shoulder = tip + d * (length * 0.1);
    const double half = width / 2;
    const double outline = std::max(0.3, width * 0.16);
    QLinearGradient steel(guard + n * half, guard - n * half);
    steel.setColorAt(0, QColor(236, 240, 246));
    steel.setColorAt(0.5, colors::kSilver);
    steel.setColorAt(1, QColor(140, 148, 160));
    Fill(p,
         Polygon(
             {tip, shoulder + n * half, guard + n * half, guard - n * half, shoulder - n * half}),
         steel, outline);
    // A narrow groove runs down the blade from 12% of the length to the guard.
    Line(p, tip + d * (length * 0.12), guard, QColor(150, 156, 170), width * 0.14, Qt::FlatCap);
    // Grip, cross-guard and pommel.
    const QPointF gripEnd = pommel - d * (width * 0.5);
    Fill(p,
         Polygon({guard + n * (half * 0.55), gripEnd + n * (half * 0.55),
                  gripEnd - n * (half * 0.55), guard - n * (half * 0.55)}),
         QColor(110, 66, 40), outline);
    // The cross-guard is 3.2 blade widths across and 0.6 along the axis, centred on the guard
    // point.
    Fill(p,
         Polygon({guard + n * (width * 1.6) - d * (width * 0.3),
                  guard + n * (width * 1.6) + d * (width * 0.3),
                  guard - n * (width * 1.6) + d * (width * 0.3),
                  guard - n * (width * 1.6) - d * (width * 0.3)}),
         colors::kGold, outline);
    Ellipse(p, pommel, width * 0.55, width * 0.55, colors::kGold, outline);
}

void Wand(QPainter& p, QPointF foot, QPointF top, double thickness, int leaves) {
    // An ink stroke 0.7 units wider goes down first, so the wood stroke drawn over it leaves a
    // 0.35-unit outline on each side.
    Line(p, foot, top, colors::kInk, thickness + 0.7);
    QLinearGradient wood(foot, top);
    wood.setColorAt(0, QColor(150, 98, 52));
    wood.setColorAt(1, QColor(196, 142, 82));
    p.save();
    p.setPen(QPen(QBrush(wood), thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    p.restore();
    const QPointF axis = top - foot;
    const double length = std::hypot(axis.x(), axis.y());
    // foot and top must differ, since the axis is divided by its length.
    const QPointF d = axis / length;
    const QPointF n(-d.y(), d.x());
    for (int i = 0; i < leaves; ++i) {
        // Leaves are spread evenly over 30% to 98% of the wand's length; two leaves sit at 0.47
        // and 0.81. A count of zero or less draws none.
        const double t = 0.3 + 0.68 * (i + 0.5) / leaves;
        // Leaves alternate sides, starting on the n side.
        const double side = (i % 2 == 0) ? 1.0 : -1.0;
        const QPointF base = foot + axis * t + n * (side * thickness * 0.45);
        const QPointF tipPoint = base + n * (side * thickness * 1.9) + d * (thickness * 1.1);
        const QPointF mid = (base + tipPoint) / 2;
        // The lens shape bulges on both sides of the base-to-tip line by 32% of that line's
        // length.
        const QPointF across = QPointF(-(tipPoint - base).y(), (tipPoint - base).x()) * 0.32;
        QPainterPath leaf;
        leaf.moveTo(base);
        leaf.quadTo(mid + across, tipPoint);
        leaf.quadTo(mid - across, base);
        Fill(p, leaf, colors::kLeaf, std::max(0.25, thickness * 0.12));
    }
}

void Pentacle(QPainter& p, QPointF centre, double radius) {
    // The gradient centre is shifted up and left so the coin looks lit from that side.
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0, colors::kGoldLight);
    disc.setColorAt(1, colors::kGold.darker(115));
    const double outline = std::max(0.35, radius * 0.08);
    Ellipse(p, centre, radius, radius, disc, outline);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colors::kGoldDark, std::max(0.3, radius * 0.07)));
    p.drawEllipse(centre, radius * 0.8, radius * 0.8);
    QPainterPath pentagram;
    for (int i = 0; i <= 5; ++i) {
        // Stepping the vertex index by two modulo five visits the points in the order 0, 2, 4, 1,
        // 3 and back to 0, so each segment skips a vertex and the lines form the star; vertex 0 is
        // at the top.
        const double a = qDegreesToRadians(-90.0 + (i * 2 % 5) * 72.0);
        const QPointF pt(centre.x() + radius * 0.78 * std::cos(a),
                         centre.y() + radius * 0.78 * std::sin(a));
        if (i == 0)
            pentagram.moveTo(pt);
        else
            pentagram.lineTo(pt);
    }
    // Mitre joins keep the star's points sharp.
    p.setPen(QPen(colors::kInk, std::max(0.3, radius * 0.09), Qt::SolidLine, Qt::RoundCap,
                  Qt::MiterJoin));
    p.drawPath(pentagram);
    p.restore();
}

void Crown(QPainter& p, QPointF base, double width, double height, const QColor& metal) {
    const double w = width / 2, h = height;
    QPainterPath crown;
    crown.moveTo(base.x() - w, base.y());
    // Outer tips lean out to 1.05 half-widths, the middle tip is tallest at 1.1 heights, and the
    // two valleys dip to 0.45 heights.
    crown.lineTo(base.x() - w * 1.05, base.y() - h);
    crown.lineTo(base.x() - w * 0.5, base.y() - h * 0.45);
    crown.lineTo(base.x(), base.y() - h * 1.1);
    crown.lineTo(base.x() + w * 0.5, base.y() - h * 0.45);
    crown.lineTo(base.x() + w * 1.05, base.y() - h);
    crown.lineTo(base.x() + w, base.y());
    crown.closeSubpath();
    Fill(p, crown, Vertical(base.y() - h, base.y(), metal.lighter(130), metal.darker(110)),
         std::max(0.3, h * 0.1));
    const double ball = h * 0.16;
    // Balls sit on the three tips; a red jewel follows low on the band.
    Ellipse(p, QPointF(base.x() - w * 1.05, base.y() - h), ball, ball, metal, 0.25);
    Ellipse(p, QPointF(base.x(), base.y() - h * 1.1), ball, ball, metal, 0.25);
    Ellipse(p, QPointF(base.x() + w * 1.05, base.y() - h), ball, ball, metal, 0.25);
    Ellipse(p, QPointF(base.x(), base.y() - h * 0.28), ball * 0.9, ball * 0.9, colors::kRed, 0.2);
}

void Flower(QPainter& p, QPointF centre, double radius, const QColor& petals) {
    // Five overlapping petal circles start at the top and are spaced 72 degrees apart; the centre
    // disc drawn after them covers their inner edges.
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + i * 72.0);
        Ellipse(p, centre + QPointF(radius * 0.55 * std::cos(a), radius * 0.55 * std::sin(a)),
                radius * 0.45, radius * 0.45, petals, 0.25);
    }
    Ellipse(p, centre, radius * 0.3, radius * 0.3, QColor(240, 190, 40), 0);
}

void Head(QPainter& p, QPointF c, double r, const QColor& hair, Hair style, bool beard,
          const QColor& beardColor) {
    // Draw order sets layering: long hair and hood behind the face, then the face, then cap and
    // beard over it, then eyes and mouth on top.
    if (style == Hair::Long) {
        // Locks falling to the shoulders on either side, leaving the chin and neck clear.
        QPainterPath back;
        back.moveTo(c + QPointF(-r * 1.05, 0));
        back.quadTo(c + QPointF(-r * 1.35, r * 1.5), c + QPointF(-r * 1.05, r * 2.3));
        back.lineTo(c + QPointF(-r * 0.5, r * 2.0));
        back.quadTo(c + QPointF(-r * 0.6, r * 1.2), c + QPointF(-r * 0.3, r * 0.9));
        back.lineTo(c + QPointF(r * 0.3, r * 0.9));
        back.quadTo(c + QPointF(r * 0.6, r * 1.2), c + QPointF(r * 0.5, r * 2.0));
        back.lineTo(c + QPointF(r * 1.05, r * 2.3));
        back.quadTo(c + QPointF(r * 1.35, r * 1.5), c + QPointF(r * 1.05, 0));
        // The arc runs from the right side over the top to the left side, closing the hair outline
        // around the crown of the head.
        back.arcTo(QRectF(c.x() - r * 1.05, c.y() - r * 1.1, r * 2.1, r * 2.2), 0, 180);
        Fill(p, back, hair, std::max(0.25, r * 0.06));
    }
    if (style == Hair::Hooded) {
        QPainterPath hood;
        hood.addEllipse(c + QPointF(0, -r * 0.1), r * 1.35, r * 1.45);
        Fill(p, hood, hair, 0.5);
    }
    Ellipse(p, c, r, r * 1.08, colors::kSkin, std::max(0.3, r * 0.08));
    if (style == Hair::Short || style == Hair::Long) {
        QPainterPath cap;
        cap.moveTo(c + QPointF(-r * 1.02, r * 0.05));
        cap.quadTo(c + QPointF(-r * 1.1, -r * 1.3), c + QPointF(0, -r * 1.12));
        cap.quadTo(c + QPointF(r * 1.1, -r * 1.3), c + QPointF(r * 1.02, r * 0.05));
        // The cap's lower edge is a hairline curve at 0.55 radii above the centre, so the cap is a
        // crescent over the forehead.
        cap.quadTo(c + QPointF(r * 0.7, -r * 0.5), c + QPointF(0, -r * 0.55));
        cap.quadTo(c + QPointF(-r * 0.7, -r * 0.5), c + QPointF(-r * 1.02, r * 0.05));
        Fill(p, cap, hair, std::max(0.25, r * 0.06));
    }
    if (beard) {
        QPainterPath b;
        b.moveTo(c + QPointF(-r * 0.85, r * 0.15));
        b.quadTo(c + QPointF(-r * 0.8, r * 1.5), c + QPointF(0, r * 2.0));
        b.quadTo(c + QPointF(r * 0.8, r * 1.5), c + QPointF(r * 0.85, r * 0.15));
        b.quadTo(c + QPointF(r * 0.4, r * 0.75), c + QPointF(0, r * 0.5));
        b.quadTo(c + QPointF(-r * 0.4, r * 0.75), c + QPointF(-r * 0.85, r * 0.15));
        Fill(p, b, beardColor, std::max(0.25, r * 0.06));
    }
    const double eye = std::max(0.28, r * 0.1);
    Ellipse(p, c + QPointF(-r * 0.36, -r * 0.05), eye, eye, colors::kInk, 0);
    Ellipse(p, c + QPointF(r * 0.36, -r * 0.05), eye, eye, colors::kInk, 0);
    // The mouth line is drawn only without a beard, which would cover that area.
    if (!beard)
        Line(p, c + QPointF(-r * 0.22, r * 0.48), c + QPointF(r * 0.22, r * 0.48),
             colors::kSkinShade.darker(140), std::max(0.25, r * 0.08));
}

void HandAt(QPainter& p, QPointF centre, double radius) {
    Ellipse(p, centre, radius, radius * 0.85, colors::kSkin, std::max(0.25, radius * 0.2));
}

// Strokes the joints twice, first in ink wider by the larger of 0.5 and a quarter of the width,
// then in colour, which leaves an outline around a round-capped limb.
void Limb(QPainter& p, std::initializer_list<QPointF> joints, double width, const QColor& color) {
    const QPainterPath path = Polygon(joints, false);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colors::kInk, width + std::max(0.5, width * 0.25), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void DrawPerson(QPainter& p, const Person& who) {
    const double r = who.r;
    const QPointF c = who.head;
    // Body points are given in head radii relative to the head centre, and the hands in the same
    // units; with r = 4, legs run from 20 to 38 units below the head centre.
    auto at = [&](double x, double y) { return c + QPointF(x * r, y * r); };
    // A fully transparent clothes colour means unclothed, and skin is used for limbs and torso.
    const bool clothed = who.clothes.alpha() > 0;
    const QColor legs = clothed && !who.dress ? who.clothes.darker(120) : colors::kSkin;
    const double shoulder = who.dress ? 1.3 : 1.5;
    const double hip = who.dress ? 1.45 : 1.25;
    // Legs and arms are drawn before the torso so it covers their upper ends; hands are drawn over
    // the arms.
    Limb(p, {at(-0.65, 5.0), at(-0.8, 9.5)}, r * 1.05, legs);
    Limb(p, {at(0.65, 5.0), at(0.8, 9.5)}, r * 1.05, legs);
    Limb(p, {at(-shoulder + 0.2, 1.8), at(-1.9, 3.8), c + who.leftHand * r}, r * 0.8,
         clothed ? who.clothes : colors::kSkin);
    Limb(p, {at(shoulder - 0.2, 1.8), at(1.9, 3.8), c + who.rightHand * r}, r * 0.8,
         clothed ? who.clothes : colors::kSkin);
    HandAt(p, c + who.leftHand * r, r * 0.42);
    HandAt(p, c + who.rightHand * r, r * 0.42);
    QPainterPath torso = Polygon({at(-shoulder, 1.35), at(shoulder, 1.35), at(1.05, 4.3),
                                  at(hip, 5.4), at(-hip, 5.4), at(-1.05, 4.3)});
    // A dress narrows the shoulders and flares the torso to 2.1 radii wide at 8.2 radii down,
    // covering most of the legs.
    if (who.dress)
        torso = Polygon({at(-shoulder, 1.35), at(shoulder, 1.35), at(1.0, 4.0), at(2.1, 8.2),
                         at(-2.1, 8.2), at(-1.0, 4.0)});
    Fill(p, torso, clothed ? who.clothes : colors::kSkin, std::max(0.3, r * 0.09));
    // The neck is drawn after the torso and before the head so it bridges them.
    Limb(p, {at(0, 0.8), at(0, 1.4)}, r * 0.55);
    Head(p, c, r, who.hair, who.hairStyle);
    if (who.horns) {
        Limb(p, {at(-0.5, -0.85), at(-0.8, -1.5)}, r * 0.22, colors::kWhiteRobe);
        Limb(p, {at(0.5, -0.85), at(0.8, -1.5)}, r * 0.22, colors::kWhiteRobe);
    }
}

void HandFromCloud(QPainter& p, QPointF cloudCentre, QPointF handCentre, double size) {
    // The arm is outlined by an ink line with a skin line over it, and the cloud is drawn last so
    // it covers the arm's start.
    Line(p, cloudCentre, handCentre, colors::kInk, size * 0.55);
    Line(p, cloudCentre, handCentre, colors::kSkin, size * 0.42);
    HandAt(p, handCentre, size * 0.42);
    Cloud(p, cloudCentre, size * 2.2, size * 1.2, QColor(214, 218, 230));
}

}  // namespace sefirune::art
