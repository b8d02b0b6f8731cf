// sefirune: the suite's readings from the command line.
#include <QCoreApplication>

#include "commands.h"
#include "common/version.h"
#include "platform/qtcore/text.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("sefirune");
    QCoreApplication::setApplicationVersion(sefirune::ToQString(sefirune::kSuiteVersion));
    return sefirune::cli::RunCommandLine(QCoreApplication::arguments());
}
