#pragma once
// The Dadidedo Duvud reading as the main window knows it.
#include "app/common/reading_descriptor.h"

namespace sefirune::app {

const ReadingDescriptor& RuneReading();

}  // namespace sefirune::app
