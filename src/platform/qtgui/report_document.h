#pragma once
// A report as a rich-text document, run by run: each run's text with its bold and colour, a
// CR LF as a line break, and every web address shown as a link. The report windows' preview
// fills its own document this way, and a report's PDF is made from such a document, so what
// the window shows, what it exports and what the sefirune tool writes are one and the same.
// Qt Gui only: the tool writes PDFs without the window system's widgets.
#include <QFont>
#include <QStringList>
#include <QTextDocument>
#include <memory>

#include "report/report.h"

namespace sefirune {

// The font a report is set in: the suite's caption family at the application's size, as the
// report windows' preview inherits it from its window.
QFont ReportFont();

// Appends the run at the end of the document. With links on, the web addresses from the
// start of the run's first line to the end become links (an address may be finished by the
// run that follows the one that began it).
void AppendReportRun(QTextDocument& document, const report::Run& run, bool links);

// Marks every web address from position from to the end as a link: "http://", "https://" or
// "www." (in any case) and what follows up to a blank, an angle bracket or a double quote,
// less the punctuation that ends a sentence. A "www." address links to http://.
void MarkWebLinks(QTextDocument& document, int from = 0);
void UnmarkWebLinks(QTextDocument& document);

// The addresses the document shows as links, in order.
QStringList WebLinks(const QTextDocument& document);

// The whole report as the report windows show it: in ReportFont(), its addresses as links.
std::unique_ptr<QTextDocument> ReportDocument(const report::Report& report);

}  // namespace sefirune
