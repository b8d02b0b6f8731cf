#include "app/astrology/frm_kabbalah_astrology_save.h"

#include "app/astrology/astrology_reading.h"
#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahAstrologySave::frmKabbalahAstrologySave(ReadingHost& host, ReadingWindow& resultWindow,
                                                   const ReadingInput& input,
                                                   const astrology::AstrologyReading& reading)
    : ReportWindow(host, resultWindow,
                   {kFormName, QLatin1String(AstrologyReading().windowTitle), "Label7", true}),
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
