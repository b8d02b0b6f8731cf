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
#include "app/common/report_preview.h"
#include "common/saved_reading.h"
#include "platform/qtcore/file_writer.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

constexpr int kFormWidth = 760;

}  // namespace

ReportWindow::ReportWindow(ReadingHost& host, ReadingWindow& result, const Setup& setup)
    : ReadingWindow(host, QLatin1String(setup.formName), Role::Report),
      result_(&result),
      resultToTop_(setup.resultToTop) {
    setWindowTitle(setup.caption);
    auto* form = new QWidget;
    form->setObjectName(objectName() + QStringLiteral("Body"));
    platform::Platform& platform = Platform();

    Label14 = new LinkLabel(QStringLiteral("Label14"),
                            QStringLiteral("The Most Popular Online Mystic Discussion Forum"),
                            WebPage::Home, platform, form);
    QFont heading = Label14->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.1);
    Label14->setFont(heading);
    Label14->setAlignment(Qt::AlignCenter);

    RTB = new ReportPreview(platform, form);
    RTB->setAccessibleName(setup.caption);
    RTB->setMinimumSize(720, 430);

    Label1 = new LinkLabel(QStringLiteral("Label1"),
                           QStringLiteral("Click here to visit ") +
                               QString::fromStdString(WebPageAddress(WebPage::Home)),
                           WebPage::Home, platform, form);
    cmdSave = Button("cmdSave", QStringLiteral("&Save"), form, [this] { Save(); });
    cmdPrint = Button("cmdPrint", QStringLiteral("&Print"), form, [this] { Print(); });

    homeBusinessLabel = HomeBusinessBand(platform, form);
    homeBusinessLabel->setObjectName(QLatin1String(setup.homeBusinessName));

    auto* actions = new QHBoxLayout;
    actions->addWidget(Label1, 1);
    actions->addWidget(cmdSave);
    actions->addWidget(cmdPrint);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 10, 16, 10);
    content->setSpacing(8);
    content->addWidget(Label14);
    content->addWidget(RTB, 1);
    content->addLayout(actions);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(content);
    layout->addWidget(homeBusinessLabel);
    form->setFixedWidth(kFormWidth);
    SetForm(form);
    form->setFocusProxy(RTB);
    // The window has no Back button: Escape leaves it as its close box does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("EscapeCloses"));
}

void ReportWindow::Load() {
    PlaceOnLoad();
    RTB->SetLinksEnabled(true);
    runs_ = BuildReport();
    for (const report::Run& run : runs_) RTB->AppendRun(run);
    RTB->moveCursor(QTextCursor::Start);
}

void ReportWindow::Print() {
    const QPointer<ReportWindow> self(this);
    const bool hasSelection = RTB->textCursor().hasSelection();
    QPrinter printer(QPrinter::HighResolution);
    const bool chosen = Platform().ChoosePrinter(this, printer, hasSelection);
    if (!self || !chosen) return;
    // The preview prints only its selection when the printer's range says so.
    if (!hasSelection) printer.setPrintRange(QPrinter::AllPages);
    RTB->print(&printer);
}

void ReportWindow::SaveToChosenFile(const platform::FileDialogRequest& request,
                                    const std::function<QByteArray()>& content) {
    const QPointer<ReportWindow> self(this);
    const std::optional<QString> path = Platform().ChooseSaveFile(this, request);
    if (!self || !path) return;
    const FileWriteResult written = WriteFileWhole(*path, content());
    if (written.ok) return;
    Tell(QStringLiteral("Could not save %1: %2")
             .arg(QDir::toNativeSeparators(*path), written.reason),
         platform::MessageIcon::Critical);
}

void ReportWindow::SaveReadingInput(const QString& title, std::string_view suffix,
                                    const ReadingInput& input) {
    const QString extension = ToQString(suffix);
    SaveToChosenFile(
        SaveDialogRequest(title, title + QStringLiteral(" | *.") + extension, extension),
        [&input] { return QByteArray::fromStdString(SavedReadingBytes(input)); });
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    ReadingWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    RTB->SetLinksEnabled(false);
    // The result window comes back unless it has been unloaded already (all the suite's
    // windows are unloaded in the order they were loaded as it ends).
    if (result_ && Host().IsLoaded(result_)) {
        if (resultToTop_) result_->MoveToTop();
        Host().ShowWindow(result_);
    }
}

}  // namespace sefirune::app
