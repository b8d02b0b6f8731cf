#pragma once
// frmKabbalahAstrologySave: the report window of the Duzuvuvu Ruzezovod reading. Its report is
// made from the reading shown in the result window, with its input; Save writes that
// input, scrambled, to a ".kab" file from which the input window rebuilds the reading.
#include "app/common/report_window.h"
#include "astrology/astrology_flow.h"

namespace sefirune::app {

class frmKabbalahAstrologySave final
    : public ReadingReportWindow<astrology::AstrologyReadingValue> {
    Q_OBJECT
  public:
    frmKabbalahAstrologySave(ReadingHost& host, ReadingWindow& resultWindow,
                             const astrology::AstrologyReadingValue& value);

    void Save() override;

  protected:
    report::Report BuildReport() override;
};

}  // namespace sefirune::app
