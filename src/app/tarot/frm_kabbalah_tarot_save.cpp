/*
 * Wires the tarot report window to its reading: BuildReport turns the shown input and reading into
 * the report, and Save writes only the input.
 */
#include "app/tarot/frm_kabbalah_tarot_save.h"

#include "report/reading_reports.h"

namespace sefirune::app {

frmKabbalahTarotSave::frmKabbalahTarotSave(ReadingHost& host, ReadingWindow& resultWindow,
                                           const tarot::TarotReadingValue& value)
    : ReadingReportWindow(host, resultWindow, Reading::Tarot, {"Label8", true}, value) {}

report::Report frmKabbalahTarotSave::BuildReport() {
    return report::BuildTarotReport(Shown().input, Shown().reading);
}

void frmKabbalahTarotSave::Save() {
    SaveReadingInput(Shown().input);
}

}  // namespace sefirune::app
