#pragma once
// The keyboard's path through a window: every control that Tab can reach, in the order a
// reader takes the window in. Layouts give their own order (a box from its first item to its
// last, a grid row by row); controls placed by hand are taken top to bottom, and of two that
// stand side by side, the left one first. A tab control gives its tabs, then its pages.
#include <QList>

class QWidget;

namespace sefirune::app {

QList<QWidget*> ControlsInReadingOrder(QWidget* root);

// Scrolls the nearest scroll area that holds a window's form, if any, so that control is in
// view.
void ScrollIntoView(QWidget* control);

// The object name of a scroll area that holds a window's form.
inline constexpr char kWindowScrollerName[] = "scrWindow";

}  // namespace sefirune::app
