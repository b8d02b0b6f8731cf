#include "app/common/report_preview.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include "app/common/accessibility.h"
#include "app/common/web_links.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

// A web address as the preview recognises it: "http://", "https://" or "www." (in any case)
// and everything up to the next blank, angle bracket or double quote, less the punctuation
// that ends a sentence. Scanned by hand: a regular expression engine is a large piece of code
// to page in for this.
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

// The preview's text from position from to its end, with its line breaks as the layout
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

ReportPreview::ReportPreview(platform::Platform& platform, QWidget* parent)
    : QTextBrowser(parent), platform_(platform) {
    setObjectName(QStringLiteral("RTB"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setUndoRedoEnabled(false);
    // The browser takes a link on a left click only (or Enter on a link that has the focus).
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& target) {
        if (linksEnabled_) OpenWebPage(platform_, target.toString().toStdString());
    });
    UseSuiteAccessibleInterface(this);
}

void ReportPreview::AppendRun(const report::Run& run) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const int from = end.block().position();

    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(run.color.r, run.color.g, run.color.b));
    QString text = ToQString(run.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    end.insertText(text, format);

    if (linksEnabled_) MarkLinks(from);
}

void ReportPreview::SetLinksEnabled(bool enabled) {
    if (enabled == linksEnabled_) return;
    linksEnabled_ = enabled;
    if (enabled) {
        MarkLinks(0);
    } else {
        UnmarkLinks();
    }
}

void ReportPreview::MarkLinks(int from) {
    // Only the text not scanned before: appending a run costs the run, not the report.
    const QString text = TextFrom(*document(), from);
    for (const WebAddress& address : WebAddresses(text)) {
        QTextCursor cursor(document());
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

void ReportPreview::UnmarkLinks() {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setAnchor(false);
    plain.setAnchorHref(QString());
    plain.setFontUnderline(false);
    all.mergeCharFormat(plain);
}

QStringList ReportPreview::Links() const {
    QStringList links;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor()) continue;
            const QString href = format.anchorHref();
            if (links.isEmpty() || links.constLast() != href) links << href;
        }
    }
    return links;
}

}  // namespace sefirune::app
