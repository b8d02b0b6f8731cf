// The Tree of Life diagram of the astrology and tarot result windows: built, marked with a
// reading and painted once, and one repaint of a diagram already built. Runs offscreen when
// there is no display.
#include <QApplication>
#include <QImage>
#include "qt_benchmark_main.h"

#include "app/common/tree_of_life_diagram.h"

namespace {

using sefirune::app::TreeOfLifeDiagram;
using sefirune::treeoflife::SunSign;

void Paint(TreeOfLifeDiagram& diagram, QImage& image) {
    diagram.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BuildAndPaint(benchmark::State& state, TreeOfLifeDiagram::Variant variant) {
    QImage image;
    for (auto _ : state) {
        TreeOfLifeDiagram diagram(variant);
        diagram.MarkReading(SunSign::Aries);
        if (image.size() != diagram.size())
            image = QImage(diagram.size(), QImage::Format_ARGB32_Premultiplied);
        Paint(diagram, image);
    }
}
BENCHMARK_CAPTURE(BuildAndPaint, astrology, TreeOfLifeDiagram::Variant::Astrology)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndPaint, tarot, TreeOfLifeDiagram::Variant::Tarot)
    ->Unit(benchmark::kMillisecond);

void Repaint(benchmark::State& state) {
    TreeOfLifeDiagram diagram(TreeOfLifeDiagram::Variant::Astrology);
    diagram.MarkReading(SunSign::Pisces);
    QImage image(diagram.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Paint(diagram, image);
}
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);

}  // namespace

SEFIRUNE_QT_BENCHMARK_MAIN()
