#pragma once
// frmKabbalahNumerologySave: the report window of the Vidozedu Voravidozu reading. Its report
// is made from the result window's numbers and description boxes as they stand when it
// opens; Save writes the report itself as a Rich Text Format document.
#include "app/common/report_window.h"
#include "numerology/numerology.h"

namespace sefirune::app {

class frmKabbalahNumerologySave final : public ReportWindow {
    Q_OBJECT
  public:
    static constexpr char kFormName[] = "frmKabbalahNumerologySave";
    static constexpr Reading kReading = Reading::Numerology;

    frmKabbalahNumerologySave(ReadingHost& host, ReadingWindow& resultWindow,
                              const numerology::NumerologyResult& result,
                              numerology::Descriptions descriptions);

    void Save() override;

  protected:
    report::Report BuildReport() override;

  private:
    numerology::NumerologyResult result_;
    numerology::Descriptions descriptions_;
};

}  // namespace sefirune::app
