#pragma once
// Writes a file the way the suite writes every file, whole or not at all: the bytes go to a
// temporary file beside it, every step is checked, and only a complete file replaces the old
// one. Shared by the windows' Save and the sefirune tool.
#include <QByteArrayView>
#include <QString>

namespace sefirune {

struct FileWriteResult {
    bool ok = false;
    QString reason;  // why the file was not written, for the user
};

// On failure any earlier file at path stays as it was and no partial file is left behind.
// A read-only file is refused, as the save dialogs refuse it, with the reason the system gives
// for it (an immutable file is "Operation not permitted"). An existing node that is not a
// regular file (a device, a FIFO, /dev/stdout) is written into as it stands and never
// replaced; what reaches it before a failure stays there.
FileWriteResult WriteFileWhole(const QString& path, QByteArrayView bytes);

}  // namespace sefirune
