/*
 * Builds a report window's form: the forum heading, the preview, a row of Save, Export and Print
 * buttons, and the home-business band. When the host loads the window it fills the preview with
 * the runs BuildReport returns, and the PDF export later uses those same runs. Print and
 * SaveToChosenFile check a guarded pointer after each dialog, because the window may have gone
 * while the dialog was open. SaveToChosenFile is the shared path of the PDF export and the saved
 * input: it chooses a path, only then makes the bytes, and writes them whole. Closing switches
 * links off and brings the result window back.
 */
#include "app/common/report_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/link_label.h"
#include "app/common/reading_descriptor.h"
#include "app/common/report_preview.h"
#include "common/saved_reading.h"
#include "platform/qtcore/file_writer.h"
#include "platform/qtcore/text.h"
#include "platform/qtgui/pdf_export.h"
#include "platform/qtgui/report_document.h"

namespace sefirune::app {
namespace {

// Holds the preview's least width of 720 plus 16 pixels of margin on each side, 752 in all.
constexpr int kFormWidth = 760;

}  // namespace

ReportWindow::ReportWindow(ReadingHost& host, ReadingWindow& result, Reading reading,
                           const Setup& setup)
    : ReadingWindow(host, reading, Role::Report),
      result_(&result),
      resultToTop_(setup.resultToTop) {
    MakeForm(setup);
}

ReportWindow::ReportWindow(ReadingHost& host, ReadingWindow& result, const QString& formName,
                           const QString& caption, const Setup& setup)
    : ReadingWindow(host, formName, Role::Report),
      result_(&result),
      resultToTop_(setup.resultToTop) {
    // The title is set before MakeForm, which gives the preview its accessible name from
    // windowTitle().
    setWindowTitle(caption);
    MakeForm(setup);
}

void ReportWindow::MakeForm(const Setup& setup) {
    auto* form = new QWidget;
    // For example, a window named "frmReport" gets a form named "frmReportBody".
    form->setObjectName(objectName() + QStringLiteral("Body"));
    platform::Platform& platform = Platform();

    forumLink_ = new LinkLabel(QStringLiteral("Label14"),
                               QStringLiteral("The Most Popular Online Mystic Discussion Forum"),
                               WebPage::Home, platform, form);
    QFont heading = forumLink_->font();
    heading.setBold(true);
    // A 10-point heading becomes 11 points.
    heading.setPointSizeF(heading.pointSizeF() * 1.1);
    forumLink_->setFont(heading);
    forumLink_->setAlignment(Qt::AlignCenter);

    preview_ = new ReportPreview(platform, form);
    preview_->setAccessibleName(windowTitle());
    preview_->setMinimumSize(720, 430);

    homePageLink_ = new LinkLabel(QStringLiteral("Label1"),
                                  QStringLiteral("Click here to visit ") +
                                      QString::fromStdString(WebPageAddress(WebPage::Home)),
                                  WebPage::Home, platform, form);
    // Button wraps each action so that it is ignored while a modal window is open.
    saveButton_ = Button("cmdSave", setup.saveCaption, form, [this] { Save(); });
    printButton_ = Button("cmdPrint", QStringLiteral("&Print"), form, [this] { Print(); });
    exportButton_ =
        Button("cmdExportPdf", QStringLiteral("&Export as PDF..."), form, [this] { ExportPdf(); });

    homeBusinessLink_ = HomeBusinessBand(platform, form);
    homeBusinessLink_->setObjectName(QLatin1String(setup.homeBusinessName));

    auto* actions = new QHBoxLayout;
    // The stretch of 1 lets the link take the spare width and pushes the buttons to the right end.
    actions->addWidget(homePageLink_, 1);
    actions->addWidget(saveButton_);
    actions->addWidget(exportButton_);
    actions->addWidget(printButton_);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 10, 16, 10);
    content->setSpacing(8);
    content->addWidget(forumLink_);
    content->addWidget(preview_, 1);
    content->addLayout(actions);

    auto* layout = new QVBoxLayout(form);
    // Zero margins let the home-business band span the full form width; the 16-pixel margins apply
    // only to the content above it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(content);
    layout->addWidget(homeBusinessLink_);
    form->setFixedWidth(kFormWidth);
    SetForm(form);
    // Focusing the form sends the focus to the preview, so a window shown without a remembered
    // control lands there.
    form->setFocusProxy(preview_);
    // The window has no Back button: Escape leaves it as its close box does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("EscapeCloses"));
}

void ReportWindow::Load() {
    PlaceOnLoad();
    // Links go on before any run is appended, because AppendRun marks addresses only while links
    // are enabled.
    preview_->SetLinksEnabled(true);
    runs_ = BuildReport();
    for (const report::Run& run : runs_) preview_->AppendRun(run);
    // Leaves the view at the report's start rather than at its last appended run.
    preview_->moveCursor(QTextCursor::Start);
}

void ReportWindow::Print() {
    const QPointer<ReportWindow> self(this);
    // Read before the dialog opens, so the dialog can be preset to the selection.
    const bool hasSelection = preview_->textCursor().hasSelection();
    QPrinter printer(QPrinter::HighResolution);
    // The printout is titled as the PDF export titles its file, and printing to a file offers
    // a file of that name in the folder of the PDFs.
    const QString title = ReportTitle();
    printer.setDocName(title);
    platform::Platform& platform = Platform();
    const QString pdfExtension = QStringLiteral("pdf");
    const QString offered = QDir(StartFolder(platform, pdfExtension))
                                .filePath(FileNameFromTitle(title) + QStringLiteral(".pdf"));
    const bool chosen = platform.ChoosePrinter(this, printer, hasSelection, offered);
    if (chosen && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty()) {
        // A folder chosen for a PDF printout is remembered even if the window went while the
        // dialog was open.
        RememberFolder(platform, pdfExtension, printer.outputFileName());
    }
    // Cancel, or a window that went during the dialog, ends here without printing.
    if (!self || !chosen) return;
    // The preview prints only its selection when the printer's range says so.
    if (!hasSelection) printer.setPrintRange(QPrinter::AllPages);
    preview_->print(&printer);
}

QString ReportWindow::ReportTitle() const {
    return PdfTitle(windowTitle(), PersonName());
}

void ReportWindow::ExportPdf() {
    const QString person = PersonName();
    const QString title = ReportTitle();
    platform::FileDialogRequest request =
        SaveDialogRequest(QStringLiteral("Export as PDF"), QStringLiteral("PDF Document | *.pdf"),
                          QStringLiteral("pdf"));
    // The PDF is offered the report's title as its name, as a printout to a file is.
    request.fileName = FileNameFromTitle(title) + QStringLiteral(".pdf");
    // Captured by value, so the lambda holds its own title and person name.
    const PdfInfo info{title, person};
    // Made from the runs the preview shows, as the sefirune tool makes a report's PDF.
    SaveToChosenFile(request, [this, info] { return ReportPdf(*ReportDocument(runs_), info); });
}

void ReportWindow::SaveToChosenFile(const platform::FileDialogRequest& request,
                                    const std::function<QByteArray()>& content) {
    const QPointer<ReportWindow> self(this);
    const std::optional<QString> path = ChooseSaveFile(Platform(), this, request);
    // Cancel is silent; a window that went while the dialog was open is touched no further.
    if (!self || !path) return;
    const FileWriteResult written = WriteFileWhole(*path, content());
    if (written.ok) return;
    Tell(QStringLiteral("Could not save %1: %2")
             .arg(QDir::toNativeSeparators(*path), written.reason),
         platform::MessageIcon::Critical);
}

void ReportWindow::SaveReadingInput(const ReadingInput& input) {
    const QString title = QLatin1String(Descriptor().savedFileDescription);
    const QString extension = ToQString(Descriptor().savedFileSuffix);
    SaveToChosenFile(
        SaveDialogRequest(title, title + QStringLiteral(" | *.") + extension, extension),
        [&input] { return QByteArray::fromStdString(SavedReadingBytes(input)); });
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    // The base may refuse the close while a modal window is open; nothing below runs then.
    ReadingWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    preview_->SetLinksEnabled(false);
    // result_ converts to null when the result window has already gone, and BringBack then brings
    // nothing back.
    BringBack(result_, resultToTop_);
}

}  // namespace sefirune::app
