// The pictures shipped as resources: every list has its length, every picture loads through Qt
// from the static library as an image of the right format and size, the stored keys are the
// core's, and the interface pictures are what the windows expect. Every picture but the icon's
// sizes has a twin drawn at twice its size, which dense screens get in its place.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QXmlStreamReader>
#include <string_view>
#include <vector>

#include "app/pictures/picture_files.h"
#include "app/pictures/pictures.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

namespace {

using sefirune::app::PictureList;
using sefirune::app::UiPicture;
namespace app = sefirune::app;

// One picture list as the tests walk it: a name for failure messages, the list, how many positions
// it has (numbered from 1) and the size in pixels of each of its 1x pictures.
struct ListCase {
    const char* name;
    PictureList list;
    int count;
    QSize size;
};

// The card lists share one size and the stones have their own, 113 by 151; both Sephiroth lists
// have 11 positions, so the 1-to-11 loop in the Sephiroth test covers each of them whole.
const ListCase kLists[] = {
    {"PathsCard", PictureList::PathsCard, 12, QSize(114, 150)},
    {"SephirothsOneCard", PictureList::SephirothsOneCard, 11, QSize(114, 150)},
    {"SephirothsTwoCard", PictureList::SephirothsTwoCard, 11, QSize(114, 150)},
    {"Stone", PictureList::Stone, 12, QSize(113, 151)},
};

// Passes the length along with the data, so a view need not end in a zero byte; used to compare
// the core's key tables with the QString keys the application gives.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The format is the one the reader finds in the file's content, not its name, and is written
// whatever happens; a file that cannot be read gives a null image, which callers check.
QImage ReadImage(const QString& resource, QByteArray* format) {
    QImageReader reader(resource);
    *format = reader.format();
    return reader.read();
}

// A drawn picture has many colours; a blank or flat placeholder has a handful.
int DistinctColours(const QImage& image) {
    // Visits every pixel, so the cost grows with the picture's area; the list test asks for more
    // than 400 colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// The interface pictures that have a twin: all but the application icon's sizes.
const struct {
    const char* name;
    UiPicture picture;
    // The size in logical pixels, which is also the 1x file's size in pixels; the twin's is twice
    // each side.
    QSize size;
} kUiPicturesWithTwins[] = {
    {"PointingHand", UiPicture::PointingHand, QSize(32, 32)},
    {"ArrowUp", UiPicture::ArrowUp, QSize(20, 20)},
    {"ArrowDown", UiPicture::ArrowDown, QSize(20, 20)},
    {"StartBackground", UiPicture::StartBackground, QSize(900, 600)},
    {"StartTree", UiPicture::StartTree, QSize(240, 330)},
    {"StartPicture6", UiPicture::StartPicture6, QSize(200, 80)},
    {"AstrologyEmblem", UiPicture::AstrologyEmblem, QSize(48, 48)},
    {"NumerologyEmblem", UiPicture::NumerologyEmblem, QSize(48, 48)},
    {"TarotEmblem", UiPicture::TarotEmblem, QSize(48, 48)},
    {"RunesEmblem", UiPicture::RunesEmblem, QSize(48, 48)},
};

// List pictures and interface pictures put into one shape, so both twin tests run over the same
// set.
struct Twin {
    QString name;
    QString resource;  // the 1x picture
    QSize size;        // its size, in logical pixels
};

// Every picture the program loads at a device pixel ratio: the lists' and the interface's.
std::vector<Twin> PicturesWithTwins() {
    // Four lists of 12, 11, 11 and 12 positions plus ten interface pictures give 56 twins.
    std::vector<Twin> twins;
    for (const ListCase& c : kLists) {
        for (int position = 1; position <= c.count; ++position) {
            // Names such as "Stone 7" for the trace, one for each position from 1 to the list's
            // count.
            twins.push_back({QStringLiteral("%1 %2").arg(QLatin1String(c.name)).arg(position),
                             app::PictureResource(c.list, position), c.size});
        }
    }
    for (const auto& c : kUiPicturesWithTwins) {
        twins.push_back({QLatin1String(c.name), app::UiPictureResource(c.picture), c.size});
    }
    return twins;
}

// The fine detail of a picture: the mean squared step between neighbouring pixels' grey. An edge
// drawn sharp at twice the size keeps its full step from one pixel to the next; an edge enlarged
// from the small picture spreads it over two pixels, which halves this measure.
// A picture with a transparent surround is measured as seen, on the panels' night blue.
double Detail(const QImage& picture) {
    // An opaque surface with no alpha, so a transparent pixel counts as the night-blue background
    // and not as whatever colour it hides.
    QImage seen(picture.size(), QImage::Format_RGB32);
    seen.fill(QColor(0, 0, 64));
    QPainter(&seen).drawImage(0, 0, picture);
    const QImage grey = seen.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    // Rows and columns stop one short of the last, so each pixel has a neighbour to its right and
    // below it.
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            // A sharp edge from grey 0 to 100 gives one step of 100, squared 10000; enlarged it
            // becomes two steps of 50, squared 2500 each, 5000 in all, half as much.
            const double across = row[x + 1] - row[x], down = below[x] - row[x];
            sum += across * across + down * down;
        }
    }
    // Divided by the whole area rather than the number of pairs; the twin and its enlarged copy
    // are the same size, so the ratio between them is not changed by this.
    return sum / (static_cast<double>(grey.width()) * grey.height());
}

// The twin's file name must differ from the 1x name and contain "@2x."; it must read in the same
// format as the 1x file at exactly twice its size, and a PNG twin keeps a transparent top-left
// corner.
TEST(HighDensityTwins, EveryPictureHasATwinOfTwiceItsSize) {
    for (const Twin& twin : PicturesWithTwins()) {
        SCOPED_TRACE(twin.name.toStdString());
        const QString resource = app::picture_files::HighDensityFile(twin.resource);
        ASSERT_NE(resource, twin.resource);
        EXPECT_TRUE(resource.contains(QStringLiteral("@2x.")));
        QByteArray format, twinFormat;
        const QImage picture = ReadImage(twin.resource, &format);
        const QImage large = ReadImage(resource, &twinFormat);
        ASSERT_FALSE(large.isNull()) << resource.toStdString();
        EXPECT_EQ(twinFormat, format);
        EXPECT_EQ(picture.size(), twin.size);
        EXPECT_EQ(large.size(), twin.size * 2);
        if (format == "png") {
            EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
        }
    }
}

// The icon sizes have no twin file, and asking for one at ratio 2 still gives a ratio-1 pixmap of
// the file's own size.
TEST(HighDensityTwins, TheIconSizesHaveNone) {
    for (const UiPicture icon : {UiPicture::Icon32, UiPicture::Icon48, UiPicture::Icon256}) {
        const QString resource = app::UiPictureResource(icon);
        EXPECT_FALSE(QFile::exists(app::picture_files::HighDensityFile(resource)))
            << resource.toStdString();
        const QPixmap pixmap = app::UiPixmap(icon, 2);
        EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
        EXPECT_EQ(pixmap.size(), QImageReader(resource).size());
    }
}

// Sets each twin against the 1x picture enlarged with smooth scaling: a twin drawn at its own size
// must measure at least 1.4 times the enlarged copy's detail.
TEST(HighDensityTwins, AreDrawnAtTheirSizeNotEnlarged) {
    for (const Twin& twin : PicturesWithTwins()) {
        SCOPED_TRACE(twin.name.toStdString());
        const QImage large(app::picture_files::HighDensityFile(twin.resource));
        const QImage enlarged =
            QImage(twin.resource)
                .scaled(twin.size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_FALSE(large.isNull());
        // An enlarged copy, even saved as a JPEG again, measures within a few hundredths of 1.
        EXPECT_GT(Detail(large), 1.4 * Detail(enlarged))
            << "detail ratio " << Detail(large) / Detail(enlarged);
    }
}

// Any ratio above 1, here 1.5 and 3 as well as 2, gets the twin at ratio 2 with its logical size
// unchanged; 1 and below get the 1x picture. Pixels are compared after converting to the file
// image's format, since a pixmap may hold another.
TEST(HighDensityPictures, ComeAtTheRatioAskedFor) {
    for (const ListCase& c : kLists) {
        for (int position = 1; position <= c.count; ++position) {
            SCOPED_TRACE(testing::Message() << c.name << " " << position);
            const QString resource = app::PictureResource(c.list, position);
            const QImage small(resource);
            const QImage large(app::picture_files::HighDensityFile(resource));
            for (const qreal ratio : {2.0, 1.5, 3.0}) {
                const QPixmap dense = app::Picture(c.list, position, ratio);
                EXPECT_EQ(dense.devicePixelRatio(), 2.0) << ratio;
                EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(c.size)) << ratio;
                EXPECT_EQ(dense.toImage().convertToFormat(large.format()), large) << ratio;
            }
            for (const qreal ratio : {1.0, 0.5}) {
                const QPixmap plain = app::Picture(c.list, position, ratio);
                EXPECT_EQ(plain.devicePixelRatio(), 1.0) << ratio;
                EXPECT_EQ(plain.size(), c.size) << ratio;
                EXPECT_EQ(plain.toImage().convertToFormat(small.format()), small) << ratio;
            }
        }
    }
    // An interface picture at ratio 2 comes as a pixmap and as an image, both at ratio 2; the
    // image's size counts device pixels, so it is twice the logical size.
    for (const auto& c : kUiPicturesWithTwins) {
        SCOPED_TRACE(c.name);
        const QPixmap dense = app::UiPixmap(c.picture, 2);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(c.size));
        const QImage denseImage = app::UiImage(c.picture, 2);
        EXPECT_EQ(denseImage.devicePixelRatio(), 2.0);
        EXPECT_EQ(denseImage.size(), c.size * 2);
        const QPixmap plain = app::UiPixmap(c.picture, 1);
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        EXPECT_EQ(plain.size(), c.size);
        EXPECT_EQ(app::UiPictureSize(c.picture), c.size);
    }
    // With no ratio given, the hand comes at its plain 32 by 32.
    const QPixmap hand = app::PointingHandPixmap(2);
    EXPECT_EQ(hand.devicePixelRatio(), 2.0);
    EXPECT_EQ(hand.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(app::PointingHandPixmap().size(), QSize(32, 32));
}

// Run again on a screen of twice the density (QT_SCALE_FACTOR=2), where the pointer is the
// large hand, its hot spot still at the fingertip.
TEST(HighDensityPointer, FollowsTheApplicationsRatio) {
    // When this variable is set, the run first checks that the screen really has that ratio, so a
    // run meant for a dense screen cannot quietly test ratio 1.
    const QByteArray expected = qgetenv("SEFIRUNE_EXPECTED_DEVICE_PIXEL_RATIO");
    if (!expected.isEmpty()) {
        ASSERT_EQ(qApp->devicePixelRatio(), expected.toDouble());
    }
    // Any ratio above 1 expects the twin at 2; a ratio of 1.5, for example, still expects 2.
    const qreal ratio = qApp->devicePixelRatio() > 1 ? 2 : 1;
    const QCursor cursor = app::PointingHandCursor();
    const QPixmap pixmap = cursor.pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32));
    const QPoint tip = app::PointingHandHotSpot();
    EXPECT_EQ(cursor.hotSpot(), tip);
    const QImage image = pixmap.toImage();
    // The hot spot is given in logical pixels, so it is scaled by the ratio to find the device
    // pixel; the pixel at the top of the fingertip's column must be clear.
    EXPECT_GT(qAlpha(image.pixel(tip * ratio)), 128) << "the hot spot lies on the hand";
    EXPECT_EQ(qAlpha(image.pixel(tip.x() * ratio, 0)), 0) << "nothing above the fingertip";
}

TEST(PictureLists, HaveTheirLengths) {
    for (const ListCase& c : kLists) EXPECT_EQ(app::PictureCount(c.list), c.count) << c.name;
}

// Each list picture is a resource path, a JPEG of the list's size with many colours, and loads
// through Picture at that same size.
TEST(PictureLists, EveryPictureIsAJpegOfItsExactSize) {
    for (const ListCase& c : kLists) {
        for (int position = 1; position <= c.count; ++position) {
            SCOPED_TRACE(testing::Message() << c.name << " " << position);
            const QString resource = app::PictureResource(c.list, position);
            ASSERT_TRUE(resource.startsWith(QStringLiteral(":/")));
            QByteArray format;
            const QImage image = ReadImage(resource, &format);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(format, "jpeg");
            EXPECT_EQ(image.size(), c.size);
            EXPECT_GT(DistinctColours(image), 400);
            EXPECT_EQ(app::Picture(c.list, position).size(), c.size);
        }
    }
}

// Compares the files' raw bytes: two positions holding the same file fall together in the set, so
// it ends with fewer entries than the list has positions.
TEST(PictureLists, NoTwoPositionsOfAListShareAPicture) {
    for (const ListCase& c : kLists) {
        QSet<QByteArray> contents;
        for (int position = 1; position <= c.count; ++position) {
            QFile file(app::PictureResource(c.list, position));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name << " " << position;
            contents.insert(file.readAll());
        }
        EXPECT_EQ(contents.size(), c.count) << c.name;
    }
}

// Position by position the two lists decode to equal images and give the same key.
TEST(PictureLists, BothSephirothListsShowTheSamePictures) {
    for (int position = 1; position <= 11; ++position) {
        const QImage one(app::PictureResource(PictureList::SephirothsOneCard, position));
        const QImage two(app::PictureResource(PictureList::SephirothsTwoCard, position));
        ASSERT_FALSE(one.isNull()) << position;
        EXPECT_EQ(one, two) << position;
        EXPECT_EQ(app::PictureKey(PictureList::SephirothsOneCard, position),
                  app::PictureKey(PictureList::SephirothsTwoCard, position));
    }
}

// The core tables count from 0 and the positions from 1; a stone is looked up by its own
// PictureIndex, not by where it stands in the table.
TEST(PictureKeys, AreTheCoreTables) {
    for (std::size_t i = 0; i < sefirune::tarot::kPathCardPictureKeys.size(); ++i)
        EXPECT_EQ(app::PictureKey(PictureList::PathsCard, static_cast<int>(i) + 1),
                  Text(sefirune::tarot::kPathCardPictureKeys[i]));
    for (std::size_t i = 0; i < sefirune::tarot::kSephirahPictureKeys.size(); ++i)
        EXPECT_EQ(app::PictureKey(PictureList::SephirothsTwoCard, static_cast<int>(i) + 1),
                  Text(sefirune::tarot::kSephirahPictureKeys[i]));
    for (const sefirune::runes::RuneStone& stone : sefirune::runes::kRuneStones)
        EXPECT_EQ(app::PictureKey(PictureList::Stone, stone.PictureIndex), Text(stone.PictureKey))
            << stone.PictureIndex;
}

// Keys are compared exactly as stored: some carry a leading number or a ".jpg" ending and others
// do not.
TEST(PictureKeys, KeepTheirStoredSpelling) {
    const struct {
        PictureList list;
        int position;
        const char* key;
    } cases[] = {
        {PictureList::PathsCard, 1, "Death"},
        {PictureList::PathsCard, 12, "The Star"},
        {PictureList::SephirothsOneCard, 1, "The Aces"},
        {PictureList::SephirothsOneCard, 3, "3The Fives.jpg"},
        {PictureList::SephirothsTwoCard, 9, "9The Sevens1.jpg"},
        {PictureList::SephirothsTwoCard, 11, "11The Tens.jpg"},
        {PictureList::Stone, 1, "nauthiz.jpg"},
        {PictureList::Stone, 6, "ehwas.jpg"},
        {PictureList::Stone, 10, "tiwas.jpg"},
        {PictureList::Stone, 12, "dagaz.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::PictureKey(c.list, c.position), QString::fromLatin1(c.key)) << c.key;
}

// Zero, negative, one past the end and far past the end all give an empty key, an empty resource
// path and a null pixmap.
TEST(PictureLists, PositionsOutsideTheListGiveNothing) {
    for (const ListCase& c : kLists) {
        for (const int position : {0, -1, c.count + 1, 1000}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << position);
            EXPECT_TRUE(app::PictureKey(c.list, position).isEmpty());
            EXPECT_TRUE(app::PictureResource(c.list, position).isEmpty());
            EXPECT_TRUE(app::Picture(c.list, position).isNull());
        }
    }
}

// Every interface picture, the icon sizes included, reads at its size and in its format, and
// UiPixmap with no ratio gives the same size.
TEST(UiPictures, LoadAtTheirSizesAndFormats) {
    const struct {
        const char* name;
        UiPicture picture;
        QSize size;
        const char* format;
    } cases[] = {
        {"PointingHand", UiPicture::PointingHand, QSize(32, 32), "png"},
        {"ArrowUp", UiPicture::ArrowUp, QSize(20, 20), "png"},
        {"ArrowDown", UiPicture::ArrowDown, QSize(20, 20), "png"},
        {"Icon32", UiPicture::Icon32, QSize(32, 32), "png"},
        {"Icon48", UiPicture::Icon48, QSize(48, 48), "png"},
        {"Icon256", UiPicture::Icon256, QSize(256, 256), "png"},
        {"StartBackground", UiPicture::StartBackground, QSize(900, 600), "jpeg"},
        {"StartTree", UiPicture::StartTree, QSize(240, 330), "png"},
        {"StartPicture6", UiPicture::StartPicture6, QSize(200, 80), "png"},
        {"AstrologyEmblem", UiPicture::AstrologyEmblem, QSize(48, 48), "png"},
        {"NumerologyEmblem", UiPicture::NumerologyEmblem, QSize(48, 48), "png"},
        {"TarotEmblem", UiPicture::TarotEmblem, QSize(48, 48), "png"},
        {"RunesEmblem", UiPicture::RunesEmblem, QSize(48, 48), "png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray format;
        const QImage image = ReadImage(app::UiPictureResource(c.picture), &format);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(format, QByteArray(c.format));
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(app::UiPixmap(c.picture).size(), c.size);
        // Pictures that sit on a panel of any colour keep a transparent surround.
        if (format == "png") {
            EXPECT_TRUE(image.hasAlphaChannel());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
}

// The fingertip must be inside the picture and mostly opaque, and every row above it fully
// transparent, so the tip is the hand's topmost point.
TEST(PointingHand, HotSpotIsTheFingertip) {
    const QImage hand(app::UiPictureResource(UiPicture::PointingHand));
    ASSERT_FALSE(hand.isNull());
    const QPoint tip = app::PointingHandHotSpot();
    ASSERT_TRUE(hand.rect().contains(tip));
    EXPECT_GT(qAlpha(hand.pixel(tip)), 128) << "the hot spot lies on the hand";
    for (int y = 0; y < tip.y(); ++y)
        for (int x = 0; x < hand.width(); ++x)
            EXPECT_EQ(qAlpha(hand.pixel(x, y)), 0) << "nothing of the hand above the fingertip";

    // A bitmap cursor with a mask; equal cache keys from two calls show that both calls hand out
    // the same mask.
    const QCursor cursor = app::PointingHandCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), tip);
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(cursor.mask().isNull());
    EXPECT_EQ(app::PointingHandCursor().mask().cacheKey(), cursor.mask().cacheKey())
        << "the cursor is made once, not worked out again for every control that shows it";
}

// The icon must at least list the 32 and 256 sizes, and a 32 by 32 request must come back at that
// size.
TEST(ApplicationIcon, OffersTheAboutAndDesktopSizes) {
    const QIcon icon = app::ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// Sizes up to 256 come back as asked, so 16 and 64 are drawn at their own sizes; 512 is capped at
// 256. The centre pixel must be drawn at each size, and the disabled mode must also give a pixmap.
TEST(ApplicationIcon, ServesEverySizeFromTheNearestLargerPicture) {
    const QIcon icon = app::ApplicationIcon();
    const struct {
        QSize asked;
        QSize served;
    } cases[] = {
        {QSize(16, 16), QSize(16, 16)},     {QSize(32, 32), QSize(32, 32)},
        {QSize(48, 48), QSize(48, 48)},     {QSize(64, 64), QSize(64, 64)},
        {QSize(256, 256), QSize(256, 256)}, {QSize(512, 512), QSize(256, 256)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.width());
        EXPECT_EQ(icon.actualSize(c.asked), c.served);
        const QPixmap pixmap = icon.pixmap(c.asked);
        EXPECT_EQ(pixmap.size(), c.served);
        // Not a blank square: the drawing is there at every size.
        EXPECT_GT(qAlpha(pixmap.toImage().pixel(c.served.width() / 2, c.served.height() / 2)), 0);
    }
    EXPECT_FALSE(icon.pixmap(QSize(32, 32), QIcon::Disabled).isNull());
}

// The first element must be the svg root with a 256-unit square viewBox; the reader then runs to
// the end, counting circles anywhere in the document, so a fault later in the file shows in
// hasError.
TEST(ApplicationIcon, ScalableDrawingIsAnSvgDocument) {
    QFile file(app::ApplicationIconSvgResource());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
    int circles = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("circle"))
            ++circles;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(circles, 11) << "ten spheres and Da'at";
}

}  // namespace

// The offscreen platform is used unless one is already set, so the tests need no display; the
// QGuiApplication must exist before any QPixmap, QIcon or QCursor is made, and it takes the
// arguments before Google Test reads them.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
