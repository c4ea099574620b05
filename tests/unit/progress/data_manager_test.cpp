// The progress model: first start, load, reset, setters, refusals, repairs, two stages.
#include "game/progress/data_manager.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/io/key_value_store.h"
#include "game/progress/save_store.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::DataManager;
using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;
using testing_support::SaveRecorder;
using testing_support::StageFixture;

namespace {

// Runs the progress model through a stage fixture and checks three things against each other: the
// lists in memory, the values read back, and the writes recorded on the way. Opening a stage is
// what loads the lists or creates them, so cases that need a prepared save file plant it through
// Store() before OpenStage(). A SaveRecorder sees the writes made after it is constructed, so the
// place where it is declared decides what a case counts. Restart() followed by OpenStage() makes
// the model read its values back from the file.
class DataManagerTest : public ::testing::Test {
 protected:
  // Looks the instance up on each call, so a case can go on using Data() after a restart or a
  // second OpenStage(). The pointer is dereferenced unchecked, which is why the cases open a stage
  // first.
  DataManager& Data() { return *DataManager::Instance(); }
  engine::KeyValueStore& Store() { return *fx.engine->System<engine::KeyValueStore>(); }
  StageFixture fx;
};

TEST_F(DataManagerTest, FirstStartCreatesEmptyListsAndWritesTheMarkerLast) {
  // Has to exist before OpenStage(), because the first-start writes happen inside that call.
  SaveRecorder recorder;
  fx.OpenStage();

  // The order matters: the marker says that the lists are complete. If the run stops before it is
  // written, the next start finds no marker and creates the lists again.
  EXPECT_EQ(recorder.Keys(), (std::vector<std::string>{"item_belonging", "item_status",
                                                       "flag_status", "is_data_created"}));
  // The second half of a recorded write is the file it went to.
  for (const auto& write : recorder.Writes()) EXPECT_EQ(write.second, "stage_a");
  EXPECT_EQ(Data().filePath, "stage_a");
  EXPECT_EQ(*Data().belongingItems, std::vector<ItemTypes>(6, ItemTypes::None));
  EXPECT_EQ(*Data().itemStatus, std::vector<ItemStatus>(100, ItemStatus::None));
  EXPECT_EQ(*Data().flagStatus, std::vector<LogicStatus>(200, LogicStatus::None));
  // None is stored as -1, so an empty bar is six times -1 in the file.
  EXPECT_EQ(Store().LoadIntList("item_belonging", "stage_a"), std::vector<int32_t>(6, -1));
  // Neither setting is among the four writes above, so both answers come from a missing key, which
  // reads as false.
  EXPECT_FALSE(Data().LoadGameStarted());
  EXPECT_FALSE(Data().LoadSoundSetting());
}

TEST_F(DataManagerTest, RestartRestoresTheListsExactlyAndWritesNothing) {
  fx.OpenStage();
  Data().SaveBelongingItem(2, ItemTypes::Item005);
  Data().SaveItemStatus(ItemTypes::Item005, ItemStatus::Belonging);
  Data().SaveItemStatus(ItemTypes::Item050, ItemStatus::Used);
  Data().SaveFlagStatus(LogicFlags::LogicFlag003, LogicStatus::Clear);
  // These are copies, not references, so they keep the values from before the restart for the
  // comparison below.
  auto belonging = *Data().belongingItems;
  auto items = *Data().itemStatus;
  auto flags = *Data().flagStatus;

  fx.Restart();
  // Starts after the four saves above, so an empty record means that loading itself wrote nothing,
  // not even the marker.
  SaveRecorder recorder;
  fx.OpenStage();

  EXPECT_TRUE(recorder.Writes().empty());
  EXPECT_EQ(*Data().belongingItems, belonging);
  EXPECT_EQ(*Data().itemStatus, items);
  EXPECT_EQ(*Data().flagStatus, flags);
  EXPECT_EQ(Data().GetBelongingItem(2), ItemTypes::Item005);
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag003));
}

TEST_F(DataManagerTest, ResetDataWipesProgressButKeepsTheStartedMarkAndTheSoundSetting) {
  fx.OpenStage();
  Data().SaveGameStarted(true);
  Data().SaveSoundSetting(true);
  Data().SaveBelongingItem(0, ItemTypes::Item001);
  Data().SaveItemStatus(ItemTypes::Item001, ItemStatus::Belonging);
  Data().SaveFlagStatus(LogicFlags::LogicFlag010, LogicStatus::Clear);
  Data().SaveInput(LogicFlags::LogicFlag004);

  SaveRecorder recorder;
  Data().ResetData();

  // The marker is not written again: it is still there from the first start, and the wiped lists
  // keep their full length.
  EXPECT_EQ(recorder.Keys(),
            (std::vector<std::string>{"item_belonging", "item_status", "flag_status"}));
  EXPECT_EQ(Data().GetBelongingItem(0), ItemTypes::None);
  EXPECT_FALSE(Data().GotItem(ItemTypes::Item001));
  EXPECT_FALSE(Data().IsClearFlag(LogicFlags::LogicFlag010));
  EXPECT_TRUE(Data().LoadGameStarted());
  EXPECT_TRUE(Data().LoadSoundSetting());
  // SaveInput turned this answer to false before the reset, so false here means the mark survived.
  EXPECT_FALSE(Data().NeedReset(LogicFlags::LogicFlag004)) << "resetList is not touched";
  // Reading the file again shows that the wiped lists reached the disk and were not just changed
  // in memory.
  fx.Restart();
  fx.OpenStage();
  EXPECT_EQ(*Data().belongingItems, std::vector<ItemTypes>(6, ItemTypes::None));
  EXPECT_TRUE(Data().LoadGameStarted());
}

TEST_F(DataManagerTest, InputWipeMarksLiveInMemoryOnly) {
  fx.OpenStage();
  // Without a mark the answer is true: a puzzle's input needs a wipe until SaveInput is called for
  // its flag.
  EXPECT_TRUE(Data().NeedReset(LogicFlags::LogicFlag001));
  SaveRecorder recorder;
  Data().SaveInput(LogicFlags::LogicFlag001);
  Data().SaveInput(LogicFlags::LogicFlag050);
  EXPECT_FALSE(Data().NeedReset(LogicFlags::LogicFlag001));
  EXPECT_TRUE(Data().NeedReset(LogicFlags::LogicFlag002));
  // Drops the marks of all flags at once, so both flags marked above need a wipe again.
  Data().ResetInput();
  EXPECT_TRUE(Data().NeedReset(LogicFlags::LogicFlag001));
  EXPECT_TRUE(Data().NeedReset(LogicFlags::LogicFlag050));
  EXPECT_TRUE(recorder.Writes().empty());
}

TEST_F(DataManagerTest, ItemStatusesFollowPickUpAndUse) {
  fx.OpenStage();
  EXPECT_FALSE(Data().GotItem(ItemTypes::Item007));
  Data().SaveItemStatus(ItemTypes::Item007, ItemStatus::Belonging);
  EXPECT_TRUE(Data().GotItem(ItemTypes::Item007));
  EXPECT_TRUE(Data().BelongItem(ItemTypes::Item007));
  EXPECT_FALSE(Data().UsedItem(ItemTypes::Item007));
  // Used replaces Belonging in the same cell. GotItem accepts either status, while BelongItem and
  // UsedItem each accept just their own.
  Data().SaveItemStatus(ItemTypes::Item007, ItemStatus::Used);
  EXPECT_TRUE(Data().GotItem(ItemTypes::Item007));
  EXPECT_FALSE(Data().BelongItem(ItemTypes::Item007));
  EXPECT_TRUE(Data().UsedItem(ItemTypes::Item007));
}

TEST_F(DataManagerTest, AFlagCellKeepsAnyIntegerAcrossARestart) {
  fx.OpenStage();
  // 14 has no named status. The cell is stored as a plain 32-bit integer, and loading neither
  // clamps nor replaces it; INT32_MIN tests the lowest end of the range.
  Data().SaveFlagStatus(LogicFlags::LogicFlag020, static_cast<LogicStatus>(14));
  Data().SaveFlagStatus(LogicFlags::LogicFlag021, static_cast<LogicStatus>(INT32_MIN));
  fx.Restart();
  fx.OpenStage();
  EXPECT_EQ(Data().GetFlagStatus(LogicFlags::LogicFlag020), static_cast<LogicStatus>(14));
  EXPECT_EQ(Data().GetFlagStatus(LogicFlags::LogicFlag021), static_cast<LogicStatus>(INT32_MIN));
  // Clear is 1, and IsClearFlag compares with exactly that value, so a nonzero 14 does not count
  // as clear.
  EXPECT_FALSE(Data().IsClearFlag(LogicFlags::LogicFlag020));
}

TEST_F(DataManagerTest, ItemStatusAnswersNoneBeyondTheListButRejectsNegativeItems) {
  fx.OpenStage();
  // MAX is 100, one past the last index of a list of 100 cells. Reading there answers None, and so
  // does 5000.
  EXPECT_EQ(Data().getItemStatus(ItemTypes::MAX), ItemStatus::None);
  EXPECT_EQ(Data().getItemStatus(static_cast<ItemTypes>(5000)), ItemStatus::None);
  // None is -1. The lenient answer covers indices past the end, not those below zero.
  EXPECT_THROW(Data().getItemStatus(ItemTypes::None), std::out_of_range);
  // Flags have no such leniency: 200 is one past the last flag and throws on a read as well.
  EXPECT_THROW(Data().GetFlagStatus(LogicFlags::Max), std::out_of_range);
}

// Every refusal changes nothing and saves nothing.
TEST_F(DataManagerTest, OutOfRangeIndicesAreRejectedWithoutASave) {
  fx.OpenStage();
  struct Case {
    const char* what;
    std::function<void(DataManager&)> call;
  };
  // The cases sit just outside the valid ranges, which are slots 0 to 5, items 0 to 99 and flags 0
  // to 199. Two of them are reads, which must refuse a bad index just as the setters do.
  const std::vector<Case> cases = {
      {"slot -1", [](DataManager& d) { d.SaveBelongingItem(-1, ItemTypes::Item001); }},
      {"slot 6", [](DataManager& d) { d.SaveBelongingItem(6, ItemTypes::Item001); }},
      {"read slot 6", [](DataManager& d) { d.GetBelongingItem(6); }},
      {"item None", [](DataManager& d) { d.SaveItemStatus(ItemTypes::None, ItemStatus::Used); }},
      {"item 100", [](DataManager& d) { d.SaveItemStatus(ItemTypes::MAX, ItemStatus::Used); }},
      {"flag None", [](DataManager& d) { d.SaveFlagStatus(LogicFlags::None, LogicStatus::Clear); }},
      {"flag 200", [](DataManager& d) { d.SaveFlagStatus(LogicFlags::Max, LogicStatus::Clear); }},
      {"input None", [](DataManager& d) { d.SaveInput(LogicFlags::None); }},
      {"input 200", [](DataManager& d) { d.NeedReset(LogicFlags::Max); }},
  };
  auto belonging = *Data().belongingItems;
  auto items = *Data().itemStatus;
  auto flags = *Data().flagStatus;
  auto resets = Data().resetList;
  SaveRecorder recorder;
  for (const Case& c : cases) {
    EXPECT_THROW(c.call(Data()), std::out_of_range) << c.what;
  }
  EXPECT_TRUE(recorder.Writes().empty());
  EXPECT_EQ(*Data().belongingItems, belonging);
  EXPECT_EQ(*Data().itemStatus, items);
  EXPECT_EQ(*Data().flagStatus, flags);
  EXPECT_EQ(Data().resetList, resets);
}

TEST_F(DataManagerTest, TwoStagesKeepSeparateProgressAndSoundSettings) {
  fx.OpenStage(StageFixture::StageScene("stage_a", "Stage A"));
  Data().SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear);
  Data().SaveSoundSetting(true);
  // The scene's first argument names the save file. Sound is stored in that file too, so stage_b
  // starts with it off although stage_a has just turned it on.
  fx.OpenStage(StageFixture::StageScene("stage_b", "Stage B"));
  EXPECT_EQ(Data().filePath, "stage_b");
  EXPECT_FALSE(Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_FALSE(Data().LoadSoundSetting());
  fx.OpenStage(StageFixture::StageScene("stage_a", "Stage A"));
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_TRUE(Data().LoadSoundSetting());
}

// A list of the wrong length under the marker would make in-range taps fail later in play; it
// is brought to its length when loaded instead, and the first save writes the repaired list.
// A file of the right checksum but the wrong shape is damaged: the good backup is loaded, the
// bad file kept aside, and the next save leaves the backup alone.
TEST_F(DataManagerTest, AFileOfTheWrongShapeFallsBackToItsBackup) {
  // Index 2 belongs to LogicFlag003, since the numbered flags count from 0, and the 1 stored there
  // is Clear.
  std::vector<int32_t> flags(200, 0);
  flags[2] = 1;
  Store().SaveBool("is_data_created", true, "stage_a");
  Store().SaveIntList("item_belonging", {3, -1, -1, -1, -1, -1}, "stage_a");
  Store().SaveIntList("item_status", std::vector<int32_t>(100, 0), "stage_a");
  Store().SaveIntList("flag_status", flags, "stage_a");
  // Read while all lists still have the right shape. The next save moves this version of the file
  // to the backup, which is what the load has to fall back to.
  const std::string good = testing_support::ReadBytes(fx.SaveDir() / "stage_a.json");
  Store().SaveIntList("item_status", std::vector<int32_t>(150, 1), "stage_a");  // no schema yet
  engine::Log::Clear();

  fx.OpenStage();

  EXPECT_EQ(Data().itemStatus->size(), 100u);
  // The 3 planted in slot 0 is Item004. This value and the clear flag below come from the backup.
  EXPECT_EQ(Data().GetBelongingItem(0), ItemTypes::Item004);
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag003));
  EXPECT_TRUE(
      engine::Log::Contains("does not match its schema: entry \"item_status\" holds a list "
                            "of 150 numbers where a list of 100 numbers belongs"));
  EXPECT_TRUE(std::filesystem::exists(fx.SaveDir() / "stage_a.json.damaged-1"));

  // A save would normally turn the current file into the backup. After a fallback it must not, or
  // the good copy would be lost.
  Data().SaveFlagStatus(LogicFlags::LogicFlag050, LogicStatus::Clear);
  EXPECT_EQ(testing_support::ReadBytes(fx.SaveDir() / "stage_a.json.bak"), good)
      << "the good backup is never rotated away";
  EXPECT_FALSE(Store().SaveIntList("item_belonging", {1, 2}, "stage_a"))
      << "nor can a save give the file the wrong shape";
}

TEST_F(DataManagerTest, SlotsWithUnknownOrDoubledItemsLoadEmpty) {
  Store().SaveBool("is_data_created", true, "stage_a");
  // 150 is past the last item, the second 3 doubles the first, and -7 is negative without being
  // None: these three slots load empty. The first 3 stays as Item004, -1 is an ordinary empty
  // slot, and 99 is kept because it is in range, even though it has no name.
  Store().SaveIntList("item_belonging", {150, 3, 3, -7, -1, 99}, "stage_a");
  Store().SaveIntList("item_status", std::vector<int32_t>(100, 0), "stage_a");
  Store().SaveIntList("flag_status", std::vector<int32_t>(200, 0), "stage_a");
  engine::Log::Clear();

  fx.OpenStage();

  EXPECT_EQ(*Data().belongingItems,
            (std::vector<ItemTypes>{ItemTypes::None, ItemTypes::Item004, ItemTypes::None,
                                    ItemTypes::None, ItemTypes::None, static_cast<ItemTypes>(99)}));
  // One message for each emptied slot; the -1 is not reported.
  EXPECT_EQ(engine::Log::Count("that slot loads empty"), 3u);
}

// A list missing under the marker stays absent: reads answer None, writes report an error.
TEST_F(DataManagerTest, AListMissingUnderTheMarkerStaysAbsent) {
  // Only the marker and the bar are planted. The marker keeps the load from creating the two other
  // lists.
  Store().SaveBool("is_data_created", true, "stage_a");
  Store().SaveIntList("item_belonging", std::vector<int32_t>(6, -1), "stage_a");
  SaveRecorder recorder;

  fx.OpenStage();

  EXPECT_TRUE(recorder.Writes().empty());
  EXPECT_FALSE(Data().itemStatus.has_value());
  EXPECT_EQ(Data().getItemStatus(ItemTypes::Item001), ItemStatus::None);
  EXPECT_EQ(Data().GetFlagStatus(LogicFlags::LogicFlag001), LogicStatus::None);
  // There is no cell to write to, so even a valid item is refused.
  EXPECT_THROW(Data().SaveItemStatus(ItemTypes::Item001, ItemStatus::Belonging), std::out_of_range);
  EXPECT_THROW(Data().SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear),
               std::out_of_range);
  EXPECT_TRUE(recorder.Writes().empty());
}

TEST_F(DataManagerTest, AnInterruptedFirstRunIsRepeated) {
  // Had this list been loaded, slot 0 would hold Item005 and the doubles after it would be empty.
  // Six empty slots therefore show that the list was created anew.
  Store().SaveIntList("item_belonging", {4, 4, 4, 4, 4, 4}, "stage_a");  // no marker yet
  fx.OpenStage();
  EXPECT_EQ(*Data().belongingItems, std::vector<ItemTypes>(6, ItemTypes::None));
  EXPECT_TRUE(Store().KeyExists("is_data_created", "stage_a"));
}

}  // namespace
