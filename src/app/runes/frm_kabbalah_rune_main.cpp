#include "app/runes/frm_kabbalah_rune_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/modal_guard.h"
#include "app/runes/frm_kabbalah_rune_display.h"
#include "app/runes/rune_reading.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "platform/qtcore/text.h"
#include "runes/runes_flow.h"

namespace sefirune::app {
namespace {

constexpr char kGenerateCaption[] = "Generate My &Dadidedo Duvud Reading";

}  // namespace

frmKabbalahRuneMain::frmKabbalahRuneMain(ReadingHost& host)
    : OneNameInputWindow(host, RuneReading()) {
    QVBoxLayout* content = SetBandedForm(700);
    QWidget* form = Form();

    QGroupBox* details = YourDetails(ToQString(kRuneNameRefusal), form);
    FillDetailLists();

    readingButton_ = Button("cmdKabbalahRunes", QLatin1String(kGenerateCaption), form,
                            [this] { GenerateReading(); });
    // Enter presses the button that has the focus; elsewhere it asks for the reading.
    readingButton_->setDefault(true);
    exitButton_ = Button("cmdExit", QStringLiteral("&Exit"), form, [this] { Unload(); });

    content->addWidget(TextLine(
        "lblHeading",
        QStringLiteral("Enter Your Name and Date of Birth and Get Your Dadidedo Duvud Reading"),
        form, true));
    content->addWidget(TextLine(
        "lblWelcome",
        QStringLiteral("Welcome to Zorvane Dadidedo Duvud. This software aims to give you a "
                       "better idea about the relationship of your sun sign with the Runes "
                       "Stones."),
        form));
    content->addWidget(details);
    content->addLayout(ButtonRow({readingButton_, exitButton_}));

    const QList<QAction*> file =
        SetMenus({{"mnuGenerateKabbalahRunes", QLatin1String(kGenerateCaption),
                   [this] { GenerateReading(); }},
                  {"mnuFileExit", QStringLiteral("E&xit"), [this] { Unload(); }}},
                 UpdateItemCaption::AccessKeyU);
    readingAction_ = file[0];

    FocusNameOnShow();
}

void frmKabbalahRuneMain::GenerateReading() {
    const Details details = EnteredDetails();
    const auto outcome = runes::ReadRunes({details.name, details.date});
    if (const Validation* refusal = RefusalOf(outcome)) {
        Accepts(*refusal);
        return;
    }
    auto& display = LoadedOrNew<frmKabbalahRuneDisplay>(Host());
    display.ShowRuneReading(*ReadingOf(outcome));
    hide();
    Host().ShowWindow(&display);
}

void frmKabbalahRuneMain::keyPressEvent(QKeyEvent* event) {
    // Buttons take Enter themselves (they are auto-default), so Enter arriving here comes
    // from the name box or a list.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!IsBehindModalWindow(this, Platform())) GenerateReading();
            return;
        default:
            InputWindow::keyPressEvent(event);
    }
}

}  // namespace sefirune::app
