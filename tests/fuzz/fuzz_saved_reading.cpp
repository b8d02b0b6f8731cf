// The saved-reading reader on any bytes at all: it takes at most five lines of at most 4,096
// bytes, each line is the file's own bytes in order with nothing skipped, nothing past the
// byte limit matters, and the fields restored from the lines are always ones the input window
// can hold.
#include <sstream>
#include <string>

#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "fuzz_check.h"

namespace {

using namespace sefirune;

SavedReadingLines Read(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    return ReadSavedReadingLines(in);
}

// The length of the line end at pos: CR LF, CR, LF, or none.
std::size_t LineEndAt(std::string_view bytes, std::size_t pos) {
    if (pos >= bytes.size()) return 0;
    if (bytes[pos] == '\n') return 1;
    if (bytes[pos] != '\r') return 0;
    return pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
}

void CheckLines(std::string_view bytes, const SavedReadingLines& read) {
    FUZZ_CHECK(read.count <= kSavedReadingMaxLines);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < read.count; ++i) {
        const std::string& line = read.lines[i];
        FUZZ_CHECK(line.size() <= kSavedReadingMaxLineBytes);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(bytes.substr(pos, line.size()) == line);
        pos += line.size();
        const std::size_t end = LineEndAt(bytes, pos);
        // A line stops at its line end, at the length limit, or at the end of the file, and
        // only the last line can meet the end of the file.
        if (end == 0 && line.size() < kSavedReadingMaxLineBytes) {
            FUZZ_CHECK(pos == bytes.size());
            FUZZ_CHECK(i + 1 == read.count);
        }
        pos += end;
    }
    for (std::size_t i = read.count; i < kSavedReadingMaxLines; ++i) {
        FUZZ_CHECK(read.lines[i].empty());
    }
    // Fewer than five lines: the whole file was read.
    if (read.count < kSavedReadingMaxLines) FUZZ_CHECK(pos == bytes.size());
    FUZZ_CHECK(pos <= kSavedReadingMaxBytes);
}

void CheckFields(const SavedReadingLines& read) {
    const auto fields = RestoreReadingFields(read, {}, kFirstYear, kLastReadingYear);
    // The name box gets the unscrambled first line as it stands, cut to a name box's length.
    const std::string stored = UnscrambleText(read.lines[0]).substr(0, kMaxNameLength);
    FUZZ_CHECK(Cp1252ToUtf8(stored) == fields.name);
    FUZZ_CHECK(CodePointCount(fields.name) <= kMaxNameLength);
    FUZZ_CHECK(Utf8ToCp1252(fields.name) == stored);
    // Each list keeps a position it has.
    FUZZ_CHECK(fields.date.dayIndex >= 0 && fields.date.dayIndex <= 30);
    FUZZ_CHECK(fields.date.monthIndex >= 0 && fields.date.monthIndex <= 11);
    FUZZ_CHECK(fields.date.year >= kFirstYear && fields.date.year <= kLastReadingYear);
    FUZZ_CHECK(fields.yearIndex == fields.date.year - kFirstYear);
    // A value that matches an entry selects exactly that entry.
    const std::string day = UnscrambleText(read.lines[1]);
    if (fields.date.dayIndex != 0) FUZZ_CHECK(day == std::to_string(fields.date.dayIndex + 1));
    if (fields.date.monthIndex != 0) {
        FUZZ_CHECK(UnscrambleText(read.lines[2]) == kMonthNames[fields.date.monthIndex]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = sefirune::fuzz::Bytes(data, size);
    const auto read = Read(bytes);
    CheckLines(bytes, read);
    CheckFields(read);
    // What lies past the limit never changes what is read: the tool reads no further.
    if (bytes.size() > kSavedReadingMaxBytes) {
        const auto prefix = Read(bytes.substr(0, kSavedReadingMaxBytes));
        FUZZ_CHECK(prefix.count == read.count);
        FUZZ_CHECK(prefix.lines == read.lines);
    }
    return 0;
}
