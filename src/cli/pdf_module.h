#pragma once
// The tool's PDF writer, in a module of its own (sefirune-pdf.so) that only `sefirune report
// --pdf` loads: Qt Gui, and the libraries it brings, stay out of the start of every other
// command. The tool and the module are built together, so C++ passes between them as it is.
#include <QByteArray>
#include <QString>
#include <string>

#include "report/report.h"

namespace sefirune::cli {

struct PdfModule {
    // Runs run in a QGuiApplication made of argc and argv, on the offscreen platform unless
    // QT_QPA_PLATFORM names one; its status.
    int (*runWithGui)(int& argc, char** argv, int (*run)());
    // The report's PDF, as the report window's Export as PDF writes it: titled by the caption
    // of the window that shows the report and the person, whose name stands on every page.
    QByteArray (*reportPdf)(const report::Report& report, const QString& caption,
                            const QString& person);
};

// Loads the module from beside the tool, where the build and the install put it alike. Null,
// and the reason in problem, when it cannot be loaded.
const PdfModule* LoadPdfModule(std::string& problem);

// The module LoadPdfModule loaded; null before.
const PdfModule* LoadedPdfModule();

}  // namespace sefirune::cli

// The one symbol the module gives: its functions.
extern "C" const sefirune::cli::PdfModule* sefirune_pdf_module();
