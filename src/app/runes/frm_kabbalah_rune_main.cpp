#include "app/runes/frm_kabbalah_rune_main.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/common/modal_guard.h"
#include "app/runes/frm_kabbalah_rune_display.h"
#include "common/name_filter.h"
#include "runes/runes_flow.h"

namespace sefirune::app {
namespace {

constexpr char kGenerateCaption[] = "Generate My &Dadidedo Duvud Reading";

constexpr OneNameInputWindow::Texts kTexts{
    .refusal = kRuneNameRefusal,
    .introduction = {{
        {"lblHeading", "Enter Your Name and Date of Birth and Get Your Dadidedo Duvud Reading",
         true},
        {"lblWelcome",
         "Welcome to Zorvane Dadidedo Duvud. This software aims to give you a better idea about "
         "the relationship of your sun sign with the Runes Stones.",
         false},
    }},
    .reading = {"cmdKabbalahRunes", kGenerateCaption, "mnuGenerateKabbalahRunes", kGenerateCaption},
};

}  // namespace

frmKabbalahRuneMain::frmKabbalahRuneMain(ReadingHost& host)
    : OneNameInputWindow(host, kReading, kTexts) {
    // The lists are filled as the window is made; its load only places it.
    FillDetailLists();
    // Enter presses the button that has the focus; elsewhere it asks for the reading.
    ReadingButton()->setDefault(true);
}

void frmKabbalahRuneMain::Proceed() {
    const Details details = EnteredDetails();
    ShowReading(runes::ReadRunes({details.name, details.date}),
                &frmKabbalahRuneDisplay::ShowRuneReading);
}

void frmKabbalahRuneMain::keyPressEvent(QKeyEvent* event) {
    // Buttons take Enter themselves (they are auto-default), so Enter arriving here comes
    // from the name box or a list.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!IsBehindModalWindow(this, Platform())) Proceed();
            return;
        default:
            InputWindow::keyPressEvent(event);
    }
}

}  // namespace sefirune::app
