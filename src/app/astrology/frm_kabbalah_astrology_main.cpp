#include "app/astrology/frm_kabbalah_astrology_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/astrology/astrology_reading.h"
#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "astrology/astrology_flow.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "platform/qtcore/text.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::app {
namespace {

constexpr char kProceedCaption[] = "Get My &Duzuvuvu Ruzezovod (Mazal) Reading";
constexpr char kOpenFilter[] = "Zorvane Free Duzuvuvu Ruzezovod (*.kab)|*.kab";

}  // namespace

frmKabbalahAstrologyMain::frmKabbalahAstrologyMain(ReadingHost& host)
    : OneNameInputWindow(host, AstrologyReading()) {
    QVBoxLayout* content = SetBandedForm(700);
    QWidget* form = Form();

    QGroupBox* details = YourDetails(ToQString(kAstrologyNameRefusal), form);

    readingButton_ =
        Button("cmdProceed", QLatin1String(kProceedCaption), form, [this] { GetReading(); });
    openButton_ = Button(
        "cmdOpen", QStringLiteral("Click Here To Open Previously Saved Duzuvuvu Ruzezovod Reading"),
        form, [this] { OpenSaved(); });
    exitButton_ = Button("cmdExit", QStringLiteral("&Exit"), form, [this] { Unload(); });

    content->addWidget(
        TextLine("lblHeading",
                 QStringLiteral(
                     "Enter Your Name and Date of Birth and Get Your Duzuvuvu Ruzezovod Reading."),
                 form, true));
    content->addWidget(TextLine(
        "lblWelcome",
        QStringLiteral("Welcome to Zorvane Duzuvuvu Ruzezovod Software. This software aims to give "
                       "you a better idea between your sun sign and its relationship with the "
                       "Kabbalah Tree of Life."),
        form));
    content->addWidget(details);
    content->addLayout(ButtonRow({readingButton_, exitButton_}));
    content->addLayout(ButtonRow({openButton_}));

    const QList<QAction*> file =
        SetMenus({{"mnuGetReading", QLatin1String(kProceedCaption), [this] { GetReading(); }},
                  {"mnuOpen", QStringLiteral("Open Previously Saved Kabbalah Information"),
                   [this] { OpenSaved(); }},
                  {"mnuFileExit", QStringLiteral("E&xit"), [this] { Unload(); }}},
                 UpdateItemCaption::AccessKeyU);
    readingAction_ = file[0];
    openAction_ = file[1];
    exitAction_ = file[2];

    FocusNameOnShow();
}

void frmKabbalahAstrologyMain::Load() {
    if (!RunUpdateReminder()) return;
    PlaceOnLoad();
    FillDetailLists();
}

void frmKabbalahAstrologyMain::GetReading() {
    const Details details = EnteredDetails();
    const auto outcome = astrology::ReadAstrology({details.name, details.date});
    if (const Validation* refusal = RefusalOf(outcome)) {
        Accepts(*refusal);
        return;
    }
    auto& display = LoadedOrNew<frmKabbalahAstrologyDisplay>(Host());
    display.ShowAstrologyReading(*ReadingOf(outcome));
    hide();
    Host().ShowWindow(&display);
}

void frmKabbalahAstrologyMain::OpenSaved() {
    OpenSavedReading(QLatin1String(kOpenFilter), kAstrologyFileSuffix, [this] { GetReading(); });
}

}  // namespace sefirune::app
