/*
 * Builds the input window for the numerology reading and turns its entries into a reading. The
 * constructor lays out two framed groups: three name boxes, and six lists for the date and time of
 * birth. The button and the File menu item both run GetInterpretation. Load fills the lists, so
 * until it runs they are empty. GetInterpretation sends the names, the selected date and the hour
 * to numerology::ReadNumerology; a refusal goes to Accepts, and a reading goes to the result
 * window while this window hides. EnterAndProceed fills the same controls from a stored request
 * and then takes that same path.
 */
#include "app/numerology/frm_kabbalah_numerology_main.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/date_lists.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "numerology/numerology.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

// Makes a titled group box and gives it its object name through NameControl, which is also given
// the title.
QGroupBox* Frame(const char* objectName, const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    NameControl(frame, QLatin1String(objectName), title);
    return frame;
}

}  // namespace

frmKabbalahNumerologyMain::frmKabbalahNumerologyMain(ReadingHost& host)
    : InputWindow(host, kReading) {
    // Frames and the button row are added to the returned layout in order, top to bottom.
    QVBoxLayout* content = SetBandedForm(700, "Label6");
    QWidget* form = Form();
    // The refusal text is converted once and shared by all three name boxes.
    const QString refusal = ToQString(kNumerologyNameRefusal);

    QGroupBox* fraName = Frame("fraName", QStringLiteral("Please Fill In The Below Details"), form);
    QLabel* lblFirstName = Caption("lblFirstName", QStringLiteral("First Name"), fraName);
    QLabel* lblMiddleName = Caption("lblMiddleName", QStringLiteral("Middle Name"), fraName);
    QLabel* lblLastName = Caption("lblLastName", QStringLiteral(" Last Name"), fraName);
    firstNameBox_ = NameBox("txtFirstName", lblFirstName, refusal, FocusField::FirstName, fraName);
    middleNameBox_ =
        NameBox("txtMiddleName", lblMiddleName, refusal, FocusField::Unchanged, fraName);
    lastNameBox_ = NameBox("txtLastName", lblLastName, refusal, FocusField::LastName, fraName);
    // Captions go in column 0 and boxes in column 1, one name per row.
    auto* names = new QGridLayout(fraName);
    names->setVerticalSpacing(10);
    names->addWidget(lblFirstName, 0, 0);
    names->addWidget(firstNameBox_, 0, 1);
    names->addWidget(lblMiddleName, 1, 0);
    names->addWidget(middleNameBox_, 1, 1);
    names->addWidget(lblLastName, 2, 0);
    names->addWidget(lastNameBox_, 2, 1);

    QGroupBox* fraBirthDay = Frame("fraBirthDay", QStringLiteral("Your Birth Details"), form);
    QLabel* lblDateOfBirth =
        Caption("lblDateOfBirth", QStringLiteral("Your Date of Birth"), fraBirthDay);
    QLabel* lblTimeOfBirth =
        Caption("lblTimeOfBirth", QStringLiteral("Your Time of Birth"), fraBirthDay);
    dayList_ = List("cmbDate", fraBirthDay);
    monthList_ = List("cmbMonth", fraBirthDay);
    yearList_ = List("cmbYear", fraBirthDay);
    hourList_ = List("cboMHH", fraBirthDay);
    minuteList_ = List("cboMMM", fraBirthDay);
    secondList_ = List("cboMSS", fraBirthDay);
    // The lists share their row's caption; each is told apart by what it holds.
    const std::pair<QComboBox*, const char*> listNames[] = {
        {dayList_, "Date"},   {monthList_, "Month"},    {yearList_, "Year"},
        {hourList_, "Hours"}, {minuteList_, "Minutes"}, {secondList_, "Seconds"}};
    // The day, month and year lists take the date caption and the other three take the time
    // caption; for example, the minute list is named "Your Time of Birth Minutes".
    for (const auto& [list, part] : listNames) {
        const QLabel* row = list == dayList_ || list == monthList_ || list == yearList_
                                ? lblDateOfBirth
                                : lblTimeOfBirth;
        // Screen readers speak a list by its entry; the description says which list it is.
        list->setAccessibleName(row->text() + QLatin1Char(' ') + QLatin1String(part));
        list->setAccessibleDescription(list->accessibleName());
    }
    lblDateOfBirth->setBuddy(dayList_);
    lblTimeOfBirth->setBuddy(hourList_);
    auto* birth = new QGridLayout(fraBirthDay);
    birth->setVerticalSpacing(10);
    birth->addWidget(lblDateOfBirth, 0, 0);
    birth->addWidget(dayList_, 0, 1);
    birth->addWidget(monthList_, 0, 2);
    birth->addWidget(yearList_, 0, 3);
    birth->addWidget(lblTimeOfBirth, 1, 0);
    birth->addWidget(hourList_, 1, 1);
    birth->addWidget(minuteList_, 1, 2);
    birth->addWidget(secondList_, 1, 3);
    // The empty fifth column takes all spare width, so the lists keep their own widths and stay
    // packed to the left.
    birth->setColumnStretch(4, 1);

    interpretationButton_ = Button("cmdNext", QStringLiteral("&Get My Interpretation"), form,
                                   [this] { GetInterpretation(); });

    content->addWidget(fraName);
    content->addWidget(fraBirthDay);
    content->addLayout(ButtonRow({interpretationButton_}));

    // The returned actions are read by position, so file[0] and file[1] follow the order of the
    // two entries given here; changing that order means changing these indexes too.
    const QList<QAction*> file =
        SetMenus({{"mnuGetInterpretation", QStringLiteral("Get My &Interpretation"),
                   [this] { GetInterpretation(); }},
                  {"mnuFileExit", QStringLiteral("E&xit"), [this] { Unload(); }}},
                 UpdateItemCaption::AccessKeyC);
    interpretationAction_ = file[0];
    exitAction_ = file[1];

    // Focus given to the form goes to the first name box.
    form->setFocusProxy(firstNameBox_);
}

void frmKabbalahNumerologyMain::Load() {
    // If the reminder returns false, the window is neither placed nor filled.
    if (!RunUpdateReminder()) return;
    PlaceOnLoad();
    // The hour list is filled from 0, so its index equals the hour; EnterAndProceed relies on this
    // when it selects hour 7 as index 7.
    FillDateLists(dayList_, monthList_, yearList_, kLastNumerologyYear);
    FillNumberList(hourList_, 0, 23);
    FillNumberList(minuteList_, 0, 59);
    FillNumberList(secondList_, 0, 59);
}

void frmKabbalahNumerologyMain::EnterAndProceed(const store::ReadingRequest& request) {
    // The request is a variant; a request for another reading leaves this window untouched.
    const auto* entered = std::get_if<numerology::NumerologyRequest>(&request);
    if (!entered) return;
    firstNameBox_->setText(QString::fromStdString(entered->firstName));
    middleNameBox_->setText(QString::fromStdString(entered->middleName));
    lastNameBox_->setText(QString::fromStdString(entered->lastName));
    dayList_->setCurrentIndex(entered->date.dayIndex);
    monthList_->setCurrentIndex(entered->date.monthIndex);
    // The year is chosen by its text, not its index, because the index depends on the range of
    // years Load fills in.
    yearList_->setCurrentText(QString::number(entered->date.year));
    hourList_->setCurrentIndex(entered->hour);
    // The same checks as a click run here, so a refused stored request shows its refusal instead
    // of a result.
    GetInterpretation();
}

void frmKabbalahNumerologyMain::GetInterpretation() {
    // The hour comes from the list's text; toInt gives 0 for text that is not a number.
    const auto outcome = numerology::ReadNumerology(
        {firstNameBox_->text().toStdString(), middleNameBox_->text().toStdString(),
         lastNameBox_->text().toStdString(), SelectedDate(dayList_, monthList_, yearList_),
         hourList_->currentText().toInt()});
    // A non-null refusal means the input was refused; no result window is touched.
    if (const Validation* refusal = RefusalOf(outcome)) {
        Accepts(*refusal);
        return;
    }
    auto& display = LoadedOrNew<frmKabbalahNumerologyDisplay>(Host());
    display.ShowNumerologyReading(*ReadingOf(outcome));
    Host().ShowWindow(&display);
    // This window is hidden rather than closed, so the result window's Back can bring it back with
    // its lists still set.
    hide();
}

// Only the names are emptied; the six lists keep their selections.
void frmKabbalahNumerologyMain::ClearNames() {
    firstNameBox_->clear();
    middleNameBox_->clear();
    lastNameBox_->clear();
}

}  // namespace sefirune::app
