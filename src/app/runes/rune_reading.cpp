/*
 * Describes the rune reading to the main window: its names, emblem, form names and how to make its
 * input window.
 */
#include "app/runes/rune_reading.h"

#include "app/runes/frm_kabbalah_rune_main.h"

namespace sefirune::app {

const ReadingDescriptor& RuneReading() {
    // Built on the first call only, so every caller shares this one descriptor.
    static const ReadingDescriptor reading{
        Reading::Runes,
        ReadingName(Reading::Runes).data(),
        "&Kabbalah Rune",
        UiPicture::RunesEmblem,
        "Zorvane Dadidedo Duvud",
        "frmKabbalahRuneMain",
        "frmKabbalahRuneDisplay",
        nullptr,  // no report
        {},
        [](ReadingHost& host) -> ReadingWindow* { return new frmKabbalahRuneMain(host); },
    };
    return reading;
}

}  // namespace sefirune::app
