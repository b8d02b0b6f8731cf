#pragma once
// The menu entries every reading window and the main window share after their own "&File"
// menu: "&Help", "&Donate" and the switched-off "Make Money &Online".
#include <QList>

class QAction;
class QWidget;

namespace sefirune::app {

class ReadingHost;

// The update item reads "Check for Software &Update" in some windows and "&Check for Software
// Update" in others.
enum class UpdateItemCaption { AccessKeyU, AccessKeyC };

// Builds the entries, owned by owner, that open the maker's web pages (web_links.h) and the
// About window.
QList<QAction*> HelpMenuEntries(QWidget* owner, ReadingHost& host, UpdateItemCaption caption);

}  // namespace sefirune::app
