#pragma once
// Window geometry in the suite's own unit, the twip (1/1440 inch), and the placement rule of
// every input, result and report window.
#include <QPoint>
#include <QRect>

#include "platform/platform.h"

class QPaintDevice;

namespace sefirune::app {

inline constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips, double logicalDpi);
// A place given in twips, in the pixels of a device (a widget) at its logical resolution.
QPoint TwipsToPixels(const QPoint& twips, const QPaintDevice& device);
QRect TwipsToPixels(const QRect& twips, const QPaintDevice& device);

// Where a reading window goes when it loads: centred on the width of the whole screen (not
// of the client area it sits in) and at the top. A window wider than the screen keeps its
// left edge at 0 rather than starting off-screen.
QPoint LoadPosition(const platform::ScreenMetrics& screen, int windowWidth);

}  // namespace sefirune::app
