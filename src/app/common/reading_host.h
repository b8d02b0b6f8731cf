#pragma once
// ReadingHost: what the reading windows need from the main window that holds them. The
// main window (frmMDI) implements it; reading windows receive it through their constructor.
#include <QList>
#include <QString>

#include "common/readings.h"

class QWidget;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::store {
class PeopleBook;
struct RecordedInput;
}  // namespace sefirune::store

namespace sefirune::app {

struct ReadingDescriptor;
class ReadingWindow;
class ResultWindow;

class ReadingHost {
  public:
    virtual platform::Platform& Platform() const = 0;

    // The loaded window of that name (its objectName, e.g. "frmKabbalahRuneMain"), or null.
    virtual ReadingWindow* LoadedWindow(const QString& formName) const = 0;
    // The loaded windows, in the order they were loaded.
    virtual QList<ReadingWindow*> LoadedWindows() const = 0;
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
    // Whether a loaded window other than this one keeps the panel hidden: one that is shown.
    virtual bool PanelHiddenByOtherThan(const ReadingWindow* window) const = 0;

    // frmAbout, modal over the suite; returns when it is closed.
    virtual void ShowAbout() = 0;

    // The description of a reading this build carries, or null.
    virtual const ReadingDescriptor* Describe(Reading reading) const = 0;

    // The People book, opened when it is first used.
    virtual store::PeopleBook& Book() = 0;
    // Opens the People window, or brings it to the top.
    virtual void OpenPeople() = 0;
    // Opens the reading's input window, enters the input there as if typed and runs its
    // get-reading action: the result window it shows, or null when the window refused it.
    virtual ResultWindow* ReadFor(const store::RecordedInput& input) = 0;
    // Adds the person of the result window's reading to the People book (or finds them by
    // their names and date of birth) and records the reading in their journal.
    virtual void AddToPeopleBook(ResultWindow& result) = 0;

  protected:
    ~ReadingHost() = default;
};

}  // namespace sefirune::app
