#pragma once
// The core's UTF-8 text as Qt text.
#include <QString>
#include <string_view>

namespace sefirune {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace sefirune
