// The placeholder pick-up and use of the shell's stand-in views.
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/key_value_store.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::DataManager;
using escape::ItemManager;
using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::StageFixture;

namespace {

// This is a plain character pointer, so joining it to a literal needs std::string(kViews) first.
// Joining it to a std::string, as the helpers below do, works directly.
constexpr const char* kViews = "Game/Screen/Play/Views/";

// The test stage with a coin to pick up on view 01 and a lock to open with it on view 02.
std::string PlaceholderStage() {
  nlohmann::json scene = nlohmann::json::parse(StageFixture::StageScene());
  // A std::function is used because the lambda has to call itself for the children. It edits the
  // parsed scene in place and matches objects by name at any depth.
  std::function<void(nlohmann::json&)> patch = [&](nlohmann::json& object) {
    std::string name = object.value("name", "");
    if (name == "01") {
      // The coin is appended, so whatever view 01 already holds is kept. Its Button calls the
      // PlaceholderPickUp on the same object.
      object["children"].push_back(nlohmann::json::parse(R"(
        {"name": "Coin", "rect": {"pos": [200, 0], "size": [100, 100]}, "components": [
          {"type": "Image", "sprite": "coin"},
          {"type": "Button", "onClick": ["PlaceholderPickUp.OnClicked"]},
          {"type": "PlaceholderPickUp", "item": "Item005"}]})"));
    }
    if (name == "02") {
      // The use behaviour sits on the view and finds its hotspot below it as "./Lock". The Lock's
      // Button points back up with the target "..", so the two paths must change together if the
      // Lock is moved.
      object["components"].push_back(nlohmann::json::parse(R"(
        {"type": "PlaceholderUse", "item": "Item005", "flag": "LogicFlag004", "hotspot": "./Lock",
         "beforeSprite": "locked", "afterSprite": "open", "clearsStage": true,
         "animation": [{"AnimeSprite": "opening", "Duration": 0.5}]})"));
      // Unlike on view 01, the children are replaced here, which leaves the Lock as the only child
      // of view 02.
      object["children"] = nlohmann::json::parse(R"([
        {"name": "Lock", "rect": {"size": [200, 200]}, "components": [
          {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "..", "call": "PlaceholderUse.OnClicked"}]}]}])");
    }
    // The walk goes down after patching, so it also visits the objects just added. Neither Coin
    // nor Lock matches a patched name, so nothing is added twice.
    if (object.contains("children")) {
      for (auto& child : object["children"]) patch(child);
    }
  };
  for (auto& root : scene["objects"]) patch(root);
  return scene.dump();
}

class PlaceholderRoomsTest : public ::testing::Test {
 protected:
  PlaceholderRoomsTest() {
    fx.OpenStage(PlaceholderStage());
    escape::GameManager::Instance()->ShowGame();
  }
  std::string Picture(const std::string& view) {
    return fx.Find(kViews + view)->GetComponent<engine::Image>()->sprite.name;
  }
  // Moves straight through the RoomManager, so no navigation button has to be present or tappable.
  void Go(const std::string& view) {
    escape::RoomManager::Instance()->MoveRoom(fx.Find(kViews + view)->GetComponent<escape::Room>());
  }
  StageFixture fx;
};

TEST_F(PlaceholderRoomsTest, APickedUpItemLeavesItsViewForGood) {
  ASSERT_TRUE(fx.Tap(std::string(kViews) + "01/Coin"));
  EXPECT_EQ(ItemManager::Instance()->getItemIndex(ItemTypes::Item005), 0);
  // The second tap finds nothing to hit, because the coin was hidden as soon as it was taken.
  EXPECT_FALSE(fx.Tap(std::string(kViews) + "01/Coin"));
  Go("02");
  Go("01");
  EXPECT_FALSE(fx.Find(std::string(kViews) + "01/Coin")->GetComponent<engine::Image>()->enabled);
  // Restarting and opening the same scene again builds a new coin, so only the saved progress can
  // keep it hidden.
  fx.Restart();
  fx.OpenStage(PlaceholderStage());
  escape::GameManager::Instance()->ShowGame();
  EXPECT_FALSE(fx.Tap(std::string(kViews) + "01/Coin")) << "progress decides, not the session";
}

TEST_F(PlaceholderRoomsTest, AUseWithoutTheItemSelectedDoesNothing) {
  fx.Tap(std::string(kViews) + "01/Coin");
  Go("02");
  EXPECT_EQ(Picture("02"), "locked");
  // The tap does hit the lock and returns true; what is missing is the selection, since the coin
  // is in the bar but its slot was never tapped.
  ASSERT_TRUE(fx.Tap(std::string(kViews) + "02/Lock"));
  EXPECT_FALSE(DataManager::Instance()->IsClearFlag(LogicFlags::LogicFlag004));
  EXPECT_TRUE(ItemManager::Instance()->HaveItem(ItemTypes::Item005));
}

TEST_F(PlaceholderRoomsTest, TheRightItemOpensAnimatesAndClearsTheStage) {
  fx.Tap(std::string(kViews) + "01/Coin");
  Go("02");
  // Slot0 holds the coin because it is the first item picked up. This tap selects it for the lock.
  fx.Tap("Game/Screen/ItemUI/Slot0");
  ASSERT_TRUE(fx.Tap(std::string(kViews) + "02/Lock"));

  // The item, its status and the flag have all changed before the animation has run, so only the
  // picture and the clear dialog wait for its end.
  EXPECT_FALSE(ItemManager::Instance()->HaveItem(ItemTypes::Item005));
  EXPECT_TRUE(DataManager::Instance()->UsedItem(ItemTypes::Item005));
  EXPECT_TRUE(DataManager::Instance()->IsClearFlag(LogicFlags::LogicFlag004));
  EXPECT_EQ(Picture("02"), "opening");
  EXPECT_FALSE(fx.Find("Game/Screen/ItemUI")->ActiveSelf()) << "locked while it opens";
  // The opening frame lasts 0.5 seconds, so 0.6 is just past its end.
  fx.Seconds(0.6);
  EXPECT_EQ(Picture("02"), "open");
  EXPECT_FALSE(fx.Find(std::string(kViews) + "02/Lock")->ActiveSelf());
  EXPECT_TRUE(fx.Find("Game/Screen/ClearDialog")->ActiveSelf());
  EXPECT_EQ(fx.engine->System<engine::KeyValueStore>()->LoadBool("Stage A", "Collection"), true);
}

}  // namespace
