// Looping and tapped animations, and the behaviours that move to another view after one.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/rooms/move_behaviours.h"
#include "game/rooms/room_manager.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemTypes;
using testing_support::kFrame;
using testing_support::RoomFixture;

namespace {

class AnimeAndMoveTest : public ::testing::Test {
 protected:
  void Move(const std::string& view) {
    escape::RoomManager::Instance()->MoveRoom(fx.View(view)->GetComponent<escape::Room>());
  }
  // Puts one component on view 01 and adds a bare view 02 to move to. The children are passed as a
  // whole JSON array, so the default is an empty array and not an empty string.
  void Open(const std::string& component, const std::string& children = "[]") {
    fx.OpenViews(R"([{"name": "01", "components": [)" + component + R"(], "children": )" +
                 children + R"(}, {"name": "02"}])");
  }
  size_t RoutinesOf01() {
    // Routines are counted by the component that owns them, so a loop in another view or in the
    // fixture would not be included.
    auto* loop = fx.View("01")->GetComponent<escape::AnimeRoomManager>();
    return fx.engine->Routines().CountOf(loop);
  }
  RoomFixture fx;
};

const char* kHotspot =
    R"([{"template": "Hotspot", "name": "Spot", "components": [{"type": "EventButton", "clickSound": "click"}]}])";

TEST_F(AnimeAndMoveTest, EndlessLoopAlternatesWithoutLockingAndRestartsOnReentry) {
  Open(R"({"type": "AnimeRoomManager", "defaultSprite": "fire",
           "animeList": [{"AnimeSprite": "fire_a", "Sound": "fire", "Duration": 0.5},
                         {"AnimeSprite": "fire_b", "Duration": 0.5}]})");
  std::vector<std::string> seen;
  for (int half = 0; half < 6; ++half) {
    // The picture is read before time moves on, so the samples are taken at about 0, 0.5, 1.0 and
    // so on up to 2.5 seconds: three full rounds of two frames.
    seen.push_back(fx.SpriteOf("01"));
    fx.Seconds(0.5);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"fire_a", "fire_b", "fire_a", "fire_b", "fire_a", "fire_b"}));
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"fire", "fire", "fire"}))
      << "the first frame's sound each round";

  // Leaves in the middle of a frame, so a loop that merely paused would come back partly through
  // fire_a.
  fx.Seconds(0.25);  // inside fire_a
  Move("02");
  EXPECT_EQ(RoutinesOf01(), 0u) << "stopped with its view";
  // Time passed in the other view must not count. After the return, fire_a lasts its full half
  // second before fire_b follows.
  fx.Seconds(2);
  Move("01");
  EXPECT_EQ(fx.SpriteOf("01"), "fire_a") << "afresh from the first frame";
  fx.Seconds(0.5);
  EXPECT_EQ(fx.SpriteOf("01"), "fire_b");
}

TEST_F(AnimeAndMoveTest, EndlessLoopWithoutFramesShowsItsPictureAndDoesNotRun) {
  Open(R"({"type": "AnimeRoomManager", "defaultSprite": "still"})");
  EXPECT_EQ(fx.SpriteOf("01"), "still");
  // With an empty list no routine is started at all, so the default picture is not replaced.
  EXPECT_EQ(RoutinesOf01(), 0u);
}

TEST_F(AnimeAndMoveTest, EndlessLoopOfZeroLengthFramesAdvancesOneFramePerStep) {
  Open(R"({"type": "AnimeRoomManager", "animeList": [{"AnimeSprite": "x", "Duration": 0},
                                                       {"AnimeSprite": "y", "Duration": 0}]})");
  // The samples are compared with each other and not with "x" or "y", so the test asks for strict
  // alternation without fixing which frame is seen first.
  std::vector<std::string> seen;
  for (int frame = 0; frame < 4; ++frame) {
    seen.push_back(fx.SpriteOf("01"));
    fx.Frames(1);
  }
  // One frame of the list per engine frame: it waits every time, never spinning within a frame.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(seen[1], seen[3]);
}

TEST_F(AnimeAndMoveTest, TappedAnimationLocksThenShowsTheDefaultAndTakesTheNextTap) {
  Open(R"({"type": "AnimeAfterTapRoomManager", "defaultSprite": "clock", "animeButton": "./Spot",
           "animeParam": [{"AnimeSprite": "clock_ring", "Sound": "chime", "Duration": 1.0}]})",
       kHotspot);
  // The second round shows that the first one gave back everything it took: the lock, the hotspot
  // and the subscription.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(fx.TapView("01/Spot"));
    // The hotspot's own sound comes before the sound of the first animation frame, and both are
    // played within the tap.
    EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"click", "chime"}));
    EXPECT_TRUE(fx.ControlsLocked());
    // The tap is not even delivered while the controls are locked, so it cannot start or queue
    // another animation.
    EXPECT_FALSE(fx.TapView("01/Spot")) << "no second animation while one runs";
    fx.Seconds(1.0 + 2 * kFrame);
    EXPECT_FALSE(fx.ControlsLocked());
    EXPECT_EQ(fx.SpriteOf("01"), "clock");
    EXPECT_TRUE(fx.Shown("01/Spot"));
  }
}

TEST_F(AnimeAndMoveTest, MoveAfterAnimeHidesItsHotspotMovesAndOffersItAgainOnReturn) {
  Open(R"({"type": "MoveAfterAnimeRoomManager", "defaultImage": "hatch", "moveButton": "./Spot",
           "destinationRoom": "Game/Screen/Play/Views/02",
           "animeParam": [{"AnimeSprite": "hatch_open", "Duration": 0.5}]})",
       kHotspot);
  ASSERT_TRUE(fx.TapView("01/Spot"));
  // The hotspot is gone from the moment of the tap, while the view itself changes only after the
  // animation.
  EXPECT_FALSE(fx.Shown("01/Spot"));
  EXPECT_EQ(fx.CurrentView(), "01");
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");
  EXPECT_FALSE(fx.ControlsLocked()) << "the controls come back before the move";
  // Nothing was saved as done, so entering the view again restores the default picture and the
  // hotspot.
  Move("01");
  EXPECT_TRUE(fx.Shown("01/Spot"));
  EXPECT_EQ(fx.SpriteOf("01"), "hatch");
}

TEST_F(AnimeAndMoveTest, MoveAfterGetSavesTheItemBeforeTheAnimationAndMovesAfterIt) {
  Open(R"({"type": "MoveAfterGetRoomManager", "destinationRoom": "Game/Screen/Play/Views/02",
           "getParam": {"ItemType": "Item008", "BeforeSprite": "rope", "AfterSprite": "no_rope", "GetButton": "./Spot",
                        "AnimeParamList": [{"AnimeSprite": "climb", "Duration": 0.5}]}})",
       kHotspot);
  ASSERT_TRUE(fx.TapView("01/Spot"));
  // Checked with no time passed since the tap: the item is already stored in slot 0 while "climb"
  // is still showing, so the pick-up does not depend on the animation finishing.
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item008));
  EXPECT_EQ(fx.Data().GetBelongingItem(0), ItemTypes::Item008);
  EXPECT_EQ(fx.SpriteOf("01"), "climb");
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");
}

TEST_F(AnimeAndMoveTest, MoveAfterUseWithoutFramesMovesInTheSameTapAndNotWithTheWrongItem) {
  Open(R"({"type": "MoveAfterUseRoomManager", "destinationRoom": "Game/Screen/Play/Views/02",
           "useParam": {"ItemType": "Item003", "UseButton": "./Spot"}})",
       kHotspot);
  fx.Give({ItemTypes::Item003, ItemTypes::Item004});
  fx.Select(ItemTypes::Item004);
  // The hotspot accepts the tap even with the wrong item selected; it is the behaviour behind it
  // that does nothing.
  ASSERT_TRUE(fx.TapView("01/Spot"));
  EXPECT_EQ(fx.CurrentView(), "01");
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/Spot"));
  // No time is stepped between the tap and this check, because with an empty animation the move
  // happens inside the tap.
  EXPECT_EQ(fx.CurrentView(), "02");
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item003));
}

}  // namespace
