#include "platform/qtgui/report_document.h"

#include <QColor>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/qtcore/text.h"
#include "platform/qtgui/suite_font.h"

namespace sefirune {
namespace {

// A web address as a report recognises it, scanned by hand: a regular expression engine is a
// large piece of code to page in for this.
struct WebAddress {
    qsizetype start = 0;
    qsizetype length = 0;
};

// ASCII blanks only: a non-breaking space belongs to the address.
bool EndsAddress(QChar c) {
    return QStringView(u" \t\n\v\f\r<>\"").contains(c);
}

bool EndsSentence(QChar c) {
    return QStringView(u".,;:!?'()[]").contains(c);
}

// The length of the address prefix at `at`, or 0 when none starts there.
qsizetype AddressPrefixAt(QStringView text, qsizetype at) {
    for (const QStringView prefix :
         {QStringView(u"https://"), QStringView(u"http://"), QStringView(u"www.")}) {
        if (text.sliced(at).startsWith(prefix, Qt::CaseInsensitive)) return prefix.size();
    }
    return 0;
}

QList<WebAddress> WebAddresses(QStringView text) {
    QList<WebAddress> found;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype prefix = AddressPrefixAt(text, at);
        if (prefix == 0) {
            ++at;
            continue;
        }
        qsizetype end = at + prefix;
        while (end < text.size() && !EndsAddress(text[end])) ++end;
        while (end > at + prefix && EndsSentence(text[end - 1])) --end;
        if (end == at + prefix) {  // a bare prefix is no address
            ++at;
            continue;
        }
        found.append({at, end - at});
        at = end;
    }
    return found;
}

QString LinkTarget(const QString& address) {
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        return QStringLiteral("http://") + address;
    }
    return address;
}

// The document's text from position from to its end, with its line breaks as the layout
// counts them: one character each, so that an offset in it plus from is a position.
QString TextFrom(QTextDocument& document, int from) {
    QTextCursor rest(&document);
    rest.setPosition(from);
    rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QString text = rest.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

}  // namespace

QFont ReportFont() {
    return QFont(QLatin1String(kCaptionFontFamily), QGuiApplication::font().pointSize())
        .resolve(QGuiApplication::font());
}

void AppendReportRun(QTextDocument& document, const report::Run& run, bool links) {
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    const int from = end.block().position();

    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(run.color.r, run.color.g, run.color.b));
    QString text = ToQString(run.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    end.insertText(text, format);

    // Only the text not scanned before: appending a run costs the run, not the report.
    if (links) MarkWebLinks(document, from);
}

void MarkWebLinks(QTextDocument& document, int from) {
    const QString text = TextFrom(document, from);
    for (const WebAddress& address : WebAddresses(text)) {
        QTextCursor cursor(&document);
        cursor.setPosition(from + static_cast<int>(address.start));
        cursor.setPosition(from + static_cast<int>(address.start + address.length),
                           QTextCursor::KeepAnchor);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(LinkTarget(text.mid(address.start, address.length)));
        link.setFontUnderline(true);
        cursor.mergeCharFormat(link);
    }
}

void UnmarkWebLinks(QTextDocument& document) {
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setAnchor(false);
    plain.setAnchorHref(QString());
    plain.setFontUnderline(false);
    all.mergeCharFormat(plain);
}

QStringList WebLinks(const QTextDocument& document) {
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor()) continue;
            const QString href = format.anchorHref();
            if (links.isEmpty() || links.constLast() != href) links << href;
        }
    }
    return links;
}

std::unique_ptr<QTextDocument> ReportDocument(const report::Report& report) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(ReportFont());
    for (const report::Run& run : report) AppendReportRun(*document, run, true);
    return document;
}

}  // namespace sefirune
