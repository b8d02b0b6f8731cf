#include "app/common/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace sefirune::app {
namespace {

bool HasFocus(const QStyleOption* option) {
    return option && (option->state & QStyle::State_HasFocus);
}

constexpr char kOverlayName[] = "focusRing";

// The ring of a text box or a list. The box's content (its viewport) lies over all of it but
// a frame a pixel or two wide, so the ring is a transparent child laid over the content,
// shown while the box has the focus.
class FocusRingOverlay final : public QWidget {
  public:
    explicit FocusRingOverlay(QAbstractScrollArea* field) : QWidget(field), field_(field) {
        setObjectName(QLatin1String(kOverlayName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        field->installEventFilter(this);
        Follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_) {
            switch (event->type()) {
                case QEvent::FocusIn:
                case QEvent::FocusOut:
                    Follow();
                    break;
                case QEvent::Resize:
                    setGeometry(field_->rect());
                    break;
                case QEvent::ChildAdded:
                    if (isVisible()) raise();
                    break;
                default:
                    break;
            }
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintFocusRing(painter, rect());
    }

  private:
    void Follow() {
        setGeometry(field_->rect());
        setVisible(field_->hasFocus());
        if (isVisible()) raise();
    }

    QAbstractScrollArea* field_;
};

// Makes a field's ring the first time the field takes the focus: most boxes of a window never
// do, and a window is made faster without a ring for each of them.
class FocusRingMaker final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* field = static_cast<QAbstractScrollArea*>(watched);
            field->removeEventFilter(this);
            if (!field->findChild<QWidget*>(QLatin1String(kOverlayName),
                                            Qt::FindDirectChildrenOnly)) {
                new FocusRingOverlay(field);
            }
        }
        return false;
    }
};

}  // namespace

void PaintFocusRing(QPainter& painter, const QRectF& box, bool ellipse) {
    const struct {
        QColor color;
        qreal inset;
    } rings[] = {{kFocusRingOuter, 0}, {kFocusRingInner, kFocusRingWidth}};
    if (!ellipse) {
        // Four filled bands a ring: the plainest painting there is, with nothing to stroke.
        for (const auto& ring : rings) {
            const QRect edge =
                box.adjusted(ring.inset, ring.inset, -ring.inset, -ring.inset).toAlignedRect();
            const int w = kFocusRingWidth;
            painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), w), ring.color);
            painter.fillRect(QRect(edge.left(), edge.bottom() - w + 1, edge.width(), w),
                             ring.color);
            painter.fillRect(QRect(edge.left(), edge.top(), w, edge.height()), ring.color);
            painter.fillRect(QRect(edge.right() - w + 1, edge.top(), w, edge.height()), ring.color);
        }
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const qreal half = kFocusRingWidth / 2.0;
    for (const auto& ring : rings) {
        painter.setPen(QPen(ring.color, kFocusRingWidth));
        painter.drawEllipse(box.adjusted(ring.inset + half, ring.inset + half, -ring.inset - half,
                                         -ring.inset - half));
    }
    painter.restore();
}

FocusRingStyle::FocusRingStyle() : QProxyStyle(QApplication::style()->name()) {}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit && HasFocus(option)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        PaintFocusRing(*painter, option->rect);
        return;
    }
    if (element == PE_FrameFocusRect) {
        // Round the whole control, not its text alone: the ring then stands on the control's
        // edge, where it meets what surrounds it. Of a row of tabs, the tab chosen.
        QRect box = widget ? widget->rect() : option->rect;
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget);
            tabs && tabs->currentIndex() >= 0)
            box = tabs->tabRect(tabs->currentIndex());
        PaintFocusRing(*painter, box);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // The base style marks a button's focus, and a tab's, with a faint line of its own, not the
    // focus frame.
    if ((element == CE_PushButton || element == CE_TabBarTabLabel) && HasFocus(option)) {
        PaintFocusRing(*painter, option->rect);
    }
}

QIcon FocusRingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                   const QWidget* widget) const {
    // An option may ask for an icon of its own (a state, a size); those are made every time.
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    auto kept = icons_.constFind(int(icon));
    if (kept == icons_.constEnd()) {
        kept = icons_.insert(int(icon), QProxyStyle::standardIcon(icon, nullptr, widget));
    }
    return *kept;
}

void FocusRingStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    auto* field = qobject_cast<QAbstractScrollArea*>(widget);
    // A field may be polished while it is still being made, before it says whether it takes
    // the focus; the ring shows only when it has the focus anyway.
    if (!field || qobject_cast<QMdiArea*>(field)) return;
    if (!ringMaker_) ringMaker_ = new FocusRingMaker(this);
    field->installEventFilter(ringMaker_);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A drop-down list marks its focus with a faint line only; a tool button (the panels'
    // arrows) with none at all.
    if ((control == CC_ComboBox || control == CC_ToolButton) && HasFocus(option)) {
        PaintFocusRing(*painter, option->rect);
    }
}

void InstallFocusRingStyle() {
    if (qobject_cast<FocusRingStyle*>(QApplication::style())) return;
    QApplication::setStyle(new FocusRingStyle);
}

}  // namespace sefirune::app
