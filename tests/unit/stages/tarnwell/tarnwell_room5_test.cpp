// Tarnwell room 5: the knobless door beside the wall cupboard, the stove's fire and the stub.
#include <vector>

#include <gtest/gtest.h>

#include "game/stages/tarnwell/tarnwell_05_03_01_manager.h"
#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::TarnwellFixture;

namespace {

// --- view 05_01, the knobless door
// ----------------------------------------------------------------

class TarnwellKnoblessDoor : public ::testing::Test {
 protected:
  // The manager gets two independent parameter blocks: useParam turns the door on LogicFlag012,
  // logicParam swaps the two cupboard sprites on LogicFlag009. View 07 has no content here but
  // must exist, because destinationRoom names it and the knob test checks the arrival there.
  TarnwellKnoblessDoor() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "07"}, {"name": "05_01", "components": [
        {"type": "Tarnwell_05_01_Manager", "afterInputUI": "./Doorway",
         "destinationRoom": "Game/Screen/Play/Views/07",
         "useParam": {"ItemType": "Item025", "UsedFlag": "LogicFlag012", "BeforeSprite": "shut",
                      "AfterSprite": "open", "UseButton": "./Hole",
                      "AnimeParamList": [{"AnimeSprite": "turning", "Duration": 0.6}]},
         "logicParam": {"LogicFlag": "LogicFlag009", "ObjectBeforeClear": "./CupboardShut",
                        "ObjectAfterClear": "./CupboardOpen"}}],
       "children": [{"template": "Sprite", "name": "CupboardShut"},
                    {"template": "Sprite", "name": "CupboardOpen"},
                    {"template": "Hotspot", "name": "Hole", "rect": {"pos": [0, 0]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]},
                    {"template": "Hotspot", "name": "Doorway", "rect": {"pos": [-200, 0]}}]}])");
  }
  TarnwellFixture fx;
};

// Sets the cupboard's flag alone and checks that the door's picture stays shut, so a mix-up of the
// two flags would show. The Doorway hotspot stays hidden while the door is shut.
TEST_F(TarnwellKnoblessDoor, TheCupboardFollowsItsFlagWhateverTheDoorDoes) {
  fx.Move("05_01");
  EXPECT_EQ(fx.SpriteOf("05_01"), "shut");
  EXPECT_TRUE(fx.Shown("05_01/CupboardShut"));
  EXPECT_FALSE(fx.Shown("05_01/CupboardOpen"));
  EXPECT_FALSE(fx.Shown("05_01/Doorway"));
  fx.MarkClear(LogicFlags::LogicFlag009);
  // The flag was set with the view already open, so the test leaves and comes back before looking
  // at the sprites again; it makes no claim about a change in place.
  fx.Move("01");
  fx.Move("05_01");
  EXPECT_FALSE(fx.Shown("05_01/CupboardShut"));
  EXPECT_TRUE(fx.Shown("05_01/CupboardOpen"));
  EXPECT_EQ(fx.SpriteOf("05_01"), "shut");
}

TEST_F(TarnwellKnoblessDoor, TheKnobOpensTheDoorAndLeadsIntoTheMusicRoom) {
  fx.Give({ItemTypes::Item025});
  fx.Move("05_01");
  fx.Select(ItemTypes::Item025);
  ASSERT_TRUE(fx.TapView("05_01/Hole"));
  // No time has passed since the tap, so the flag and the item's used state have to be written
  // before the 0.6 second turning animation runs, not at its end.
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag012));
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item025));
  // The extra frame carries the clock past the exact end of the animation, so the step that
  // follows it, the move to view 07, has run before the check.
  fx.Seconds(0.6 + kFrame);
  EXPECT_EQ(fx.CurrentView(), "07");
  fx.Move("05_01");
  // Coming back checks the lasting state, rebuilt from LogicFlag012: open picture, Doorway shown,
  // Hole gone. LogicFlag009 was never set in this test, so the shut cupboard must still be there.
  EXPECT_EQ(fx.SpriteOf("05_01"), "open");
  EXPECT_TRUE(fx.Shown("05_01/Doorway"));
  EXPECT_FALSE(fx.Shown("05_01/Hole"));
  EXPECT_TRUE(fx.Shown("05_01/CupboardShut")) << "the refresh still shows the cupboard";
}

// --- view 05_03_01, the firebox
// -------------------------------------------------------------------

class TarnwellFirebox : public ::testing::Test {
 protected:
  // useParam2 names no UsedFlag, so the melting step is tracked by its items, while lighting the
  // fire is tracked by LogicFlag010. The three animeList frames last 0.2 seconds each, which makes
  // one round of the flicker 0.6 seconds.
  TarnwellFirebox() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "05_03_01", "components": [
        {"type": "Tarnwell_05_03_01_Manager",
         "useParam1": {"ItemType": "Item019", "UsedFlag": "LogicFlag010", "BeforeSprite": "cold",
                       "AfterSprite": "burning", "UseButton": "./Logs",
                       "AnimeParamList": [{"AnimeSprite": "catching", "Duration": 0.5}]},
         "useParam2": {"ItemType": "Item020", "ItemGotAfterUsed": "Item021", "BeforeSprite": "burning",
                       "AfterSprite": "melted", "UseButton": "./Pan",
                       "AnimeParamList": [{"AnimeSprite": "melting", "Duration": 0.6}]},
         "animeList": [{"AnimeSprite": "f1", "Sound": "fire", "Duration": 0.2},
                       {"AnimeSprite": "f2", "Duration": 0.2}, {"AnimeSprite": "f3", "Duration": 0.2}]}],
       "children": [{"template": "Hotspot", "name": "Logs", "rect": {"pos": [0, 200]},
                     "components": [{"type": "EventButton", "clickSound": "fire"}]},
                    {"template": "Hotspot", "name": "Pan", "rect": {"pos": [0, -200]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]}]}])");
  }
  // Gives a count rather than a yes or no, so a second loop started on top of the first would fail
  // the checks for 1.
  size_t Loops() { return fx.RoutinesOf<escape::Tarnwell_05_03_01_Manager>("05_03_01"); }
  TarnwellFixture fx;
};

TEST_F(TarnwellFirebox, ColdUntilLitThenTheFireFlickersWithoutLockingTheControls) {
  fx.Move("05_03_01");
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "cold");
  EXPECT_EQ(Loops(), 0u);
  fx.Give({ItemTypes::Item019});
  fx.Select(ItemTypes::Item019);
  ASSERT_TRUE(fx.TapView("05_03_01/Logs"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag010));
  // The 0.5 second catching animation has to finish first; then the loop starts at f1 with the
  // controls free. From there 0.2 seconds leads to f2, and 0.4 more completes the 0.6 second round
  // and returns to f1.
  fx.Seconds(0.5 + kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(Loops(), 1u);
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "f1");
  fx.Seconds(0.2);
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "f2");
  fx.Seconds(0.4);
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "f1") << "round again";
  EXPECT_TRUE(fx.Shown("05_03_01/Pan"));
  EXPECT_FALSE(fx.Shown("05_03_01/Logs"));
}

TEST_F(TarnwellFirebox, ATapOnThePanWithNothingSelectedStopsTheFireOnItsFrame) {
  fx.MarkClear(LogicFlags::LogicFlag010);
  fx.Move("05_03_01");
  // At 0.25 seconds f1 (0 to 0.2) is over and f2 (0.2 to 0.4) is showing, well away from either
  // boundary.
  fx.Seconds(0.25);
  ASSERT_EQ(fx.SpriteOf("05_03_01"), "f2");
  ASSERT_TRUE(fx.TapView("05_03_01/Pan"));
  EXPECT_EQ(Loops(), 0u);
  // A loop still running would be at 1.25 seconds, which is two rounds of 0.6 plus 0.05, and would
  // show f1. Finding f2 therefore proves that the picture is frozen.
  fx.Seconds(1);
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "f2");
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item021));
  fx.Move("01");
  fx.Move("05_03_01");
  EXPECT_EQ(Loops(), 1u) << "the next entry lights it again";
}

TEST_F(TarnwellFirebox, TheStubMeltsGivesTheKeyAndTheFireComesBack) {
  fx.MarkClear(LogicFlags::LogicFlag010);
  fx.Give({ItemTypes::Item020});
  fx.Move("05_03_01");
  fx.Select(ItemTypes::Item020);
  ASSERT_TRUE(fx.TapView("05_03_01/Pan"));
  // The new item is handed over at the tap, before the melting animation has used up any time.
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item021), escape::ItemStatus::Belonging);
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item020));
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "melting");
  // Longer than one 0.2 second flicker frame, so a loop left running would have replaced the
  // melting picture by now.
  fx.Seconds(0.3);
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "melting") << "the stopped loop does not draw over it";
  // Completes the 0.6 seconds of melting plus a frame. The restarted loop draws f1, so that is the
  // picture to expect here and not the AfterSprite melted.
  fx.Seconds(0.3 + kFrame);
  EXPECT_EQ(Loops(), 1u);
  EXPECT_EQ(fx.SpriteOf("05_03_01"), "f1");
  EXPECT_FALSE(fx.Shown("05_03_01/Pan"));
}

// The flag stays set after leaving, so the loop has to be ended by the exit itself and not by a
// change of progress.
TEST_F(TarnwellFirebox, LeavingStopsTheLoop) {
  fx.MarkClear(LogicFlags::LogicFlag010);
  fx.Move("05_03_01");
  EXPECT_EQ(Loops(), 1u);
  fx.Move("01");
  EXPECT_EQ(Loops(), 0u);
}

}  // namespace
