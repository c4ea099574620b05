// Ombrey's other scripted views: the hay store's pictures, the orchard's picked apple, the tea
// shelf, and the furrow's wool; with the child behaviours that re-enter their own view.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/stages/ombrey/ombrey_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::kFrame;
using testing_support::OmbreyFixture;

namespace {

// --- view 05_01_01_01, the hay store -----------------------------------------------------------

const char* kHayStore = R"([{"name": "01"}, {"name": "05_01_01_01", "components": [
    {"type": "Ombrey_05_01_01_01_Manager", "beforeSprite": "glint", "after1Sprite": "straw",
     "after2Sprite": "ladder", "after3Sprite": "mice"}],
   "children": [{"name": "Coin", "rect": {"size": [720, 800]}, "components": [
       {"type": "Image", "raycastTarget": false},
       {"type": "MoveAfterGetRoomManager", "destinationRoom": "Game/Screen/Play/Views/05_01_01_01",
        "getParam": {"ItemType": "Item011", "GetButton": "./Glint",
                     "AnimeParamList": [{"AnimeSprite": "sparkle", "Duration": 0.3}]}}],
     "children": [{"template": "Hotspot", "name": "Glint"}]}]}])";

// The two lists keep apart items already spent and items still in the bar, because the penny
// counts in both states while the ladder and the pie count only when spent.
struct HayStoreCase {
  std::vector<ItemTypes> used;
  std::vector<ItemTypes> carried;
  std::string picture;
};

// Prints just the expected picture, so rows that share one, such as the three for "straw", are
// told apart by their index.
void PrintTo(const HayStoreCase& c, std::ostream* os) { *os << c.picture; }

class OmbreyHayStorePicture : public ::testing::TestWithParam<HayStoreCase> {};

// Progress is set before the view is entered for the first time, so one move is enough for the
// picture to follow it.
TEST_P(OmbreyHayStorePicture, FollowsThePennyTheLadderAndThePie) {
  OmbreyFixture fx;
  fx.OpenViews(kHayStore);
  for (ItemTypes item : GetParam().used) fx.MarkUsed({item});
  for (ItemTypes item : GetParam().carried) fx.Give({item});
  fx.Move("05_01_01_01");
  EXPECT_EQ(fx.SpriteOf("05_01_01_01"), GetParam().picture);
}

// Item011 leads to straw, Item023 to ladder and Item029 to mice, tested from the last to the
// first. With Item011 used and the other two merely carried, the result stays at straw; with
// Item029 alone used, it is mice although neither of the others was got.
INSTANTIATE_TEST_SUITE_P(
    Progress, OmbreyHayStorePicture,
    ::testing::Values(
        HayStoreCase{{}, {}, "glint"},
        // The penny changes the picture as soon as it is got, carried or spent.
        HayStoreCase{{}, {ItemTypes::Item011}, "straw"},
        HayStoreCase{{ItemTypes::Item011}, {}, "straw"},
        // The ladder and the pie only once used.
        HayStoreCase{{ItemTypes::Item011}, {ItemTypes::Item023, ItemTypes::Item029}, "straw"},
        HayStoreCase{{ItemTypes::Item011, ItemTypes::Item023}, {}, "ladder"},
        HayStoreCase{{ItemTypes::Item011, ItemTypes::Item023, ItemTypes::Item029}, {}, "mice"},
        // The highest wins whatever came before it.
        HayStoreCase{{ItemTypes::Item029}, {}, "mice"},
        HayStoreCase{{ItemTypes::Item023}, {}, "ladder"}));

// Two pictures are involved. The coin child plays the sparkle on its own image, while the view
// behind it keeps "glint" until the child moves to the very view it sits in. That move counts as
// an entry, and the entry is what makes the manager choose "straw".
TEST(OmbreyHayStore, ThePennysRefreshMoveRedrawsTheViewAfterItsSparkle) {
  OmbreyFixture fx;
  fx.OpenViews(kHayStore);
  fx.Move("05_01_01_01");
  ASSERT_TRUE(fx.TapView("05_01_01_01/Coin/Glint"));
  // The penny is already held when the sparkle starts, so the unchanged picture below comes from
  // the missing redraw and not from missing progress.
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item011));
  EXPECT_EQ(fx.SpriteOf("05_01_01_01/Coin"), "sparkle");
  EXPECT_EQ(fx.SpriteOf("05_01_01_01"), "glint") << "the view's own picture waits for the move";
  // The sparkle lasts 0.3 s; the two extra steps leave room for the move that follows it.
  fx.Seconds(0.3 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "05_01_01_01");
  EXPECT_EQ(fx.SpriteOf("05_01_01_01"), "straw");
  // The view name is the same before and after the move, so the new picture and the hidden hotspot
  // are the real signs that it took place.
  EXPECT_FALSE(fx.Shown("05_01_01_01/Coin/Glint"));
  EXPECT_FALSE(fx.ControlsLocked());
}

// --- views 08 and 08_01, the apple -------------------------------------------------------------

class OmbreyOrchard : public ::testing::Test {
 protected:
  // In 08_01 the name Apple occurs twice: the sprite directly under the view, which shows the
  // result, and the hotspot under Picker, which takes the item. The full path decides which one a
  // test means. Using Item017 there yields Item009, and Picker then moves to its own view to have
  // it redrawn.
  OmbreyOrchard() {
    fx.OpenViews(R"([{"name": "01"},
      {"name": "08", "components": [{"type": "Ombrey_08_Manager", "appleImage": "./Apple",
        "getParam": {"ItemType": "Item017", "BeforeSprite": "picker", "AfterSprite": "grass",
                     "GetButton": "./Picker"}}],
       "children": [{"template": "Sprite", "name": "Apple"}, {"template": "Hotspot", "name": "Picker"}]},
      {"name": "08_01", "components": [{"type": "Ombrey_08_01_Manager", "defaultSprite": "tree",
        "appleImage": "./Apple",
        "logicParams": [{"LogicFlag": "LogicFlag020", "ObjectBeforeClear": "./Lock", "ObjectAfterClear": "./GateOpen"}]}],
       "children": [
         {"template": "Sprite", "name": "Apple"},
         {"name": "Picker", "rect": {"size": [720, 800]}, "components": [
           {"type": "Image", "raycastTarget": false},
           {"type": "MoveAfterUseRoomManager", "destinationRoom": "Game/Screen/Play/Views/08_01",
            "useParam": {"ItemType": "Item017", "ItemGotAfterUsed": "Item009", "UseButton": "./Apple",
                         "AnimeParamList": [{"AnimeSprite": "reach", "Duration": 0.6}]}}],
          "children": [{"template": "Hotspot", "name": "Apple", "rect": {"pos": [0, -300]}}]},
         {"template": "Sprite", "name": "Lock"}, {"template": "Sprite", "name": "GateOpen"}]}])");
  }
  OmbreyFixture fx;
};

// Plays the whole chain without handing out an item: Item017 is picked up in 08, used in 08_01,
// and the Item009 it yields makes the sprite show in both views.
TEST_F(OmbreyOrchard, ThePickedTwigShowsInBothViewsOnceTheAppleIsGot) {
  fx.Move("08");
  // The scene does not mark the sprite inactive, so it is the manager that hides it on entry.
  EXPECT_FALSE(fx.Shown("08/Apple"));
  EXPECT_TRUE(fx.Shown("08/Picker"));
  ASSERT_TRUE(fx.TapView("08/Picker"));
  EXPECT_EQ(fx.SpriteOf("08"), "grass");
  EXPECT_FALSE(fx.Shown("08/Apple"));

  fx.Move("08_01");
  EXPECT_FALSE(fx.Shown("08_01/Apple"));
  EXPECT_TRUE(fx.Shown("08_01/Lock"));
  EXPECT_FALSE(fx.Shown("08_01/GateOpen"));
  ASSERT_TRUE(fx.UseOn(ItemTypes::Item017, "08_01/Picker/Apple"));
  // The item arrives with the tap, ahead of the picture. The sprite waits for the 0.6 s frame and
  // the move after it, as the next check shows.
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item009));
  EXPECT_FALSE(fx.Shown("08_01/Apple")) << "not before the picker's frames end";
  fx.Seconds(0.6 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "08_01");
  EXPECT_TRUE(fx.Shown("08_01/Apple"));
  // The hotspot has to be gone after the redraw, while the sprite of the same name has to be
  // there.
  EXPECT_FALSE(fx.Shown("08_01/Picker/Apple"));
  // The other view was last entered before Item009 was got, so it catches up on this entry.
  fx.Move("08");
  EXPECT_TRUE(fx.Shown("08/Apple"));
}

// Item009 is marked used without going through the bar first, and it must still count as got. The
// flag swaps the pair of objects: Lock goes when GateOpen comes. It leaves the view's own picture
// alone, since "tree" stays.
TEST_F(OmbreyOrchard, TheGateFollowsItsFlagAndTheAppleStaysPickedAfterItIsEaten) {
  fx.MarkUsed({ItemTypes::Item009});
  fx.MarkClear(LogicFlags::LogicFlag020);
  fx.Move("08_01");
  EXPECT_EQ(fx.SpriteOf("08_01"), "tree");
  EXPECT_TRUE(fx.Shown("08_01/Apple"));
  EXPECT_FALSE(fx.Shown("08_01/Lock"));
  EXPECT_TRUE(fx.Shown("08_01/GateOpen"));
}

// --- view 09_01_02_02, the tea shelf -----------------------------------------------------------

TEST(OmbreyTeaShelf, TheDollsSitAtTheTableOnceThePotsLadleIsGotWhateverTheDefaultPicture) {
  // One of the two pictures for before and after is expected at every entry, so "default" must not
  // be seen even though the base behaviour is given it. Three states are tried: Item008 not got,
  // carried, and used.
  OmbreyFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "09_01_02_02", "components": [
      {"type": "Ombrey_09_01_02_02_Manager", "defaultSprite": "default", "beforeSprite": "empty_chairs",
       "afterSprite": "dolls", "logicParams": [{"LogicFlag": "LogicFlag017", "ObjectAfterClear": "./Open"}]}],
     "children": [{"template": "Sprite", "name": "Open"}]}])");
  fx.Move("09_01_02_02");
  EXPECT_EQ(fx.SpriteOf("09_01_02_02"), "empty_chairs");
  EXPECT_FALSE(fx.Shown("09_01_02_02/Open"));
  // The flag and the item belong to different parts: the flag brings up the Open object, the item
  // changes the picture. Both are set before a single re-entry, so that entry has to handle the
  // two together.
  fx.MarkClear(LogicFlags::LogicFlag017);
  fx.Give({ItemTypes::Item008});
  fx.Reenter("09_01_02_02");
  EXPECT_EQ(fx.SpriteOf("09_01_02_02"), "dolls");
  EXPECT_TRUE(fx.Shown("09_01_02_02/Open")) << "the base's objects are still drawn";
  fx.MarkUsed({ItemTypes::Item008});
  fx.Reenter("09_01_02_02");
  EXPECT_EQ(fx.SpriteOf("09_01_02_02"), "dolls") << "the ladle in the stew is still got";
}

// --- view 06_01_02, the furrow -----------------------------------------------------------------

TEST(OmbreyFurrow, TheWoolIsAPlainPickUp) {
  // There are no animation frames in the parameters, so the item, the new picture and the hidden
  // hotspot are all expected right after the tap, with no time advanced. The one sound is the
  // hotspot's own click; the pick-up adds none.
  OmbreyFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "06_01_02", "components": [
      {"type": "Ombrey_06_01_02_Manager", "getParam": {"ItemType": "Item014", "BeforeSprite": "wool",
       "AfterSprite": "furrow", "GetButton": "./Wool"}}],
     "children": [{"template": "Hotspot", "name": "Wool", "components": [{"type": "EventButton", "clickSound": "item"}]}]}])");
  fx.Move("06_01_02");
  EXPECT_EQ(fx.SpriteOf("06_01_02"), "wool");
  ASSERT_TRUE(fx.TapView("06_01_02/Wool"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"item"});
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item014));
  EXPECT_EQ(fx.SpriteOf("06_01_02"), "furrow");
  EXPECT_FALSE(fx.Shown("06_01_02/Wool"));
}

}  // namespace
