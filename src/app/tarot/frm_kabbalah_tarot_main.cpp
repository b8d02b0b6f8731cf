#include "app/tarot/frm_kabbalah_tarot_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/tarot_reading.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "platform/qtcore/text.h"
#include "tarot/tarot_flow.h"

namespace sefirune::app {

frmKabbalahTarotMain::frmKabbalahTarotMain(ReadingHost& host)
    : OneNameInputWindow(host, TarotReading()) {
    QVBoxLayout* content = SetBandedForm(760, "Label8");
    QWidget* form = Form();

    QGroupBox* details = YourDetails(ToQString(kTarotNameRefusal), form);

    readingButton_ = Button("cmdProceed", QStringLiteral("Get My &Dazavaru Dizez Reading"), form,
                            [this] { ProceedToTarotReading(); });
    openButton_ = Button(
        "cmdOpen", QStringLiteral("Click Here To Open Previously Saved Dazavaru Dizez Reading"),
        form, [this] { OpenSavedTarotReading(); });
    exitButton_ = Button("cmdExit", QStringLiteral("&Exit"), form, [this] { Unload(); });

    content->addWidget(TextLine(
        "lblWelcome",
        QStringLiteral("Welcome to Zorvane Dazavaru Dizez. This software aims to give you a "
                       "better idea about the relationship of your sun sign shares with the "
                       "Kabbalah Tree of Life and the corresponding Tarot card."),
        form));
    content->addWidget(TextLine(
        "lblEnterDetails",
        QStringLiteral("Enter Your Name and Date of Birth and Get Your Dazavaru Dizez Reading."),
        form, true));
    content->addWidget(details);
    content->addLayout(ButtonRow({readingButton_, exitButton_}));
    content->addLayout(ButtonRow({openButton_}));

    const QList<QAction*> file =
        SetMenus({{"mnuProceed", QStringLiteral("Get My &Dazavaru Dizez  Reading"),
                   [this] { ProceedToTarotReading(); }},
                  {"mnuOpen", QStringLiteral("Open Previously Saved Dazavaru Dizez Reading"),
                   [this] { OpenSavedTarotReading(); }},
                  {"mnuFileExit", QStringLiteral("E&xit"), [this] { Unload(); }}},
                 UpdateItemCaption::AccessKeyU);
    readingAction_ = file[0];
    openAction_ = file[1];
    exitAction_ = file[2];

    FocusNameOnShow();
}

void frmKabbalahTarotMain::Load() {
    PlaceOnLoad();
    if (!RunUpdateReminder()) return;
    FillDetailLists();
}

void frmKabbalahTarotMain::ProceedToTarotReading() {
    const Details details = EnteredDetails();
    const auto outcome = tarot::ReadTarot({details.name, details.date});
    if (const Validation* refusal = RefusalOf(outcome)) {
        Accepts(*refusal);
        return;
    }
    auto& display = LoadedOrNew<frmKabbalahTarotDisplay>(Host());
    display.ShowTarotReading(*ReadingOf(outcome));
    hide();
    Host().ShowWindow(&display);
}

void frmKabbalahTarotMain::OpenSavedTarotReading() {
    OpenSavedReading(QStringLiteral("Zorvane Free Dazavaru Dizez (*.kat)|*.kat"), kTarotFileSuffix,
                     [this] { ProceedToTarotReading(); });
}

}  // namespace sefirune::app
