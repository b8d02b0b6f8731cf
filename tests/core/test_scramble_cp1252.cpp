// The character shift of saved readings and the Windows-1252 conversions under it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/cp1252.h"
#include "common/scramble.h"

namespace {

using sefirune::Cp1252FromCodePoint;
using sefirune::Cp1252ToCodePoint;
using sefirune::Cp1252ToUtf8;
using sefirune::ScrambleText;
using sefirune::UnscrambleText;
using sefirune::Utf8ToCp1252;

// Builds the bytes first to last, both included, in rising order. AllBytes(0, 170) is 171 bytes
// long.
std::string AllBytes(int first, int last) {
    std::string bytes;
    for (int b = first; b <= last; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// label names the test. scrambled is the expected output of ScrambleText for input.
struct ShiftCase {
    const char* label;
    std::string input;
    std::string scrambled;

    friend void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.label; }
};

class ScrambleCases : public testing::TestWithParam<ShiftCase> {};

// Each byte b of 170 or less becomes b + 85. Larger bytes are left out, so the output is never
// longer than the input.
TEST_P(ScrambleCases, ShiftsEachByteBy85AndDropsWhatHasNoRoom) {
    const auto& c = GetParam();
    EXPECT_EQ(ScrambleText(c.input), c.scrambled);
}

// NUL becomes 85, which is 'U'. 'Z' (0x5A) becomes 0xAF and 'A' becomes 0x96, and the order of the
// bytes is kept. 0xE9 is 233, over 170, so it vanishes and leaves only its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Shift, ScrambleCases,
    testing::Values(ShiftCase{"abc", "abc", "\xB6\xB7\xB8"}, ShiftCase{"digit", "1", "\x86"},
                    ShiftCase{"blank", " ", "u"}, ShiftCase{"empty", "", ""},
                    // 170 is the last byte with room (it becomes 255); 171 and above vanish.
                    ShiftCase{"top", "\xAA\xAB\xFF", "\xFF"},
                    ShiftCase{"e_acute_dropped",
                              "A\xE9"
                              "B",
                              "\x96\x97"},
                    ShiftCase{"nul", std::string("\0", 1), "U"},
                    ShiftCase{"order_kept", "ZA", "\xAF\x96"}),
    [](const auto& tp) { return std::string(tp.param.label); });

// Each byte of 85 or more becomes b - 85. 'x' (120) gives 35, which is '#', and 'y' (121) gives
// 36, which is '$'.
TEST(Unscramble, LowersEachByteBy85AndDropsBytesBelow85) {
    EXPECT_EQ(UnscrambleText("\xB6\xB7\xB8"), "abc");
    EXPECT_EQ(UnscrambleText("\x86"), "1");
    EXPECT_EQ(UnscrambleText("u"), " ");
    EXPECT_EQ(UnscrambleText(""), "");
    // 'A' (65) has nothing below it; 'U' (85) becomes NUL.
    EXPECT_EQ(UnscrambleText("xAy"), "#$");
    EXPECT_EQ(UnscrambleText("U"), std::string("\0", 1));
}

// The 171 bytes 0 to 170 map one-to-one and in order onto 85 to 255, so unscrambling inverts
// scrambling exactly on that range.
TEST(Scramble, RoundTripsEveryByteUpTo170InOrder) {
    const std::string all = AllBytes(0, 170);
    const std::string scrambled = ScrambleText(all);
    EXPECT_EQ(scrambled, AllBytes(85, 255));
    EXPECT_EQ(UnscrambleText(scrambled), all);
}

// Out of all 256 bytes, the scramble keeps the 171 of 0 to 170, and the unscramble keeps the 171
// of 85 to 255, which become 0 to 170.
TEST(Scramble, NeverLengthensTheText) {
    const std::string all = AllBytes(0, 255);
    EXPECT_EQ(ScrambleText(all).size(), 171u);
    EXPECT_EQ(UnscrambleText(all).size(), 171u);
    EXPECT_EQ(UnscrambleText(all), AllBytes(0, 170));
}

// ---- Windows-1252 ----

TEST(Cp1252, EveryByteRoundTripsThroughItsCodePoint) {
    // Every byte must come back, including the five undefined ones. Those map to a code point
    // equal to their own value, and that code point must map back to them.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t cp = Cp1252ToCodePoint(byte);
        const auto back = Cp1252FromCodePoint(cp);
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, byte) << "byte " << b;
    }
}

// A count of 256 shows that each byte, NUL included, becomes exactly one UTF-8 character.
TEST(Cp1252, AllBytesRoundTripThroughUtf8) {
    const std::string all = AllBytes(0, 255);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(sefirune::CodePointCount(utf8), 256u);
}

// Pairs a byte with the code point Cp1252ToCodePoint is expected to give. The printer shows the
// byte as a number, not as a raw character.
struct CodePointCase {
    unsigned char byte;
    char32_t codePoint;

    friend void PrintTo(const CodePointCase& c, std::ostream* os) { *os << "byte " << int(c.byte); }
};

class Cp1252Mapping : public testing::TestWithParam<CodePointCase> {};

TEST_P(Cp1252Mapping, ByteHasTheCodePagesCodePoint) {
    EXPECT_EQ(Cp1252ToCodePoint(GetParam().byte), GetParam().codePoint);
}

// Bytes 0xA0 to 0xFF share their value with their code point, while most bytes from 0x80 to 0x9F
// map elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1252Mapping,
    testing::Values(CodePointCase{0x41, U'A'}, CodePointCase{0x80, 0x20AC},
                    CodePointCase{0x85, 0x2026}, CodePointCase{0x92, 0x2019},
                    CodePointCase{0x96, 0x2013}, CodePointCase{0x9F, 0x0178},
                    CodePointCase{0xA0, 0x00A0}, CodePointCase{0xE9, 0x00E9},
                    CodePointCase{0xFF, 0x00FF},
                    // The five bytes the code page leaves undefined keep their own value.
                    CodePointCase{0x81, 0x81}, CodePointCase{0x8D, 0x8D}, CodePointCase{0x8F, 0x8F},
                    CodePointCase{0x90, 0x90}, CodePointCase{0x9D, 0x9D}),
    [](const auto& tp) { return "byte_" + std::to_string(int(tp.param.byte)); });

TEST(Cp1252, CodePointsOutsideTheCodePageHaveNoByte) {
    // Code point 0x80 has no byte, even though undefined bytes such as 0x81 keep their own value.
    EXPECT_FALSE(Cp1252FromCodePoint(0x0080).has_value());  // 0x80 is the euro sign
    EXPECT_FALSE(Cp1252FromCodePoint(0x0101).has_value());
    EXPECT_FALSE(Cp1252FromCodePoint(0x1F600).has_value());
    EXPECT_EQ(Cp1252FromCodePoint(0x20AC), 0x80);
}

struct Utf8Case {
    const char* label;
    std::string utf8;
    std::string cp1252;

    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.label; }
};

class Utf8ToCp1252Cases : public testing::TestWithParam<Utf8Case> {};

// Input that cannot be decoded, or whose character has no Windows-1252 byte, becomes '?'.
TEST_P(Utf8ToCp1252Cases, ConvertsOrReplacesWithQuestionMark) {
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

// A valid four-byte character outside the code page is one '?'. Bad bytes give one '?' each: the
// overlong pair gives two and the encoded surrogate gives three. After a bad lead byte, the '('
// that follows is still read as its own character.
INSTANTIATE_TEST_SUITE_P(Table, Utf8ToCp1252Cases,
                         testing::Values(Utf8Case{"ascii", "JOHN SMITH", "JOHN SMITH"},
                                         Utf8Case{"e_acute",
                                                  "Ren\xC3\xA9"
                                                  "e",
                                                  "Ren\xE9"
                                                  "e"},
                                         Utf8Case{"euro", "\xE2\x82\xAC", "\x80"},
                                         Utf8Case{"outside_page",
                                                  "a\xC4\x81"
                                                  "b",
                                                  "a?b"},
                                         Utf8Case{"four_byte_char_is_one", "\xF0\x9F\x98\x80", "?"},
                                         Utf8Case{"truncated_sequence", "A\xC3", "A?"},
                                         Utf8Case{"bad_continuation", "\xC3(", "?("},
                                         Utf8Case{"overlong", "\xC0\xAF", "??"},
                                         Utf8Case{"encoded_surrogate", "\xED\xA0\x80", "???"},
                                         Utf8Case{"lone_continuation", "\x80", "?"},
                                         Utf8Case{"empty", "", ""}),
                         [](const auto& tp) { return std::string(tp.param.label); });

// Each pair of values sits on either side of a UTF-8 length change, from one byte up to the
// four-byte maximum. Ending with pos at encoded.size() shows the decoder consumed exactly the
// bytes the encoder wrote.
TEST(Utf8, EncodesAndDecodesAtEveryLengthBoundary) {
    for (const char32_t cp :
         {U'\0', char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
          char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string encoded;
        sefirune::AppendUtf8(encoded, cp);
        std::size_t pos = 0;
        EXPECT_EQ(sefirune::NextCodePoint(encoded, pos), cp);
        EXPECT_EQ(pos, encoded.size());
    }
    // Nine ASCII characters and one two-byte character make 11 bytes but 10 code points.
    EXPECT_EQ(sefirune::CodePointCount("Path of H\xC3\xA9"), 10u);
}

}  // namespace
