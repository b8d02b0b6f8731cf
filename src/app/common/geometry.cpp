/*
 * Converts twips to pixels at a device's logical resolution, and works out where a loading window
 * is placed.
 */
#include "app/common/geometry.h"

#include <QPaintDevice>
#include <QtMath>
#include <algorithm>

namespace sefirune::app {

int TwipsToPixels(int twips, double logicalDpi) {
    // At 96 logical dpi, 1440 twips give 96 pixels and 720 give 48; the result is rounded to the
    // nearest pixel.
    return qRound(twips * logicalDpi / kTwipsPerInch);
}

QPoint TwipsToPixels(const QPoint& twips, const QPaintDevice& device) {
    return {TwipsToPixels(twips.x(), device.logicalDpiX()),
            TwipsToPixels(twips.y(), device.logicalDpiY())};
}

QRect TwipsToPixels(const QRect& twips, const QPaintDevice& device) {
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    // Width and height are converted and rounded on their own, not taken from converted corners.
    return {TwipsToPixels(twips.left(), dpiX), TwipsToPixels(twips.top(), dpiY),
            TwipsToPixels(twips.width(), dpiX), TwipsToPixels(twips.height(), dpiY)};
}

QPoint LoadPosition(const platform::ScreenMetrics& screen, int windowWidth) {
    // With a screen 1920 wide, a window 800 wide goes to x 560; a window 2000 wide would give -40,
    // so it goes to 0.
    return {std::max(0, (screen.pixels.width() - windowWidth) / 2), 0};
}

}  // namespace sefirune::app
