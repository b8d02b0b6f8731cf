#include "store/book_path.h"

#include <QDir>
#include <QStandardPaths>

namespace sefirune::store {

QString DefaultBookPath() {
    // The generic data folder carries no application name, unlike AppDataLocation.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("zorvane-sefirune/people.sqlite"));
}

}  // namespace sefirune::store
