#include "app/common/reading_window.h"

#include <QCloseEvent>

#include "app/common/controls.h"
#include "app/common/geometry.h"
#include "app/common/reading_host.h"
#include "platform/platform.h"

namespace sefirune::app {

ReadingWindow::ReadingWindow(ReadingHost& host, const QString& formName, Role role)
    : host_(host), role_(role) {
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed-size child with a close box and a minimise button, as the readings' windows
    // have; their layouts are not made for other sizes.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QLatin1String(kCaptionFontFamily), font().pointSize()));
}

void ReadingWindow::PlaceOnLoad() {
    setFixedSize(sizeHint());
    move(LoadPosition(host_.Platform().Screen(), width()));
}

void ReadingWindow::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    if (role_ != Role::Report) host_.SetStartPanelVisible(true);
    host_.WindowUnloaded(this);
}

}  // namespace sefirune::app
