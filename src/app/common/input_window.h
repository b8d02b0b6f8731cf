#pragma once
// InputWindow: the window in which a reading starts, where the user gives a name (or three)
// and a date of birth. It builds the pieces these windows share: captions, name boxes with
// their key filter, date lists, the "Your Details" group, the row of action buttons, and the
// turn of a failed check into its message and a focus move.
#include <QList>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/common/reading_window.h"
#include "common/validation.h"
#include "store/people.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace sefirune::app {

class InputWindow : public ReadingWindow {
    Q_OBJECT
  public:
    InputWindow(ReadingHost& host, const ReadingDescriptor& reading);

    // Enters what a reading took into the window's fields, as if typed and chosen (a year its
    // list does not hold leaves the list as it is), and runs its get-reading action as if
    // pressed. Used to read for a person of the People book and to show a recorded reading.
    virtual void EnterAndProceed(const store::ReadingRequest& request) = 0;

  protected:
    // A caption with its objectName, announced by its text.
    static QLabel* Caption(const char* objectName, const QString& text, QWidget* parent);
    // A line of text across the window; the heading is bold and larger.
    static QLabel* TextLine(const char* objectName, const QString& text, QWidget* parent,
                            bool heading = false);
    // A name box labelled by caption; typed keys pass the name filter, refused ones show
    // refusal. A failed check that names focus moves the focus to it.
    QLineEdit* NameBox(const char* objectName, QLabel* caption, const QString& refusal,
                       FocusField focus, QWidget* parent);
    // A drop-down list that takes only its own entries.
    static QComboBox* List(const char* objectName, QWidget* parent);

    // The action buttons side by side, centred.
    static QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

    // The update reminder, owned by this window; false when the window went while the
    // question was open.
    bool RunUpdateReminder();

    // True when the check passed; otherwise shows its message and moves the focus as it
    // says, and returns false (also when the window went while the message was open).
    bool Accepts(const Validation& check);

  private:
    std::map<FocusField, QWidget*> focusFields_;
};

// The input window of one name and a date of birth (astrology, tarot, runes), with the controls
// of its "Your Details" group.
class OneNameInputWindow : public InputWindow {
    Q_OBJECT
  public:
    using InputWindow::InputWindow;

    void EnterAndProceed(const store::ReadingRequest& request) override;
    // The window's get-reading action.
    virtual void Proceed() = 0;

  protected:
    // Builds the "Your Details" group: the name box, and the date lists under "Date Of Birth"
    // (filled by FillDetailLists).
    QGroupBox* YourDetails(const QString& refusal, QWidget* parent);
    // Fills the date lists with the readings' years and selects their first entries.
    void FillDetailLists();
    // Makes the name box the form's focus field, the control the window opens on.
    void FocusNameOnShow();
    // What the details hold now, read once for the reading's flow: the name box's text as it
    // stands and the lists' positions.
    struct Details {
        std::string name;
        DateSelection date;
    };
    Details EnteredDetails() const;

    // The Open of the windows that reopen saved readings: the open dialog ("Select the
    // source file", the filter as "description|pattern", the suffix as default extension);
    // a path whose last three characters are not exactly suffix gets the critical "Please
    // Check The File."; otherwise the file's values go into the details (what cannot be read
    // or matched leaves the field as it was, the name empty) and proceed runs as if pressed.
    // Cancel does nothing.
    void OpenSavedReading(const QString& filter, std::string_view suffix,
                          const std::function<void()>& proceed);

  private:
    // The controls of "Your Details", each with its object name beside it.
    QLineEdit* nameBox_ = nullptr;    // txtName
    QComboBox* dayList_ = nullptr;    // cboDate
    QComboBox* monthList_ = nullptr;  // cboMonth
    QComboBox* yearList_ = nullptr;   // cboYear
};

}  // namespace sefirune::app
