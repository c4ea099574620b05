// Item combinations inside the stage item dialogs: hotspots by item, the five operations, and the
// dialog coming back open on the new item after the animation.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/items/item_dialog.h"
#include "game/shell/game_manager.h"
#include "game/stages/ombrey/ombrey_item_dialog.h"
#include "game/stages/tarnwell/tarnwell_item_dialog.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemButton;
using escape::ItemStatus;
using escape::ItemTypes;
using testing_support::kFrame;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// Builds small item dialogs from JSON, zooms an item, taps a hotspot and checks what the
// combination leaves in the bar, the save, the sounds and the dialog. Hotspot makes one button
// whose click calls a dialog method on its parent, and the two JSON strings assemble such buttons
// into the dialogs of two stages. A test opens the dialog first, then fills the bar and zooms an
// item, and only then selects a second one. The hotspot tap changes the inventory at once; an
// animation, if there is one, only delays the moment the dialog takes taps again.
std::string Hotspot(const std::string& name, const std::string& call, int x) {
  return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
         R"(, 150], "size": [90, 90]}, "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "..", "call": ")" +
         call + R"("}]}]})";
}

// The frame lists set the times the tests wait for: cutting runs two frames of 0.4, so 0.8 seconds
// in all, opening the box takes 0.4, and the match has no frames, which covers redrawing at once.
// Changing a list means changing animationSeconds in the matching case.
const std::string kTarnwell =
    R"({"components": [{"type": "TarnwellItemDialog", "itemImage": "./Picture",
    "scissorsButton": "./Scissors", "springButton": "./Spring", "matchButton": "./Match", "ladderButton": "./Ladder",
    "cutAnimeList": [{"AnimeSprite": "cut_1", "Sound": "paper", "Duration": 0.4}, {"AnimeSprite": "cut_2", "Duration": 0.4}],
    "openBoxAnimeList": [{"AnimeSprite": "box_1", "Duration": 0.4}],
    "fireMatchAnimeList": []}],
  "children": [)" +
    Hotspot("Scissors", "TarnwellItemDialog.CutEnvelop", -150) + "," +
    Hotspot("Spring", "TarnwellItemDialog.UseSpring", -50) + "," +
    Hotspot("Match", "TarnwellItemDialog.FireMatch", 50) + "," +
    Hotspot("Ladder", "TarnwellItemDialog.OpenLadder", 150) + "]}";

// This dialog has one hotspot, so looking up Scissors, Spring or Match in it finds nothing.
const std::string kOmbrey =
    R"({"components": [{"type": "OmbreyItemDialog", "itemImage": "./Picture",
    "ladderButton": "./Ladder"}], "children": [)" +
    Hotspot("Ladder", "OmbreyItemDialog.OpenLadder", 150) + "]}";

constexpr const char* kDialog = "Game/Screen/ItemDialog";

class StageItemDialogTest : public ::testing::Test {
 protected:
  // Puts the items into the bar, in order, and zooms the first (the dialog opens on it).
  void Zoom(std::initializer_list<ItemTypes> bar) {
    fx.Give(bar);
    // The first selection marks the slot and the second zooms it. The list must hold at least one
    // item, since its first element is dereferenced.
    fx.Select(*bar.begin());
    fx.Select(*bar.begin());
  }
  bool TapDialog(const std::string& hotspot) {
    return fx.Tap(std::string(kDialog) + "/" + hotspot);
  }
  // Also false while the dialog itself is closed, because the parents count too. The hotspot must
  // exist in the dialog in use, or the lookup gives nothing to dereference.
  bool Shown(const std::string& hotspot) {
    return fx.Find(std::string(kDialog) + "/" + hotspot)->ActiveInHierarchy();
  }
  escape::ItemDialog& Dialog() { return *fx.Find(kDialog)->GetComponent<escape::ItemDialog>(); }
  // The item dialog as it stands when open: shown, the shared controls hidden, the views locked,
  // the bar and the dialog usable.
  void ExpectDialogOpen() {
    auto* game = escape::GameManager::Instance();
    EXPECT_TRUE(fx.Find(kDialog)->ActiveInHierarchy());
    EXPECT_FALSE(game->commonUI->ActiveSelf());
    EXPECT_TRUE(game->itemUI->ActiveSelf());
    EXPECT_TRUE(game->gameCanvasGroup->Locked());
    EXPECT_FALSE(game->itemDialogCanvasGroup->Locked());
  }
  // No slot Zoomed; only `stillSelected` (a selected item the combination did not use) Selected.
  void ExpectSelection(ItemTypes stillSelected) {
    // Empty slots also report None as their item, so without the test for None an expectation of
    // no selection would demand that the empty slots be Selected.
    for (const auto& slot : fx.Items().itemButtons) {
      const bool selected =
          stillSelected != ItemTypes::None && slot->GetItemType() == stillSelected;
      EXPECT_EQ(slot->GetStatus(),
                selected ? ItemButton::ButtonStatus::Selected : ItemButton::ButtonStatus::None);
    }
  }
  RoomFixture fx;
};

// What each shown item offers.
struct Shows {
  ItemTypes item;
  std::string hotspot;  // "" = none of the four
};

class TarnwellHotspots : public StageItemDialogTest, public ::testing::WithParamInterface<Shows> {};

TEST_P(TarnwellHotspots, EachHotspotShowsExactlyWithItsItem) {
  fx.OpenWithItemDialog(kTarnwell);
  Zoom({GetParam().item});
  for (const char* hotspot : {"Scissors", "Spring", "Match", "Ladder"}) {
    EXPECT_EQ(Shown(hotspot), GetParam().hotspot == hotspot) << hotspot;
  }
}

// Item002 and Item031 offer nothing: the first is used by selecting it for the cut, and the second
// is what opening the ladder produces. The names from EnumName label the cases and must be unique,
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Tarnwell, TarnwellHotspots,
    ::testing::Values(Shows{ItemTypes::Item001, "Scissors"}, Shows{ItemTypes::Item011, "Spring"},
                      Shows{ItemTypes::Item018, "Match"}, Shows{ItemTypes::Item014, "Ladder"},
                      Shows{ItemTypes::Item002, ""}, Shows{ItemTypes::Item031, ""}),
    [](const auto& info) { return engine::EnumName(info.param.item); });

// One combination: the zoomed item, what else is in the bar, what is selected, and the result.
struct Combination {
  // Becomes part of the test's name, so gtest accepts only letters, digits and underscores here,
  // and two cases cannot share one.
  std::string name;
  std::string dialog;          // kTarnwell or kOmbrey
  std::vector<ItemTypes> bar;  // the first is zoomed
  ItemTypes selected;          // None: nothing selected
  std::string hotspot;
  // Only the first sound is compared, since an animation frame may add its own: the cut plays
  // sickle, then paper.
  std::string sound;
  std::vector<ItemTypes> removed;
  ItemTypes added;
  int addedSlot;
  double animationSeconds;  // 0: the dialog redraws at once
};

// gtest finds this through argument-dependent lookup and uses it in failure messages, so it has to
// stay in the same namespace as Combination.
void PrintTo(const Combination& c, std::ostream* os) { *os << c.name; }

class Combinations : public StageItemDialogTest,
                     public ::testing::WithParamInterface<Combination> {};

TEST_P(Combinations, RightTapSavesBeforeAnimatingAndEndsWithTheDialogOpenOnTheNewItem) {
  const Combination& c = GetParam();
  fx.OpenWithItemDialog(c.dialog);
  for (ItemTypes item : c.bar) fx.Items().AddItem(item);
  fx.Select(c.bar.front());
  fx.Select(c.bar.front());
  if (c.selected != ItemTypes::None) fx.Select(c.selected);
  // Starts recording once the bar is filled, so the additions above are not counted among the
  // combination's writes.
  SaveRecorder writes;

  // No time is advanced between this tap and the animation check, so everything verified up to
  // there happened within the tap. A game closed during the animation has therefore already saved
  // the result.
  ASSERT_TRUE(TapDialog(c.hotspot));

  std::vector<std::string> keys;
  // Each removal and the one addition write the belt and then the statuses. The cut removes two
  // items, so it yields three pairs, six keys.
  for (size_t i = 0; i < c.removed.size() + 1; ++i) {
    keys.insert(keys.end(), {"item_belonging", "item_status"});
  }
  EXPECT_EQ(writes.Keys(), keys) << "every removal, then the addition, saved at once";
  for (ItemTypes removed : c.removed) {
    EXPECT_EQ(fx.Data().getItemStatus(removed), ItemStatus::Used);
    EXPECT_FALSE(fx.Items().HaveItem(removed));
  }
  EXPECT_EQ(fx.Data().getItemStatus(c.added), ItemStatus::Belonging);
  EXPECT_EQ(fx.Items().getItemIndex(c.added), c.addedSlot);
  EXPECT_EQ(Dialog().ItemType, c.added);
  std::vector<std::string> played = fx.TakePlayed();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front(), c.sound);

  if (c.animationSeconds > 0) {
    EXPECT_TRUE(escape::GameManager::Instance()->itemDialogCanvasGroup->Locked())
        << "neither the dialog nor the views take taps while it animates";
    EXPECT_FALSE(TapDialog("Close"));
    // Two frames of slack past the nominal length, so the check does not depend on the exact frame
    // in which the animation ends.
    fx.Seconds(c.animationSeconds + 2 * kFrame);
  }
  ExpectDialogOpen();
  // The cut removes the selected Item002, so nothing may stay selected. The match leaves the
  // selected Item040 in the bar, so it must still be Selected afterwards.
  const bool selectionUsed =
      std::find(c.removed.begin(), c.removed.end(), c.selected) != c.removed.end();
  ExpectSelection(selectionUsed ? ItemTypes::None : c.selected);
  for (const char* hotspot : {"Scissors", "Spring", "Match", "Ladder"}) {
    // Ombrey's dialog lacks three of the hotspots, and Shown would dereference a null lookup.
    if (fx.Find(std::string(kDialog) + "/" + hotspot)) {
      EXPECT_FALSE(Shown(hotspot)) << hotspot;
    }
  }
}

// The two match cases differ only in whether Item040 is selected, which shows that an unrelated
// selection neither blocks the operation nor is lost. In the spring case both items leave, freeing
// slots 0 and 1, so Item012 lands in slot 0.
INSTANTIATE_TEST_SUITE_P(Operations, Combinations,
                         ::testing::Values(
                             // Item001 in slot 0, another item in slot 1, Item002 in slot 2: the
                             // envelope's slot is the lowest one free after the two removals.
                             Combination{
                                 "CutEnvelop",
                                 kTarnwell,
                                 {ItemTypes::Item001, ItemTypes::Item040, ItemTypes::Item002},
                                 ItemTypes::Item002,
                                 "Scissors",
                                 "sickle",
                                 {ItemTypes::Item001, ItemTypes::Item002},
                                 ItemTypes::Item003,
                                 0,
                                 0.8},
                             Combination{"UseSpring",
                                         kTarnwell,
                                         {ItemTypes::Item011, ItemTypes::Item010},
                                         ItemTypes::Item010,
                                         "Spring",
                                         "switch",
                                         {ItemTypes::Item010, ItemTypes::Item011},
                                         ItemTypes::Item012,
                                         0,
                                         0.4},
                             Combination{"FireMatchWithEmptyFrames",
                                         kTarnwell,
                                         {ItemTypes::Item018, ItemTypes::Item040},
                                         ItemTypes::None,
                                         "Match",
                                         "fire",
                                         {ItemTypes::Item018},
                                         ItemTypes::Item019,
                                         0,
                                         0},
                             Combination{"FireMatchWithAnotherItemSelected",
                                         kTarnwell,
                                         {ItemTypes::Item018, ItemTypes::Item040},
                                         ItemTypes::Item040,
                                         "Match",
                                         "fire",
                                         {ItemTypes::Item018},
                                         ItemTypes::Item019,
                                         0,
                                         0},
                             Combination{"TarnwellOpenLadder",
                                         kTarnwell,
                                         {ItemTypes::Item014},
                                         ItemTypes::None,
                                         "Ladder",
                                         "put",
                                         {ItemTypes::Item014},
                                         ItemTypes::Item031,
                                         0,
                                         0},
                             Combination{"OmbreyOpenLadder",
                                         kOmbrey,
                                         {ItemTypes::Item022},
                                         ItemTypes::None,
                                         "Ladder",
                                         "put",
                                         {ItemTypes::Item022},
                                         ItemTypes::Item023,
                                         0,
                                         0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StageItemDialogTest, CombinationsNeedingASelectionDoNothingWithoutTheRightOne) {
  fx.OpenWithItemDialog(kTarnwell);
  // Item002 and Item010, the right partners, are in the bar the whole time, so merely holding them
  // must not be enough.
  Zoom({ItemTypes::Item001, ItemTypes::Item002, ItemTypes::Item040, ItemTypes::Item011,
        ItemTypes::Item010});
  for (ItemTypes selected : {ItemTypes::None, ItemTypes::Item040, ItemTypes::Item011}) {
    if (selected != ItemTypes::None) fx.Select(selected);
    SaveRecorder writes;
    // The tap itself is accepted, as the hotspot is shown for Item001; the refusal happens inside
    // the operation.
    ASSERT_TRUE(TapDialog("Scissors"));
    EXPECT_TRUE(writes.Writes().empty());
    EXPECT_TRUE(fx.TakePlayed().empty()) << "no sound";
    EXPECT_EQ(Dialog().ItemType, ItemTypes::Item001);
    EXPECT_TRUE(fx.Items().HaveItem(ItemTypes::Item001));
  }
  // UseSpring on the spring with Item001 selected instead of Item010.
  auto& tarnwell = static_cast<escape::TarnwellItemDialog&>(Dialog());
  tarnwell.ItemType = ItemTypes::Item011;
  fx.Select(ItemTypes::Item001);
  SaveRecorder writes;
  tarnwell.UseSpring();
  EXPECT_TRUE(writes.Writes().empty());
  EXPECT_TRUE(fx.TakePlayed().empty());
}

TEST_F(StageItemDialogTest, TheCutPlaysItsFramesOnTheDialogPictureThenShowsTheEnvelope) {
  fx.OpenWithItemDialog(kTarnwell);
  Zoom({ItemTypes::Item001, ItemTypes::Item002});
  fx.Select(ItemTypes::Item002);
  ASSERT_TRUE(TapDialog("Scissors"));
  auto picture = [&] {
    return fx.Find(std::string(kDialog) + "/Picture")->GetComponent<engine::Image>()->sprite.name;
  };
  EXPECT_EQ(picture(), "cut_1");
  // Sickle comes from the operation and paper from the first frame, which starts within the tap.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"sickle", "paper"}));
  fx.Seconds(0.4 + 2 * kFrame);
  EXPECT_EQ(picture(), "cut_2");
  // The slack from the previous wait carries over: 0.4 and 0.4 plus two frames is just past the
  // 0.8 seconds of the whole cut.
  fx.Seconds(0.4);
  EXPECT_EQ(picture(), "item_3") << "the dialog shows Item003's picture";
  ASSERT_TRUE(TapDialog("Close")) << "and can be closed again";
  EXPECT_FALSE(fx.Find(kDialog)->ActiveInHierarchy());
}

TEST_F(StageItemDialogTest, OmbreyLadderShowsOnlyWithItsItem) {
  fx.OpenWithItemDialog(kOmbrey);
  Zoom({ItemTypes::Item014, ItemTypes::Item022});
  EXPECT_FALSE(Shown("Ladder")) << "Tarnwell's ladder item means nothing here";
  // The first selection marks Item022 beside the zoomed Item014, and the second moves the zoom to
  // it, which redraws the hotspots.
  fx.Select(ItemTypes::Item022);
  fx.Select(ItemTypes::Item022);
  EXPECT_TRUE(Shown("Ladder"));
}

}  // namespace
