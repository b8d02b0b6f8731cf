// sefirune: the suite's readings from the command line.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <string>

#include "commands.h"
#include "common/version.h"
#include "pdf_module.h"
#include "platform/qtcore/text.h"

namespace {

// A standard stream the tool was started without (sefirune ... >&-) keeps its number taken by
// /dev/null opened for reading only: writes to it fail as they should, and no file the tool
// opens later can land on it and receive the reading.
void HoldClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1) {
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
    }
}

// The arguments as QCoreApplication::arguments() gives them, before there is one.
QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Run() {
    QCoreApplication::setApplicationName("sefirune");
    QCoreApplication::setApplicationVersion(sefirune::ToQString(sefirune::kSuiteVersion));
    return sefirune::cli::RunCommandLine(QCoreApplication::arguments());
}

}  // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    // A reader that went away is a failed write, reported with status 1, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    // A PDF is laid out and drawn with Qt Gui, which its module brings; every other command
    // starts on Qt Core alone.
    if (sefirune::cli::NeedsGui(Arguments(argc, argv))) {
        std::string problem;
        const sefirune::cli::PdfModule* pdf = sefirune::cli::LoadPdfModule(problem);
        if (!pdf) {
            std::fprintf(stderr, "Could not load the PDF writer: %s\n", problem.c_str());
            return sefirune::cli::kExitRefused;
        }
        return pdf->runWithGui(argc, argv, Run);
    }
    QCoreApplication app(argc, argv);
    return Run();
}
