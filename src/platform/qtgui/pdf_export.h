#pragma once
// A report as a PDF: the report's own text and styles on pages of the paper the user's
// locale uses, the person's name and the page number on every page. No line is cut by a
// page break and a heading never ends a page; links stay live, and the text can be selected
// and searched. The bytes are made here; the shared writer puts them in their file. Qt Gui
// only: the report windows and the sefirune tool make their PDFs here alike.
#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QTextDocument;

namespace sefirune {

struct PdfInfo {
    // The document's title in the file's properties: the report window's caption, with the
    // person's name where there is one.
    QString title;
    // Stands at the top of every page; may be empty.
    QString person;
};

// A report's title: the caption of the window that shows it, and " - " and the person's name
// where there is one.
QString PdfTitle(const QString& caption, const QString& person);

// Letter where the locale's country uses it, A4 everywhere else.
QPageSize::PageSizeId PaperFor(const QLocale& locale);

// A heading: a paragraph of bold text only, that the next paragraph with text follows.
// Headings are kept on the page of that paragraph.
QByteArray ReportPdf(const QTextDocument& report, const PdfInfo& info,
                     QPageSize::PageSizeId paper = PaperFor(QLocale()));

}  // namespace sefirune
