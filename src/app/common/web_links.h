#pragma once
// The maker's web pages opened in the user's browser, and the update reminder that now and
// then offers the download page.
#include <QString>
#include <string_view>

#include "common/web_pages.h"

class QWidget;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

// Hands the address to the browser. Only http and https addresses go out; anything else
// (a file, a program, a malformed address) is ignored. Never reports a failure.
void OpenWebPage(platform::Platform& platform, std::string_view address);
void OpenWebPage(platform::Platform& platform, WebPage page);

// The settings section and the (unscrambled) value name of the reminder's last date.
inline constexpr char kReminderSection[] = "Settings";
inline constexpr char kReminderValueName[] = "LastUpdateReminder";
// The question, its two lines parted by a lone carriage return.
inline constexpr char kUpdateQuestion[] =
    "There maybe an update to this software available\rDo you want to check for an update?";

// Asks whether to look for a newer version when the stored date of the last question (or of
// the first run) lies more than 14 calendar days before or after today, then stores today
// and, on Yes, opens the download page. A first run only stores today. A stored value that
// cannot be read as a date counts as due, so the question comes once and a good date
// replaces it.
void UpdateReminder(platform::Platform& platform, QWidget* owner);

}  // namespace sefirune::app
