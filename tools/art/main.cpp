// sefirune-art: draws every picture of the suite and writes it into the data folder, together
// with the resource file that compiles them into the program.
//
//   sefirune-art [output-folder] [--fonts folder]
//
// The output folder defaults to the source tree's data/. Running the generator again reproduces
// the same files byte for byte.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <cstdio>
#include <functional>

#include "app/pictures/picture_files.h"
#include "art.h"
#include "paint.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

namespace {

using namespace sefirune;
namespace files = sefirune::app::picture_files;

constexpr int kJpegQuality = 92;

// Writes pictures under one folder and remembers what went into the program's resources.
class Output {
  public:
    explicit Output(QString folder) : folder_(std::move(folder)) {}

    // A picture the program loads goes into the resource file; one only installed (the icon
    // sizes for the desktop) does not.
    bool write(const QString& relativePath, const QImage& image, bool resource = true) {
        if (image.isNull()) return fail(relativePath, "nothing was drawn");
        const QString path = folder_ + u'/' + relativePath;
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) return fail(relativePath, "no folder");
        const bool jpeg = relativePath.endsWith(QStringLiteral(".jpg"));
        QImageWriter writer(path, jpeg ? "jpeg" : "png");
        if (jpeg) writer.setQuality(kJpegQuality);
        const QImage pixels =
            image.convertToFormat(jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        if (!writer.write(pixels)) return fail(relativePath, writer.errorString().toUtf8());
        if (resource) resources_.append(relativePath);
        std::printf("%-40s %dx%d\n", qPrintable(relativePath), image.width(), image.height());
        return true;
    }

    // A picture and its twin for dense screens, drawn by the same function at both sizes.
    bool writeBoth(const QString& relativePath, const std::function<QImage(int ratio)>& render) {
        const bool ok = write(relativePath, render(1));
        const QString dense = files::HighDensityFile(relativePath);
        if (!write(dense, render(files::kHighDensityScale), false)) return false;
        denseResources_.append(dense);
        return ok;
    }

    bool writeText(const QString& relativePath, const QByteArray& text, bool resource) {
        QFile file(folder_ + u'/' + relativePath);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) ||
            !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text) != text.size())
            return fail(relativePath, "cannot write");
        if (resource) resources_.append(relativePath);
        std::printf("%s\n", qPrintable(relativePath));
        return true;
    }

    // The twins for dense screens go into a resource file of their own: compiled into the
    // program apart from the pictures every start reads, they are never paged in with them.
    bool writeResourceFiles() {
        return writeResourceFile(QStringLiteral("pictures.qrc"), resources_) &&
               writeResourceFile(QStringLiteral("pictures2x.qrc"), denseResources_);
    }

  private:
    bool writeResourceFile(const QString& name, const QStringList& files) {
        QByteArray qrc =
            "<!DOCTYPE RCC>\n<!-- Written by tools/art (sefirune-art); do not edit. -->\n"
            "<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        for (const QString& file : files) qrc += "    <file>" + file.toUtf8() + "</file>\n";
        qrc += "</qresource>\n</RCC>\n";
        return writeText(name, qrc, false);
    }

    bool fail(const QString& relativePath, const QByteArray& why) {
        std::fprintf(stderr, "sefirune-art: %s: %s\n", qPrintable(relativePath), why.constData());
        return false;
    }

    QString folder_;
    QStringList resources_;
    QStringList denseResources_;
};

bool WriteCards(Output& out) {
    bool ok = true;
    for (const std::string_view name : tarot::kPathCardPictureKeys) {
        const auto art = art::MajorArcanaArt(name);
        const QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        ok = (art &&
              out.writeBoth(files::PathCardFile(name),
                            [&](int ratio) { return art::RenderCard(title, *art, ratio); })) &&
             ok;
        if (!art) std::fprintf(stderr, "sefirune-art: no art for %s\n", qPrintable(title));
    }
    for (const std::string_view name : tarot::kSephirahPictureCards) {
        const auto art = art::MinorArcanaArt(name);
        const QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        ok = (art &&
              out.writeBoth(files::SephirahCardFile(name),
                            [&](int ratio) { return art::RenderCard(title, *art, ratio); })) &&
             ok;
        if (!art) std::fprintf(stderr, "sefirune-art: no art for %s\n", qPrintable(title));
    }
    return ok;
}

bool WriteStones(Output& out) {
    bool ok = true;
    for (const runes::RuneStone& stone : runes::kRuneStones) {
        ok = out.writeBoth(files::RuneStoneFile(stone.Name), [&](int ratio) {
            return art::RenderRuneStone(stone.Name, ratio);
        }) && ok;
    }
    return ok;
}

bool WriteInterface(Output& out) {
    auto name = [](const char* file) { return QString::fromLatin1(file); };
    bool ok = true;
    ok = out.writeBoth(name(files::kPointingHand), art::RenderPointingHand) && ok;
    ok = out.writeBoth(name(files::kArrowUp), [](int ratio) {
        return art::RenderArrow(true, ratio);
    }) && ok;
    ok = out.writeBoth(name(files::kArrowDown), [](int ratio) {
        return art::RenderArrow(false, ratio);
    }) && ok;
    ok = out.write(name(files::kIcon32), art::RenderIcon(32)) && ok;
    ok = out.write(name(files::kIcon48), art::RenderIcon(48)) && ok;
    ok = out.write(name(files::kIcon256), art::RenderIcon(256)) && ok;
    for (const int size : files::kDesktopIconSizes) {
        ok = out.write(files::IconFile(size), art::RenderIcon(size), false) && ok;
    }
    ok = out.writeText(name(files::kIconSvg), art::IconSvg(), true) && ok;
    ok = out.writeBoth(name(files::kStartBackground), art::RenderStartBackground) && ok;
    ok = out.writeBoth(name(files::kStartTree), art::RenderStartTree) && ok;
    ok = out.writeBoth(name(files::kStartPicture6), art::RenderStartPicture6) && ok;
    const std::pair<const char*, art::Reading> emblems[] = {
        {files::kReadingAstrology, art::Reading::Astrology},
        {files::kReadingNumerology, art::Reading::Numerology},
        {files::kReadingTarot, art::Reading::Tarot},
        {files::kReadingRunes, art::Reading::Runes},
    };
    for (const auto& [file, reading] : emblems) {
        ok = out.writeBoth(name(file), [&](int ratio) {
            return art::RenderReadingEmblem(reading, ratio);
        }) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; the offscreen platform keeps the generator usable anywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString folder = QStringLiteral(SEFIRUNE_ART_DATA_DIR);
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--fonts") && i + 1 < args.size()) {
            art::SetFontFolder(args[++i]);
        } else if (args[i].startsWith(u'-')) {
            std::fprintf(stderr, "usage: sefirune-art [output-folder] [--fonts folder]\n");
            return 2;
        } else {
            folder = args[i];
        }
    }
    for (const char* font :
         {"DejaVuSerif-Bold.ttf", "DejaVuSerifCondensed-Bold.ttf", "DejaVuSans.ttf"}) {
        if (art::FontFile(QString::fromLatin1(font)).isEmpty()) {
            std::fprintf(stderr, "sefirune-art: font %s not found (Debian: fonts-dejavu-core)\n",
                         font);
            return 1;
        }
    }

    Output out(QDir(folder).absolutePath());
    bool ok = WriteCards(out);
    ok = WriteStones(out) && ok;
    ok = WriteInterface(out) && ok;
    ok = out.writeResourceFiles() && ok;
    return ok ? 0 : 1;
}
