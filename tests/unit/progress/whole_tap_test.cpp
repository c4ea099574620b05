// A tap's changes to the progress reach the stage's save file in one write: after the tap the
// backup is the file as it was before it, whatever the tap saved and in how many calls.
#include <gtest/gtest.h>

#include "engine/io/save_file_format.h"
#include "game/progress/data_manager.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using testing_support::ReadBytes;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// Compares the bytes of the stage's save file and its backup around a save to tell how often the
// file was written. A write moves the previous file to the backup, so a backup equal to the file
// read before the tap means one write; a second would have replaced it. One case cuts an envelope
// in the item dialog, the other calls the model directly.
const std::string kCutDialog =
    R"({"components": [{"type": "TarnwellItemDialog", "itemImage": "./Picture",
    "scissorsButton": "./Scissors", "cutAnimeList": [{"AnimeSprite": "cut_1", "Duration": 0.4}]}],
  "children": [{"name": "Scissors", "rect": {"pos": [-150, 150], "size": [90, 90]},
    "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "..", "call": "TarnwellItemDialog.CutEnvelop"}]}]}]})";

engine::SaveEntries Decoded(const std::string& bytes) {
  engine::DecodedSaveFile file = engine::DecodeSaveFile(bytes);
  EXPECT_EQ(file.status, engine::DecodeStatus::kOk) << file.problem;
  return file.entries;
}

TEST(WholeTap, TheCutIsOneWriteOfTheStageFile) {
  RoomFixture fx;
  fx.OpenWithItemDialog(kCutDialog);
  fx.Give({ItemTypes::Item001, ItemTypes::Item002});
  fx.Select(ItemTypes::Item001);
  fx.Select(ItemTypes::Item001);  // zoomed: the dialog shows the envelope
  fx.Select(ItemTypes::Item002);  // the scissors selected
  const auto main = fx.SaveDir() / "stage_a.json";
  // Read after the items are given and selected, so those earlier saves are already part of it.
  const std::string before = ReadBytes(main);

  SaveRecorder saves;
  ASSERT_TRUE(fx.Tap("Game/Screen/ItemDialog/Scissors"));
  // The recorder counts calls to the store, not writes of the file, so four or more here agree
  // with a single new backup below.
  EXPECT_GE(saves.Writes().size(), 4u) << "the tap saves its lists in several calls";

  EXPECT_EQ(ReadBytes(fx.SaveDir() / "stage_a.json.bak"), before)
      << "one write: the file before the tap became the backup";
  engine::SaveEntries after = Decoded(ReadBytes(main));
  const auto& status = std::get<std::vector<int32_t>>(after.at("item_status"));
  EXPECT_EQ(status[0], static_cast<int32_t>(ItemStatus::Used));
  EXPECT_EQ(status[1], static_cast<int32_t>(ItemStatus::Used));
  EXPECT_EQ(status[2], static_cast<int32_t>(ItemStatus::Belonging));
  const auto& slots = std::get<std::vector<int32_t>>(after.at("item_belonging"));
  // The value 2 is Item003, the same item whose status at index 2 is Belonging.
  EXPECT_NE(std::find(slots.begin(), slots.end(), 2), slots.end()) << "the letter is in the bar";

  // Frames that change nothing write nothing.
  const std::string written = ReadBytes(main);
  // A further write would have moved the current file into the backup, so both files are compared.
  fx.Frames(3);
  EXPECT_EQ(ReadBytes(fx.SaveDir() / "stage_a.json.bak"), before);
  EXPECT_EQ(ReadBytes(main), written);
}

TEST(WholeTap, CallsOutsideAnyStepAreWrittenAtOnce) {
  RoomFixture fx;
  fx.OpenWithItemDialog(kCutDialog);
  fx.Data().SaveFlagStatus(escape::LogicFlags::LogicFlag010, escape::LogicStatus::Clear);
  engine::SaveEntries onDisk = Decoded(ReadBytes(fx.SaveDir() / "stage_a.json"));
  // LogicFlag010 has index 9, and Clear is stored as 1.
  EXPECT_EQ(std::get<std::vector<int32_t>>(onDisk.at("flag_status"))[9], 1);
}

}  // namespace
