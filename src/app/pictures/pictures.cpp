#include "app/pictures/pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <string_view>

#include "app/pictures/picture_files.h"
#include "platform/qtcore/text.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

// The resources live in this static library; nothing in an executable refers to their
// registration code, so the linker would drop it unless it is called explicitly.
static bool RegisterPictureResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures2x);
    return true;
}

namespace sefirune::app {

namespace {

namespace files = picture_files;

void EnsureResources() {
    static const bool registered = RegisterPictureResources();
    (void)registered;
}

bool InRange(PictureList list, int position) {
    return position >= 1 && position <= PictureCount(list);
}

// What the picture at a position (in range) shows, which also names its file: the path card, a
// card of the sphere's group, the rune.
std::string_view Shown(PictureList list, int position) {
    const auto index = static_cast<std::size_t>(position - 1);
    switch (list) {
        case PictureList::PathsCard:
            return tarot::kPathCardPictureKeys[index];
        case PictureList::SephirothsOneCard:
        case PictureList::SephirothsTwoCard:
            return tarot::kSephirahPictureCards[index];
        case PictureList::Stone:
            return runes::kRuneStones[index].Name;
    }
    return {};
}

QString Resource(const QString& file) {
    return QStringLiteral(":/") + file;
}

// Decodes a picture for the one control that shows it. QPixmap(fileName) would also keep a
// copy in the process-wide pixmap cache, where it would outlive its window.
QImage DecodedImage(const QString& resource, int quality = -1) {
    if (resource.isEmpty()) return {};
    QImageReader reader(resource);
    reader.setQuality(quality);
    return reader.read();
}

QPixmap Decoded(const QString& resource, int quality = -1) {
    return QPixmap::fromImage(DecodedImage(resource, quality));
}

// On a dense screen, the twin drawn at twice the size, marked so that it shows at the logical
// size of the picture. At a ratio of 1 the picture is read exactly as it always was: its twin is
// not so much as looked for, as the start panel decodes its pictures at every start.
QImage DecodedForRatio(const QString& resource, qreal devicePixelRatio, int quality = -1) {
    if (devicePixelRatio <= 1 || resource.isEmpty()) return DecodedImage(resource, quality);
    QImage twin = DecodedImage(files::HighDensityFile(resource), quality);
    if (twin.isNull()) return DecodedImage(resource, quality);
    twin.setDevicePixelRatio(files::kHighDensityScale);
    return twin;
}

// Below 50 the JPEG reader takes its fast path (a faster inverse transform, plain chroma
// upsampling). The start panel's backdrop is stretched and smoothed over the panel, under
// which the differences vanish; it is decoded on every start.
constexpr int kFastJpegQuality = 49;

// Holds a cursor for the application's lifetime.
class CursorKeeper final : public QObject {
  public:
    explicit CursorKeeper(const QCursor& made) : QObject(qApp), cursor(made) {}
    const QCursor cursor;
};

// The application icon's pictures, each decoded the first time a size it serves is asked for.
// The window system may ask for one size (a title bar), or none at all; the desktop takes the
// large sizes from the installed icon theme.
class PictureIconEngine final : public QIconEngine {
  public:
    struct Picture {
        QSize size;
        QString resource;
        QIcon decoded;  // null until first asked for
    };

    explicit PictureIconEngine(QList<Picture> pictures) : pictures_(std::move(pictures)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(size).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        IconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = PictureFor(size).size;
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (const Picture& picture : pictures_) sizes << picture.size;
        return sizes;
    }
    QIconEngine* clone() const override { return new PictureIconEngine(pictures_); }
    QString key() const override { return QStringLiteral("PictureIconEngine"); }
    bool isNull() override { return pictures_.isEmpty(); }

  private:
    // The smallest picture at least as large as the size asked for, else the largest.
    Picture& PictureFor(const QSize& size) {
        Picture* best = &pictures_.last();
        for (Picture& picture : pictures_) {
            if (picture.size.width() >= size.width() && picture.size.height() >= size.height() &&
                picture.size.width() < best->size.width()) {
                best = &picture;
            }
        }
        return *best;
    }
    const QIcon& IconFor(const QSize& size) {
        Picture& picture = PictureFor(size);
        if (picture.decoded.isNull()) picture.decoded.addPixmap(Decoded(picture.resource));
        return picture.decoded;
    }

    QList<Picture> pictures_;  // from the smallest to the largest
};

}  // namespace

int PictureCount(PictureList list) {
    switch (list) {
        case PictureList::PathsCard:
            return static_cast<int>(tarot::kPathCardPictureKeys.size());
        case PictureList::SephirothsOneCard:
        case PictureList::SephirothsTwoCard:
            return static_cast<int>(tarot::kSephirahPictureKeys.size());
        case PictureList::Stone:
            return static_cast<int>(runes::kRuneStones.size());
    }
    return 0;
}

QString PictureKey(PictureList list, int position) {
    if (!InRange(list, position)) return {};
    const auto index = static_cast<std::size_t>(position - 1);
    switch (list) {
        case PictureList::PathsCard:
            return ToQString(tarot::kPathCardPictureKeys[index]);
        case PictureList::SephirothsOneCard:
        case PictureList::SephirothsTwoCard:
            return ToQString(tarot::kSephirahPictureKeys[index]);
        case PictureList::Stone:
            return ToQString(runes::kRuneStones[index].PictureKey);
    }
    return {};
}

QString PictureResource(PictureList list, int position) {
    if (!InRange(list, position)) return {};
    EnsureResources();
    const std::string_view shown = Shown(list, position);
    switch (list) {
        case PictureList::PathsCard:
            return Resource(files::PathCardFile(shown));
        case PictureList::SephirothsOneCard:
        case PictureList::SephirothsTwoCard:
            return Resource(files::SephirahCardFile(shown));
        case PictureList::Stone:
            return Resource(files::RuneStoneFile(shown));
    }
    return {};
}

QString PictureName(PictureList list, int position) {
    if (!InRange(list, position)) return {};
    return ToQString(Shown(list, position));
}

QPixmap Picture(PictureList list, int position, qreal devicePixelRatio) {
    return QPixmap::fromImage(DecodedForRatio(PictureResource(list, position), devicePixelRatio));
}

QString UiPictureResource(UiPicture picture) {
    EnsureResources();
    const char* file = nullptr;
    switch (picture) {
        case UiPicture::PointingHand:
            file = files::kPointingHand;
            break;
        case UiPicture::ArrowUp:
            file = files::kArrowUp;
            break;
        case UiPicture::ArrowDown:
            file = files::kArrowDown;
            break;
        case UiPicture::Icon32:
            file = files::kIcon32;
            break;
        case UiPicture::Icon48:
            file = files::kIcon48;
            break;
        case UiPicture::Icon256:
            file = files::kIcon256;
            break;
        case UiPicture::StartBackground:
            file = files::kStartBackground;
            break;
        case UiPicture::StartTree:
            file = files::kStartTree;
            break;
        case UiPicture::StartPicture6:
            file = files::kStartPicture6;
            break;
        case UiPicture::AstrologyEmblem:
            file = files::kReadingAstrology;
            break;
        case UiPicture::NumerologyEmblem:
            file = files::kReadingNumerology;
            break;
        case UiPicture::TarotEmblem:
            file = files::kReadingTarot;
            break;
        case UiPicture::RunesEmblem:
            file = files::kReadingRunes;
            break;
    }
    return file ? Resource(QString::fromLatin1(file)) : QString();
}

QImage UiImage(UiPicture picture, qreal devicePixelRatio) {
    const bool iconSize = picture == UiPicture::Icon32 || picture == UiPicture::Icon48 ||
                          picture == UiPicture::Icon256;
    return DecodedForRatio(UiPictureResource(picture), iconSize ? 1 : devicePixelRatio,
                           picture == UiPicture::StartBackground ? kFastJpegQuality : -1);
}

QPixmap UiPixmap(UiPicture picture, qreal devicePixelRatio) {
    return QPixmap::fromImage(UiImage(picture, devicePixelRatio));
}

QSize UiPictureSize(UiPicture picture) {
    return QImageReader(UiPictureResource(picture)).size();
}

QPoint PointingHandHotSpot() {
    return {files::kPointingHandHotSpotX, files::kPointingHandHotSpotY};
}

QPixmap PointingHandPixmap(qreal devicePixelRatio) {
    // The pixmap cache keeps it once decoded.
    const QString resource = UiPictureResource(UiPicture::PointingHand);
    if (devicePixelRatio <= 1) return QPixmap(resource);
    QPixmap twin(files::HighDensityFile(resource));
    twin.setDevicePixelRatio(files::kHighDensityScale);
    return twin;
}

QCursor PointingHandCursor() {
    // Made once: a cursor made from a picture works out its masks from the picture's pixels.
    // It lives as long as the application, and goes with it.
    static QPointer<CursorKeeper> keeper;
    if (!keeper) {
        const QPoint hotSpot = PointingHandHotSpot();
        // The hot spot is in logical pixels, whichever size of the hand is shown.
        keeper = new CursorKeeper(
            QCursor(PointingHandPixmap(qApp->devicePixelRatio()), hotSpot.x(), hotSpot.y()));
    }
    return keeper->cursor;
}

QIcon ApplicationIcon() {
    QList<PictureIconEngine::Picture> pictures;
    for (const UiPicture size : {UiPicture::Icon32, UiPicture::Icon48, UiPicture::Icon256}) {
        pictures.append({UiPictureSize(size), UiPictureResource(size), {}});
    }
    return QIcon(new PictureIconEngine(std::move(pictures)));
}

QString ApplicationIconSvgResource() {
    EnsureResources();
    return Resource(QString::fromLatin1(files::kIconSvg));
}

}  // namespace sefirune::app
