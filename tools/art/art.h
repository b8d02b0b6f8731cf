#pragma once
// The pictures the generator makes: the tarot cards, the rune stones and the interface artwork.
// Each function returns the finished image at its shipping size, or with `ratio` pixels to each
// of its logical pixels for dense screens (drawn again at that size, never enlarged); main.cpp
// decides where it goes.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "common/readings.h"

namespace sefirune::art {

inline constexpr int kCardWidth = 114;
inline constexpr int kCardHeight = 150;
// Every card scene is drawn in this logical area, the window in the middle of the card.
inline constexpr int kSceneWidth = 96;
inline constexpr int kSceneHeight = 100;
inline constexpr int kStoneWidth = 113;
inline constexpr int kStoneHeight = 151;

enum class Suit { None, Cups, Swords, Wands, Pentacles };

// What makes one card: its numeral (major arcana) or suit (minor arcana) and its scene.
struct CardArt {
    QString numeral;
    Suit suit = Suit::None;
    std::function<void(QPainter&)> scene;
};

// The art of a card by its name, or nothing for a card the generator cannot draw.
std::optional<CardArt> MajorArcanaArt(std::string_view cardName);
std::optional<CardArt> MinorArcanaArt(std::string_view cardName);

// The finished card: frame, numeral or suit mark, scene and title.
QImage RenderCard(const QString& title, const CardArt& art, int ratio = 1);

// The stone of an Elder Futhark rune, or a null image for a name that is not one of the twelve.
QImage RenderRuneStone(std::string_view runeName, int ratio = 1);
// Paints a carved stone into any picture; false for an unknown rune.
bool PaintCarvedStone(QPainter& p, std::string_view runeName, QPointF centre, double rx, double ry);

// The interface pictures.
QImage RenderPointingHand(int ratio = 1);    // 32 x 32, the fingertip at PointingHandHotSpot
QImage RenderArrow(bool up, int ratio = 1);  // 20 x 20
QImage RenderIcon(int size);                 // square, 32 pixels or more
QByteArray IconSvg();
QImage RenderStartBackground(int ratio = 1);  // 900 x 600
QImage RenderStartTree(int ratio = 1);        // 240 x 330
QImage RenderStartPicture6(int ratio = 1);    // 200 x 80, the maker's badge
using sefirune::Reading;
QImage RenderReadingEmblem(Reading reading, int ratio = 1);  // 48 x 48

}  // namespace sefirune::art
