#pragma once
// A colour as the suite stores it: red, green and blue, 0..255 each.
#include <cstdint>

namespace sefirune {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

}  // namespace sefirune
