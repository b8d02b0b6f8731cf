#pragma once
// ReadingWindow: an input, result or report window of a reading, shown as a child window in
// the main window's client area. It carries its own menus, which stand in the main window's
// menu bar while it is the active child, and it knows what unloading it means for the start
// panel: input and result windows bring the panel back, report windows leave it alone.
//
// The pieces every reading window repeats live here: placement, the "&File" menu followed by
// the shared Help entries, buttons and menu items whose actions are ignored while a modal
// window is open, the input and result windows' banded form, and the message boxes a window
// shows (after which it checks that it still exists).
//
// Loading runs in two steps: the constructor builds the controls, then the host calls Load()
// once it has taken the window in, and Load() runs the window's own load steps in its own
// order (the update reminder, the placement, the lists).
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "app/common/help_menus.h"
#include "app/common/reading_host.h"
#include "common/readings.h"
#include "platform/platform.h"

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace sefirune::app {

class ResultWindow;
struct ReadingDescriptor;

class ReadingWindow : public QMdiSubWindow {
    Q_OBJECT
  public:
    // A window of its own outside the readings (the People book) hides the start panel while
    // shown and brings it back when it closes, as input and result windows do.
    enum class Role { Input, Result, Report, Standalone };

    ReadingWindow(ReadingHost& host, const QString& formName, Role role);
    // A window of a reading the host carries: its form name is the one the reading's
    // descriptor gives windows of its role, its title the reading's.
    ReadingWindow(ReadingHost& host, Reading reading, Role role);

    // The entries of the menu bar while this window is active, in order; none for a window
    // without menus (a report window), which leaves the main window's own menus standing.
    const QList<QAction*>& MenuActions() const { return menuActions_; }

    Role WindowRole() const { return role_; }

    // The window's load steps; the host runs them once, right after taking the window in.
    // Unless a window says otherwise, loading places it.
    virtual void Load() { PlaceOnLoad(); }

    // Unloads the window: its unload handling runs now, the object goes at the next turn of
    // the event loop. Ignored while a modal window is open.
    void Unload() { close(); }

    // Moves the window's top edge to 0, keeping its left edge.
    void MoveToTop();

    // The control that takes the focus when the window is shown: the one that had it when the
    // window last gave way to another (the button that opened that window), or else the
    // form's own focus field.
    QWidget* FocusOnShow() const;
    // Notes the control with the focus now, for FocusOnShow; a window does so itself as it
    // hides.
    void RememberFocus();

    // The window's form, whether it stands in the window itself or, on a client area too
    // small for it, in a scroll area inside the window.
    QWidget* Form() const { return form_; }
    // True while the form scrolls inside a window made smaller than it.
    bool Scrolls() const { return scroller_ != nullptr; }

  protected:
    ReadingHost& Host() const { return host_; }
    // The description of the window's reading; only for a window of a reading.
    const ReadingDescriptor& Descriptor() const { return *descriptor_; }
    platform::Platform& Platform() const { return host_.Platform(); }

    // Places the window by the load rule once its size is known: centred on the width of the
    // whole screen, top edge at 0. Where the main window's client area is too small for the
    // window there, it is made to fit inside that area and its form scrolls.
    void PlaceOnLoad();
    // For a window the user may resize (its form has a least size and stretches): it opens
    // at the preferred size of its form, or as much of it as the client area holds, placed
    // by the same rule and kept inside the area.
    void PlaceResizable(QSize preferred);
    // The form, made in the constructor; SetBandedForm sets it itself.
    void SetForm(QWidget* form);

    // A button with its objectName and accessible name; Enter presses it while it has the
    // focus, and its action runs only while no modal window is open.
    QPushButton* Button(const char* objectName, const QString& caption, QWidget* parent,
                        std::function<void()> action);
    // Runs action when the button is clicked or the menu item triggered, unless a modal
    // window is open.
    void OnClicked(QAbstractButton* button, std::function<void()> action);
    void OnTriggered(QAction* item, std::function<void()> action);

    // The window's "&File" menu with these items in order (an item without an objectName is
    // a separator), followed by the shared "&Help", "&Donate" and "Make Money &Online"
    // entries. Returns the File menu's items.
    struct MenuItem {
        const char* objectName;
        QString caption;
        std::function<void()> action;
    };
    QList<QAction*> SetMenus(const std::vector<MenuItem>& fileItems,
                             UpdateItemCaption updateCaption);

    // The form of an input or result window: the discussion-board band across the top, the
    // window's own content (returned), and the home-business band (named homeBusinessName)
    // across the bottom, with the window's bottom buttons at its right.
    QVBoxLayout* SetBandedForm(int width, const char* homeBusinessName = "lblHomeBusiness");
    // Puts a button at the right end of the bottom band.
    void AddBottomButton(QPushButton* button);

    // A report or a working, just made, is loaded and shown in this window's place while this
    // window waits hidden; closing it brings this window back.
    void OpenReport(ReadingWindow* report);
    // For a window that stood in another's place (a report, a working): that window comes
    // back, at the top edge when toTop, unless it has been unloaded already (as the suite
    // ends); then the start panel does, if no other window is shown.
    void BringBack(ReadingWindow* window, bool toTop = false);

    // A message box of this window, information or critical, with an OK button. Returns
    // false when the window went while the box was open: the caller then touches nothing.
    bool Tell(const QString& text, platform::MessageIcon icon = platform::MessageIcon::Information);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void hideEvent(QHideEvent* event) override;

  public:
    // Shows the window, then the texts its boxes were given while it was hidden: only then
    // do the boxes stand at their final width (a tab control places its pages as it shows,
    // after their boxes), so each text is laid out once.
    void setVisible(bool visible) override;
    // Whether the window is in the middle of showing itself and its controls.
    bool IsShowing() const { return showing_; }

  private:
    // A result window's "&Working" menu: how it was worked out, and its picture to share.
    QAction* WorkingMenuEntry(ResultWindow& result);
    // Sizes the window to its form, or to the client area where that is smaller, and keeps
    // it wholly inside the client area; keepPlace leaves a window that fits where it is.
    void FitInClientArea(bool keepPlace);
    void SetScrolling(bool scrolling);

    ReadingHost& host_;
    const ReadingDescriptor* descriptor_ = nullptr;
    Role role_;
    QList<QAction*> menuActions_;
    QHBoxLayout* bottomButtons_ = nullptr;
    QWidget* form_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QSize formSize_;   // the form's own size, measured when the window is placed
    QSize frameSize_;  // what the window adds round its form
    QPointer<QWidget> focusOnShow_;
    bool showing_ = false;
};

// The loaded window of class W, or null.
template <class W>
W* Loaded(const ReadingHost& host) {
    for (ReadingWindow* window : host.LoadedWindows()) {
        if (auto* loaded = qobject_cast<W*>(window)) return loaded;
    }
    return nullptr;
}

// The loaded window of class W, or a newly loaded one.
template <class W>
W& LoadedOrNew(ReadingHost& host) {
    if (W* loaded = Loaded<W>(host)) return *loaded;
    auto* window = new W(host);
    host.LoadWindow(window);
    return *window;
}

}  // namespace sefirune::app
