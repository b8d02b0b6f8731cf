#pragma once
// ReadingDescriptor: all that the main window knows of one reading. The readings are described
// once, in the table of the readings the suite carries (src/app/shell/reading_windows.cpp);
// the main window's start panel, OpenReading and the unload order read the descriptions, and
// the reading's windows take their titles and form names from theirs.
#include <string_view>

#include "app/pictures/pictures.h"
#include "common/readings.h"

namespace sefirune::app {

class ReadingHost;
class ReadingWindow;

struct ReadingDescriptor {
    Reading reading;
    const char* buttonText;   // the start panel's button, with its access key
    UiPicture emblem;         // the picture on that button
    const char* windowTitle;  // the title of each of the reading's windows
    // The form names of its windows (their objectNames); a reading without a report has
    // nullptr there.
    const char* inputFormName;
    const char* resultFormName;
    const char* reportFormName;
    // The file its report saves and its input opens: its suffix, and its description, which
    // titles the save dialog and describes the files in both dialogs' filters. Empty for a
    // reading that saves no file of its own.
    std::string_view savedFileSuffix;
    const char* savedFileDescription;
    ReadingWindow* (*makeInputWindow)(ReadingHost& host);

    // "Duzuvuvu Ruzezovod": the start panel's caption of the reading.
    const char* Name() const { return ReadingName(reading).data(); }
};

// The makeInputWindow of a reading whose input window is of class W.
template <class W>
ReadingWindow* MakeInputWindow(ReadingHost& host) {
    return new W(host);
}

}  // namespace sefirune::app
