/*
 * Builds a reading's picture by laying labels and the Tree of Life diagram out on a white sheet
 * that is never shown, then rendering that sheet into an image. TreeOfLifePicture and StonePicture
 * each make the sheet with Sheet, fill its layout through Text and PictureLabel, and pass it to
 * Painted, which sizes and paints it. A unique_ptr owns the sheet, so the sheet and every child
 * made on it are deleted on return. PngBytes encodes a finished image.
 */
#include "app/common/reading_picture.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

QLabel* Text(const QString& text, QWidget* sheet, qreal scale, bool bold) {
    auto* label = new QLabel(text, sheet);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(bold);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

// A picture of the list, at the size the screen shows it; for print its twin drawn at twice
// the size.
QLabel* PictureLabel(PictureList list, int position, PictureSize size, QWidget* sheet) {
    auto* label = new QLabel(sheet);
    // The label's fixed size is the pixmap's device-independent size, so a pixmap with a device
    // pixel ratio takes up its logical size.
    const QPixmap picture = Picture(list, position, size == PictureSize::Print ? 2.0 : 1.0);
    label->setPixmap(picture);
    label->setFixedSize(picture.deviceIndependentSize().toSize());
    return label;
}

// The sheet painted into an image: its own size on screen, kPrintPictureWidth wide for print,
// drawn at that resolution.
QImage Painted(QWidget& sheet, PictureSize size) {
    // Polished and adjusted first, so the sheet has its layout's size before the scale is worked
    // out from its width.
    sheet.ensurePolished();
    sheet.adjustSize();
    // For example, a sheet 360 wide printed gives scale 1800 / 360 = 5, and an image 1800 wide.
    const qreal scale =
        size == PictureSize::Print ? qreal(kPrintPictureWidth) / sheet.width() : 1.0;
    QImage image(QSize(qRound(sheet.width() * scale), qRound(sheet.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // With this ratio the painter draws in the sheet's own coordinates over every pixel of the
    // larger image; setting it back to 1 makes the image's logical size equal its pixel size.
    image.setDevicePixelRatio(scale);
    // A new QImage's pixels are uninitialised, so the white comes from this fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Only children are drawn, not the sheet's own background.
    sheet.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

QWidget* Sheet() {
    auto* sheet = new QWidget;
    // The sheet can still be polished, laid out and rendered while off screen.
    sheet->setAttribute(Qt::WA_DontShowOnScreen);
    sheet->setAutoFillBackground(true);
    QPalette white = sheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    sheet->setPalette(white);
    sheet->setFont(QFont(QLatin1String(kCaptionFontFamily), sheet->font().pointSize()));
    return sheet;
}

}  // namespace

QImage TreeOfLifePicture(TreeOfLifeDiagram::Variant variant, treeoflife::SunSign sign,
                         const QString& person, const std::vector<ShownCard>& cards,
                         PictureSize size) {
    const std::unique_ptr<QWidget> sheet(Sheet());
    auto* layout = new QVBoxLayout(sheet.get());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(Text(person, sheet.get(), 1.4, true));
    layout->addWidget(
        Text(ToQString(treeoflife::SignInfo(sign).SignName), sheet.get(), 1.15, false));

    auto* diagram = new TreeOfLifeDiagram(variant, sheet.get());
    diagram->MarkReading(sign);
    // Hidden so that only the marked tree is drawn.
    diagram->HintText()->hide();
    diagram->HintPicture()->hide();
    auto* body = new QHBoxLayout;
    body->addWidget(diagram, 0, Qt::AlignTop);
    // Without cards the body holds the diagram alone.
    if (!cards.empty()) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        for (const ShownCard& card : cards) {
            column->addWidget(PictureLabel(card.list, card.position, size, sheet.get()), 0,
                              Qt::AlignHCenter);
            column->addWidget(Text(card.name, sheet.get(), 1.0, true));
            column->addSpacing(8);
        }
        // The stretch keeps the cards at the top of their column when the diagram is taller.
        column->addStretch();
        body->addLayout(column);
    }
    layout->addLayout(body);
    return Painted(*sheet, size);
}

QImage StonePicture(int position, const QString& stoneName, const QString& person,
                    PictureSize size) {
    const std::unique_ptr<QWidget> sheet(Sheet());
    auto* layout = new QVBoxLayout(sheet.get());
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(Text(person, sheet.get(), 1.4, true));
    layout->addWidget(PictureLabel(PictureList::Stone, position, size, sheet.get()), 0,
                      Qt::AlignHCenter);
    layout->addWidget(Text(stoneName, sheet.get(), 1.2, true));
    return Painted(*sheet, size);
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // No error is returned; if saving fails, the caller gets whatever the buffer holds, possibly
    // nothing.
    picture.save(&buffer, "PNG");
    return bytes;
}

}  // namespace sefirune::app
