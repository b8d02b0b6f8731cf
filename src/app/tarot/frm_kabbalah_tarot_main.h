#pragma once
// frmKabbalahTarotMain: the input window of the Dazavaru Dizez reading, where the user gives a
// name and a date of birth and asks for the tarot cards of that date, or reopens a reading
// saved as a ".kat" file.
#include "app/common/input_window.h"

namespace sefirune::app {

class frmKabbalahTarotMain final : public OneNameInputWindow {
    Q_OBJECT
  public:
    // The reading this window opens.
    static constexpr Reading kReading = Reading::Tarot;

    explicit frmKabbalahTarotMain(ReadingHost& host);

    // The placement, then the update reminder, then the three lists with their first entries
    // selected.
    void Load() override;

    // cmdProceed and its menu item: checks the input, captures it, has the reading built and
    // shown in the result window, and steps aside.
    void Proceed() override;
};

}  // namespace sefirune::app
