// Line breaking and UTF-8 letter counting for labels.
#include <gtest/gtest.h>

#include "engine/backends/sdl/line_breaker.h"
#include "engine/backends/sdl/utf8.h"

using engine::sdl::BreakLines;
using engine::sdl::CountLetters;
using engine::sdl::DecodeUtf8;
using engine::sdl::PrefixBytes;

namespace {

// Latin letters are one unit wide, everything else (Japanese) two.
float Measure(std::string_view s) {
  float w = 0;
  for (size_t i = 0; i < s.size();) w += DecodeUtf8(s, i) < 0x80 ? 1.0f : 2.0f;
  return w;
}

std::vector<std::string> Lines(std::string_view text, float width) {
  std::vector<std::string> out;
  for (const auto& line : BreakLines(text, width, Measure))
    out.emplace_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

struct BreakCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << '"' << c.text << "\" at " << c.width; }

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, BreaksAsAReaderExpects) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTest,
    ::testing::Values(
        BreakCase{"hello world", 0, {"hello world"}},              // no wrapping
        BreakCase{"one\ntwo", 0, {"one", "two"}},                  // line feeds always break
        BreakCase{"a\n", 0, {"a", ""}},                            // a trailing feed opens a line
        BreakCase{"", 10, {""}},                                   //
        BreakCase{"hello world", 8, {"hello", "world"}},           // at the space, dropped
        BreakCase{"hello big world", 9, {"hello big", "world"}},   // greedy
        BreakCase{"hello   world", 7, {"hello", "world"}},         // a run of spaces
        BreakCase{"  indented text", 10, {"  indented", "text"}},  // leading spaces kept
        BreakCase{"abcdefghij", 4, {"abcd", "efgh", "ij"}},        // a long word splits
        BreakCase{"あいうえお", 4, {"あい", "うえ", "お"}},        // Japanese: anywhere
        BreakCase{"あい。うえ", 4, {"あ", "い。", "うえ"}},        // no 。 at a line start
        BreakCase{"あ「いう」", 4, {"あ", "「い", "う」"}},        // no 「 at a line end
        BreakCase{"key鍵", 4, {"key", "鍵"}},                      // between scripts
        BreakCase{"あ", 1, {"あ"}},                                // too wide alone: kept
        BreakCase{"短い文\n次の行", 6, {"短い文", "次の行"}}));    // feeds with wrapping

struct DecodeCase {
  const char* bytes;
  char32_t first;
  size_t consumed;
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesOrReplacesOneByte) {
  const DecodeCase& c = GetParam();
  size_t i = 0;
  EXPECT_EQ(DecodeUtf8(c.bytes, i), c.first);
  EXPECT_EQ(i, c.consumed);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8DecodeTest,
                         ::testing::Values(DecodeCase{"a", U'a', 1},
                                           DecodeCase{"\xC3\xA9", 0xE9, 2},
                                           DecodeCase{"\xE3\x81\x82", 0x3042, 3},
                                           DecodeCase{"\xF0\x9F\x98\x80", 0x1F600, 4},
                                           DecodeCase{"\xC3", 0xFFFD, 1},          // truncated
                                           DecodeCase{"\xC0\xAF", 0xFFFD, 1},      // overlong
                                           DecodeCase{"\xED\xA0\x80", 0xFFFD, 1},  // surrogate
                                           DecodeCase{"\x80z", 0xFFFD, 1},         // stray byte
                                           DecodeCase{"\xF8\x88\x80\x80\x80", 0xFFFD, 1}));

TEST(Utf8Test, LettersAreCodePointsWithoutLineFeeds) {
  EXPECT_EQ(CountLetters("あ\nb"), 2u);
  EXPECT_EQ(CountLetters(""), 0u);
  EXPECT_EQ(PrefixBytes("あいう", 2), 6u);
  EXPECT_EQ(PrefixBytes("a\nb", 1), 1u);
  EXPECT_EQ(PrefixBytes("a\nb", 2), 3u);
  EXPECT_EQ(PrefixBytes("ab", 9), 2u);
}

}  // namespace
