#pragma once
// frmKabbalahAstrologyMain: the input window of the Duzuvuvu Ruzezovod reading, where the user
// gives a name and a date of birth, or reopens a reading saved earlier as a ".kab" file.
#include "app/common/input_window.h"

class QAction;
class QPushButton;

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
    void GetReading();
    void Proceed() override { GetReading(); }
    // cmdOpen and its File item: the saved reading's values go into the fields, then the
    // reading action runs as if pressed.
    void OpenSaved();

  private:
    // The controls, each with its object name beside it.
    QPushButton* readingButton_;  // cmdProceed
    QPushButton* openButton_;     // cmdOpen
    QPushButton* exitButton_;     // cmdExit
    QAction* readingAction_;      // mnuGetReading
    QAction* openAction_;         // mnuOpen
    QAction* exitAction_;         // mnuFileExit
};

}  // namespace sefirune::app
