#pragma once
// What a reading's flow gives back: the refusal an input window shows (its message and the
// field that takes the focus), or the reading itself.
#include <variant>

#include "common/validation.h"

namespace sefirune {

template <typename Reading>
using ReadingOutcome = std::variant<Validation, Reading>;

// The refusal of an outcome, or nullptr when the reading went through.
template <typename Reading>
const Validation* RefusalOf(const ReadingOutcome<Reading>& outcome) {
    return std::get_if<Validation>(&outcome);
}

// The reading of an outcome, or nullptr when it was refused.
template <typename Reading>
const Reading* ReadingOf(const ReadingOutcome<Reading>& outcome) {
    return std::get_if<Reading>(&outcome);
}

}  // namespace sefirune
