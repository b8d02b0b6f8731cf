/*
 * Shows a reading's working as read-only plain text in a report window with a Close button. The
 * constructor builds the text box and button inside one form, handed to the window with SetForm,
 * with the text box as the form's focus proxy. Close calls Unload, while Escape and the close box
 * go through close(). closeEvent lets the base class decide first, and only a close it accepts
 * brings the result window back. result_ is a QPointer, so it becomes null if the result window is
 * destroyed before this one closes.
 */
#include "app/common/working_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/common/accessibility.h"
#include "app/common/result_window.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

WorkingWindow::WorkingWindow(ReadingHost& host, ResultWindow& result, const Working& working)
    : ReadingWindow(host, QLatin1String(kFormName), Role::Report), result_(&result) {
    setWindowTitle(ToQString(working.title));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("frmWorkingBody"));

    text_ = new QPlainTextEdit(form);
    text_->setObjectName(QStringLiteral("txtWorking"));
    text_->setAccessibleName(ToQString(working.title));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Filled once from WorkingText; the box is read-only, so the text never changes while the
    // window is open.
    text_->setPlainText(ToQString(WorkingText(working)));
    text_->setMinimumSize(680, 460);
    UseSuiteAccessibleInterface(text_);

    closeButton_ = Button("cmdClose", QStringLiteral("&Close"), form, [this] { Unload(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    SetForm(form);
    form->setFocusProxy(text_);
    // WidgetWithChildrenShortcut fires only while the focus is in this window or one of its
    // children, so Escape in another window does not close this one.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("EscapeCloses"));
}

void WorkingWindow::closeEvent(QCloseEvent* event) {
    ReadingWindow::closeEvent(event);
    // Returns when the base class refused the close, so the result window comes back only when
    // this one really goes.
    if (!event->isAccepted()) return;
    BringBack(result_);
}

}  // namespace sefirune::app
