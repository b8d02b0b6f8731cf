#pragma once
// What a screen reader is told about the suite's own kinds of control, where Qt's stock
// description of the widget underneath says the wrong thing: a label that is really a link, a
// text box that is really a read-only document, an arrow button that opens and closes a panel,
// a picture that is only decoration.
//
// The interfaces come from one factory, installed the first time a control that needs it is
// made.
class QAbstractButton;
class QWidget;

namespace sefirune::app {

// Called at the end of the control's constructor: from then on screen readers get the suite's
// interface for it. Qt makes a widget's interface the first time the widget is announced,
// which can be while its base class is still being built and the suite's class cannot yet be
// told; the interface made then is dropped here.
void UseSuiteAccessibleInterface(QWidget* control);

// The widget (a decoration) is left out of what screen readers see: its parent does not list
// it among its children, and asked directly it says it is invisible.
void HideFromScreenReaders(QWidget* widget);

// The arrow opens and closes a panel; screen readers are told whether the panel is now
// expanded, as the arrow's state and, when it changes, as a state-change event.
void SetPanelArrowExpanded(QAbstractButton* arrow, bool expanded);

}  // namespace sefirune::app
