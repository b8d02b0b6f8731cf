#pragma once
// ReportWindow: the report window of a reading (numerology, astrology, tarot). It shows the
// reading as formatted text in its preview RTB, prints the preview or its selection, and
// saves through the reading's own Save. It stands in for its result window, which waits
// hidden and comes back when the report window closes. It has no menus.
#include <QByteArray>
#include <QPointer>
#include <functional>
#include <string_view>

#include "app/common/file_dialogs.h"
#include "app/common/reading_window.h"
#include "common/reading_input.h"
#include "report/report.h"

class QPushButton;

namespace sefirune::app {

class LinkLabel;
class ReportPreview;

class ReportWindow : public ReadingWindow {
    Q_OBJECT
  public:
    struct Setup {
        const char* homeBusinessName;  // the home-business label's objectName
        bool resultToTop;              // the result window comes back at the top edge
        QString saveCaption = QStringLiteral("&Save");
    };
    // result: the result window this report stands in for, hidden while the report is open.
    ReportWindow(ReadingHost& host, ReadingWindow& result, Reading reading, const Setup& setup);
    // A report of no single reading (one person's four readings), with its own form name and
    // caption.
    ReportWindow(ReadingHost& host, ReadingWindow& result, const QString& formName,
                 const QString& caption, const Setup& setup);

    // Places the window, switches the preview's links on and builds the report into it.
    void Load() override;

    // cmdPrint: the printer dialog, preset to the selection when there is one, then the
    // selection or the whole preview on the chosen printer. Printing to a file offers a file
    // named by the report's title in the folder of the PDFs.
    void Print();
    // cmdSave: the reading's own save.
    virtual void Save() = 0;
    // cmdExportPdf: the report as a PDF, on the paper of the user's locale, with the person's
    // name and the page number on each page, into the file chosen.
    void ExportPdf();

    const report::Report& Runs() const { return runs_; }
    // The report's title: the window's caption, with the person's name where there is one.
    // It titles the exported PDF and the printout, and names the file printed to.
    virtual QString ReportTitle() const;

  protected:
    // The report, built once when the window loads.
    virtual report::Report BuildReport() = 0;
    // The person the report is for, as its PDF names them.
    virtual QString PersonName() const { return {}; }

    // Asks for a path with the request, starting in the folder of the request's kind of file,
    // and writes what content makes to it, whole or not at all. Cancel is silent; a failure
    // shows a critical message naming the file and why.
    void SaveToChosenFile(const platform::FileDialogRequest& request,
                          const std::function<QByteArray()>& content);
    // The Save of the readings that reopen: the save dialog titled with the description of the
    // reading's saved file, filtered as "description | *.suffix" with its suffix as default
    // extension, then the reading's input, scrambled, into the file chosen.
    void SaveReadingInput(const ReadingInput& input);

    void closeEvent(QCloseEvent* event) override;

  private:
    void MakeForm(const Setup& setup);

    // The controls, each with its object name beside it.
    ReportPreview* preview_;       // RTB
    QPushButton* saveButton_;      // cmdSave
    QPushButton* printButton_;     // cmdPrint
    QPushButton* exportButton_;    // cmdExportPdf
    LinkLabel* homePageLink_;      // Label1
    LinkLabel* forumLink_;         // Label14
    LinkLabel* homeBusinessLink_;  // the name the reading gives it (Label7, Label8)

    report::Report runs_;
    // Held as a guarded pointer: the result window may go first (when another reading opens,
    // every reading window is unloaded), and then nothing comes back.
    QPointer<ReadingWindow> result_;
    bool resultToTop_;
};

// The report window of a reading whose value the result window hands over: the value is
// kept for the report and the save, and its input names the person the report is for.
template <class Value>
class ReadingReportWindow : public ReportWindow {
  public:
    ReadingReportWindow(ReadingHost& host, ReadingWindow& result, Reading reading,
                        const Setup& setup, const Value& value)
        : ReportWindow(host, result, reading, setup), value_(value) {}

  protected:
    // The reading the report is made from.
    const Value& Shown() const { return value_; }
    QString PersonName() const override { return QString::fromStdString(FullName(value_.input)); }

  private:
    Value value_;
};

}  // namespace sefirune::app
