#include "app/common/reading_order.h"

#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace sefirune::app {
namespace {

bool IsOwnControl(const QWidget* widget) {
    return widget && !widget->isWindow();
}

// Whether a comes before b in reading order, for controls placed by hand: the upper one
// first, unless they stand side by side, when the left one goes first.
bool ReadsBefore(const QWidget* a, const QWidget* b) {
    const QRect ra = a->geometry();
    const QRect rb = b->geometry();
    const bool sideBySide = ra.top() < rb.bottom() && rb.top() < ra.bottom();
    if (sideBySide && ra.left() != rb.left()) return ra.left() < rb.left();
    return ra.top() < rb.top();
}

// The widgets in reading order. The rule above is not a strict ordering for every possible
// arrangement, so rather than sorting, the first widget that no other one reads before is
// taken each time; ties keep the order the widgets were made in.
QList<QWidget*> InReadingOrder(QList<QWidget*> widgets) {
    QList<QWidget*> ordered;
    while (!widgets.isEmpty()) {
        qsizetype first = 0;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            const bool anyBefore = std::any_of(widgets.begin(), widgets.end(), [&](QWidget* w) {
                return w != widgets[i] && ReadsBefore(w, widgets[i]);
            });
            if (!anyBefore) {
                first = i;
                break;
            }
        }
        ordered << widgets.takeAt(first);
    }
    return ordered;
}

void CollectLayout(QLayout* layout, QList<QWidget*>& into) {
    QList<QLayoutItem*> items;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // A grid's items are kept in the order they were added; read them row by row.
        struct Cell {
            int row, column;
            QLayoutItem* item;
        };
        QList<Cell> cells;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            cells.append({row, column, grid->itemAt(i)});
        }
        std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const Cell& cell : cells) items << cell.item;
    } else {
        for (int i = 0; i < layout->count(); ++i) items << layout->itemAt(i);
    }
    for (QLayoutItem* item : items) {
        if (QWidget* widget = item->widget(); IsOwnControl(widget)) {
            into << widget;
        } else if (QLayout* inner = item->layout()) {
            CollectLayout(inner, into);
        }
    }
}

// The child widgets of parent in reading order.
QList<QWidget*> ChildrenInReadingOrder(QWidget* parent) {
    QList<QWidget*> children;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); IsOwnControl(widget)) children << widget;
    }
    QList<QWidget*> ordered;
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        // Laid out only as it shows: its tabs come first, then its pages (in their stack, in
        // their order).
        ordered << tabs->tabBar();
    } else if (QLayout* layout = parent->layout()) {
        CollectLayout(layout, ordered);
    }
    QList<QWidget*> rest;
    for (QWidget* child : children) {
        if (!ordered.contains(child)) rest << child;
    }
    ordered.removeIf([&children](QWidget* w) { return !children.contains(w); });
    return ordered + InReadingOrder(rest);
}

bool TakesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

void Collect(QWidget* parent, QList<QWidget*>& into) {
    for (QWidget* child : ChildrenInReadingOrder(parent)) {
        if (TakesTab(child)) into << child;
        Collect(child, into);
    }
}

}  // namespace

QList<QWidget*> ControlsInReadingOrder(QWidget* root) {
    QList<QWidget*> controls;
    if (root) Collect(root, controls);
    return controls;
}

void ScrollIntoView(QWidget* control) {
    for (QWidget* up = control ? control->parentWidget() : nullptr; up; up = up->parentWidget()) {
        auto* scroller = qobject_cast<QScrollArea*>(up);
        if (!scroller || scroller->objectName() != QLatin1String(kWindowScrollerName) ||
            !scroller->widget())
            continue;
        // Of a control larger than the view (a long row of tabs), its top left part is shown,
        // where a reader starts.
        constexpr int kMargin = 16;
        const QRect place(control->mapTo(scroller->widget(), QPoint()), control->size());
        const QSize view = scroller->viewport()->size() - QSize(2 * kMargin, 2 * kMargin);
        const QRect shown(place.topLeft(), place.size().boundedTo(view.expandedTo(QSize(1, 1))));
        scroller->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + kMargin,
                                shown.height() / 2 + kMargin);
        return;
    }
}

}  // namespace sefirune::app
