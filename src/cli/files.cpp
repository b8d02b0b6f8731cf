#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "common/saved_reading.h"

namespace sefirune::cli {
namespace {

std::optional<struct stat> Status(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return st;
}

// Where a path that does not exist (yet) would be created: dangling links followed, then the
// real folder and the name.
QString WouldBeCreatedAt(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) {
        info = QFileInfo(info.symLinkTarget());
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + '/' +
                           info.fileName());
}

}  // namespace

bool SameFile(const QString& first, const QString& second) {
    const auto a = Status(first);
    const auto b = Status(second);
    if (a && b) return a->st_dev == b->st_dev && a->st_ino == b->st_ino;
    if (a || b) return false;
    return WouldBeCreatedAt(first) == WouldBeCreatedAt(second);
}

bool IsStandardOutput(const QString& path) {
    struct stat out {};
    const auto target = Status(path);
    return target && ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == target->st_dev &&
           out.st_ino == target->st_ino;
}

std::optional<std::string> ReadSavedReadingFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Checked before opening, so that no FIFO or device is ever opened; and again on the open
    // descriptor, opened without blocking, in case something else took the name in between.
    const auto before = Status(path);
    if (!before) return std::string();
    if (!S_ISREG(before->st_mode)) return std::nullopt;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::string();
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(kSavedReadingMaxBytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

}  // namespace sefirune::cli
