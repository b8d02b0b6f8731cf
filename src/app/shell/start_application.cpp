#include "app/shell/start_application.h"

#include <QApplication>

#include "app/common/web_links.h"
#include "app/pictures/pictures.h"
#include "app/shell/frm_mdi.h"
#include "platform/platform.h"

namespace sefirune::app {

void IdentifyApplication(const QString& desktopFileName) {
    QApplication::setApplicationName(QLatin1String(platform::kApplicationName));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvane Sefirune"));
    QApplication::setOrganizationName(QStringLiteral("Harlowen"));
    QApplication::setWindowIcon(ApplicationIcon());
    QGuiApplication::setDesktopFileName(desktopFileName);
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
