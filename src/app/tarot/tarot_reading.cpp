/*
 * Describes the tarot reading for the main window: its names, caption, emblem, window names, file
 * suffix and an input-window factory.
 */
#include "app/tarot/tarot_reading.h"

#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "common/saved_reading.h"

namespace sefirune::app {

const ReadingDescriptor& TarotReading() {
    // A function-local static, built on the first call and shared by every later one.
    static const ReadingDescriptor reading{
        Reading::Tarot,
        ReadingName(Reading::Tarot).data(),
        "&Dazavaru Dizez",
        UiPicture::TarotEmblem,
        "Zorvane Dazavaru Dizez",
        "frmKabbalahTarotMain",
        "frmKabbalahTarotDisplay",
        "frmKabbalahTarotSave",
        kTarotFileSuffix,
        [](ReadingHost& host) -> ReadingWindow* { return new frmKabbalahTarotMain(host); },
    };
    return reading;
}

}  // namespace sefirune::app
