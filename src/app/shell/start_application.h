#pragma once
// Start-up and shut-down of the suite: the single-instance guard, the update reminder, the
// main window, and the one way out.
#include <memory>

class QApplication;
class QString;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class frmMDI;

// Message of a second start while the suite already runs.
inline constexpr char kAlreadyRunningMessage[] = "Application is already running";

// Makes the application object, and has the font configuration read on a thread of its own
// meanwhile. Reading it (the configuration files and the cache of every installed font) is the
// largest single step of a start; making the application object (connecting to the display,
// loading the platform's plug-ins) and building the main window's controls need no fonts, so
// the work overlaps. argc must outlive the object.
std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]);

// Waits for the reading MakeApplication started, if any: the main window calls it before it
// first measures a text, so that Qt finds the configuration read instead of reading it a second
// time alongside. (Were a text measured earlier, both would read it and one would be wasted:
// the font library keeps whichever finishes first.)
void AwaitFontConfiguration();

// Gives the application its names and the desktop file name the desktop matches its windows
// by, and its window icon as soon as the first window has been painted. Runs once, after the
// QApplication is made and before StartApplication.
void IdentifyApplication(const QString& desktopFileName);

// Runs before any window is visible. When another instance runs: says so, ends, and returns
// null. Otherwise runs the update reminder, then shows the main window and returns it.
std::unique_ptr<frmMDI> StartApplication(platform::Platform& platform);

// Unloads every loaded reading window (each runs its own unload handling), then ends the
// event loop. mainWindow is null when the guard stopped the start before any window.
void CloseAllAndEnd(frmMDI* mainWindow);

}  // namespace sefirune::app
