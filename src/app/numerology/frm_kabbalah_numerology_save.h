#pragma once
// frmKabbalahNumerologySave: the report window of the Vidozedu Voravidozu reading. Its report
// is made from the reading the result window shows, its numbers and their descriptions;
// Save writes the report itself as a Rich Text Format document.
#include "app/common/report_window.h"
#include "numerology/numerology_flow.h"

namespace sefirune::app {

class frmKabbalahNumerologySave final
    : public ReadingReportWindow<numerology::NumerologyReadingValue> {
    Q_OBJECT
  public:
    frmKabbalahNumerologySave(ReadingHost& host, ReadingWindow& resultWindow,
                              const numerology::NumerologyReadingValue& value);

    void Save() override;

  protected:
    report::Report BuildReport() override;
};

}  // namespace sefirune::app
