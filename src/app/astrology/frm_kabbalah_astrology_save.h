#pragma once
// frmKabbalahAstrologySave: the report window of the Duzuvuvu Ruzezovod reading. Its report is
// made from the reading's input and the reading shown in the result window; Save writes the
// input, scrambled, to a ".kab" file from which the input window rebuilds the reading.
#include "app/common/report_window.h"
#include "astrology/astrology.h"
#include "common/reading_input.h"

namespace sefirune::app {

class frmKabbalahAstrologySave final : public ReportWindow {
    Q_OBJECT
  public:
    static constexpr char kFormName[] = "frmKabbalahAstrologySave";
    static constexpr Reading kReading = Reading::Astrology;

    frmKabbalahAstrologySave(ReadingHost& host, ReadingWindow& resultWindow,
                             const ReadingInput& input, const astrology::AstrologyReading& reading);

    void Save() override;

  protected:
    report::Report BuildReport() override;

  private:
    ReadingInput input_;
    astrology::AstrologyReading reading_;
};

}  // namespace sefirune::app
