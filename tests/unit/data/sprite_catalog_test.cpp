// The sprite catalog read from an art folder: picture names, sprite lists and their errors.
#include "engine/data/sprite_catalog.h"

#include <cctype>
#include <fstream>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/test_support.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Builds small art folders in a temporary directory, scans them with SpriteCatalog::Scan and
// compares the names, layer paths and error texts that come back. Write makes each file along with
// its parent folders, so a test lays out its tree first and scans afterwards. The plain fixture
// tests each cover a folder layout, while the table of list cases runs through one parameterized
// test that puts the list text beside two fixed pictures. The pictures hold only a stub text: what
// is checked rests on paths and list contents, not on image data.
void Write(const fs::path& file, const std::string& text = "<svg/>") {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the text is in the file before a
  // scan reads it.
  std::ofstream(file) << text;
}

class SpriteCatalogTest : public ::testing::Test {
 protected:
  // A folder inside the temporary directory rather than the directory itself: links can then point
  // outside the scanned tree, and error labels start with the known name "art".
  fs::path Art() const { return dir.path() / "art"; }
  testing_support::TempDir dir;
};

TEST_F(SpriteCatalogTest, NamesArePathsBelowTheFolderWithoutExtension) {
  Write(Art() / "room.svg");
  Write(Art() / "stage" / "rooms" / "01_base.svg");
  Write(Art() / "stage" / "items" / "key.png");
  // Files with other extensions give neither a name nor an error, so art folders can hold scripts
  // and notes.
  Write(Art() / "stage" / "source" / "draw.py", "print()");
  Write(Art() / "stage" / "notes.md", "# notes");
  // To std::filesystem a leading dot belongs to the stem, so the extension of this path is empty,
  // not ".svg".
  Write(Art() / "stage" / ".svg");  // no name before the extension
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), &errors);
  EXPECT_THAT(errors, IsEmpty());
  // Unordered, because directory iteration promises no order. The scanned folder and the extension
  // go, the folders between stay: art/stage/rooms/01_base.svg becomes stage/rooms/01_base.
  EXPECT_THAT(catalog.Names(),
              UnorderedElementsAre("room", "stage/rooms/01_base", "stage/items/key"));
  EXPECT_THAT(catalog.Layers("stage/rooms/01_base"),
              ElementsAre(Art() / "stage" / "rooms" / "01_base.svg"));
}

TEST_F(SpriteCatalogTest, AFolderGivenWithATrailingSlashNamesTheSame) {
  Write(Art() / "stage" / "door.svg");
  // Appending an empty path adds a trailing separator, "art/". A prefix cut that counted on its
  // absence would spoil the start of each name. The null second argument asks for no error list.
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art() / "", nullptr);
  EXPECT_THAT(catalog.Names(), ElementsAre("stage/door"));
  EXPECT_TRUE(catalog.Has("stage/door"));
}

TEST_F(SpriteCatalogTest, SpriteListsOfEveryFolderComposeLayersInOrder) {
  Write(Art() / "a" / "base.svg");
  Write(Art() / "a" / "lid.svg");
  // Layer names start at the art folder, not at the folder of the list.
  Write(Art() / "a" / "a.sprites.json", R"({"a/open": ["a/base", "a/lid"]})");
  // A file called just sprites.json is a list too, and this one in b draws on a picture in a.
  Write(Art() / "b" / "sprites.json", R"({"b/plain": ["a/base"]})");
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), &errors);
  EXPECT_THAT(errors, IsEmpty());
  // ElementsAre also checks the order: the layers must come back as the list gives them, base
  // before lid.
  EXPECT_THAT(catalog.Layers("a/open"),
              ElementsAre(Art() / "a" / "base.svg", Art() / "a" / "lid.svg"));
  EXPECT_THAT(catalog.Layers("b/plain"), ElementsAre(Art() / "a" / "base.svg"));
  // Asking for an unknown name is no failure; it gives an empty list.
  EXPECT_THAT(catalog.Layers("b/missing"), IsEmpty());
}

TEST_F(SpriteCatalogTest, ListErrorsNameTheFileAndTheEntry) {
  Write(Art() / "a" / "base.svg");
  // Four faulty entries in one list: each must be reported, so one bad entry may not end the
  // reading of the others.
  Write(Art() / "a" / "a.sprites.json",
        R"({"a/base": ["a/base"], "a/ghost": ["a/none"], "a/empty": [], "a/bad": [3]})");
  // Valid JSON of the wrong shape gives a single error for the whole file, with no entry name in
  // it.
  Write(Art() / "b" / "b.sprites.json", "[1, 2]");
  std::vector<std::string> errors;
  engine::SpriteCatalog::Scan(Art(), &errors);
  // The labels start at the scanned folder's own name, not at the temporary directory, so the
  // texts are the same on every run.
  EXPECT_THAT(errors, UnorderedElementsAre(
                          "art/a/a.sprites.json: a/base: sprite name defined twice",
                          "art/a/a.sprites.json: a/ghost: unknown layer 'a/none'",
                          "art/a/a.sprites.json: a/empty: expected a non-empty list of layer names",
                          "art/a/a.sprites.json: a/bad: layer names are strings",
                          "art/b/b.sprites.json: not a JSON object of name: [layers]"));
}

TEST_F(SpriteCatalogTest, AMissingFolderIsAnEmptyCatalog) {
  std::vector<std::string> errors;
  // Nothing was written, so even the parent folder art is absent; that must not count as an error.
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art() / "nowhere", &errors);
  EXPECT_THAT(catalog.Names(), IsEmpty());
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpriteCatalogTest, ADanglingLinkDoesNotEndTheWalk) {
  Write(Art() / "a" / "first.svg");
  // create_symlink does not need its target to exist. The link has a picture's extension but no
  // file behind it, so it must not become a name.
  fs::create_symlink(dir.path() / "gone.svg", Art() / "a" / "dangling.svg");
  // A walk that stopped at the broken link could lose this picture.
  Write(Art() / "z" / "last.svg");
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), nullptr);
  EXPECT_THAT(catalog.Names(), UnorderedElementsAre("a/first", "z/last"));
}

TEST_F(SpriteCatalogTest, ALinkToAPictureNamesItButALinkedFolderIsNotWalked) {
  Write(dir.path() / "elsewhere" / "far.svg");
  Write(Art() / "a" / "base.svg");
  fs::create_symlink(Art() / "a" / "base.svg", Art() / "a" / "alias.svg");
  // Following this link would add the name linked/far, which the expected names rule out.
  fs::create_symlink(dir.path() / "elsewhere", Art() / "linked");
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), nullptr);
  EXPECT_THAT(catalog.Names(), UnorderedElementsAre("a/alias", "a/base"));
  // The layer is the path of the link itself, not of the picture it points to.
  EXPECT_THAT(catalog.Layers("a/alias"), ElementsAre(Art() / "a" / "alias.svg"));
}

// A sprite list's entries judged in a folder holding the pictures a/base and a/lid; `other` is a
// second list, read after the first.
struct ListCase {
  // Shown on failure and also turned into the test's name, so its letters and digits must differ
  // from those of the other cases.
  const char* what;
  std::string text;
  // Empty means that no second file is written, so an empty second file cannot be stated as a
  // case.
  std::string other;
  // In order, without the label of the file they name: the second list when there is one.
  std::vector<std::string> errors;
  std::vector<std::string> composites;   // the sprites the lists add
  // Layer names, not paths; the test turns them into paths below the art folder.
  std::vector<std::string> firstLayers;  // the layers of the first of them
};

// Bad layers are dropped one by one, but their sprite stays: a/x keeps a/base after losing 3 and
// a/none, and a/w stays with no layers at all. An entry that is no list, or an empty one, adds no
// sprite. A repeat across two lists is reported and the later list wins; a repeat within one list
// is silent. A sprite named like a picture is reported and still appears among the added names.
const ListCase kListCases[] = {
    {"a good list",
     R"({"a/open": ["a/base", "a/lid"], "a/shut": ["a/base"]})",
     "",
     {},
     {"a/open", "a/shut"},
     {"a/base", "a/lid"}},
    {"escapes", R"({"a/\u006fpen": ["a\/base"]})", "", {}, {"a/open"}, {"a/base"}},
    {"an escape spelling a picture's name",
     R"({"a/b\u0061se": ["a/lid"]})",
     "",
     {"a/base: sprite name defined twice"},
     {"a/base"},
     {"a/base"}},  // the picture is what is drawn
    {"wrong types",
     R"({"a/x": ["a/base", 3, "a/none"], "a/y": "a/base", "a/z": {"k": ["a/base"]}})",
     "",
     {"a/x: layer names are strings", "a/x: unknown layer 'a/none'",
      "a/y: expected a non-empty list of layer names",
      "a/z: expected a non-empty list of layer names"},
     {"a/x"},
     {"a/base"}},
    {"only wrong layers",
     R"({"a/w": [true, null]})",
     "",
     {"a/w: layer names are strings", "a/w: layer names are strings"},
     {"a/w"},
     {}},
    {"an empty list",
     R"({"a/e": [], "a/f": ["a/lid"]})",
     "",
     {"a/e: expected a non-empty list of layer names"},
     {"a/f"},
     {"a/lid"}},
    {"an empty object", "{ }", "", {}, {}, {}},
    {"a name twice in one list keeps the last",
     R"({"a/d": ["a/base"], "a/d": ["a/lid"]})",
     "",
     {},
     {"a/d"},
     {"a/lid"}},
    {"a name twice across lists",
     R"({"a/d": ["a/base"]})",
     R"({"a/d": ["a/lid"]})",
     {"a/d: sprite name defined twice"},
     {"a/d"},
     {"a/lid"}},
    {"a list name is no layer",
     R"({"a/p": ["a/base"], "a/q": ["a/p"]})",
     "",
     {"a/q: unknown layer 'a/p'"},
     {"a/p", "a/q"},
     {"a/base"}},
    {"broken JSON", R"({"a/open": ["a/base")", "", {"not a JSON object of name: [layers]"}, {}, {}},
    {"a list at the top", R"(["a/base"])", "", {"not a JSON object of name: [layers]"}, {}, {}},
    {"an empty file", "", "", {"not a JSON object of name: [layers]"}, {}, {}},
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the bytes of
// the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

// Repeats the layout of SpriteCatalogTest on a parameterized base. The folder has to be called
// art, since the expected labels begin with that.
class SpriteListMessagesTest : public ::testing::TestWithParam<ListCase> {
 protected:
  fs::path Art() const { return dir.path() / "art"; }
  testing_support::TempDir dir;
};

TEST_P(SpriteListMessagesTest, EachEntryIsJudgedWithTheCatalogsOwnMessages) {
  const ListCase& c = GetParam();
  // These two pictures exist in every case; the offset of 2 into the names below depends on that
  // number.
  Write(Art() / "a" / "base.svg");
  Write(Art() / "a" / "lid.svg");
  Write(Art() / "a" / "a.sprites.json", c.text);
  if (!c.other.empty()) Write(Art() / "b" / "b.sprites.json", c.other);
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(Art(), &errors);
  std::vector<std::string> expected;
  // With a second list, every expected error gets the label of that list, so in such a case the
  // first list must be free of errors.
  for (const std::string& e : c.errors)
    expected.push_back((c.other.empty() ? "art/a/a.sprites.json: " : "art/b/b.sprites.json: ") + e);
  // Compares order as well as content: errors come in the order in which the entries are judged.
  EXPECT_EQ(errors, expected);
  // Names() gives the pictures (a/base, a/lid) first, then the lists' sprites.
  const std::vector<std::string> names = catalog.Names();
  // Fatal on purpose: stepping two past the start of a shorter vector would be undefined.
  ASSERT_GE(names.size(), 2u);
  const std::vector<std::string> composites(names.begin() + 2, names.end());
  EXPECT_EQ(composites, c.composites);
  // Without a composite there is no front() to ask for.
  if (c.composites.empty()) return;
  std::vector<fs::path> layers;
  // For example, "a/base" becomes art/a/base.svg.
  for (const std::string& layer : c.firstLayers) layers.push_back(Art() / (layer + ".svg"));
  EXPECT_EQ(catalog.Layers(c.composites.front()), layers);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteListMessagesTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           // Test names may hold only letters, digits and underscores, so "a good
                           // list" becomes agoodlist.
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p) {
                             // isalnum is undefined for negative values, which a plain char can
                             // hold, hence the cast.
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
