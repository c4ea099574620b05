// Dial puzzles in their views: the check button, prerequisites, notification, the input wipe,
// and the puzzle-gated views built on them.
#include <gtest/gtest.h>

#include "game/puzzles/logic_behaviours.h"
#include "game/puzzles/logic_buttons.h"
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

// Two image dials (three positions each) and a check button under "Inputs"; answer [2, 1].
std::string Inputs(const std::string& checkExtra = "") {
  // The third answer, 7, has no dial to go with it and is ignored: positions 2 and 1 are accepted.
  // The extra text is pasted right after the answers array, so it has to begin with a comma.
  return R"({"name": "Inputs", "rect": {"size": [720, 800]}, "children": [
      {"template": "Dial", "name": "D1", "rect": {"pos": [-150, 0]}, "components": [
        {"type": "Button", "onClick": ["ImageLogicButton.OnClicked"]},
        {"type": "ImageLogicButton", "buttonImage": ".", "sprites": ["d0", "d1", "d2"]}]},
      {"template": "Dial", "name": "D2", "rect": {"pos": [0, 0]}, "components": [
        {"type": "Button", "onClick": ["ImageLogicButton.OnClicked"]},
        {"type": "ImageLogicButton", "buttonImage": ".", "sprites": ["d0", "d1", "d2"]}]},
      {"template": "Dial", "name": "Check", "rect": {"pos": [150, 0]}, "components": [
        {"type": "Button", "onClick": ["LogicCheckBaseButton.OnClicked"]},
        {"type": "LogicCheckBaseButton", "logicFlag": "LogicFlag010", "buttons": ["../D1", "../D2"],
         "answers": [2, 1, 7])" +
         checkExtra + R"(}]}]})";
}

// The safe passes through three pictures: safe_locked until the flag is clear, safe_full while the
// item waits behind Get, and safe_empty once it is taken. View 02 is there so that a case can
// leave the safe and come back.
std::string SafeView(const std::string& checkExtra = "") {
  return R"([{"name": "01", "components": [
      {"type": "Room", "rightRoom": "Game/Screen/Play/Views/02"},
      {"type": "RoomGetItemAfterLogicManager", "logicCheckButton": "./Inputs/Check", "flagType": "LogicFlag010",
       "beforeImage": "safe_locked", "inputUI": "./Inputs",
       "getParam": {"ItemType": "Item012", "BeforeSprite": "safe_full", "AfterSprite": "safe_empty", "GetButton": "./Get"}}],
     "children": [)" +
         Inputs(checkExtra) + R"(,
       {"template": "Hotspot", "name": "Get", "rect": {"pos": [0, 250]}}]},
    {"name": "02", "components": [{"type": "Room", "leftRoom": "Game/Screen/Play/Views/01"}]}])";
}

class DialPuzzleTest : public ::testing::Test {
 protected:
  // Goes through the room manager instead of tapping an arrow, so it can also name the view that
  // is already shown.
  void Move(const std::string& view) {
    escape::RoomManager::Instance()->MoveRoom(fx.View(view)->GetComponent<escape::Room>());
  }
  // The arguments are numbers of taps, which equal the final positions only when both dials start
  // at 0. The taps' own sounds are thrown away at the end, so that the next TakePlayed reports
  // just the check button.
  void Enter(int d1, int d2) {
    for (int i = 0; i < d1; ++i) ASSERT_TRUE(fx.TapView("01/Inputs/D1"));
    for (int i = 0; i < d2; ++i) ASSERT_TRUE(fx.TapView("01/Inputs/D2"));
    fx.TakePlayed();
  }
  int Position(const std::string& dial) {
    return fx.View("01/Inputs/" + dial)->GetComponent<escape::LogicBaseButton>()->CurrentIndex();
  }
  escape::LogicCheckBaseButton* Check() {
    return fx.View("01/Inputs/Check")->GetComponent<escape::LogicCheckBaseButton>();
  }
  RoomFixture fx;
};

TEST_F(DialPuzzleTest, RightAnswerSavesTheFlagAndUncoversThePickUpAtOnce) {
  fx.OpenViews(SafeView());
  EXPECT_EQ(fx.SpriteOf("01"), "safe_locked");
  EXPECT_FALSE(fx.Shown("01/Get"));
  Enter(2, 1);
  // Created after the dials are turned, so it holds the check tap's writes alone.
  SaveRecorder writes;
  ASSERT_TRUE(fx.TapView("01/Inputs/Check"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"correct"}));
  EXPECT_EQ(writes.Keys(), (std::vector<std::string>{"flag_status"}));
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag010));
  // No move happens between the tap and these checks: the view changes because the check button
  // notifies it, not because it is entered again.
  EXPECT_FALSE(fx.Shown("01/Inputs"));
  EXPECT_TRUE(fx.Shown("01/Get"));
  EXPECT_EQ(fx.SpriteOf("01"), "safe_full");

  ASSERT_TRUE(fx.TapView("01/Get"));
  EXPECT_EQ(fx.SpriteOf("01"), "safe_empty");
  EXPECT_FALSE(fx.Shown("01/Get"));
  // Entering the view again works its state out from the saved progress. The flag is still clear,
  // but the item has been taken, so neither the pick-up nor the inputs may return.
  Move("02");
  Move("01");
  EXPECT_EQ(fx.SpriteOf("01"), "safe_empty");
  EXPECT_FALSE(fx.Shown("01/Get"));
  EXPECT_FALSE(fx.Shown("01/Inputs"));
}

TEST_F(DialPuzzleTest, WrongPositionsSoundWrongAndKeepTheDials) {
  fx.OpenViews(SafeView());
  // The first dial is right and the second is one too far, so a single mismatch is enough to
  // refuse.
  Enter(2, 2);
  SaveRecorder writes;
  ASSERT_TRUE(fx.TapView("01/Inputs/Check"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"incorrect"}));
  EXPECT_TRUE(writes.Writes().empty());
  // A refusal leaves the dials where they are, so the next try goes on from these positions.
  EXPECT_EQ(Position("D1"), 2);
  EXPECT_EQ(Position("D2"), 2);
}

struct Prerequisite {
  std::string name;
  // Pasted into the check button's JSON after its answers, hence the leading comma in the values
  // below.
  std::string checkExtra;
  // A third tag, "carried", gives Item020 the status Belonging, so the item is owned but not used
  // up.
  std::vector<std::string> met;  // "item" = Item020 used up, "flag" = LogicFlag020 Clear
  bool accepted;
};

void PrintTo(const Prerequisite& p, std::ostream* os) { *os << p.name; }

// Takes the parameter through WithParamInterface because DialPuzzleTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class DialPrerequisites : public DialPuzzleTest,
                          public ::testing::WithParamInterface<Prerequisite> {};

TEST_P(DialPrerequisites, RightPositionsCountOnlyWithEveryPrerequisiteMet) {
  const Prerequisite& p = GetParam();
  fx.OpenViews(SafeView(p.checkExtra));
  // Progress is saved after the view has opened, so the check button must look at it when tapped,
  // not when the view is built.
  for (const std::string& m : p.met) {
    if (m == "item") fx.Data().SaveItemStatus(ItemTypes::Item020, ItemStatus::Used);
    if (m == "carried") fx.Data().SaveItemStatus(ItemTypes::Item020, ItemStatus::Belonging);
    if (m == "flag") fx.Data().SaveFlagStatus(LogicFlags::LogicFlag020, LogicStatus::Clear);
  }
  // The positions are right in all cases, which leaves the prerequisites alone to decide the
  // result.
  Enter(2, 1);
  ASSERT_TRUE(fx.TapView("01/Inputs/Check"));
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{p.accepted ? "correct" : "incorrect"}));
  EXPECT_EQ(fx.Data().IsClearFlag(LogicFlags::LogicFlag010), p.accepted);
}

// Both lists must be met in full: in OneOfTwoMet the flag is clear but the item is not used, and
// the answer is refused. ItemOnlyCarried shows that having the item does not count as using it.
INSTANTIATE_TEST_SUITE_P(
    Needs, DialPrerequisites,
    ::testing::Values(
        Prerequisite{"ItemNotUsed", R"(, "needUsedItems": ["Item020"])", {}, false},
        Prerequisite{"ItemOnlyCarried", R"(, "needUsedItems": ["Item020"])", {"carried"}, false},
        Prerequisite{"ItemUsed", R"(, "needUsedItems": ["Item020"])", {"item"}, true},
        Prerequisite{"FlagNotClear", R"(, "needClearLogics": ["LogicFlag020"])", {}, false},
        Prerequisite{"FlagClear", R"(, "needClearLogics": ["LogicFlag020"])", {"flag"}, true},
        Prerequisite{"OneOfTwoMet",
                     R"(, "needUsedItems": ["Item020"], "needClearLogics": ["LogicFlag020"])",
                     {"flag"},
                     false},
        Prerequisite{"BothMet",
                     R"(, "needUsedItems": ["Item020"], "needClearLogics": ["LogicFlag020"])",
                     {"item", "flag"},
                     true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DialPuzzleTest, EachSubscribedViewIsToldOncePerAcceptedAnswerAndOnlyWhileActive) {
  fx.OpenViews(SafeView());
  // A second subscriber beside the safe view, which counts how often it is told.
  struct Counter {
    int calls = 0;
    engine::LifeToken life;
    const engine::LifeToken& Life() const { return life; }
    void Correct() { ++calls; }
  } other;
  Check()->Corrected.Add(
      escape::LogicCheckBaseButton::CorrectHandler::Of<&Counter::Correct>(&other));
  // One is the safe view, which subscribed when it was shown; the other is the counter.
  EXPECT_EQ(Check()->Corrected.Count(), 2u);
  Enter(2, 1);
  Check()->OnClicked();
  EXPECT_EQ(other.calls, 1);
  // The first accepted answer has hidden the inputs, so the button is called directly instead of
  // through a tap.
  Check()->OnClicked();
  EXPECT_EQ(other.calls, 2) << "an accepted answer is accepted, saved and told again";

  // The counter does not belong to a view, so its subscription outlasts the move: 2 - 1 = 1.
  Move("02");
  EXPECT_EQ(Check()->Corrected.Count(), 1u) << "the view unsubscribed when it went inactive";
}

TEST_F(DialPuzzleTest, DialsKeepTheirPositionsAcrossViewsAndResetAfterATitleRoundTrip) {
  fx.OpenViews(SafeView());
  Enter(2, 1);
  Move("02");
  Move("01");
  EXPECT_EQ(Position("D1"), 2);
  EXPECT_EQ(Position("D2"), 1);
  // The sprite is checked along with the position, so that a dial cannot keep its index and show
  // another picture.
  EXPECT_EQ(fx.SpriteOf("01/Inputs/D1"), "d2");

  fx.LeaveGame();
  fx.EnterGame();  // the first view again, after the game screen marked every puzzle for a wipe
  EXPECT_EQ(Position("D1"), 0);
  EXPECT_EQ(Position("D2"), 0);
  EXPECT_EQ(fx.SpriteOf("01/Inputs/D1"), "d0") << "the wipe redraws";
  // One tap from the wiped position 0 puts D1 on 1. The visit that did the wipe also marked the
  // puzzle's flag, so coming back to the view leaves the dial alone.
  Enter(1, 0);
  Move("02");
  Move("01");
  EXPECT_EQ(Position("D1"), 1) << "only the first visit after showing the game wipes";
}

TEST_F(DialPuzzleTest, AnswersShorterThanTheDialsAreWrongNotACrash) {
  fx.OpenViews(SafeView());
  // The first dial matches its answer and the second has none to compare with. That counts as
  // wrong, and the list must not be read past its end.
  Check()->answers = {2};
  Enter(2, 1);
  Check()->OnClicked();
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"incorrect"}));
}

TEST_F(DialPuzzleTest, APuzzleWithNoDialsAndNoPrerequisitesAcceptsAnyTap) {
  fx.OpenViews(SafeView());
  // With no dials and no prerequisites there is nothing that could fail, so the answer is accepted
  // and the flag saved.
  Check()->buttons.clear();
  Check()->OnClicked();
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag010));
}

// A hatch whose dial puzzle, once solved, animates and leads to view 02.
std::string HatchView(const std::string& anime) {
  // The argument is the whole JSON array of animation frames; an empty array is allowed and means
  // there is no animation.
  return R"([{"name": "01", "components": [
      {"type": "MoveAfterLogicRoomManager", "logicCheckButton": "./Inputs/Check", "logicSprite": "hatch_dials",
       "inputUI": "./Inputs", "destinationRoom": "Game/Screen/Play/Views/02", "animeParam": )" +
         anime + R"(}],
     "children": [)" +
         Inputs() + R"(]},
    {"name": "02", "components": [{"type": "Room", "leftRoom": "Game/Screen/Play/Views/01"}]}])";
}

TEST_F(DialPuzzleTest, MoveAfterLogicHidesTheInputsAnimatesThenMoves) {
  fx.OpenViews(HatchView(R"([{"AnimeSprite": "hatch_opening", "Duration": 0.5}])"));
  EXPECT_EQ(fx.SpriteOf("01"), "hatch_dials");
  Enter(2, 1);
  ASSERT_TRUE(fx.TapView("01/Inputs/Check"));
  EXPECT_FALSE(fx.Shown("01/Inputs"));
  EXPECT_EQ(fx.SpriteOf("01"), "hatch_opening");
  // Controls are locked while the frame is showing, so that no other tap can interfere before the
  // move.
  EXPECT_TRUE(fx.ControlsLocked());
  // Waits out the frame's 0.5 seconds and two engine frames more, so that the end of the animation
  // and the move that follows have been processed.
  fx.Seconds(0.5 + 2 * kFrame);
  EXPECT_EQ(fx.CurrentView(), "02");

  // LogicFlag010 is clear by now, yet the dials come back. Unlike the safe view, this one does not
  // look at the flag when it is shown.
  Move("01");
  EXPECT_TRUE(fx.Shown("01/Inputs")) << "whenever the view is shown, the puzzle is shown";
  EXPECT_EQ(fx.SpriteOf("01"), "hatch_dials");
}

TEST_F(DialPuzzleTest, MoveAfterLogicWithoutFramesMovesRightAfterTheAnswer) {
  fx.OpenViews(HatchView("[]"));
  Enter(2, 1);
  // No time is advanced after the tap: with no frames to play, the move belongs to the tap itself.
  ASSERT_TRUE(fx.TapView("01/Inputs/Check"));
  EXPECT_EQ(fx.CurrentView(), "02");
}

TEST_F(DialPuzzleTest, AViewWithoutACheckButtonNeitherWipesNorSubscribes) {
  // The view names no logicCheckButton, although a check button does exist under Inputs. That is
  // why its subscriber count can still be read.
  fx.OpenViews(R"([{"name": "01", "components": [
      {"type": "MoveAfterLogicRoomManager", "logicSprite": "plain", "destinationRoom": "Game/Screen/Play/Views/02"}],
     "children": [)" +
               Inputs() + R"(]}, {"name": "02"}])");
  EXPECT_EQ(Check()->Corrected.Count(), 0u);
  // The answer is still true because the view did not mark the puzzle's input as handled, as a
  // view linked to a check button does.
  EXPECT_TRUE(fx.Data().NeedReset(LogicFlags::LogicFlag010));
  EXPECT_EQ(fx.SpriteOf("01"), "plain");
}

TEST_F(DialPuzzleTest, LogicRoomShowsEachPairByItsFlag) {
  // The second pair leaves out ObjectBeforeClear. With its flag not clear it has nothing to show,
  // and Portrait stays hidden.
  fx.OpenViews(R"([{"name": "01", "components": [
      {"type": "LogicRoomManager", "defaultSprite": "hall", "logicParams": [
        {"LogicFlag": "LogicFlag001", "ObjectBeforeClear": "./Candle", "ObjectAfterClear": "./CandleLit"},
        {"LogicFlag": "LogicFlag002", "ObjectAfterClear": "./Portrait"}]}],
     "children": [{"template": "Sprite", "name": "Candle"}, {"template": "Sprite", "name": "CandleLit"},
                  {"template": "Sprite", "name": "Portrait"}]},
    {"name": "02", "components": [{"type": "LogicRoomManager", "defaultSprite": "bare"}]}])");
  EXPECT_EQ(fx.SpriteOf("01"), "hall");
  EXPECT_TRUE(fx.Shown("01/Candle"));
  EXPECT_FALSE(fx.Shown("01/CandleLit"));
  EXPECT_FALSE(fx.Shown("01/Portrait"));

  fx.Data().SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear);
  // Moves to the view that is already showing, so that its pairs are judged again with the new
  // flag.
  Move("01");
  EXPECT_FALSE(fx.Shown("01/Candle"));
  EXPECT_TRUE(fx.Shown("01/CandleLit"));
  EXPECT_FALSE(fx.Shown("01/Portrait"));

  auto* room = fx.View("01")->GetComponent<escape::LogicRoomManager>();
  // Hides both objects of the pair, including CandleLit, which the clear flag had just shown.
  room->logicParams[0].SetEnable(false);
  EXPECT_FALSE(fx.Shown("01/Candle"));
  EXPECT_FALSE(fx.Shown("01/CandleLit"));
  // Does not depend on the flag: Portrait appears although LogicFlag002 is not clear, and the
  // missing partner causes no failure.
  room->logicParams[1].SetEnable(true);
  EXPECT_TRUE(fx.Shown("01/Portrait")) << "an unset object is skipped";

  Move("02");
  EXPECT_EQ(fx.SpriteOf("02"), "bare") << "no logicParams: only the picture";
}

}  // namespace
