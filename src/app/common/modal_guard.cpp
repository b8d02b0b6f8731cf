/*
 * Decides whether a control sits behind the open modal window.
 */
#include "app/common/modal_guard.h"

#include <QApplication>
#include <QWidget>

#include "platform/platform.h"

namespace sefirune::app {

bool IsBehindModalWindow(const QWidget* control, const platform::Platform& platform) {
    if (!platform.IsModalOpen()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    // A null control or no active modal widget counts as behind.
    const bool onModal = modal && control && (modal == control->window() || modal->isAncestorOf(control));
    return !onModal;
}

}  // namespace sefirune::app
