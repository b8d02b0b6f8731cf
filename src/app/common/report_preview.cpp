/*
 * Builds the read-only preview browser and sends its link clicks to the web page opener only while
 * links are on. It keeps the document's link marking in step with that switch, and leaves the
 * appending of runs and the listing of links to the report document helpers.
 */
#include "app/common/report_preview.h"

#include <QUrl>

#include "app/common/accessibility.h"
#include "app/common/web_links.h"
#include "platform/qtgui/report_document.h"

namespace sefirune::app {

ReportPreview::ReportPreview(platform::Platform& platform, QWidget* parent)
    : QTextBrowser(parent), platform_(platform) {
    setObjectName(QStringLiteral("RTB"));
    // The browser never follows a link itself, so anchorClicked below is the only way a click
    // leaves the preview.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setUndoRedoEnabled(false);
    // The browser takes a link on a left click only (or Enter on a link that has the focus).
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& target) {
        // A click that lands while links are off does nothing.
        if (linksEnabled_) OpenWebPage(platform_, target.toString().toStdString());
    });
    UseSuiteAccessibleInterface(this);
}

void ReportPreview::AppendRun(const report::Run& run) {
    AppendReportRun(*document(), run, linksEnabled_);
}

void ReportPreview::SetLinksEnabled(bool enabled) {
    // An unchanged setting returns early, so the document is not marked or unmarked twice.
    if (enabled == linksEnabled_) return;
    linksEnabled_ = enabled;
    if (enabled) {
        MarkWebLinks(*document());
    } else {
        UnmarkWebLinks(*document());
    }
}

QStringList ReportPreview::Links() const {
    return WebLinks(*document());
}

}  // namespace sefirune::app
