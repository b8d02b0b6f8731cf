#pragma once
// Reads a saved reading (".kab" or ".kat") for the input windows' Open and the tool's open.
#include <QString>
#include <optional>

#include "common/saved_reading.h"

namespace sefirune {

// The file's first lines as the bounded reader takes them, or nothing when the path is not
// a regular file that can be read. Never blocks: a FIFO or a device is refused before any
// byte is read, and no more than the reader can use is read.
std::optional<SavedReadingLines> ReadSavedReadingFile(const QString& path);

}  // namespace sefirune
