#include "app/common/file_dialogs.h"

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

}  // namespace

platform::FileDialogRequest SaveDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension) {
    return {title, DialogFilter(filter), defaultExtension,
            platform::FileDialogOption::OverwritePrompt | platform::FileDialogOption::HideReadOnly};
}

platform::FileDialogRequest OpenDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension) {
    return {title, DialogFilter(filter), defaultExtension,
            platform::FileDialogOption::FileMustExist | platform::FileDialogOption::HideReadOnly};
}

}  // namespace sefirune::app
