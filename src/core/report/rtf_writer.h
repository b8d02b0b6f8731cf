#pragma once
// Writes a report as a Rich Text Format document that keeps every run's text, bold and colour.
#include <string>

#include "report/report.h"

namespace sefirune::report {

// The document's bytes. Text goes out as Windows-1252 with every byte above 127 escaped, and
// the RTF control characters \ { } escaped, so no text can break the document; a character
// outside the code page goes out as a Unicode escape.
std::string WriteRtf(const Report& report);

}  // namespace sefirune::report
