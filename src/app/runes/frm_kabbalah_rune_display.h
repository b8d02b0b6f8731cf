#pragma once
// frmKabbalahRuneDisplay: the result window of the Dadidedo Duvud reading, showing the rune
// stone of the user's sun sign with its attributes, picture and meaning.
#include "app/common/description_box.h"
#include "app/common/result_window.h"

class QAction;
class QLabel;
class QPushButton;

namespace sefirune::app {

class frmKabbalahRuneDisplay final : public ResultWindow {
    Q_OBJECT
  public:
    static constexpr char kFormName[] = "frmKabbalahRuneDisplay";
    static constexpr Reading kReading = Reading::Runes;

    explicit frmKabbalahRuneDisplay(ReadingHost& host);

    // cmdBack and mnuFileBack: the input window comes back, this window goes, and the start
    // panel stays hidden.
    void Back();

    QLabel* lblCorrespondingRuneStone;
    QLabel* lblAlternativeName;
    QLabel* lblFavorableColor;
    QLabel* lblNordicGod;
    QLabel* lblKeywards;
    QLabel* picStone;
    DescriptionBox* txtAboutYourRuneStone;
    QPushButton* cmdBack;
    QAction* mnuFileBack;
};

// Fills the result window with the rune of a month and day position (list positions, as the
// input window's lists give them). A date without a sun sign writes nothing.
void ShowRuneReading(frmKabbalahRuneDisplay& display, int monthIndex, int dayIndex);

}  // namespace sefirune::app
