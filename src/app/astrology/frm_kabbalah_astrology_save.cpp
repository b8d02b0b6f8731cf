#include "app/astrology/frm_kabbalah_astrology_save.h"

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahAstrologySave::frmKabbalahAstrologySave(ReadingHost& host, const ReadingInput& input,
                                                   const astrology::AstrologyReading& reading)
    : ReportWindow(host, {kFormName, QLatin1String(frmKabbalahAstrologyMain::kTitle), "Label7",
                          frmKabbalahAstrologyDisplay::kFormName, true}),
      input_(input),
      reading_(reading) {}

report::Report frmKabbalahAstrologySave::BuildReport() {
    return report::BuildAstrologyReport(input_, reading_);
}

void frmKabbalahAstrologySave::Save() {
    SaveReadingInput(QStringLiteral("Zorvane Free Duzuvuvu Ruzezovod"), kAstrologyFileSuffix,
                     input_);
}

}  // namespace sefirune::app
