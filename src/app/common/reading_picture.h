#pragma once
// A reading's picture to share: the lit Tree of Life with the sign and the person's name (and,
// for tarot, the reading's three cards), or the rune stone with its name and the person's.
// Two sizes: as on screen, and for print, 6 inches wide at 300 dots an inch. For print the
// drawing is painted at that size, not enlarged from the screen's, and the cards and stones
// are their pictures drawn at twice the size.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "app/common/tree_of_life_diagram.h"
#include "app/pictures/pictures.h"

namespace sefirune::app {

enum class PictureSize { Screen, Print };
inline constexpr int kPrintPictureWidth = 6 * 300;

struct ShownCard {
    PictureList list;
    int position;  // in the list, from 1
    QString name;  // as the window names the card
};

QImage TreeOfLifePicture(TreeOfLifeDiagram::Variant variant, treeoflife::SunSign sign,
                         const QString& person, const std::vector<ShownCard>& cards,
                         PictureSize size);

QImage StonePicture(int position, const QString& stoneName, const QString& person,
                    PictureSize size);

// The picture as the bytes of the PNG file Save Picture writes.
QByteArray PngBytes(const QImage& picture);

}  // namespace sefirune::app
