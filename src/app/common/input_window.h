#pragma once
// InputWindow: the window in which a reading starts, where the user gives a name (or three)
// and a date of birth. It builds the pieces these windows share: captions, name boxes with
// their key filter, date lists, the "Your Details" group, the row of action buttons, and the
// turn of a failed check into its message and a focus move.
#include <QList>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "app/common/reading_window.h"
#include "common/reading_outcome.h"
#include "common/validation.h"
#include "store/people.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sefirune::app {

class InputWindow : public ReadingWindow {
    Q_OBJECT
  public:
    InputWindow(ReadingHost& host, Reading reading);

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

// The input window of one name and a date of birth (astrology, tarot, runes): two lines of
// text, the "Your Details" group, the get-reading button and Exit side by side and, for a
// reading that reopens saved readings, the Open button under them; the File menu offers the
// same actions. Each reading gives the texts and the names of the controls that differ.
class OneNameInputWindow : public InputWindow {
    Q_OBJECT
  public:
    // An action's button and its File item, each with its object name and caption.
    struct Command {
        const char* buttonName;
        const char* buttonCaption;
        const char* itemName;
        const char* itemCaption;
    };
    struct Line {
        const char* objectName;
        const char* text;
        bool heading;  // bold, larger and centred
    };
    struct Texts {
        int formWidth = 700;
        const char* homeBusinessName = "lblHomeBusiness";
        std::string_view refusal;          // what the name box says of a key it refuses
        std::array<Line, 2> introduction;  // the lines above "Your Details", from the top
        Command reading;                   // the get-reading action
        // cmdOpen and mnuOpen, for a reading that saves its input to a file of its own (the
        // descriptor's saved file); unused by a reading without such files.
        const char* openButtonCaption = nullptr;
        const char* openItemCaption = nullptr;
    };
    OneNameInputWindow(ReadingHost& host, Reading reading, const Texts& texts);

    void EnterAndProceed(const store::ReadingRequest& request) override;
    // The window's get-reading action (the Command Texts::reading names): checks the input,
    // then shows the reading in the result window and steps aside (see ShowReading).
    virtual void Proceed() = 0;
    // cmdOpen and its File item: the open dialog ("Select the source file", the reading's
    // saved files as "description (*.suffix)|*.suffix", the suffix as default extension); a
    // path whose last three characters are not exactly that suffix gets the critical "Please
    // Check The File."; otherwise the file's values go into the details (what cannot be read
    // or matched leaves the field as it was, the name empty) and Proceed runs as if pressed.
    // Cancel does nothing.
    void OpenSaved();

  protected:
    // Fills the date lists with the readings' years and selects their first entries.
    void FillDetailLists();
    // What the details hold now, read once for the reading's flow: the name box's text as it
    // stands and the lists' positions.
    struct Details {
        std::string name;
        DateSelection date;
    };
    Details EnteredDetails() const;

    // Proceed's end: the refusal's message and focus move, or else the reading filled into
    // the result window Display (loaded if it is not yet), which takes this window's place.
    template <class Display, class Value>
    void ShowReading(const ReadingOutcome<Value>& outcome, void (Display::*fill)(const Value&)) {
        if (const Validation* refusal = RefusalOf(outcome)) {
            Accepts(*refusal);
            return;
        }
        Display& display = LoadedOrNew<Display>(Host());
        (display.*fill)(*ReadingOf(outcome));
        hide();
        Host().ShowWindow(&display);
    }

    // The get-reading button.
    QPushButton* ReadingButton() const { return readingButton_; }

  private:
    // Builds the "Your Details" group: the name box, and the date lists under "Date Of Birth"
    // (filled by FillDetailLists).
    QGroupBox* YourDetails(const QString& refusal, QWidget* parent);

    // The controls, each with its object name beside it.
    QLineEdit* nameBox_ = nullptr;    // txtName
    QComboBox* dayList_ = nullptr;    // cboDate
    QComboBox* monthList_ = nullptr;  // cboMonth
    QComboBox* yearList_ = nullptr;   // cboYear
    QPushButton* readingButton_;      // named by Texts::reading
};

}  // namespace sefirune::app
