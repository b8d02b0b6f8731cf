#include "app/astrology/frm_kabbalah_astrology_save.h"

#include "app/astrology/astrology_reading.h"
#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahAstrologySave::frmKabbalahAstrologySave(ReadingHost& host, ReadingWindow& resultWindow,
                                                   const astrology::AstrologyReadingValue& value)
    : ReportWindow(host, resultWindow, AstrologyReading(), {"Label7", true}), value_(value) {}

report::Report frmKabbalahAstrologySave::BuildReport() {
    return report::BuildAstrologyReport(value_.input, value_.reading);
}

void frmKabbalahAstrologySave::Save() {
    SaveReadingInput(QStringLiteral("Zorvane Free Duzuvuvu Ruzezovod"), kAstrologyFileSuffix,
                     value_.input);
}

}  // namespace sefirune::app
