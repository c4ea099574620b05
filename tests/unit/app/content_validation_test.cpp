// The content check catches what the game could not show: one bad file each, with the message
// the check must print for it.
#include <fstream>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "tests/unit/test_support.h"

using testing_support::TempDir;

namespace {

// A small content directory that passes: one scene, both languages' tables, a sound, a picture.
class SmallContent {
 public:
  // Lays down the valid baseline. The table test below then replaces one of these files, or adds
  // one beside them, so what the check reports comes from that single change.
  SmallContent() {
    Write("scenes/build.json", R"(["Lake"])");
    Write("scenes/Lake.json", R"({"objects": []})");
    Write("LocalizeText/Common/English.txt", "1\tStart\n2\tContinue\n");
    Write("LocalizeText/Common/Japanese.txt", "1\tはじめる\n2\tつづきから\n");
    Write("sounds/click.json", R"({"tones": [{"length": 0.02, "wave": "noise"}]})");
    Write("art/lake/pond.svg", kPond);
  }
  // Creates the parent folders first, as an ofstream makes none. Opening truncates, so writing an
  // existing name replaces the whole file.
  void Write(const std::string& name, const std::string& text) {
    auto file = content.path() / name;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes exactly as given; the rows with broken UTF-8 and line endings
    // depend on that.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<std::string> Check() { return escape::GameSession::ValidateContent(content.path()); }

  static constexpr const char* kPond =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
      "\n<circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"#4080c0\"/>\n</svg>\n";
  TempDir content;
};

// Guards the table test: if the baseline itself gave a message, the single-message comparisons
// there would fail for a reason unrelated to their rows.
TEST(ContentValidationTest, TheSmallContentItselfPasses) {
  EXPECT_EQ(SmallContent().Check(), std::vector<std::string>{});
}

TEST(ContentValidationTest, EachBadFileGivesItsMessage) {
  std::string fullSizeShapes;
  // 300 rectangles of the full 64x64 size cover 300 times the picture's area, above the limit of
  // 250 named in the message. They stand on one line, the second of the file.
  for (int i = 0; i < 300; ++i) fullSizeShapes += "<rect width=\"64\" height=\"64\"/>";
  // 3 << 20 is 3145728 spaces, which with the tags makes 3145762 bytes, over the 2097152 allowed.
  // Its expected message takes the number from huge.size().
  const std::string huge =
      "<svg width=\"64\" height=\"64\">" + std::string(3 << 20, ' ') + "</svg>";
  struct Case {
    const char* name;
    std::string file;
    // Built from a literal in most rows, so it would end at the first zero byte; none of the rows
    // contains one.
    std::string text;
    std::string message;
  };
  // Positions count from 1. In "2\tCont\xFFinue" the digit is byte 1, the tab byte 2 and the bad
  // byte is 7; for the cut sequence the position is that of its first byte, 3. The unfinished JSON
  // has 11 characters, so its end is reported at column 12.
  const Case cases[] = {
      {"bad UTF-8 in a text", "LocalizeText/Common/English.txt", "1\tStart\n2\tCont\xFFinue\n",
       "LocalizeText/Common/English.txt line 2: not valid UTF-8 (byte 7 of the line); the game "
       "would show it as U+FFFD"},
      {"a cut UTF-8 sequence", "LocalizeText/Common/Japanese.txt", "1\tはじめる\n2\t\xE3\x81\n",
       "LocalizeText/Common/Japanese.txt line 2: not valid UTF-8 (byte 3 of the line); the game "
       "would show it as U+FFFD"},
      {"an empty line in a table", "LocalizeText/Common/English.txt", "1\tStart\n\n2\tContinue\n",
       "LocalizeText/Common/English.txt line 2: an empty line (each line is an id, a tab and a "
       "text)"},
      {"a line without a tab", "LocalizeText/Common/English.txt", "1\tStart\n2 Continue\n",
       "LocalizeText/Common/English.txt line 2: the id \"2 Continue\" is not a whole number of 32 "
       "bits (each line is an id, a tab and a text)"},
      {"an id and no tab", "LocalizeText/Common/English.txt", "1\tStart\n2\n",
       "LocalizeText/Common/English.txt line 2: no tab after the id 2 (each line is an id, a tab "
       "and a text)"},
      {"a repeated id", "LocalizeText/Common/Japanese.txt", "1\tはじめる\n2\tつづき\n1\tもう一度\n",
       "LocalizeText/Common/Japanese.txt line 3: the id 1 appears again (first on line 1)"},
      {"an empty picture", "art/lake/pond.svg", "", "art/lake/pond.svg: the file is empty"},
      {"random bytes as a picture", "art/lake/pond.svg", "\x89PNG\r\n\x1a\n\x01\x02",
       "art/lake/pond.svg: line 1: text outside the <svg> element"},
      {"a picture cut short", "art/lake/pond.svg",
       "<svg width=\"64\" height=\"64\">\n<g>\n<circle r=\"3\"/>\n",
       "art/lake/pond.svg: line 2: <g> is never closed"},
      {"a picture without a size", "art/lake/pond.svg", "<svg>\n<circle r=\"3\"/>\n</svg>",
       "art/lake/pond.svg: the <svg> element has no size (width and height in pixels, or a "
       "viewBox)"},
      {"a picture that takes seconds to draw", "art/lake/pond.svg",
       "<svg width=\"64\" height=\"64\">\n" + fullSizeShapes + "\n</svg>",
       "art/lake/pond.svg: line 2: its shapes cover more than 250 times the picture's area, more "
       "than a sprite may (the renderer would take seconds)"},
      {"a picture of more than 2 MB", "art/lake/pond.svg", huge,
       "art/lake/pond.svg: " + std::to_string(huge.size()) +
           " bytes, more than the 2097152 a sprite may have"},
      {"a PNG that is none", "art/lake/pond.png", "not a png",
       "art/lake/pond.png: SDL_image cannot read it (Unsupported image format)"},
      {"a recipe that is no JSON", "sounds/click.json", R"({"tones": [)",
       "sounds/click.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, "
       "column 12: syntax error while parsing value - unexpected end of input; expected '[', "
       "'{', or a literal"},
      {"a recipe with a bad field", "sounds/click.json", R"({"tones": [{"length": -1}]})",
       "sounds/click.json: tones[0].length: must be between 0.001 and 5 (got -1)"},
      {"a recipe with a typo", "sounds/click.json", R"({"tones": [{"length": 0.1, "pich": 4}]})",
       "sounds/click.json: tones[0].pich: unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new directory for each row, so a bad file from one row cannot add messages to the next.
    SmallContent fresh;
    fresh.Write(c.file, c.text);
    // Compares the whole list: a second message caused by the same file fails the row just as a
    // wrong text does.
    EXPECT_EQ(fresh.Check(), std::vector<std::string>{c.message});
  }
}

}  // namespace
