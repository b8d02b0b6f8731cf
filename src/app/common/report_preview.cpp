#include "app/common/report_preview.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include "app/common/web_links.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

// A web address as the preview recognises it: a scheme or "www." and everything up to the
// next blank, less the punctuation that ends a sentence.
const QRegularExpression& WebAddressPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:https?://|www\.)[^\s<>"]*[^\s<>".,;:!?'()\[\]])"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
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
    auto matches = WebAddressPattern().globalMatch(TextFrom(*document(), from));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QTextCursor cursor(document());
        cursor.setPosition(from + static_cast<int>(match.capturedStart()));
        cursor.setPosition(from + static_cast<int>(match.capturedEnd()), QTextCursor::KeepAnchor);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(LinkTarget(match.captured()));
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
