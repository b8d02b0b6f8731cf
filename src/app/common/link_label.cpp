/*
 * Implements the clickable link label and the two advertising bands. A left click released inside
 * the label, the keys Enter, Return and Space, and Activate all emit clicked. The constructor
 * connects clicked to opening the page unless the label sits behind an open modal window. Size
 * questions go through Sizes, a static cache shared by every LinkLabel and keyed by font, margins,
 * alignment, wrapping, format, size limits, the even-lines flag and the text. Bands that keep
 * their lines even answer through a plain QLabel copy and paint their own text in a box narrowed
 * by EvenWidth.
 */
#include "app/common/link_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "app/common/accessibility.h"
#include "app/common/controls.h"
#include "app/common/modal_guard.h"
#include "app/common/web_links.h"
#include "app/pictures/pictures.h"

namespace sefirune::app {

LinkLabel::LinkLabel(const QString& objectName, const QString& text, WebPage page,
                     platform::Platform& platform, QWidget* parent)
    : QLabel(text, parent) {
    NameControl(this, objectName, text);
    // Screen readers hear the page address as the description.
    setAccessibleDescription(QString::fromStdString(WebPageAddress(page)));
    setCursor(PointingHandCursor());
    setWordWrap(true);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
    // Tab, not a click: a click opens the page and should leave the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // The lambda holds platform by reference, so the platform must outlive the label.
    connect(this, &LinkLabel::clicked, this, [this, &platform, page] {
        if (!IsBehindModalWindow(this, platform)) OpenWebPage(platform, page);
    });
    UseSuiteAccessibleInterface(this);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // The left press is only accepted; the release decides whether it counts as a click.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A press dragged off the label before release does not open the page.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void LinkLabel::Activate() {
    emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Any modifier other than the keypad one sends the key on to QLabel. The keypad Enter,
            // which carries KeypadModifier, still activates the link.
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            event->accept();
            Activate();
            return;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    // The even-lines drawing applies only while word wrap is on; otherwise QLabel paints the text
    // as usual.
    if (evenLines_ && wordWrap()) {
        PaintEvenLines();
    } else {
        QLabel::paintEvent(event);
    }
    if (!hasFocus()) return;
    // Drawn by the style, so that the focus looks the same on a link as on a button.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The focus frame is inset by 1 pixel inside the contents rectangle.
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

LinkLabel::SizeAnswers& LinkLabel::Sizes() const {
    // Every window has the same two bands: the answers are kept for all of them alike.
    static QHash<QString, SizeAnswers> known;
    const QMargins margins = contentsMargins();
    // Colours are not part of the key because they do not change a size. Any setting that is part
    // of the key gets its own entry when it changes.
    const QString key =
        font().key() + QLatin1Char('|') + QString::number(margin()) + QLatin1Char(',') +
        QString::number(indent()) + QLatin1Char(',') + QString::number(margins.left()) +
        QLatin1Char(',') + QString::number(margins.top()) + QLatin1Char(',') +
        QString::number(margins.right()) + QLatin1Char(',') + QString::number(margins.bottom()) +
        QLatin1Char(',') + QString::number(int(alignment())) + QLatin1Char(',') +
        QString::number(int(wordWrap())) + QLatin1Char(',') + QString::number(int(textFormat())) +
        QLatin1Char(',') + QString::number(minimumWidth()) + QLatin1Char(',') +
        QString::number(minimumHeight()) + QLatin1Char(',') + QString::number(maximumWidth()) +
        QLatin1Char(',') + QString::number(int(evenLines_)) + QLatin1Char('|') + text();
    // The hash is never cleared. A new key inserts an empty SizeAnswers whose invalid sizes mark
    // questions that have not been asked yet.
    return known[key];
}

std::unique_ptr<QLabel> LinkLabel::PlainLabel() const {
    // The copy has no parent and is destroyed as soon as its single answer has been read.
    auto plain = std::make_unique<QLabel>();
    plain->setFont(font());
    plain->setMargin(margin());
    plain->setIndent(indent());
    plain->setContentsMargins(contentsMargins());
    plain->setAlignment(alignment());
    plain->setWordWrap(wordWrap());
    plain->setMinimumSize(minimumSize());
    plain->setMaximumSize(maximumSize());
    plain->setTextFormat(textFormat());
    plain->setText(text());
    return plain;
}

QSize LinkLabel::sizeHint() const {
    SizeAnswers& sizes = Sizes();
    if (!sizes.hint.isValid())
        sizes.hint = evenLines_ ? PlainLabel()->sizeHint() : QLabel::sizeHint();
    return sizes.hint;
}

QSize LinkLabel::minimumSizeHint() const {
    SizeAnswers& sizes = Sizes();
    if (!sizes.minimum.isValid()) {
        sizes.minimum = evenLines_ ? PlainLabel()->minimumSizeHint() : QLabel::minimumSizeHint();
    }
    return sizes.minimum;
}

int LinkLabel::heightForWidth(int width) const {
    SizeAnswers& sizes = Sizes();
    // Heights are kept for each width that is asked about, because layouts ask for the same widths
    // repeatedly.
    const auto known = sizes.heights.constFind(width);
    if (known != sizes.heights.constEnd()) return *known;
    const int height =
        evenLines_ ? PlainLabel()->heightForWidth(width) : QLabel::heightForWidth(width);
    sizes.heights.insert(width, height);
    return height;
}

int LinkLabel::EvenWidth(int width) const {
    const QString key = font().key() + QLatin1Char('|') + text();
    // The result is cached for one width, font and text at a time, separately from Sizes.
    if (width == evenFor_ && key == evenKey_) return evenWidth_;
    const QFontMetrics metrics(font());
    // Counts lines as the wrapped height in a very tall box divided by the line spacing. The
    // divisor is kept at 1 or more.
    const auto lines = [&](int w) {
        return metrics.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, text()).height() /
               std::max(1, metrics.lineSpacing());
    };
    const int count = lines(width);
    // The search runs between width divided by line count and the full width. For a width of 300
    // with 3 lines, it searches from 100 to 300.
    int low = count > 1 ? width / count : width;
    int high = width;
    // The least width that still takes that many lines.
    while (low < high) {
        const int middle = (low + high) / 2;
        // The line count does not fall as the box narrows. If 160 still gives 2 lines but 159
        // gives 3, the search ends at 160.
        if (lines(middle) <= count) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    evenFor_ = width;
    evenKey_ = key;
    evenWidth_ = high;
    return high;
}

void LinkLabel::PaintEvenLines() {
    // As the label paints its own plain text, in a box narrowed by equal margins: the lines
    // are as many as the label itself counts, so its size needs no change.
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // The box is narrowed equally on both sides. A 300-wide box with an even width of 160 gives 70
    // on each side.
    const int side = (box.width() - EvenWidth(box.width())) / 2;
    box.adjust(side, 0, -side, 0);
    QPainter painter(this);
    style()->drawItemText(
        &painter, box, QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextWordWrap,
        palette(), isEnabled(), text(), foregroundRole());
}

namespace {

void StyleAsBand(LinkLabel* band) {
    // Filling the background is needed for the palette's Window colour to show behind the text.
    band->setAutoFillBackground(true);
    QPalette colours = band->palette();
    colours.setColor(QPalette::Window, QColor(0x3a, 0x1f, 0x5c));
    colours.setColor(QPalette::WindowText, QColor(0xff, 0xe8, 0x9c));
    band->setPalette(colours);
    band->setAlignment(Qt::AlignCenter);
    band->setMargin(4);
    QFont plain = band->font();
    // Removes the underline that the constructor gave every link.
    plain.setUnderline(false);
    // Shrinks the font by 8 percent; for example, 10 points becomes 9.2.
    plain.setPointSizeF(plain.pointSizeF() * 0.92);
    band->setFont(plain);
    // A text one word too long for its band would otherwise leave that word alone on a line.
    band->KeepLinesEven();
}

}  // namespace

LinkLabel* DiscussionBoardBand(platform::Platform& platform, QWidget* parent) {
    // The home page address is built into the text as well as being the page the band opens.
    auto* band = new LinkLabel(
        QStringLiteral("Label61"),
        QStringLiteral("The Most Popular Online Mystic Discussion Board. Best Resource For "
                       "Everything Mystic. Visit ") +
            QString::fromStdString(WebPageAddress(WebPage::Home)) + QStringLiteral(" Now"),
        WebPage::Home, platform, parent);
    StyleAsBand(band);
    return band;
}

LinkLabel* HomeBusinessBand(platform::Platform& platform, QWidget* parent) {
    auto* band = new LinkLabel(QStringLiteral("lblHomeBusiness"), QLatin1String(kHomeBusinessText),
                               WebPage::BrandingOffer, platform, parent);
    StyleAsBand(band);
    return band;
}

}  // namespace sefirune::app
