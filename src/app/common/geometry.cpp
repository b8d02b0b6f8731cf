#include "app/common/geometry.h"

#include <QtMath>
#include <algorithm>

namespace sefirune::app {

int TwipsToPixels(int twips, double logicalDpi) {
    return qRound(twips * logicalDpi / kTwipsPerInch);
}

QPoint LoadPosition(const platform::ScreenMetrics& screen, int windowWidth) {
    return {std::max(0, (screen.pixels.width() - windowWidth) / 2), 0};
}

}  // namespace sefirune::app
