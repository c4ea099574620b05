// A failed save is seen: a notice on the game screen that takes no tap and goes after a while,
// an error in the log; play goes on and the store writes the progress once the disk takes it.
#include "game/shell/save_failure_notice.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text_label.h"
#include "game/localization/text_manager.h"
#include "tests/unit/io/fault_injecting_file_system.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemTypes;
using escape::SaveFailureNotice;
using testing_support::FaultInjectingFileSystem;
using testing_support::kFrame;
using testing_support::RoomFixture;

namespace {

constexpr const char* kNotice = "Game/Screen/SaveNotice";

class SaveFailureNoticeTest : public ::testing::Test {
 protected:
  SaveFailureNoticeTest() {
    // The store over a file system that can be made to fail, before the stage loads.
    auto faults =
        std::make_unique<FaultInjectingFileSystem>(std::make_unique<engine::PosixFileSystem>());
    disk = faults.get();
    fx.engine->AddSystem(std::make_unique<engine::KeyValueStore>(fx.SaveDir(), std::move(faults)));
    escape::TextManager::commonDict = {{SaveFailureNotice::kTextId, "Progress could not be saved"}};
    fx.OpenViews(R"([{"name": "01", "components": [{"type": "GetRoomManager",
        "getParam": {"ItemType": "Item004", "BeforeSprite": "shelf_full", "AfterSprite": "shelf",
                     "GetButton": "./Key"}}],
      "children": [{"template": "Hotspot", "name": "Key", "components": [{"type": "EventButton"}]}]},
      {"name": "02"}])");
    engine::Log::Clear();
  }
  ~SaveFailureNoticeTest() override { escape::TextManager::commonDict.clear(); }

  bool NoticeShown() const { return fx.Find(std::string(kNotice) + "/Panel")->ActiveInHierarchy(); }
  std::optional<std::vector<int32_t>> StatusOnDisk() {
    engine::KeyValueStore restarted(fx.SaveDir());
    return restarted.LoadIntList("item_status", "stage_a");
  }

  RoomFixture fx;
  FaultInjectingFileSystem* disk = nullptr;
};

TEST_F(SaveFailureNoticeTest, AFullDiskShowsTheNoticeAndTheProgressIsWrittenOnceItCan) {
  EXPECT_FALSE(NoticeShown());
  disk->FailEvery("Write", std::errc::no_space_on_device);
  ASSERT_TRUE(fx.TapView("01/Key"));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item004)) << "play goes on with the item";
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(fx.Find(std::string(kNotice) + "/Panel/Label")->GetComponent<engine::TextLabel>()->text,
            "Progress could not be saved");
  EXPECT_TRUE(engine::Log::Contains("could not save \"stage_a\""));
  EXPECT_EQ((*StatusOnDisk())[3], 0) << "nothing reached the disk yet";

  // The notice is no obstacle: the hotspot under it still takes taps, and it goes by itself.
  engine::Vec2 middle{360, 640 - 458};
  engine::HitInfo hit = engine::HitTest(*fx.engine, middle);
  EXPECT_TRUE(!hit.hit || hit.hit->Path().find("SaveNotice") == std::string::npos);
  fx.Seconds(SaveFailureNotice::kShownSeconds + kFrame);
  EXPECT_FALSE(NoticeShown());

  // Space returns; with no further tap the retry writes the item.
  disk->Heal();
  fx.Seconds(9);
  EXPECT_EQ((*StatusOnDisk())[3], static_cast<int32_t>(escape::ItemStatus::Belonging));
  EXPECT_FALSE(NoticeShown()) << "the quiet retries show nothing";
}

TEST_F(SaveFailureNoticeTest, EachFailedChangeShowsItAgain) {
  disk->FailEvery("Rename", std::errc::io_error);
  ASSERT_TRUE(fx.TapView("01/Key"));
  fx.Seconds(SaveFailureNotice::kShownSeconds + kFrame);
  EXPECT_FALSE(NoticeShown());
  fx.Data().SaveFlagStatus(escape::LogicFlags::LogicFlag003, escape::LogicStatus::Clear);
  EXPECT_TRUE(NoticeShown());
}

}  // namespace
