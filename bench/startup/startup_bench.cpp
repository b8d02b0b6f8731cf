// Start-up benchmark: the time from process start to the first painted frame of frmMDI,
// against a bare QMainWindow with an empty QMdiArea, and their ratio. Each start is a fresh
// child process (what a user waits for includes loading Qt's platform, style and fonts); the
// two kinds alternate, and the medians are compared. Runs offscreen when there is no display.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/shell/frm_mdi.h"
#include "platform/fake/fake_platform.h"

namespace {

constexpr int kWarmUpStarts = 2;
constexpr int kStarts = 21;
constexpr char kChildArgument[] = "--start-one";
const QSize kScreen(1280, 1024);

// Notes when any widget receives a paint event.
class PaintWatch final : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// One start in this process: prints the milliseconds from `clock`'s start to the end of the
// event-loop pass that painted the first frame, children included.
int StartOne(int argc, char* argv[], const char* kind, const QElapsedTimer& clock) {
    QApplication application(argc, argv);
    PaintWatch watch;
    application.installEventFilter(&watch);
    sefirune::platform::FakePlatform platform;
    platform.screen.pixels = kScreen;
    std::unique_ptr<QWidget> window;
    if (std::strcmp(kind, "frmMDI") == 0) {
        window = std::make_unique<sefirune::app::frmMDI>(platform);
    } else {
        auto bare = std::make_unique<QMainWindow>();
        bare->setCentralWidget(new QMdiArea);
        // The reference with a menu bar pays for the font system, as any window with text does.
        if (std::strcmp(kind, "menu") == 0) bare->menuBar()->addMenu(QStringLiteral("&File"));
        window = std::move(bare);
    }
    window->resize(kScreen);
    window->show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("%.3f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

double RunOne(const QString& kind) {
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildArgument), kind});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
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
    const QStringList kinds = {QStringLiteral("bare"), QStringLiteral("menu"),
                               QStringLiteral("frmMDI")};
    std::vector<std::vector<double>> times(kinds.size());
    for (int start = 0; start < kWarmUpStarts + kStarts; ++start) {
        // Rotate the order so that no kind profits from another's warm caches.
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            const qsizetype kind = (start + k) % kinds.size();
            const double elapsed = RunOne(kinds[kind]);
            if (elapsed < 0) {
                std::fprintf(stderr, "a start of %s failed\n", qPrintable(kinds[kind]));
                return 1;
            }
            if (start >= kWarmUpStarts) times[static_cast<std::size_t>(kind)].push_back(elapsed);
        }
    }

    const double bareMedian = Median(times[0]);
    const double menuMedian = Median(times[1]);
    const double suiteMedian = Median(times[2]);
    std::printf(
        "%d starts each, %dx%d, platform %s\n", kStarts, kScreen.width(), kScreen.height(),
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("bare QMainWindow + QMdiArea, process start to first paint: %.1f ms (median)\n",
                bareMedian);
    std::printf("the same with a one-item menu bar:                         %.1f ms (median)\n",
                menuMedian);
    std::printf("frmMDI, process start to first paint:                      %.1f ms (median)\n",
                suiteMedian);
    std::printf("ratio frmMDI / bare: %.2fx (target <= 1.25x)\n", suiteMedian / bareMedian);
    std::printf("ratio frmMDI / bare with menu bar: %.2fx\n", suiteMedian / menuMedian);
    return 0;
}
