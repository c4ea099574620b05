// Ombrey's four characters: Nan, who talks once the stew smells; Hobb, who wants a hoe and water
// and later shows the third doll; Wick, who wants three pennies; Posy, who wants three dolls.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/stages/ombrey/ombrey_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::OmbreyFixture;

namespace {

// The names of the view's children that show, in the order given.
std::vector<std::string> ShownOf(OmbreyFixture& fx, const std::string& view,
                                 const std::vector<std::string>& names) {
  // The result follows the order of the names passed in, not the order in the scene, so expected
  // lists must be written in that same order. A child whose name is not passed in is never
  // reported, even if it shows.
  std::vector<std::string> shown;
  for (const std::string& name : names) {
    if (fx.Shown(view + "/" + name)) shown.push_back(name);
  }
  return shown;
}

// --- view 04_02, Nan ---------------------------------------------------------------------------

class OmbreyNan : public ::testing::Test {
 protected:
  // Opens the views but enters none, so that each test can set up progress first and have it drawn
  // on entry. View 01 is there for Reenter to leave to. The talk frames have three different
  // times, 0.6, 0.4 and 0.5 seconds, so a test can tell whether each frame keeps its own.
  OmbreyNan() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "04_02", "components": [
        {"type": "Ombrey_04_02_Manager", "talkButton": "./Talk", "talkFlag": "LogicFlag010",
         "balloon": "./Balloon", "talkAnimeSprites": ["t1", "t2", "t3"],
         "talkAnimeTimes": [0.6, 0.4, 0.5],
         "useParam": {"ItemType": "Item014", "UsedFlag": "LogicFlag009", "ItemGotAfterUsed": "Item010",
                      "BeforeSprite": "asking", "AfterSprite": "pleased", "UseButton": "./Lap",
                      "AnimeParamList": [{"AnimeSprite": "give", "Duration": 0.6}]}}],
       "children": [
         {"template": "Sprite", "name": "Balloon"},
         {"template": "Hotspot", "name": "Talk", "components": [{"type": "EventButton", "clickSound": "talk"}]},
         {"template": "Hotspot", "name": "Lap", "rect": {"pos": [0, 200]}, "components": [{"type": "EventButton", "clickSound": "put"}]}]}])");
  }
  std::vector<std::string> Shows() { return ShownOf(fx, "04_02", {"Talk", "Balloon", "Lap"}); }
  OmbreyFixture fx;
};

TEST_F(OmbreyNan, AsleepUntilTheCarrotIsUsedNothingOfHersCanBeTapped) {
  fx.Move("04_02");
  EXPECT_TRUE(Shows().empty());
  fx.Give({ItemTypes::Item006});
  // Giving the item does not by itself show what the view makes of it; the view has to be entered
  // again to draw from the new progress.
  fx.Reenter("04_02");
  EXPECT_TRUE(Shows().empty()) << "a carrot carried is not a carrot in the stew";
  fx.MarkUsed({ItemTypes::Item006});
  fx.Reenter("04_02");
  EXPECT_EQ(Shows(), std::vector<std::string>{"Talk"});
  EXPECT_EQ(fx.SpriteOf("04_02"), "asking");
}

TEST_F(OmbreyNan, TheTalkPlaysItsFramesAndThenShowsTheBalloonAndTheUse) {
  fx.MarkUsed({ItemTypes::Item006});
  fx.Move("04_02");
  ASSERT_TRUE(fx.TapView("04_02/Talk"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"talk"});
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag010)) << "saved as the talk starts";
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_02"), "t1");
  // The flag is already saved at this point, yet the hotspots are still those from before the
  // talk. The redraw waits for the end of the frames.
  EXPECT_EQ(Shows(), std::vector<std::string>{"Talk"}) << "she talks before anything changes";
  // The extra frame carries the clock just past the change at 0.6. The next step of 0.4 then lands
  // just past 1.0, and the last one, 0.5 and another frame, just past the end at 1.5.
  fx.Seconds(0.6 + kFrame);
  EXPECT_EQ(fx.SpriteOf("04_02"), "t2") << "each frame for its own time";
  fx.Seconds(0.4);
  EXPECT_EQ(fx.SpriteOf("04_02"), "t3");
  fx.Seconds(0.5 + kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_02"), "asking");
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Balloon", "Lap"}));
  // Entering again draws from saved progress alone, which shows that the result does not depend on
  // the animation having just run.
  fx.Reenter("04_02");
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Balloon", "Lap"})) << "the talk is for good";
}

TEST_F(OmbreyNan, TheWoolGivesTheKeyAndTheBalloonGoesAsTheAnimationStarts) {
  // The used carrot and the talk flag together put the view straight into its state after the
  // talk, so Lap is there to tap without playing the talk first.
  fx.MarkUsed({ItemTypes::Item006});
  fx.MarkClear(LogicFlags::LogicFlag010);
  fx.Give({ItemTypes::Item014});
  fx.Move("04_02");
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item014, "04_02/Lap"));
  // The flag, the key and the balloon are checked before any time passes: the exchange is complete
  // when the tap returns, and only the picture is left to the animation.
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag009));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item010));
  EXPECT_FALSE(fx.Shown("04_02/Balloon"));
  // One animation frame of 0.6 seconds, with two engine frames to spare so the after-picture has
  // been set.
  fx.Seconds(0.6 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("04_02"), "pleased");
  EXPECT_TRUE(Shows().empty());
}

// --- view 06_01_02_01, Hobb --------------------------------------------------------------------

class OmbreyHobb : public ::testing::Test {
 protected:
  // Unlike Nan's fixture, this one enters the view at once with empty progress. A test that then
  // changes progress directly has to call Reenter before it looks at the view.
  OmbreyHobb() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "06_01_02_01", "components": [
        {"type": "Ombrey_06_01_02_01_Manager", "beforeSprite": "asking", "afterSprite": "pleased",
         "animeSprite": ["dig1", "dig2"], "balloonHoe": "./BalloonHoe",
         "balloonWater": "./BalloonWater", "talkButton": "./Talk", "itemButton": "./Give",
         "doll3Button": "./Doll3", "animeDoll3Sprite": ["grin1", "grin2"]}],
       "children": [
         {"template": "Sprite", "name": "BalloonHoe"}, {"template": "Sprite", "name": "BalloonWater"},
         {"template": "Hotspot", "name": "Talk", "components": [{"type": "EventButton", "clickSound": "talk"}]},
         {"template": "Hotspot", "name": "Give", "components": [{"type": "EventButton", "clickSound": "put"}]},
         {"template": "Hotspot", "name": "Doll3", "rect": {"pos": [0, 200]}, "components": [{"type": "EventButton", "clickSound": "item"}]}]}])");
    fx.Move("06_01_02_01");
  }
  std::vector<std::string> Shows() {
    return ShownOf(fx, "06_01_02_01", {"Talk", "Give", "BalloonHoe", "BalloonWater", "Doll3"});
  }
  // A failed ASSERT in a helper returns from the helper only, so the calling test would carry on.
  // Taking the played sounds here also empties the list, so later sound checks see only what
  // follows the talk.
  void Talk() {
    ASSERT_TRUE(fx.TapView("06_01_02_01/Talk"));
    EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"talk"});
  }
  OmbreyFixture fx;
};

TEST_F(OmbreyHobb, BeforeTheTalkOnlyHeCanBeTappedAndTheTalkShowsWhatHeWants) {
  EXPECT_EQ(Shows(), std::vector<std::string>{"Talk"});
  EXPECT_EQ(fx.SpriteOf("06_01_02_01"), "asking");
  Talk();
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag024));
  EXPECT_FALSE(fx.ControlsLocked()) << "his talk plays no animation";
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Give", "BalloonHoe", "BalloonWater"}));
}

// One order of handing over the two items. The balloon left belongs to the item not yet given:
// with Item003 first, BalloonHoe goes and BalloonWater stays.
struct HandOverCase {
  ItemTypes first;
  ItemTypes second;
  const char* balloonLeft;  // after the first
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HandOverCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.balloonLeft; }

// Adds the parameter to Hobb's fixture while the plain tests go on using OmbreyHobb itself, since
// one test suite cannot mix TEST_F and TEST_P.
class OmbreyHobbHandOver : public OmbreyHobb, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(OmbreyHobbHandOver, EitherOrderWorksAndTheSecondGivesTheCarrot) {
  // Both items are carried from the start, so what changes between the steps comes from handing
  // them over and not from picking them up.
  fx.Give({ItemTypes::Item003, ItemTypes::Item005});
  Talk();
  ASSERT_TRUE(fx.UseOn(GetParam().first, "06_01_02_01/Give"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"put"});
  EXPECT_TRUE(fx.Data().UsedItem(GetParam().first));
  EXPECT_FALSE(fx.ControlsLocked()) << "the first item redraws at once";
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Give", GetParam().balloonLeft}));
  EXPECT_EQ(fx.SpriteOf("06_01_02_01"), "asking");
  // One item of the two must not bring the carrot, whichever comes first.
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item006));

  ASSERT_TRUE(fx.UseOn(GetParam().second, "06_01_02_01/Give"));
  EXPECT_TRUE(fx.Data().UsedItem(GetParam().second));
  // The reward is already in the bar while the controls are locked, so it does not depend on the
  // animation reaching its end.
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item006)) << "the carrot, before the animation";
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("06_01_02_01"), "dig1");
  EXPECT_FALSE(fx.Shown("06_01_02_01/BalloonHoe"));
  EXPECT_FALSE(fx.Shown("06_01_02_01/BalloonWater"));
  // Two sprites are allowed 1.6 seconds, 0.8 each, plus two engine frames of margin. Wick's three
  // sprites get 2.4 seconds by the same measure.
  fx.Seconds(1.6 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("06_01_02_01"), "pleased") << "the picture changes after the frames";
  EXPECT_TRUE(Shows().empty());
  fx.Reenter("06_01_02_01");
  EXPECT_TRUE(Shows().empty()) << "the give hotspot is gone for good";
}

// The two values are the same pair swapped, which covers both possible orders.
INSTANTIATE_TEST_SUITE_P(
    Orders, OmbreyHobbHandOver,
    ::testing::Values(HandOverCase{ItemTypes::Item003, ItemTypes::Item005, "BalloonWater"},
                      HandOverCase{ItemTypes::Item005, ItemTypes::Item003, "BalloonHoe"}));

TEST_F(OmbreyHobb, AnythingElseOrNothingSelectedDoesNothing) {
  fx.Give({ItemTypes::Item014, ItemTypes::Item003});
  Talk();
  // This tap has to come before UseOn, while nothing is selected yet. Both taps are taken by the
  // hotspot, so the ASSERTs pass although neither has an effect. Item003, which he does want, is
  // carried throughout but not selected, and that must not be enough.
  ASSERT_TRUE(fx.TapView("06_01_02_01/Give"));
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item014, "06_01_02_01/Give"));
  EXPECT_TRUE(fx.TakePlayed().empty()) << "no sound";
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item014));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item003));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Give", "BalloonHoe", "BalloonWater"}));
}

TEST_F(OmbreyHobb, TheThirdDollShowsOnlyAfterPosysTalkAndUntilItIsTaken) {
  // Marks the whole exchange with Hobb as finished, carrot included, so that his own hotspots and
  // balloons are gone and Doll3 is the only child that can still appear.
  fx.MarkUsed({ItemTypes::Item003, ItemTypes::Item005, ItemTypes::Item006});
  fx.MarkClear(LogicFlags::LogicFlag024);
  fx.Reenter("06_01_02_01");
  EXPECT_TRUE(Shows().empty()) << "Bobbin is still hidden in the ground";
  // The flag that Posy's talk saves, as her own test below checks. Setting it directly lets this
  // test do without her view.
  fx.MarkClear(LogicFlags::LogicFlag023);
  fx.Reenter("06_01_02_01");
  EXPECT_EQ(Shows(), std::vector<std::string>{"Doll3"});

  ASSERT_TRUE(fx.TapView("06_01_02_01/Doll3"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"item"});
  // The doll is in the bar at once, although its hotspot stays visible until the frames have
  // played.
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item027));
  EXPECT_EQ(fx.SpriteOf("06_01_02_01"), "grin1");
  EXPECT_TRUE(fx.Shown("06_01_02_01/Doll3")) << "the pocket's picture stays during the frames";
  fx.Seconds(1.6 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("06_01_02_01"), "pleased");
  EXPECT_TRUE(Shows().empty());
  // The first check sees the view as the animation left it, this one as it is drawn from progress.
  // Both must agree that the doll is gone.
  fx.Reenter("06_01_02_01");
  EXPECT_TRUE(Shows().empty());
}

TEST_F(OmbreyHobb, TheDollWaitsInHisPocketWhileTheBarIsFull) {
  fx.MarkClear(LogicFlags::LogicFlag023);
  // Six items fill the bar, so the doll would need a seventh slot. None of the six is one that
  // Hobb takes.
  fx.Give({ItemTypes::Item001, ItemTypes::Item002, ItemTypes::Item004, ItemTypes::Item007,
           ItemTypes::Item009, ItemTypes::Item010});
  fx.Reenter("06_01_02_01");
  fx.TakePlayed();
  // The tap itself is taken; it is the item that is refused. No sound, no lock and a visible
  // hotspot mean the player can try again once a slot is free.
  ASSERT_TRUE(fx.TapView("06_01_02_01/Doll3"));
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item027));
  EXPECT_TRUE(fx.TakePlayed().empty());
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_TRUE(fx.Shown("06_01_02_01/Doll3"));
}

// --- views 07, 07_01 and 07_01_01, Wick and his bridge -----------------------------------------

class OmbreyWick : public ::testing::Test {
 protected:
  // Three views are opened together because they draw from the same three pennies: the river bank,
  // the bridge and Wick himself. The bucket gives room 7 a picture state of its own, so the tests
  // can see which picture wins. The fixture starts in Wick's view.
  OmbreyWick() {
    fx.OpenViews(R"([{"name": "01"},
      {"name": "07", "components": [{"type": "Ombrey_07_Manager", "after2Sprite": "barrier_up",
        "getParam": {"ItemType": "Item002", "BeforeSprite": "bucket", "AfterSprite": "no_bucket",
                     "GetButton": "./Bucket"}}],
       "children": [{"template": "Hotspot", "name": "Bucket"}]},
      {"name": "07_01", "components": [{"type": "Ombrey_07_01_Manager", "beforeSprite": "down",
        "afterSprite": "up"}]},
      {"name": "07_01_01", "components": [
        {"type": "Ombrey_07_01_01_Manager", "beforeSprite": "asking", "afterSprite": "pleased",
         "animeSprite": ["pay1", "pay2", "pay3"], "balloonCoin1": "./Coin1", "balloonCoin2": "./Coin2",
         "balloonCoin3": "./Coin3", "talkButton": "./Talk", "coinButton": "./Tin",
         "zoomBridge": "./Bridge"}],
       "children": [
         {"template": "Sprite", "name": "Coin1"}, {"template": "Sprite", "name": "Coin2"},
         {"template": "Sprite", "name": "Coin3"},
         {"template": "Hotspot", "name": "Talk", "components": [{"type": "EventButton", "clickSound": "talk"}]},
         {"template": "Hotspot", "name": "Tin", "rect": {"pos": [0, 200]}, "components": [{"type": "EventButton", "clickSound": "coin"}]},
         {"template": "Hotspot", "name": "Bridge", "rect": {"pos": [200, -200]}}]}])");
    fx.Move("07_01_01");
  }
  std::vector<std::string> Shows() {
    return ShownOf(fx, "07_01_01", {"Talk", "Tin", "Coin1", "Coin2", "Coin3", "Bridge"});
  }
  // The pictures of room 7 and of its two details.
  std::vector<std::string> RiverPictures() {
    // Entering each view in turn makes it draw from current progress. The walk ends in 07_01_01,
    // so the caller can go on tapping there, but it also means that calling this changes the
    // current view.
    fx.Move("07");
    const std::string bank = fx.SpriteOf("07");
    fx.Move("07_01");
    const std::string bridge = fx.SpriteOf("07_01");
    fx.Move("07_01_01");
    return {bank, bridge, fx.SpriteOf("07_01_01")};
  }
  OmbreyFixture fx;
};

TEST_F(OmbreyWick, BeforeTheTalkOnlyHeCanBeTappedAndTheTalkShowsThreePennies) {
  EXPECT_EQ(Shows(), std::vector<std::string>{"Talk"});
  ASSERT_TRUE(fx.TapView("07_01_01/Talk"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"talk"});
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag025));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Tin", "Coin1", "Coin2", "Coin3"}));
}

TEST_F(OmbreyWick, TwoPenniesChangeNoPictureAndTheThirdRaisesTheBarrier) {
  ASSERT_TRUE(fx.TapView("07_01_01/Talk"));
  fx.Move("07");
  // Taking the bucket first puts room 7 on no_bucket, so the later change to barrier_up is seen to
  // replace a picture that had already changed once.
  ASSERT_TRUE(fx.TapView("07/Bucket"));
  EXPECT_EQ(RiverPictures(), (std::vector<std::string>{"no_bucket", "down", "asking"}));

  fx.Give({ItemTypes::Item013, ItemTypes::Item011, ItemTypes::Item012});
  fx.TakePlayed();
  // The pennies are handed over as 13, 11, 12, out of order on purpose of the check: each must
  // remove its own balloon. Item013 takes Coin3 away, then Item011 takes Coin1, and Coin2 is left.
  // A view that merely counted pennies would leave a different one.
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item013, "07_01_01/Tin"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"coin"});
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Tin", "Coin1", "Coin2"}));
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item011, "07_01_01/Tin"));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Tin", "Coin2"}));
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(RiverPictures(), (std::vector<std::string>{"no_bucket", "down", "asking"}))
      << "two pennies are not the toll";

  ASSERT_TRUE(fx.UseOn(ItemTypes::Item012, "07_01_01/Tin"));
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item012));
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("07_01_01"), "pay1");
  // The last penny counts as used already, but the view is not redrawn until the frames are over,
  // so its balloon is still up and the bridge cannot be tapped yet.
  EXPECT_TRUE(fx.Shown("07_01_01/Coin2")) << "the last balloon stays up while he ticks it off";
  EXPECT_FALSE(fx.Shown("07_01_01/Bridge"));
  fx.Seconds(2.4 + 2 * kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(Shows(), std::vector<std::string>{"Bridge"});
  EXPECT_EQ(RiverPictures(), (std::vector<std::string>{"barrier_up", "up", "pleased"}));
  // RiverPictures has left and entered the view since the last check, so this one covers the state
  // drawn from progress.
  EXPECT_EQ(Shows(), std::vector<std::string>{"Bridge"});
}

TEST_F(OmbreyWick, AnythingButAPennyDoesNothing) {
  ASSERT_TRUE(fx.TapView("07_01_01/Talk"));
  fx.Give({ItemTypes::Item014});
  // Drops the sound of the talk, so that the empty list below speaks for the two taps on the tin
  // alone.
  fx.TakePlayed();
  ASSERT_TRUE(fx.TapView("07_01_01/Tin"));
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item014, "07_01_01/Tin"));
  EXPECT_TRUE(fx.TakePlayed().empty());
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item014));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Tin", "Coin1", "Coin2", "Coin3"}));
}

TEST_F(OmbreyWick, TheBarrierPictureNeedsAllThreeUsedNotJustCarried) {
  // The talk is skipped here, so its flag is not set. The pictures are thus shown to follow from
  // the pennies alone.
  fx.Give({ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013});
  EXPECT_EQ(RiverPictures(), (std::vector<std::string>{"bucket", "down", "asking"}));
  // No Reenter is needed after this, because RiverPictures enters all three views itself.
  fx.MarkUsed({ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013});
  EXPECT_EQ(RiverPictures(), (std::vector<std::string>{"barrier_up", "up", "pleased"}))
      << "room 7's after-picture replaces even the bucket's";
}

// --- view 09_01_02_01, Posy --------------------------------------------------------------------

class OmbreyPosy : public ::testing::Test {
 protected:
  // Enters Posy's view at once with empty progress, so each test begins before her talk.
  OmbreyPosy() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "09_01_02_01", "components": [
        {"type": "Ombrey_09_01_02_01_Manager", "beforeSprite": "asking", "afterSprite": "pleased",
         "animeSprite": ["hug1", "hug2"], "balloonDoll1": "./Bun", "balloonDoll2": "./Button",
         "balloonDoll3": "./Bobbin", "talkButton": "./Talk", "DollButton": "./Give"}],
       "children": [
         {"template": "Sprite", "name": "Bun"}, {"template": "Sprite", "name": "Button"},
         {"template": "Sprite", "name": "Bobbin"},
         {"template": "Hotspot", "name": "Talk", "components": [{"type": "EventButton", "clickSound": "talk"}]},
         {"template": "Hotspot", "name": "Give", "components": [{"type": "EventButton", "clickSound": "put"}]}]}])");
    fx.Move("09_01_02_01");
  }
  std::vector<std::string> Shows() {
    return ShownOf(fx, "09_01_02_01", {"Talk", "Give", "Bun", "Button", "Bobbin"});
  }
  OmbreyFixture fx;
};

TEST_F(OmbreyPosy, TheTalkShowsThreeDollsAndTheThirdDollGivesTheLadle) {
  EXPECT_EQ(Shows(), std::vector<std::string>{"Talk"});
  ASSERT_TRUE(fx.TapView("09_01_02_01/Talk"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag023));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Give", "Bun", "Button", "Bobbin"}));

  // Item024 is the odd one out, there to be refused. The dolls follow as 27, 25, 26, so the
  // balloons go in the order Bobbin, Bun, Button, each with its own doll and not from first to
  // last.
  fx.Give({ItemTypes::Item027, ItemTypes::Item025, ItemTypes::Item026, ItemTypes::Item024});
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item024, "09_01_02_01/Give"));
  // UseOn returned true because the hotspot took the tap. Only the item still being carried shows
  // that it was refused.
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item024)) << "not a doll";
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item027, "09_01_02_01/Give"));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Give", "Bun", "Button"}));
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item025, "09_01_02_01/Give"));
  EXPECT_EQ(Shows(), (std::vector<std::string>{"Give", "Button"}));
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item008));
  // Clears the sounds of the earlier hand-overs, so the single put below belongs to the third
  // doll.
  fx.TakePlayed();
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item026, "09_01_02_01/Give"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"put"});
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item008));
  EXPECT_EQ(fx.SpriteOf("09_01_02_01"), "hug1");
  // The opposite of Wick's view, where the last balloon stays until the frames have played. A
  // shared routine for both would have to keep this difference.
  EXPECT_FALSE(fx.Shown("09_01_02_01/Button")) << "the balloons go as the hug starts";
  fx.Seconds(1.6 + 2 * kFrame);
  EXPECT_EQ(fx.SpriteOf("09_01_02_01"), "pleased");
  EXPECT_TRUE(Shows().empty());
  fx.Reenter("09_01_02_01");
  EXPECT_TRUE(Shows().empty());
}

}  // namespace
