#include "app/pictures/pictures.h"

#include <string_view>

#include "app/pictures/picture_files.h"
#include "platform/qtcore/text.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

// The resources live in this static library; nothing in an executable refers to their
// registration code, so the linker would drop it unless it is called explicitly.
static bool RegisterPictureResources() {
    Q_INIT_RESOURCE(pictures);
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

QString Resource(const QString& file) {
    return QStringLiteral(":/") + file;
}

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
    const auto index = static_cast<std::size_t>(position - 1);
    switch (list) {
        case PictureList::PathsCard:
            return Resource(files::PathCardFile(tarot::kPathCardPictureKeys[index]));
        case PictureList::SephirothsOneCard:
        case PictureList::SephirothsTwoCard:
            return Resource(files::SephirahCardFile(tarot::kSephirahPictureCards[index]));
        case PictureList::Stone:
            return Resource(files::RuneStoneFile(runes::kRuneStones[index].Name));
    }
    return {};
}

QPixmap Picture(PictureList list, int position) {
    const QString resource = PictureResource(list, position);
    return resource.isEmpty() ? QPixmap() : QPixmap(resource);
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

QPixmap UiPixmap(UiPicture picture) {
    const QString resource = UiPictureResource(picture);
    return resource.isEmpty() ? QPixmap() : QPixmap(resource);
}

QPoint PointingHandHotSpot() {
    return {files::kPointingHandHotSpotX, files::kPointingHandHotSpotY};
}

QCursor PointingHandCursor() {
    const QPoint hotSpot = PointingHandHotSpot();
    return QCursor(UiPixmap(UiPicture::PointingHand), hotSpot.x(), hotSpot.y());
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const UiPicture size : {UiPicture::Icon32, UiPicture::Icon48, UiPicture::Icon256})
        icon.addFile(UiPictureResource(size));
    return icon;
}

QString ApplicationIconSvgResource() {
    EnsureResources();
    return Resource(QString::fromLatin1(files::kIconSvg));
}

}  // namespace sefirune::app
