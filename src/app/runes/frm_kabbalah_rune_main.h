#pragma once
// frmKabbalahRuneMain: the input window of the Dadidedo Duvud reading, where the user gives a
// name and a date of birth and asks for the rune stone of that date.
#include "app/common/input_window.h"

namespace sefirune::app {

class frmKabbalahRuneMain final : public OneNameInputWindow {
    Q_OBJECT
  public:
    // The reading this window opens.
    static constexpr Reading kReading = Reading::Runes;

    explicit frmKabbalahRuneMain(ReadingHost& host);

    // cmdKabbalahRunes, mnuGenerateKabbalahRunes, Escape, and Enter away from the buttons:
    // checks the input, then shows the reading in the result window and steps aside.
    void Proceed() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sefirune::app
