// The frame every card shares: a deep blue edge, a gold border, a parchment face with the
// numeral (or suit mark) above the scene and the title below it.
#include <QRadialGradient>

#include "art.h"
#include "paint.h"

namespace sefirune::art {

namespace {

// (114 - 96) / 2 gives 9 logical pixels on each side of the scene window. kSceneTop 21 leaves the
// numeral row above it, centred at 12.5. The window ends at 121, and the title is centred at
// 133.5, in the 29 pixels between the window and the card's bottom edge at 150.
constexpr int kSceneLeft = (kCardWidth - kSceneWidth) / 2;
constexpr int kSceneTop = 21;
constexpr double kTitleMiddle = 133.5;
constexpr double kNumeralMiddle = 12.5;

// A function-local static, so the font file is read on the first call and the same face serves
// every card after it.
const Typeface& TitleFace() {
    static const Typeface face(FontFile(QStringLiteral("DejaVuSerifCondensed-Bold.ttf")), 11);
    return face;
}

const Typeface& NumeralFace() {
    static const Typeface face(FontFile(QStringLiteral("DejaVuSerif-Bold.ttf")), 10);
    return face;
}

// Draws into the 14 by 14 tile that RenderCard supersamples, with centre (7, 7). Every offset
// stays within about 6 pixels of the centre, so each shape fits the tile. Suit::None draws nothing
// and leaves the tile empty.
void SuitMark(QPainter& p, Suit suit, QPointF centre) {
    switch (suit) {
        case Suit::Cups:
            Cup(p, centre + QPointF(0, 5.5), 11);
            break;
        case Suit::Swords:
            Sword(p, centre + QPointF(0, -5.5), centre + QPointF(0, 5.5), 2.2);
            break;
        case Suit::Wands:
            Wand(p, centre + QPointF(-1.8, 6), centre + QPointF(1.8, -6), 2.2, 3);
            break;
        case Suit::Pentacles:
            Pentacle(p, centre, 5);
            break;
        case Suit::None:
            break;
    }
}

// The four corners lie `size` away from the centre along each axis, so a diamond of size 2.2 is
// 4.4 pixels across.
void Diamond(QPainter& p, QPointF centre, double size) {
    Fill(p,
         Polygon({centre + QPointF(0, -size), centre + QPointF(size, 0), centre + QPointF(0, size),
                  centre + QPointF(-size, 0)}),
         colors::kGold, 0.5, colors::kGoldDark);
}

}  // namespace

// The image is in device pixels, for example 228 x 300 at ratio 2. The painter's scale lets every
// later coordinate be a logical card pixel. The night fill, the gold rectangle inset by 2 and the
// parchment inset by 4 leave a 2-pixel dark edge and a 2-pixel gold band.
QImage RenderCard(const QString& title, const CardArt& art, int ratio) {
    QImage card(kCardWidth * ratio, kCardHeight * ratio, QImage::Format_RGB32);
    card.fill(colors::kNight);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);

    // Gold border and parchment face.
    QLinearGradient gold(0, 0, kCardWidth, kCardHeight);
    gold.setColorAt(0, colors::kGoldLight);
    gold.setColorAt(0.5, colors::kGold);
    gold.setColorAt(1, colors::kGoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(2, 2, kCardWidth - 4, kCardHeight - 4), 6, 6);
    QRadialGradient face(QPointF(kCardWidth * 0.4, kCardHeight * 0.35), kCardHeight * 0.8);
    face.setColorAt(0, colors::kParchment.lighter(104));
    face.setColorAt(1, colors::kParchmentShade);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(4, 4, kCardWidth - 8, kCardHeight - 8), 4.5, 4.5);

    // The scene in its window.
    QImage scene = Supersampled(kSceneWidth, kSceneHeight, 4, ratio, art.scene);
    scene.setDevicePixelRatio(ratio);  // placed by its logical size
    p.drawImage(kSceneLeft, kSceneTop, scene);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colors::kGoldDark, 1));
    // A 1-pixel pen on half-pixel coordinates covers exactly one pixel row. So the dark line hugs
    // the scene, and the gold line sits one pixel further out.
    p.drawRect(QRectF(kSceneLeft - 0.5, kSceneTop - 0.5, kSceneWidth + 1, kSceneHeight + 1));
    p.setPen(QPen(colors::kGold, 1));
    p.drawRect(QRectF(kSceneLeft - 1.5, kSceneTop - 1.5, kSceneWidth + 3, kSceneHeight + 3));

    // Above the scene: the numeral between two diamonds, or the suit's mark.
    const double centreX = kCardWidth / 2.0;
    // Only an empty numeral chooses the suit mark; the suit field is not consulted when a numeral
    // is present.
    if (!art.numeral.isEmpty()) {
        NumeralFace().drawCentred(p, centreX, kNumeralMiddle, art.numeral, colors::kDeepRed);
        // The diamonds sit 7 pixels beyond each end of the text, so they follow its width. A
        // numeral 20 pixels wide puts them at the centre ±17.
        const double half = NumeralFace().width(art.numeral) / 2;
        Diamond(p, QPointF(centreX - half - 7, kNumeralMiddle), 2.2);
        Diamond(p, QPointF(centreX + half + 7, kNumeralMiddle), 2.2);
    } else {
        // The tile's centre (7, 7) lands on (57, 12.5). The diamonds at ±14 stand 7 pixels past
        // the tile's edges, the same gap the numeral branch leaves.
        QImage mark = Supersampled(14, 14, 4, ratio,
                                   [&](QPainter& m) { SuitMark(m, art.suit, QPointF(7, 7)); });
        mark.setDevicePixelRatio(ratio);
        p.drawImage(QPointF(centreX - 7, kNumeralMiddle - 7), mark);
        Diamond(p, QPointF(centreX - 14, kNumeralMiddle), 2.2);
        Diamond(p, QPointF(centreX + 14, kNumeralMiddle), 2.2);
    }

    // Below the scene: the title.
    TitleFace().drawCentred(p, centreX, kTitleMiddle, title, colors::kNight);
    return card;
}

}  // namespace sefirune::art
