// The ".kab"/".kat" saved-reading files: the bytes written, the bounded reader, the name
// test of the open dialogs and the restoring of the input window's fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

#include "astrology/astrology.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "common/saved_reading.h"
#include "common/scramble.h"
#include "tarot/tarot.h"
#include "treeoflife/tree_of_life.h"

namespace {

using sefirune::ReadingFields;
using sefirune::SavedReadingLines;

// ---- Writing ----

// The record a reading captures from its input window's fields.
TEST(CaptureReadingInput, TrimsTheNameAndReadsTheLists) {
    // date is a DateSelection of zero-based day index, zero-based month index and year. The
    // captured ReadingInput carries the trimmed name, the 1-based day, the month's name and the
    // year. For example, {20, 2, 1975} is captured as day 21 of March.
    struct Case {
        std::string_view nameBox;
        sefirune::DateSelection date;
        sefirune::ReadingInput captured;
    };
    // A name box holding only blanks trims to an empty name. The check done later refuses that
    // name, not the capture.
    const Case cases[] = {
        {"  JOHN SMITH ", {20, 2, 1975}, {"JOHN SMITH", 21, "March", 1975}},
        {"ANNA", {11, 2, 1980}, {"ANNA", 12, "March", 1980}},
        {"   ", {0, 0, 1900}, {"", 1, "January", 1900}},
        {"zoe", {30, 11, 2050}, {"zoe", 31, "December", 2050}},
        // A day the month lacks is captured as the lists show it; the check refuses it.
        {"X", {30, 3, 2000}, {"X", 31, "April", 2000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sefirune::CaptureReadingInput(c.nameBox, c.date), c.captured) << c.nameBox;
    }
}

// A saved reading is four lines in the order name, day, month and year. Each line is scrambled
// separately, while the CR LF after it is written unshifted.
TEST(SavedReadingBytes, AnnaBorn12March1980) {
    // Every byte raised by 85: A 96, N A3, '1' 86, '2' 87, M A2, a B6, r C7, c B8, h BD,
    // '9' 8E, '8' 8D, '0' 85.
    const std::string expected =
        "\x96\xA3\xA3\x96\r\n"
        "\x86\x87\r\n"
        "\xA2\xB6\xC7\xB8\xBD\r\n"
        "\x86\x8E\x8D\x85\r\n";
    EXPECT_EQ(sefirune::SavedReadingBytes({"ANNA", 12, "March", 1980}), expected);
}

// The day 21 is stored as its two digits, '2' then '1', each raised by 85: 0x32 + 0x55 = 0x87 and
// 0x31 + 0x55 = 0x86.
TEST(SavedReadingBytes, JohnSmithBorn21March1975) {
    // J 9F, O A4, H 9D, N A3, blank 75 ('u'), S A8, M A2, I 9E, T A9; '7' 8C, '5' 8A.
    const std::string expected =
        "\x9F\xA4\x9D\xA3u\xA8\xA2\x9E\xA9\x9D\r\n"
        "\x87\x86\r\n"
        "\xA2\xB6\xC7\xB8\xBD\r\n"
        "\x86\x8E\x8C\x8A\r\n";
    EXPECT_EQ(sefirune::SavedReadingBytes({"JOHN SMITH", 21, "March", 1975}), expected);
}

// Every scrambled byte is at least 85, so no scrambled byte can be CR (13) or LF (10). Exactly
// four of each therefore means one CR LF per line and nothing more. The day 5 alone becomes 0x35 +
// 0x55 = 0x8A, which is why one byte sits between two line ends.
TEST(SavedReadingBytes, DayBelowTenIsOneDigitAndEveryLineEndsInCrLf) {
    const std::string bytes = sefirune::SavedReadingBytes({"ANNA", 5, "January", 1900});
    EXPECT_NE(bytes.find("\r\n\x8A\r\n"), std::string::npos);  // "5", not "05"
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 4);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// ---- The open dialogs' name test ----

struct SuffixCase {
    // label names the test, path and suffix are passed to HasSavedReadingSuffix, and accepted is
    // the expected answer.
    const char* label;
    const char* path;
    const char* suffix;
    bool accepted;

    friend void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.label; }
};

class SuffixCases : public testing::TestWithParam<SuffixCase> {};

// Only the path's last three characters are compared, with exact case. No dot is required, so
// "notes.xkab" and a bare "kab" pass, while "ab" is too short.
TEST_P(SuffixCases, LastThreeCharactersCaseSensitive) {
    EXPECT_EQ(sefirune::HasSavedReadingSuffix(GetParam().path, GetParam().suffix),
              GetParam().accepted)
        << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Table, SuffixCases,
                         testing::Values(SuffixCase{"kab", "reading.kab", "kab", true},
                                         SuffixCase{"xkab_without_dot", "/home/anna/notes.xkab",
                                                    "kab", true},
                                         SuffixCase{"exactly_kab", "kab", "kab", true},
                                         SuffixCase{"upper_KAB", "reading.KAB", "kab", false},
                                         SuffixCase{"mixed_Kab", "reading.Kab", "kab", false},
                                         SuffixCase{"other_suffix", "reading.kat", "kab", false},
                                         SuffixCase{"trailing_blank", "reading.kab ", "kab", false},
                                         SuffixCase{"trailing_slash", "reading.kab/", "kab", false},
                                         SuffixCase{"too_short", "ab", "kab", false},
                                         SuffixCase{"empty", "", "kab", false},
                                         SuffixCase{"kat", "reading.kat", "kat", true},
                                         SuffixCase{"kat_without_dot", "readingkat", "kat", true},
                                         SuffixCase{"upper_KAT", "reading.KAT", "kat", false}),
                         [](const auto& tp) { return std::string(tp.param.label); });

// ---- Reading lines back ----

SavedReadingLines ReadFrom(const std::string& bytes) {
    std::istringstream in(bytes);
    return sefirune::ReadSavedReadingLines(in);
}

struct LinesCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;

    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.label; }
};

class ReadLinesCases : public testing::TestWithParam<LinesCase> {};

// Entries of read.lines past count are expected to be empty strings. read.lines may therefore hold
// more slots than the reader filled.
TEST_P(ReadLinesCases, SplitsAtCrLfCrOrLf) {
    const auto& c = GetParam();
    const auto read = ReadFrom(c.bytes);
    ASSERT_EQ(read.count, c.lines.size());
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        const std::string expected = i < c.lines.size() ? c.lines[i] : "";
        EXPECT_EQ(read.lines[i], expected) << "line " << i;
    }
}

// A CR, an LF or a CR LF each ends a line. In "A\r\r\nB" the lone CR ends A and the CR LF then
// ends an empty line. A line of exactly 4,096 bytes consumes its own line end, but a 4,100-byte
// line is cut at 4,096 and its last four bytes are read as the next line. NUL and high bytes are
// kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadLinesCases,
    testing::Values(LinesCase{"crlf", "A\r\nB\r\nC\r\nD\r\n", {"A", "B", "C", "D"}},
                    LinesCase{"lf", "A\nB\nC\nD\n", {"A", "B", "C", "D"}},
                    LinesCase{"cr", "A\rB\rC\rD\r", {"A", "B", "C", "D"}},
                    LinesCase{"mixed", "A\rB\nC\r\nD", {"A", "B", "C", "D"}},
                    LinesCase{"no_final_line_break", "A\r\nB", {"A", "B"}},
                    LinesCase{"fifth_kept_sixth_ignored",
                              "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
                              {"1", "2", "3", "4", "5"}},
                    LinesCase{"empty_lines", "\r\n\r\nC\r\n", {"", "", "C"}},
                    LinesCase{"cr_then_crlf", "A\r\r\nB", {"A", "", "B"}},
                    LinesCase{"empty_stream", "", {}},
                    LinesCase{"full_length_line_keeps_its_line_end",
                              std::string(4096, 'x') + "\r\nB\r\n",
                              {std::string(4096, 'x'), "B"}},
                    LinesCase{"overlong_line_goes_on_as_the_next",
                              std::string(4100, 'y') + "\r\nB",
                              {std::string(4096, 'y'), "yyyy", "B"}},
                    LinesCase{"binary_junk",
                              std::string("\0\xFF\x01\r\n\xFE\x80", 7),
                              {std::string("\0\xFF\x01", 3), "\xFE\x80"}}),
    [](const auto& tp) { return std::string(tp.param.label); });

// A stream of generated bytes that counts how many of them the reader took.
class GeneratedStream : public std::streambuf {
  public:
    // The 512-byte chunk is filled once, and every refill serves those same bytes again until
    // total bytes have been handed out.
    GeneratedStream(std::size_t total, char fill) : remaining_(total) { chunk_.fill(fill); }

    // served_ counts every byte placed in the get area, and the bytes still waiting there are
    // subtracted. After one 512-byte refill of which the reader took 10, the result is 512 - 502 =
    // 10.
    std::size_t consumed() const { return served_ - static_cast<std::size_t>(egptr() - gptr()); }

  protected:
    // If bytes remain buffered, this returns the current one without advancing. Otherwise it
    // serves the next min(512, remaining) bytes, so a final refill with 100 bytes left serves only
    // 100.
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (remaining_ == 0) return traits_type::eof();
        const std::size_t n = std::min(chunk_.size(), remaining_);
        remaining_ -= n;
        served_ += n;
        setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::array<char, 512> chunk_{};
    std::size_t remaining_;
    std::size_t served_ = 0;
};

// The stream holds ten megabytes with no line break. The reader must still stop after five slices
// of 4,096 bytes, with at most two bytes of line end more, instead of reading the whole stream.
TEST(ReadSavedReadingLines, TenMegabyteLineIsReadOnlyInBoundedSlices) {
    constexpr std::size_t kTenMegabytes = 10u * 1024 * 1024;
    GeneratedStream source(kTenMegabytes, 'x');
    std::istream in(&source);
    const auto read = sefirune::ReadSavedReadingLines(in);
    EXPECT_LE(read.count, sefirune::kSavedReadingMaxLines);
    for (const auto& line : read.lines) EXPECT_LE(line.size(), sefirune::kSavedReadingMaxLineBytes);
    // The first slice is a full 4,096 bytes, because an overlong line is cut into slices rather
    // than dropped.
    EXPECT_EQ(read.lines[0], std::string(sefirune::kSavedReadingMaxLineBytes, 'x'));
    // Five lines of 4,096 bytes at most, and a line break or two.
    EXPECT_LE(source.consumed(),
              sefirune::kSavedReadingMaxLines * sefirune::kSavedReadingMaxLineBytes + 2);
}

TEST(ReadSavedReadingLines, ManyShortLinesStopAfterTheFifth) {
    // Every byte here is an LF, so each byte is one empty line.
    GeneratedStream source(1u << 20, '\n');
    std::istream in(&source);
    const auto read = sefirune::ReadSavedReadingLines(in);
    EXPECT_EQ(read.count, 5u);
    // Five line ends are five bytes. The limit allows one byte more than that, and no further.
    EXPECT_LE(source.consumed(), 6u);
}

TEST(ReadSavedReadingLines, MissingFileGivesNoLines) {
    // Opening a path that does not exist leaves the ifstream in a failed state before any read
    // happens.
    std::ifstream in("/nonexistent-dir/no-such-reading.kab", std::ios::binary);
    const auto read = sefirune::ReadSavedReadingLines(in);
    EXPECT_EQ(read.count, 0u);
}

TEST(ReadSavedReadingLines, FailedStreamGivesNoLines) {
    std::istringstream in("ANNA\r\n12\r\n");
    // With failbit already set, the bytes in the stream must be ignored.
    in.setstate(std::ios::failbit);
    EXPECT_EQ(sefirune::ReadSavedReadingLines(in).count, 0u);
}

// A path that opens but cannot be read, such as a folder chosen in place of a file, is passed
// over like a missing file: no lines and no exception.
TEST(ReadSavedReadingLines, UnreadableFileGivesNoLinesWithoutThrowing) {
    // The process id keeps two test runs at the same time from sharing the folder. The .kab ending
    // makes the folder look like a saved reading.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("sefirune-core-test-" + std::to_string(::getpid()) + ".kab");
    std::filesystem::create_directories(dir);
    std::ifstream in(dir, std::ios::binary);
    SavedReadingLines read;
    EXPECT_NO_THROW(read = sefirune::ReadSavedReadingLines(in));
    EXPECT_EQ(read.count, 0u);
    // The stream is closed before the folder is removed, so it no longer holds the path.
    in.close();
    std::filesystem::remove(dir);
}

// A read error part-way through a file ends the reading quietly.
class FailingStream : public std::streambuf {
  protected:
    // The first call serves the six bytes of one line and its CR LF, leaving out the string's
    // closing NUL. Every later call throws, as a disk error part-way through a file would.
    int_type underflow() override {
        if (!served_) {
            served_ = true;
            setg(text_, text_, text_ + 6);
            return traits_type::to_int_type(*gptr());
        }
        // std::istream catches an exception thrown by its stream buffer and sets badbit. It
        // rethrows only if badbit is in its exceptions mask, so the test checks that the reader
        // lets no exception escape.
        throw std::ios_base::failure("read error");
    }

  private:
    char text_[7] = "ANNA\r\n";
    bool served_ = false;
};

TEST(ReadSavedReadingLines, ReadErrorPartWayDoesNotThrow) {
    FailingStream source;
    std::istream in(&source);
    SavedReadingLines read;
    EXPECT_NO_THROW(read = sefirune::ReadSavedReadingLines(in));
    // The one line served before the error may be kept or dropped, but nothing more can appear.
    EXPECT_LE(read.count, 1u);
}

// ---- Restoring the input window ----

constexpr int kFirst = sefirune::kFirstYear;
// The year list spans kFirst to kLast. A stored year outside that span leaves the year untouched.
constexpr int kLast = sefirune::kLastReadingYear;

// current stands for the window's fields before Open. Any stored value that matches no list entry
// leaves its field as current had it.
ReadingFields Restore(const std::string& bytes, const ReadingFields& current = {}) {
    return sefirune::RestoreReadingFields(ReadFrom(bytes), current, kFirst, kLast);
}

// The lines of a hand-made file, each scrambled as the writer would.
std::string HandMadeFile(const std::vector<std::string>& values) {
    std::string bytes;
    for (const auto& v : values) bytes += sefirune::ScrambleText(v) + "\r\n";
    return bytes;
}

// Saving and restoring gives back the input window's indices. Day 12 restores as day index 11,
// March as month index 2, and 1980 as year index 80.
TEST(RestoreReadingFields, AnnaReopensToTheSameInputAndPisces) {
    const auto fields = Restore(sefirune::SavedReadingBytes({"ANNA", 12, "March", 1980}));
    EXPECT_EQ(fields.name, "ANNA");
    EXPECT_EQ(fields.date.dayIndex, 11);
    EXPECT_EQ(fields.date.monthIndex, 2);
    EXPECT_EQ(fields.date.year, 1980);
    EXPECT_EQ(fields.yearIndex, 80);
    EXPECT_TRUE(sefirune::tarot::ValidateTarotInput(fields.name, fields.date).ok);
    EXPECT_EQ(
        sefirune::treeoflife::SunSignForDate(static_cast<std::int16_t>(fields.date.monthIndex),
                                             static_cast<std::int16_t>(fields.date.dayIndex)),
        sefirune::treeoflife::SunSign::Pisces);
}

// Day index 20 of March is one day past the previous case's Pisces date, so this round trip also
// lands across the sign boundary.
TEST(RestoreReadingFields, JohnSmithReopensToTheSameInputAndAries) {
    const auto fields = Restore(sefirune::SavedReadingBytes({"JOHN SMITH", 21, "March", 1975}));
    EXPECT_EQ(fields.name, "JOHN SMITH");
    EXPECT_EQ(fields.date.dayIndex, 20);
    EXPECT_EQ(fields.date.monthIndex, 2);
    EXPECT_EQ(fields.date.year, 1975);
    EXPECT_EQ(fields.yearIndex, 75);
    EXPECT_EQ(sefirune::treeoflife::SunSignForDate(2, 20), sefirune::treeoflife::SunSign::Aries);
}

// The window's fields before Open: a reading of 7 July 2001 by MARY.
const ReadingFields kBefore = {"MARY", {6, 6, 2001}, 101};

// values are the stored lines in file order. The remaining fields are the expected date fields and
// year index after restoring onto kBefore.
struct RestoreCase {
    const char* label;
    std::vector<std::string> values;  // name, day, month, year as stored
    int dayIndex, monthIndex, year, yearIndex;

    friend void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.label; }
};

class UnmatchedValues : public testing::TestWithParam<RestoreCase> {};

// The name is always replaced, even by an empty string when the file has no lines. Only the date
// fields fall back to kBefore.
TEST_P(UnmatchedValues, LeaveTheirListAsItWas) {
    const auto& c = GetParam();
    const auto fields = Restore(HandMadeFile(c.values), kBefore);
    EXPECT_EQ(fields.name, c.values.empty() ? "" : c.values[0]);
    EXPECT_EQ(fields.date.dayIndex, c.dayIndex);
    EXPECT_EQ(fields.date.monthIndex, c.monthIndex);
    EXPECT_EQ(fields.date.year, c.year);
    EXPECT_EQ(fields.yearIndex, c.yearIndex);
}

// Each field is matched on its own. "05" matches no day, so the day index stays 6 while March and
// the year are applied. Lower-case "march" leaves the month at 6, yet day "5" still sets day index
// 4. A year of 1899, 2051 or "1980 " leaves both year and year index as kBefore had them.
INSTANTIATE_TEST_SUITE_P(
    Table, UnmatchedValues,
    testing::Values(
        RestoreCase{"all_match", {"ANNA", "12", "March", "1980"}, 11, 2, 1980, 80},
        RestoreCase{"leading_zero_day", {"ANNA", "05", "March", "1980"}, 6, 2, 1980, 80},
        RestoreCase{"day_32", {"ANNA", "32", "March", "1980"}, 6, 2, 1980, 80},
        RestoreCase{"day_0", {"ANNA", "0", "March", "1980"}, 6, 2, 1980, 80},
        RestoreCase{"lower_case_month", {"ANNA", "5", "march", "1980"}, 4, 6, 1980, 80},
        RestoreCase{"year_past_the_list", {"ANNA", "5", "May", "2051"}, 4, 4, 2001, 101},
        RestoreCase{"year_before_the_list", {"ANNA", "5", "May", "1899"}, 4, 4, 2001, 101},
        RestoreCase{"year_with_blank", {"ANNA", "5", "May", "1980 "}, 4, 4, 2001, 101},
        RestoreCase{"name_only", {"ANNA"}, 6, 6, 2001, 101},
        RestoreCase{"empty_file", {}, 6, 6, 2001, 101}),
    [](const auto& tp) { return std::string(tp.param.label); });

// The name is neither trimmed nor filtered: lower case, blanks, apostrophe, hyphen and digits all
// come back as stored.
TEST(RestoreReadingFields, NameIsTakenAsStoredUnfiltered) {
    EXPECT_EQ(Restore(HandMadeFile({"anna", "1", "May", "1990"})).name, "anna");
    EXPECT_EQ(Restore(HandMadeFile({"  O'BRIEN-2 ", "1", "May", "1990"})).name, "  O'BRIEN-2 ");
    // Bytes above 127 come back as their Windows-1252 characters, in UTF-8.
    EXPECT_EQ(Restore(HandMadeFile({"\x80uro", "1", "May", "1990"})).name, "\xE2\x82\xACuro");
}

// An 80-character stored name is cut to kMaxNameLength characters.
TEST(RestoreReadingFields, NameIsCutToTheNameBoxLength) {
    EXPECT_EQ(Restore(HandMadeFile({std::string(80, 'Q'), "1", "May", "1990"})).name,
              std::string(sefirune::kMaxNameLength, 'Q'));
}

// Year index 80 differs from kBefore's 101, which shows the fourth line was applied even though a
// fifth line follows it.
TEST(RestoreReadingFields, FifthLineIsIgnored) {
    auto bytes = HandMadeFile({"ANNA", "12", "March", "1980", "EXTRA"});
    const auto fields = Restore(bytes, kBefore);
    EXPECT_EQ(fields.name, "ANNA");
    EXPECT_EQ(fields.yearIndex, 80);
}

// What the validation then makes of a restored file.
TEST(RestoreReadingFields, ValidationReportsWhatTheFileLacks) {
    // blank stands for an empty window, so each field restores onto known values.
    const ReadingFields blank{"", {0, 0, 1900}, 0};
    const auto empty = Restore("", blank);
    EXPECT_EQ(sefirune::astrology::ValidateAstrologyInput(empty.name, empty.date).message,
              sefirune::kEmptyNameMessage);
    EXPECT_EQ(sefirune::tarot::ValidateTarotInput(empty.name, empty.date).message,
              sefirune::kEmptyNameMessage);

    // Day and month are restored separately even though April has no 31st. The validators then
    // report the bad date, each with its own message.
    const auto april31 = Restore(HandMadeFile({"ANNA", "31", "April", "1980"}), blank);
    EXPECT_EQ(april31.date.dayIndex, 30);
    EXPECT_EQ(april31.date.monthIndex, 3);
    EXPECT_EQ(sefirune::astrology::ValidateAstrologyInput(april31.name, april31.date).message,
              sefirune::kDateOfBirthMessage);
    EXPECT_EQ(sefirune::tarot::ValidateTarotInput(april31.name, april31.date).message,
              sefirune::kDateOrMonthSpacedMessage);
}

// A name with a character the shift has no room for loses that character, as the suite has
// always stored it.
TEST(SavedReading, CharactersAbove170AreLostOnTheWayToDisk) {
    // On the way to disk the name is converted to Windows-1252 before scrambling. The accented
    // letter's byte is above 170, so the scramble drops it, while the plain letters around it
    // survive.
    const auto fields =
        Restore(sefirune::SavedReadingBytes({"REN\xC3\x89"
                                             "E",
                                             1, "May", 1990}));
    EXPECT_EQ(fields.name, "RENE");
    // The euro sign's Windows-1252 byte is 0x80, which is 128. That is 170 or less, so it shifts
    // to 213, shifts back to 0x80 and returns as the same UTF-8 character.
    const auto euro = Restore(sefirune::SavedReadingBytes({"\xE2\x82\xAC", 1, "May", 1990}));
    EXPECT_EQ(euro.name, "\xE2\x82\xAC");
}

}  // namespace
