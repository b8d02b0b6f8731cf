#include "app/common/file_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace sefirune::app {
namespace {

// "desc | *.ext " -> "desc (*.ext)"; a description that already shows its pattern is kept.
QString DialogFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0) return filter.trimmed();
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) return description;
    return description + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

QString FolderName(const QString& extension) {
    return extension.toLower();
}

// File names are limited to 255 bytes on the usual file systems; this leaves room for the
// extension and for the " (2)" a desktop may add.
constexpr qsizetype kMaxFileNameBytes = 200;

bool RefusedInFileName(char32_t c) {
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) return true;
    return c < 0x80 && QLatin1String("/\\:*?\"<>|").contains(QLatin1Char(static_cast<char>(c)));
}

bool TrimmedFromFileName(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(' ');
}

}  // namespace

platform::FileDialogRequest SaveDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension) {
    return {title,
            DialogFilter(filter),
            defaultExtension,
            platform::FileDialogOption::OverwritePrompt | platform::FileDialogOption::HideReadOnly,
            {},
            {}};
}

platform::FileDialogRequest OpenDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension) {
    return {title,
            DialogFilter(filter),
            defaultExtension,
            platform::FileDialogOption::FileMustExist | platform::FileDialogOption::HideReadOnly,
            {},
            {}};
}

QString StartFolder(platform::Platform& platform, const QString& extension) {
    const QString last =
        platform.ReadTextSetting(QLatin1String(kFoldersGroup), FolderName(extension))
            .value_or(QString());
    // A folder since moved, deleted or on a drive no longer there is passed over.
    if (QDir::isAbsolutePath(last) && QFileInfo(last).isDir()) return last;
    return platform.DocumentsFolder();
}

void RememberFolder(platform::Platform& platform, const QString& extension, const QString& file) {
    platform.WriteTextSetting(QLatin1String(kFoldersGroup), FolderName(extension),
                              QFileInfo(file).absolutePath());
}

std::optional<QString> ChooseOpenFile(platform::Platform& platform, QWidget* owner,
                                      platform::FileDialogRequest request) {
    request.folder = StartFolder(platform, request.defaultExtension);
    std::optional<QString> path = platform.ChooseOpenFile(owner, request);
    if (path) RememberFolder(platform, request.defaultExtension, *path);
    return path;
}

std::optional<QString> ChooseSaveFile(platform::Platform& platform, QWidget* owner,
                                      platform::FileDialogRequest request) {
    request.folder = StartFolder(platform, request.defaultExtension);
    std::optional<QString> path = platform.ChooseSaveFile(owner, request);
    if (path) RememberFolder(platform, request.defaultExtension, *path);
    return path;
}

QString FileNameFromTitle(const QString& title) {
    QString name;
    qsizetype bytes = 0;
    bool space = false;  // white space waits for the next character, and comes as one space
    for (const char32_t c : title.toUcs4()) {
        if (QChar::isSpace(c)) {
            space = true;
            continue;
        }
        const QString piece = RefusedInFileName(c) ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
        const bool spaced = space && !name.isEmpty();
        const qsizetype pieceBytes = piece.toUtf8().size() + (spaced ? 1 : 0);
        if (bytes + pieceBytes > kMaxFileNameBytes) break;
        if (spaced) name += QLatin1Char(' ');
        name += piece;
        bytes += pieceBytes;
        space = false;
    }
    // A leading dot hides the file; a trailing dot or space is dropped by some desktops.
    qsizetype start = 0;
    while (start < name.size() && TrimmedFromFileName(name[start])) ++start;
    qsizetype end = name.size();
    while (end > start && TrimmedFromFileName(name[end - 1])) --end;
    name = name.mid(start, end - start);
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

}  // namespace sefirune::app
