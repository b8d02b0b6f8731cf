#include "app/common/help_menus.h"

#include <QAction>
#include <QMenu>

#include "app/common/reading_host.h"
#include "app/common/web_links.h"

namespace sefirune::app {
namespace {

void AddPageItem(QMenu* menu, const char* objectName, const QString& text, ReadingHost& host,
                 WebPage page) {
    auto* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    QObject::connect(action, &QAction::triggered, menu,
                     [&host, page] { OpenWebPage(host.Platform(), page); });
}

}  // namespace

QList<QAction*> HelpMenuEntries(QWidget* owner, ReadingHost& host, UpdateItemCaption caption) {
    auto* help = new QMenu(QStringLiteral("&Help"), owner);
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelpMenu"));
    AddPageItem(help, "mnuOnlineHelp", QStringLiteral("&Online Help"), host, WebPage::OnlineHelp);
    AddPageItem(help, "mnuVisitUs", QStringLiteral("&Visit Us Online"), host, WebPage::Home);
    help->addSeparator();
    AddPageItem(help, "mnuCheckUpdate",
                caption == UpdateItemCaption::AccessKeyU
                    ? QStringLiteral("Check for Software &Update")
                    : QStringLiteral("&Check for Software Update"),
                host, WebPage::Download);
    help->addSeparator();
    auto* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, help, [&host] { host.ShowAbout(); });

    auto* donate = new QAction(QStringLiteral("&Donate"), owner);
    donate->setObjectName(QStringLiteral("mnuDonate"));
    QObject::connect(donate, &QAction::triggered, owner,
                     [&host] { OpenWebPage(host.Platform(), WebPage::Donation); });

    // Switched off for good; it stays visible, greyed, so the menu bar matches its
    // definition, and it would open the branding offer if it were ever switched on.
    auto* makeMoney = new QAction(QStringLiteral("Make Money &Online"), owner);
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoneyOnline"));
    makeMoney->setEnabled(false);
    QObject::connect(makeMoney, &QAction::triggered, owner,
                     [&host] { OpenWebPage(host.Platform(), WebPage::BrandingOffer); });

    return {help->menuAction(), donate, makeMoney};
}

}  // namespace sefirune::app
