#include "app/common/reading_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/geometry.h"
#include "app/common/link_label.h"
#include "app/common/modal_guard.h"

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

void ReadingWindow::MoveToTop() {
    move(x(), 0);
}

QPushButton* ReadingWindow::Button(const char* objectName, const QString& caption,
                                   QWidget* parent, std::function<void()> action) {
    auto* button = new QPushButton(caption, parent);
    NameControl(button, QLatin1String(objectName), caption);
    button->setAutoDefault(true);
    OnClicked(button, std::move(action));
    return button;
}

void ReadingWindow::OnClicked(QAbstractButton* button, std::function<void()> action) {
    connect(button, &QAbstractButton::clicked, this, [this, button, action = std::move(action)] {
        if (!IsBehindModalWindow(button, Platform())) action();
    });
}

void ReadingWindow::OnTriggered(QAction* item, std::function<void()> action) {
    connect(item, &QAction::triggered, this, [this, action = std::move(action)] {
        if (!IsBehindModalWindow(this, Platform())) action();
    });
}

QList<QAction*> ReadingWindow::SetMenus(std::initializer_list<MenuItem> fileItems,
                                        UpdateItemCaption updateCaption) {
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    QList<QAction*> items;
    for (const MenuItem& item : fileItems) {
        QAction* action = item.objectName ? file->addAction(item.caption) : file->addSeparator();
        if (item.objectName) {
            action->setObjectName(QLatin1String(item.objectName));
            OnTriggered(action, item.action);
        }
        items << action;
    }
    menuActions_ = QList<QAction*>{file->menuAction()} +
                   HelpMenuEntries(this, host_, updateCaption);
    return items;
}

QVBoxLayout* ReadingWindow::SetBandedForm(int width, const char* homeBusinessName) {
    auto* form = new QWidget;
    form->setObjectName(objectName() + QStringLiteral("Body"));

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 12, 16, 12);
    content->setSpacing(10);

    bottomButtons_ = new QHBoxLayout;
    LinkLabel* homeBusiness = HomeBusinessBand(Platform(), form);
    homeBusiness->setObjectName(QLatin1String(homeBusinessName));
    bottomButtons_->addWidget(homeBusiness, 1);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(DiscussionBoardBand(Platform(), form));
    layout->addLayout(content);
    layout->addLayout(bottomButtons_);
    form->setFixedWidth(width);
    setWidget(form);
    return content;
}

void ReadingWindow::AddBottomButton(QPushButton* button) {
    bottomButtons_->setContentsMargins(0, 0, 8, 0);
    bottomButtons_->addWidget(button, 0, Qt::AlignVCenter);
}

bool ReadingWindow::Tell(const QString& text, platform::MessageIcon icon) {
    const QPointer<ReadingWindow> self(this);
    Platform().ShowMessage(this, text, icon, platform::MessageButtons::Ok);
    return !self.isNull();
}

void ReadingWindow::closeEvent(QCloseEvent* event) {
    // Nothing goes while a modal window is open: its caller may be this window.
    if (Platform().IsModalOpen()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    if (role_ != Role::Report) host_.SetStartPanelVisible(true);
    host_.WindowUnloaded(this);
}

}  // namespace sefirune::app
