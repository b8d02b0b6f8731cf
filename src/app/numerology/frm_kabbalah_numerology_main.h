#pragma once
// frmKabbalahNumerologyMain: the input window of the Vidozedu Voravidozu reading, where the
// user gives three names and the date and time of birth and asks for the interpretation.
#include "app/common/input_window.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace sefirune::app {

class frmKabbalahNumerologyMain final : public InputWindow {
    Q_OBJECT
  public:
    // The reading this window opens.
    static constexpr Reading kReading = Reading::Numerology;

    explicit frmKabbalahNumerologyMain(ReadingHost& host);

    // The update reminder, the placement, then the six lists filled with their first
    // entries selected.
    void Load() override;

    // cmdNext and File > "Get My &Interpretation": checks the input, then shows the six
    // results in the result window and steps aside.
    void GetInterpretation();
    void EnterAndProceed(const store::ReadingRequest& request) override;

    // Empties the three name boxes (Back from the result window); the lists keep theirs.
    void ClearNames();

  private:
    // The controls, each with its object name beside it.
    QLineEdit* firstNameBox_;            // txtFirstName
    QLineEdit* middleNameBox_;           // txtMiddleName
    QLineEdit* lastNameBox_;             // txtLastName
    QComboBox* dayList_;                 // cmbDate
    QComboBox* monthList_;               // cmbMonth
    QComboBox* yearList_;                // cmbYear
    QComboBox* hourList_;                // cboMHH
    QComboBox* minuteList_;              // cboMMM
    QComboBox* secondList_;              // cboMSS
    QPushButton* interpretationButton_;  // cmdNext
    QAction* interpretationAction_;      // mnuGetInterpretation
    QAction* exitAction_;                // mnuFileExit
};

}  // namespace sefirune::app
