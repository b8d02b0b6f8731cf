// The Windows-1252 codec and the scrambling on any bytes: the round trips they promise, and a
// saved reading that comes back as it was written.
#include <sstream>
#include <string>

#include "common/calendar.h"
#include "common/cp1252.h"
#include "common/name_filter.h"
#include "common/reading_input.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "fuzz_check.h"

namespace {

using namespace sefirune;

std::string Keep(std::string_view bytes, bool (*keep)(unsigned char)) {
    std::string out;
    for (const char c : bytes) {
        if (keep(static_cast<unsigned char>(c))) out.push_back(c);
    }
    return out;
}

// Every byte is a character of the code page and comes back from UTF-8 as it was.
void CheckCodePageBytes(std::string_view bytes) {
    const std::string utf8 = Cp1252ToUtf8(bytes);
    FUZZ_CHECK(Utf8ToCp1252(utf8) == bytes);
    FUZZ_CHECK(CodePointCount(utf8) == bytes.size());
    std::size_t pos = 0;
    for (const char c : bytes) {
        FUZZ_CHECK(NextCodePoint(utf8, pos) == Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    FUZZ_CHECK(pos == utf8.size());
}

// The bytes as UTF-8: one byte per character; a character of the code page keeps its byte,
// anything else (another character, malformed UTF-8) becomes '?'.
void CheckUtf8Text(std::string_view text) {
    const std::string bytes = Utf8ToCp1252(text);
    FUZZ_CHECK(bytes.size() == CodePointCount(text));
    std::size_t pos = 0;
    for (const char b : bytes) {
        const char32_t cp = NextCodePoint(text, pos);
        const auto byte = Cp1252FromCodePoint(cp);
        FUZZ_CHECK(static_cast<unsigned char>(b) == byte.value_or('?'));
        if (byte) FUZZ_CHECK(Cp1252ToCodePoint(*byte) == cp);
    }
    FUZZ_CHECK(pos == text.size());
}

void CheckScrambling(std::string_view bytes) {
    const std::string scrambled = ScrambleText(bytes);
    // Bytes of 171 and above have no room to move up and are dropped; the rest come back.
    FUZZ_CHECK(UnscrambleText(scrambled) == Keep(bytes, [](unsigned char b) { return b <= 170; }));
    for (const char c : scrambled) FUZZ_CHECK(static_cast<unsigned char>(c) >= 85);
    const std::string unscrambled = UnscrambleText(bytes);
    FUZZ_CHECK(ScrambleText(unscrambled) == Keep(bytes, [](unsigned char b) { return b >= 85; }));
    for (const char c : unscrambled) FUZZ_CHECK(static_cast<unsigned char>(c) <= 170);
}

// A saved reading of any name that scrambling keeps (bytes up to 170, at most a name box's
// length) and any date of the lists reopens as the same name and date.
void CheckSavedReading(std::string_view bytes) {
    if (bytes.size() < 3) return;
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const int day = at(0) % 31 + 1;
    const int month = at(1) % 12;
    const int year = kFirstYear + at(2) % (kLastReadingYear - kFirstYear + 1);
    std::string name = Keep(bytes.substr(3), [](unsigned char b) { return b <= 170; });
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    const ReadingInput input{Cp1252ToUtf8(name), day, std::string(kMonthNames[month]), year};

    std::istringstream in(SavedReadingBytes(input));
    const auto lines = ReadSavedReadingLines(in);
    FUZZ_CHECK(lines.count == 4);
    const auto fields = RestoreReadingFields(lines, {}, kFirstYear, kLastReadingYear);
    FUZZ_CHECK(fields.name == input.name);
    FUZZ_CHECK(fields.date.dayIndex == day - 1);
    FUZZ_CHECK(fields.date.monthIndex == month);
    FUZZ_CHECK(fields.date.year == year);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = sefirune::fuzz::Bytes(data, size);
    CheckCodePageBytes(bytes);
    CheckUtf8Text(bytes);
    CheckScrambling(bytes);
    CheckSavedReading(bytes);
    return 0;
}
