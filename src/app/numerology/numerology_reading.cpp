#include "app/numerology/numerology_reading.h"

#include "app/numerology/frm_kabbalah_numerology_main.h"

namespace sefirune::app {

const ReadingDescriptor& NumerologyReading() {
    static const ReadingDescriptor reading{
        Reading::Numerology,
        ReadingName(Reading::Numerology).data(),
        "&Vidozedu Voravidozu",
        UiPicture::NumerologyEmblem,
        "Zorvane Vidozedu Voravidozu",
        "frmKabbalahNumerologyMain",
        "frmKabbalahNumerologyDisplay",
        "frmKabbalahNumerologySave",
        {},  // its report is saved as a document, not as a reading to reopen
        [](ReadingHost& host) -> ReadingWindow* { return new frmKabbalahNumerologyMain(host); },
    };
    return reading;
}

}  // namespace sefirune::app
