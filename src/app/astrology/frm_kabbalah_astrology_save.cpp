#include "app/astrology/frm_kabbalah_astrology_save.h"

#include "common/saved_reading.h"
#include "report/reading_reports.h"

namespace sefirune::app {
namespace {

constexpr char kSaveTitle[] = "Zorvane Free Duzuvuvu Ruzezovod";
constexpr char kSaveFilter[] = "Zorvane Free Duzuvuvu Ruzezovod | *.kab";

}  // namespace

frmKabbalahAstrologySave::frmKabbalahAstrologySave(ReadingHost& host, const ReadingInput& input,
                                                   const astrology::AstrologyReading& reading)
    : ReportWindow(host, {kFormName, QStringLiteral("Zorvane Duzuvuvu Ruzezovod"), "Label7",
                          "frmKabbalahAstrologyDisplay", true}),
      input_(input),
      reading_(reading) {}

report::Report frmKabbalahAstrologySave::BuildReport() {
    return report::BuildAstrologyReport(input_, reading_);
}

void frmKabbalahAstrologySave::Save() {
    SaveToChosenFile(
        SaveDialogRequest(QLatin1String(kSaveTitle), QLatin1String(kSaveFilter),
                          QLatin1String(kAstrologyFileSuffix.data(),
                                        static_cast<qsizetype>(kAstrologyFileSuffix.size()))),
        [this] { return QByteArray::fromStdString(SavedReadingBytes(input_)); });
}

}  // namespace sefirune::app
