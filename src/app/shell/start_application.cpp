#include "app/shell/start_application.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "app/common/web_links.h"
#include "app/pictures/pictures.h"
#include "app/shell/frm_mdi.h"
#include "platform/platform.h"

namespace sefirune::app {

namespace {

// Gives the application its window icon once the first window has been painted. Where the
// window system takes the icon with the window (X11), every size of it is decoded as the
// window is made; that work need not stand between the user and the first frame.
class WindowIconAfterFirstFrame final : public QObject {
  public:
    WindowIconAfterFirstFrame() : QObject(qApp) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            // Queued: the window paints its frame while this event is delivered.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ApplicationIcon()); });
            deleteLater();
        }
        return false;
    }
};

// The font configuration is the process's own: once read, Qt's font database finds it there.
class FontConfiguration {
  public:
    void Start() {
        if (!reader_.joinable()) reader_ = std::thread([] { FcInit(); });
    }
    void Await() {
        if (reader_.joinable()) reader_.join();
    }
    // A start that ends before the main window is made (a second instance) waits here.
    ~FontConfiguration() { Await(); }

  private:
    std::thread reader_;
};

FontConfiguration& FontConfigurationReading() {
    static FontConfiguration reading;
    return reading;
}

}  // namespace

std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]) {
    FontConfigurationReading().Start();
    return std::make_unique<QApplication>(argc, argv);
}

void AwaitFontConfiguration() {
    FontConfigurationReading().Await();
}

void IdentifyApplication(const QString& desktopFileName) {
    QApplication::setApplicationName(QLatin1String(platform::kApplicationName));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvane Sefirune"));
    QApplication::setOrganizationName(QStringLiteral("Harlowen"));
    QGuiApplication::setDesktopFileName(desktopFileName);
    new WindowIconAfterFirstFrame;  // goes once it has set the icon
}

std::unique_ptr<frmMDI> StartApplication(platform::Platform& platform) {
    if (platform.IsAnotherInstanceRunning()) {
        platform.ShowMessage(nullptr, QLatin1String(kAlreadyRunningMessage),
                             platform::MessageIcon::Information, platform::MessageButtons::Ok);
        CloseAllAndEnd(nullptr);
        return nullptr;
    }
    UpdateReminder(platform, nullptr);
    auto mainWindow = std::make_unique<frmMDI>(platform);
    mainWindow->resize(platform.Screen().pixels);
    mainWindow->showMaximized();
    return mainWindow;
}

void CloseAllAndEnd(frmMDI* mainWindow) {
    if (mainWindow) mainWindow->UnloadReadingWindows();
    // Ends the event loop once the window events under way are done; before the loop runs
    // (a second instance) there is nothing to end and main() simply returns.
    QCoreApplication::quit();
}

}  // namespace sefirune::app
