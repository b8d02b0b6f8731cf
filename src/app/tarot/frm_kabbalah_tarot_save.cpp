#include "app/tarot/frm_kabbalah_tarot_save.h"

#include "app/tarot/tarot_reading.h"
#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahTarotSave::frmKabbalahTarotSave(ReadingHost& host, ReadingWindow& resultWindow,
                                           const tarot::TarotReadingValue& value)
    : ReportWindow(host, resultWindow, TarotReading(), {"Label8", true}), value_(value) {}

report::Report frmKabbalahTarotSave::BuildReport() {
    return report::BuildTarotReport(value_.input, value_.reading);
}

void frmKabbalahTarotSave::Save() {
    SaveReadingInput(QStringLiteral("Zorvane Free Dazavaru Dizez"), kTarotFileSuffix, value_.input);
}

}  // namespace sefirune::app
