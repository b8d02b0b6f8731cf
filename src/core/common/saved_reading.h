#pragma once
// The saved-reading files (".kab" astrology, ".kat" tarot): four lines, each the scrambled
// Windows-1252 text of the name, the day, the month's name and the year, ended by CR LF.
#include <array>
#include <istream>
#include <string>
#include <string_view>

#include "common/reading_input.h"
#include "common/validation.h"

namespace sefirune {

inline constexpr std::string_view kAstrologyFileSuffix = "kab";
inline constexpr std::string_view kTarotFileSuffix = "kat";
inline constexpr std::string_view kCheckFileMessage = "Please Check The File.";

// The reader takes at most this many lines of at most this many bytes each, whatever the file
// holds.
inline constexpr std::size_t kSavedReadingMaxLines = 5;
inline constexpr std::size_t kSavedReadingMaxLineBytes = 4096;
// The reader never looks past this many bytes: five full-length lines, each with a CR LF.
inline constexpr std::size_t kSavedReadingMaxBytes =
    kSavedReadingMaxLines * (kSavedReadingMaxLineBytes + 2);

// The bytes of a saved-reading file for the input.
std::string SavedReadingBytes(const ReadingInput& input);

// The name test of the open dialogs: the path's last three characters must be exactly the
// suffix, case-sensitive ("notes.xkab" passes, "reading.KAB" does not).
bool HasSavedReadingSuffix(std::string_view path, std::string_view suffix);

// Up to five lines, as stored (still scrambled); a line the file does not have is empty.
struct SavedReadingLines {
    std::array<std::string, kSavedReadingMaxLines> lines;
    std::size_t count = 0;
};

// Reads the lines; a line ends at CR LF, CR or LF, or after 4,096 bytes. A stream that
// cannot be read gives no lines.
SavedReadingLines ReadSavedReadingLines(std::istream& in);

// The selections of an input window's fields, as list positions.
struct ReadingFields {
    std::string name;  // UTF-8, as it will stand in the name box
    DateSelection date;
    int yearIndex = 0;  // position in the year list
};

// What the input window's Open does with the lines: the name box gets the unscrambled first
// line (unfiltered, cut to the boxes' 60 characters), and each list selects the entry equal to its unscrambled line; a value
// that equals no entry leaves that list as it was.
ReadingFields RestoreReadingFields(const SavedReadingLines& saved, const ReadingFields& current,
                                   int firstYear, int lastYear);

}  // namespace sefirune
