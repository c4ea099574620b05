// Tarnwell room 4: the workshop's pictures and pocket, the flip book, the cabinet's crank and
// button, the automaton's spring, flower and hat.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::TarnwellFixture;

namespace {

// --- room 04 and view 04_03: one picture and one pocket for one progress -----------------------

const char* kPocketFields = R"("pocketImage": "./Pocket", "noWithoutHatSprite": "no",
    "flowerWithoutHatSprite": "flower", "springWithHatSprite": "spring")";
// Both workshop views are built from this text and the pocket fields above it, so identical
// progress must give identical names in 04 and 04_03.
const char* kPictureFields = R"("beforeSprite": "before", "after1Sprite": "after1",
    "after2Sprite": "after2", "after3Sprite": "after3", "after4Sprite": "after4")";

// Two fields are there to be ignored: the 5 s "never" animation in useParam1 and the follow-up
// Item020 in useParam2. The trick's frames come from animeList instead. Spring and PocketUse share
// one position, so the script must show just one of them at a time.
std::string WorkshopViews(const std::string& anime = "[]") {
  return std::string(R"([{"name": "01"},
    {"name": "04", "components": [{"type": "Tarnwell_04_Manager", )") +
         kPictureFields + ", " + kPocketFields + R"(}],
     "children": [{"template": "Sprite", "name": "Pocket"}]},
    {"name": "04_03", "components": [{"type": "Tarnwell_04_03_Manager", )" +
         kPictureFields + ", " + kPocketFields + R"(,
       "getParam": {"ItemType": "Item010", "GetButton": "./Spring"},
       "useParam1": {"ItemType": "Item012", "UseButton": "./PocketUse",
                     "AnimeParamList": [{"AnimeSprite": "never", "Duration": 5}]},
       "useParam2": {"ItemType": "Item013", "UseButton": "./Head", "ItemGotAfterUsed": "Item020"},
       "animeList": )" +
         anime + R"(}],
     "children": [{"template": "Sprite", "name": "Pocket"},
                  {"template": "Hotspot", "name": "Spring", "rect": {"pos": [100, 200]},
                   "components": [{"type": "EventButton", "clickSound": "item"}]},
                  {"template": "Hotspot", "name": "PocketUse", "rect": {"pos": [100, 200]},
                   "components": [{"type": "EventButton", "clickSound": "put"}]},
                  {"template": "Hotspot", "name": "Head", "rect": {"pos": [0, -200]},
                   "components": [{"type": "EventButton", "clickSound": "put"}]}]}])";
}

// Progress flags and what both views should draw for them.
struct WorkshopCase {
  const char* name;
  // In order: Item004 used, LogicFlag007 solved, Item010 picked up, Item012 used, Item013 used.
  bool crank, pushed, springGot, flowerUsed, hatUsed;
  std::string picture;
  std::optional<std::string> pocket;  // none: the pocket overlay is hidden
};

void PrintTo(const WorkshopCase& c, std::ostream* os) { *os << c.name; }

class TarnwellWorkshopPicture : public ::testing::TestWithParam<WorkshopCase> {};

// Saves the whole progress before either view is entered, then visits both. For FlowerIn, with all
// but the hat done, each must show after2 with the pocket on "flower".
TEST_P(TarnwellWorkshopPicture, RoomAndAutomatonAgreeOnPictureAndPocket) {
  const WorkshopCase& c = GetParam();
  TarnwellFixture fx;
  fx.OpenViews(WorkshopViews());
  if (c.crank) fx.MarkUsed({ItemTypes::Item004});
  if (c.pushed) fx.MarkClear(LogicFlags::LogicFlag007);
  // Give, not MarkUsed: taking the spring is what matters for the pocket, whether or not it has
  // been used since.
  if (c.springGot) fx.Give({ItemTypes::Item010});
  if (c.flowerUsed) fx.MarkUsed({ItemTypes::Item012});
  if (c.hatUsed) fx.MarkUsed({ItemTypes::Item013});
  for (const char* view : {"04", "04_03"}) {
    SCOPED_TRACE(view);
    fx.Move(view);
    EXPECT_EQ(fx.SpriteOf(view), c.picture);
    const std::string pocket = std::string(view) + "/Pocket";
    EXPECT_EQ(fx.Shown(pocket), c.pocket.has_value());
    if (c.pocket) {
      EXPECT_EQ(fx.SpriteOf(pocket), *c.pocket);
    }
  }
}

// The picture goes by the furthest step: crank after1, push after2, hat after3, hat and flower
// after4. Once pushed, the pocket is drawn where that picture is wrong about it: spring gone
// without the hat, flower in without the hat, or hat on with the spring still there.
INSTANTIATE_TEST_SUITE_P(
    Progress, TarnwellWorkshopPicture,
    ::testing::Values(
        WorkshopCase{"Fresh", false, false, false, false, false, "before", std::nullopt},
        WorkshopCase{"CrankFitted", true, false, false, false, false, "after1", std::nullopt},
        // The push alone: the cabinet open on the automaton with his spring, nothing to correct.
        WorkshopCase{"PushedOnly", false, true, false, false, false, "after2", std::nullopt},
        WorkshopCase{"SpringTaken", true, true, true, false, false, "after2", "no"},
        WorkshopCase{"FlowerIn", true, true, true, true, false, "after2", "flower"},
        WorkshopCase{"HatBeforeSpring", true, true, false, false, true, "after3", "spring"},
        WorkshopCase{"HatAfterSpring", true, true, true, false, true, "after3", std::nullopt},
        WorkshopCase{"Both", true, true, true, true, true, "after4", std::nullopt},
        // Before the push the pocket is never drawn, whatever else is done.
        WorkshopCase{"HatButShut", true, false, true, false, true, "after3", std::nullopt}),
    [](const ::testing::TestParamInfo<WorkshopCase>& info) { return info.param.name; });

// --- view 04_03: the spring, then the flower and the hat -----------------------------------------

class TarnwellAutomaton : public ::testing::Test {
 protected:
  // The default argument lets gtest construct the fixture without parameters, while a subclass can
  // pass other frames. Crank and push are saved before the entry, so every test starts with the
  // cabinet open and the spring in place.
  explicit TarnwellAutomaton(const std::string& anime =
                                 R"([{"AnimeSprite": "lift", "Sound": "switch", "Duration": 0.8},
                                     {"AnimeSprite": "bulb", "Duration": 1.0}])") {
    fx.OpenViews(WorkshopViews(anime));
    fx.MarkUsed({ItemTypes::Item004});
    fx.MarkClear(LogicFlags::LogicFlag007);
    fx.Move("04_03");
  }
  TarnwellFixture fx;
};

// The pocket's two buttons change over in the tap itself, with no new entry. Head is available
// from the start because the hat doesn't depend on the spring.
TEST_F(TarnwellAutomaton, TheSpringComesFirstThenThePocketTakesTheFlower) {
  EXPECT_TRUE(fx.Shown("04_03/Spring"));
  EXPECT_FALSE(fx.Shown("04_03/PocketUse"));
  EXPECT_TRUE(fx.Shown("04_03/Head"));
  ASSERT_TRUE(fx.TapView("04_03/Spring"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"item"});
  EXPECT_TRUE(fx.Data().GotItem(ItemTypes::Item010));
  EXPECT_FALSE(fx.Shown("04_03/Spring"));
  EXPECT_TRUE(fx.Shown("04_03/PocketUse"));
  EXPECT_EQ(fx.SpriteOf("04_03/Pocket"), "no");
}

TEST_F(TarnwellAutomaton, OneUseRedrawsAtOnceAndTheSecondGivesTheBulbWithTheTrick) {
  fx.Give({ItemTypes::Item010});
  // Leaves the spring used up instead of carried. It must still count as taken, or PocketUse would
  // not be offered.
  fx.MarkUsed({ItemTypes::Item010});
  fx.Give({ItemTypes::Item012, ItemTypes::Item013});
  // Leaves and returns because the items were saved behind the open view's back.
  fx.Move("04");
  fx.Move("04_03");

  // The first of the two uses: saved and redrawn within the tap, with no lock and no bulb, as the
  // hat is still to come.
  fx.Select(ItemTypes::Item012);
  ASSERT_TRUE(fx.TapView("04_03/PocketUse"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"put"});
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item012));
  EXPECT_FALSE(fx.ControlsLocked()) << "no animation, not even the record's own";
  EXPECT_EQ(fx.SpriteOf("04_03"), "after2");
  EXPECT_EQ(fx.SpriteOf("04_03/Pocket"), "flower");
  EXPECT_FALSE(fx.Shown("04_03/PocketUse"));
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item006));

  fx.Select(ItemTypes::Item013);
  ASSERT_TRUE(fx.TapView("04_03/Head"));
  // "put" is the button's sound and "switch" that of the trick's first frame, so the trick has
  // started in the same tap.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"put", "switch"}));
  EXPECT_TRUE(fx.Data().UsedItem(ItemTypes::Item013));
  // The bulb is saved as the trick starts, before its 0.8 + 1.0 = 1.8 s have played, so leaving
  // halfway can't lose it.
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item006), escape::ItemStatus::Belonging);
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item020)) << "the record's follow-up item is not used";
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_03"), "lift");
  EXPECT_FALSE(fx.Shown("04_03/Pocket")) << "the pocket goes as the trick starts";
  fx.Seconds(1.8 + 2 * kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_03"), "after4");
  EXPECT_FALSE(fx.Shown("04_03/Pocket"));
  EXPECT_FALSE(fx.Shown("04_03/Head"));
}

// The reverse order. With the hat on and the spring taken, after3 needs no pocket overlay, so it
// disappears. The flower is then the second use and gives the bulb.
TEST_F(TarnwellAutomaton, TheHatCanGoFirstAndTheFlowerThenCompletesTheTrick) {
  fx.Give({ItemTypes::Item013});
  fx.Select(ItemTypes::Item013);
  ASSERT_TRUE(fx.TapView("04_03/Head"));
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_03"), "after3");
  EXPECT_EQ(fx.SpriteOf("04_03/Pocket"), "spring") << "the hat on, the spring still in";
  ASSERT_TRUE(fx.TapView("04_03/Spring"));
  EXPECT_FALSE(fx.Shown("04_03/Pocket"));
  fx.MarkUsed({ItemTypes::Item010});
  fx.Give({ItemTypes::Item012});
  fx.Select(ItemTypes::Item012);
  ASSERT_TRUE(fx.TapView("04_03/PocketUse"));
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item006), escape::ItemStatus::Belonging);
}

TEST_F(TarnwellAutomaton, AWrongOrMissingItemDoesNothing) {
  fx.Give({ItemTypes::Item004, ItemTypes::Item012});
  // Drops any earlier sounds, so that the empty list below covers exactly the two taps.
  fx.TakePlayed();
  // The first tap comes with nothing selected, the second with Item012, which belongs in the
  // pocket. Both reach the button, but a refused use must not even play its "put".
  ASSERT_TRUE(fx.TapView("04_03/Head"));
  fx.Select(ItemTypes::Item012);
  ASSERT_TRUE(fx.TapView("04_03/Head"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{});
  EXPECT_FALSE(fx.Data().UsedItem(ItemTypes::Item012));
  EXPECT_TRUE(fx.Shown("04_03/Head"));
}

class TarnwellAutomatonWithoutFrames : public TarnwellAutomaton {
 protected:
  TarnwellAutomatonWithoutFrames() : TarnwellAutomaton("[]") {}
};

// The flower's use is saved without entering the view again, so the tap on the head has to read
// the progress afresh to see that both are done. With no frames, after4 must show before any time
// passes.
TEST_F(TarnwellAutomatonWithoutFrames, AnEmptyTrickGivesTheBulbAndRedrawsInTheSameTap) {
  fx.MarkUsed({ItemTypes::Item012});
  fx.Give({ItemTypes::Item013});
  fx.Select(ItemTypes::Item013);
  ASSERT_TRUE(fx.TapView("04_03/Head"));
  EXPECT_TRUE(fx.Data().GotItem(ItemTypes::Item006));
  EXPECT_EQ(fx.SpriteOf("04_03"), "after4");
}

// --- view 04_01_01, the flip book
// ------------------------------------------------------------------

TEST(TarnwellFlipBook, EveryEntryOpensOnTheCoverAndTheLastPageTurnsBackToIt) {
  // Four pages and five taps: the fourth tap wraps from down to cover and the fifth stops on up.
  // Ending away from the cover matters, as otherwise the entry at the end could not show that the
  // book starts over.
  TarnwellFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "04_01_01", "components": [
      {"type": "Tarnwell_04_01_01_Manager", "defaultSprites": ["cover", "up", "left", "down"],
       "animeButton": "./Page"}],
     "children": [{"template": "Hotspot", "name": "Page", "components": [{"type": "EventButton", "clickSound": "switch"}]}]}])");
  fx.Move("04_01_01");
  std::vector<std::string> seen{fx.SpriteOf("04_01_01")};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(fx.TapView("04_01_01/Page"));
    seen.push_back(fx.SpriteOf("04_01_01"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"cover", "up", "left", "down", "cover", "up"}));
  EXPECT_EQ(fx.TakePlayed().size(), 5u);
  EXPECT_FALSE(fx.ControlsLocked());
  fx.Move("01");
  fx.Move("04_01_01");
  EXPECT_EQ(fx.SpriteOf("04_01_01"), "cover");
  EXPECT_EQ(fx.Data().GetFlagStatus(LogicFlags::LogicFlag006), escape::LogicStatus::None)
      << "nothing is saved";
}

// --- view 04_02, the cabinet's side
// ---------------------------------------------------------------

class TarnwellCabinetSide : public ::testing::Test {
 protected:
  // The last frame of animeList uses the same picture as pushedSprite, so the view doesn't change
  // when the press animation ends.
  TarnwellCabinetSide() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "04_02", "components": [
        {"type": "Tarnwell_04_02_Manager", "pushedSprite": "pushed", "pushButton": "./Button",
         "useParam": {"ItemType": "Item004", "BeforeSprite": "socket", "AfterSprite": "crank",
                      "UseButton": "./Socket", "AnimeParamList": [{"AnimeSprite": "turning", "Duration": 0.5}]},
         "animeList": [{"AnimeSprite": "press", "Duration": 0.5}, {"AnimeSprite": "pushed", "Duration": 0.8}]}],
       "children": [{"template": "Hotspot", "name": "Socket", "rect": {"pos": [-150, 0]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]},
                    {"template": "Hotspot", "name": "Button", "rect": {"pos": [150, 0]},
                     "components": [{"type": "EventButton", "clickSound": "switch"}]}]}])");
    fx.Move("04_02");
  }
  TarnwellFixture fx;
};

// Button must appear when the crank's 0.5 s animation ends, without a new entry. Fitting the crank
// doesn't solve LogicFlag007; that is left to the push.
TEST_F(TarnwellCabinetSide, TheButtonAppearsOnlyOnceTheCrankIsIn) {
  EXPECT_EQ(fx.SpriteOf("04_02"), "socket");
  EXPECT_TRUE(fx.Shown("04_02/Socket"));
  EXPECT_FALSE(fx.Shown("04_02/Button"));
  fx.Give({ItemTypes::Item004});
  fx.Select(ItemTypes::Item004);
  ASSERT_TRUE(fx.TapView("04_02/Socket"));
  EXPECT_EQ(fx.SpriteOf("04_02"), "turning");
  fx.Seconds(0.5 + kFrame);
  EXPECT_EQ(fx.SpriteOf("04_02"), "crank");
  EXPECT_FALSE(fx.Shown("04_02/Socket"));
  EXPECT_TRUE(fx.Shown("04_02/Button"));
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag007));
}

TEST_F(TarnwellCabinetSide, ThePushSavesTheFlagPlaysAndLeavesNothingToTap) {
  fx.MarkUsed({ItemTypes::Item004});
  // The fixture has already entered the view, so the crank saved just now shows up only after
  // leaving and returning.
  fx.Move("01");
  fx.Move("04_02");
  fx.TakePlayed();
  ASSERT_TRUE(fx.TapView("04_02/Button"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"switch"});
  // Checked before any time passes: the push counts from the tap, not from the end of the 0.5 +
  // 0.8 = 1.3 s animation, so cutting it short keeps the progress.
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag007)) << "saved as the push starts";
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_02"), "press");
  fx.Seconds(1.3 + 2 * kFrame);
  EXPECT_FALSE(fx.ControlsLocked());
  EXPECT_EQ(fx.SpriteOf("04_02"), "pushed");
  EXPECT_FALSE(fx.Shown("04_02/Button"));
  EXPECT_FALSE(fx.Shown("04_02/Socket"));
}

}  // namespace
