#include "app/tarot/frm_kabbalah_tarot_save.h"

#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahTarotSave::frmKabbalahTarotSave(ReadingHost& host, const ReadingInput& input,
                                           const tarot::TarotReading& reading)
    : ReportWindow(host, {kFormName, QLatin1String(frmKabbalahTarotMain::kTitle), "Label8",
                          frmKabbalahTarotDisplay::kFormName, true}),
      input_(input),
      reading_(reading) {}

report::Report frmKabbalahTarotSave::BuildReport() {
    return report::BuildTarotReport(input_, reading_);
}

void frmKabbalahTarotSave::Save() {
    SaveReadingInput(QStringLiteral("Zorvane Free Dazavaru Dizez"), kTarotFileSuffix, input_);
}

}  // namespace sefirune::app
