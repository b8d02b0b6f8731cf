// A reading's picture for print, 6 inches wide at 300 dots an inch, drawn and encoded as the
// PNG bytes Save Picture for Print writes: the lit Tree of Life of astrology, of tarot with
// its three cards, and the rune stone. Each is to take under 250 ms. Runs offscreen when
// there is no display.
#include <QApplication>

#include "app/common/reading_picture.h"
#include "qt_benchmark_main.h"
#include "tarot/tarot.h"

namespace {

using sefirune::app::PictureList;
using sefirune::app::PictureSize;
using sefirune::app::TreeOfLifeDiagram;
using sefirune::treeoflife::SunSign;

const QString kPerson = QStringLiteral("ANNA MARIA SMITH");

void Encoded(benchmark::State& state, const QImage& picture) {
    const QByteArray png = sefirune::app::PngBytes(picture);
    benchmark::DoNotOptimize(png.constData());
    state.counters["pixels"] = double(picture.width()) * picture.height();
}

void AstrologyTree(benchmark::State& state) {
    for (auto _ : state) {
        Encoded(state,
                sefirune::app::TreeOfLifePicture(TreeOfLifeDiagram::Variant::Astrology,
                                                 SunSign::Aries, kPerson, {}, PictureSize::Print));
    }
}
BENCHMARK(AstrologyTree)->Unit(benchmark::kMillisecond);

// The encoding alone, of the astrology picture drawn once.
void AstrologyTreeEncodingAlone(benchmark::State& state) {
    const QImage picture = sefirune::app::TreeOfLifePicture(
        TreeOfLifeDiagram::Variant::Astrology, SunSign::Aries, kPerson, {}, PictureSize::Print);
    for (auto _ : state) Encoded(state, picture);
}
BENCHMARK(AstrologyTreeEncodingAlone)->Unit(benchmark::kMillisecond);

void TarotTreeWithCards(benchmark::State& state) {
    const auto reading = sefirune::tarot::BuildTarotReading(SunSign::Aries);
    const auto name = [](std::string_view text) {
        return QString::fromUtf8(text.data(), text.size());
    };
    const std::vector<sefirune::app::ShownCard> cards = {
        {PictureList::PathsCard, reading.pathCard->PictureIndex, name(reading.pathCard->CardName)},
        {PictureList::SephirothsOneCard, reading.firstCard->PictureIndex,
         name(reading.firstCard->CardName)},
        {PictureList::SephirothsTwoCard, reading.secondCard->PictureIndex,
         name(reading.secondCard->CardName)}};
    for (auto _ : state) {
        Encoded(state,
                sefirune::app::TreeOfLifePicture(TreeOfLifeDiagram::Variant::Tarot, SunSign::Aries,
                                                 kPerson, cards, PictureSize::Print));
    }
}
BENCHMARK(TarotTreeWithCards)->Unit(benchmark::kMillisecond);

void RuneStone(benchmark::State& state) {
    for (auto _ : state) {
        Encoded(state, sefirune::app::StonePicture(3, QStringLiteral("Thurisaz"), kPerson,
                                                   PictureSize::Print));
    }
}
BENCHMARK(RuneStone)->Unit(benchmark::kMillisecond);

}  // namespace

SEFIRUNE_QT_BENCHMARK_MAIN()
