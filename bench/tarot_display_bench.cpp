// The tarot result window as the user meets it: built, filled with a reading (the Tree marked,
// the three pages written, the three card pictures loaded) and shown in the main window, until
// its first paint has reached the diagram and the card pictures. "cold" forgets the decoded
// pictures before each build, as for the first reading of a run; "warm" finds them decoded.
// Runs offscreen when there is no display.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLabel>
#include <QPixmapCache>

#include "app/common/tree_of_life_diagram.h"
#include "app/shell/frm_mdi.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "platform/fake/fake_platform.h"
#include "tarot/tarot.h"

namespace {

using sefirune::app::frmKabbalahTarotDisplay;

// Notes the paint events of the widgets it watches.
class PaintWatch final : public QObject {
  public:
    void Watch(std::initializer_list<QWidget*> widgets) {
        waiting_ = static_cast<int>(widgets.size());
        for (QWidget* widget : widgets) widget->installEventFilter(this);
    }
    bool AllPainted() const { return waiting_ == 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            --waiting_;
        }
        return false;
    }

  private:
    int waiting_ = 0;
};

void BuildFillShow(benchmark::State& state, bool coldPictures) {
    sefirune::platform::FakePlatform platform;
    platform.screen.pixels = QSize(1600, 1200);
    sefirune::app::frmMDI mdi(platform);
    mdi.resize(1600, 1200);
    mdi.show();
    // As after a proceed: the start panel is hidden while a reading is open.
    mdi.SetStartPanelVisible(false);
    QCoreApplication::processEvents();
    const sefirune::ReadingInput input{"ANNA", 12, "March", 1980};
    const auto sign = sefirune::treeoflife::SunSign::Pisces;

    for (auto _ : state) {
        if (coldPictures) QPixmapCache::clear();
        auto* display = new frmKabbalahTarotDisplay(mdi);
        mdi.LoadWindow(display);
        display->ShowTarotReading(input, sefirune::tarot::BuildTarotReading(sign));
        PaintWatch watch;
        watch.Watch({display->picTreeOfLife, display->one.cardPicture, display->two.cardPicture});
        mdi.ShowWindow(display);
        while (!watch.AllPainted()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        state.PauseTiming();
        display->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi.SetStartPanelVisible(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BuildFillShow, cold_pictures, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFillShow, warm_pictures, false)->Unit(benchmark::kMillisecond);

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
