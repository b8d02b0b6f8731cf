#pragma once
// ReadingWindow: an input, result or report window of a reading, shown as a child window in
// the main window's client area. It carries its own menus, which stand in the main window's
// menu bar while it is the active child, and it knows what unloading it means for the start
// panel: input and result windows bring the panel back, report windows leave it alone.
#include <QList>
#include <QMdiSubWindow>

#include "app/common/reading_host.h"

namespace sefirune::app {

class ReadingWindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    enum class Role { Input, Result, Report };

    ReadingWindow(ReadingHost& host, const QString& formName, Role role);

    // The entries of the menu bar while this window is active, in order.
    const QList<QAction*>& MenuActions() const { return menuActions_; }

    // Unloads the window: its unload handling runs now, the object goes at the next turn of
    // the event loop.
    void Unload() { close(); }

  protected:
    ReadingHost& Host() const { return host_; }
    void SetMenuActions(QList<QAction*> actions) { menuActions_ = std::move(actions); }
    // Places the window by the load rule once its size is known.
    void PlaceOnLoad();

    void closeEvent(QCloseEvent* event) override;

  private:
    ReadingHost& host_;
    Role role_;
    QList<QAction*> menuActions_;
};

// The loaded window of class W (found by its kFormName), or a newly loaded one.
template <class W>
W& LoadedOrNew(ReadingHost& host) {
    if (auto* loaded = qobject_cast<W*>(host.LoadedWindow(QLatin1String(W::kFormName)))) {
        return *loaded;
    }
    auto* window = new W(host);
    host.LoadWindow(window);
    return *window;
}

}  // namespace sefirune::app
