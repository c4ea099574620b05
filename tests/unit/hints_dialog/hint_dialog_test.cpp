// The hint dialog: its two pages, the answer button and the close control's place, the video.
#include "game/hints/hint_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/hints/hint_buttons.h"
#include "game/localization/text_manager.h"
#include "game/progress/original_manager.h"
#include "game/services/ad_manager.h"
#include "game/shell/game_manager.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using testing_support::ServicesStage;

// Stage settings whose hint the test chooses.
class FixedHints : public escape::OriginalManager {
 public:
  // The constructor passes this same string to StageWith, so the two have to stay equal for the
  // stage to get these settings.
  static constexpr std::string_view kTypeName = "FixedHints";
  // Static, so a test can set the ids without holding the object that the stage builds. The value
  // outlives a test, which is why the fixture's constructor sets it again.
  static inline std::vector<int32_t> ids;
  std::vector<int32_t> showHintMessage() override { return ids; }
};

// The starting values are chosen so that a change shows. The answer label holds "left over", which
// tells a label that was emptied from one that was never touched. The close control starts at x
// 55, which is neither of the two places the tests expect, 180 and 0, so each of those proves a
// move. Its y of 210 differs from the other buttons' 200, so copying a neighbour's whole position
// would be noticed.
constexpr const char* kHintDialog = R"(
  {"name": "HintDialog", "active": false, "rect": {"size": [600, 600]}, "components": [
    {"type": "Image"},
    {"type": "HintDialog", "confirmHintUI": "./Confirm", "hintUI": "./Hint",
     "hintText": "./Hint/Text", "answerText": "./Hint/Answer",
     "answerButton": "./Hint/AnswerButton", "closeButton": "./Hint/Close"}],
   "children": [
    {"name": "Confirm", "children": [
      {"name": "Yes", "rect": {"pos": [-100, 200], "size": [180, 80]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["HintYesButton.OnClicked"]},
        {"type": "HintYesButton", "hintDialog": "Game/Screen/HintDialog"}]},
      {"name": "No", "rect": {"pos": [100, 200], "size": [180, 80]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["HintNoButton.OnClicked"]},
        {"type": "HintNoButton"}]}]},
    {"name": "Hint", "active": false, "children": [
      {"name": "Text", "components": [{"type": "TextLabel"}]},
      {"name": "Answer", "active": false, "rect": {"pos": [0, 60]},
       "components": [{"type": "TextLabel", "text": "left over"}]},
      {"name": "AnswerButton", "rect": {"pos": [-100, 200], "size": [180, 80]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["HintAnswerButton.OnClicked"]},
        {"type": "HintAnswerButton", "answerText": "Game/Screen/HintDialog/Hint/Answer"}]},
      {"name": "Close", "rect": {"pos": [55, 210], "size": [100, 80]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["HintNoButton.OnClicked"]},
        {"type": "HintNoButton"}]}]}]})";

// The scripts in the layout above name their targets by this full path too, so both have to change
// together.
constexpr const char* kDialog = "Game/Screen/HintDialog";

class HintDialogTest : public ::testing::Test {
 protected:
  // The ads mode has to be known while fx is being built, so it goes through Profile in the
  // initializer list and not through a setter in the body.
  explicit HintDialogTest(std::string adsMode = "fill") : fx(Profile(std::move(adsMode))) {
    // Registered before OpenStage, because the stage opened there refers to the type by name.
    fx.registry.Add<FixedHints>();
    // Both dictionaries are static and shared by the whole test program. The copies let the
    // destructor put them back, so the texts below don't reach other tests.
    savedCommon_ = escape::TextManager::commonDict;
    savedStage_ = escape::TextManager::dict;
    escape::TextManager::commonDict = {{18, "No video right now."}};
    // Id 1002 exists with an empty text, while 9999, used further down, has no entry at all. The
    // two are separate ways for an answer to be absent.
    escape::TextManager::dict = {{1000, "Look under the rug."},
                                 {1001, "The key is under the rug."},
                                 {1002, ""},
                                 {1003, "Try the drawer."}};
    FixedHints::ids = {1000};
    fx.OpenStage(ServicesStage::StageWith(kHintDialog, "FixedHints"));
    escape::GameManager::Instance()->ShowGame();
  }
  ~HintDialogTest() override {
    escape::TextManager::commonDict = savedCommon_;
    escape::TextManager::dict = savedStage_;
  }
  static engine::DeviceProfile Profile(std::string adsMode) {
    engine::DeviceProfile profile;
    // The result is dereferenced unchecked, so adsMode has to be one of the names in
    // kAdsModeNames.
    profile.ads = *engine::ParseMode(engine::kAdsModeNames, adsMode);
    return profile;
  }

  engine::GameObject* Part(const std::string& path) {
    return fx.Find(std::string(kDialog) + "/" + path);
  }
  // Takes the parents into account: a part whose own flag is on still counts as hidden while its
  // page is off.
  bool Shown(const std::string& path) { return Part(path)->ActiveInHierarchy(); }
  std::string Text(const std::string& path) {
    return Part(path)->GetComponent<engine::TextLabel>()->text;
  }
  engine::Vec2 ClosePosition() { return Part("Hint/Close")->Rect().position; }
  // Runs one frame after the call, so the tests look at the dialog after it has had a step to
  // update.
  void Open() {
    escape::GameManager::Instance()->ShowHintDialog();
    fx.Frames(1);
  }
  // Yes, then the video watched to its end and closed.
  void WatchVideo() {
    // A failed ASSERT leaves only this helper. The calling test carries on and may then report
    // further failures that follow from this one.
    ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));
    // Long enough for the reward to be given. The test that closes the video after 1 second gets
    // none.
    fx.Seconds(5.1);
    ASSERT_TRUE(fx.Tap("Services/Fullscreen/Rewarded/Close"));
    fx.Frames(1);
  }
  // Counts the handlers registered for the end of a video. A handler that stayed behind would
  // answer a later video as well.
  size_t Waiting() { return escape::AdManager::Instance()->OnCompleteReward.Count(); }

  ServicesStage fx;

 private:
  escape::TextManager::LangDict savedCommon_;
  escape::TextManager::LangDict savedStage_;
};

TEST_F(HintDialogTest, EveryOpeningStartsOnTheConfirmationPageWithTheAnswerHidden) {
  fx.StartAds();
  Open();
  EXPECT_TRUE(Shown("Confirm/Yes"));
  EXPECT_FALSE(Shown("Hint"));

  // Two ids are needed here: the first picks the hint, the second the answer. With the
  // constructor's single id there would be no answer to reveal and then find hidden again.
  FixedHints::ids = {1000, 1001};
  WatchVideo();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Hint/AnswerButton"));
  ASSERT_TRUE(Shown("Hint/Answer"));
  escape::GameManager::Instance()->HideHintDialog();
  Open();
  EXPECT_TRUE(Shown("Confirm"));
  EXPECT_FALSE(Shown("Hint"));
  // Asks for the part's own flag. Shown would be false here anyway, because the whole hint page is
  // off, and would miss an answer left switched on.
  EXPECT_FALSE(Part("Hint/Answer")->ActiveSelf());
}

TEST_F(HintDialogTest, AHintWithAnAnswerShowsTheAnswerButtonAndMovesTheCloseControlBesideIt) {
  fx.StartAds();
  FixedHints::ids = {1000, 1001};
  Open();
  WatchVideo();
  EXPECT_FALSE(Shown("Confirm"));
  EXPECT_TRUE(Shown("Hint"));
  EXPECT_EQ(Text("Hint/Text"), "Look under the rug.");
  EXPECT_TRUE(Shown("Hint/AnswerButton"));
  EXPECT_FALSE(Shown("Hint/Answer")) << "the answer waits for its button";
  EXPECT_EQ(ClosePosition().x, 180);
  EXPECT_EQ(ClosePosition().y, 210) << "only x moves";

  // Drops the sounds of the earlier taps, so the list compared below holds just the one from the
  // answer button.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Hint/AnswerButton"));
  EXPECT_TRUE(Shown("Hint/Answer"));
  EXPECT_EQ(Text("Hint/Answer"), "The key is under the rug.");
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"button"});
}

// Each case has the same hint, 1000, and differs only in why the answer is absent: no second id,
// an id with an empty text, or an id the dictionary lacks.
struct NoAnswerCase {
  const char* name;
  std::vector<int32_t> ids;
};

class HintWithoutAnswerTest : public HintDialogTest,
                              public ::testing::WithParamInterface<NoAnswerCase> {};

TEST_P(HintWithoutAnswerTest, ShowsNoAnswerButtonAndTheCloseControlAlone) {
  fx.StartAds();
  FixedHints::ids = GetParam().ids;
  Open();
  WatchVideo();
  EXPECT_EQ(Text("Hint/Text"), "Look under the rug.");
  EXPECT_FALSE(Shown("Hint/AnswerButton"));
  EXPECT_FALSE(Shown("Hint/Answer"));
  // The label's "left over" has been overwritten, so a stale answer can't stay in it. The error
  // page, in contrast, leaves the label alone.
  EXPECT_EQ(Text("Hint/Answer"), "");
  EXPECT_EQ(ClosePosition().x, 0);
  EXPECT_EQ(ClosePosition().y, 210);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintWithoutAnswerTest,
                         ::testing::Values(NoAnswerCase{"OneId", {1000}},
                                           NoAnswerCase{"AnEmptyAnswerText", {1000, 1002}},
                                           NoAnswerCase{"AnUnknownAnswerId", {1000, 9999}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintDialogTest, TheHintIsChosenFromTheProgressWhenTheRewardArrives) {
  fx.StartAds();
  FixedHints::ids = {1000};
  Open();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));
  // The video is already running when the id changes. Had the hint been picked at the tap on Yes,
  // the text would be that of 1000, "Look under the rug."
  FixedHints::ids = {1003};  // the player's progress moved on while the video played
  fx.Seconds(5.1);
  // The video has not been closed yet, so the text is set by the reward itself and not by the
  // closing.
  EXPECT_EQ(Text("Hint/Text"), "Try the drawer.");
}

TEST_F(HintDialogTest, WithNoVideoLoadedTheErrorPageShowsAtOnce) {
  // No ads started: nothing is loaded.
  FixedHints::ids = {1000, 1001};
  Open();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));
  EXPECT_TRUE(Shown("Hint"));
  EXPECT_FALSE(Shown("Confirm"));
  EXPECT_EQ(Text("Hint/Text"), "No video right now.");
  EXPECT_FALSE(Shown("Hint/AnswerButton"));
  EXPECT_EQ(ClosePosition().x, 0);
  EXPECT_FALSE(Shown("Hint/Answer"));
  EXPECT_EQ(Text("Hint/Answer"), "left over") << "the answer is left as it was";
  // The request failed at once, so no handler may stay registered to react to some later video.
  EXPECT_EQ(Waiting(), 0u);
}

TEST_F(HintDialogTest, AStageWithoutAHintShowsTheErrorPageRatherThanNothing) {
  fx.StartAds();
  // The video is watched and the reward arrives, but there is no first id to look up, so the page
  // falls back to the shared error text.
  FixedHints::ids = {};
  Open();
  WatchVideo();
  EXPECT_TRUE(Shown("Hint"));
  EXPECT_EQ(Text("Hint/Text"), "No video right now.");
  EXPECT_FALSE(Shown("Hint/AnswerButton"));
}

class HintDialogNoFillTest : public HintDialogTest {
 protected:
  HintDialogNoFillTest() : HintDialogTest("nofill") {}
};

TEST_F(HintDialogNoFillTest, AVideoThatFailsToLoadShowsTheErrorText) {
  fx.StartAds();
  Open();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));
  EXPECT_EQ(Text("Hint/Text"), "No video right now.");
  EXPECT_FALSE(Shown("Hint/AnswerButton"));
}

TEST_F(HintDialogTest, AVideoClosedWithoutTheRewardLeavesTheHandlerForTheNextOutcome) {
  fx.StartAds();
  Open();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));
  fx.Seconds(1);
  ASSERT_TRUE(fx.Tap("Services/Fullscreen/Rewarded/Close"));
  fx.Seconds(1);  // the next video loads
  EXPECT_TRUE(Shown("Confirm")) << "nothing happened";
  // The early close neither ran the handler nor removed it. The second Yes adds another, making 2,
  // and the one reward that follows brings the count to 0.
  EXPECT_EQ(Waiting(), 1u);

  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));
  EXPECT_EQ(Waiting(), 2u);
  fx.Seconds(5.1);
  EXPECT_TRUE(Shown("Hint"));
  EXPECT_EQ(Text("Hint/Text"), "Look under the rug.");
  EXPECT_EQ(Waiting(), 0u) << "both copies removed";
}

TEST_F(HintDialogTest, NoAndTheCloseControlCloseTheDialogWithTheCancelSound) {
  Open();
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/No"));
  EXPECT_FALSE(fx.Find(kDialog)->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"cancel"});

  Open();
  // StartAds is not called in this test, so Yes leads straight to the error page, where the close
  // control can be tapped.
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Confirm/Yes"));  // no video: the error page
  ASSERT_TRUE(fx.Tap(std::string(kDialog) + "/Hint/Close"));
  EXPECT_FALSE(fx.Find(kDialog)->ActiveSelf());
}

TEST_F(HintDialogTest, TheHintButtonOpensTheDialogAndCanBeDisabled) {
  engine::GameObject* object = fx.engine->CreateObject("Hint");
  auto* image = object->AddComponent<engine::Image>();
  // Switched off by hand, so that finding it on after one frame shows that the hint button did it.
  image->enabled = false;
  auto* button = object->AddComponent<engine::Button>();
  auto* hint = object->AddComponent<escape::HintButton>();
  fx.Frames(1);
  EXPECT_TRUE(image->enabled) << "shown before the first frame";

  fx.Audio().ClearEvents();
  // Called directly, since the Button on this object has no onClick entry that would lead here.
  hint->OnClicked();
  EXPECT_TRUE(fx.Find(kDialog)->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"button"});
  hint->SetEnabled(false);
  EXPECT_FALSE(button->interactable);
  hint->SetEnabled(true);
  EXPECT_TRUE(button->interactable);
}

}  // namespace
