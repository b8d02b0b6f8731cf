#pragma once
// frmKabbalahNumerologyDisplay: the result window of the Vidozedu Voravidozu reading. A strip
// of six tabs chooses one of the six results; the chosen tab's value line stands above its
// description.
#include <array>

#include "app/common/description_box.h"
#include "app/common/result_window.h"
#include "numerology/numerology_flow.h"

class QLabel;
class QTabBar;

namespace sefirune::app {

class frmKabbalahNumerologyDisplay final : public ResultWindow {
    Q_OBJECT
  public:
    explicit frmKabbalahNumerologyDisplay(ReadingHost& host);

    // Fills the six description boxes in page order and shows tab 1 with its value line.
    // Keeps the reading for the report.
    void ShowNumerologyReading(const numerology::NumerologyReadingValue& value);

    // The tab click: the chosen tab's box shows, the others hide, and lblCaption takes the
    // tab's value line.
    void SelectTab(int index);

    // cmdBack and File > "&Back": the input window comes back with its names emptied, this
    // window goes.
    void Back();
    // cmdPrint and File > "Print": the report window opens in this window's place.
    void Print();

    const numerology::NumerologyResult& Result() const { return shown_.result; }
    const numerology::NumerologyReadingValue& ShownReading() const { return shown_; }
    store::RecordedInput ShownInput() const override;
    Working ShownWorking() const override;

  private:
    // The controls, each with its object name beside it.
    QLabel* heading_;    // lblHeading
    QTabBar* tabs_;      // TScript
    QLabel* valueLine_;  // lblCaption
    // The description of each page, in page order: txtDescriptionLuckyNo,
    // txtDescriptionLuckyColor, txtDescriptionMoneyNo, txtDescriptionFHIndication,
    // txtDescriptionFHInfluence, txtDescriptionSHIndication.
    std::array<DescriptionBox*, numerology::kPageCount> descriptions_;

    numerology::NumerologyReadingValue shown_;
};

}  // namespace sefirune::app
