/*
 * Builds the report of a numerology reading from the result and descriptions the result window
 * shows, and saves it as a Rich Text Format file.
 */
#include "app/numerology/frm_kabbalah_numerology_save.h"

#include "report/reading_reports.h"
#include "report/rtf_writer.h"

namespace sefirune::app {

frmKabbalahNumerologySave::frmKabbalahNumerologySave(
    ReadingHost& host, ReadingWindow& resultWindow, const numerology::NumerologyReadingValue& value)
    : ReadingReportWindow(host, resultWindow, Reading::Numerology, {"Label7", false}, value) {}

report::Report frmKabbalahNumerologySave::BuildReport() {
    return report::BuildNumerologyReport(Shown().result, Shown().descriptions);
}

// The RTF bytes come from Runs() only when SaveToChosenFile calls the lambda.
void frmKabbalahNumerologySave::Save() {
    SaveToChosenFile(
        SaveDialogRequest(QLatin1String(platform::kApplicationTitle),
                          QStringLiteral("Rich Text Format | *.rtf "), QStringLiteral("rtf")),
        [this] { return QByteArray::fromStdString(report::WriteRtf(Runs())); });
}

}  // namespace sefirune::app
