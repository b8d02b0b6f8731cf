#pragma once
// frmKabbalahTarotMain: the input window of the Dazavaru Dizez reading, where the user gives a
// name and a date of birth and asks for the tarot cards of that date, or reopens a reading
// saved as a ".kat" file.
#include "app/common/input_window.h"

class QAction;
class QPushButton;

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
    void ProceedToTarotReading();
    void Proceed() override { ProceedToTarotReading(); }
    // cmdOpen and its menu item: reads a ".kat" file into the fields, then proceeds as if
    // cmdProceed had been pressed.
    void OpenSavedTarotReading();

  private:
    // The controls, each with its object name beside it.
    QPushButton* readingButton_;  // cmdProceed
    QPushButton* openButton_;     // cmdOpen
    QPushButton* exitButton_;     // cmdExit
    QAction* readingAction_;      // mnuProceed
    QAction* openAction_;         // mnuOpen
    QAction* exitAction_;         // mnuFileExit
};

}  // namespace sefirune::app
