/*
 * Builds one person's combined report from their stored details and saves it as Rich Text Format.
 * The caption set in the constructor (the application title, " - " and the person's full name)
 * also serves as the report title and the suggested file name.
 */
#include "app/people/frm_person_report.h"

#include "platform/platform.h"
#include "report/person_report.h"
#include "report/rtf_writer.h"

namespace sefirune::app {

frmPersonReport::frmPersonReport(ReadingHost& host, ReadingWindow& people,
                                 const store::PersonDetails& person)
    : ReportWindow(host, people, QLatin1String(kFormName),
                   QLatin1String(platform::kApplicationTitle) + QStringLiteral(" - ") +
                       store::FullName(person),
                   {"lblHomeBusiness", false, QStringLiteral("&Save as RTF...")}),
      person_(person) {}

// The report is built from the details copied in at construction, so later changes in the book do
// not reach an open report.
report::Report frmPersonReport::BuildReport() {
    return report::BuildPersonReport(store::ReportPersonFor(person_));
}

QString frmPersonReport::PersonName() const {
    return store::FullName(person_);
}

void frmPersonReport::Save() {
    platform::FileDialogRequest request =
        SaveDialogRequest(QStringLiteral("Save as RTF"), QStringLiteral("Rich Text Format | *.rtf"),
                          QStringLiteral("rtf"));
    // The suggested name is derived from the caption, so it carries the person's name; the RTF
    // text is written from the shown runs inside the callback handed to SaveToChosenFile.
    request.fileName = FileNameFromTitle(ReportTitle()) + QStringLiteral(".rtf");
    SaveToChosenFile(request,
                     [this] { return QByteArray::fromStdString(report::WriteRtf(Runs())); });
}

}  // namespace sefirune::app
