#pragma once
// Conversion between the suite's in-memory text (UTF-8) and the single-byte Windows-1252
// text that its saved files and scrambled settings hold.
#include <optional>
#include <string>
#include <string_view>

namespace sefirune {

// The byte Windows-1252 uses for a code point, or nothing when the code page cannot show it.
std::optional<unsigned char> Cp1252FromCodePoint(char32_t codePoint);

// The code point of a Windows-1252 byte. The five bytes the code page leaves undefined map to
// the control characters of the same value, so every byte round-trips.
char32_t Cp1252ToCodePoint(unsigned char byte);

// UTF-8 to Windows-1252; a character the code page cannot represent becomes '?', and so does
// each byte of a malformed UTF-8 sequence.
std::string Utf8ToCp1252(std::string_view utf8);

// Windows-1252 to UTF-8; never fails.
std::string Cp1252ToUtf8(std::string_view bytes);

// Decodes one UTF-8 character at text[pos], advancing pos; a malformed byte yields U+FFFD
// and advances by one.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Number of characters (code points) in a UTF-8 text.
std::size_t CodePointCount(std::string_view utf8);

}  // namespace sefirune
