#include "app/common/reading_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/controls.h"
#include "app/common/description_box.h"
#include "app/common/geometry.h"
#include "app/common/link_label.h"
#include "app/common/modal_guard.h"
#include "app/common/people_menu.h"
#include "app/common/reading_descriptor.h"
#include "app/common/reading_order.h"
#include "app/common/result_window.h"

namespace sefirune::app {
namespace {

constexpr int kBottomButtonSpacing = 6;

const char* FormNameOf(const ReadingDescriptor& reading, ReadingWindow::Role role) {
    switch (role) {
        case ReadingWindow::Role::Input:
            return reading.inputFormName;
        case ReadingWindow::Role::Result:
            return reading.resultFormName;
        case ReadingWindow::Role::Report:
        case ReadingWindow::Role::Standalone:  // no reading's window
            break;
    }
    return reading.reportFormName;
}

}  // namespace

ReadingWindow::ReadingWindow(ReadingHost& host, const QString& formName, Role role)
    // A fixed-size child with a close box and a minimise button, as the readings' windows
    // have; their layouts are not made for other sizes. (Given to the window as it is made:
    // each later change of its flags or font works its title bar out again.)
    : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                 Qt::WindowCloseButtonHint),
      host_(host),
      role_(role) {
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QLatin1String(kCaptionFontFamily), font().pointSize()));
    // On a window cut to the client area, the control the keyboard moves to scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (scroller_ && now && form_->isAncestorOf(now)) ScrollIntoView(now);
    });
}

ReadingWindow::ReadingWindow(ReadingHost& host, Reading reading, Role role)
    : ReadingWindow(host, QLatin1String(FormNameOf(*host.Describe(reading), role)), role) {
    descriptor_ = host.Describe(reading);
    setWindowTitle(QLatin1String(descriptor_->windowTitle));
}

void ReadingWindow::SetForm(QWidget* form) {
    form_ = form;
    setWidget(form);
}

void ReadingWindow::PlaceOnLoad() {
    // The window is as wide as its form's own limits allow: a form of fixed width keeps that
    // width, whatever width its content would like. What the window adds round its form (its
    // frame and title) is taken from its size hint, which is that frame round the larger of
    // the form's hint and its least size: the window's layout margins are set only as it is
    // first shown.
    QSize size = sizeHint();
    if (form_) {
        const QSize hint = form_->sizeHint();
        const QSize least = form_->minimumSize();
        frameSize_ = size - hint.expandedTo(least);
        formSize_ = hint.boundedTo(form_->maximumSize()).expandedTo(least);
        size = formSize_ + frameSize_;
    }
    setFixedSize(size);
    move(LoadPosition(host_.Platform().Screen(), width()));
    if (QMdiArea* area = mdiArea(); area && form_) {
        FitInClientArea(false);
        area->installEventFilter(this);
    }
}

void ReadingWindow::PlaceResizable(QSize preferred) {
    const QSize frame = sizeHint() - form_->sizeHint().expandedTo(form_->minimumSize());
    setMinimumSize(form_->minimumSize() + frame);
    QSize size = preferred.expandedTo(form_->minimumSize()) + frame;
    QPoint place = LoadPosition(host_.Platform().Screen(), size.width());
    if (QMdiArea* area = mdiArea()) {
        const QSize room = area->contentsRect().size();
        size = size.boundedTo(room).expandedTo(minimumSize());
        place = {std::clamp(place.x(), 0, std::max(0, room.width() - size.width())),
                 std::clamp(place.y(), 0, std::max(0, room.height() - size.height()))};
    }
    resize(size);
    move(place);
}

void ReadingWindow::FitInClientArea(bool keepPlace) {
    QMdiArea* area = mdiArea();
    if (!area || formSize_.isEmpty()) return;
    const QSize room = area->contentsRect().size();
    const QSize whole = formSize_ + frameSize_;
    const QPoint place = keepPlace ? pos() : LoadPosition(host_.Platform().Screen(), whole.width());
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        // A window that fits keeps its place.
        SetScrolling(false);
        setFixedSize(whole);
        move(place);
        return;
    }
    // Larger than the room: the window is made as large as the room allows and placed wholly
    // inside it, and its form scrolls where it is cut. A scroll bar along one side takes room
    // from the other, which the window is given where the room allows.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize wanted = whole;
    if (whole.width() > room.width()) wanted.rheight() += bar;
    if (whole.height() > room.height()) wanted.rwidth() += bar;
    const QSize size = wanted.boundedTo(room);
    SetScrolling(true);
    setFixedSize(size);
    move(std::clamp(place.x(), 0, room.width() - size.width()),
         std::clamp(place.y(), 0, room.height() - size.height()));
}

void ReadingWindow::SetScrolling(bool scrolling) {
    if (scrolling == Scrolls()) return;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (scrolling) {
        scroller_ = new QScrollArea;
        scroller_->setObjectName(QLatin1String(kWindowScrollerName));
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->setWidgetResizable(false);
        scroller_->setFocusProxy(form_);
        setWidget(scroller_);  // lets the form go, to be taken in by the scroll area
        form_->resize(formSize_);
        scroller_->setWidget(form_);
    } else {
        QScrollArea* scroller = scroller_;
        scroller_ = nullptr;
        scroller->takeWidget();
        setWidget(form_);
        form_->show();
        delete scroller;
    }
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

bool ReadingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea() && event->type() == QEvent::Resize) FitInClientArea(true);
    return QMdiSubWindow::eventFilter(watched, event);
}

bool ReadingWindow::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the window's own controls in reading order, and only those:
    // the main window's focus chain, which the window's controls are part of, comes back into
    // the window at a control of its own choosing. From a control that has just been hidden
    // (an arrow giving way to its twin), the keyboard goes on from where that control stood.
    const QList<QWidget*> controls = ControlsInReadingOrder(form_);
    const auto reachable = [](const QWidget* control) {
        return control->isVisible() && control->isEnabled();
    };
    if (std::none_of(controls.begin(), controls.end(), reachable)) {
        return QMdiSubWindow::focusNextPrevChild(next);
    }
    const qsizetype count = controls.size();
    const qsizetype at = controls.indexOf(QApplication::focusWidget());
    qsizetype to = at < 0 ? (next ? count - 1 : 0) : at;
    do {
        to = (to + (next ? 1 : count - 1)) % count;
    } while (!reachable(controls[to]));
    controls[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ReadingWindow::setVisible(bool visible) {
    if (!visible || showing_) {
        QMdiSubWindow::setVisible(visible);
        return;
    }
    showing_ = true;
    QMdiSubWindow::setVisible(true);
    showing_ = false;
    for (DescriptionBox* box : findChildren<DescriptionBox*>()) {
        if (box->isVisible()) box->ShowPendingText();
    }
}

void ReadingWindow::hideEvent(QHideEvent* event) {
    // A window giving way to another keeps note of its focus, to have it back when it returns.
    RememberFocus();
    QMdiSubWindow::hideEvent(event);
}

QWidget* ReadingWindow::FocusOnShow() const {
    if (focusOnShow_ && focusOnShow_->isEnabled() && !focusOnShow_->isHidden()) {
        return focusOnShow_;
    }
    return widget();
}

void ReadingWindow::RememberFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && form_ && form_->isAncestorOf(focus)) focusOnShow_ = focus;
}

void ReadingWindow::MoveToTop() {
    move(x(), 0);
}

QPushButton* ReadingWindow::Button(const char* objectName, const QString& caption, QWidget* parent,
                                   std::function<void()> action) {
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

QList<QAction*> ReadingWindow::SetMenus(const std::vector<MenuItem>& fileItems,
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
    menuActions_ =
        QList<QAction*>{file->menuAction()} + HelpMenuEntries(this, host_, updateCaption);
    auto* result = role_ == Role::Result ? static_cast<ResultWindow*>(this) : nullptr;
    if (result) menuActions_ << WorkingMenuEntry(*result);
    menuActions_ << PeopleMenuEntry(this, host_, result);
    return items;
}

QAction* ReadingWindow::WorkingMenuEntry(ResultWindow& result) {
    // After the suite's own menus, beside People: W is taken by none of them.
    auto* menu = new QMenu(QStringLiteral("&Working"), this);
    menu->setObjectName(QStringLiteral("mnuWorking"));
    QAction* working = menu->addAction(QStringLiteral("How It Was Worked Out"));
    working->setObjectName(QStringLiteral("mnuHowWorkedOut"));
    OnTriggered(working, [&result] { result.ShowWorking(); });
    if (result.HasPicture()) {
        QAction* picture = menu->addAction(QStringLiteral("Save Picture..."));
        picture->setObjectName(QStringLiteral("mnuSavePicture"));
        OnTriggered(picture, [&result] { result.SavePicture(PictureSize::Screen); });
        QAction* print = menu->addAction(QStringLiteral("Save Picture for Print..."));
        print->setObjectName(QStringLiteral("mnuSavePicturePrint"));
        OnTriggered(print, [&result] { result.SavePicture(PictureSize::Print); });
    }
    return menu->menuAction();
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
    SetForm(form);
    return content;
}

void ReadingWindow::AddBottomButton(QPushButton* button) {
    bottomButtons_->setContentsMargins(0, 0, 8, 0);
    // The form's own layout sets no room between its rows; the buttons keep some between them.
    bottomButtons_->setSpacing(kBottomButtonSpacing);
    bottomButtons_->addWidget(button, 0, Qt::AlignVCenter);
}

void ReadingWindow::OpenReport(ReadingWindow* report) {
    host_.LoadWindow(report);
    hide();
    host_.ShowWindow(report);
}

void ReadingWindow::BringBack(ReadingWindow* window, bool toTop) {
    if (window && host_.IsLoaded(window)) {
        if (toTop) window->MoveToTop();
        host_.ShowWindow(window);
    } else if (!host_.PanelHiddenByOtherThan(this)) {
        host_.SetStartPanelVisible(true);
    }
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
    // The panel comes back unless another window that hides it is still shown (the People
    // window behind a reading's windows).
    if (role_ != Role::Report && !host_.PanelHiddenByOtherThan(this)) {
        host_.SetStartPanelVisible(true);
    }
    host_.WindowUnloaded(this);
}

}  // namespace sefirune::app
