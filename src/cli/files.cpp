/*
 * Decides whether two paths name one file and whether a path is where stdout already writes.
 * Existing files are compared by device and inode from stat. Paths not yet created are compared by
 * where they would be created, after following dangling links and resolving the real folder.
 */
#include "files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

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
    // At most 40 hops are followed, so a cycle of links still ends.
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) {
        info = QFileInfo(info.symLinkTarget());
    }
    // canonicalFilePath is empty when the folder does not exist, so the absolute path is used
    // then.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + '/' +
                           info.fileName());
}

}  // namespace

bool SameFile(const QString& first, const QString& second) {
    const auto a = Status(first);
    const auto b = Status(second);
    if (a && b) return a->st_dev == b->st_dev && a->st_ino == b->st_ino;
    // Exactly one path exists, so they cannot lead to one file.
    if (a || b) return false;
    return WouldBeCreatedAt(first) == WouldBeCreatedAt(second);
}

bool IsStandardOutput(const QString& path) {
    struct stat out {};
    const auto target = Status(path);
    return target && ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == target->st_dev &&
           out.st_ino == target->st_ino;
}

}  // namespace sefirune::cli
