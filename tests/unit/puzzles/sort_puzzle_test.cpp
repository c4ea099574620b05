// The sort puzzle: putting items on plates, taking them back, swapping, solving, and restarts.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/puzzles/sort_behaviours.h"
#include "game/rooms/room_manager.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;
using testing_support::kFrame;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// Stands for an empty plate, an empty bar slot and "nothing selected" in the tables below.
constexpr ItemTypes N = ItemTypes::None;
constexpr ItemTypes A = ItemTypes::Item005;  // belongs on plate 0
constexpr ItemTypes B = ItemTypes::Item006;  // plate 1
constexpr ItemTypes C = ItemTypes::Item007;  // plate 2
constexpr ItemTypes X = ItemTypes::Item009;  // not an answer
// Indexed by plate number and in step with SortParams, which builds the same names from i + 1:
// plate 0 uses LogicFlag041. LogicFlag040 is kept apart as the flag of the solved puzzle.
constexpr LogicFlags kPlates[] = {LogicFlags::LogicFlag041, LogicFlags::LogicFlag042,
                                  LogicFlags::LogicFlag043};

// Counts the solve hook, as a stage script overriding it would see it.
class CountingSortRoomManager : public escape::SortRoomManager {
 public:
  // The view text names its components by this string, so the type must also be registered before
  // a view using it is opened.
  static constexpr std::string_view kTypeName = "CountingSortRoomManager";
  int corrected = 0;
  // Does not call the base version; it only counts, so a test can tell one call from none or two.
  void Correct() override { ++corrected; }
};

// Each plate is a pair at the same position, a hotspot that takes the tap and a sprite that shows
// the item, at x = -200, 0 and 200. They are separate objects, so either can be hidden without the
// other.
std::string Plates() {
  std::string plates;
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    plates += std::string(i ? "," : "") + R"({"template": "Hotspot", "name": "Plate)" + n +
              R"(", "rect": {"pos": [)" + std::to_string(-200 + 200 * i) + R"(, 0]},
        "components": [{"type": "EventButton", "clickSound": "put"}]},
      {"template": "Sprite", "name": "Item)" +
              n + R"(", "rect": {"pos": [)" + std::to_string(-200 + 200 * i) +
              R"(, 0], "size": [60, 60]}})";
  }
  return plates;
}

std::string SortParams() {
  std::string params;
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    // The pictures follow the order of "answers", so the suffixes _a, _b and _c match Item005,
    // Item006 and Item007. Item006 lying on plate 2, for example, shows "p2_b".
    params += std::string(i ? "," : "") + R"({"SortButton": "./Plate)" + n +
              R"(", "ItemImage": "./Item)" + n + R"(", "ItemSprites": ["p)" + n + "_a\", \"p" + n +
              "_b\", \"p" + n + R"(_c"],
        "SortLogicFlag": "LogicFlag04)" +
              std::to_string(i + 1) + "\"}";
  }
  return params;
}

// The type is a parameter so that the plain sort puzzle and its variants run on the same view. The
// extra text follows the last field of that component and must begin with a comma. The "Get"
// hotspot is in every such view, though only the pick-up variant refers to it.
std::string SortView(const std::string& type, const std::string& extra = "") {
  return R"([{"name": "01", "components": [
      {"type": "Room", "rightRoom": "Game/Screen/Play/Views/02"},
      {"type": ")" +
         type + R"(", "defaultSprite": "table", "logicFlag": "LogicFlag040",
       "answers": ["Item005", "Item006", "Item007"], "sortParams": [)" +
         SortParams() + R"(],
       "animeParam": [{"AnimeSprite": "table_glow", "Duration": 0.5}])" +
         extra + R"(}],
     "children": [)" +
         Plates() + R"(, {"template": "Hotspot", "name": "Get", "rect": {"pos": [0, 250]}}]},
    {"name": "02", "components": [{"type": "Room", "leftRoom": "Game/Screen/Play/Views/01"}]}])";
}

class SortPuzzleTest : public ::testing::Test {
 protected:
  // The fixture member is already built when this body runs, and no view has been opened yet, so
  // the counting type is known in time.
  SortPuzzleTest() { fx.registry.Add<CountingSortRoomManager>(); }
  void Open(const std::string& type = "CountingSortRoomManager", const std::string& extra = "") {
    fx.OpenViews(SortView(type, extra));
  }
  void Lay(int plate, ItemTypes item) {
    // A plate's flag does not hold an ordinary status but the number of the item lying on it. This
    // writes progress only: the bar is left alone and the view is not drawn again, so tests call
    // Redraw after laying items.
    fx.Data().SaveFlagStatus(kPlates[plate], static_cast<LogicStatus>(static_cast<int32_t>(item)));
  }
  ItemTypes On(int plate) {
    int32_t v = static_cast<int32_t>(fx.Data().GetFlagStatus(kPlates[plate]));
    // Zero is the value of an empty plate and is mapped to None by hand, so the helper does not
    // rely on None having the number 0.
    return v == 0 ? N : static_cast<ItemTypes>(v);
  }
  std::vector<ItemTypes> Bar() {
    std::vector<ItemTypes> bar;
    // Reads all six slots, empty ones included, because the tests check which slot an item is in
    // and not only that it is carried.
    for (int i = 0; i < 6; ++i) bar.push_back(fx.Data().GetBelongingItem(i));
    return bar;
  }
  void Redraw() {
    // Moving to the view that is already open enters it again, which makes it draw itself from the
    // saved progress.
    escape::RoomManager::Instance()->MoveRoom(fx.View("01")->GetComponent<escape::Room>());
  }
  RoomFixture fx;
};

// One plate tap: the plates and bar before, the selection, and what must follow.
struct PlateTap {
  // Also used as the suffix of the generated test's name, so it must be unique and hold only
  // characters that gtest accepts there.
  std::string name;
  std::vector<ItemTypes> platesBefore;  // three entries
  std::vector<ItemTypes> barBefore;     // given in this order, filling slots from 0
  ItemTypes selected;
  int plate;
  std::vector<ItemTypes> platesAfter;
  std::vector<ItemTypes> barAfter;  // six slots
  // An empty list has a second meaning: the tap must not have written anything to the store
  // either.
  std::vector<std::string> sounds;
};

// Found by gtest through overload lookup, so a failing case is reported by its name instead of as
// raw bytes.
void PrintTo(const PlateTap& t, std::ostream* os) { *os << t.name; }

class PlateTaps : public SortPuzzleTest, public ::testing::WithParamInterface<PlateTap> {};

TEST_P(PlateTaps, ATapTakesTheItemBackFirstThenPutsTheSelectedAnswerDown) {
  const PlateTap& t = GetParam();
  Open();
  for (int i = 0; i < 3; ++i) {
    // Empty plates are skipped, so their flags stay unwritten as in a new game instead of being
    // saved as None.
    if (t.platesBefore[i] != N) Lay(i, t.platesBefore[i]);
  }
  for (ItemTypes item : t.barBefore) fx.Items().AddItem(item);
  Redraw();
  if (t.selected != N) fx.Select(t.selected);
  // Starts only after the plates, the bar and the selection are set up, so it records what the tap
  // itself writes.
  SaveRecorder writes;

  ASSERT_TRUE(fx.TapView("01/Plate" + std::to_string(t.plate)));

  for (int i = 0; i < 3; ++i) EXPECT_EQ(On(i), t.platesAfter[i]) << "plate " << i;
  EXPECT_EQ(Bar(), t.barAfter);
  EXPECT_EQ(fx.TakePlayed(), t.sounds);
  if (t.sounds.empty()) {
    EXPECT_TRUE(writes.Writes().empty()) << "nothing changed, nothing saved";
  }
  const bool solved =
      t.sounds == std::vector<std::string>{"correct"};  // pictures hide for the animation
  for (int i = 0; i < 3 && !solved; ++i) {
    EXPECT_EQ(fx.Shown("01/Item" + std::to_string(i)), t.platesAfter[i] != N) << "plate " << i;
  }
  // The tapped plate's item must count as used whether this tap put it there or it could not be
  // taken off.
  if (t.platesAfter[t.plate] != N) {
    EXPECT_EQ(fx.Data().getItemStatus(t.platesAfter[t.plate]), ItemStatus::Used);
  }
  // An item that left the plate must be carried again, not used. The second condition leaves out a
  // plate whose item did not change.
  if (t.platesBefore[t.plate] != N && t.platesBefore[t.plate] != t.platesAfter[t.plate]) {
    EXPECT_EQ(fx.Data().getItemStatus(t.platesBefore[t.plate]), ItemStatus::Belonging);
  }
}

// The cases combine an empty or a holding plate with no selection, a wrong item and an answer. An
// answer may lie on any plate, so A goes onto plate 2 although it belongs on plate 0. Tapping a
// holding plate with X selected only takes B back, and X stays in the bar. The solving tap plays
// "correct" alone, without the plate's own "put".
INSTANTIATE_TEST_SUITE_P(
    Sort, PlateTaps,
    ::testing::Values(
        PlateTap{
            "EmptyPlateNothingSelected", {N, N, N}, {A}, N, 0, {N, N, N}, {A, N, N, N, N, N}, {}},
        PlateTap{
            "EmptyPlateNonAnswerSelected", {N, N, N}, {X}, X, 0, {N, N, N}, {X, N, N, N, N, N}, {}},
        PlateTap{"EmptyPlateAnswerSelected",
                 {N, N, N},
                 {X, A},
                 A,
                 2,
                 {N, N, A},
                 {X, N, N, N, N, N},
                 {"put"}},
        PlateTap{
            "HoldingNothingSelected", {B, N, N}, {X}, N, 0, {N, N, N}, {X, B, N, N, N, N}, {"put"}},
        PlateTap{"HoldingNonAnswerSelected",
                 {B, N, N},
                 {X},
                 X,
                 0,
                 {N, N, N},
                 {X, B, N, N, N, N},
                 {"put"}},
        // The plate's item takes the lowest slot free before the tap; the selected item's slot
        // empties.
        PlateTap{"HoldingSwapsWithTheSelectedAnswer",
                 {B, N, N},
                 {X, A},
                 A,
                 0,
                 {A, N, N},
                 {X, N, B, N, N, N},
                 {"put"}},
        PlateTap{"RightItemOnTheWrongPlateDoesNotSolve",
                 {N, B, C},
                 {A},
                 A,
                 1,
                 {N, A, C},
                 {N, B, N, N, N, N},
                 {"put"}},
        PlateTap{"LastRightItemSolvesWithTheSolvedSound",
                 {N, B, C},
                 {A},
                 A,
                 0,
                 {A, B, C},
                 {N, N, N, N, N, N},
                 {"correct"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SortPuzzleTest, SolvingSavesTheFlagRunsTheHookOnceAndHidesThePlatesDuringTheAnimation) {
  Open();
  Lay(1, B);
  Lay(2, C);
  // Needed because Lay only changes the saved flags; the open view has not yet seen B and C on
  // their plates.
  Redraw();
  fx.Give({A});
  fx.Select(A);
  ASSERT_TRUE(fx.TapView("01/Plate0"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag040));
  EXPECT_EQ(fx.View("01")->GetComponent<CountingSortRoomManager>()->corrected, 1);
  // The flag is saved and the hook has run before any time passes, while the animation still holds
  // the controls. The solution therefore does not depend on the animation reaching its end.
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("01"), "table_glow");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(fx.Shown("01/Plate" + std::to_string(i)));
    EXPECT_FALSE(fx.Shown("01/Item" + std::to_string(i)));
  }
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("01"), "table");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(fx.Shown("01/Plate" + std::to_string(i))) << "solved plates take no taps";
    // Adds one letter per plate, giving "p0_a", "p1_b" and "p2_c", the pictures of the right item
    // on each plate.
    EXPECT_EQ(fx.SpriteOf("01/Item" + std::to_string(i)), "p" + std::to_string(i) + "_" + "abc"[i])
        << "the final arrangement shows";
    EXPECT_TRUE(fx.Shown("01/Item" + std::to_string(i)));
  }
}

TEST_F(SortPuzzleTest, EachPlateShowsThePictureOfTheItemLyingOnIt) {
  Open();
  // Both items lie on plates where they do not belong, and plate 1 stays empty, so the picture has
  // to follow the item and not the plate's own answer.
  Lay(0, C);
  Lay(2, A);
  Redraw();
  EXPECT_EQ(fx.SpriteOf("01/Item0"), "p0_c");
  EXPECT_FALSE(fx.Shown("01/Item1"));
  EXPECT_EQ(fx.SpriteOf("01/Item2"), "p2_a");
}

TEST_F(SortPuzzleTest, AHalfFinishedArrangementSurvivesARestart) {
  Open();
  fx.Give({A, B});
  fx.Select(B);
  ASSERT_TRUE(fx.TapView("01/Plate0"));
  fx.Select(A);
  ASSERT_TRUE(fx.TapView("01/Plate2"));

  fx.Restart();
  // The views have to be opened again after a restart. Nothing is laid by hand here, so whatever
  // the plates show comes from the saved flags.
  Open();
  EXPECT_EQ(On(0), B);
  EXPECT_EQ(On(2), A);
  EXPECT_EQ(fx.SpriteOf("01/Item0"), "p0_b");
  EXPECT_EQ(fx.SpriteOf("01/Item2"), "p2_a");
  // Both items were spent when they were put down, so a restart must not bring them back into the
  // bar as well.
  EXPECT_EQ(Bar(), std::vector<ItemTypes>(6, N));
  ASSERT_TRUE(fx.TapView("01/Plate0"));
  EXPECT_EQ(Bar()[0], B) << "taken back after the restart";
}

TEST_F(SortPuzzleTest, WithAFullBarAPlateKeepsItsItemAndNothingChanges) {
  Open();
  Lay(0, A);
  Redraw();
  // Together with B these are six items, one for each slot of the bar.
  fx.Give({B, ItemTypes::Item010, ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013,
           ItemTypes::Item014});
  // The case without a selection has to come first, since B stays selected once it is chosen.
  // Swapping with B is refused too: the plate's item needs a slot that is free before B leaves,
  // and there is none.
  for (ItemTypes selected : {N, B}) {
    if (selected != N) fx.Select(selected);
    // Cleared in each round, so the message checked below must come from this round's tap and not
    // from the one before.
    engine::Log::Clear();
    SaveRecorder writes;
    ASSERT_TRUE(fx.TapView("01/Plate0"));
    EXPECT_EQ(On(0), A);
    EXPECT_TRUE(fx.Items().HaveItem(B));
    EXPECT_TRUE(writes.Writes().empty());
    EXPECT_TRUE(fx.TakePlayed().empty());
    EXPECT_TRUE(engine::Log::Contains("inventory full, Item005 stays on the plate LogicFlag041"));
  }
  // An empty plate still takes an item from a full bar (B is still selected): that frees a slot.
  ASSERT_TRUE(fx.TapView("01/Plate1"));
  EXPECT_EQ(On(1), B);
}

TEST_F(SortPuzzleTest, GetAfterSortOffersThePickUpInPlaceOfThePlatesOnceSolved) {
  Open("GetAfterSortRoomManager",
       R"(, "getParam": {"ItemType": "Item020", "BeforeSprite": "table_key",
                                      "AfterSprite": "table_bare", "GetButton": "./Get"})");
  // Until the puzzle is solved the view keeps its default picture, and the pick-up is not offered.
  EXPECT_EQ(fx.SpriteOf("01"), "table");
  EXPECT_FALSE(fx.Shown("01/Get")) << "defaultSprite is not BeforeSprite";
  Lay(1, B);
  Lay(2, C);
  Redraw();
  fx.Give({A});
  fx.Select(A);
  ASSERT_TRUE(fx.TapView("01/Plate0"));
  fx.Seconds(0.5 + 2 * kFrame);
  // The same plates that took the items are now out of play: the view shows BeforeSprite, and the
  // pick-up hotspot is the one that takes taps.
  EXPECT_EQ(fx.SpriteOf("01"), "table_key");
  EXPECT_TRUE(fx.Shown("01/Get"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(fx.Shown("01/Plate" + std::to_string(i)));
  // From here it behaves as an ordinary pick-up: one tap stores the item, changes the picture to
  // AfterSprite and hides the hotspot.
  ASSERT_TRUE(fx.TapView("01/Get"));
  EXPECT_EQ(fx.SpriteOf("01"), "table_bare");
  EXPECT_FALSE(fx.Shown("01/Get"));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item020));
}

TEST_F(SortPuzzleTest, MoveAfterSortMovesOnAfterTheSolveAnimation) {
  Open("MoveAfterSortRoomManager", R"(, "destinationRoom": "Game/Screen/Play/Views/02")");
  Lay(0, A);
  Lay(1, B);
  Redraw();
  fx.Give({C});
  fx.Select(C);
  ASSERT_TRUE(fx.TapView("01/Plate2"));
  // The puzzle is already solved here, but the move waits for the 0.5 second animation.
  EXPECT_EQ(fx.CurrentView(), "01");
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");
}

}  // namespace
