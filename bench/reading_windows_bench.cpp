// The reading windows as a user waits for them: from the press that asks for them to the
// end of the event-loop pass that painted them, inside the real main window. Runs offscreen
// when there is no display.
#include "paint_watch.h"
#include "qt_benchmark_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/common/reading_descriptor.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "app/shell/frm_mdi.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "platform/fake/fake_platform.h"
#include "support/window_controls.h"

namespace {

namespace app = sefirune::app;
using sefirune::test::Control;

using sefirune::bench::PaintWatch;

struct Suite {
    sefirune::platform::FakePlatform platform;
    app::frmMDI mdi{platform};
    Suite() {
        mdi.resize(1280, 1000);
        mdi.show();
        QCoreApplication::processEvents();
    }
    void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    app::frmKabbalahNumerologyMain* NumerologyInput() {
        mdi.OpenReading(app::Reading::Numerology);
        auto* input = app::Loaded<app::frmKabbalahNumerologyMain>(mdi);
        Control<QLineEdit>(*input, "txtFirstName")->setText(QStringLiteral("JOHN"));
        Control<QLineEdit>(*input, "txtLastName")->setText(QStringLiteral("SMITH"));
        Settle();
        return input;
    }
};

// Get My Interpretation: the result window built, filled and shown to its first paint.
void NumerologyResultWindow(benchmark::State& state) {
    Suite suite;
    PaintWatch watch(QLatin1String(suite.mdi.Describe(app::Reading::Numerology)->resultFormName));
    for (auto _ : state) {
        state.PauseTiming();
        auto* input = suite.NumerologyInput();
        state.ResumeTiming();
        input->GetInterpretation();
        watch.WaitForPaint();
    }
}
BENCHMARK(NumerologyResultWindow)->Unit(benchmark::kMillisecond);

// Print: the report built into the preview and the report window shown to its first paint.
void NumerologyReportWindow(benchmark::State& state) {
    Suite suite;
    PaintWatch watch(QLatin1String(suite.mdi.Describe(app::Reading::Numerology)->reportFormName));
    for (auto _ : state) {
        state.PauseTiming();
        suite.NumerologyInput()->GetInterpretation();
        auto* display = app::Loaded<app::frmKabbalahNumerologyDisplay>(suite.mdi);
        suite.Settle();
        state.ResumeTiming();
        display->Print();
        watch.WaitForPaint();
    }
}
BENCHMARK(NumerologyReportWindow)->Unit(benchmark::kMillisecond);

// Get My Reading: the astrology result window with its Tree of Life built, filled and shown
// to its first paint.
void AstrologyResultWindow(benchmark::State& state) {
    Suite suite;
    PaintWatch watch(QLatin1String(suite.mdi.Describe(app::Reading::Astrology)->resultFormName));
    for (auto _ : state) {
        state.PauseTiming();
        suite.mdi.OpenReading(app::Reading::Astrology);
        auto* input = app::Loaded<app::frmKabbalahAstrologyMain>(suite.mdi);
        Control<QLineEdit>(*input, "txtName")->setText(QStringLiteral("JOHN SMITH"));
        Control<QComboBox>(*input, "cboDate")->setCurrentIndex(20);
        Control<QComboBox>(*input, "cboMonth")->setCurrentIndex(2);
        Control<QComboBox>(*input, "cboYear")->setCurrentText(QStringLiteral("1975"));
        suite.Settle();
        state.ResumeTiming();
        input->Proceed();
        watch.WaitForPaint();
    }
}
BENCHMARK(AstrologyResultWindow)->Unit(benchmark::kMillisecond);

// Get My Dazavaru Dizez Reading: the tarot result window with its Tree of Life, its three
// pages and its card pictures (decoded afresh for every window), to its first paint.
void TarotResultWindow(benchmark::State& state) {
    Suite suite;
    PaintWatch watch(QLatin1String(suite.mdi.Describe(app::Reading::Tarot)->resultFormName));
    for (auto _ : state) {
        state.PauseTiming();
        suite.mdi.OpenReading(app::Reading::Tarot);
        auto* input = app::Loaded<app::frmKabbalahTarotMain>(suite.mdi);
        Control<QLineEdit>(*input, "txtName")->setText(QStringLiteral("ANNA"));
        Control<QComboBox>(*input, "cboDate")->setCurrentIndex(11);
        Control<QComboBox>(*input, "cboMonth")->setCurrentIndex(2);
        Control<QComboBox>(*input, "cboYear")->setCurrentText(QStringLiteral("1980"));
        suite.Settle();
        state.ResumeTiming();
        input->Proceed();
        watch.WaitForPaint();
    }
}
BENCHMARK(TarotResultWindow)->Unit(benchmark::kMillisecond);

}  // namespace

SEFIRUNE_QT_BENCHMARK_MAIN()
