// Hotspots (EventButton, ItemGotButton, ItemUsedButton) and building frame lists.
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/rooms/escape_game_utils.h"
#include "game/rooms/hotspot_buttons.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::EscapeGameUtils;
using escape::EventButton;
using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// Writes "name:button" entries into one list shared by the listeners, so a single comparison
// checks who was called, in what order and with which button. The list is borrowed, so it must
// outlive the listener.
struct Listener {
  Listener(std::vector<std::string>* c, std::string n) : calls(c), name(std::move(n)) {}
  std::vector<std::string>* calls;
  std::string name;
  engine::LifeToken life;
  const engine::LifeToken& Life() const { return life; }
  void Heard(EventButton* button) { calls->push_back(name + ":" + button->gameObject()->Name()); }
};

// The tap reaches OnClicked through the Button in the Hotspot template, while the last part calls
// OnClicked directly. Both routes must notify the listeners in the order they were added.
TEST(EventButtonTest, CallsEveryListenerInSubscriptionOrderWithItselfAndPlaysNothing) {
  RoomFixture fx;
  fx.OpenViews(R"([{"name": "01", "children": [
      {"template": "Hotspot", "name": "Bell", "components": [{"type": "EventButton", "clickSound": "chime"}]}]}])");
  std::vector<std::string> calls;
  Listener a(&calls, "a"), b(&calls, "b");
  auto* bell = fx.View("01/Bell")->GetComponent<EventButton>();
  bell->Clicked.Add(EventButton::ClickHandler::Of<&Listener::Heard>(&a));
  bell->Clicked.Add(EventButton::ClickHandler::Of<&Listener::Heard>(&b));

  ASSERT_TRUE(fx.TapView("01/Bell"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Bell", "b:Bell"}));
  EXPECT_EQ(bell->ClickSound(), "chime");
  EXPECT_TRUE(fx.TakePlayed().empty()) << "the listener plays clickSound, not the hotspot";

  // Remove gets a newly built handler, not the one passed to Add, so handlers have to compare
  // equal by object and method. Only a's entry may go; b must still be called.
  bell->Clicked.Remove(EventButton::ClickHandler::Of<&Listener::Heard>(&a));
  calls.clear();
  bell->OnClicked();
  EXPECT_EQ(calls, (std::vector<std::string>{"b:Bell"}));
}

TEST(EscapeGameUtilsTest, PicturesAloneGiveSilentFramesOfTheDefaultLength) {
  auto list = EscapeGameUtils::CreateAnimeParam({{"a"}, {"b"}, {"c"}});
  ASSERT_EQ(list.size(), 3u);
  // The expected name is built from the index: i = 1 gives 'a' + 1, which is "b". This checks
  // order as well as content.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].AnimeSprite.name, std::string(1, static_cast<char>('a' + i)));
    EXPECT_FLOAT_EQ(list[i].Duration, 0.8f);
    EXPECT_TRUE(list[i].Sound.empty());
  }
  EXPECT_TRUE(EscapeGameUtils::CreateAnimeParam({}).empty());
}

TEST(EscapeGameUtilsTest, DurationsGoWithThePicturesInOrderAndExtrasAreIgnored) {
  // The third duration, 9.0, has no picture to go with, so the list stays at two frames.
  auto list = EscapeGameUtils::CreateAnimeParam({{"a"}, {"b"}}, {0.25f, 1.5f, 9.0f});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list[0].Duration, 0.25f);
  EXPECT_FLOAT_EQ(list[1].Duration, 1.5f);
}

TEST(EscapeGameUtilsTest, FewerDurationsThanPicturesAreRejected) {
  // One duration for two pictures throws; the default of 0.8 is not used to fill the gap. The
  // default applies when no durations are given at all.
  EXPECT_THROW(EscapeGameUtils::CreateAnimeParam({{"a"}, {"b"}}, {0.5f}), std::invalid_argument);
}

class SelfContainedHotspotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hotspots carry their own item and click sound, and view 01 has no room behaviour to
    // react for them. Their centres are 400 apart and they are 100 wide, so a tap can land on only
    // one.
    fx.OpenViews(R"([{"name": "01", "children": [
      {"name": "Coin", "rect": {"pos": [-200, 0], "size": [100, 100]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["ItemGotButton.OnClicked"]},
        {"type": "ItemGotButton", "item": "Item007", "clickSound": "pickup"}]},
      {"name": "Slot", "rect": {"pos": [200, 0], "size": [100, 100]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["ItemUsedButton.OnClicked"]},
        {"type": "ItemUsedButton", "item": "Item007", "usedFlag": "LogicFlag009",
         "clickSound": "put"}]}]}])");
  }
  RoomFixture fx;
};

TEST_F(SelfContainedHotspotTest, PickUpHotspotPlaysAddsThenNotifies) {
  int notified = 0;
  auto* coin = fx.View("01/Coin")->GetComponent<escape::ItemGotButton>();
  struct Counter {
    int* n;
    void Hit() { ++*n; }
  } counter{&notified};
  // The handler refers to a local object, so counter has to stay alive for as long as the coin may
  // be tapped.
  coin->Clicked.Add(escape::ItemGotButton::ClickHandler::Of<&Counter::Hit>(&counter));
  ASSERT_TRUE(fx.TapView("01/Coin"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"pickup"}));
  // The bar starts empty, so the first item picked up takes index 0.
  EXPECT_EQ(fx.Data().GetBelongingItem(0), ItemTypes::Item007);
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(fx.Shown("01/Coin")) << "it redraws nothing";
}

TEST_F(SelfContainedHotspotTest, UseHotspotNeedsItsItemSelected) {
  fx.Give({ItemTypes::Item007, ItemTypes::Item008});
  {
    // The recorder lives in its own block so that it is gone before the second one starts. The
    // taps hit the hotspot and return true, yet nothing is saved, either with no selection or with
    // Item008 selected. Select discards earlier sounds, so the sound check covers the tap made
    // with Item008.
    SaveRecorder writes;
    ASSERT_TRUE(fx.TapView("01/Slot"));
    fx.Select(ItemTypes::Item008);
    ASSERT_TRUE(fx.TapView("01/Slot"));
    EXPECT_TRUE(writes.Writes().empty());
    EXPECT_TRUE(fx.TakePlayed().empty());
  }
  fx.Select(ItemTypes::Item007);
  SaveRecorder writes;
  ASSERT_TRUE(fx.TapView("01/Slot"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"put"}));
  // The order of the keys is part of the check: the item leaves the bar, its status is saved, and
  // the flag comes last. Reordering the saves fails here even if the final state is the same.
  EXPECT_EQ(writes.Keys(),
            (std::vector<std::string>{"item_belonging", "item_status", "flag_status"}));
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item007), ItemStatus::Used);
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag009));
}

}  // namespace
