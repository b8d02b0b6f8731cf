#include "platform/qtcore/file_writer.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sefirune {
namespace {

// Why the existing file may not be written, in the system's own words; empty when it may.
// The system is asked by opening the file for writing without changing it: only it knows of
// an immutable file, a read-only mount or an access list. A file with no write permission for
// anyone is refused even when the system would let root write it, as the save dialogs refuse
// it; the reason given is then the one the system gives anyone else.
QString WriteRefusal(const QString& path, const QFileInfo& file) {
    QFile probe(path);
    if (!probe.open(QIODevice::Append | QIODevice::ExistingOnly)) return probe.errorString();
    probe.close();
    constexpr auto kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!(file.permissions() & kAnyWrite)) return qt_error_string(EACCES);
    return {};
}

FileWriteResult Failed(QString reason) {
    return {false, std::move(reason)};
}

// Something that exists but is neither a file nor a folder: a device, a FIFO, a terminal, or
// /dev/stdout standing for one of them.
bool IsSpecialNode(const QFileInfo& target) {
    return target.exists() && !target.isFile() && !target.isDir();
}

// The bytes go straight into the node. Replacing it would put a regular file where the device
// or FIFO was (and, for root, could replace /dev/null itself); a node cannot be written whole
// or not at all anyway.
FileWriteResult WriteIntoNode(const QString& path, QByteArrayView bytes) {
    QFile node(path);
    if (!node.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        return Failed(node.errorString());
    }
    if (node.write(bytes.data(), bytes.size()) != bytes.size()) return Failed(node.errorString());
    node.close();
    if (node.error() != QFileDevice::NoError) return Failed(node.errorString());
    return {true, {}};
}

}  // namespace

FileWriteResult WriteFileWhole(const QString& path, QByteArrayView bytes) {
    const QFileInfo existing(path);
    if (existing.isFile()) {
        if (QString refusal = WriteRefusal(path, existing); !refusal.isEmpty()) {
            return Failed(std::move(refusal));
        }
    }
    if (IsSpecialNode(existing)) return WriteIntoNode(path, bytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString());
    // QSaveFile::commit() can report success after a failed buffered write (a full disk), so
    // every step is checked and the write abandoned at the first failure.
    // A write the disk takes only in part returns short with no error; the rest, written
    // again, fails with the system's reason (a full disk).
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.data() + written, bytes.size() - written);
        if (step <= 0) break;
        written += step;
    }
    if (written != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failed(reason);
    }
    if (!file.commit()) return Failed(file.errorString());
    return {true, {}};
}

}  // namespace sefirune
