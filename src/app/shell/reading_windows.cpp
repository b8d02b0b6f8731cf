/*
 * Builds the table of the readings this build carries, in the order the start panel offers them.
 * Each entry ties a Reading to its button caption, emblem, window title, the object names of its
 * input, result and report forms, its saved-file suffix and description, and the factory that
 * makes its input window. Numerology and Runes have no saved-file suffix or description, and Runes
 * has no report form.
 */
#include "app/shell/reading_windows.h"

#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "common/saved_reading.h"

namespace sefirune::app {

// The table is a function-local static, so it is built once, on the first call, and that first
// build is thread-safe under C++11.
const InstalledReadingList& InstalledReadings() {
    // The outer braces belong to std::array and the inner ones to the array inside it. Designated
    // initializers must follow the descriptor's field order.
    static const InstalledReadingList readings = {{
        {
            .reading = Reading::Astrology,
            .buttonText = "&Duzuvuvu Ruzezovod",
            .emblem = UiPicture::AstrologyEmblem,
            .windowTitle = "Zorvane Duzuvuvu Ruzezovod",
            .inputFormName = "frmKabbalahAstrologyMain",
            .resultFormName = "frmKabbalahAstrologyDisplay",
            .reportFormName = "frmKabbalahAstrologySave",
            .savedFileSuffix = kAstrologyFileSuffix,
            .savedFileDescription = "Zorvane Free Duzuvuvu Ruzezovod",
            .makeInputWindow = &MakeInputWindow<frmKabbalahAstrologyMain>,
        },
        {
            .reading = Reading::Numerology,
            .buttonText = "&Vidozedu Voravidozu",
            .emblem = UiPicture::NumerologyEmblem,
            .windowTitle = "Zorvane Vidozedu Voravidozu",
            .inputFormName = "frmKabbalahNumerologyMain",
            .resultFormName = "frmKabbalahNumerologyDisplay",
            .reportFormName = "frmKabbalahNumerologySave",
            .savedFileSuffix = {},  // its report is saved as a document, not as a reading
            .savedFileDescription = nullptr,
            .makeInputWindow = &MakeInputWindow<frmKabbalahNumerologyMain>,
        },
        {
            .reading = Reading::Tarot,
            .buttonText = "&Dazavaru Dizez",
            .emblem = UiPicture::TarotEmblem,
            .windowTitle = "Zorvane Dazavaru Dizez",
            .inputFormName = "frmKabbalahTarotMain",
            .resultFormName = "frmKabbalahTarotDisplay",
            .reportFormName = "frmKabbalahTarotSave",
            .savedFileSuffix = kTarotFileSuffix,
            .savedFileDescription = "Zorvane Free Dazavaru Dizez",
            .makeInputWindow = &MakeInputWindow<frmKabbalahTarotMain>,
        },
        {
            .reading = Reading::Runes,
            .buttonText = "&Kabbalah Rune",
            .emblem = UiPicture::RunesEmblem,
            .windowTitle = "Zorvane Dadidedo Duvud",
            .inputFormName = "frmKabbalahRuneMain",
            .resultFormName = "frmKabbalahRuneDisplay",
            .reportFormName = nullptr,  // no report
            .savedFileSuffix = {},
            .savedFileDescription = nullptr,
            .makeInputWindow = &MakeInputWindow<frmKabbalahRuneMain>,
        },
    }};
    // Every caller gets a reference to the same table, and it stays valid until the program ends.
    return readings;
}

}  // namespace sefirune::app
