#include "app/common/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
    connect(this, &LinkLabel::clicked, this, [this, &platform, page] {
        if (!IsBehindModalWindow(this, platform)) OpenWebPage(platform, page);
    });
    UseSuiteAccessibleInterface(this);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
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
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // Drawn by the style, so that the focus looks the same on a link as on a button.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

namespace {

void StyleAsBand(QLabel* band) {
    band->setAutoFillBackground(true);
    QPalette colours = band->palette();
    colours.setColor(QPalette::Window, QColor(0x3a, 0x1f, 0x5c));
    colours.setColor(QPalette::WindowText, QColor(0xff, 0xe8, 0x9c));
    band->setPalette(colours);
    band->setAlignment(Qt::AlignCenter);
    band->setMargin(4);
    QFont plain = band->font();
    plain.setUnderline(false);
    plain.setPointSizeF(plain.pointSizeF() * 0.92);
    band->setFont(plain);
}

}  // namespace

LinkLabel* DiscussionBoardBand(platform::Platform& platform, QWidget* parent) {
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
