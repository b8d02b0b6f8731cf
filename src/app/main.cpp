// zorvane-sefirune: the desktop suite. Everything happens in the window libraries; this
// only gives them the real platform and runs the event loop.
#include <QApplication>

#include "app/shell/frm_mdi.h"
#include "app/shell/start_application.h"
#include "platform/qt_platform.h"

int main(int argc, char* argv[]) {
    const auto application = sefirune::app::MakeApplication(argc, argv);
    sefirune::app::IdentifyApplication(QStringLiteral(SEFIRUNE_APP_ID));

    sefirune::platform::QtPlatform platform;
    const auto mainWindow = sefirune::app::StartApplication(platform);
    if (!mainWindow) return 0;
    return QApplication::exec();
}
