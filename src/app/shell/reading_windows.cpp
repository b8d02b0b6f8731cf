#include "app/shell/reading_windows.h"

#include "app/astrology/astrology_reading.h"
#include "app/numerology/numerology_reading.h"
#include "app/runes/rune_reading.h"
#include "app/tarot/tarot_reading.h"

namespace sefirune::app {

const InstalledReadingList& InstalledReadings() {
    static const InstalledReadingList readings = {
        &AstrologyReading(),
        &NumerologyReading(),
        &TarotReading(),
        &RuneReading(),
    };
    return readings;
}

}  // namespace sefirune::app
