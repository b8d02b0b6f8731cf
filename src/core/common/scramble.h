#pragma once
// The fixed character shift that keeps saved readings and the reminder setting from reading
// as plain text. Both directions work on Windows-1252 bytes.
#include <string>
#include <string_view>

namespace sefirune {

inline constexpr int kScrambleShift = 85;

// Raises every byte by 85; a byte of 171 or above has no room and is dropped.
std::string ScrambleText(std::string_view bytes);

// Lowers every byte by 85; a byte below 85 is dropped.
std::string UnscrambleText(std::string_view bytes);

}  // namespace sefirune
