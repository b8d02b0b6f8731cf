#pragma once
// The reports of the numerology, astrology and tarot readings, built as runs exactly as their
// report windows show them.
#include <string_view>

#include "astrology/astrology.h"
#include "common/reading_input.h"
#include "common/site_config.h"
#include "numerology/numerology.h"
#include "report/report.h"
#include "tarot/tarot.h"

namespace sefirune::report {

// The descriptions are the six result pages' texts as they stand when the report opens.
Report BuildNumerologyReport(const numerology::NumerologyResult& result,
                             const numerology::Descriptions& descriptions);

Report BuildAstrologyReport(const ReadingInput& input, const astrology::AstrologyReading& reading,
                            std::string_view site = kMainSite);

Report BuildTarotReport(const ReadingInput& input, const tarot::TarotReading& reading,
                        std::string_view site = kMainSite);

}  // namespace sefirune::report
