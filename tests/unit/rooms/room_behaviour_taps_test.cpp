// Taps on the pick-up, use, talk and door behaviours: what changes, what sounds, where it leads.
#include <gtest/gtest.h>

#include "game/rooms/pick_up_behaviours.h"
#include "game/rooms/room_manager.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// Each test puts one behaviour on view 01 through Open, taps its hotspots, and then checks
// picture, visibility, sounds and saved state. Time passes only when a test calls Seconds, so the
// state during an animation can be checked right after the tap.
class RoomBehaviourTapsTest : public ::testing::Test {
 protected:
  // Entering a view makes its behaviour choose its picture and hotspots again, which the tests use
  // to see what survives leaving.
  void Move(const std::string& view) {
    escape::RoomManager::Instance()->MoveRoom(fx.View(view)->GetComponent<escape::Room>());
  }
  // View 01 with one behaviour and the named hotspots; view 02 to move to and back from.
  void Open(const std::string& component, const std::string& children) {
    // The arguments are pasted into the JSON as they are: component must be one object and
    // children a whole array.
    fx.OpenViews(R"([{"name": "01", "components": [)" + component + R"(], "children": )" +
                 children + R"(}, {"name": "02"}])");
  }
  RoomFixture fx;
};

// A and B have different sounds, so the played list tells which one was tapped. They lie 400
// apart, and the Balloon comes from the Sprite template, which takes no taps.
const char* kTwoHotspots = R"([
  {"template": "Hotspot", "name": "A", "rect": {"pos": [-200, 0]}, "components": [{"type": "EventButton", "clickSound": "click"}]},
  {"template": "Hotspot", "name": "B", "rect": {"pos": [200, 0]}, "components": [{"type": "EventButton", "clickSound": "knock"}]},
  {"template": "Sprite", "name": "Balloon", "rect": {"pos": [0, -250]}}])";

TEST_F(RoomBehaviourTapsTest, GetAfterOpenOpensUntilTheViewIsLeft) {
  Open(R"({"type": "GetAfterOpenRoomManager", "defaultSprite": "drawer_shut", "openButton": "./A",
           "openAnimeParam": [{"AnimeSprite": "drawer_moving", "Duration": 0.5}],
           "getParam": {"ItemType": "Item006", "BeforeSprite": "drawer_full", "AfterSprite": "drawer_empty",
                        "GetButton": "./B"}})",
       kTwoHotspots);
  EXPECT_EQ(fx.SpriteOf("01"), "drawer_shut");
  ASSERT_TRUE(fx.TapView("01/A"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"click"}));
  EXPECT_EQ(fx.SpriteOf("01"), "drawer_moving");
  // The frame lasts 0.5 seconds; the two extra frames give the animation time to finish and the
  // view time to redraw.
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("01"), "drawer_full");
  EXPECT_FALSE(fx.Shown("01/A"));
  ASSERT_TRUE(fx.TapView("01/B"));
  EXPECT_EQ(fx.SpriteOf("01"), "drawer_empty") << "open and empty, no pick-up hotspot";
  EXPECT_FALSE(fx.Shown("01/B"));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item006));

  // Being open is not kept when the view is left, but having taken the item is. So the drawer is
  // shut on return, and opening it again leads straight to drawer_empty with no pick-up hotspot.
  Move("02");
  Move("01");
  EXPECT_FALSE(fx.View("01")->GetComponent<escape::GetAfterOpenRoomManager>()->isOpen);
  EXPECT_EQ(fx.SpriteOf("01"), "drawer_shut") << "closed again on re-entry";
  EXPECT_TRUE(fx.Shown("01/A"));
  ASSERT_TRUE(fx.TapView("01/A"));
  fx.Seconds(0.6);
  EXPECT_EQ(fx.SpriteOf("01"), "drawer_empty");
  EXPECT_FALSE(fx.Shown("01/B"));
}

TEST_F(RoomBehaviourTapsTest, TalkingUnlocksTheUseAndTheBalloonHidesWhenTheUseStarts) {
  Open(
      R"({"type": "UseAfterTalkManager", "talkButton": "./A", "talkFlag": "LogicFlag002", "balloon": "./Balloon",
           "useParam": {"ItemType": "Item003", "BeforeSprite": "man", "AfterSprite": "man_happy", "UseButton": "./B",
                        "AnimeParamList": [{"AnimeSprite": "man_takes", "Duration": 0.5}]}})",
      kTwoHotspots);
  // Until the talk flag is set, both the use hotspot and the balloon stay hidden.
  EXPECT_FALSE(fx.Shown("01/B"));
  EXPECT_FALSE(fx.Shown("01/Balloon"));
  SaveRecorder writes;
  ASSERT_TRUE(fx.TapView("01/A"));
  // Talking saves the flag and nothing else. That flag swaps the talk hotspot for the balloon and
  // the use hotspot.
  EXPECT_EQ(writes.Keys(), (std::vector<std::string>{"flag_status"}));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"click"}));
  EXPECT_FALSE(fx.ControlsLocked()) << "talking redraws at once, without animation";
  EXPECT_FALSE(fx.Shown("01/A"));
  EXPECT_TRUE(fx.Shown("01/Balloon"));
  EXPECT_TRUE(fx.Shown("01/B"));

  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/B"));
  // This is checked before any time passes, so the balloon must go at the start of the 0.5 second
  // animation and not at its end.
  EXPECT_FALSE(fx.Shown("01/Balloon")) << "hidden as the use animation starts";
  fx.Seconds(0.6);
  EXPECT_EQ(fx.SpriteOf("01"), "man_happy");
  EXPECT_FALSE(fx.Shown("01/Balloon"));
  EXPECT_FALSE(fx.Shown("01/B"));
}

TEST_F(RoomBehaviourTapsTest, TheSecondUseIsOfferedOnlyAfterTheFirst) {
  // The second use names no before-picture: after the first use the view shows lamp_oil, the first
  // one's after-picture.
  Open(R"({"type": "UseAfterUseManager",
           "useParam1": {"ItemType": "Item003", "BeforeSprite": "lamp", "AfterSprite": "lamp_oil", "UseButton": "./A"},
           "useParam2": {"ItemType": "Item005", "AfterSprite": "lamp_lit", "UseButton": "./B"}})",
       kTwoHotspots);
  fx.Give({ItemTypes::Item003, ItemTypes::Item005});
  fx.Select(ItemTypes::Item005);
  // The result is false because the hidden hotspot cannot be hit. The tap on A just below returns
  // true but changes nothing, as Item005 is not the item A asks for.
  EXPECT_FALSE(fx.TapView("01/B")) << "hidden: the second item cannot go first";
  ASSERT_TRUE(fx.TapView("01/A"));
  EXPECT_FALSE(fx.Data().UsedItem(ItemTypes::Item005));
  EXPECT_TRUE(fx.TakePlayed().empty()) << "the wrong item on the first hotspot does nothing";
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/A"));
  EXPECT_EQ(fx.SpriteOf("01"), "lamp_oil");
  fx.Select(ItemTypes::Item005);
  ASSERT_TRUE(fx.TapView("01/B"));
  EXPECT_EQ(fx.SpriteOf("01"), "lamp_lit");
  // Only "knock" is left because the Select before the second use discarded the sounds of the
  // first.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"knock"}));
}

TEST_F(RoomBehaviourTapsTest, DoorMovesAfterTheUseAndAfterEachOpenTap) {
  Open(
      R"({"type": "DoorAfterUseRoomManager", "openButton": "./A", "destinationRoom": "Game/Screen/Play/Views/02",
           "useParam": {"ItemType": "Item003", "BeforeSprite": "door", "AfterSprite": "door_open", "UseButton": "./B",
                        "AnimeParamList": [{"AnimeSprite": "door_swing", "Duration": 0.5}]}})",
      kTwoHotspots);
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/B"));
  // The tap starts the animation; the move waits for its end, so the view is still 01 here.
  EXPECT_EQ(fx.CurrentView(), "01");
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02") << "the use animation ends with the move";
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"knock"}));

  Move("01");
  EXPECT_EQ(fx.SpriteOf("01"), "door_open");
  // By now the item has been used, and A leads through the door with no further item. The 0.5
  // second swing plays again before the move.
  ASSERT_TRUE(fx.TapView("01/A"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"click"}));
  EXPECT_EQ(fx.SpriteOf("01"), "door_swing") << "the open tap replays the use's frames";
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");
}

TEST_F(RoomBehaviourTapsTest, SecondDoorKindPlaysItsOwnOpeningFrames) {
  Open(
      R"({"type": "DoorAfterUseRoom2Manager", "openButton": "./A", "destinationRoom": "Game/Screen/Play/Views/02",
           "animeOpen": [{"AnimeSprite": "gate_creak", "Sound": "door", "Duration": 0.4}],
           "useParam": {"ItemType": "Item003", "BeforeSprite": "gate", "AfterSprite": "gate_open", "UseButton": "./B",
                        "AnimeParamList": [{"AnimeSprite": "gate_unlock", "Duration": 0.5}]}})",
      kTwoHotspots);
  // No item has been given or used here; the open hotspot alone starts animeOpen. The frame shown
  // is gate_creak, not gate_unlock, which belongs to the use.
  ASSERT_TRUE(fx.TapView("01/A"));
  EXPECT_EQ(fx.SpriteOf("01"), "gate_creak");
  // The hotspot's own sound comes first, followed by the sound of the first opening frame.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"click", "door"}));
  fx.Seconds(0.4 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");
}

TEST_F(RoomBehaviourTapsTest, WrongItemOnADoorNeitherUsesNorMoves) {
  Open(R"({"type": "DoorAfterUseRoomManager", "destinationRoom": "Game/Screen/Play/Views/02",
           "useParam": {"ItemType": "Item003", "UseButton": "./B"}})",
       kTwoHotspots);
  fx.Give({ItemTypes::Item004});
  fx.Select(ItemTypes::Item004);
  ASSERT_TRUE(fx.TapView("01/B"));
  // A full second is allowed to pass so that a move started with a delay would also be caught.
  fx.Seconds(1);
  EXPECT_EQ(fx.CurrentView(), "01");
  EXPECT_TRUE(fx.TakePlayed().empty());
}

TEST_F(RoomBehaviourTapsTest, FlagAfterUseWithTheSamePictureAfterKeepsItsHotspot) {
  // Before and after pictures of the use are both "pot", and the hotspot stays while the chosen
  // picture equals the before-picture. Using the item therefore does not hide B, although the use
  // itself is saved.
  Open(R"({"type": "FlagAfterUseRoomManager",
           "flagParam": {"LogicFlag": "LogicFlag001", "BeforeSprite": "pot", "AfterSprite": "pot_boiling"},
           "useParam": {"ItemType": "Item003", "BeforeSprite": "pot", "AfterSprite": "pot", "UseButton": "./B"}})",
       kTwoHotspots);
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/B"));
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item003));
  EXPECT_TRUE(fx.Shown("01/B")) << "the picture chosen is still the before-picture";
}

// A stands in the view before the use and the Balloon after it. Neither may be visible while
// shelf_placing plays; the after-image appears only when the 0.5 seconds are over.
TEST_F(RoomBehaviourTapsTest, UseItemImagesHideAsTheUseAnimationStarts) {
  Open(R"({"type": "RoomUseItemImageManager", "beforeImage": "./A", "afterImage": "./Balloon",
           "useParam": {"ItemType": "Item003", "BeforeSprite": "shelf", "AfterSprite": "shelf_vase", "UseButton": "./B",
                        "AnimeParamList": [{"AnimeSprite": "shelf_placing", "Duration": 0.5}]}})",
       kTwoHotspots);
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  EXPECT_TRUE(fx.Shown("01/A"));
  ASSERT_TRUE(fx.TapView("01/B"));
  EXPECT_FALSE(fx.Shown("01/A"));
  EXPECT_FALSE(fx.Shown("01/Balloon"));
  fx.Seconds(0.6);
  EXPECT_FALSE(fx.Shown("01/A"));
  EXPECT_TRUE(fx.Shown("01/Balloon"));
}

TEST_F(RoomBehaviourTapsTest, UsedFlagWithoutRemovingShowsTheAfterPictureWhileTheItemIsKept) {
  // With RemoveItem false the item stays in the bar as Belonging, so its status cannot tell that
  // it was used. The after-picture has to follow from LogicFlag004.
  Open(R"({"type": "UseRoomManager",
           "useParam": {"ItemType": "Item003", "BeforeSprite": "box", "AfterSprite": "box_marked", "UseButton": "./B",
                        "RemoveItem": false, "UsedFlag": "LogicFlag004"}})",
       kTwoHotspots);
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/B"));
  EXPECT_EQ(fx.SpriteOf("01"), "box_marked");
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item003), ItemStatus::Belonging);
}

TEST_F(RoomBehaviourTapsTest, UseAfterFlagWithoutRemovingNeverShowsItsAfterPicture) {
  Open(R"({"type": "UseAfterFlagRoomManager",
           "flagParam": {"LogicFlag": "LogicFlag001", "BeforeSprite": "safe_locked"},
           "useParam": {"ItemType": "Item003", "BeforeSprite": "safe", "AfterSprite": "safe_used", "UseButton": "./B",
                        "RemoveItem": false, "UsedFlag": "LogicFlag004"}})",
       kTwoHotspots);
  // The flag is saved directly, not through a tap on the view, so the test enters the view again
  // to have it drawn with the flag set.
  fx.Data().SaveFlagStatus(LogicFlags::LogicFlag001, escape::LogicStatus::Clear);
  Move("01");
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/B"));
  // The use is recorded in LogicFlag004, yet picture and hotspot stay as before. This differs from
  // UseRoomManager in the test above, where the same settings lead to the after-picture.
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag004));
  EXPECT_EQ(fx.SpriteOf("01"), "safe");
  EXPECT_TRUE(fx.Shown("01/B"));
}

}  // namespace
