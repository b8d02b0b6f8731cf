#pragma once
// ResultWindow: the window that shows a reading. It builds the caption/value grid in which a
// reading's attributes stand, and carries the two ways out that every result window has:
// Back to the input window, and Print, which opens the reading's report window in its place.
#include <QGridLayout>
#include <QImage>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "app/common/reading_picture.h"
#include "app/common/reading_window.h"
#include "common/reading_input.h"
#include "common/working.h"
#include "store/people.h"

class QLabel;

namespace sefirune::app {

// Rows of a bold caption and a value. The value is a label whose text a screen reader gets
// as the description of the field its caption names.
class AttributeGrid final : public QGridLayout {
  public:
    AttributeGrid();

    // Adds a row (caption left, value right) and returns its value label, named objectName;
    // the caption is named objectName + "Caption".
    QLabel* AddRow(const char* objectName, const QString& caption, QWidget* parent);
    QLabel* AddRow(const QString& objectName, const QString& caption, QWidget* parent);
    // Sets a value label's text and what a screen reader says of it.
    static void SetValue(QLabel* value, std::string_view text);
    static void SetValue(QLabel* value, const QString& text);

    // A bold caption in the style of the grid's own.
    static QLabel* CaptionLabel(const QString& objectName, const QString& text, QWidget* parent);
};

class ResultWindow : public ReadingWindow {
    Q_OBJECT
  public:
    ResultWindow(ReadingHost& host, Reading reading);

    // The input the shown reading was made from, as the People book records it.
    virtual store::RecordedInput ShownInput() const = 0;
    // How the shown reading was worked out.
    virtual Working ShownWorking() const = 0;
    // The shown reading's picture to share; none (a null image) for a reading without one.
    virtual bool HasPicture() const { return false; }
    virtual QImage SharePicture(PictureSize) const { return {}; }
    // Working > "How It Was Worked Out": the working window stands in this window's place.
    void ShowWorking();
    // Working > "Save Picture...": the picture, at the size asked, as PNG into the file chosen.
    void SavePicture(PictureSize size);

    // The shown reading is in the People book: adding it again only says so.
    void MarkRecorded() { recorded_ = true; }
    bool IsRecorded() const { return recorded_; }

  protected:
    // A one-name reading's input as the People book records it: the name as the reading took
    // it and the date lists' positions of its date.
    store::RecordedInput Recorded(const ReadingInput& input) const;

    // The bottom buttons of a result window that has a report, made and placed in the order
    // given: Back (cmdBack), Print (cmdPrint) and Exit (cmdMdiExit, which unloads the window);
    // then its "&File" menu: "Print", "&Back" and "Exit" (mnuFilePrint, mnuFileBack,
    // mnuFileExit), and the shared entries. Returns the Back button.
    enum class ReportingButton { Back, Print, Exit };
    QPushButton* SetReportingControls(std::initializer_list<ReportingButton> buttons,
                                      std::function<void()> print, std::function<void()> back,
                                      UpdateItemCaption updateCaption);

    // Back: the input window comes back, at the top edge when toTop, this window goes, and the
    // start panel that its unload has just brought up goes away again.
    void ReturnTo(ReadingWindow& input, bool toTop = false);

  private:
    bool recorded_ = false;
};

}  // namespace sefirune::app
