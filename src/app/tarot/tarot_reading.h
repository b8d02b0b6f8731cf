#pragma once
// The Dazavaru Dizez reading as the main window knows it.
#include "app/common/reading_descriptor.h"

namespace sefirune::app {

const ReadingDescriptor& TarotReading();

}  // namespace sefirune::app
