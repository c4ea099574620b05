// Tarnwell room 3: the bookshelf whose loose books hide the envelope.
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::TarnwellFixture;

namespace {

// Opens the bookshelf with three pictures: close with the books in place, on with them aside and
// the envelope there, off with them aside and the envelope taken. Which of the last two a tap on
// the books shows depends on the saved Item001, while whether the books are aside lasts only for
// the visit.
class TarnwellBookshelf : public ::testing::Test {
 protected:
  TarnwellBookshelf() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "03_02", "components": [
        {"type": "Tarnwell_03_02_Manager", "closeSprite": "close", "onSprite": "on", "offSprite": "off",
         "bookButton": "./Books",
         "getParam": {"ItemType": "Item001", "BeforeSprite": "on", "AfterSprite": "off", "GetButton": "./Envelope"},
         "logicParam": {"LogicFlag": "LogicFlag002", "ObjectBeforeClear": "./BoxShut",
                        "ObjectAfterClear": "./BoxOpen"}}],
       "children": [{"template": "Hotspot", "name": "Books", "rect": {"size": [300, 220]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]},
                    {"template": "Hotspot", "name": "Envelope", "rect": {"pos": [100, 0]}, "components": [{"type": "EventButton", "clickSound": "item"}]},
                    {"template": "Sprite", "name": "BoxShut", "rect": {"pos": [200, -300]}},
                    {"template": "Sprite", "name": "BoxOpen", "rect": {"pos": [200, -300]}}]}])");
    fx.Move("03_02");
  }
  TarnwellFixture fx;
};

// The sound list is read after the first tap, so the slide's "put" is checked by itself. Moving
// the books must not pick up the envelope, hence the last check on Item001.
TEST_F(TarnwellBookshelf, TheBooksSlideAsideToShowTheEnvelopeAndBackAgain) {
  EXPECT_EQ(fx.SpriteOf("03_02"), "close");
  EXPECT_FALSE(fx.Shown("03_02/Envelope"));
  ASSERT_TRUE(fx.TapView("03_02/Books"));
  EXPECT_EQ(fx.TakePlayed(), std::vector<std::string>{"put"});
  EXPECT_EQ(fx.SpriteOf("03_02"), "on");
  EXPECT_TRUE(fx.Shown("03_02/Envelope"));
  ASSERT_TRUE(fx.TapView("03_02/Books")) << "the envelope covers only part of the books";
  EXPECT_EQ(fx.SpriteOf("03_02"), "close") << "two taps put them back";
  EXPECT_FALSE(fx.Shown("03_02/Envelope"));
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item001));
}

TEST_F(TarnwellBookshelf, TheEnvelopeIsTakenOnceAndTheBooksAreBackOnEveryEntry) {
  ASSERT_TRUE(fx.TapView("03_02/Books"));
  // Taking the envelope changes the picture from on to off within the tap and leaves the books
  // aside.
  ASSERT_TRUE(fx.TapView("03_02/Envelope"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"put", "item"}));
  EXPECT_TRUE(fx.Data().BelongItem(ItemTypes::Item001));
  EXPECT_EQ(fx.SpriteOf("03_02"), "off");
  EXPECT_FALSE(fx.Shown("03_02/Envelope"));

  fx.Move("01");
  fx.Move("03_02");
  EXPECT_EQ(fx.SpriteOf("03_02"), "close") << "in place again, even with the envelope taken";
  // With Item001 already taken, the same tap that first gave "on" now gives "off", and no envelope
  // can be tapped a second time.
  ASSERT_TRUE(fx.TapView("03_02/Books"));
  EXPECT_EQ(fx.SpriteOf("03_02"), "off");
  EXPECT_FALSE(fx.Shown("03_02/Envelope"));
  ASSERT_TRUE(fx.TapView("03_02/Books"));
  EXPECT_EQ(fx.SpriteOf("03_02"), "close");
}

// Leaves while the picture is "on" and the envelope is still there, the case in which a remembered
// position would show up on return.
TEST_F(TarnwellBookshelf, BooksLeftAsideAreBackInPlaceAfterLeaving) {
  ASSERT_TRUE(fx.TapView("03_02/Books"));
  fx.Move("01");
  fx.Move("03_02");
  EXPECT_EQ(fx.SpriteOf("03_02"), "close");
  EXPECT_FALSE(fx.Shown("03_02/Envelope"));
}

TEST_F(TarnwellBookshelf, TheLittleBoxShowsByItsFlagWhateverTheBooksDo) {
  EXPECT_TRUE(fx.Shown("03_02/BoxShut"));
  EXPECT_FALSE(fx.Shown("03_02/BoxOpen"));
  fx.MarkClear(LogicFlags::LogicFlag002);
  // The flag is saved while the view is open. The tap on the books redraws the view, and the box
  // must follow its flag in that redraw, without a new entry.
  ASSERT_TRUE(fx.TapView("03_02/Books"));
  EXPECT_FALSE(fx.Shown("03_02/BoxShut"));
  EXPECT_TRUE(fx.Shown("03_02/BoxOpen"));
  fx.Move("01");
  fx.Move("03_02");
  EXPECT_TRUE(fx.Shown("03_02/BoxOpen"));
}

}  // namespace
