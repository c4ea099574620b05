// The sprite catalog read from an art folder: picture names, sprite lists and their errors.
#include "engine/data/sprite_catalog.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/test_support.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

void Write(const fs::path& file, const std::string& text = "<svg/>") {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class SpriteCatalogTest : public ::testing::Test {
 protected:
  fs::path Art() const { return dir.path() / "art"; }
  testing_support::TempDir dir;
};

TEST_F(SpriteCatalogTest, NamesArePathsBelowTheFolderWithoutExtension) {
  Write(Art() / "room.svg");
  Write(Art() / "stage" / "rooms" / "01_base.svg");
  Write(Art() / "stage" / "items" / "key.png");
  Write(Art() / "stage" / "source" / "draw.py", "print()");
  Write(Art() / "stage" / "notes.md", "# notes");
  Write(Art() / "stage" / ".svg");  // no name before the extension
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), &errors);
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_THAT(catalog.Names(),
              UnorderedElementsAre("room", "stage/rooms/01_base", "stage/items/key"));
  EXPECT_THAT(catalog.Layers("stage/rooms/01_base"),
              ElementsAre(Art() / "stage" / "rooms" / "01_base.svg"));
}

TEST_F(SpriteCatalogTest, AFolderGivenWithATrailingSlashNamesTheSame) {
  Write(Art() / "stage" / "door.svg");
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art() / "", nullptr);
  EXPECT_THAT(catalog.Names(), ElementsAre("stage/door"));
  EXPECT_TRUE(catalog.Has("stage/door"));
}

TEST_F(SpriteCatalogTest, SpriteListsOfEveryFolderComposeLayersInOrder) {
  Write(Art() / "a" / "base.svg");
  Write(Art() / "a" / "lid.svg");
  Write(Art() / "a" / "a.sprites.json", R"({"a/open": ["a/base", "a/lid"]})");
  Write(Art() / "b" / "sprites.json", R"({"b/plain": ["a/base"]})");
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), &errors);
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_THAT(catalog.Layers("a/open"),
              ElementsAre(Art() / "a" / "base.svg", Art() / "a" / "lid.svg"));
  EXPECT_THAT(catalog.Layers("b/plain"), ElementsAre(Art() / "a" / "base.svg"));
  EXPECT_THAT(catalog.Layers("b/missing"), IsEmpty());
}

TEST_F(SpriteCatalogTest, ListErrorsNameTheFileAndTheEntry) {
  Write(Art() / "a" / "base.svg");
  Write(Art() / "a" / "a.sprites.json",
        R"({"a/base": ["a/base"], "a/ghost": ["a/none"], "a/empty": [], "a/bad": [3]})");
  Write(Art() / "b" / "b.sprites.json", "[1, 2]");
  std::vector<std::string> errors;
  engine::SpriteCatalog::Scan(Art(), &errors);
  EXPECT_THAT(errors, UnorderedElementsAre(
                          "art/a/a.sprites.json: a/base: sprite name defined twice",
                          "art/a/a.sprites.json: a/ghost: unknown layer 'a/none'",
                          "art/a/a.sprites.json: a/empty: expected a non-empty list of layer names",
                          "art/a/a.sprites.json: a/bad: layer names are strings",
                          "art/b/b.sprites.json: not a JSON object of name: [layers]"));
}

TEST_F(SpriteCatalogTest, AMissingFolderIsAnEmptyCatalog) {
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art() / "nowhere", &errors);
  EXPECT_THAT(catalog.Names(), IsEmpty());
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpriteCatalogTest, ADanglingLinkDoesNotEndTheWalk) {
  Write(Art() / "a" / "first.svg");
  fs::create_symlink(dir.path() / "gone.svg", Art() / "a" / "dangling.svg");
  Write(Art() / "z" / "last.svg");
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), nullptr);
  EXPECT_THAT(catalog.Names(), UnorderedElementsAre("a/first", "z/last"));
}

}  // namespace
