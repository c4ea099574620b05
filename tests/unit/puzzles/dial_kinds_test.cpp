// The six dial kinds: positions wrap, each tap sounds and redraws what its kind changes.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "game/puzzles/logic_buttons.h"
#include "tests/unit/rooms/room_fixture.h"

using testing_support::RoomFixture;

namespace {

// A kind's component, and what its drawing of a position looks like on the dial object "01/D".
struct Kind {
  std::string name;
  std::string component;  // three positions unless the case says otherwise
  // Reads the drawing back from the scene as text, so that one test body can compare kinds as
  // different as a color and a rotation.
  std::function<std::string(RoomFixture&)> drawn;
  // Needs an entry for each of the three positions, because the test indexes it with the tap count
  // modulo 3.
  std::vector<std::string> drawnByPosition;  // what `drawn` reads for positions 0, 1, 2
};

// GoogleTest finds this overload by the argument's type and prints the kind's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

engine::GameObject* Dial(RoomFixture& fx) { return fx.View("01/D"); }

// Rounds before the conversion to int, which would otherwise cut 89.99 down to 89 and make the
// comparison depend on float error.
std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

std::vector<Kind> Kinds() {
  return {
      {"Color",
       R"({"type": "ColorLogicButton", "colorImage": ".", "colors": ["#ff0000", "#00ff00", "#0000ff"]})",
       [](RoomFixture& fx) {
         engine::Color c = Dial(fx)->GetComponent<engine::Image>()->color;
         // Channels run from 0 to 1, so pure green reads as 010.
         return Num(c.r) + Num(c.g) + Num(c.b);
       },
       {"100", "010", "001"}},
      {"Image",
       R"({"type": "ImageLogicButton", "buttonImage": ".", "sprites": ["moon", "sun", "star"]})",
       [](RoomFixture& fx) { return fx.SpriteOf("01/D"); },
       {"moon", "sun", "star"}},
      {"Letter",
       R"({"type": "LetterLogicButton", "letterText": "./Label", "letters": ["A", "B", "C"]})",
       [](RoomFixture& fx) {
         return fx.View("01/D/Label")->GetComponent<engine::TextLabel>()->text;
       },
       {"A", "B", "C"}},
      {"Move",
       R"({"type": "MoveLogicButton", "targetTransform": "./Knob", "movePositions": [[0, 0, 0], [10, 20, 5], [-30, 0, 0]]})",
       [](RoomFixture& fx) {
         engine::Vec2 p = fx.View("01/D/Knob")->Rect().position;
         // Only x and y are compared: the entry [10, 20, 5] reads as 10,20, and its third number
         // has no place in a Vec2.
         return Num(p.x) + "," + Num(p.y);
       },
       {"0,0", "10,20", "-30,0"}},
      {"Round",
       R"({"type": "RoundLogicButton", "targetTransform": "./Knob", "degrees": [[0, 0, 0], [0, 0, 90], [0, 0, 180]]})",
       [](RoomFixture& fx) { return Num(fx.View("01/D/Knob")->Rect().rotation.z); },
       {"0", "90", "180"}},
      {"Scale",
       R"({"type": "ScaleLogicButton", "targetTransform": "./Knob", "scales": [[1, 1, 1], [2, 2, 1], [1, 3, 1]]})",
       [](RoomFixture& fx) {
         engine::Vec2 s = fx.View("01/D/Knob")->Rect().scale;
         return Num(s.x) + "," + Num(s.y);
       },
       {"1,1", "2,2", "1,3"}},
  };
}

// The component text must contain the type key with exactly one space after the colon: the search
// skips those 9 characters and cuts at the next quote. From ImageLogicButton it builds the handler
// name ImageLogicButton.OnClicked.
std::string DialView(const std::string& component) {
  // The button calls whichever dial kind sits on the object.
  const std::string type = component.substr(component.find("\"type\": \"") + 9);
  const std::string kind = type.substr(0, type.find('"'));
  // Label and Knob are present for every kind, though a kind uses one of them at most, so one
  // scene serves them all.
  return R"([{"name": "01", "children": [{"template": "Dial", "name": "D", "components": [
      {"type": "Button", "onClick": [")" +
         kind + R"(.OnClicked"]}, )" + component + R"(], "children": [
        {"name": "Label", "components": [{"type": "TextLabel"}]},
        {"template": "Sprite", "name": "Knob", "rect": {"size": [20, 20]}}]}]}])";
}

class DialKinds : public ::testing::TestWithParam<Kind> {
 protected:
  RoomFixture fx;
};

TEST_P(DialKinds, EachTapAdvancesSoundsAndDrawsAndNTapsComeBackToTheStart) {
  const Kind& k = GetParam();
  fx.OpenViews(DialView(k.component));
  // Asked for by the base type, so the same line finds whichever kind the parameter placed on the
  // object.
  auto* dial = Dial(fx)->GetComponent<escape::LogicBaseButton>();
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->GetMaxIndex(), 3);
  EXPECT_EQ(dial->CurrentIndex(), 0);
  for (int tap = 1; tap <= 3; ++tap) {
    ASSERT_TRUE(fx.TapView("01/D"));
    // Taps 1, 2 and 3 lead to positions 1, 2 and 0.
    EXPECT_EQ(dial->CurrentIndex(), tap % 3);
    EXPECT_EQ(k.drawn(fx), k.drawnByPosition[tap % 3]) << "after tap " << tap;
    // TakePlayed hands over the sounds since its last call, so exactly one per tap is expected. A
    // dial without a clickSound plays input.
    EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"input"}));
  }
  dial->currentIndex = 2;
  dial->ResetInput();
  EXPECT_EQ(dial->CurrentIndex(), 0);
  EXPECT_EQ(k.drawn(fx), k.drawnByPosition[0]) << "reset redraws";
}

// The kind's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, DialKinds, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return info.param.name; });

TEST(DialTest, OnePositionStaysAtZeroButStillSoundsAndRedraws) {
  RoomFixture fx;
  fx.OpenViews(DialView(
      R"({"type": "ImageLogicButton", "buttonImage": ".", "sprites": ["only"], "clickSound": "tick"})"));
  auto* dial = Dial(fx)->GetComponent<escape::LogicBaseButton>();
  // The position cannot change here, so the picture is spoiled first: finding the right sprite
  // afterwards proves that the tap drew it again.
  Dial(fx)->GetComponent<engine::Image>()->sprite = {"scribbled"};
  ASSERT_TRUE(fx.TapView("01/D"));
  EXPECT_EQ(dial->CurrentIndex(), 0);
  EXPECT_EQ(fx.SpriteOf("01/D"), "only");
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"tick"}));
}

TEST(DialTest, AnEmptyArrayWrapsToZeroAndDrawsNothing) {
  RoomFixture fx;
  // No letters are given, so the count of positions is 0. A remainder by zero is undefined in C++,
  // so this case has to end at position 0 without one.
  fx.OpenViews(DialView(R"({"type": "LetterLogicButton", "letterText": "./Label"})"));
  auto* dial = Dial(fx)->GetComponent<escape::LogicBaseButton>();
  ASSERT_TRUE(fx.TapView("01/D"));
  EXPECT_EQ(dial->CurrentIndex(), 0);
  EXPECT_EQ(fx.View("01/D/Label")->GetComponent<engine::TextLabel>()->text, "");
}

TEST(DialTest, RoundSetsTheRotationOnTheCanvasUnderARotatedParent) {
  RoomFixture fx;
  fx.OpenViews(
      R"([{"name": "01", "children": [{"name": "Face", "rect": {"rotation": [0, 0, 30]}, "children": [
      {"template": "Dial", "name": "D", "components": [
        {"type": "Button", "onClick": ["RoundLogicButton.OnClicked"]},
        {"type": "RoundLogicButton", "targetTransform": ".", "degrees": [[0, 0, 0], [0, 0, 90]]}]}]}]}])");
  ASSERT_TRUE(fx.TapView("01/Face/D"));
  // The tap moves to position 1, which asks for 90 degrees on the canvas. The parent already turns
  // by 30, so the dial's own rotation becomes 90 - 30 = 60.
  EXPECT_FLOAT_EQ(fx.View("01/Face/D")->Rect().rotation.z, 60.0f)
      << "30 from the parent, 60 of its own";
}

}  // namespace
