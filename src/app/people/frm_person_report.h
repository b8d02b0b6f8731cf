#pragma once
// frmPersonReport: one person's four readings in one report, opened from the People window
// in its place. Print, Save as RTF and Export as PDF as in the readings' report windows;
// closing it brings the People window back.
#include "app/common/report_window.h"
#include "store/people.h"

namespace sefirune::app {

class frmPersonReport final : public ReportWindow {
    Q_OBJECT
  public:
    static constexpr char kFormName[] = "frmPersonReport";

    frmPersonReport(ReadingHost& host, ReadingWindow& people, const store::PersonDetails& person);

    // The report as a Rich Text Format document, into the file chosen.
    void Save() override;

    // The caption names the person already.
    QString ReportTitle() const override { return windowTitle(); }

  protected:
    report::Report BuildReport() override;
    QString PersonName() const override;

  private:
    store::PersonDetails person_;
};

}  // namespace sefirune::app
