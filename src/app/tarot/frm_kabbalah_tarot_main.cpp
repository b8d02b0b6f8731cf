/*
 * Sets up the Dazavaru Dizez input window. A constant table of control names and captions
 * configures the shared one-name input window, and Load readies it in a fixed order. Proceed turns
 * the entered name and date into a tarot reading, which the result window shows.
 */
#include "app/tarot/frm_kabbalah_tarot_main.h"

#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "common/name_filter.h"
#include "tarot/tarot_flow.h"

namespace sefirune::app {
namespace {

constexpr OneNameInputWindow::Texts kTexts{
    .formWidth = 760,
    .homeBusinessName = "Label8",
    .refusal = kTarotNameRefusal,
    .introduction = {{
        {"lblWelcome",
         "Welcome to Zorvane Dazavaru Dizez. This software aims to give you a better idea about "
         "the relationship of your sun sign shares with the Kabbalah Tree of Life and the "
         "corresponding Tarot card.",
         false},
        {"lblEnterDetails",
         "Enter Your Name and Date of Birth and Get Your Dazavaru Dizez Reading.", true},
    }},
    // The File item's caption keeps two blanks before "Reading".
    .reading = {"cmdProceed", "Get My &Dazavaru Dizez Reading", "mnuProceed",
                "Get My &Dazavaru Dizez  Reading"},
    .openButtonCaption = "Click Here To Open Previously Saved Dazavaru Dizez Reading",
    .openItemCaption = "Open Previously Saved Dazavaru Dizez Reading",
};

}  // namespace

frmKabbalahTarotMain::frmKabbalahTarotMain(ReadingHost& host)
    : OneNameInputWindow(host, kReading, kTexts) {}

void frmKabbalahTarotMain::Load() {
    PlaceOnLoad();
    // When the reminder returns false, Load stops here and the detail lists stay unfilled.
    if (!RunUpdateReminder()) return;
    FillDetailLists();
}

void frmKabbalahTarotMain::Proceed() {
    const Details details = EnteredDetails();
    // The display window's ShowTarotReading is passed as the member to call with the built
    // reading.
    ShowReading(tarot::ReadTarot({details.name, details.date}),
                &frmKabbalahTarotDisplay::ShowTarotReading);
}

}  // namespace sefirune::app
