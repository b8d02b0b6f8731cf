/*
 * Applies the per-key name filter to a whole string, and trims blanks from the ends of a name.
 */
#include "common/name_filter.h"

namespace sefirune {

std::optional<std::string> TypeName(std::string_view utf8) {
    std::string typed;
    typed.reserve(utf8.size());
    for (const char c : utf8) {
        // The filter works byte by byte, so any byte of a multi-byte UTF-8 character is refused
        // and the whole name fails.
        const int key = static_cast<unsigned char>(c);
        const auto passed = NameKeyFilter(key);
        if (!passed || key == kKeyEnter || key == kKeyBackspace) return std::nullopt;
        typed.push_back(static_cast<char>(*passed));
    }
    return typed;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // A text made only of blanks, or an empty one, gives an empty view.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace sefirune
