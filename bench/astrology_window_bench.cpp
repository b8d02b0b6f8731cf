// The astrology result window: built, filled with a reading and shown inside the main window
// until its Tree of Life has painted, as the user waits for it after asking for a reading.
// Runs offscreen when there is no display.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QEvent>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/common/tree_of_life_diagram.h"
#include "app/shell/frm_mdi.h"
#include "common/reading_input.h"
#include "platform/fake/fake_platform.h"

namespace {

using sefirune::app::frmKabbalahAstrologyDisplay;
using sefirune::treeoflife::SunSign;

// Notes the first paint of the watched widget.
class PaintWatch final : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void ResultWindowToFirstPaint(benchmark::State& state) {
    sefirune::platform::FakePlatform platform;
    platform.screen.pixels = QSize(1600, 1200);
    sefirune::app::frmMDI mdi(platform);
    mdi.resize(1600, 1200);
    mdi.show();
    QCoreApplication::processEvents();
    const sefirune::ReadingInput input{"JOHN SMITH", 21, "March", 1975};
    // A reading window is open (the input window, hidden): the start panel is not.
    mdi.SetStartPanelVisible(false);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto* display = new frmKabbalahAstrologyDisplay(mdi);
        PaintWatch watch;
        display->picTreeOfLife->installEventFilter(&watch);
        mdi.LoadWindow(display);
        display->ShowAstrologyReading(SunSign::Aries, input);
        mdi.ShowWindow(display);
        while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        state.PauseTiming();
        display->picTreeOfLife->removeEventFilter(&watch);
        display->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi.SetStartPanelVisible(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ResultWindowToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
