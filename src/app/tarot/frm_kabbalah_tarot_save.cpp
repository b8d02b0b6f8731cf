#include "app/tarot/frm_kabbalah_tarot_save.h"

#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahTarotSave::frmKabbalahTarotSave(ReadingHost& host, const ReadingInput& input,
                                           const tarot::TarotReading& reading)
    : ReportWindow(host, {kFormName, QStringLiteral("Zorvane Dazavaru Dizez"), "Label8",
                          "frmKabbalahTarotDisplay", true}),
      input_(input),
      reading_(reading) {}

report::Report frmKabbalahTarotSave::BuildReport() {
    return report::BuildTarotReport(input_, reading_);
}

void frmKabbalahTarotSave::Save() {
    SaveReadingInput(QStringLiteral("Zorvane Free Dazavaru Dizez"), kTarotFileSuffix, input_);
}

}  // namespace sefirune::app
