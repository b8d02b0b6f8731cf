#include "platform/qtcore/file_writer.h"

#include <QFileInfo>
#include <QSaveFile>

namespace sefirune {
namespace {

// No write permission for anyone, or none for this user. The first half matters when the
// suite runs as root, who may write anything.
bool IsReadOnly(const QFileInfo& file) {
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                               QFileDevice::WriteOther;
    return !(file.permissions() & kAnyWrite) || !file.isWritable();
}

FileWriteResult Failed(QString reason) {
    return {false, std::move(reason)};
}

}  // namespace

FileWriteResult WriteFileWhole(const QString& path, QByteArrayView bytes) {
    const QFileInfo existing(path);
    if (existing.isFile() && IsReadOnly(existing)) {
        return Failed(QStringLiteral("The file is read-only"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString());
    // QSaveFile::commit() can report success after a failed buffered write (a full disk), so
    // every step is checked and the write abandoned at the first failure.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failed(reason);
    }
    if (!file.commit()) return Failed(file.errorString());
    return {true, {}};
}

}  // namespace sefirune
