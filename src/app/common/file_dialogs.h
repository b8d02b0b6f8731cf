#pragma once
// The file dialogs of the readings: their filters as the readings give them ("Rich Text Format
// | *.rtf ", a description and a pattern parted by a bar), turned into requests shown the way
// Qt's dialogs show filters.
#include <QString>

#include "platform/platform.h"

namespace sefirune::app {

// Save: asks before replacing a file, offers no read-only choice.
platform::FileDialogRequest SaveDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension);
// Open: only an existing file, no read-only choice.
platform::FileDialogRequest OpenDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension);

}  // namespace sefirune::app
