#include "app/common/description_box.h"

#include "app/common/accessibility.h"
#include "app/common/reading_window.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

DescriptionBox::DescriptionBox(const QString& objectName, int lines, QWidget* parent)
    : QPlainTextEdit(parent) {
    setObjectName(objectName);
    setReadOnly(true);
    // The box is read with the keyboard too: Tab reaches it, and leaves it, as it takes no
    // typed text.
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (lines > 0) {
        const int margins =
            2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()) + 2;
        setFixedHeight(lines * fontMetrics().lineSpacing() + margins);
    }
    UseSuiteAccessibleInterface(this);
}

void DescriptionBox::SetText(const QString& text) {
    setAccessibleDescription(text);
    if (isVisible()) {
        pending_.reset();
        setPlainText(text);
    } else {
        pending_ = text;
    }
}

void DescriptionBox::SetSubject(const QString& subject) {
    if (caption_.isEmpty()) caption_ = accessibleName();
    setAccessibleName(subject + QStringLiteral(": ") + caption_);
}

void DescriptionBox::SetText(std::string_view text) {
    SetText(ToQString(text));
}

void DescriptionBox::ShowPendingText() {
    if (!pending_) return;
    setPlainText(*pending_);
    pending_.reset();
}

void DescriptionBox::showEvent(QShowEvent* event) {
    // In a window that is showing itself, the window lays the text out once all is placed.
    bool windowShowing = false;
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* window = qobject_cast<ReadingWindow*>(above)) {
            windowShowing = window->IsShowing();
            break;
        }
    }
    if (!windowShowing) ShowPendingText();
    QPlainTextEdit::showEvent(event);
}

}  // namespace sefirune::app
