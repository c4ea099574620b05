// Text tables: format, precedence, fallback to English, and the fixed failure messages.
#include "game/localization/text_manager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/unit/test_support.h"

using escape::TextManager;
using escape::TextTableError;
using testing_support::EngineFixture;
using testing_support::TempDir;

namespace {

// TextManager keeps its directories and tables in static members, which outlive a test. The
// constructor therefore resets all four, so no test sees entries left by the one before. Tests
// write tables under a temporary content directory, call Init or SetLangDict, and look at the
// result.
class TextManagerTest : public ::testing::Test {
 protected:
  TextManagerTest() : fx(Profile(content.path())) {
    TextManager::SetLangDir("LocalizeText/Stage/");
    TextManager::commonLangDir = "LocalizeText/Common/";
    TextManager::dict.clear();
    TextManager::commonDict.clear();
  }
  static engine::DeviceProfile Profile(const std::filesystem::path& dir) {
    engine::DeviceProfile p;
    p.contentDir = dir;
    return p;
  }
  void Write(const std::string& logical, const std::string& text) {
    auto file = content.path() / (logical + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Gives the message of a failed parse, or "" if the table was accepted, so comparing with ""
  // tells whether it failed at all. Exceptions of another type pass through and fail the test.
  static std::string FailureOf(const std::string& table) {
    TextManager::LangDict dict;
    try {
      TextManager::SetLangDict(table, dict);
    } catch (const TextTableError& e) {
      return e.what();
    }
    return "";
  }
  // Must stay declared before fx: members are built in declaration order, and fx takes its profile
  // from this path.
  TempDir content;
  EngineFixture fx;
};

// Id 7 is in both tables and shows the precedence; 8 and 1 are in one table each, so both are
// searched; 9 is in neither and gives the empty string.
TEST_F(TextManagerTest, TheCommonTableWinsOverTheStageTable) {
  Write("LocalizeText/Common/English", "7\tcommon seven\n1\tStart");
  Write("LocalizeText/Stage/English", "7\tstage seven\n8\tstage eight");
  TextManager::Init("English");
  EXPECT_EQ(TextManager::Get(7), "common seven");
  EXPECT_EQ(TextManager::Get(8), "stage eight");
  EXPECT_EQ(TextManager::Get(1), "Start");
  EXPECT_EQ(TextManager::Get(9), "");
}

TEST_F(TextManagerTest, LinesParseAsTheFormatSays) {
  struct Case {
    const char* table;
    int32_t id;
    const char* text;
  };
  // The cases fix that a written backslash and n become a real line break while other backslashes
  // stay, that a second tab ends the text, that an empty text is allowed, and that the id may have
  // spaces around it or a sign.
  const Case cases[] = {
      {"3\tfirst\\nsecond", 3, "first\nsecond"},
      {"12\tword\tother", 12, "word"},
      {"5\t", 5, ""},
      {" -4 \tnegative", -4, "negative"},
      {"+6\tsigned", 6, "signed"},
      {"2147483647\tlargest", INT32_MAX, "largest"},
      {"9\tback\\slash \\t stays", 9, "back\\slash \\t stays"},
      {"10\t日本語のテキスト", 10, "日本語のテキスト"},
  };
  for (const Case& c : cases) {
    TextManager::LangDict dict;
    TextManager::SetLangDict(c.table, dict);
    // The count comes first because dict[c.id] would insert a missing id with an empty text, and
    // the "5\t" case would then pass without having been parsed.
    ASSERT_EQ(dict.count(c.id), 1u) << c.table;
    EXPECT_EQ(dict[c.id], c.text) << c.table;
  }
}

// A carriage return left in a text would give "one\r" and break the equality. The third table also
// lacks a final line ending, so that ending is optional.
TEST_F(TextManagerTest, LineEndingsOfEveryKindParseAlike) {
  TextManager::LangDict lf, crlf, cr;
  TextManager::SetLangDict("1\tone\n2\ttwo\n", lf);
  TextManager::SetLangDict("1\tone\r\n2\ttwo\r\n", crlf);
  TextManager::SetLangDict("1\tone\r2\ttwo", cr);
  EXPECT_EQ(lf.size(), 2u);
  EXPECT_EQ(crlf, lf);
  EXPECT_EQ(cr, lf);
}

TEST_F(TextManagerTest, FaultsFailWithTheirMessages) {
  EXPECT_EQ(FailureOf("x1\tbad"), "x1 is not integer.");
  // One line ending at the end of a table is accepted, but the second one here leaves an empty
  // line, whose id is the empty string shown before " is not integer."
  EXPECT_EQ(FailureOf("1\tone\n\n"), " is not integer.") << "an empty last line";
  // One more than the largest 32-bit id, 2147483647, which the format test accepts.
  EXPECT_EQ(FailureOf("2147483648\ttoo large"), "2147483648 is not integer.");
  EXPECT_NE(FailureOf("1\tone\n1\tagain"), "") << "a duplicate id";
  EXPECT_NE(FailureOf("1 no tab"), "");
}

// The old entry 99 is gone, so the dictionary is emptied before parsing. Lines then go in one by
// one until the empty third line throws, and the first two remain.
TEST_F(TextManagerTest, AFailedLoadKeepsTheLinesBeforeTheBadOne) {
  TextManager::LangDict dict{{99, "old"}};
  EXPECT_THROW(TextManager::SetLangDict("1\tone\r\n2\ttwo\r\n\r\n", dict), TextTableError);
  EXPECT_EQ(dict, (TextManager::LangDict{{1, "one"}, {2, "two"}}));
}

// Both files change before the second Init. Id 1 still reads "Start" and not "Changed", which
// shows that the stage table is read first and its failure stops Init before the common table is
// touched.
TEST_F(TextManagerTest, AFailingStageTableLeavesTheCommonTableAsItWas) {
  Write("LocalizeText/Common/English", "1\tStart");
  Write("LocalizeText/Stage/English", "100\tHint");
  TextManager::Init("English");
  Write("LocalizeText/Stage/English", "100\tHint\nbad\tline");
  Write("LocalizeText/Common/English", "1\tChanged");
  EXPECT_THROW(TextManager::Init("English"), TextTableError);
  EXPECT_EQ(TextManager::Get(1), "Start");
  EXPECT_EQ(TextManager::Get(100), "Hint");
}

TEST_F(TextManagerTest, AnUnknownLanguageFallsBackToEnglishInEachDirectoryOnItsOwn) {
  Write("LocalizeText/Common/English", "1\tStart");
  Write("LocalizeText/Common/Japanese", "1\tはじめる");
  Write("LocalizeText/Stage/English", "100\tA hint");
  TextManager::Init("French");
  EXPECT_EQ(TextManager::Get(1), "Start");
  TextManager::Init("Japanese");
  EXPECT_EQ(TextManager::Get(1), "はじめる");
  EXPECT_EQ(TextManager::Get(100), "A hint") << "the stage has no Japanese table";
}

// The common directory could fall back to English, but the stage directory holds no table at all,
// and that alone makes Init fail.
TEST_F(TextManagerTest, NoTableAndNoEnglishTableFailsWithTheFixedMessage) {
  Write("LocalizeText/Common/English", "1\tStart");
  try {
    TextManager::Init("Japanese");
    FAIL() << "expected a failure";
  } catch (const TextTableError& e) {
    EXPECT_STREQ(e.what(), "The langage file is not found.");
  }
}

// The fallback works by file and not by entry: ids 2 and 101 exist only in English, and once a
// Japanese file is found they read as empty instead of keeping their English text.
TEST_F(TextManagerTest, AnotherLanguageReplacesEveryEntry) {
  Write("LocalizeText/Common/English", "1\tStart\n2\tContinue");
  Write("LocalizeText/Common/Japanese", "1\tはじめる");
  Write("LocalizeText/Stage/English", "100\tHint\n101\tAnswer");
  Write("LocalizeText/Stage/Japanese", "100\tヒント");
  TextManager::Init("English");
  TextManager::Init(escape::SystemLanguage::Japanese);
  EXPECT_EQ(TextManager::Get(2), "");
  EXPECT_EQ(TextManager::Get(101), "");
  EXPECT_EQ(TextManager::Get(100), "ヒント");
}

}  // namespace
