/*
 * Shifts each byte up or down by the fixed amount and drops any byte that would leave 0..255.
 */
#include "common/scramble.h"

namespace sefirune {

std::string ScrambleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) + kScrambleShift;
        // For example, 'A' (65) becomes 150, but 200 would need 285 and is lost, so unscrambling
        // cannot restore it.
        if (code <= 255) out.push_back(static_cast<char>(code));
    }
    return out;
}

std::string UnscrambleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) - kScrambleShift;
        if (code >= 0) out.push_back(static_cast<char>(code));
    }
    return out;
}

}  // namespace sefirune
