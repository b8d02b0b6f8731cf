// sefirune-pdf.so: the tool's PDF writer, on Qt Gui. It makes the PDF through the library the
// report windows make theirs through, so the tool's PDF and the window's are one.
#include "pdf_module.h"

#include <QGuiApplication>

#include "platform/qtgui/pdf_export.h"
#include "platform/qtgui/report_document.h"

namespace sefirune::cli {
namespace {

int RunWithGui(int& argc, char** argv, int (*run)()) {
    // No window is shown: a display is not needed, and not asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return run();
}

QByteArray ReportPdfOf(const report::Report& report, const QString& caption,
                       const QString& person) {
    return ReportPdf(*ReportDocument(report), {PdfTitle(caption, person), person});
}

constexpr PdfModule kModule{RunWithGui, ReportPdfOf};

}  // namespace
}  // namespace sefirune::cli

extern "C" Q_DECL_EXPORT const sefirune::cli::PdfModule* sefirune_pdf_module() {
    return &sefirune::cli::kModule;
}
