/*
 * Builds the Help menu and two loose actions, Donate and Make Money Online, for a reading window.
 * The menu and both actions take owner as their Qt parent. Every item first checks whether a modal
 * window is open over owner, and does nothing if one is. The caller gets the Help menu's action
 * followed by the two loose actions, and places them itself.
 */
#include "app/common/help_menus.h"

#include <QAction>
#include <QMenu>

#include <functional>

#include "app/common/modal_guard.h"
#include "app/common/reading_host.h"
#include "app/common/web_links.h"

namespace sefirune::app {
namespace {

// Runs action when the item is triggered, unless a modal window is open over owner.
void Connect(QAction* item, QWidget* owner, ReadingHost& host, std::function<void()> action) {
    // Passing owner as the context ends the connection when owner is destroyed. The host is
    // captured by reference, so it has to outlive owner.
    QObject::connect(item, &QAction::triggered, owner, [owner, &host, action = std::move(action)] {
        if (!IsBehindModalWindow(owner, host.Platform())) action();
    });
}

void AddPageItem(QMenu* menu, QWidget* owner, const char* objectName, const QString& text,
                 ReadingHost& host, WebPage page) {
    auto* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    // The page is captured by value. The host is looked up again each time the item is triggered.
    Connect(action, owner, host, [&host, page] { OpenWebPage(host.Platform(), page); });
}

}  // namespace

QList<QAction*> HelpMenuEntries(QWidget* owner, ReadingHost& host, UpdateItemCaption caption) {
    auto* help = new QMenu(QStringLiteral("&Help"), owner);
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelpMenu"));
    AddPageItem(help, owner, "mnuOnlineHelp", QStringLiteral("&Online Help"), host, WebPage::OnlineHelp);
    AddPageItem(help, owner, "mnuVisitUs", QStringLiteral("&Visit Us Online"), host, WebPage::Home);
    help->addSeparator();
    // The two captions use different access keys, U or C, chosen by caption.
    AddPageItem(help, owner, "mnuCheckUpdate",
                caption == UpdateItemCaption::AccessKeyU
                    ? QStringLiteral("Check for Software &Update")
                    : QStringLiteral("&Check for Software Update"),
                host, WebPage::Download);
    help->addSeparator();
    auto* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    Connect(about, owner, host, [&host] { host.ShowAbout(); });

    // Donate is not added to the Help menu. It is handed back to the caller on its own.
    auto* donate = new QAction(QStringLiteral("&Donate"), owner);
    donate->setObjectName(QStringLiteral("mnuDonate"));
    Connect(donate, owner, host, [&host] { OpenWebPage(host.Platform(), WebPage::Donation); });

    // Switched off for good; it stays visible, greyed, so the menu bar matches its
    // definition, and it would open the branding offer if it were ever switched on.
    auto* makeMoney = new QAction(QStringLiteral("Make Money &Online"), owner);
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoneyOnline"));
    makeMoney->setEnabled(false);
    Connect(makeMoney, owner, host,
            [&host] { OpenWebPage(host.Platform(), WebPage::BrandingOffer); });

    // The menu is returned as its menuAction, first in the list, so all three can be added the
    // same way.
    return {help->menuAction(), donate, makeMoney};
}

}  // namespace sefirune::app
