// The order puzzle: presses fill the circles, the answer button checks, a fifth press starts over.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/puzzles/order_behaviours.h"
#include "game/rooms/room_manager.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using escape::OrderButtonTypes;
using testing_support::kFrame;
using testing_support::RoomFixture;
using testing_support::SaveRecorder;

namespace {

// Three bells (1, 2, 3), four circles, an answer button; the answer is 2, 1, 3, 1.
std::string BellsView(const std::string& extra = "") {
  // Every bell object ends with a comma because the circles follow it in the children array, while
  // the circles put their comma in front of all but the first.
  std::string bells;
  // The loop number becomes the name, the place and the button type alike: bell 2 is "Bell2" at x
  // = -300 + 150 * 2 = 0 and sends OrderButton2. That lets the tests write a sequence as plain
  // bell numbers.
  for (int i = 1; i <= 3; ++i) {
    bells += R"({"template": "Dial", "name": "Bell)" + std::to_string(i) +
             R"(", "rect": {"pos": [)" + std::to_string(-300 + 150 * i) + R"(, 0]}, "components": [
        {"type": "Button", "onClick": ["OrderLogicButton.OnClicked"]},
        {"type": "OrderLogicButton", "buttonType": "OrderButton)" +
             std::to_string(i) + R"("}]},)";
  }
  std::string circles;
  for (int i = 0; i < 4; ++i) {
    circles += std::string(i ? "," : "") + R"({"template": "Sprite", "name": "C)" +
               std::to_string(i) + R"(", "rect": {"pos": [)" + std::to_string(-150 + 100 * i) +
               R"(, -200], "size": [40, 40]}})";
  }
  // Bells, circles and the answer button are all children of "Inputs", which is also the inputUI,
  // so hiding that one object takes the whole puzzle off the view. The extra text lands inside the
  // puzzle component after its last field, so it has to begin with a comma.
  return R"([{"name": "01", "components": [
      {"type": "Room", "rightRoom": "Game/Screen/Play/Views/02"},
      {"type": "MoveAfterOrderLogicRoomManager", "logicFlag": "LogicFlag030", "defaultImage": "belfry",
       "circleImages": ["./Inputs/C0", "./Inputs/C1", "./Inputs/C2", "./Inputs/C3"],
       "redCircleColor": "#ff0000", "greenCircleColor": "#00ff00",
       "orderButtons": ["./Inputs/Bell1", "./Inputs/Bell2", "./Inputs/Bell3"],
       "orderAnswerButton": "./Inputs/Ring",
       "answers": ["OrderButton2", "OrderButton1", "OrderButton3", "OrderButton1"],
       "correctAnimeParam": [{"AnimeSprite": "belfry_open", "Duration": 0.5}],
       "inputUI": "./Inputs", "destinationRoom": "Game/Screen/Play/Views/02")" +
         extra + R"(}],
     "children": [{"name": "Inputs", "rect": {"size": [720, 800]}, "children": [)" +
         bells + circles + R"(,
       {"template": "Hotspot", "name": "Ring", "rect": {"pos": [0, 250]},
        "components": [{"type": "EventButton", "clickSound": "chime"}]}]}]},
    {"name": "02", "components": [{"type": "Room", "leftRoom": "Game/Screen/Play/Views/01"}]}])";
}

class OrderPuzzleTest : public ::testing::Test {
 protected:
  void Press(std::initializer_list<int> bells) {
    // An ASSERT in a helper only leaves the helper, so after a missed tap the remaining bells are
    // skipped but the calling test still runs on.
    for (int b : bells) ASSERT_TRUE(fx.TapView("01/Inputs/Bell" + std::to_string(b)));
  }
  // "g" for each green circle, "r" for each red one.
  std::string Circles() {
    std::string out;
    for (int i = 0; i < 4; ++i) {
      // The two configured colours differ fully in the green channel, 1 for "#00ff00" and 0 for
      // "#ff0000", so a threshold of 0.5 tells them apart without comparing floats for equality.
      engine::Color c =
          fx.View("01/Inputs/C" + std::to_string(i))->GetComponent<engine::Image>()->color;
      out += c.g > 0.5f ? "g" : "r";
    }
    return out;
  }
  escape::MoveAfterOrderLogicRoomManager* Puzzle() {
    return fx.View("01")->GetComponent<escape::MoveAfterOrderLogicRoomManager>();
  }
  // Goes straight to the room manager instead of tapping an arrow, so a test can change views
  // whatever the controls on screen are doing.
  void Move(const std::string& view) {
    escape::RoomManager::Instance()->MoveRoom(fx.View(view)->GetComponent<escape::Room>());
  }
  RoomFixture fx;
};

TEST_F(OrderPuzzleTest, PressesTurnCirclesGreenAndAFifthPressStartsANewSequence) {
  fx.OpenViews(BellsView());
  EXPECT_EQ(Circles(), "rrrr");
  Press({1});
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"input"}));
  EXPECT_EQ(Circles(), "grrr");
  Press({2, 3, 3});
  EXPECT_EQ(Circles(), "gggg");
  // The entry is 1, 2, 3, 3 at this point and all four places are taken. The next press must empty
  // them before it is stored, which leaves one green circle and index 1.
  Press({2});
  EXPECT_EQ(Circles(), "grrr");
  EXPECT_EQ(Puzzle()->index, 1);
  EXPECT_EQ(Puzzle()->inputs[0], OrderButtonTypes::OrderButton2)
      << "the fifth press is the new first";
  // This place held OrderButton2 from the first sequence, so None shows that the old presses were
  // wiped and not just overwritten one by one.
  EXPECT_EQ(Puzzle()->inputs[1], OrderButtonTypes::None);
}

TEST_F(OrderPuzzleTest, AShortEntryIsWrongAndClearsEveryCircle) {
  fx.OpenViews(BellsView());
  Press({2, 1});
  // Drains the two press sounds, so the next check sees only what the answer button causes.
  fx.TakePlayed();
  // Created after the presses, so it covers the answer tap alone: a wrong answer must write
  // nothing to the store.
  SaveRecorder writes;
  ASSERT_TRUE(fx.TapView("01/Inputs/Ring"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"incorrect"}))
      << "not the answer button's own sound";
  EXPECT_EQ(Circles(), "rrrr");
  EXPECT_EQ(Puzzle()->index, 0);
  EXPECT_TRUE(writes.Writes().empty());
}

TEST_F(OrderPuzzleTest, RightSequenceSavesHidesAnimatesAndMoves) {
  fx.OpenViews(BellsView());
  Press({2, 1, 3, 1});
  fx.TakePlayed();
  ASSERT_TRUE(fx.TapView("01/Inputs/Ring"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"correct"}));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag030));
  EXPECT_FALSE(fx.Shown("01/Inputs"));
  EXPECT_EQ(fx.SpriteOf("01"), "belfry_open");
  // The animation lasts 0.5 seconds; the two extra frames give its end and the move that follows
  // time to be stepped.
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");

  Move("01");
  EXPECT_TRUE(fx.Shown("01/Inputs")) << "shown again; the solved circles keep their colours";
  EXPECT_EQ(Circles(), "gggg");
}

TEST_F(OrderPuzzleTest, RightSequenceWithAnUnmetPrerequisiteIsRefusedAndCleared) {
  // Two conditions are set and only the flag is met on the next line, so the first attempt fails
  // on the unused item alone although the sequence is right.
  fx.OpenViews(BellsView(R"(, "needUsedItems": ["Item040"], "needClearLogics": ["LogicFlag040"])"));
  fx.Data().SaveFlagStatus(LogicFlags::LogicFlag040, escape::LogicStatus::Clear);
  Press({2, 1, 3, 1});
  fx.TakePlayed();
  ASSERT_TRUE(fx.TapView("01/Inputs/Ring"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"incorrect"}));
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag030));
  EXPECT_EQ(Circles(), "rrrr");

  fx.Data().SaveItemStatus(ItemTypes::Item040, ItemStatus::Used);
  // The refusal cleared the entry, so the whole sequence has to be pressed again; the earlier
  // presses do not count once the item is used.
  Press({2, 1, 3, 1});
  ASSERT_TRUE(fx.TapView("01/Inputs/Ring"));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag030));
}

TEST_F(OrderPuzzleTest, TheEntrySurvivesLeavingTheViewAndUnsubscribesWhileAway) {
  fx.OpenViews(BellsView());
  Press({3, 3});
  Move("02");
  auto* bell = fx.View("01/Inputs/Bell1")->GetComponent<escape::OrderLogicButton>();
  EXPECT_EQ(bell->Clicked.Count(), 0u);
  // Called directly because the bell belongs to a view that is not showing. With no subscriber
  // left, the press must not reach the puzzle, so index stays at 2.
  bell->OnClicked();
  EXPECT_EQ(Puzzle()->index, 2) << "a press heard by nobody";
  Move("01");
  EXPECT_EQ(Circles(), "ggrr");
  // Exactly one subscription after coming back; a second one would count each press twice.
  EXPECT_EQ(bell->Clicked.Count(), 1u);
}

TEST_F(OrderPuzzleTest, UnspelledPlacesArePaddedAndAStalePlaceCannotPassTheCheck) {
  // Fewer circles than answers: a wrong answer must still clear the place behind the last circle.
  std::string view = BellsView();
  // Only the circleImages list loses its fourth entry; the object C3 stays among the children. The
  // length comes from the same literal that is searched for, so exactly that text is cut out.
  view.replace(view.find(R"("./Inputs/C0", "./Inputs/C1", "./Inputs/C2", "./Inputs/C3")"),
               std::string(R"("./Inputs/C0", "./Inputs/C1", "./Inputs/C2", "./Inputs/C3")").size(),
               R"("./Inputs/C0", "./Inputs/C1", "./Inputs/C2")");
  fx.OpenViews(view);
  EXPECT_EQ(Puzzle()->inputs.size(), 4u) << "padded to the answer's length";
  Press({1, 1, 1, 1});  // wrong, but its last place matches the answer's
  // The answer is 2, 1, 3, 1, so the wrong entry 1, 1, 1, 1 leaves a matching 1 in the fourth
  // place. If clearing stopped at the three circles, the presses 2, 1, 3 would then read as 2, 1,
  // 3, 1 and solve the puzzle.
  ASSERT_TRUE(fx.TapView("01/Inputs/Ring"));
  Press({2, 1, 3});  // only three presses
  fx.TakePlayed();
  ASSERT_TRUE(fx.TapView("01/Inputs/Ring"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"incorrect"}));
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag030));
}

}  // namespace
