// Packaged text resources by logical path.
#include "engine/io/resources.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/unit/test_support.h"

using testing_support::TempDir;

// Runs the lookup against a temporary directory: a logical path has to find both a file stored
// with a .txt ending and one stored under the bare name, while a path that could climb out of the
// content directory gives no result.
TEST(ResourcesTest, FindsTextByLogicalPathWithOrWithoutExtension) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "LocalizeText/Common");
  std::ofstream(dir.path() / "LocalizeText/Common/English.txt") << "1\tStart\n";
  std::ofstream(dir.path() / "plain") << "raw";
  EXPECT_EQ(engine::ReadTextResource(dir.path(), "LocalizeText/Common/English"), "1\tStart\n");
  EXPECT_EQ(engine::ReadTextResource(dir.path(), "plain"), "raw");
  EXPECT_FALSE(engine::ReadTextResource(dir.path(), "LocalizeText/Common/French"));
}

TEST(ResourcesTest, PathsThatLeaveTheContentDirectoryAreRefused) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "inner");
  // This file exists one level above the directory passed in, so the empty answer for "../secret"
  // comes from refusing the path and not from a missing file.
  std::ofstream(dir.path() / "secret.txt") << "no";
  for (const char* path :
       {"../secret", "/etc/passwd", "inner/../../secret", "", "inner\\..\\secret"})
    EXPECT_FALSE(engine::ReadTextResource(dir.path() / "inner", path)) << path;
}
