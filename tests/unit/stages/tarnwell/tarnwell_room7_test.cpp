// Tarnwell room 7: the music room's records and wardrobe, the bells' falling notes, the record
// cabinet's solve.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;
using testing_support::kFrame;
using testing_support::TarnwellFixture;

namespace {

// A slot's flag stores which record lies in it as that record's item number, so the cast keeps the
// number unchanged and only swaps the enum type. SaveFlagStatus can then take an item where it
// expects a status.
LogicStatus Holding(ItemTypes item) { return static_cast<LogicStatus>(static_cast<int>(item)); }

// --- room 07 ------------------------------------------------------------------------------------

const char* kMusicRoom = R"([{"name": "01"}, {"name": "07", "components": [
    {"type": "Tarnwell_07_Manager", "beforeOnSprite": "before_on", "beforeOffSprite": "before_off",
     "afterOnSprite": "after_on", "afterOffSprite": "after_off", "zoomPants": "./Wardrobe",
     "record1Image": "./Slot1", "record2Image": "./Slot2", "record3Image": "./Slot3", "record4Image": "./Slot4",
     "record1Sprites": ["s1_green", "s1_red", "s1_blue", "s1_yellow"],
     "record2Sprites": ["s2_green", "s2_red", "s2_blue", "s2_yellow"],
     "record3Sprites": ["s3_green", "s3_red", "s3_blue", "s3_yellow"],
     "record4Sprites": ["s4_green", "s4_red", "s4_blue", "s4_yellow"]}],
   "children": [{"template": "Sprite", "name": "Slot1"}, {"template": "Sprite", "name": "Slot2"},
                {"template": "Sprite", "name": "Slot3"}, {"template": "Sprite", "name": "Slot4"},
                {"template": "Hotspot", "name": "Wardrobe"}]}])";

// One row of the table: the progress to save before the room is entered, and what the room must
// then show. The slots list may be shorter than four, which leaves the remaining slots empty, but
// shown needs exactly four entries because the test reads indexes 0 to 3.
struct MusicCase {
  const char* name;
  // These become Item027 in the player's hands, LogicFlag027 marked clear and Item009 marked used.
  // They are independent, so a row can also combine them in a way normal play would not reach.
  bool redTaken, solved, keyTaken;
  std::vector<ItemTypes> slots;  // what lies in slots 1 to 4 (None = empty)
  std::string picture;
  std::vector<std::string> shown;  // the pictures of slots 1 to 4, "" where hidden
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// message instead of the raw bytes of the struct.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class TarnwellMusicRoom : public ::testing::TestWithParam<MusicCase> {};

// All progress is written before the move into view 07, so the checks see what the manager shows
// on entry, not how it reacts to a later change.
TEST_P(TarnwellMusicRoom, PictureWardrobeAndSlotsFollowProgress) {
  const MusicCase& c = GetParam();
  TarnwellFixture fx;
  fx.OpenViews(kMusicRoom);
  if (c.redTaken) fx.Give({ItemTypes::Item027});
  if (c.solved) fx.MarkClear(LogicFlags::LogicFlag027);
  if (c.keyTaken) fx.MarkUsed({ItemTypes::Item009});
  const LogicFlags slotFlags[] = {LogicFlags::LogicFlag023, LogicFlags::LogicFlag024,
                                  LogicFlags::LogicFlag025, LogicFlags::LogicFlag026};
  // Entries of None are skipped, which leaves that slot's flag as a fresh game has it. In
  // TwoPlaced only LogicFlag023 and LogicFlag026 are written.
  for (size_t i = 0; i < c.slots.size(); ++i) {
    if (c.slots[i] != ItemTypes::None) fx.Data().SaveFlagStatus(slotFlags[i], Holding(c.slots[i]));
  }
  fx.Move("07");
  EXPECT_EQ(fx.SpriteOf("07"), c.picture);
  // The wardrobe zoom follows the solve alone. In KeyOnly the picture is already after_off while
  // the wardrobe must still be hidden.
  EXPECT_EQ(fx.Shown("07/Wardrobe"), c.solved);
  for (int i = 0; i < 4; ++i) {
    const std::string slot = "07/Slot" + std::to_string(i + 1);
    SCOPED_TRACE(slot);
    const std::string& expected = c.shown[static_cast<size_t>(i)];
    // Visibility is compared for every slot, the picture only for a visible one, since the sprite
    // a hidden slot happens to hold does not matter.
    EXPECT_EQ(fx.Shown(slot), !expected.empty());
    if (!expected.empty()) {
      EXPECT_EQ(fx.SpriteOf(slot), expected);
    }
  }
}

const ItemTypes kNone = ItemTypes::None;

// The slot pictures are listed green, red, blue, yellow for Item026 to Item029. In TwoPlaced,
// Item026 in slot 1 gives s1_green and Item029 in slot 4 gives s4_yellow. The row names become
// part of the test names, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Progress, TarnwellMusicRoom,
    ::testing::Values(MusicCase{"Fresh", false, false, false, {}, "before_on", {"", "", "", ""}},
                      MusicCase{"RedTaken", true, false, false, {}, "before_off", {"", "", "", ""}},
                      // Item026 selects each slot's first picture.
                      MusicCase{"TwoPlaced",
                                true,
                                false,
                                false,
                                {ItemTypes::Item026, kNone, kNone, ItemTypes::Item029},
                                "before_off",
                                {"s1_green", "", "", "s4_yellow"}},
                      MusicCase{"SolvedHidesTheSlots",
                                true,
                                true,
                                false,
                                {ItemTypes::Item027, ItemTypes::Item029, ItemTypes::Item026,
                                 ItemTypes::Item028},
                                "after_on",
                                {"", "", "", ""}},
                      MusicCase{"KeyTaken", true, true, true, {}, "after_off", {"", "", "", ""}},
                      // The key decides the last picture even without the solve's flag.
                      MusicCase{"KeyOnly", false, false, true, {}, "after_off", {"", "", "", ""}}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return info.param.name; });

// --- view 07_01_01, the bells -------------------------------------------------------------------

class TarnwellBells : public ::testing::Test {
 protected:
  // The two animation frames last 1.0 + 7.2 = 8.2 s, a little longer than the notes' 8.007 s. The
  // timing checks below depend on that gap, so a change to either Duration moves them.
  TarnwellBells() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "07_01_01", "components": [
        {"type": "Tarnwell_07_01_01_Manager", "defaultSprite": "bells", "animeButton": "./Cord",
         "musicTone": "./Note", "animeParam": [{"AnimeSprite": "pull", "Duration": 1.0},
                                               {"AnimeSprite": "ring", "Sound": "bell_right", "Duration": 7.2}]}],
       "children": [{"template": "Hotspot", "name": "Cord", "components": [{"type": "EventButton", "clickSound": "input"}]},
                    {"template": "Sprite", "name": "Note"}]}])");
    fx.Move("07_01_01");
  }
  engine::Vec2 NoteAt() { return fx.View("07_01_01/Note")->Rect().position; }
  // Neither the view nor its Image is checked for null, so the scene text must keep a Note child
  // built from the Sprite template.
  float NoteAlpha() { return fx.View("07_01_01/Note")->GetComponent<engine::Image>()->color.a; }
  TarnwellFixture fx;
};

TEST_F(TarnwellBells, TheNoteIsHiddenUntilACordPull) {
  EXPECT_EQ(fx.SpriteOf("07_01_01"), "bells");
  EXPECT_FALSE(fx.Shown("07_01_01/Note"));
  EXPECT_TRUE(fx.Shown("07_01_01/Cord"));
}

// The notes wait 1 s and then take seven turns of a 1 ms jump and a 1 s flight: 1 + 7 x 1.001 =
// 8.007 s. The test samples each flight at its start and its middle, then checks that the
// animation outlasts the last note.
TEST_F(TarnwellBells, SevenNotesFallFromTheBellsInTheTunesOrder) {
  ASSERT_TRUE(fx.TapView("07_01_01/Cord"));
  // Only the cord's click has sounded so far, because bell_right belongs to the second frame,
  // which begins a second later.
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"input"});
  EXPECT_EQ(fx.SpriteOf("07_01_01"), "pull") << "the frames run alongside the notes";
  fx.Seconds(0.9);
  EXPECT_FALSE(fx.Shown("07_01_01/Note")) << "one second before the first note";
  // Each flight starts at its bell's mouth and ends below it, fading out as it falls.
  const engine::Vec2 starts[] = {{214, 72}, {0, 160},  {214, 72}, {-199, 85},
                                 {0, 160},  {214, 72}, {-199, 85}};
  // Entry i is the end of the flight that begins at starts[i], so both arrays must keep the same
  // order and length.
  const engine::Vec2 ends[] = {{332, 252}, {0, 310},   {332, 252}, {-329, 211},
                               {0, 310},   {332, 252}, {-329, 211}};
  // The two extra frames, about 33 ms, put each sample just inside a flight. Each pass below
  // advances 1 s while a note takes 1.001 s, so by the seventh note the sample has slipped 6 ms
  // towards the jump and is still past it.
  fx.Seconds(0.1 + 2 * kFrame);  // 1 s and the jump
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(fx.Shown("07_01_01/Note"));
    EXPECT_NEAR(NoteAt().x, starts[i].x, 12);
    EXPECT_NEAR(NoteAt().y, starts[i].y, 12);
    EXPECT_GT(NoteAlpha(), 0.9f);
    fx.Seconds(0.5);
    // For the first flight the middle is (214 + 332) / 2 = 273. The sample comes about 32 ms after
    // true half time, when the widest flight has moved some 6 or 7 units further, hence the
    // tolerance of 12.
    EXPECT_NEAR(NoteAt().x, (starts[i].x + ends[i].x) / 2, 12) << "sine in-out: halfway at half";
    EXPECT_LT(NoteAlpha(), 0.5f);
    fx.Seconds(0.5);
  }
  // The clock is now near 8.03 s, between the last note's end at 8.007 s and the animation's end
  // at 8.2 s. The further 0.3 s passes that end, which unlocks the controls and restores the
  // default picture.
  EXPECT_FALSE(fx.Shown("07_01_01/Note")) << "hidden at 8.007 s";
  EXPECT_TRUE(fx.ControlsLocked()) << "the bells still ring";
  fx.Seconds(0.3);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("07_01_01"), "bells");
  EXPECT_EQ(fx.Data().GetFlagStatus(LogicFlags::LogicFlag021), LogicStatus::None)
      << "nothing is saved";
}

// A single 2 s frame ends long before the notes do, so the view refreshes while a note is in
// flight. These views replace the ones opened by the fixture.
TEST_F(TarnwellBells, TheRefreshAtTheEndOfShortFramesHidesTheNoteEarly) {
  fx.OpenViews(R"([{"name": "01"}, {"name": "07_01_01", "components": [
      {"type": "Tarnwell_07_01_01_Manager", "defaultSprite": "bells", "animeButton": "./Cord",
       "musicTone": "./Note", "animeParam": [{"AnimeSprite": "pull", "Duration": 2.0}]}],
     "children": [{"template": "Hotspot", "name": "Cord"}, {"template": "Sprite", "name": "Note"}]}])");
  fx.Move("07_01_01");
  ASSERT_TRUE(fx.TapView("07_01_01/Cord"));
  fx.Seconds(1.5);
  EXPECT_TRUE(fx.Shown("07_01_01/Note"));
  // At about 2.017 s the second note would be in the air, so a hidden note here comes from the
  // refresh and not from the end of a flight.
  fx.Seconds(0.5 + kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_FALSE(fx.Shown("07_01_01/Note"));
  // The sequence goes on moving it, hidden, and a replay starts a fresh one.
  ASSERT_TRUE(fx.TapView("07_01_01/Cord"));
  // This is past the one-second wait of the replay, so its first note must be out again.
  fx.Seconds(1.1);
  EXPECT_TRUE(fx.Shown("07_01_01/Note"));
}

// --- view 07_03, the record cabinet -------------------------------------------------------------

TEST(TarnwellRecordCabinet, RecordsByTheirNotesOpenTheWardrobeAndShowInTheRoom) {
  TarnwellFixture fx;
  std::string views = kMusicRoom;
  // Drops the closing bracket of the JSON array so that the cabinet's view can be appended to it.
  // This works only while kMusicRoom ends in exactly that character.
  views.pop_back();
  views += R"(, {"name": "07_03", "components": [
      {"type": "MoveAfterSortRoomManager", "defaultSprite": "cradles", "logicFlag": "LogicFlag027",
       "answers": ["Item027", "Item029", "Item026", "Item028"], "destinationRoom": "Game/Screen/Play/Views/07",
       "animeParam": [{"AnimeSprite": "solved", "Duration": 1.4}],
       "sortParams": [
         {"SortButton": "./C1", "ItemImage": "./R1", "ItemSprites": ["r", "y", "g", "b"], "SortLogicFlag": "LogicFlag023"},
         {"SortButton": "./C2", "ItemImage": "./R2", "ItemSprites": ["r", "y", "g", "b"], "SortLogicFlag": "LogicFlag024"},
         {"SortButton": "./C3", "ItemImage": "./R3", "ItemSprites": ["r", "y", "g", "b"], "SortLogicFlag": "LogicFlag025"},
         {"SortButton": "./C4", "ItemImage": "./R4", "ItemSprites": ["r", "y", "g", "b"], "SortLogicFlag": "LogicFlag026"}]}],
     "children": [{"template": "Sprite", "name": "R1"}, {"template": "Sprite", "name": "R2"},
                  {"template": "Sprite", "name": "R3"}, {"template": "Sprite", "name": "R4"},
                  {"template": "Hotspot", "name": "C1", "rect": {"pos": [-300, 0]}},
                  {"template": "Hotspot", "name": "C2", "rect": {"pos": [-100, 0]}},
                  {"template": "Hotspot", "name": "C3", "rect": {"pos": [100, 0]}},
                  {"template": "Hotspot", "name": "C4", "rect": {"pos": [300, 0]}}]}])";
  // Both views are open together because they share LogicFlag023 to LogicFlag026: the cabinet
  // writes what the room's slots read.
  fx.OpenViews(views);
  fx.Give({ItemTypes::Item026, ItemTypes::Item027, ItemTypes::Item028, ItemTypes::Item029});
  fx.Move("07_03");
  // These are the first three of the four answers in cradle order. Item028 is held back so that
  // the room can be seen with records placed but the puzzle unsolved.
  const std::pair<ItemTypes, const char*> order[] = {{ItemTypes::Item027, "07_03/C1"},
                                                     {ItemTypes::Item029, "07_03/C2"},
                                                     {ItemTypes::Item026, "07_03/C3"}};
  for (const auto& [record, cradle] : order) {
    // A tap on a cradle places the selected item, so the selection has to come first.
    fx.Select(record);
    ASSERT_TRUE(fx.TapView(cradle));
  }
  fx.Move("07");
  EXPECT_EQ(fx.SpriteOf("07/Slot1"), "s1_red");
  EXPECT_EQ(fx.SpriteOf("07/Slot2"), "s2_yellow");
  EXPECT_EQ(fx.SpriteOf("07/Slot3"), "s3_green");
  EXPECT_FALSE(fx.Shown("07/Slot4"));
  EXPECT_FALSE(fx.Shown("07/Wardrobe"));
  fx.Move("07_03");
  fx.Select(ItemTypes::Item028);
  ASSERT_TRUE(fx.TapView("07_03/C4"));
  // The flag is already set at the tap, before the 1.4 s solved frame has played. The move to room
  // 07 comes only when that frame ends.
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag027));
  fx.Seconds(1.4 + kFrame);
  EXPECT_EQ(fx.CurrentView(), "07");
  EXPECT_EQ(fx.SpriteOf("07"), "after_on") << "the key still hangs in the wardrobe";
  EXPECT_TRUE(fx.Shown("07/Wardrobe"));
  // Slot 1 showed s1_red before the solve, so this proves the solve hides a filled slot.
  EXPECT_FALSE(fx.Shown("07/Slot1"));
}

}  // namespace
