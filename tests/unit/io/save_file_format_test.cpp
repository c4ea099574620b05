// Encoding and decoding of one save file: exact round trips, the golden files, versions, malformed
// entries.
#include "engine/io/save_file_format.h"

#include <gtest/gtest.h>

#include "tests/unit/io/store_test_support.h"

using namespace engine;
using testing_support::ReadBytes;

namespace {

// Checks the save file codec in both directions: encoding gives bytes, or nothing for text it
// cannot carry, and decoding gives a status, a version, the entries and a description of the
// problem. RoundTrip joins the two and returns early when encoding failed, so that an empty
// optional is never dereferenced. Malformed input is wrapped with SealSaveFile first, which leaves
// the entries or the version as the only thing to object to.
SaveEntries RoundTrip(const SaveEntries& entries) {
  std::optional<std::string> bytes = EncodeSaveFile(entries);
  EXPECT_TRUE(bytes.has_value());
  if (!bytes) return {};
  DecodedSaveFile decoded = DecodeSaveFile(*bytes);
  EXPECT_EQ(decoded.status, DecodeStatus::kOk) << decoded.problem;
  return decoded.entries;
}

// The content of tests/fixtures/saves/format_v1.json, which must load exactly like this forever.
// Spelled out here, apart from the other helpers, so that nothing else can change it.
SaveEntries GoldenV1Entries() {
  std::vector<int32_t> items(100, 0);
  items[7] = 2;
  std::vector<int32_t> flags = {7, INT32_MIN, INT32_MAX, -1, 14};
  // Fills indices 5 to 199 after the five chosen values, making 200 flags of which the computed
  // ones are 0, 1 or 2: i = 7 gives (49 + 1) % 3 = 2.
  for (int32_t i = 5; i < 200; ++i) flags.push_back((i * i + i / 7) % 3);
  SaveEntries entries = {
      {"is_data_created", true}, {"item_belonging", std::vector<int32_t>{-1, 7, -1, -1, -1, -1}},
      {"item_status", items},    {"flag_status", flags},
      {"sound_setting", false},  {"is_game_started", true}};
  entries["selected_language"] = std::string("日本語");
  static constexpr char kOdd[] = "quote \" backslash \\ newline \n tab \t nul \0 end";
  // The length is passed explicitly because the text contains a NUL, where construction from a
  // plain C string would stop. The 1 taken off is the literal's own terminator.
  entries["odd text"] = std::string(kOdd, sizeof kOdd - 1);
  entries["empty text"] = std::string();
  entries["empty list"] = std::vector<int32_t>{};
  entries["Tarnwell"] = false;
  return entries;
}

TEST(SaveFileFormat, Crc32MatchesTheStandardCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  // The checksum of the first piece is the starting value for the next, so pieces have to be fed
  // in file order to match a single pass over all nine digits.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u) << "continues across pieces";
}

TEST(SaveFileFormat, EveryTypeAndExtremeValueComesBackExactly) {
  // The "controls" text is built with length 10: nine written characters plus the literal's
  // closing NUL, so one NUL inside and one at the end both have to survive.
  const std::vector<SaveEntries> cases = {
      {},
      {{"flag", true}, {"other", false}},
      {{"language", std::string("English")}, {"empty", std::string()}},
      {{"ja", std::string("日本語のテキスト")},
       {"controls", std::string("a\0b\x01\x1f\"\\/\n", 10)}},
      {{"extremes",
        std::vector<int32_t>{INT32_MIN, INT32_MAX, -1, 0, 1, INT32_MIN + 1, INT32_MAX - 1}}},
      {{"none", std::vector<int32_t>{}}},
      {{"", true}, {"key with \"quotes\" and \n", std::string("v")}},
      testing_support::StageEntries(0),
      testing_support::StageEntries(12345),
  };
  for (const SaveEntries& entries : cases) EXPECT_EQ(RoundTrip(entries), entries);
}

TEST(SaveFileFormat, EqualEntriesEncodeToEqualBytes) {
  SaveEntries a = {{"b", true}, {"a", std::vector<int32_t>{1, 2}}};
  // Filled in the opposite order to a, so the bytes may depend on the content only and not on the
  // order of insertion.
  SaveEntries b;
  b["a"] = std::vector<int32_t>{1, 2};
  b["b"] = true;
  EXPECT_EQ(EncodeSaveFile(a), EncodeSaveFile(b));
}

TEST(SaveFileFormat, GoldenVersion1FileLoadsExactlyAndIsWrittenTheSameWay) {
  std::string golden =
      ReadBytes(std::filesystem::path(ESCAPE_TEST_FIXTURES) / "saves" / "format_v1.json");
  // Stops the test here, so that a missing fixture is not reported as a decoding failure.
  ASSERT_FALSE(golden.empty()) << "missing fixture";
  DecodedSaveFile decoded = DecodeSaveFile(golden);
  ASSERT_EQ(decoded.status, DecodeStatus::kOk) << decoded.problem;
  EXPECT_EQ(decoded.version, 1);
  EXPECT_EQ(decoded.entries, GoldenV1Entries());
  // Decoding alone would accept a change in spacing; comparing the encoded bytes pins the layout
  // as well.
  EXPECT_EQ(EncodeSaveFile(GoldenV1Entries()), golden)
      << "version 1 files must keep their exact layout";
}

TEST(SaveFileFormat, AnIntactFileOfANewerVersionIsRefusedAsNewerNotAsDamaged) {
  // An object as a value is damage in version 1, so the version has to be judged before the
  // entries are parsed.
  DecodedSaveFile decoded = DecodeSaveFile(SealSaveFile(R"({"anything":{"new":"layout"}})", 2));
  EXPECT_EQ(decoded.status, DecodeStatus::kNewerVersion);
  EXPECT_EQ(decoded.version, 2);
  EXPECT_NE(decoded.problem.find("newer version"), std::string::npos) << decoded.problem;
}

TEST(SaveFileFormat, ADamagedVersionNumberReadsAsDamageNotAsANewerVersion) {
  std::string file = *EncodeSaveFile({{"a", true}});
  // The searched text has ten characters before its digit, nine for the quoted word and one for
  // the colon, so adding 10 lands on the digit.
  size_t digit = file.find(R"("version":1)") + 10;
  ASSERT_EQ(file[digit], '1');
  file[digit] = '3';  // a single bit flip away from '1'
  // A believed 3 would read as a newer version, so integrity has to be settled before the version
  // number counts.
  EXPECT_EQ(DecodeSaveFile(file).status, DecodeStatus::kDamaged);
  EXPECT_EQ(DecodeSaveFile(SealSaveFile("{}", 0)).status, DecodeStatus::kDamaged)
      << "version 0 never existed";
}

TEST(SaveFileFormat, EntriesOutsideTheVersion1LayoutAreDamage) {
  // The two large numbers lie one step outside the int32_t range, whose limits are accepted
  // further down. 1e3 is refused although its value is whole, and a repeated key is refused
  // instead of letting one value win.
  const char* malformed[] = {
      "",
      "[]",
      "true",
      "\"text\"",
      "{",
      "{\"a\":true",
      "{\"a\":true} {}",
      "{\"a\":null}",
      "{\"a\":1}",
      "{\"a\":[1.5]}",
      "{\"a\":[1e3]}",
      "{\"a\":[2147483648]}",
      "{\"a\":[-2147483649]}",
      "{\"a\":[[1]]}",
      "{\"a\":{\"b\":1}}",
      "{\"a\":[\"x\"]}",
      "{\"a\":[true]}",
      "{\"a\":true,\"a\":false}",
      "{\"a\":\"\xff\"}",
      "{\"\xc3\":true}",
      "{\"a\":[1,]}",
      "{a:true}",
  };
  for (const char* entries : malformed) {
    DecodedSaveFile decoded = DecodeSaveFile(SealSaveFile(entries));
    EXPECT_EQ(decoded.status, DecodeStatus::kDamaged) << entries;
    EXPECT_FALSE(decoded.problem.empty()) << entries;
  }
  EXPECT_EQ(DecodeSaveFile(SealSaveFile(" { \"a\" : [ -2147483648 , 2147483647 ] } ")).status,
            DecodeStatus::kOk)
      << "any JSON spacing is accepted";
}

TEST(SaveFileFormat, TextThatIsNotUtf8CannotBeEncoded) {
  EXPECT_FALSE(EncodeSaveFile({{"key", std::string("\xff\xfe")}}).has_value());
  // Keys are held to the same rule as values: \xc3 opens a two-byte UTF-8 sequence that is never
  // completed.
  EXPECT_FALSE(EncodeSaveFile({{"\xc3", true}}).has_value());
}

}  // namespace
