#pragma once
// The suite's own font family: every caption of its windows, and its reports, are set in it.
namespace sefirune {

inline constexpr char kCaptionFontFamily[] = "Verdana";

}  // namespace sefirune
