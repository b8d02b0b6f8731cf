#pragma once
// The tool's view of the paths it is given: which name the same file, and which the standard
// output.
#include <QString>

namespace sefirune::cli {

// True when both paths lead to one file: the same device and inode when it exists, otherwise
// the same name in the same real folder (symbolic links, "." and ".." followed).
bool SameFile(const QString& first, const QString& second);

// True when the path leads to the file or stream the standard output already writes to
// (/dev/stdout, or the file the output was sent to).
bool IsStandardOutput(const QString& path);

}  // namespace sefirune::cli
