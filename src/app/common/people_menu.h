#pragma once
// The "Peop&le" menu that stands after the suite's own menus in every window's menu bar:
// "&People Book..." (Ctrl+Shift+P) opens the People window; a result window adds "&Add to
// People Book", which keeps its reading in the journal of its person.
#include <QAction>

namespace sefirune::app {

class ReadingHost;
class ResultWindow;

// The menu's entry in a menu bar, owned by owner; result is the window whose reading "Add to
// People Book" keeps, or null where there is none.
QAction* PeopleMenuEntry(QWidget* owner, ReadingHost& host, ResultWindow* result);

}  // namespace sefirune::app
