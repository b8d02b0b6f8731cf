#pragma once
// The readings whose windows this build carries, in the order the start panel offers them,
// each described once.
#include <array>

#include "app/common/reading_descriptor.h"

namespace sefirune::app {

using InstalledReadingList = std::array<ReadingDescriptor, kReadingCount>;

const InstalledReadingList& InstalledReadings();

}  // namespace sefirune::app
