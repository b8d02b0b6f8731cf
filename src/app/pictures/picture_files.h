#pragma once
// Where every picture lives, relative to the data folder and to the resource root ":/". The
// picture library loads from these paths and the artwork generator (tools/art) writes to them,
// so the two can never disagree about a file name.
#include <QString>
#include <string_view>

namespace sefirune::app::picture_files {

// A name as a file name: lower case, words joined by '-' ("The Chariot" -> "the-chariot").
inline QString Slug(std::string_view name) {
    QString slug;
    for (const char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            slug += QChar(c);
        } else if (c >= 'A' && c <= 'Z') {
            slug += QChar(c - 'A' + 'a');
        } else if (!slug.isEmpty() && !slug.endsWith(u'-')) {
            slug += u'-';
        }
    }
    while (slug.endsWith(u'-')) slug.chop(1);
    return slug;
}

// Every picture but the application icon's sizes has a twin drawn at twice its size for dense
// screens, beside it as "name@2x.ext", the name Qt's own icon loading looks for.
inline constexpr int kHighDensityScale = 2;
inline QString HighDensityFile(const QString& file) {
    const qsizetype dot = file.lastIndexOf(u'.');
    const qsizetype slash = file.lastIndexOf(u'/');
    const qsizetype end = dot > slash ? dot : file.size();
    return file.left(end) + QStringLiteral("@%1x").arg(kHighDensityScale) + file.mid(end);
}

// The card and stone pictures, named after what they show.
inline QString PathCardFile(std::string_view cardName) {
    return QStringLiteral("cards/paths/") + Slug(cardName) + QStringLiteral(".jpg");
}
inline QString SephirahCardFile(std::string_view cardName) {
    return QStringLiteral("cards/sephiroth/") + Slug(cardName) + QStringLiteral(".jpg");
}
inline QString RuneStoneFile(std::string_view runeName) {
    return QStringLiteral("runes/") + Slug(runeName) + QStringLiteral(".jpg");
}

// The interface pictures.
inline constexpr char kPointingHand[] = "ui/pointing-hand.png";
// The pixel of the pointing hand that is the tip of its index finger: the cursor's hot spot.
inline constexpr int kPointingHandHotSpotX = 13;
inline constexpr int kPointingHandHotSpotY = 1;
inline constexpr char kArrowUp[] = "ui/arrow-up.png";
inline constexpr char kArrowDown[] = "ui/arrow-down.png";
inline constexpr char kIcon32[] = "ui/icon-32.png";
inline constexpr char kIcon48[] = "ui/icon-48.png";
inline constexpr char kIcon256[] = "ui/icon-256.png";
// The icon sizes the program does not load itself, drawn for the desktop's icon theme alone.
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 64, 128};
inline QString IconFile(int size) {
    return QStringLiteral("ui/icon-%1.png").arg(size);
}
inline constexpr char kIconSvg[] = "ui/zorvane-sefirune.svg";
inline constexpr char kStartBackground[] = "ui/start-background.jpg";
inline constexpr char kStartTree[] = "ui/start-tree.png";
inline constexpr char kStartPicture6[] = "ui/start-harlowen.png";
inline constexpr char kReadingAstrology[] = "ui/reading-astrology.png";
inline constexpr char kReadingNumerology[] = "ui/reading-numerology.png";
inline constexpr char kReadingTarot[] = "ui/reading-tarot.png";
inline constexpr char kReadingRunes[] = "ui/reading-runes.png";

}  // namespace sefirune::app::picture_files
