#pragma once
// The drawing kit shared by every picture: the suite's palette, its two typefaces, a repeatable
// random source, and the small motifs (cups, swords, stars, clouds, figures' parts) the card
// scenes are built from. Motif sizes are in the caller's logical units.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace sefirune::art {

namespace colors {
// The suite's own colours: the Tree diagram's background and highlight.
inline const QColor kNight{0, 0, 64};
inline const QColor kHighlight{236, 28, 210};

inline const QColor kInk{38, 28, 34};
inline const QColor kParchment{244, 232, 200};
inline const QColor kParchmentShade{222, 203, 158};
inline const QColor kGold{226, 182, 62};
inline const QColor kGoldLight{250, 226, 140};
inline const QColor kGoldDark{150, 108, 30};
inline const QColor kSilver{200, 206, 214};
inline const QColor kSkin{242, 204, 168};
inline const QColor kSkinShade{214, 166, 128};
inline const QColor kWhiteRobe{246, 244, 236};
inline const QColor kRed{186, 40, 42};
inline const QColor kDeepRed{130, 24, 30};
inline const QColor kOrange{232, 132, 46};
inline const QColor kYellowSky{247, 214, 112};
inline const QColor kGrass{112, 164, 78};
inline const QColor kDarkGrass{70, 120, 56};
inline const QColor kWater{82, 146, 208};
inline const QColor kWaterLight{170, 212, 242};
inline const QColor kMountain{120, 134, 184};
inline const QColor kStone{156, 156, 162};
inline const QColor kStoneDark{104, 104, 112};
inline const QColor kBrown{128, 84, 44};
inline const QColor kLeaf{74, 150, 62};
}  // namespace colors

// A repeatable pseudo-random source (splitmix64), so every run paints the same pixels.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();  // [0, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }

  private:
    std::uint64_t state_;
};

// A typeface read straight from its font file, so the text never depends on the machine's font
// configuration.
class Typeface {
  public:
    Typeface() = default;
    Typeface(const QString& fontFile, double pixelSize);
    bool isValid() const { return raw_.isValid(); }
    double width(const QString& text) const;
    double capHeight() const { return raw_.capHeight(); }
    // Draws text with its baseline starting at origin. Under a painter that scales up, the text is
    // set at the larger size, hinted for the pixels it lands on, rather than stretched.
    void draw(QPainter& painter, QPointF origin, const QString& text, const QColor& color) const;
    // Draws text centred horizontally on centreX, capitals centred vertically on middleY.
    void drawCentred(QPainter& painter, double centreX, double middleY, const QString& text,
                     const QColor& color) const;

  private:
    QRawFont raw_;
    QString file_;
};

// The font files the pictures use; empty when the folder lacks them.
QString FontFile(const QString& fileName);
void SetFontFolder(const QString& folder);

// Renders a scene drawn in a logical width x height at `scale` times the size and scales it down,
// which gives the soft, even edges a small picture needs. The result has `ratio` pixels to each
// logical unit: the same scene, drawn again for a denser screen.
QImage Supersampled(int width, int height, int scale, int ratio,
                    const std::function<void(QPainter&)>& draw,
                    QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Paths and fills.
QPainterPath Polygon(std::initializer_list<QPointF> points, bool closed = true);
QPainterPath Smooth(std::initializer_list<QPointF> points, bool closed = true);
void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline = 0.7,
          const QColor& ink = colors::kInk);
void Ellipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& brush,
             double outline = 0.7);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& color, double width,
          Qt::PenCapStyle cap = Qt::RoundCap);
QLinearGradient Vertical(double top, double bottom, const QColor& upper, const QColor& lower);
QColor Mix(const QColor& a, const QColor& b, double t);

// Landscape.
void Sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& horizon);
void Ground(QPainter& p, const QRectF& area, double horizon, const QColor& near, const QColor& far);
void Mountains(QPainter& p, double baseY, std::initializer_list<QPointF> peaks,
               const QColor& color);
void Water(QPainter& p, const QRectF& area, const QColor& color);
void Cloud(QPainter& p, QPointF centre, double width, double height, const QColor& color);
void Tower(QPainter& p, double left, double baseY, double width, double height,
           const QColor& color);
void Tree(QPainter& p, QPointF foot, double height, const QColor& leaves);

// Heavens.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points,
                      double rotationDegrees = -90);
void Star(QPainter& p, QPointF centre, double outer, double inner, int points, const QColor& color,
          double outline = 0.5);
void Sun(QPainter& p, QPointF centre, double radius, int rays, bool face);
void MoonWithFace(QPainter& p, QPointF centre, double radius);

// Suit symbols and regalia; `height` is the symbol's full height.
void Cup(QPainter& p, QPointF footCentre, double height, const QColor& metal = colors::kGold);
void Sword(QPainter& p, QPointF tip, QPointF pommel, double width);
void Wand(QPainter& p, QPointF foot, QPointF top, double thickness, int leaves);
void Pentacle(QPainter& p, QPointF centre, double radius);
void Crown(QPainter& p, QPointF baseCentre, double width, double height,
           const QColor& metal = colors::kGold);
void Flower(QPainter& p, QPointF centre, double radius, const QColor& petals);

// People: a head with hair (and optionally a beard) facing the viewer.
enum class Hair { Short, Long, Bald, Hooded };
void Head(QPainter& p, QPointF centre, double radius, const QColor& hair, Hair style,
          bool beard = false, const QColor& beardColor = colors::kWhiteRobe);
void HandAt(QPainter& p, QPointF centre, double radius);
// An outlined stroke through the joints: an arm, a leg, a sleeve.
void Limb(QPainter& p, std::initializer_list<QPointF> joints, double width,
          const QColor& color = colors::kSkin);

// A standing person facing the viewer, about ten head radii tall. Hands are given in head
// radii from the head's centre; a transparent `clothes` leaves the figure bare.
struct Person {
    QPointF head;
    double r = 4;
    QColor hair = colors::kBrown;
    Hair hairStyle = Hair::Short;
    QColor clothes = Qt::transparent;
    bool dress = false;
    QPointF leftHand{-2.0, 5.6};
    QPointF rightHand{2.0, 5.6};
    bool horns = false;
};
void DrawPerson(QPainter& p, const Person& person);
// A hand reaching out of a cloud: the cloud sits at cloudCentre, the hand ends at handCentre.
void HandFromCloud(QPainter& p, QPointF cloudCentre, QPointF handCentre, double size);

}  // namespace sefirune::art
