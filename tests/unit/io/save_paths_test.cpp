// Save paths: which names are content names, and the files each one owns.
#include "engine/io/save_paths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how a save path maps to the files it owns: a valid name gives a main file with its
// backup, temporary file and directory, and an invalid one throws std::invalid_argument. Numbered
// names for damaged copies are built and parsed back to their number.
TEST(SavePaths, ContentNamesMapToFilesInsideTheSaveDirectory) {
  struct Case {
    const char* savePath;
    const char* main;
  };
  // The suffix is appended and never replaces an ending. "a.json.bak" therefore owns
  // a.json.bak.json and does not collide with a.json.bak, the backup of "a".
  const Case cases[] = {
      {"tarnwell_save", "/s/tarnwell_save.json"},
      {"Collection", "/s/Collection.json"},
      {"stages/ombrey", "/s/stages/ombrey.json"},
      {"a.json.bak", "/s/a.json.bak.json"},
      {"...", "/s/....json"},
      {"日本語", "/s/日本語.json"},
  };
  for (const Case& c : cases) {
    SaveFilePaths paths = SaveFilePathsFor("/s", c.savePath);
    EXPECT_EQ(paths.main, c.main);
    EXPECT_EQ(paths.backup, std::string(c.main) + ".bak");
    EXPECT_EQ(paths.temp, std::string(c.main) + ".tmp");
    EXPECT_EQ(paths.directory, paths.main.parent_path());
  }
  EXPECT_EQ(SaveFilePathsFor("", "a").main, "./a.json")
      << "an empty save directory is the working directory";
}

TEST(SavePaths, RefusalsSayWhatIsWrong) {
  struct Case {
    std::string savePath;
    const char* why;
  };
  const Case cases[] = {{"", "empty"},
                        {"/abs", "absolute"},
                        {"../x", "climbs"},
                        {"a/../..", "climbs"},
                        {"a\\b", "backslash"},
                        {"a//b", "empty component"},
                        {"a/", "empty component"},
                        {"./a", "\".\""},
                        {std::string("a\0", 2), "NUL"}};
  for (const Case& c : cases) {
    try {
      ValidateSavePath(c.savePath);
      // Reached only when nothing was thrown; without it an accepted path would pass the test
      // silently.
      ADD_FAILURE() << c.savePath << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
}

TEST(SavePaths, AsideNamesAreNumberedAndRecognised) {
  SaveFilePaths paths = SaveFilePathsFor("/s", "stage");
  EXPECT_EQ(paths.Aside(3), "/s/stage.json.damaged-3");
  EXPECT_EQ(paths.AsideNumber("stage.json.damaged-12"), 12);
  // Zero means the name is not a numbered copy of this save, so 0 cannot serve as a number, and
  // trailing text after the digits disqualifies a name too.
  for (const char* other :
       {"stage.json", "stage.json.damaged-", "stage.json.damaged-x", "stage.json.damaged-0",
        "other.json.damaged-1", "stage.json.damaged-1x"}) {
    EXPECT_EQ(paths.AsideNumber(other), 0) << other;
  }
}

}  // namespace
