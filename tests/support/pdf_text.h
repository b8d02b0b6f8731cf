#pragma once
// A PDF read back with the poppler tools, as a reader would: the text of a page as laid out,
// the page count and the document's properties.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sefirune::test {

// Runs a poppler tool on the bytes; its standard output.
inline QString Poppler(const QString& tool, const QStringList& arguments, const QByteArray& pdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    file.close();
    QProcess process;
    process.start(tool, QStringList(arguments) << path
                                               << (tool == QLatin1String("pdftotext")
                                                       ? QStringList{QStringLiteral("-")}
                                                       : QStringList{}));
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QStringList PageLines(const QByteArray& pdf, int page) {
    const QString text = Poppler(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), QStringLiteral("-layout")},
                                 pdf);
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines;
}

inline int PageCount(const QByteArray& pdf) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {}, pdf);
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    }
    return 0;
}

inline QString Info(const QByteArray& pdf, const QString& key) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {}, pdf);
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// The lines of a page between the name at its top and the number at its foot.
inline QStringList BodyLines(const QByteArray& pdf, int page) {
    const QStringList lines = PageLines(pdf, page);
    return lines.size() < 2 ? QStringList() : lines.mid(1, lines.size() - 2);
}

}  // namespace sefirune::test
