#pragma once
// The tool's view of the paths it is given: which name the same file, and reading a saved
// reading without ever blocking on something that is not a file.
#include <QString>
#include <optional>
#include <string>

namespace sefirune::cli {

// True when both paths lead to one file: the same device and inode when it exists, otherwise
// the same name in the same real folder (symbolic links, "." and ".." followed).
bool SameFile(const QString& first, const QString& second);

// True when the path leads to the file or stream the standard output already writes to
// (/dev/stdout, or the file the output was sent to).
bool IsStandardOutput(const QString& path);

// The first bytes of a saved reading, as many as its reader can take. Nothing when the path
// is not a regular file (a FIFO, a folder, a device): such a path is refused, never opened
// for reading. A file that is missing or cannot be read gives no bytes, and one that fails
// part-way the bytes read before.
std::optional<std::string> ReadSavedReadingFile(const QString& path);

}  // namespace sefirune::cli
