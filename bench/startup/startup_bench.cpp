// Start-up benchmark: the time from process start to the first painted frame of the suite,
// and the peak resident memory by then, against a fair floor: a bare QMainWindow with an empty
// QMdiArea and a menu bar of three menus. The floor shows text, so it pays for the font
// system as the suite does, and it is shown the way the suite shows frmMDI (resized to the
// screen, then maximised), so both paint a window buffer of the same size. The suite starts
// as the program does (MakeApplication, application identity and icon, then
// StartApplication), on the scripted platform so that no lock or setting of the user's is
// touched.
//
// Each start is a fresh child process (what a user waits for includes loading Qt's platform,
// style and fonts); the kinds alternate, and the medians are compared. A third kind builds
// every reading window the suite has, one reading after the other, and reports the peak
// memory by then. Runs offscreen when there is no display.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "app/shell/frm_mdi.h"
#include "app/shell/start_application.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "platform/fake/fake_platform.h"
#include "support/window_controls.h"

namespace {

namespace app = sefirune::app;
using sefirune::test::Control;

constexpr int kWarmUpStarts = 2;
constexpr int kStarts = 21;
constexpr char kChildArgument[] = "--start-one";
constexpr char kFloor[] = "floor";
constexpr char kSuite[] = "suite";
constexpr char kSuiteWithWindows[] = "suite+windows";

// Notes when any widget receives a paint event.
class PaintWatch final : public QObject {
  public:
    bool painted = false;

    // Runs the event loop to the end of the pass that painted something.
    void WaitForPaint() {
        painted = false;
        while (!painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Every reading window the suite has, each built and painted: the input, result and report
// windows of numerology, astrology and tarot, then the runes' input and result windows.
void BuildEveryReadingWindow(app::frmMDI& mdi, PaintWatch& watch) {
    const auto settle = [&watch] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watch.WaitForPaint();
    };
    mdi.OpenReading(app::Reading::Numerology);
    auto* numerology = app::Loaded<app::frmKabbalahNumerologyMain>(mdi);
    Control<QLineEdit>(*numerology, "txtFirstName")->setText(QStringLiteral("JOHN"));
    Control<QLineEdit>(*numerology, "txtLastName")->setText(QStringLiteral("SMITH"));
    settle();
    numerology->GetInterpretation();
    settle();
    app::Loaded<app::frmKabbalahNumerologyDisplay>(mdi)->Print();
    settle();

    mdi.OpenReading(app::Reading::Astrology);
    auto* astrology = app::Loaded<app::frmKabbalahAstrologyMain>(mdi);
    Control<QLineEdit>(*astrology, "txtName")->setText(QStringLiteral("JOHN"));
    settle();
    astrology->Proceed();
    settle();
    app::Loaded<app::frmKabbalahAstrologyDisplay>(mdi)->Print();
    settle();

    mdi.OpenReading(app::Reading::Tarot);
    auto* tarot = app::Loaded<app::frmKabbalahTarotMain>(mdi);
    Control<QLineEdit>(*tarot, "txtName")->setText(QStringLiteral("JOHN"));
    settle();
    tarot->Proceed();
    settle();
    app::Loaded<app::frmKabbalahTarotDisplay>(mdi)->Print();
    settle();

    mdi.OpenReading(app::Reading::Runes);
    auto* runes = app::Loaded<app::frmKabbalahRuneMain>(mdi);
    Control<QLineEdit>(*runes, "txtName")->setText(QStringLiteral("JOHN"));
    settle();
    runes->Proceed();
    settle();
}

// One start in this process: prints the milliseconds from `clock`'s start to the end of the
// event-loop pass that painted the first frame, and the peak resident megabytes by then (for
// suite+windows, after every reading window has been built too).
int StartOne(int argc, char* argv[], const char* kind, const QElapsedTimer& clock) {
    const bool floorKind = std::strcmp(kind, kFloor) == 0;
    const std::unique_ptr<QApplication> application =
        floorKind ? std::make_unique<QApplication>(argc, argv) : app::MakeApplication(argc, argv);
    PaintWatch watch;
    application->installEventFilter(&watch);
    sefirune::platform::FakePlatform platform;
    std::unique_ptr<QWidget> window;
    if (floorKind) {
        auto floor = std::make_unique<QMainWindow>();
        floor->setCentralWidget(new QMdiArea);
        for (const char* menu : {"&File", "&Help", "&Donate"}) {
            floor->menuBar()->addMenu(QLatin1String(menu));
        }
        floor->resize(QGuiApplication::primaryScreen()->size());
        floor->showMaximized();
        window = std::move(floor);
    } else {
        app::IdentifyApplication(QStringLiteral(SEFIRUNE_APP_ID));
        platform.screen.pixels = QGuiApplication::primaryScreen()->size();
        window = app::StartApplication(platform);
        if (!window) return 1;
    }
    watch.WaitForPaint();
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (std::strcmp(kind, kSuiteWithWindows) == 0) {
        BuildEveryReadingWindow(static_cast<app::frmMDI&>(*window), watch);
    }
    std::printf("%.3f %.2f\n", elapsed, PeakResidentMegabytes());
    return 0;
}

struct Start {
    double milliseconds = -1;
    double megabytes = -1;
};

Start RunOne(const QString& kind) {
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildArgument), kind});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return {};
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2) return {};
    return {figures[0].toDouble(), figures[1].toDouble()};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 3 && std::strcmp(argv[1], kChildArgument) == 0) {
        return StartOne(argc, argv, argv[2], clock);
    }

    QCoreApplication application(argc, argv);
    const QStringList kinds = {QLatin1String(kFloor), QLatin1String(kSuite),
                               QLatin1String(kSuiteWithWindows)};
    std::vector<std::vector<double>> times(kinds.size());
    std::vector<std::vector<double>> memory(kinds.size());
    for (int start = 0; start < kWarmUpStarts + kStarts; ++start) {
        // Rotate the order so that no kind profits from another's warm caches.
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            const auto kind = static_cast<std::size_t>((start + k) % kinds.size());
            const Start figures = RunOne(kinds[static_cast<qsizetype>(kind)]);
            if (figures.milliseconds < 0) {
                std::fprintf(stderr, "a start of %s failed\n",
                             qPrintable(kinds[static_cast<qsizetype>(kind)]));
                return 1;
            }
            if (start < kWarmUpStarts) continue;
            times[kind].push_back(figures.milliseconds);
            memory[kind].push_back(figures.megabytes);
        }
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("%d starts each, platform %s\n", kStarts,
                platform.isEmpty() ? "default" : platform.constData());
    std::printf("process start to first paint (median), peak resident memory (median):\n");
    std::printf("  floor (QMainWindow, empty QMdiArea, 3 menus, maximised): %6.1f ms  %6.1f MB\n",
                Median(times[0]), Median(memory[0]));
    std::printf("  suite (frmMDI as the program starts it):                %6.1f ms  %6.1f MB\n",
                Median(times[1]), Median(memory[1]));
    std::printf("  suite, then every reading window built:                            %6.1f MB\n",
                Median(memory[2]));
    std::printf("ratio suite / floor, time:   %.2fx (target <= 1.25x)\n",
                Median(times[1]) / Median(times[0]));
    std::printf("ratio suite / floor, memory: %.2fx (target <= 1.15x)\n",
                Median(memory[1]) / Median(memory[0]));
    std::printf("ratio suite with every reading window / floor, memory: %.2fx (target <= 1.15x)\n",
                Median(memory[2]) / Median(memory[0]));
    return 0;
}
