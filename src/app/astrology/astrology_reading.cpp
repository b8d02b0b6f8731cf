/*
 * Describes the Duzuvuvu Ruzezovod reading to the main window: its name, menu caption, emblem,
 * window titles, form names, saved-file suffix, and a function that builds its main window for a
 * host.
 */
#include "app/astrology/astrology_reading.h"

#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "common/saved_reading.h"

namespace sefirune::app {

// Built on the first call and kept for the rest of the run; the lambda makes a new window on each
// call.
const ReadingDescriptor& AstrologyReading() {
    static const ReadingDescriptor reading{
        Reading::Astrology,
        ReadingName(Reading::Astrology).data(),
        "&Duzuvuvu Ruzezovod",
        UiPicture::AstrologyEmblem,
        "Zorvane Duzuvuvu Ruzezovod",
        "frmKabbalahAstrologyMain",
        "frmKabbalahAstrologyDisplay",
        "frmKabbalahAstrologySave",
        kAstrologyFileSuffix,
        [](ReadingHost& host) -> ReadingWindow* { return new frmKabbalahAstrologyMain(host); },
    };
    return reading;
}

}  // namespace sefirune::app
