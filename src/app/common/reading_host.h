#pragma once
// ReadingHost: what the reading windows need from the main window that holds them. The
// main window (frmMDI) implements it; reading windows receive it through their constructor.
#include <QString>

class QWidget;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class ReadingWindow;

class ReadingHost {
  public:
    virtual platform::Platform& Platform() const = 0;

    // The loaded window of that name (its objectName, e.g. "frmKabbalahRuneMain"), or null.
    virtual ReadingWindow* LoadedWindow(const QString& formName) const = 0;
    // Whether the window is loaded: taken in and not yet unloaded.
    virtual bool IsLoaded(const ReadingWindow* window) const = 0;
    // Takes a new window into the client area and runs its load steps (Load()); it stays
    // hidden until shown.
    virtual void LoadWindow(ReadingWindow* window) = 0;
    // Shows a loaded window and makes it the active one.
    virtual void ShowWindow(ReadingWindow* window) = 0;
    // Called by a window while it unloads, after its own unload handling.
    virtual void WindowUnloaded(ReadingWindow* window) = 0;

    // The start panel picMain that covers the client area.
    virtual void SetStartPanelVisible(bool visible) = 0;

    // frmAbout, modal over the suite; returns when it is closed.
    virtual void ShowAbout() = 0;

  protected:
    ~ReadingHost() = default;
};

}  // namespace sefirune::app
