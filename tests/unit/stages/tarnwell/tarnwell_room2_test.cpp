// Tarnwell room 2: the loft wall's pictures and ladder zooms, the little door, the lily above
// the pot.
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::TarnwellFixture;

namespace {

// One set of used items and the pictures expected in two views. The loft wall and the pot read the
// same progress, so each case checks them side by side: with Item031 and Item003 used, the wall
// shows sprout and the pot shows shoot. Item031 changes the wall alone.
struct PictureCase {
  std::vector<ItemTypes> used;
  std::string loftWall;  // view 02
  std::string pot;       // view 02_04_01
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.loftWall << " / " << c.pot; }

class TarnwellLoftPictures : public ::testing::TestWithParam<PictureCase> {
 protected:
  // Opens on view 01, so neither scripted view has been entered yet. A test can save its items
  // first and then see them on the first entry, without leaving and coming back.
  TarnwellLoftPictures() {
    fx.OpenViews(R"([{"name": "01"},
      {"name": "02", "components": [
        {"type": "Tarnwell_02_Manager", "beforeSprite": "bare", "after1Sprite": "ladder",
         "after2Sprite": "sprout", "after3Sprite": "lily", "zoomLadderBefore": "./Wall",
         "zoomLadderAfter": "./Ladder", "zoomSecondFloor": "./Loft"}],
       "children": [{"template": "Hotspot", "name": "Wall", "rect": {"pos": [-200, 0]}},
                    {"template": "Hotspot", "name": "Ladder", "rect": {"pos": [0, 0]}},
                    {"template": "Hotspot", "name": "Loft", "rect": {"pos": [200, 0]}}]},
      {"name": "02_04_01", "components": [
        {"type": "Tarnwell_02_04_01_Manager", "beforeSprite": "empty", "after1Sprite": "shoot",
         "after2Sprite": "bloom"}]}])");
  }
  TarnwellFixture fx;
};

// The zooms follow Item031 and nothing else. With Item003 alone the wall already shows sprout, yet
// Wall stays and Ladder and Loft are hidden; adding Item031 keeps the picture and swaps the zooms.
TEST_P(TarnwellLoftPictures, FollowTheLatestUseAndTheLadderOpensTheLoft) {
  for (ItemTypes item : GetParam().used) fx.MarkUsed({item});
  fx.Move("02");
  EXPECT_EQ(fx.SpriteOf("02"), GetParam().loftWall);
  const auto& used = GetParam().used;
  const bool ladder = std::find(used.begin(), used.end(), ItemTypes::Item031) != used.end();
  EXPECT_EQ(fx.Shown("02/Wall"), !ladder);
  EXPECT_EQ(fx.Shown("02/Ladder"), ladder);
  EXPECT_EQ(fx.Shown("02/Loft"), ladder);
  fx.Move("02_04_01");
  EXPECT_EQ(fx.SpriteOf("02_04_01"), GetParam().pot);
}

INSTANTIATE_TEST_SUITE_P(
    UsedItems, TarnwellLoftPictures,
    ::testing::Values(
        PictureCase{{}, "bare", "empty"}, PictureCase{{ItemTypes::Item031}, "ladder", "empty"},
        PictureCase{{ItemTypes::Item031, ItemTypes::Item003}, "sprout", "shoot"},
        PictureCase{{ItemTypes::Item031, ItemTypes::Item003, ItemTypes::Item007}, "lily", "bloom"},
        // Each picture asks for its own item only, whatever else is done.
        PictureCase{{ItemTypes::Item003}, "sprout", "shoot"},
        PictureCase{{ItemTypes::Item007}, "lily", "bloom"},
        PictureCase{{ItemTypes::Item014, ItemTypes::Item005}, "bare", "empty"}));

// Give leaves Item031 carried, not used. Were carrying enough, the ladder picture would show and
// Loft would open before the ladder had been set up.
TEST(TarnwellLoftPicture, TheFoldedLadderCarriedIsNotTheLadderStanding) {
  TarnwellFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "02", "components": [
      {"type": "Tarnwell_02_Manager", "beforeSprite": "bare", "after1Sprite": "ladder",
       "zoomLadderBefore": "./Wall", "zoomLadderAfter": "./Ladder", "zoomSecondFloor": "./Loft"}],
     "children": [{"template": "Sprite", "name": "Wall"}, {"template": "Sprite", "name": "Ladder"},
                  {"template": "Sprite", "name": "Loft"}]}])");
  fx.Give({ItemTypes::Item031});
  fx.Move("02");
  EXPECT_EQ(fx.SpriteOf("02"), "bare");
  EXPECT_TRUE(fx.Shown("02/Wall"));
  EXPECT_FALSE(fx.Shown("02/Loft"));
}

// --- view 02_03, the little door ----------------------------------------------------------------

std::string DoorViews(const std::string& anime) {
  // The animation is spliced in as raw JSON, so callers pass a whole array; "[]" means a door that
  // opens without frames.
  return R"([{"name": "01"}, {"name": "04"}, {"name": "02_03", "components": [
      {"type": "Tarnwell_02_03_Manager", "defaultSprite": "little_door", "zoomLogic": "./Lock",
       "animeButton": "./Door", "destinationRoom": "Game/Screen/Play/Views/04", "animeParam": )" +
         anime + R"(}],
     "children": [{"template": "Hotspot", "name": "Door", "components": [{"type": "EventButton", "clickSound": "switch"}]},
                  {"template": "Hotspot", "name": "Lock", "rect": {"pos": [200, 0]}}]}])";
}

// The empty animation makes this strict: a tap that got through to the hidden door would move to
// 04 at once, and the check of the current view would catch it.
TEST(TarnwellLittleDoor, OnlyTheLockCanBeTappedUntilItIsSolved) {
  TarnwellFixture fx;
  fx.OpenViews(DoorViews("[]"));
  fx.Move("02_03");
  EXPECT_EQ(fx.SpriteOf("02_03"), "little_door");
  EXPECT_TRUE(fx.Shown("02_03/Lock"));
  EXPECT_FALSE(fx.Shown("02_03/Door"));
  EXPECT_FALSE(fx.TapView("02_03/Door"));
  EXPECT_EQ(fx.CurrentView(), "02_03");
}

TEST(TarnwellLittleDoor, OnceUnlockedTheDoorSwingsOpenAndLeadsIntoTheWorkshop) {
  TarnwellFixture fx;
  fx.OpenViews(DoorViews(R"([{"AnimeSprite": "ajar", "Duration": 0.5},
                             {"AnimeSprite": "open", "Duration": 0.7}])"));
  // Clear here means solved. The flag is saved before the view is entered, so the first entry
  // already shows the door in place of the lock.
  fx.MarkClear(LogicFlags::LogicFlag003);
  fx.Move("02_03");
  EXPECT_FALSE(fx.Shown("02_03/Lock"));
  EXPECT_EQ(fx.SpriteOf("02_03"), "little_door") << "one picture before and after the lock";
  ASSERT_TRUE(fx.TapView("02_03/Door"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"switch"});
  EXPECT_EQ(fx.SpriteOf("02_03"), "ajar");
  EXPECT_TRUE(fx.ControlsLocked());
  // The frames last 0.5 s and 0.7 s. The move belongs after the second one, so the view must still
  // be 02_03 while "open" is showing.
  fx.Seconds(0.5 + kFrame);
  EXPECT_EQ(fx.SpriteOf("02_03"), "open");
  EXPECT_EQ(fx.CurrentView(), "02_03");
  fx.Seconds(0.7 + kFrame);
  EXPECT_EQ(fx.CurrentView(), "04");
  EXPECT_FALSE(fx.ControlsLocked());

  // The saved flag keeps the door available, but the swing itself leaves no trace: the picture is
  // the closed door again.
  fx.Move("02_03");
  EXPECT_TRUE(fx.Shown("02_03/Door")) << "the door can be gone through again";
  EXPECT_EQ(fx.SpriteOf("02_03"), "little_door");
}

// No time is stepped between the tap and the check, so the move can't depend on a later frame.
TEST(TarnwellLittleDoor, WithoutFramesTheTapMovesAtOnce) {
  TarnwellFixture fx;
  fx.OpenViews(DoorViews("[]"));
  fx.MarkClear(LogicFlags::LogicFlag003);
  fx.Move("02_03");
  ASSERT_TRUE(fx.TapView("02_03/Door"));
  EXPECT_EQ(fx.CurrentView(), "04");
}

// Sets the flags on either side of LogicFlag003, which would expose a script that looks at the
// wrong number or accepts just any solved lock.
TEST(TarnwellLittleDoor, AnotherFlagDoesNotOpenIt) {
  TarnwellFixture fx;
  fx.OpenViews(DoorViews("[]"));
  fx.MarkClear(LogicFlags::LogicFlag002);
  fx.MarkClear(LogicFlags::LogicFlag004);
  fx.Move("02_03");
  EXPECT_TRUE(fx.Shown("02_03/Lock"));
  EXPECT_FALSE(fx.Shown("02_03/Door"));
}

}  // namespace
