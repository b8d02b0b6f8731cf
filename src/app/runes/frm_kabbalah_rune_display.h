#pragma once
// frmKabbalahRuneDisplay: the result window of the Dadidedo Duvud reading, showing the rune
// stone of the user's sun sign with its attributes, picture and meaning.
#include "app/common/description_box.h"
#include "app/common/result_window.h"
#include "runes/runes_flow.h"

class QAction;
class QLabel;
class QPushButton;

namespace sefirune::app {

class frmKabbalahRuneDisplay final : public ResultWindow {
    Q_OBJECT
  public:
    explicit frmKabbalahRuneDisplay(ReadingHost& host);

    // cmdBack and mnuFileBack: the input window comes back, this window goes, and the start
    // panel stays hidden.
    void Back();

    // Fills the window with the reading's stone: its attributes, meaning and picture. Keeps
    // the reading.
    void ShowRuneReading(const runes::RuneReadingValue& value);
    const runes::RuneReadingValue& ShownReading() const { return shown_; }
    store::RecordedInput ShownInput() const override { return Recorded(shown_.input); }
    Working ShownWorking() const override;
    bool HasPicture() const override { return true; }
    QImage SharePicture(PictureSize size) const override;

  private:
    // The controls, each with its object name beside it.
    QLabel* stoneName_;         // lblCorrespondingRuneStone
    QLabel* alternativeNames_;  // lblAlternativeName
    QLabel* favorableColor_;    // lblFavorableColor
    QLabel* nordicGod_;         // lblNordicGod
    QLabel* keywords_;          // lblKeywards
    QLabel* stonePicture_;      // picStone
    DescriptionBox* meaning_;   // txtAboutYourRuneStone
    QPushButton* backButton_;   // cmdBack
    QAction* backAction_;       // mnuFileBack

    runes::RuneReadingValue shown_;
};

}  // namespace sefirune::app
