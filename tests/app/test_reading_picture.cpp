// A reading's picture to share: its two sizes, the drawing painted at print size rather than
// enlarged, and what it carries.
#include <QtTest>
#include <cmath>

#include "app/common/reading_picture.h"

namespace app = sefirune::app;
using sefirune::app::PictureList;
using sefirune::app::PictureSize;
using sefirune::treeoflife::SunSign;

namespace {

// How sharp a picture's edges are: the mean of the squared differences between each grey
// value and its right and lower neighbours'. An edge blurred over k pixels adds a k-th of
// what it adds sharp.
double Sharpness(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const int right = row[x] - row[x + 1];
            const int down = row[x] - below[x];
            sum += right * right + down * down;
        }
    }
    return sum / (double(grey.width()) * grey.height());
}

// The first row, from the top, where two pictures of one size differ; -1 when none does.
int FirstDifferentRow(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return y;
        }
    }
    return -1;
}

int LastDifferentRow(const QImage& a, const QImage& b) {
    for (int y = a.height() - 1; y >= 0; --y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return y;
        }
    }
    return -1;
}

}  // namespace

class ReadingPictureTest : public QObject {
    Q_OBJECT
  private slots:
    void printIsSixInchesAtThreeHundredDotsAndScreenIsTheWindowsSize() {
        const QImage screen =
            app::TreeOfLifePicture(app::TreeOfLifeDiagram::Variant::Astrology, SunSign::Aries,
                                   "ANNA", {}, PictureSize::Screen);
        const QImage print = app::TreeOfLifePicture(app::TreeOfLifeDiagram::Variant::Astrology,
                                                    SunSign::Aries, "ANNA", {}, PictureSize::Print);
        QVERIFY(screen.width() > 300 && screen.width() < 1000);
        QCOMPARE(print.width(), app::kPrintPictureWidth);
        QVERIFY(std::abs(double(print.height()) / print.width() -
                         double(screen.height()) / screen.width()) < 0.01);
        const QImage stone = app::StonePicture(3, "Thurisaz", "ANNA", PictureSize::Print);
        QCOMPARE(stone.width(), app::kPrintPictureWidth);
    }

    // At print size the Tree is drawn anew at that size: its edges stay sharp, where the
    // screen's picture enlarged to that size is blurred.
    void thePrintPictureIsPaintedAtItsSize() {
        const auto variant = app::TreeOfLifeDiagram::Variant::Tarot;
        const QImage screen =
            app::TreeOfLifePicture(variant, SunSign::Leo, "ANNA", {}, PictureSize::Screen);
        const QImage print =
            app::TreeOfLifePicture(variant, SunSign::Leo, "ANNA", {}, PictureSize::Print);
        const QImage enlarged =
            screen.scaled(print.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(
            Sharpness(print) > 1.5 * Sharpness(enlarged),
            qPrintable(
                QStringLiteral("%1 against %2").arg(Sharpness(print)).arg(Sharpness(enlarged))));
    }

    // The person's name stands above the drawing, and the sign's path is lit in it.
    void theNameAndTheSignAreOnThePicture() {
        const auto variant = app::TreeOfLifeDiagram::Variant::Astrology;
        const QImage anna =
            app::TreeOfLifePicture(variant, SunSign::Aries, "ANNA", {}, PictureSize::Screen);
        const QImage zoe =
            app::TreeOfLifePicture(variant, SunSign::Aries, "ZOE", {}, PictureSize::Screen);
        const QImage taurus =
            app::TreeOfLifePicture(variant, SunSign::Taurus, "ANNA", {}, PictureSize::Screen);
        QCOMPARE(anna.size(), zoe.size());
        QCOMPARE(anna.size(), taurus.size());
        const int nameEnds = LastDifferentRow(anna, zoe);
        QVERIFY(nameEnds >= 0 && nameEnds < anna.height() / 8);
        // Another sign: its name under the person's, and another path lit lower down.
        QVERIFY(FirstDifferentRow(anna, taurus) > nameEnds);
        QVERIFY(LastDifferentRow(anna, taurus) > anna.height() / 4);
    }

    // Tarot's picture carries its three cards beside the Tree.
    void tarotsPictureCarriesItsCards() {
        const auto variant = app::TreeOfLifeDiagram::Variant::Tarot;
        const std::vector<app::ShownCard> cards = {
            {PictureList::PathsCard, 1, "The Emperor"},
            {PictureList::SephirothsOneCard, 2, "The Twos"},
            {PictureList::SephirothsTwoCard, 6, "The Sixes"}};
        const QImage bare =
            app::TreeOfLifePicture(variant, SunSign::Aries, "ANNA", {}, PictureSize::Screen);
        const QImage carded =
            app::TreeOfLifePicture(variant, SunSign::Aries, "ANNA", cards, PictureSize::Screen);
        QVERIFY(carded.width() >
                bare.width() + app::Picture(PictureList::PathsCard, 1).width() / 2);
    }
};

QTEST_MAIN(ReadingPictureTest)
#include "test_reading_picture.moc"
