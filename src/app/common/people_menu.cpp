/*
 * Builds the People menu as a submenu owned by owner and returns the action a menu bar shows for
 * it; the Add entry is made only when a result window is given. Each entry does nothing while the
 * platform reports a modal window open.
 */
#include "app/common/people_menu.h"

#include <QMenu>

#include "app/common/reading_host.h"
#include "app/common/result_window.h"
#include "platform/platform.h"

namespace sefirune::app {

QAction* PeopleMenuEntry(QWidget* owner, ReadingHost& host, ResultWindow* result) {
    auto* menu = new QMenu(QStringLiteral("Peop&le"), owner);
    menu->setObjectName(QStringLiteral("mnuPeople"));
    QAction* book = menu->addAction(QStringLiteral("&People Book..."));
    book->setObjectName(QStringLiteral("mnuPeopleBook"));
    book->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // The lambdas hold host by reference, so host must outlive owner and result.
    QObject::connect(book, &QAction::triggered, owner, [&host] {
        if (!host.Platform().IsModalOpen()) host.OpenPeople();
    });
    if (result) {
        QAction* add = menu->addAction(QStringLiteral("&Add to People Book"));
        add->setObjectName(QStringLiteral("mnuAddToPeopleBook"));
        QObject::connect(add, &QAction::triggered, result, [&host, result] {
            if (!host.Platform().IsModalOpen()) host.AddToPeopleBook(*result);
        });
    }
    return menu->menuAction();
}

}  // namespace sefirune::app
