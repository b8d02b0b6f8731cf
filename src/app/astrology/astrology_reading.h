#pragma once
// The Duzuvuvu Ruzezovod reading as the main window knows it.
#include "app/common/reading_descriptor.h"

namespace sefirune::app {

const ReadingDescriptor& AstrologyReading();

}  // namespace sefirune::app
