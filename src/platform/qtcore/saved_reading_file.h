#pragma once
// Reads a saved reading (".kab" or ".kat") for the input windows' Open and the tool's open.
#include <QString>
#include <optional>

#include "common/saved_reading.h"

namespace sefirune {

// The file's first lines as the bounded reader takes them. Nothing when the path is not a
// regular file (a FIFO, a folder, a device): such a path is refused, never opened for
// reading, so nothing can block. A file that is missing or cannot be read gives no lines,
// and one that fails part-way the lines of the bytes read before.
std::optional<SavedReadingLines> ReadSavedReadingFile(const QString& path);

}  // namespace sefirune
