#include "app/common/one_line_label.h"

#include <QFontMetrics>
#include <QHash>
#include <QList>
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

OneLineLabel::Measure OneLineLabel::Current() const {
    return {font(), int(alignment()), margin(), contentsMargins(), minimumSize(), text()};
}

namespace {

// The box of a line of text laid out at the left of a wide rectangle, on the label's screen,
// kept for every label.
QRect LineBox(const QWidget& label, const QFont& font, int flags, int width, const QString& text) {
    struct Entry {
        QFont font;
        int dpi;
        int flags;
        int width;
        QRect box;
    };
    const int dpi = label.logicalDpiY();
    static QHash<QString, QList<Entry>> measured;
    // Values carry what users type (names); the captions come back at the next window.
    constexpr qsizetype kMostTexts = 1024;
    if (measured.size() >= kMostTexts && !measured.contains(text)) measured.clear();
    QList<Entry>& entries = measured[text];
    for (const Entry& entry : entries) {
        if (entry.dpi == dpi && entry.flags == flags && entry.width == width &&
            entry.font == font) {
            return entry.box;
        }
    }
    const QRect box = QFontMetrics(font, &label).boundingRect(0, 0, width, 2000, flags, text);
    entries.append({font, dpi, flags, width, box});
    return box;
}

}  // namespace

QSize OneLineLabel::sizeHint() const {
    if (!MeasuresOnce()) return QLabel::sizeHint();
    ensurePolished();
    Measure now = Current();
    if (now == measuredFor_) return measured_;
    // As the plain label measures a line that does not wrap: its box at the left, whatever
    // the width asked, since centring would only round the size.
    const QMargins& margins = now.margins;
    const int extra = 2 * now.margin;
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const int width =
        std::max(2000, now.minimum.width()) - extra - (margins.left() + margins.right());
    const QRect box = LineBox(*this, now.font, flags, width, now.text);
    measured_ = (QSize(box.width() + extra, box.height() + extra) +
                 QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                    .expandedTo(now.minimum);
    measuredFor_ = std::move(now);
    return measured_;
}

QSize OneLineLabel::minimumSizeHint() const {
    return MeasuresOnce() ? sizeHint() : QLabel::minimumSizeHint();
}

}  // namespace sefirune::app
