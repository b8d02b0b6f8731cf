#include "app/common/one_line_label.h"

#include <QFontMetrics>
#include <QStyle>

namespace sefirune::app {

bool OneLineLabel::MeasuresOnce() const {
    // An empty label is as wide as an average letter and as high as the font, unmeasured.
    if (text().isEmpty() || wordWrap() || indent() > 0 || frameWidth() > 0 || !pixmap().isNull())
        return false;
    if (text().contains(QLatin1Char('&'))) return false;  // a buddy's access key
    if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText) return false;
    return textFormat() == Qt::PlainText || !Qt::mightBeRichText(text());
}

QSize OneLineLabel::sizeHint() const {
    if (!MeasuresOnce()) return QLabel::sizeHint();
    ensurePolished();
    const QMargins margins = contentsMargins();
    const QString key =
        font().key() + QLatin1Char('|') + QString::number(int(alignment())) + QLatin1Char(',') +
        QString::number(margin()) + QLatin1Char(',') + QString::number(margins.left()) +
        QLatin1Char(',') + QString::number(margins.top()) + QLatin1Char(',') +
        QString::number(margins.right()) + QLatin1Char(',') + QString::number(margins.bottom()) +
        QLatin1Char(',') + QString::number(minimumWidth()) + QLatin1Char(',') +
        QString::number(minimumHeight()) + QLatin1Char('|') + text();
    if (key == measuredFor_) return measured_;
    // As the plain label measures a line that does not wrap: its box at the left, whatever
    // the width asked, since centring would only round the size.
    const int extra = 2 * margin();
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const int width = std::max(2000, minimumWidth()) - extra - (margins.left() + margins.right());
    const QRect box = fontMetrics().boundingRect(0, 0, width, 2000, flags, text());
    measured_ = (QSize(box.width() + extra, box.height() + extra) +
                 QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                    .expandedTo(minimumSize());
    measuredFor_ = key;
    return measured_;
}

QSize OneLineLabel::minimumSizeHint() const {
    return MeasuresOnce() ? sizeHint() : QLabel::minimumSizeHint();
}

}  // namespace sefirune::app
