#pragma once
// The suite's pictures, compiled into the program as resources. This is the one place that knows
// which picture stands at which 1-based position of the card and stone lists, and where the
// interface pictures are. Pixmaps, cursors and icons need a QGuiApplication; the resource paths
// and keys do not.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

namespace sefirune::app {

// The ordered picture lists of the readings: the path cards, the cards of the first and of the
// second sphere (the same eleven pictures both) and the rune stones.
enum class PictureList { PathsCard, SephirothsOneCard, SephirothsTwoCard, Stone };

int PictureCount(PictureList list);  // 12, 11, 11, 12
// The key stored with the picture at a 1-based position; empty outside 1..PictureCount.
QString PictureKey(PictureList list, int position);
// The picture's resource path (":/..."); empty outside 1..PictureCount.
QString PictureResource(PictureList list, int position);
// What the picture shows, as a screen reader describes it: the card's own name ("Seven of
// Cups", not its group's) or the stone's; empty outside 1..PictureCount.
QString PictureName(PictureList list, int position);
// The picture itself, decoded for the caller alone (nothing keeps a copy once the caller lets
// it go); a null pixmap outside 1..PictureCount. Above a device pixel ratio of 1 (pass the one of
// the widget that shows it) it is the twin drawn at twice the size, its device pixel ratio 2, so
// it keeps its logical size and stays sharp.
QPixmap Picture(PictureList list, int position, qreal devicePixelRatio = 1);

// The interface pictures.
enum class UiPicture {
    PointingHand,     // 32 x 32, the hint picture and the spheres' pointer
    ArrowUp,          // 20 x 20, collapses a panel
    ArrowDown,        // 20 x 20, expands a panel
    Icon32,           // the application icon, 32 x 32 (About window, window icons)
    Icon48,           // 48 x 48
    Icon256,          // 256 x 256 (desktop)
    StartBackground,  // 900 x 600, backdrop of the start panel
    StartTree,        // 240 x 330, the Tree of Life drawn for the start panel
    StartPicture6,    // 200 x 80, the maker's badge (Picture6)
    AstrologyEmblem,  // 48 x 48 each, beside the four readings' buttons
    NumerologyEmblem,
    TarotEmblem,
    RunesEmblem,
};
QString UiPictureResource(UiPicture picture);
// Above a device pixel ratio of 1, the twin drawn at twice the size, as Picture does; the
// application icon's sizes have none and come as they are.
QPixmap UiPixmap(UiPicture picture, qreal devicePixelRatio = 1);
// The same as an image; unlike a pixmap, it may be decoded on any thread.
QImage UiImage(UiPicture picture, qreal devicePixelRatio = 1);
// The picture's logical size, read from its header without decoding it.
QSize UiPictureSize(UiPicture picture);

// The pointing hand as the mouse pointer, its hot spot at the tip of the index finger.
QPoint PointingHandHotSpot();
// The pointing hand, decoded once for the whole program (once for each of its two sizes): the
// pointer over every link and caption, and the Tree of Life's hint picture. The pointer is
// made for the application's largest device pixel ratio.
QPixmap PointingHandPixmap(qreal devicePixelRatio = 1);
QCursor PointingHandCursor();

// The application icon in all its sizes, each decoded only when first asked for, and the
// scalable drawing of it.
QIcon ApplicationIcon();
QString ApplicationIconSvgResource();

}  // namespace sefirune::app
