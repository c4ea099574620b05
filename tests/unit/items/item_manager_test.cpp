// The inventory bar: slots mirrored into the save, the select / zoom / close cycle, the dialog.
#include "game/items/item_manager.h"

#include <gtest/gtest.h>

#include "engine/io/key_value_store.h"
#include "game/items/item_dialog.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::DataManager;
using escape::GameManager;
using escape::ItemButton;
using escape::ItemManager;
using escape::ItemStatus;
using escape::ItemTypes;
using testing_support::SaveRecorder;
using testing_support::StageFixture;
using Status = escape::ItemButton::ButtonStatus;

namespace {

// Checks the inventory bar by tapping its slots in an opened stage and reading back the slot
// statuses, the dialog, the sounds and the save. Items come and go through ItemManager, which
// changes a slot and then writes the belt and the item statuses. Taps take a filled slot from
// unselected to selected to zoomed and back, opening and closing the dialog on the way. The
// fixture has to open the stage and show the game before the managers are used. Item values start
// at 0 for Item001 and an empty slot is saved as -1, while picture names count from 1.
constexpr ItemTypes A = ItemTypes::Item001, B = ItemTypes::Item002, C = ItemTypes::Item003,
                    D = ItemTypes::Item004;

class ItemManagerTest : public ::testing::Test {
 protected:
  // ShowGame builds the bar from the save, and the tests rely on a new stage giving six empty
  // slots.
  ItemManagerTest() {
    fx.OpenStage();
    GameManager::Instance()->ShowGame();
  }
  ItemManager& Items() { return *ItemManager::Instance(); }
  DataManager& Data() { return *DataManager::Instance(); }
  std::string SlotPath(int i) { return "Game/Screen/ItemUI/Slot" + std::to_string(i); }
  ItemButton& Slot(int i) { return *fx.Find(SlotPath(i))->GetComponent<ItemButton>(); }
  bool TapSlot(int i) { return fx.Tap(SlotPath(i)); }
  std::vector<Status> Statuses() {
    std::vector<Status> s;
    for (int i = 0; i < 6; ++i) s.push_back(Slot(i).GetStatus());
    return s;
  }
  bool DialogOpen() { return fx.Find("Game/Screen/ItemDialog")->ActiveSelf(); }
  ItemTypes DialogItem() {
    return fx.Find("Game/Screen/ItemDialog")->GetComponent<escape::ItemDialog>()->ItemType;
  }
  std::string DialogPicture() {
    return fx.Find("Game/Screen/ItemDialog/Picture")->GetComponent<engine::Image>()->sprite.name;
  }
  // Reads the store rather than the bar, so a slot that shows the right item but was not saved is
  // caught. The list must already exist, because the optional is dereferenced.
  std::vector<int32_t> SavedBelonging() {
    return *fx.engine->System<engine::KeyValueStore>()->LoadIntList("item_belonging", "stage_a");
  }
  StageFixture fx;
};

// A, B and C take slots 0, 1 and 2. Removing B leaves the others in place, and D takes slot 1
// rather than slot 3, giving 0, 3, 2 in the save.
TEST_F(ItemManagerTest, ARemovedItemLeavesAHoleThatTheNextItemFills) {
  Items().AddItem(A);
  Items().AddItem(B);
  Items().AddItem(C);
  Items().RemoveItem(B);
  EXPECT_EQ(Slot(1).GetItemType(), ItemTypes::None);
  Items().AddItem(D);

  EXPECT_EQ(Items().getItemIndex(D), 1);
  EXPECT_EQ(SavedBelonging(), (std::vector<int32_t>{0, 3, 2, -1, -1, -1}));
  EXPECT_EQ(Data().getItemStatus(B), ItemStatus::Used);
  for (ItemTypes held : {A, C, D}) EXPECT_EQ(Data().getItemStatus(held), ItemStatus::Belonging);
  EXPECT_EQ(fx.Find(SlotPath(1) + "/Item")->GetComponent<engine::Image>()->sprite.name, "item_4");
}

TEST_F(ItemManagerTest, AddAndRemoveSaveTheBeltThenTheStatusesAndIgnoreWhatDoesNotApply) {
  SaveRecorder recorder;
  Items().AddItem(A);
  EXPECT_EQ(recorder.Keys(), (std::vector<std::string>{"item_belonging", "item_status"}));
  recorder.Clear();
  // A is already held and B never was, so both calls must leave the save alone; a second A would
  // otherwise fill another slot.
  Items().AddItem(A);
  Items().RemoveItem(B);
  EXPECT_TRUE(recorder.Writes().empty());
  EXPECT_EQ(Data().getItemStatus(B), ItemStatus::None) << "not held, so not used up";
  Items().RemoveItem(A);
  EXPECT_EQ(recorder.Keys(), (std::vector<std::string>{"item_belonging", "item_status"}));
}

TEST_F(ItemManagerTest, AFullBarRefusesASeventhItemAndStaysConsistentWithTheSave) {
  // Casting 0 to 5 gives Item001 to Item006, which fill the bar in order, so the saved list equals
  // the slot numbers.
  for (int i = 0; i < 6; ++i) Items().AddItem(static_cast<ItemTypes>(i));
  SaveRecorder recorder;
  Items().AddItem(ItemTypes::Item007);
  EXPECT_TRUE(recorder.Writes().empty());
  EXPECT_FALSE(Items().HaveItem(ItemTypes::Item007));
  EXPECT_EQ(Data().getItemStatus(ItemTypes::Item007), ItemStatus::None);
  EXPECT_EQ(SavedBelonging(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(engine::Log::Contains("the bar is full"));
}

TEST_F(ItemManagerTest, AnEmptySlotShowsNothingAndTakesNoTap) {
  EXPECT_FALSE(TapSlot(0));
  EXPECT_FALSE(fx.Find(SlotPath(0) + "/Item")->GetComponent<engine::Image>()->enabled);
  Items().AddItem(A);
  EXPECT_TRUE(fx.Find(SlotPath(0) + "/Item")->GetComponent<engine::Image>()->enabled);
  EXPECT_TRUE(TapSlot(0));
}

TEST_F(ItemManagerTest, SelectZoomSelectOtherZoomOther) {
  Items().AddItem(A);
  Items().AddItem(B);
  Items().AddItem(C);

  TapSlot(0);
  EXPECT_EQ(Statuses()[0], Status::Selected);
  EXPECT_EQ(Items().GetSelectedItem(), A);
  EXPECT_EQ(Slot(0).buttonImage->sprite.name, "slot_selected");
  EXPECT_FALSE(DialogOpen());

  TapSlot(0);
  EXPECT_EQ(Statuses()[0], Status::Zoomed);
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(DialogItem(), A);
  EXPECT_EQ(DialogPicture(), "item_1");
  EXPECT_EQ(Items().GetSelectedItem(), ItemTypes::None) << "a zoomed slot is not selected";

  // Slot 0 stays zoomed while slot 2 becomes selected. The two states can coexist on different
  // slots, which is what lets a held item be used on the one in the dialog.
  TapSlot(2);
  EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Zoomed, Status::None, Status::Selected,
                                             Status::None, Status::None, Status::None}));
  EXPECT_EQ(DialogItem(), A);
  EXPECT_EQ(Items().GetSelectedItem(), C);

  TapSlot(2);
  EXPECT_EQ(Statuses(), (std::vector<Status>{Status::None, Status::None, Status::Zoomed,
                                             Status::None, Status::None, Status::None}));
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(DialogItem(), C);
  EXPECT_EQ(DialogPicture(), "item_3");

  TapSlot(2);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Statuses(), std::vector<Status>(6, Status::None));
}

// The bar sits beside Play under Screen, not inside it, so locking Play's canvas group stops taps
// on the views but not on the slots.
TEST_F(ItemManagerTest, TheDialogLocksTheViewsAndHidesTheControlsButNotTheBar) {
  Items().AddItem(A);
  Items().AddItem(B);
  TapSlot(0);
  TapSlot(0);
  EXPECT_FALSE(fx.Find("Game/Screen/Play/CommonUI")->ActiveSelf());
  EXPECT_TRUE(fx.Find("Game/Screen/Play")->GetComponent<engine::CanvasGroup>()->Locked());
  EXPECT_FALSE(fx.Tap("Game/Screen/Play/Views/01/Zoom"));
  EXPECT_TRUE(TapSlot(1));
  EXPECT_EQ(Items().GetSelectedItem(), B);
}

TEST_F(ItemManagerTest, ClosingByTheCloseButtonPlaysCancelAndClearsTheSelection) {
  Items().AddItem(A);
  Items().AddItem(B);
  TapSlot(0);
  TapSlot(0);
  TapSlot(1);
  // Drops the sounds of the slot taps above, so only the closing tap is judged.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap("Game/Screen/ItemDialog/Close"));
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"cancel"});
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Statuses(), std::vector<Status>(6, Status::None));
  EXPECT_TRUE(fx.Find("Game/Screen/Play/CommonUI")->ActiveSelf());
  EXPECT_FALSE(fx.Find("Game/Screen/Play")->GetComponent<engine::CanvasGroup>()->Locked());
}

TEST_F(ItemManagerTest, ClosingByTheZoomedSlotPlaysOnlyTheSlotSound) {
  Items().AddItem(A);
  TapSlot(0);
  TapSlot(0);
  fx.Audio().ClearEvents();
  TapSlot(0);
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"item"});
  EXPECT_FALSE(DialogOpen());
}

// The dialog does not follow its slot. Item combinations depend on this: they remove the zoomed
// item and then show the new one in the same dialog.
TEST_F(ItemManagerTest, UsingUpTheZoomedItemEmptiesItsSlotAndLeavesTheDialogOpen) {
  Items().AddItem(A);
  TapSlot(0);
  TapSlot(0);
  Items().RemoveItem(A);
  EXPECT_EQ(Slot(0).GetItemType(), ItemTypes::None);
  EXPECT_EQ(Slot(0).GetStatus(), Status::None);
  EXPECT_TRUE(DialogOpen());
}

TEST_F(ItemManagerTest, ADialogWithNoItemKeepsThePreviousPicture) {
  Items().AddItem(B);
  GameManager::Instance()->ShowItemDialog(B);
  auto* dialog = fx.Find("Game/Screen/ItemDialog")->GetComponent<escape::ItemDialog>();
  // The lookup for None gives a sprite with an empty name, so applying it here would blank the
  // picture.
  dialog->SetItemType(ItemTypes::None);
  EXPECT_EQ(DialogPicture(), "item_2");
}

TEST_F(ItemManagerTest, EnteringTheGameRebuildsTheBarFromTheSaveWithNothingSelected) {
  Items().AddItem(A);
  Items().AddItem(B);
  TapSlot(1);
  Data().SaveBelongingItem(4, C);  // as if the save had been changed behind the bar
  // The rebuild goes by position: C appears in slot 4 although nothing was put into slots 2 and 3.
  // The selection on slot 1 is dropped.
  GameManager::Instance()->ShowGame();
  EXPECT_EQ(Slot(4).GetItemType(), C);
  EXPECT_EQ(Slot(1).GetItemType(), B);
  EXPECT_EQ(Statuses(), std::vector<Status>(6, Status::None));
}

TEST_F(ItemManagerTest, MovingBetweenViewsKeepsTheSelection) {
  Items().AddItem(A);
  TapSlot(0);
  fx.Tap("Game/Screen/Play/CommonUI/Right");
  // Proves that the view really changed; if the tap had missed, the kept selection would say
  // nothing.
  EXPECT_EQ(escape::RoomManager::Instance()->currentRoom->gameObject()->Name(), "02");
  EXPECT_EQ(Items().GetSelectedItem(), A);
}

TEST_F(ItemManagerTest, ItemPicturesAreLookedUpByItemValue) {
  EXPECT_EQ(Items().GetItemImage(ItemTypes::None).name, "");
  EXPECT_EQ(Items().GetItemImage(ItemTypes::Item007).name, "item_7");
  EXPECT_EQ(Items().GetItemImage(ItemTypes::Item050).name, "") << "no entry configured";
}

}  // namespace
