// The clear dialog's label entrance, restarted on every opening.
#include "game/menus/clear_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/text_animation.h"
#include "tests/unit/shell/stage_fixture.h"

using testing_support::StageFixture;

namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Clear", "active": false, "components": [{"type": "ClearDialog", "clearText": "./Label"}],
   "children": [{"name": "Label", "components": [
     {"type": "TextLabel", "text": "Escaped!"},
     {"type": "TextAnimation", "letterInterval": 0.1, "riseDistance": 20, "delay": 1}]}]}
]})";

class ClearDialogTest : public ::testing::Test {
 protected:
  ClearDialogTest() { fx.Install(kScene); }
  engine::TextLabel& Label() { return *fx.Find("Clear/Label")->GetComponent<engine::TextLabel>(); }
  StageFixture fx;
};

// The first letter appears in the first frame, with no wait for the delay. A further 0.25 seconds
// bring the letters due at 0.1 and 0.2, which makes three. At the end the count is -1, not 8.
TEST_F(ClearDialogTest, OpeningPlaysTheEntranceLetterByLetterWithoutItsDelay) {
  fx.Find("Clear")->SetActive(true);
  EXPECT_EQ(Label().visibleLetters, 0);
  fx.Frames(1);
  EXPECT_EQ(Label().visibleLetters, 1);
  EXPECT_GT(Label().letterOffsetY, 15);
  fx.Seconds(0.25);
  EXPECT_EQ(Label().visibleLetters, 3);
  EXPECT_GT(Label().letterOffsetY, 0);
  EXPECT_LT(Label().letterOffsetY, 20);
  fx.Seconds(1);
  EXPECT_EQ(Label().visibleLetters, -1) << "all eight letters show";
  EXPECT_FLOAT_EQ(Label().letterOffsetY, 0);
}

// Two seconds are enough for the first entrance to finish, so the 0 after reopening can only come
// from a restart.
TEST_F(ClearDialogTest, EveryOpeningRestartsTheEntrance) {
  fx.Find("Clear")->SetActive(true);
  fx.Seconds(2);
  fx.Find("Clear")->SetActive(false);
  fx.Find("Clear")->SetActive(true);
  EXPECT_EQ(Label().visibleLetters, 0);
  fx.Frames(1);
  EXPECT_EQ(Label().visibleLetters, 1);
}

// A localized label gets its text in its first Start, after the dialog has opened.
TEST_F(ClearDialogTest, ATextArrivingAfterTheOpeningIsStillAnimated) {
  // The label is empty while the dialog opens and gets its text before the next frame, so the
  // letters must be counted from the text as it stands when the animation runs.
  Label().text = "";
  fx.Find("Clear")->SetActive(true);
  Label().text = "Escaped!";
  fx.Frames(1);
  EXPECT_EQ(Label().visibleLetters, 1);
  fx.Seconds(1);
  EXPECT_EQ(Label().visibleLetters, -1);
}

// Four characters that take three bytes each in UTF-8 count as four, and a line break counts as
// none.
TEST(TextAnimation, CountsLettersNotBytes) {
  EXPECT_EQ(engine::CountLetters("脱出成功"), 4);
  EXPECT_EQ(engine::CountLetters("a\nb"), 2);
  EXPECT_EQ(engine::CountLetters(""), 0);
}

TEST_F(ClearDialogTest, TheConfiguredDelayHoldsEveryLetterBack) {
  auto* animation = fx.Find("Clear/Label")->GetComponent<engine::TextAnimation>();
  fx.Find("Clear")->SetActive(true);
  animation->Play();
  EXPECT_EQ(Label().visibleLetters, 0);
  fx.Seconds(0.9);
  EXPECT_EQ(Label().visibleLetters, 0);
  fx.Seconds(0.15);
  EXPECT_EQ(Label().visibleLetters, 1);
}

}  // namespace
