#pragma once
// The key filter of every name box: letters become capitals, the blank, Enter and Backspace
// pass, every other key is refused with the window's own message.
#include <optional>
#include <string>
#include <string_view>

namespace sefirune {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBlank = 32;

// Longest name any name box takes: the name sums stay well inside 16 bits.
inline constexpr std::size_t kMaxNameLength = 60;

// The key code to pass on to the box, or nothing when the key is refused.
constexpr std::optional<int> NameKeyFilter(int key) {
    if (key >= 'a' && key <= 'z') return key - 32;
    if (key >= 'A' && key <= 'Z') return key;
    if (key == kKeyBlank || key == kKeyEnter || key == kKeyBackspace) return key;
    return std::nullopt;
}

// A whole name typed one character at a time: the text the box would hold, or nothing when a
// character is refused. Only letters and the blank make sense inside a finished name, so
// Enter and Backspace are refused here.
std::optional<std::string> TypeName(std::string_view utf8);

// The name with leading and trailing blanks removed (blanks only, not tabs).
std::string_view TrimBlanks(std::string_view text);

// The refusal messages of the name boxes.
inline constexpr std::string_view kNumerologyNameRefusal = "Please Enter Only Alphabet";
inline constexpr std::string_view kAstrologyNameRefusal = "Please Enter only Letters";
inline constexpr std::string_view kTarotNameRefusal = "Please Enter only Letters";
inline constexpr std::string_view kRuneNameRefusal = "Please Enter Only Alphabet !";

}  // namespace sefirune
