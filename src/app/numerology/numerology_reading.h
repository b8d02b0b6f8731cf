#pragma once
// The Vidozedu Voravidozu reading as the main window knows it.
#include "app/common/reading_descriptor.h"

namespace sefirune::app {

const ReadingDescriptor& NumerologyReading();

}  // namespace sefirune::app
