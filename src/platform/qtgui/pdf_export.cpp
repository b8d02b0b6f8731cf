#include "platform/qtgui/pdf_export.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <memory>

#include "common/version.h"
#include "platform/qtcore/text.h"

namespace sefirune {
namespace {

// The writer's resolution: fine enough for print, and the unit of the page's layout.
constexpr int kDotsPerInch = 300;
// The margins round the text, in millimetres; the name and the page number stand in the top
// and bottom ones.
constexpr qreal kMarginMillimetres = 20;

bool IsHeading(const QTextBlock& block) {
    if (block.text().trimmed().isEmpty()) return false;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.isValid() || piece.text().trimmed().isEmpty()) continue;
        if (piece.charFormat().fontWeight() < QFont::Bold) return false;
    }
    return true;
}

QTextBlock NextWithText(QTextBlock block) {
    for (block = block.next(); block.isValid(); block = block.next()) {
        if (!block.text().trimmed().isEmpty()) return block;
    }
    return {};
}

// The pages a block's first and last lines stand on.
std::pair<int, int> PagesOf(const QTextBlock& block, QAbstractTextDocumentLayout& layout,
                            qreal pageHeight) {
    const QRectF box = layout.blockBoundingRect(block);
    const QTextLayout* lines = block.layout();
    qreal top = box.top();
    qreal bottom = box.bottom();
    if (lines && lines->lineCount() > 0) {
        top += lines->lineAt(0).rect().top();
        bottom = box.top() + lines->lineAt(lines->lineCount() - 1).rect().bottom();
    }
    return {int(top / pageHeight), int((bottom - 1) / pageHeight)};
}

// Moves each heading that ends a page to the top of the next, with the paragraph it heads.
// Moving one may move the headings after it, so the pages are laid out again until none
// ends a page (at most once for each heading).
void KeepHeadingsWithTheirText(QTextDocument& document, qreal pageHeight) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (int round = 0; round < document.blockCount(); ++round) {
        bool moved = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!IsHeading(block)) continue;
            const QTextBlock text = NextWithText(block);
            if (!text.isValid()) continue;
            const int headingPage = PagesOf(block, layout, pageHeight).second;
            if (PagesOf(text, layout, pageHeight).first == headingPage) continue;
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                continue;  // already at a page's top: the paragraph is longer than a page
            }
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).mergeBlockFormat(format);
            moved = true;
            break;  // the pages after it have moved
        }
        if (!moved) return;
    }
}

// The pages up to the last that has text: the empty lines a report ends with make no page of
// their own.
int PagesWithText(QTextDocument& document, qreal pageHeight) {
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        if (block.text().trimmed().isEmpty()) continue;
        return std::min(document.pageCount(),
                        PagesOf(block, *document.documentLayout(), pageHeight).second + 1);
    }
    return 1;
}

}  // namespace

QString PdfTitle(const QString& caption, const QString& person) {
    return person.isEmpty() ? caption : caption + QStringLiteral(" - ") + person;
}

QPageSize::PageSizeId PaperFor(const QLocale& locale) {
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
        case QLocale::Mexico:
        case QLocale::Chile:
        case QLocale::Colombia:
        case QLocale::CostaRica:
        case QLocale::Guatemala:
        case QLocale::Panama:
        case QLocale::Philippines:
        case QLocale::PuertoRico:
        case QLocale::Venezuela:
            return QPageSize::Letter;
        default:
            return QPageSize::A4;
    }
}

QByteArray ReportPdf(const QTextDocument& report, const PdfInfo& info,
                     QPageSize::PageSizeId paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                        kMarginMillimetres),
                              QPageLayout::Millimeter);
        writer.setTitle(info.title);
        writer.setCreator(ToQString(kSuiteCaption));

        // The report laid out afresh on the page, in the writer's own units.
        const std::unique_ptr<QTextDocument> document(report.clone());
        for (QTextBlock from = report.begin(), to = document->begin();
             from.isValid() && to.isValid(); from = from.next(), to = to.next()) {
            to.layout()->setFormats(from.layout()->formats());
        }
        document->documentLayout()->setPaintDevice(&writer);
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        frame.setMargin(0);
        frame.setPadding(0);
        document->rootFrame()->setFrameFormat(frame);
        document->setDocumentMargin(0);
        const QRectF body(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        document->setPageSize(body.size());
        KeepHeadingsWithTheirText(*document, body.height());

        QPainter painter(&writer);
        const int pages = PagesWithText(*document, body.height());
        QFont small = document->defaultFont();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        const QFontMetricsF metrics(small, &writer);
        const qreal gap = kDotsPerInch / 8.0;  // between the text and the name or the number
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            painter.save();
            const QRectF view(0, page * body.height(), body.width(), body.height());
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            // A line that only touches the page's edge belongs to the next page or the one
            // before: drawn here it would stand, cut away but still as text, on both.
            context.clip = view.adjusted(0, 0.5, 0, -0.5);
            context.palette.setColor(QPalette::Text, Qt::black);
            document->documentLayout()->draw(&painter, context);
            painter.restore();

            painter.save();
            painter.setFont(small);
            painter.setPen(Qt::black);
            if (!info.person.isEmpty()) {
                painter.drawText(QRectF(0, -gap - metrics.height(), body.width(), metrics.height()),
                                 Qt::AlignLeft | Qt::AlignBottom, info.person);
            }
            painter.drawText(QRectF(0, body.height() + gap, body.width(), metrics.height()),
                             Qt::AlignRight | Qt::AlignTop,
                             QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
            painter.restore();
        }
    }
    return bytes;
}

}  // namespace sefirune
