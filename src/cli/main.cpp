// sefirune: the suite's readings from the command line.
#include <QCoreApplication>

#include "commands.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("sefirune");
    QCoreApplication::setApplicationVersion("1.25");
    return sefirune::cli::RunCommandLine(QCoreApplication::arguments());
}
