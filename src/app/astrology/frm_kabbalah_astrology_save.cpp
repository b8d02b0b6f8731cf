/*
 * Builds the astrology report from the reading and input shown in the result window.
 */
#include "app/astrology/frm_kabbalah_astrology_save.h"

#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahAstrologySave::frmKabbalahAstrologySave(ReadingHost& host, ReadingWindow& resultWindow,
                                                   const astrology::AstrologyReadingValue& value)
    : ReadingReportWindow(host, resultWindow, Reading::Astrology, {"Label7", true}, value) {}

report::Report frmKabbalahAstrologySave::BuildReport() {
    return report::BuildAstrologyReport(Shown().input, Shown().reading);
}

void frmKabbalahAstrologySave::Save() {
    // Only the input is written; the reading is not saved with it.
    SaveReadingInput(Shown().input);
}

}  // namespace sefirune::app
