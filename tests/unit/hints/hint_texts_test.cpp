// The hint texts of both stages: every id a table can give exists in every language and fits.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/localization/text_manager.h"
#include "game/stages/ombrey/ombrey_hint_table.h"
#include "game/stages/tarnwell/tarnwell_hint_table.h"
#include "tests/unit/hints/hint_progress.h"
#include "tests/unit/hints/hint_steps.h"

namespace {

using hint_testing::HintStep;
using hint_testing::StageProgress;

// The hint label wraps, but a hint is meant to read as at most three short lines in the dialog:
// 40 columns, a Japanese character taking two.
constexpr int kMaxLines = 3;
constexpr int kMaxColumns = 40;

// What the tests need to know of a stage: its text folder, its hint ids from firstId to lastId,
// both included, and the functions that give its steps and its current hint.
struct StageTexts {
  const char* stageDir;
  int firstId;
  int lastId;
  // A function rather than a copy, so the steps are fetched when a test runs.
  const std::vector<HintStep>& (*steps)();
  std::vector<int32_t> allDone;
  // Takes the saved progress and returns the text ids to show for it.
  std::vector<int32_t> (*table)(const escape::DataManager&);
};

void PrintTo(const StageTexts& stage, std::ostream* os) { *os << stage.stageDir; }

// The ranges are kept by hand: a hint added past lastId is skipped by the checks on range, width
// and language until the number here is raised.
const StageTexts kStages[] = {
    {"Tarnwell", 101, 157, hint_testing::TarnwellSteps, hint_testing::TarnwellAllDone(),
     escape::TarnwellHintMessage},
    {"Ombrey", 101, 156, hint_testing::OmbreySteps, hint_testing::OmbreyAllDone(),
     escape::OmbreyHintMessage},
};

// Each name is also a file name, to which TablePath adds ".txt".
const char* const kLanguages[] = {"English", "Japanese"};

// A staging table, parsed by the game's own table reader. A fault fails the test; so does a
// second tab, which the reader would silently cut the text at.
escape::TextManager::LangDict ReadTable(const std::filesystem::path& file) {
  escape::TextManager::LangDict table;
  // Binary, so the line endings reach the table reader just as the file has them.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // ADD_FAILURE records the fault and goes on. An ASSERT would not compile here, since it
    // returns nothing from a function that must return a table.
    ADD_FAILURE() << "missing " << file;
    return table;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  // A second stream over the same text, so the tab check and the table reader see the same bytes.
  std::istringstream lines(whole.str());
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    if (std::count(line.begin(), line.end(), '\t') > 1) {
      ADD_FAILURE() << file << ":" << lineNumber << ": a tab inside the text";
    }
  }
  // Turns a parse error into a failure that names the file; the caller then goes on with whatever
  // the table holds.
  try {
    escape::TextManager::SetLangDict(whole.str(), table);
  } catch (const escape::TextTableError& e) {
    ADD_FAILURE() << file << ": " << e.what();
  }
  return table;
}

// For Tarnwell in English this gives LocalizeText/Tarnwell/English.txt below ESCAPE_CONTENT_DIR.
std::filesystem::path TablePath(const StageTexts& stage, const char* language) {
  return std::filesystem::path(ESCAPE_CONTENT_DIR) / "LocalizeText" / stage.stageDir /
         (std::string(language) + ".txt");
}

// Decodes UTF-8 without validating it, so the text is expected to be well formed. The bytes E3 81
// 82 have a lead that means three bytes; it leaves 3, then 3 * 64 + 1 = 0xC1, then 0xC1 * 64 + 2 =
// 0x3042, one kana.
std::vector<uint32_t> CodePoints(const std::string& utf8) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shifted mask strips the length marker from the lead byte: 0x1F for two bytes, 0x0F for
    // three, 0x07 for four.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    // The second condition keeps a sequence cut short at the end of the text from reading past it.
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    codes.push_back(code);
    i += length;
  }
  return codes;
}

// East Asian wide characters: kana, kanji, full-width punctuation.
bool IsWide(uint32_t code) {
  // The range from 0xFF00 ends at 0xFF60 because half-width forms begin at 0xFF61 and take a
  // single column.
  return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
         (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
         (code >= 0xFFE0 && code <= 0xFFE6);
}

// Counts characters, not bytes: 20 kana make 40 columns, though they are 60 bytes long.
int Columns(const std::string& line) {
  int columns = 0;
  for (uint32_t code : CodePoints(line)) columns += IsWide(code) ? 2 : 1;
  return columns;
}

// Every id the table gives for any step of the stage, or once everything is done.
std::set<int32_t> IdsTheTableGives(const StageTexts& stage) {
  std::set<int32_t> ids;
  StageProgress progress;
  for (const HintStep& step : stage.steps()) {
    // Asked before the step's deeds are applied, while this step is still the first one not done.
    // Applying first would miss the hint of the first step.
    for (int32_t id : stage.table(progress.Data())) ids.insert(id);
    progress.Apply(step.deeds);
  }
  // By now the deeds of the last step are saved too, so this call adds the final answer.
  for (int32_t id : stage.table(progress.Data())) ids.insert(id);
  return ids;
}

class HintTexts : public ::testing::TestWithParam<StageTexts> {};

TEST_P(HintTexts, EveryIdTheTableGivesHasATextInEveryLanguage) {
  const std::set<int32_t> ids = IdsTheTableGives(GetParam());
  for (const char* language : kLanguages) {
    const escape::TextManager::LangDict table = ReadTable(TablePath(GetParam(), language));
    for (int32_t id : ids) {
      const auto it = table.find(id);
      // An id that is present with an empty text fails as well. EXPECT goes on after a failure, so
      // one run lists all the gaps.
      EXPECT_TRUE(it != table.end() && !it->second.empty()) << language << " has no text " << id;
    }
  }
}

bool IsHintId(const StageTexts& stage, int id) { return id >= stage.firstId && id <= stage.lastId; }

TEST_P(HintTexts, TablesHoldEveryStageHintId) {
  std::set<int> expected;
  for (int id = GetParam().firstId; id <= GetParam().lastId; ++id) expected.insert(id);
  for (const char* language : kLanguages) {
    std::set<int> ids;
    for (const auto& [id, text] : ReadTable(TablePath(GetParam(), language))) {
      // Ids outside the range are dropped before the comparison, so only a missing id can make the
      // sets differ.
      if (IsHintId(GetParam(), id)) ids.insert(id);
    }
    EXPECT_EQ(ids, expected) << language;
  }
}

TEST_P(HintTexts, EveryTextFitsTheDialog) {
  for (const char* language : kLanguages) {
    for (const auto& [id, text] : ReadTable(TablePath(GetParam(), language))) {
      if (!IsHintId(GetParam(), id)) continue;
      std::vector<std::string> lines;
      std::istringstream in(text);
      // A line break at the very end adds no further line, so "a\nb\n" counts as two.
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      EXPECT_LE(lines.size(), static_cast<size_t>(kMaxLines)) << language << " " << id;
      for (const std::string& line : lines) {
        EXPECT_LE(Columns(line), kMaxColumns) << language << " " << id << ": " << line;
      }
    }
  }
}

// Guards against an English text pasted into the Japanese table.
TEST_P(HintTexts, JapaneseTextsAreWrittenInJapanese) {
  for (const auto& [id, text] : ReadTable(TablePath(GetParam(), "Japanese"))) {
    if (!IsHintId(GetParam(), id)) continue;
    const std::vector<uint32_t> codes = CodePoints(text);
    const auto wide = std::count_if(codes.begin(), codes.end(), IsWide);
    // More than half of the characters must be wide: of ten, at least six. Digits, Latin letters
    // and line breaks count against the text, and an empty text fails, since 0 is not greater than
    // 0.
    EXPECT_GT(wide * 2, static_cast<std::ptrdiff_t>(codes.size())) << id << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, HintTexts, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageTexts>& info) {
                           // The folder name becomes part of the test name, so it may hold only
                           // letters, digits and underscores.
                           return std::string(info.param.stageDir);
                         });

}  // namespace
