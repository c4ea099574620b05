// Tarnwell room 1: the opening, the hall's cumulative pictures, the clock's idle loop, the lamp,
// the mouse, the front door and the porch lock with the ending.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/progress/save_store.h"
#include "game/shell/game_manager.h"
#include "game/stages/tarnwell/tarnwell_01_01_manager.h"
#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::TarnwellFixture;

namespace {

// --- view 01 -----------------------------------------------------------------------------------

std::string HallViews(const std::string& opening) {
  // The opening is spliced in as raw JSON, so callers pass a whole array, brackets included. View
  // 02 has no script; it gives the tests somewhere to go, so that coming back counts as a new
  // entry to the hall.
  return R"([{"name": "01", "components": [
      {"type": "Tarnwell_01_Manager", "screenSprites": ["p0", "p1", "p2", "p3", "p4", "p5"],
       "openingSprite": )" +
         opening +
         R"(, "zoomLogic1": "./Door", "zoomLogic2": "./Porch", "zoomMouses": ["./Mouse"]}],
     "children": [{"template": "Hotspot", "name": "Door", "rect": {"pos": [-200, 0]}},
                  {"template": "Hotspot", "name": "Porch", "rect": {"pos": [0, 0]}},
                  {"template": "Hotspot", "name": "Mouse", "rect": {"pos": [200, 0]}}]},
    {"name": "02"}])";
}

const char* kOpening = R"(["o1", "o2", "o3"])";

// Three frames of 0.8 s last 2.4 s. The first wait ends just inside o2, the second just past the
// end of o3, where the flag is saved, the controls are released and p0 replaces the opening.
TEST(TarnwellHall, AFreshStageOpensWithTheOpeningThenSavesItAndShowsPictureZero) {
  TarnwellFixture fx;
  fx.OpenViews(HallViews(kOpening));
  EXPECT_EQ(fx.SpriteOf("01"), "o1");
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  // The extra kFrame carries the clock over the frame boundary instead of stopping right on it.
  fx.Seconds(0.8 + kFrame);
  EXPECT_EQ(fx.SpriteOf("01"), "o2") << "0.8 s a frame";
  fx.Seconds(1.6 + kFrame);
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_EQ(fx.SpriteOf("01"), "p0");
  EXPECT_FALSE(fx.ControlsLocked());

  fx.Move("02");
  fx.Move("01");
  EXPECT_EQ(fx.SpriteOf("01"), "p0") << "no opening once it has run to its end";
  EXPECT_FALSE(fx.ControlsLocked());
}

// At 1.0 s the opening is in its second frame, so the flag isn't saved yet. The next entry starts
// again from o1 and needs the full 2.4 s, not the 1.4 s that were left.
TEST(TarnwellHall, AnOpeningCutShortPlaysAgainOnTheNextEntry) {
  TarnwellFixture fx;
  fx.OpenViews(HallViews(kOpening));
  fx.Seconds(1.0);
  fx.LeaveGame();
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  fx.EnterGame();
  EXPECT_EQ(fx.SpriteOf("01"), "o1");
  EXPECT_TRUE(fx.ControlsLocked());
  fx.Seconds(2.4 + 2 * kFrame);
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
}

// No time is stepped here: with no frames to play, the flag, the picture and the free controls
// must all be in place as soon as the view opens.
TEST(TarnwellHall, AnEmptyOpeningSavesTheFlagAtOnce) {
  TarnwellFixture fx;
  fx.OpenViews(HallViews("[]"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_EQ(fx.SpriteOf("01"), "p0");
  EXPECT_FALSE(fx.ControlsLocked());
}

// Items saved as used, and the hall picture expected for them.
struct HallCase {
  std::vector<ItemTypes> used;
  std::string picture;
};

// gtest finds this by overload and prints the picture's name when a case fails, instead of the raw
// bytes of the struct.
void PrintTo(const HallCase& c, std::ostream* os) { *os << c.picture; }

class TarnwellHallPicture : public ::testing::TestWithParam<HallCase> {};

TEST_P(TarnwellHallPicture, FollowsTheHighestUsedItemAndTheFrontDoorSwapsTheZooms) {
  TarnwellFixture fx;
  fx.OpenViews(HallViews("[]"));
  for (ItemTypes item : GetParam().used) fx.MarkUsed({item});
  // MarkUsed only saves, so the hall has to be left and entered again before it picks its picture
  // from the new progress.
  fx.Move("02");
  fx.Move("01");
  EXPECT_EQ(fx.SpriteOf("01"), GetParam().picture);
  const std::vector<ItemTypes>& used = GetParam().used;
  // Item009 alone decides the zooms. With Item008 and Item005 used the picture is p4, but Door and
  // Mouse stay and Porch is hidden; with Item009 the picture is p5 and all three swap.
  const bool doorOpen = std::find(used.begin(), used.end(), ItemTypes::Item009) != used.end();
  EXPECT_EQ(fx.Shown("01/Door"), !doorOpen);
  EXPECT_EQ(fx.Shown("01/Mouse"), !doorOpen);
  EXPECT_EQ(fx.Shown("01/Porch"), doorOpen);
}

// The pair Item008, Item005 is saved from high to low and still expects p4, so neither the last
// item saved nor the number of items used decides the picture.
INSTANTIATE_TEST_SUITE_P(
    UsedItems, TarnwellHallPicture,
    ::testing::Values(HallCase{{}, "p0"}, HallCase{{ItemTypes::Item005}, "p1"},
                      HallCase{{ItemTypes::Item006}, "p2"},  // without Item005: order is not used
                      HallCase{{ItemTypes::Item005, ItemTypes::Item006}, "p2"},
                      HallCase{{ItemTypes::Item007}, "p3"},
                      HallCase{{ItemTypes::Item008, ItemTypes::Item005}, "p4"},
                      HallCase{{ItemTypes::Item009}, "p5"},
                      HallCase{{ItemTypes::Item005, ItemTypes::Item006, ItemTypes::Item007,
                                ItemTypes::Item008, ItemTypes::Item009},
                               "p5"},
                      // Other items leave the hall as it is.
                      HallCase{{ItemTypes::Item003, ItemTypes::Item031}, "p0"}));

// If carrying counted as using, Item009 would give p5 and swap Door for Porch. The hall must stay
// at p0.
TEST(TarnwellHall, AnItemCarriedButNotUsedChangesNothing) {
  TarnwellFixture fx;
  fx.OpenViews(HallViews("[]"));
  fx.Give({ItemTypes::Item005, ItemTypes::Item009});
  fx.Move("02");
  fx.Move("01");
  EXPECT_EQ(fx.SpriteOf("01"), "p0");
  EXPECT_TRUE(fx.Shown("01/Door"));
  EXPECT_FALSE(fx.Shown("01/Porch"));
}

// --- view 01_01, the clock ----------------------------------------------------------------------

class TarnwellClock : public ::testing::Test {
 protected:
  // Three loop frames of 0.35 s make a round of 1.05 s, and only l1 has a sound, so ticks count
  // the rounds. The use animation has a picture of its own, "hanging", which tells it apart from
  // the loop and from the after-picture "hung".
  TarnwellClock() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "01_01", "components": [
        {"type": "Tarnwell_01_01_Manager",
         "useParam": {"ItemType": "Item005", "BeforeSprite": "stopped", "AfterSprite": "hung",
                      "UseButton": "./Case", "AnimeParamList": [{"AnimeSprite": "hanging", "Duration": 0.6}]},
         "animeList": [{"AnimeSprite": "l1", "Sound": "tick", "Duration": 0.35},
                       {"AnimeSprite": "l2", "Duration": 0.35}, {"AnimeSprite": "l3", "Duration": 0.35}]}],
       "children": [{"template": "Hotspot", "name": "Case", "components": [{"type": "EventButton", "clickSound": "put"}]}]}])");
    fx.Move("01_01");
  }
  // Routines the clock's script has running: 0 while it stands still, 1 while it swings. More than
  // 1 would mean that entries pile up loops.
  size_t Loops() { return fx.RoutinesOf<escape::Tarnwell_01_01_Manager>("01_01"); }
  // The loop's pictures at the middle of each of the next n frames.
  std::vector<std::string> Watch(int n) {
    // The first 0.17 s is about half a frame, so each sample falls well away from a picture
    // change. A further 0.35 s passes after the last sample too: Watch(7) takes 0.17 + 7 * 0.35 =
    // 2.62 s in all.
    std::vector<std::string> seen;
    fx.Seconds(0.17);
    for (int i = 0; i < n; ++i) {
      seen.push_back(fx.SpriteOf("01_01"));
      fx.Seconds(0.35);
    }
    return seen;
  }
  TarnwellFixture fx;
};

TEST_F(TarnwellClock, StandsStillUntilThePendulumIsHung) {
  EXPECT_EQ(fx.SpriteOf("01_01"), "stopped");
  EXPECT_TRUE(fx.Shown("01_01/Case"));
  EXPECT_EQ(Loops(), 0u);
  fx.Seconds(1);
  EXPECT_EQ(fx.SpriteOf("01_01"), "stopped");
}

// The use animation locks the controls for its 0.6 s, then the loop takes over with the controls
// free. The loop has no end, so a lock held while it runs would shut the player in this view.
TEST_F(TarnwellClock, SwingsEndlesslyAfterTheUseWithoutLockingTheControls) {
  fx.Give({ItemTypes::Item005});
  fx.Select(ItemTypes::Item005);
  ASSERT_TRUE(fx.TapView("01_01/Case"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"put"});
  EXPECT_EQ(fx.SpriteOf("01_01"), "hanging");
  EXPECT_TRUE(fx.ControlsLocked());
  fx.Seconds(0.6 + kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_FALSE(fx.Shown("01_01/Case"));
  EXPECT_EQ(Loops(), 1u);
  // Drops what has played since the tap, so that the check below counts only the sounds made
  // during Watch.
  fx.TakePlayed();
  // Watch starts a little into the first loop frame.
  EXPECT_EQ(Watch(7), (std::vector<std::string>{"l1", "l2", "l3", "l1", "l2", "l3", "l1"}));
  EXPECT_FALSE(fx.ControlsLocked());
  // Watch(7) covers 2.62 s, and new rounds begin about 1.05 s and 2.10 s into the loop: two ticks.
  // The third would come at 3.15 s.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"tick", "tick"}))
      << "the first frame's sound on each later round";
}

TEST_F(TarnwellClock, LeavingStopsTheLoopAndComingBackRestartsItFromTheFirstFrame) {
  // The item is saved as used while the view is already open, so the loop starts only with the
  // entry after it.
  fx.MarkUsed({ItemTypes::Item005});
  fx.Move("01");
  fx.Move("01_01");
  EXPECT_EQ(fx.SpriteOf("01_01"), "l1") << "the loop draws over the after-picture at once";
  EXPECT_EQ(Loops(), 1u);
  // 0.5 s lies in the second frame, which runs from 0.35 to 0.70 s. Leaving in mid-round shows
  // that the return begins at l1 instead of going on from l2.
  fx.Seconds(0.5);
  EXPECT_EQ(fx.SpriteOf("01_01"), "l2");
  fx.Move("01");
  EXPECT_EQ(Loops(), 0u);
  fx.Seconds(2);
  fx.Move("01_01");
  EXPECT_EQ(Loops(), 1u) << "one loop, not one per entry";
  EXPECT_EQ(Watch(2), (std::vector<std::string>{"l1", "l2"}));
}

// --- views 01_03 and 01_05: the before-use overlay goes as the animation starts -----------------

struct OverlayCase {
  const char* type;
  // Spliced in right before "useParam", so a value that isn't empty must be whole JSON fields and
  // end with a comma.
  const char* extra;  // the script's own fields
  // The view current once the animation is over: V itself for the script without a destination, 02
  // for the one that moves on.
  std::string viewAfter;
};

void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.type; }

class TarnwellOverlayUse : public ::testing::TestWithParam<OverlayCase> {};

// One run for both scripts. No time passes between the right tap and the overlay check, so an
// overlay that was hidden only at the end of the 1.1 s animation would fail.
TEST_P(TarnwellOverlayUse, HidesTheOverlayWhenTheAnimationStartsNotAtItsEnd) {
  TarnwellFixture fx;
  fx.OpenViews(std::string(R"([{"name": "01"}, {"name": "02"}, {"name": "V", "components": [
      {"type": ")") +
               GetParam().type + R"(", "beforeInputUI": "./Dark", )" + GetParam().extra +
               R"(
       "useParam": {"ItemType": "Item006", "BeforeSprite": "dark", "AfterSprite": "lit", "UseButton": "./Socket",
                    "AnimeParamList": [{"AnimeSprite": "flicker", "Sound": "switch", "Duration": 0.5},
                                       {"AnimeSprite": "lit", "Duration": 0.6}]}}],
     "children": [{"template": "Sprite", "name": "Dark"},
                  {"template": "Hotspot", "name": "Socket", "rect": {"pos": [0, 200]}}]}])");
  fx.Move("V");
  EXPECT_TRUE(fx.Shown("V/Dark"));
  fx.Give({ItemTypes::Item006, ItemTypes::Item007});

  fx.Select(ItemTypes::Item007);
  // The tap does reach the socket, hence the true result. It is the selected item that doesn't
  // fit, so neither the overlay nor the controls may change.
  ASSERT_TRUE(fx.TapView("V/Socket"));
  EXPECT_TRUE(fx.Shown("V/Dark")) << "the wrong item changes nothing";
  EXPECT_FALSE(fx.ControlsLocked());

  fx.Select(ItemTypes::Item006);
  ASSERT_TRUE(fx.TapView("V/Socket"));
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("V"), "flicker");
  EXPECT_FALSE(fx.Shown("V/Dark"));
  fx.Seconds(1.1 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), GetParam().viewAfter);
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item006));
  // Enters V again, from 02 in the case that moved away, to check that the saved use alone keeps
  // the overlay and the socket hidden and the picture lit.
  fx.Move("V");
  EXPECT_FALSE(fx.Shown("V/Dark"));
  EXPECT_FALSE(fx.Shown("V/Socket"));
  EXPECT_EQ(fx.SpriteOf("V"), "lit");
}

INSTANTIATE_TEST_SUITE_P(
    Views, TarnwellOverlayUse,
    ::testing::Values(OverlayCase{"Tarnwell_01_03_Manager", "", "V"},
                      OverlayCase{"Tarnwell_01_05_Manager",
                                  R"("destinationRoom": "Game/Screen/Play/Views/02",)", "02"}),
    [](const ::testing::TestParamInfo<OverlayCase>& info) {
      // Skips the nine characters of "Tarnwell_" and keeps the next five, so
      // Tarnwell_01_03_Manager gives 01_03. A type name with another prefix length would need
      // other numbers.
      return std::string(info.param.type).substr(9, 5);
    });

// --- view 01_04, the mouse ---------------------------------------------------------------------

class TarnwellMouse : public ::testing::Test {
 protected:
  // The two records form a chain: the picture after the use, happy_knob, is the one before the
  // get. The knob can therefore be tapped only once Item008 has been used.
  TarnwellMouse() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "01_04", "components": [
        {"type": "Tarnwell_01_04_Manager", "balloon": "./Balloon",
         "useParam": {"ItemType": "Item008", "BeforeSprite": "sad", "AfterSprite": "happy_knob",
                      "UseButton": "./Mouse", "AnimeParamList": [{"AnimeSprite": "hanging", "Duration": 0.8}]},
         "getParam": {"ItemType": "Item025", "BeforeSprite": "happy_knob", "AfterSprite": "happy",
                      "GetButton": "./Knob"}}],
       "children": [{"template": "Sprite", "name": "Balloon"},
                    {"template": "Hotspot", "name": "Mouse", "rect": {"pos": [-200, 0]}},
                    {"template": "Hotspot", "name": "Knob", "rect": {"pos": [200, 0]}}]}])");
    fx.Move("01_04");
  }
  TarnwellFixture fx;
};

// Goes through the whole chain in one visit, then leaves and returns. The last two checks show
// that both the balloon and the knob stay away because of saved progress, not because of what was
// hidden in that visit.
TEST_F(TarnwellMouse, TheBalloonShowsUntilThePhotoAndGoesAsItIsHandedOver) {
  EXPECT_TRUE(fx.Shown("01_04/Balloon"));
  EXPECT_TRUE(fx.Shown("01_04/Mouse"));
  EXPECT_FALSE(fx.Shown("01_04/Knob"));
  fx.Give({ItemTypes::Item008});
  fx.Select(ItemTypes::Item008);
  ASSERT_TRUE(fx.TapView("01_04/Mouse"));
  EXPECT_FALSE(fx.Shown("01_04/Balloon")) << "gone as the animation starts";
  EXPECT_EQ(fx.SpriteOf("01_04"), "hanging");
  fx.Seconds(0.8 + 2 * kFrame);
  EXPECT_FALSE(fx.Shown("01_04/Balloon"));
  EXPECT_EQ(fx.SpriteOf("01_04"), "happy_knob");
  ASSERT_TRUE(fx.TapView("01_04/Knob"));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item025));
  EXPECT_EQ(fx.SpriteOf("01_04"), "happy");
  fx.Move("01");
  fx.Move("01_04");
  EXPECT_FALSE(fx.Shown("01_04/Balloon"));
  EXPECT_FALSE(fx.Shown("01_04/Knob"));
}

// Merely seeing the balloon doesn't dismiss it. The saved use of Item008 does, and the same entry
// brings out the knob.
TEST_F(TarnwellMouse, TheBalloonComesBackOnEveryEntryUntilTheUse) {
  fx.Move("01");
  fx.Move("01_04");
  EXPECT_TRUE(fx.Shown("01_04/Balloon"));
  fx.MarkUsed({ItemTypes::Item008});
  fx.Move("01");
  fx.Move("01_04");
  EXPECT_FALSE(fx.Shown("01_04/Balloon"));
  EXPECT_TRUE(fx.Shown("01_04/Knob"));
}

// --- view 01_06, the porch lock and the ending --------------------------------------------------

std::string PorchViews(const std::string& ending) {
  // The accepted answer is the sprite index 2: Face starts on dog at 0, one tap gives cat at 1, a
  // second gives parrot at 2. The ending is spliced in as raw JSON, brackets included.
  return R"([{"name": "01"}, {"name": "01_06", "components": [
      {"type": "Tarnwell_01_06_Manager", "logicCheckButton": "./Inputs/Check", "logicSprite": "porch",
       "inputUI": "./Inputs", "destinationRoom": "Game/Screen/Play/Views/01", "endingSprite": )" +
         ending + R"(}],
     "children": [{"name": "Inputs", "rect": {"size": [720, 800]}, "children": [
       {"template": "Dial", "name": "Face", "rect": {"pos": [-150, 0]}, "components": [
         {"type": "Button", "onClick": ["ImageLogicButton.OnClicked"]},
         {"type": "ImageLogicButton", "buttonImage": ".", "sprites": ["dog", "cat", "parrot"]}]},
       {"template": "Dial", "name": "Check", "rect": {"pos": [150, 0]}, "components": [
         {"type": "Button", "onClick": ["LogicCheckBaseButton.OnClicked"]},
         {"type": "LogicCheckBaseButton", "logicFlag": "LogicFlag028", "buttons": ["../Face"],
          "answers": [2]}]}]}]}])";
}

class TarnwellPorch : public ::testing::Test {
 protected:
  void Open(const std::string& ending) {
    fx.OpenViews(PorchViews(ending));
    fx.Move("01_06");
    // Installed after the views are open, so that only later writes are seen. For each write to
    // Collection it also notes whether the clear dialog is open at that moment, since the order
    // can't be told from the final state.
    escape::SaveStore::SetWriteObserver([this](const std::string& key, const std::string& file) {
      if (file == "Collection") {
        collectionWrites.push_back(key);
        dialogOpenAtWrite = escape::GameManager::Instance()->clearDialog->ActiveInHierarchy();
      }
    });
  }
  // The observer captures this, so it has to go before the members it writes to are destroyed.
  ~TarnwellPorch() override { escape::SaveStore::SetWriteObserver({}); }
  // Counts on Face still showing dog, two taps away from the answer. The dial's sounds are dropped
  // before the check is tapped. A failed ASSERT here ends only this helper, and the calling test
  // goes on.
  void Solve() {
    ASSERT_TRUE(fx.TapView("01_06/Inputs/Face"));
    ASSERT_TRUE(fx.TapView("01_06/Inputs/Face"));
    fx.TakePlayed();
    ASSERT_TRUE(fx.TapView("01_06/Inputs/Check"));
  }
  bool Cleared() { return escape::SaveStore::Load("Stage A", "Collection", false); }
  bool ClearDialogOpen() {
    return escape::GameManager::Instance()->clearDialog->ActiveInHierarchy();
  }
  TarnwellFixture fx;
  std::vector<std::string> collectionWrites;
  // Starts true, so the tests' EXPECT_FALSE can pass only if a Collection write really happened
  // while the dialog was closed.
  bool dialogOpenAtWrite = true;
};

// The first check is made on dog and must be refused without hiding the inputs. The ending then
// runs 3 * 0.8 = 2.4 s: e3 is up after 1.6 s with the dialog still closed, and the last 0.8 s
// brings the cleared mark, then the dialog.
TEST_F(TarnwellPorch, TheAnswerPlaysTheEndingThenMarksTheStageClearedBeforeTheClearDialog) {
  Open(R"(["e1", "e2", "e3"])");
  ASSERT_TRUE(fx.TapView("01_06/Inputs/Check"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"incorrect"});
  EXPECT_TRUE(fx.Shown("01_06/Inputs"));

  Solve();
  EXPECT_FALSE(fx.Shown("01_06/Inputs"));
  EXPECT_EQ(fx.SpriteOf("01_06"), "e1");
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_FALSE(Cleared()) << "not before the ending has been seen";
  fx.Seconds(1.6 + kFrame);
  EXPECT_EQ(fx.SpriteOf("01_06"), "e3");
  EXPECT_FALSE(ClearDialogOpen());
  fx.TakePlayed();

  fx.Seconds(0.8 + kFrame);
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"correct"});
  EXPECT_TRUE(Cleared());
  // A single entry: the stage is marked once, and nothing else is written to that file.
  EXPECT_EQ(collectionWrites, std::vector<std::string>{"Stage A"});
  EXPECT_FALSE(dialogOpenAtWrite) << "the cleared mark is written before the dialog shows";
  EXPECT_TRUE(ClearDialogOpen());
  EXPECT_EQ(fx.CurrentView(), "01_06") << "the ending does not move";
}

// No time is stepped after the tap, so the mark and the dialog must come from the tap itself. The
// mark still has to be written first.
TEST_F(TarnwellPorch, AnEmptyEndingMarksTheStageAndShowsTheDialogInTheSameTap) {
  Open("[]");
  Solve();
  EXPECT_TRUE(Cleared());
  EXPECT_TRUE(ClearDialogOpen());
  EXPECT_FALSE(dialogOpenAtWrite);
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"correct", "correct"}))
      << "the check button's, then the ending's";
}

}  // namespace
