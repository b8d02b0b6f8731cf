#include "app/numerology/frm_kabbalah_numerology_save.h"

#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "report/reading_reports.h"
#include "report/rtf_writer.h"

namespace sefirune::app {

frmKabbalahNumerologySave::frmKabbalahNumerologySave(ReadingHost& host,
                                                     const numerology::NumerologyResult& result,
                                                     numerology::Descriptions descriptions)
    : ReportWindow(host, {kFormName, QLatin1String(frmKabbalahNumerologyMain::kTitle), "Label7",
                          frmKabbalahNumerologyDisplay::kFormName, false}),
      result_(result),
      descriptions_(std::move(descriptions)) {}

report::Report frmKabbalahNumerologySave::BuildReport() {
    return report::BuildNumerologyReport(result_, descriptions_);
}

void frmKabbalahNumerologySave::Save() {
    SaveToChosenFile(SaveDialogRequest(QLatin1String(platform::kApplicationTitle),
                                       QStringLiteral("Rich Text Format | *.rtf "),
                                       QStringLiteral("rtf")),
                     [this] { return QByteArray::fromStdString(report::WriteRtf(Runs())); });
}

}  // namespace sefirune::app
