#pragma once
// frmKabbalahAstrologyMain: the input window of the Duzuvuvu Ruzezovod reading, where the user
// gives a name and a date of birth, or reopens a reading saved earlier as a ".kab" file.
#include "app/common/input_window.h"

namespace sefirune::app {

class frmKabbalahAstrologyMain final : public OneNameInputWindow {
    Q_OBJECT
  public:
    // The reading this window opens.
    static constexpr Reading kReading = Reading::Astrology;

    explicit frmKabbalahAstrologyMain(ReadingHost& host);

    // The update reminder, the placement, then the date lists with their first entries
    // selected.
    void Load() override;

    // cmdProceed and its File item: checks the input, captures it, fills the result window
    // with the reading of the sign and steps aside for it.
    void Proceed() override;
};

}  // namespace sefirune::app
