// Ombrey room 1: the kitchen's pictures, the bread oven's, Pottle's opening and its three wishes,
// the plate stack and the lid lock with the ending and the cleared mark.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/io/key_value_store.h"
#include "game/progress/save_store.h"
#include "game/shell/game_manager.h"
#include "tests/unit/stages/ombrey/ombrey_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::OmbreyFixture;

namespace {

// --- views 01 and 01_01_01: pictures by the used items -----------------------------------------

struct PictureCase {
  // Marked used one after another in this order, so a row can also list them out of the order of
  // play.
  std::vector<ItemTypes> used;
  std::string kitchen;  // room 1's picture
  std::string oven;     // view 1-1-1's picture
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PictureCase. A failure then reads "k2/o1" instead of raw bytes. Rows that expect the same two
// pictures print alike and differ only by their index.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.kitchen << "/" << c.oven; }

class OmbreyKitchenPictures : public ::testing::TestWithParam<PictureCase> {};

// The items are marked after the views are open, so the kitchen is entered again before its
// picture is read. The oven is entered for the first time by the move, after the marks are in
// place.
TEST_P(OmbreyKitchenPictures, FollowTheHighestUsedItemOfTheirChain) {
  OmbreyFixture fx;
  fx.OpenViews(R"([
      {"name": "01", "components": [{"type": "Ombrey_01_Manager",
        "screenSprites": ["k0", "k1", "k2", "k3", "k4"]}]},
      {"name": "01_01_01", "components": [{"type": "Ombrey_01_01_01_Manager",
        "screenSprites": ["o0", "o1", "o2", "o3"]}]}])");
  for (ItemTypes item : GetParam().used) fx.MarkUsed({item});
  fx.Reenter("01");
  EXPECT_EQ(fx.SpriteOf("01"), GetParam().kitchen);
  fx.Move("01_01_01");
  EXPECT_EQ(fx.SpriteOf("01_01_01"), GetParam().oven);
}

// Item006, Item010, Item007 and Item008 stand for kitchen pictures 1 to 4, while the oven skips
// Item010 and counts 1 to 3. So Item010 alone gives k2 with o0, and Item008 with Item006 gives k4
// with o3, because the highest item decides and the gaps below it do not matter.
INSTANTIATE_TEST_SUITE_P(
    UsedItems, OmbreyKitchenPictures,
    ::testing::Values(
        PictureCase{{}, "k0", "o0"}, PictureCase{{ItemTypes::Item006}, "k1", "o1"},
        // The dresser key changes the kitchen only.
        PictureCase{{ItemTypes::Item006, ItemTypes::Item010}, "k2", "o1"},
        PictureCase{{ItemTypes::Item006, ItemTypes::Item010, ItemTypes::Item007}, "k3", "o2"},
        PictureCase{
            {ItemTypes::Item006, ItemTypes::Item010, ItemTypes::Item007, ItemTypes::Item008},
            "k4",
            "o3"},
        // Out of the order of play the highest still wins.
        PictureCase{{ItemTypes::Item010}, "k2", "o0"},
        PictureCase{{ItemTypes::Item007}, "k3", "o2"},
        PictureCase{{ItemTypes::Item008, ItemTypes::Item006}, "k4", "o3"},
        // Items got but not used, and other items, change nothing.
        PictureCase{{ItemTypes::Item001, ItemTypes::Item005, ItemTypes::Item029}, "k0", "o0"}));

// Both items would change the picture if they counted, Item008 even to k4. Staying at k0 shows
// that the used mark decides and not the item being held.
TEST(OmbreyKitchen, CarryingTheItemsIsNotUsingThem) {
  OmbreyFixture fx;
  fx.OpenViews(R"([{"name": "01", "components": [{"type": "Ombrey_01_Manager",
      "screenSprites": ["k0", "k1", "k2", "k3", "k4"]}]}])");
  fx.Give({ItemTypes::Item006, ItemTypes::Item008});
  fx.Reenter("01");
  EXPECT_EQ(fx.SpriteOf("01"), "k0");
}

// --- view 01_01_02, Pottle ---------------------------------------------------------------------

std::string PottleViews(const std::string& opening) {
  // The opening is pasted in as JSON text, not as a quoted string, so callers pass a whole array
  // such as "[]" or kOpening. Balloons, hotspots and zooms start inactive, so whatever shows later
  // was switched on by the view's manager. The potato has no UsedFlag, unlike the carrot and the
  // ladle, so its progress is read from the used item itself.
  return R"([{"name": "01"}, {"name": "01_01_02", "components": [
      {"type": "Ombrey_01_01_02_Manager", "screenSprites": ["p0", "p1", "p2"],
       "openingSprite": )" +
         opening + R"(,
       "balloonPotato": "./BalloonPotato", "balloonCarrot": "./BalloonCarrot",
       "balloonLadle": "./BalloonLadle",
       "usePotatoParam": {"ItemType": "Item001", "UseButton": "./Potato",
                          "AnimeParamList": [{"AnimeSprite": "splash", "Sound": "water", "Duration": 0.5}]},
       "useCarrotParam": {"ItemType": "Item006", "UsedFlag": "LogicFlag002", "UseButton": "./Carrot",
                          "AnimeParamList": [{"AnimeSprite": "steam", "Duration": 0.5}]},
       "useLadleParam": {"ItemType": "Item008", "UsedFlag": "LogicFlag003", "UseButton": "./Ladle",
                         "AnimeParamList": [{"AnimeSprite": "stir", "Duration": 0.5}]},
       "zoomDishes": "./Plates", "zoomLogic": "./Lid"}],
     "children": [
       {"template": "Sprite", "name": "BalloonPotato", "active": false},
       {"template": "Sprite", "name": "BalloonCarrot", "active": false},
       {"template": "Sprite", "name": "BalloonLadle", "active": false},
       {"template": "Hotspot", "name": "Potato", "active": false, "components": [{"type": "EventButton", "clickSound": "water"}]},
       {"template": "Hotspot", "name": "Carrot", "active": false, "components": [{"type": "EventButton", "clickSound": "water"}]},
       {"template": "Hotspot", "name": "Ladle", "active": false, "components": [{"type": "EventButton", "clickSound": "water"}]},
       {"template": "Hotspot", "name": "Plates", "active": false, "rect": {"pos": [250, -300]}},
       {"template": "Hotspot", "name": "Lid", "active": false, "rect": {"pos": [0, -300]}}]}])";
}

// Three frames at 0.8 s make an opening of 2.4 s; the waits in the tests below are worked out from
// that.
const char* kOpening = R"(["o1", "o2", "o3"])";
// Expected lists have to name things in this order, balloons first, then hotspots, then zooms,
// because the vectors are compared element by element.
const char* const kPottleThings[] = {"BalloonPotato", "BalloonCarrot", "BalloonLadle", "Potato",
                                     "Carrot",        "Ladle",         "Plates",       "Lid"};

// What of Pottle's balloons, hotspots and zooms shows, in the order of kPottleThings.
std::vector<std::string> PottleShows(OmbreyFixture& fx) {
  std::vector<std::string> shown;
  for (const char* name : kPottleThings) {
    if (fx.Shown(std::string("01_01_02/") + name)) shown.push_back(name);
  }
  return shown;
}

// The times walk along the 2.4 s opening. The first wait ends just inside the second frame, and
// the second wait brings the total to 2.4 s plus two frames, just past the end. The flag is
// checked on both sides of that end, so saving it early would fail too.
TEST(OmbreyPottle, TheFirstEntryPlaysTheOpeningWithNothingShownThenSavesIt) {
  OmbreyFixture fx;
  fx.OpenViews(PottleViews(kOpening));
  fx.Move("01_01_02");
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "o1");
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_TRUE(PottleShows(fx).empty()) << "no balloon before Pottle wakes";
  // The extra kFrame steps over the boundary, so the result does not hang on rounding at exactly
  // 0.8 s.
  fx.Seconds(0.8 + kFrame);
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "o2") << "0.8 s a frame";
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  fx.Seconds(1.6 + kFrame);
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p0");
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonPotato", "Potato"}));

  // Entering again with the flag saved has to go straight to the resting picture, with the
  // controls free.
  fx.Reenter("01_01_02");
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p0") << "the opening plays once";
  EXPECT_FALSE(fx.ControlsLocked());
}

// One second falls in the second frame, which runs from 0.8 to 1.6 s. The flag is written at the
// end of the opening, so a restart here finds nothing saved and has to begin again at o1, not go
// on from o2.
TEST(OmbreyPottle, AnOpeningCutShortPlaysAgainFromItsStart) {
  OmbreyFixture fx;
  fx.OpenViews(PottleViews(kOpening));
  fx.Move("01_01_02");
  fx.Seconds(1.0);
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "o2");
  fx.Restart();  // the program ends in the middle of the opening
  // After the restart the same scene has to be opened and the game entered before a move can reach
  // the view.
  fx.OpenStage(testing_support::RoomFixture::SceneWith(PottleViews(kOpening), "[]", ""));
  fx.EnterGame();
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  fx.Move("01_01_02");
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "o1") << "from its first frame";
  EXPECT_TRUE(PottleShows(fx).empty());
  fx.Seconds(2.4 + 2 * kFrame);
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonPotato", "Potato"}));
}

// Two seconds falls in the last frame, from 1.6 to 2.4 s, so even reaching that frame must not
// count as having seen the opening. There is no restart here, which shows that going back to the
// title and in again is enough to replay it.
TEST(OmbreyPottle, LeavingTheGameDuringTheOpeningAlsoReplaysIt) {
  OmbreyFixture fx;
  fx.OpenViews(PottleViews(kOpening));
  fx.Move("01_01_02");
  fx.Seconds(2.0);
  fx.LeaveGame();
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  fx.EnterGame();
  fx.Move("01_01_02");
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "o1");
  EXPECT_TRUE(fx.ControlsLocked());
}

// No time passes between the move and the checks: with no frame to wait for, the end of the
// opening has to be handled within the entry itself.
TEST(OmbreyPottle, AnEmptyOpeningSavesTheFlagAtOnce) {
  OmbreyFixture fx;
  fx.OpenViews(PottleViews("[]"));
  fx.Move("01_01_02");
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p0");
  EXPECT_FALSE(fx.ControlsLocked());
}

class OmbreyPottleWishes : public ::testing::Test {
 protected:
  // The empty opening is over within the move, so the tests start at the first wish with the
  // controls free. The three items are carried from the start, so that a refused item is refused
  // because of the wish and not because it is missing.
  OmbreyPottleWishes() {
    fx.OpenViews(PottleViews("[]"));
    fx.Give({ItemTypes::Item001, ItemTypes::Item006, ItemTypes::Item008});
    fx.Move("01_01_02");
  }
  OmbreyFixture fx;
};

// Each step uses one item, checks what is saved at once, then waits out the 0.5 s frame before
// looking at the next wish. The picture follows the two flags: p0 with neither, p1 after
// LogicFlag002, p2 after LogicFlag003.
TEST_F(OmbreyPottleWishes, TakeThePotatoThenTheCarrotThenTheLadleAndTheBalloonShowsTheNext) {
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonPotato", "Potato"}));

  ASSERT_TRUE(fx.UseOn(ItemTypes::Item001, "01_01_02/Potato"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"water", "water"}))
      << "the hotspot's sound, then the first frame's";
  // The use is saved when the animation starts, not when it ends, so the progress is kept even if
  // the frames are cut short.
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item001));
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "splash");
  // The potato's hotspot is still active while the splash plays; the locked controls keep it from
  // being tapped a second time.
  EXPECT_EQ(PottleShows(fx), std::vector<std::string>{"Potato"}) << "the balloon goes at once";
  // Half a second for the single frame, plus two update steps so that the redraw after it has also
  // happened.
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p0") << "the potato alone changes no picture";
  // The zoom to the plates opens together with the carrot wish and stays through the ladle wish.
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonCarrot", "Carrot", "Plates"}));

  ASSERT_TRUE(fx.UseOn(ItemTypes::Item006, "01_01_02/Carrot"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag002));
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p1");
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonLadle", "Ladle", "Plates"}));

  ASSERT_TRUE(fx.UseOn(ItemTypes::Item008, "01_01_02/Ladle"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag003));
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p2");
  // With the last wish met, the plates' zoom gives way to the lid's, so the two are not offered
  // together.
  EXPECT_EQ(PottleShows(fx), std::vector<std::string>{"Lid"});
  // Entering again builds the view from saved progress alone, which must agree with what the last
  // animation left behind.
  fx.Reenter("01_01_02");
  EXPECT_EQ(PottleShows(fx), std::vector<std::string>{"Lid"});
}

// The true result of UseOn tells that the tap landed, not that the item was accepted. The
// hotspot's own click sound must stay silent as well, which is why earlier sounds are dropped
// first.
TEST_F(OmbreyPottleWishes, TheWrongItemDoesNothing) {
  fx.TakePlayed();
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item006, "01_01_02/Potato"));
  EXPECT_TRUE(fx.TakePlayed().empty());
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item006));
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonPotato", "Potato"}));
}

// The carrot's flag is set while Item006 is still carried and unused, so reaching p1 and the ladle
// wish shows that the view reads the flag for the carrot, and the used item for the potato.
TEST_F(OmbreyPottleWishes, TheViewFollowsSavedProgressOnEntry) {
  fx.MarkUsed({ItemTypes::Item001});
  fx.MarkClear(LogicFlags::LogicFlag002);
  fx.Reenter("01_01_02");
  EXPECT_EQ(fx.SpriteOf("01_01_02"), "p1");
  EXPECT_EQ(PottleShows(fx), (std::vector<std::string>{"BalloonLadle", "Ladle", "Plates"}));
}

// --- view 01_01_02_02, the plates --------------------------------------------------------------

class OmbreyPlates : public ::testing::Test {
 protected:
  OmbreyPlates() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "01_01_02_02", "components": [
        {"type": "Ombrey_01_01_02_02_Manager", "defaultSprites": ["cow", "hen", "sheep", "pig"],
         "tapButton": "./FrontPlate"}],
       "children": [{"template": "Hotspot", "name": "FrontPlate", "components": [
         {"type": "EventButton", "clickSound": "switch"}]}]}])");
    fx.Move("01_01_02_02");
  }
  // The checks here are EXPECT because GoogleTest's ASSERT macros work only in functions that
  // return void. A missed tap is reported and the picture is still recorded.
  std::vector<std::string> TapAndLook(int taps) {
    std::vector<std::string> seen;
    for (int i = 0; i < taps; ++i) {
      EXPECT_TRUE(fx.TapView("01_01_02_02/FrontPlate"));
      seen.push_back(fx.SpriteOf("01_01_02_02"));
    }
    return seen;
  }
  OmbreyFixture fx;
};

// From index 0, five taps go to 1, 2, 3, back to 0 and on to 1, so the list covers the wrap and
// the step after it.
TEST_F(OmbreyPlates, EachTapShowsTheNextPlateAndTheLastWrapsToTheFirst) {
  EXPECT_EQ(fx.SpriteOf("01_01_02_02"), "cow");
  // Drops whatever was played before the taps, so that exactly five click sounds are left to
  // count.
  fx.TakePlayed();
  EXPECT_EQ(TapAndLook(5), (std::vector<std::string>{"hen", "sheep", "pig", "cow", "hen"}));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>(5, "switch"));
  EXPECT_FALSE(fx.ControlsLocked());
}

// The recorder is made after the fixture has entered the view, so it covers the taps and the
// second entry. The index must therefore live in the view alone and start over on entry.
TEST_F(OmbreyPlates, EveryEntryStartsAtTheFirstPlateAndNothingIsSaved) {
  testing_support::SaveRecorder saves;
  TapAndLook(2);
  EXPECT_EQ(fx.SpriteOf("01_01_02_02"), "sheep");
  fx.Reenter("01_01_02_02");
  EXPECT_EQ(fx.SpriteOf("01_01_02_02"), "cow");
  EXPECT_EQ(TapAndLook(1), std::vector<std::string>{"hen"});
  EXPECT_TRUE(saves.Writes().empty());
}

// With a single picture the next index wraps from 0 straight back to 0. Two taps show that this
// holds again after the first wrap.
TEST(OmbreyPlatesAlone, OnePictureStaysOnEveryTap) {
  OmbreyFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "D", "components": [
      {"type": "Ombrey_01_01_02_02_Manager", "defaultSprites": ["only"], "tapButton": "./Tap"}],
     "children": [{"template": "Hotspot", "name": "Tap"}]}])");
  fx.Move("D");
  ASSERT_TRUE(fx.TapView("D/Tap"));
  ASSERT_TRUE(fx.TapView("D/Tap"));
  EXPECT_EQ(fx.SpriteOf("D"), "only");
}

// --- view 01_01_02_03_01, the lid lock and the ending ------------------------------------------

std::string LidViews(const std::string& ending) {
  // The ending is pasted in as a JSON array, like Pottle's opening. The window has three pictures
  // and the answer is index 1, so a single tap from apple to sun solves the lock.
  return R"([{"name": "01"}, {"name": "01_01_02_03_01", "components": [
      {"type": "Ombrey_01_01_02_03_01_Manager", "logicCheckButton": "./Inputs/Knob",
       "logicSprite": "lid", "inputUI": "./Inputs", "destinationRoom": "Game/Screen/Play/Views/01",
       "endingSprite": )" +
         ending + R"(}],
     "children": [{"name": "Inputs", "rect": {"size": [720, 800]}, "children": [
       {"template": "Dial", "name": "Window1", "rect": {"pos": [-150, 0]}, "components": [
         {"type": "Button", "onClick": ["ImageLogicButton.OnClicked"]},
         {"type": "ImageLogicButton", "buttonImage": ".", "sprites": ["apple", "sun", "acorn"]}]},
       {"template": "Dial", "name": "Knob", "rect": {"pos": [150, 0]}, "components": [
         {"type": "Button", "onClick": ["LogicCheckBaseButton.OnClicked"]},
         {"type": "LogicCheckBaseButton", "logicFlag": "LogicFlag005", "buttons": ["../Window1"],
          "answers": [1]}]}]}]}])";
}

class OmbreyLid : public ::testing::Test {
 protected:
  void Open(const std::string& ending) {
    fx.OpenViews(LidViews(ending));
    fx.Move("01_01_02_03_01");
    // Set after the move, so only writes from play are noted. Reading the dialog's state inside
    // the observer is what proves the order: by the time the tap or wait returns, both the write
    // and the dialog have happened.
    escape::SaveStore::SetWriteObserver([this](const std::string& key, const std::string& file) {
      if (file == "Collection") {
        collectionWrites.push_back(key);
        dialogOpenAtWrite = ClearDialogOpen();
      }
    });
  }
  // The observer holds a pointer to this fixture but is kept by SaveStore beyond it, so it has to
  // be removed before the fixture goes, or a later test's write would call into a dead object.
  ~OmbreyLid() override { escape::SaveStore::SetWriteObserver({}); }
  // Needs the window at its first picture, since one tap has to land on the answer. Sounds are
  // dropped between the two taps, so the next list begins with the knob's. A failed ASSERT leaves
  // this helper but not the test that called it.
  void Solve() {
    ASSERT_TRUE(fx.TapView("01_01_02_03_01/Inputs/Window1"));
    fx.TakePlayed();
    ASSERT_TRUE(fx.TapView("01_01_02_03_01/Inputs/Knob"));
  }
  // The mark is kept under the stage's title in a file of its own, and a missing entry reads as
  // false.
  bool Cleared() { return escape::SaveStore::Load("Stage A", "Collection", false); }
  static bool ClearDialogOpen() {
    return escape::GameManager::Instance()->clearDialog->ActiveInHierarchy();
  }
  OmbreyFixture fx;
  std::vector<std::string> collectionWrites;
  // Starts as true so that a test expecting false also fails when no write happens at all.
  bool dialogOpenAtWrite = true;
};

// The knob is tried once with the window still at index 0, which must be refused and leave the
// inputs in place. After solving, the waits add up to 2.4 s: the first ends inside the third
// frame, the second just past the end of the ending.
TEST_F(OmbreyLid, TheAnswerPlaysTheEndingThenMarksTheStageClearedBeforeTheClearDialog) {
  Open(R"(["e1", "e2", "e3"])");
  ASSERT_TRUE(fx.TapView("01_01_02_03_01/Inputs/Knob"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"incorrect"});
  EXPECT_TRUE(fx.Shown("01_01_02_03_01/Inputs"));

  Solve();
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag005));
  EXPECT_FALSE(fx.Shown("01_01_02_03_01/Inputs"));
  EXPECT_EQ(fx.SpriteOf("01_01_02_03_01"), "e1");
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_FALSE(Cleared()) << "not before the ending has been seen";
  fx.Seconds(1.6 + kFrame);
  EXPECT_EQ(fx.SpriteOf("01_01_02_03_01"), "e3");
  EXPECT_FALSE(ClearDialogOpen());
  // Drops the knob's own "correct", so that the one found after the ending can only be the
  // ending's.
  fx.TakePlayed();

  fx.Seconds(0.8 + kFrame);
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"correct"});
  EXPECT_TRUE(Cleared());
  EXPECT_EQ(collectionWrites, std::vector<std::string>{"Stage A"}) << "under the gameTitle";
  EXPECT_FALSE(dialogOpenAtWrite) << "the cleared mark is written before the dialog shows";
  EXPECT_TRUE(ClearDialogOpen());
  // The lock does name room 01 as its destination, so this checks that the ending takes the place
  // of that move.
  EXPECT_EQ(fx.CurrentView(), "01_01_02_03_01") << "the ending does not move";
}

// The reset is reached as a player would, from the title through the dialog, so it wipes what the
// game really wipes. LogicFlag005 and the cleared mark were both set by the same solve, and just
// the flag may go.
TEST_F(OmbreyLid, TheClearedMarkSurvivesAProgressReset) {
  Open("[]");
  Solve();
  ASSERT_TRUE(Cleared());
  fx.Data().SaveGameStarted(true);  // as the title's Start does
  fx.LeaveGame();
  ASSERT_TRUE(fx.Tap("Title/Screen/Start"));
  ASSERT_TRUE(fx.Tap("Title/Screen/ResetDialog/Yes")) << "a started stage asks before a reset";
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag005)) << "the progress is wiped";
  EXPECT_TRUE(Cleared());
}

// No time is advanced, so the check, the write and the dialog all have to happen within the knob's
// tap. The order of write before dialog holds here as well.
TEST_F(OmbreyLid, AnEmptyEndingMarksTheStageAndShowsTheDialogInTheSameTap) {
  Open("[]");
  Solve();
  EXPECT_TRUE(Cleared());
  EXPECT_TRUE(ClearDialogOpen());
  EXPECT_FALSE(dialogOpenAtWrite);
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"correct", "correct"}))
      << "the check button's, then the ending's";
}

}  // namespace
