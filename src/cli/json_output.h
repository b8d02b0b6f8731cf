#pragma once
// The JSON form of each reading printed by `sefirune --json`.
#include <QJsonObject>

#include "astrology/astrology.h"
#include "common/reading_input.h"
#include "common/working.h"
#include "numerology/numerology.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

namespace sefirune::cli {

QJsonObject NumerologyJson(const numerology::NumerologyInput& input,
                           const numerology::NumerologyResult& result,
                           const numerology::Descriptions& descriptions);
QJsonObject AstrologyJson(const ReadingInput& input, const astrology::AstrologyReading& reading);
QJsonObject TarotJson(const ReadingInput& input, const tarot::TarotReading& reading);
QJsonObject RunesJson(const ReadingInput& input, const treeoflife::SunSignInfo& sign,
                      const runes::RuneStone& rune);

// The working of a reading, the "explanation" member --explain adds: its title and its steps,
// each with about, inputs, rule (operation, text, table) and result. The manual page
// documents the shape.
QJsonObject WorkingJson(const Working& working);

}  // namespace sefirune::cli
