#pragma once
// The readings whose windows this build carries, in the order the start panel offers them.
// A reading is registered here by one line, its descriptor from its own folder.
#include <array>

#include "app/common/reading_descriptor.h"

namespace sefirune::app {

using InstalledReadingList = std::array<const ReadingDescriptor*, kReadingCount>;

const InstalledReadingList& InstalledReadings();

}  // namespace sefirune::app
