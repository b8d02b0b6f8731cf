#pragma once
// ReportPreview (RTB): the rich-text preview of a report window. Runs are appended at its
// end with their bold and colour, as every report's document takes them (report_document.h);
// while links are on, every web address in it shows as a link that a left click hands to
// the browser. It is read-only, but its text can be selected (Print prints the selection)
// and copied.
#include <QTextBrowser>

#include "report/report.h"

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class ReportPreview final : public QTextBrowser {
    Q_OBJECT
  public:
    ReportPreview(platform::Platform& platform, QWidget* parent);

    // AppendRun: sets the attributes at the end of the preview, then inserts the text there;
    // a CR LF pair is a line break.
    void AppendRun(const report::Run& run);

    // Switching links on marks every web address already in the preview, and those that later
    // runs bring, as a link; switching them off unmarks them.
    void SetLinksEnabled(bool enabled);

    // The addresses currently shown as links, in order.
    QStringList Links() const;

  private:
    platform::Platform& platform_;
    bool linksEnabled_ = false;
};

}  // namespace sefirune::app
