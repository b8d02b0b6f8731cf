/*
 * Sets up the input window of the astrology reading from one table of texts, which the constructor
 * hands to OneNameInputWindow. Load prepares the window, and Proceed turns the entered name and
 * date into a reading for the result window.
 */
#include "app/astrology/frm_kabbalah_astrology_main.h"

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "astrology/astrology_flow.h"
#include "common/name_filter.h"

namespace sefirune::app {
namespace {

// The button and the menu item share this caption, and its ampersand marks the access key.
constexpr char kProceedCaption[] = "Get My &Duzuvuvu Ruzezovod (Mazal) Reading";

constexpr OneNameInputWindow::Texts kTexts{
    .refusal = kAstrologyNameRefusal,
    .introduction = {{
        {"lblHeading", "Enter Your Name and Date of Birth and Get Your Duzuvuvu Ruzezovod Reading.",
         true},
        {"lblWelcome",
         "Welcome to Zorvane Duzuvuvu Ruzezovod Software. This software aims to give you a "
         "better idea between your sun sign and its relationship with the Kabbalah Tree of Life.",
         false},
    }},
    .reading = {"cmdProceed", kProceedCaption, "mnuGetReading", kProceedCaption},
    .openButtonCaption = "Click Here To Open Previously Saved Duzuvuvu Ruzezovod Reading",
    .openItemCaption = "Open Previously Saved Kabbalah Information",
};

}  // namespace

frmKabbalahAstrologyMain::frmKabbalahAstrologyMain(ReadingHost& host)
    : OneNameInputWindow(host, kReading, kTexts) {}

void frmKabbalahAstrologyMain::Load() {
    // When the reminder returns false, the window is neither placed nor given its date lists.
    if (!RunUpdateReminder()) return;
    PlaceOnLoad();
    FillDetailLists();
}

void frmKabbalahAstrologyMain::Proceed() {
    const Details details = EnteredDetails();
    // The member pointer names the result window's method that receives the reading.
    ShowReading(astrology::ReadAstrology({details.name, details.date}),
                &frmKabbalahAstrologyDisplay::ShowAstrologyReading);
}

}  // namespace sefirune::app
