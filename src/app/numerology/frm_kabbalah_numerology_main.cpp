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
#include "app/numerology/numerology_reading.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "numerology/numerology.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

QGroupBox* Frame(const char* objectName, const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    NameControl(frame, QLatin1String(objectName), title);
    return frame;
}

}  // namespace

frmKabbalahNumerologyMain::frmKabbalahNumerologyMain(ReadingHost& host)
    : InputWindow(host, QLatin1String(kFormName)) {
    setWindowTitle(QLatin1String(NumerologyReading().windowTitle));
    QVBoxLayout* content = SetBandedForm(700, "Label6");
    QWidget* form = Form();
    const QString refusal = ToQString(kNumerologyNameRefusal);

    QGroupBox* fraName = Frame("fraName", QStringLiteral("Please Fill In The Below Details"), form);
    QLabel* lblFirstName = Caption("lblFirstName", QStringLiteral("First Name"), fraName);
    QLabel* lblMiddleName = Caption("lblMiddleName", QStringLiteral("Middle Name"), fraName);
    QLabel* lblLastName = Caption("lblLastName", QStringLiteral(" Last Name"), fraName);
    txtFirstName = NameBox("txtFirstName", lblFirstName, refusal, FocusField::FirstName, fraName);
    txtMiddleName =
        NameBox("txtMiddleName", lblMiddleName, refusal, FocusField::Unchanged, fraName);
    txtLastName = NameBox("txtLastName", lblLastName, refusal, FocusField::LastName, fraName);
    auto* names = new QGridLayout(fraName);
    names->setVerticalSpacing(10);
    names->addWidget(lblFirstName, 0, 0);
    names->addWidget(txtFirstName, 0, 1);
    names->addWidget(lblMiddleName, 1, 0);
    names->addWidget(txtMiddleName, 1, 1);
    names->addWidget(lblLastName, 2, 0);
    names->addWidget(txtLastName, 2, 1);

    QGroupBox* fraBirthDay = Frame("fraBirthDay", QStringLiteral("Your Birth Details"), form);
    QLabel* lblDateOfBirth =
        Caption("lblDateOfBirth", QStringLiteral("Your Date of Birth"), fraBirthDay);
    QLabel* lblTimeOfBirth =
        Caption("lblTimeOfBirth", QStringLiteral("Your Time of Birth"), fraBirthDay);
    cmbDate = List("cmbDate", fraBirthDay);
    cmbMonth = List("cmbMonth", fraBirthDay);
    cmbYear = List("cmbYear", fraBirthDay);
    cboMHH = List("cboMHH", fraBirthDay);
    cboMMM = List("cboMMM", fraBirthDay);
    cboMSS = List("cboMSS", fraBirthDay);
    // The lists share their row's caption; each is told apart by what it holds.
    const std::pair<QComboBox*, const char*> listNames[] = {
        {cmbDate, "Date"}, {cmbMonth, "Month"}, {cmbYear, "Year"},
        {cboMHH, "Hours"}, {cboMMM, "Minutes"}, {cboMSS, "Seconds"}};
    for (const auto& [list, part] : listNames) {
        const QLabel* row = list == cmbDate || list == cmbMonth || list == cmbYear ? lblDateOfBirth
                                                                                   : lblTimeOfBirth;
        // Screen readers speak a list by its entry; the description says which list it is.
        list->setAccessibleName(row->text() + QLatin1Char(' ') + QLatin1String(part));
        list->setAccessibleDescription(list->accessibleName());
    }
    lblDateOfBirth->setBuddy(cmbDate);
    lblTimeOfBirth->setBuddy(cboMHH);
    auto* birth = new QGridLayout(fraBirthDay);
    birth->setVerticalSpacing(10);
    birth->addWidget(lblDateOfBirth, 0, 0);
    birth->addWidget(cmbDate, 0, 1);
    birth->addWidget(cmbMonth, 0, 2);
    birth->addWidget(cmbYear, 0, 3);
    birth->addWidget(lblTimeOfBirth, 1, 0);
    birth->addWidget(cboMHH, 1, 1);
    birth->addWidget(cboMMM, 1, 2);
    birth->addWidget(cboMSS, 1, 3);
    birth->setColumnStretch(4, 1);

    cmdNext = Button("cmdNext", QStringLiteral("&Get My Interpretation"), form,
                     [this] { GetInterpretation(); });

    content->addWidget(fraName);
    content->addWidget(fraBirthDay);
    content->addLayout(ButtonRow({cmdNext}));

    const QList<QAction*> file =
        SetMenus({{"mnuGetInterpretation", QStringLiteral("Get My &Interpretation"),
                   [this] { GetInterpretation(); }},
                  {"mnuFileExit", QStringLiteral("E&xit"), [this] { Unload(); }}},
                 UpdateItemCaption::AccessKeyC);
    mnuGetInterpretation = file[0];
    mnuFileExit = file[1];

    form->setFocusProxy(txtFirstName);
}

void frmKabbalahNumerologyMain::Load() {
    if (!RunUpdateReminder()) return;
    PlaceOnLoad();
    FillDateLists(cmbDate, cmbMonth, cmbYear, kLastNumerologyYear);
    FillNumberList(cboMHH, 0, 23);
    FillNumberList(cboMMM, 0, 59);
    FillNumberList(cboMSS, 0, 59);
}

void frmKabbalahNumerologyMain::GetInterpretation() {
    const auto outcome = numerology::ReadNumerology(
        {txtFirstName->text().toStdString(), txtMiddleName->text().toStdString(),
         txtLastName->text().toStdString(), SelectedDate(cmbDate, cmbMonth, cmbYear),
         cboMHH->currentText().toInt()});
    if (const Validation* refusal = RefusalOf(outcome)) {
        Accepts(*refusal);
        return;
    }
    auto& display = LoadedOrNew<frmKabbalahNumerologyDisplay>(Host());
    display.ShowNumerologyReading(*ReadingOf(outcome));
    Host().ShowWindow(&display);
    hide();
}

void frmKabbalahNumerologyMain::ClearNames() {
    txtFirstName->clear();
    txtMiddleName->clear();
    txtLastName->clear();
}

}  // namespace sefirune::app
