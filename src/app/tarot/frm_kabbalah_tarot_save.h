#pragma once
// frmKabbalahTarotSave: the report window of the Dazavaru Dizez reading. Its report is made
// from the reading and the input it was made for; Save writes that input as a ".kat" file,
// from which the input window rebuilds the same reading.
#include "app/common/report_window.h"
#include "tarot/tarot_flow.h"

namespace sefirune::app {

class frmKabbalahTarotSave final : public ReadingReportWindow<tarot::TarotReadingValue> {
    Q_OBJECT
  public:
    frmKabbalahTarotSave(ReadingHost& host, ReadingWindow& resultWindow,
                         const tarot::TarotReadingValue& value);

    // cmdSave: the save dialog, then the four scrambled lines of the input, whole or not at
    // all.
    void Save() override;

  protected:
    report::Report BuildReport() override;
};

}  // namespace sefirune::app
