// The room behaviour base: pick-up and use through hotspots, write order, animation and locks.
#include "game/rooms/base_room_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/progress/save_store.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/pick_up_behaviours.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/use_behaviours.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// View 01 holds a door opened with Item003; view 02 a key (Item004) to pick up.
std::string DoorAndKey(const std::string& useParamExtra = "") {
  // The extra text is placed in the middle of useParam, between two fields, so it must end with a
  // comma. The door animation has three frames of 0.8 seconds, 2.4 in all, which is why tests that
  // step 3 seconds see its end.
  return R"([
    {"name": "01", "components": [
      {"type": "Room", "rightRoom": "Game/Screen/Play/Views/02"},
      {"type": "UseRoomManager", "useParam": {"ItemType": "Item003", "BeforeSprite": "door_shut",
        "AfterSprite": "door_open", "UseButton": "./Lock",)" +
         useParamExtra + R"(
        "AnimeParamList": [{"AnimeSprite": "door_a", "Sound": "creak", "Duration": 0.8},
                           {"AnimeSprite": "door_b", "Duration": 0.8},
                           {"AnimeSprite": "door_c", "Duration": 0.8}]}}],
     "children": [{"template": "Hotspot", "name": "Lock",
                   "components": [{"type": "EventButton", "clickSound": "unlock"}]}]},
    {"name": "02", "components": [
      {"type": "Room", "leftRoom": "Game/Screen/Play/Views/01"},
      {"type": "GetRoomManager", "getParam": {"ItemType": "Item004", "BeforeSprite": "key_here",
        "AfterSprite": "key_gone", "GetButton": "./Key"}}],
     "children": [{"template": "Hotspot", "name": "Key",
                   "components": [{"type": "EventButton", "clickSound": "pickup"}]}]}
  ])";
}

class BaseRoomManagerTest : public ::testing::Test {
 protected:
  // Also works for the view that is already open, which then enters again; one test relies on
  // this.
  void Move(const std::string& view) {
    escape::RoomManager::Instance()->MoveRoom(fx.View(view)->GetComponent<escape::Room>());
  }
  RoomFixture fx;
};

// The writes of the store and the sounds played, interleaved in the order they happened.
class Journal {
 public:
  // Before a write is noted, the sounds played up to then are collected, so they land ahead of it
  // in the list. This is how two separate sources end up in one order.
  explicit Journal(RoomFixture& fx) : fx_(fx) {
    escape::SaveStore::SetWriteObserver([this](const std::string& key, const std::string&) {
      TakeSounds();
      lines_.push_back("save " + key);
    });
  }
  // The observer holds a pointer to this object, so it has to be removed before the object goes
  // away.
  ~Journal() { escape::SaveStore::SetWriteObserver({}); }
  // Collects the sounds played after the last write, which no later write would pick up.
  std::vector<std::string> Lines() {
    TakeSounds();
    return lines_;
  }

 private:
  void TakeSounds() {
    // Taking the sounds also empties the fixture's list, so a test that uses a Journal should not
    // call TakePlayed itself in between: those sounds would be missing from the lines.
    for (const std::string& s : fx_.TakePlayed()) lines_.push_back("sound " + s);
  }
  RoomFixture& fx_;
  std::vector<std::string> lines_;
};

TEST_F(BaseRoomManagerTest, SuccessfulUseWritesInTheOrderOfItsSteps) {
  fx.OpenViews(DoorAndKey(R"("UsedFlag": "LogicFlag005", "ItemGotAfterUsed": "Item009",)"));
  fx.Give({ItemTypes::Item001, ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  // Created after the items were given and selected, so the saves of the setup do not appear among
  // the lines.
  Journal journal(fx);

  ASSERT_TRUE(fx.TapView("01/Lock"));

  EXPECT_EQ(journal.Lines(),
            (std::vector<std::string>{"save item_belonging", "save item_status",  // Item003 used up
                                      "save flag_status",                         // UsedFlag
                                      "sound unlock",                             // the hotspot
                                      "save item_belonging", "save item_status",  // Item009 given
                                      "sound creak"}));                           // first frame
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item003), ItemStatus::Used);
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag005));
  // The given item takes the first free slot: the one just emptied.
  EXPECT_EQ(fx.Items().getItemIndex(ItemTypes::Item009), 1);
}

TEST_F(BaseRoomManagerTest, WrongOrNoItemSelectedDoesNothingAtAll) {
  fx.OpenViews(DoorAndKey());
  fx.Give({ItemTypes::Item001, ItemTypes::Item003});
  // The first round has nothing selected and the second has Item001, which is carried but does not
  // fit the lock.
  for (bool selectWrong : {false, true}) {
    if (selectWrong) fx.Select(ItemTypes::Item001);
    SaveRecorder writes;
    ASSERT_TRUE(fx.TapView("01/Lock")) << "the hotspot takes the tap";
    // Longer than the whole door animation, so one started by mistake would have left its sound
    // and picture behind.
    fx.Seconds(3);
    EXPECT_TRUE(writes.Writes().empty());
    EXPECT_TRUE(fx.TakePlayed().empty());
    EXPECT_EQ(fx.SpriteOf("01"), "door_shut");
    EXPECT_FALSE(fx.ControlsLocked());
    EXPECT_TRUE(fx.Items().HaveItem(ItemTypes::Item003));
  }
}

TEST_F(BaseRoomManagerTest, AnimationLocksTheControlsForExactlyItsLengthThenRedraws) {
  fx.OpenViews(DoorAndKey());
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/Lock"));

  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("01"), "door_a");
  fx.Seconds(0.8 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("01"), "door_b");
  // The total is now 2.4 seconds minus two frames, just before the end. The next step of four
  // frames brings it to two frames past the end, so the unlocking is pinned between these two
  // points.
  fx.Seconds(2.4 - 0.8 - 4 * kFrame);
  EXPECT_TRUE(fx.ControlsLocked()) << "still inside the third frame";
  EXPECT_EQ(fx.SpriteOf("01"), "door_c");
  fx.Seconds(4 * kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("01"), "door_open") << "OnAnimeEnd redrew from progress";
  EXPECT_FALSE(fx.Shown("01/Lock"));
}

TEST_F(BaseRoomManagerTest, EmptyAnimationRedrawsBeforeTheTapReturns) {
  fx.OpenViews(R"([{"name": "01", "components": [
      {"type": "GetRoomManager", "getParam": {"ItemType": "Item004", "BeforeSprite": "here",
        "AfterSprite": "gone", "GetButton": "./Key"}}],
     "children": [{"template": "Hotspot", "name": "Key"}]}])");
  // With no animation frames the redraw is part of the tap, so everything below is checked without
  // stepping time.
  ASSERT_TRUE(fx.TapView("01/Key"));
  EXPECT_EQ(fx.SpriteOf("01"), "gone");
  EXPECT_FALSE(fx.Shown("01/Key"));
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_TRUE(fx.TakePlayed().empty()) << "an empty clickSound is silent";
}

TEST_F(BaseRoomManagerTest, UseWithoutRemovingKeepsTheItemAndCountsByTheFlag) {
  // The item is never marked as used here, so the flag is the only thing that can tell the view
  // that the door was opened.
  fx.OpenViews(DoorAndKey(R"("RemoveItem": false, "UsedFlag": "LogicFlag002",)"));
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/Lock"));
  fx.Seconds(3);
  EXPECT_TRUE(fx.Items().HaveItem(ItemTypes::Item003));
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item003), ItemStatus::Belonging);
  EXPECT_EQ(fx.SpriteOf("01"), "door_open");
  EXPECT_FALSE(fx.Shown("01/Lock"));
}

TEST_F(BaseRoomManagerTest, UseWithoutRemovingOrFlagKeepsOfferingTheUse) {
  fx.OpenViews(DoorAndKey(R"("RemoveItem": false,)"));
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/Lock"));
  fx.Seconds(3);
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"unlock", "creak"}));
  // The use went through with its sounds and its animation, but neither the item's status nor a
  // flag records it, so the redraw at the end shows the closed door again.
  EXPECT_EQ(fx.SpriteOf("01"), "door_shut") << "status never becomes Used";
  EXPECT_TRUE(fx.Shown("01/Lock"));
  auto* use = fx.View("01")->GetComponent<escape::UseRoomManager>();
  EXPECT_FALSE(use->WasItemUsed(use->useParam));
}

TEST_F(BaseRoomManagerTest, PickingUpACarriedItemAgainPlaysButSavesNothing) {
  fx.OpenViews(DoorAndKey());
  Move("02");
  auto* get = fx.View("02")->GetComponent<escape::GetRoomManager>();
  // Given while the view is already open, so the view was last drawn with the key still on offer.
  fx.Give({ItemTypes::Item004});
  SaveRecorder writes;
  // Called directly with the view's own parameters, so the handler runs whether or not the hotspot
  // would take a tap.
  get->ClickGetButton(get->getParam, fx.View("02/Key")->GetComponent<escape::EventButton>());
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"pickup"}));
  EXPECT_TRUE(writes.Writes().empty());
  // The view was still drawn again from progress, which already counted the item as carried.
  EXPECT_EQ(fx.SpriteOf("02"), "key_gone");
}

TEST_F(BaseRoomManagerTest, PickUpIsSavedAndStaysAfterReenteringTheView) {
  fx.OpenViews(DoorAndKey());
  Move("02");
  EXPECT_EQ(fx.SpriteOf("02"), "key_here");
  ASSERT_TRUE(fx.TapView("02/Key"));
  EXPECT_EQ(fx.Data().GetBelongingItem(0), ItemTypes::Item004);
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"pickup"}));
  // Leaving and coming back makes the view draw itself anew, so the picture comes from the saved
  // status and not from what the tap left on screen.
  Move("01");
  Move("02");
  EXPECT_EQ(fx.SpriteOf("02"), "key_gone");
  EXPECT_FALSE(fx.Shown("02/Key"));
}

TEST_F(BaseRoomManagerTest, HotspotsReachOnlyTheBehaviourOfTheActiveView) {
  fx.OpenViews(DoorAndKey());
  auto* key = fx.View("02/Key")->GetComponent<escape::EventButton>();
  auto* lock = fx.View("01/Lock")->GetComponent<escape::EventButton>();
  // Handlers are attached only while their view is active, so the hidden key has no listener and
  // the visible lock has one.
  EXPECT_EQ(key->Clicked.Count(), 0u);
  EXPECT_EQ(lock->Clicked.Count(), 1u);

  key->OnClicked();  // as if the hidden view's hotspot were tapped
  EXPECT_FALSE(fx.Items().HaveItem(ItemTypes::Item004));
  EXPECT_TRUE(fx.TakePlayed().empty());

  Move("02");
  // Removal has to match a handler that was built separately when subscribing, so two handlers for
  // the same target must compare equal.
  EXPECT_EQ(lock->Clicked.Count(), 0u) << "removed by the handler built in OnDisable";
  EXPECT_EQ(key->Clicked.Count(), 1u);
  // Moves to the view that is already open. The subscription must be replaced, not added to, or
  // one tap would pick up twice.
  Move("02");
  EXPECT_EQ(key->Clicked.Count(), 1u) << "re-entering does not subscribe twice";
}

TEST_F(BaseRoomManagerTest, FullBarRefusesAPickUpAndTheItemStaysInTheView) {
  fx.OpenViews(DoorAndKey());
  Move("02");
  // Six items, so every slot of the bar is taken before the tap.
  fx.Give({ItemTypes::Item010, ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013,
           ItemTypes::Item014, ItemTypes::Item015});
  engine::Log::Clear();
  SaveRecorder writes;
  // The hotspot accepts the tap, but the pick-up is refused before anything is saved, played or
  // redrawn, so the key can be taken later once a slot is free.
  ASSERT_TRUE(fx.TapView("02/Key"));
  EXPECT_TRUE(writes.Writes().empty());
  EXPECT_TRUE(fx.TakePlayed().empty());
  EXPECT_EQ(fx.SpriteOf("02"), "key_here");
  EXPECT_TRUE(fx.Shown("02/Key"));
  EXPECT_TRUE(engine::Log::Contains("inventory full, Item004 stays in the view"));
}

TEST_F(BaseRoomManagerTest, FullBarRefusesAUseWhoseGivenItemWouldFindNoSlot) {
  // Because the used item is kept, the use frees no slot, and a bar of six has no place for
  // Item020.
  fx.OpenViews(DoorAndKey(R"("RemoveItem": false, "UsedFlag": "LogicFlag002",
                             "ItemGotAfterUsed": "Item020",)"));
  fx.Give({ItemTypes::Item003, ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013,
           ItemTypes::Item014, ItemTypes::Item015});
  fx.Select(ItemTypes::Item003);
  engine::Log::Clear();
  SaveRecorder writes;
  ASSERT_TRUE(fx.TapView("01/Lock"));
  // The room for the given item is checked before the first step of the use. If it were checked
  // later, the flag could already be saved and the item lost for good.
  EXPECT_TRUE(writes.Writes().empty());
  EXPECT_TRUE(fx.TakePlayed().empty());
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag002)) << "the use stays on offer";
  EXPECT_TRUE(engine::Log::Contains("no room for Item020"));
}

TEST_F(BaseRoomManagerTest, FullBarStillTakesAUseThatFreesASlotForTheGivenItem) {
  fx.OpenViews(DoorAndKey(R"("ItemGotAfterUsed": "Item020",)"));
  // Item003 goes into slot 0 of a full bar. It is removed by this use, so its slot is free by the
  // time Item020 is given, and Item020 ends up there.
  fx.Give({ItemTypes::Item003, ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013,
           ItemTypes::Item014, ItemTypes::Item015});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/Lock"));
  EXPECT_EQ(fx.Data().GetBelongingItem(0), ItemTypes::Item020);
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item003), ItemStatus::Used);
}

TEST_F(BaseRoomManagerTest, LeavingDuringAnAnimationEndsItWithoutItsEndStep) {
  fx.OpenViews(DoorAndKey());
  fx.Give({ItemTypes::Item003});
  fx.Select(ItemTypes::Item003);
  ASSERT_TRUE(fx.TapView("01/Lock"));
  // Leaves during the first frame. The use itself was saved at the tap, before the animation
  // began, so only the rest of the animation is lost.
  fx.LeaveGame();
  fx.Seconds(3);
  EXPECT_EQ(fx.SpriteOf("01"), "door_a") << "no redraw after the view went inactive";
  fx.EnterGame();
  EXPECT_FALSE(fx.ControlsLocked()) << "showing the game unlocks the controls again";
  // The end step never ran, so this picture comes from the view being drawn from progress as the
  // game is shown again.
  EXPECT_EQ(fx.SpriteOf("01"), "door_open");
}

}  // namespace
