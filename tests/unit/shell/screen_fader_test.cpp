// The screen fader: fades with their callback and tap block, duplicates, absence; sounds.
#include "game/shell/screen_fader.h"

#include <gtest/gtest.h>

#include "game/shell/title_manager.h"
#include "game/sound/sound_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::ScreenFader;
using testing_support::StageFixture;

namespace {

// Both objects fill the 720x1280 screen and Fader comes second, so it lies over Under. Its image
// starts with raycastTarget off, which lets taps through until a fade runs. The two %s take alpha
// and then duration, unquoted, so the arguments must read as JSON numbers.
constexpr const char* kFaderScene = R"({"objects": [
  {"name": "Under", "rect": {"size": [720, 1280]}, "components": [
    {"type": "Image"}, {"type": "Button"}]},
  {"name": "Fader", "rect": {"size": [720, 1280]}, "components": [
    {"type": "CanvasGroup", "alpha": %s},
    {"type": "Image", "color": "#000000", "raycastTarget": false},
    {"type": "ScreenFader", "canvasGroup": ".", "background": ".", "duration": %s}]}
]})";

std::string FaderScene(const char* alpha, const char* duration) {
  // snprintf cuts the text at 1023 characters, and a cut scene is no longer valid JSON, so a
  // longer scene needs a larger buffer.
  char text[1024];
  std::snprintf(text, sizeof text, kFaderScene, alpha, duration);
  return text;
}

// Counts completions and whether a tap got through at that moment.
class Listener : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Listener";
  int calls = 0;
  // Starts outside the 0 to 1 range of an alpha, so a callback that never came cannot pass for a
  // transparent cover.
  float alphaAtCall = -1;
  void OnFaded() {
    ++calls;
    alphaAtCall = ScreenFader::Instance()->canvasGroup->alpha;
  }
};

class ScreenFaderTest : public ::testing::Test {
 protected:
  ScreenFaderTest() {
    fx.registry.Add<Listener>();
    fx.Install(FaderScene("0", "0.5"));
    listener = fx.Find("Under")->AddComponent<Listener>();
  }
  // Sends a real tap to the middle of the screen and looks Under up afresh, so it also works after
  // another scene is installed.
  bool TapReachesUnder() { return fx.engine->Tap({360, 640}).hit == fx.Find("Under"); }
  StageFixture fx;
  Listener* listener = nullptr;
};

TEST_F(ScreenFaderTest, FadeOutCallsBackOnceWhenCoveredAndBlocksTapsUntilAfterwards) {
  ASSERT_TRUE(TapReachesUnder());
  ScreenFader::Instance()->FadeOut(ScreenFader::OnCompleteFade::Of<&Listener::OnFaded>(listener));
  EXPECT_FALSE(TapReachesUnder());
  // The fade lasts 0.5 s: at 0.4 s it is still running, at 0.6 s it is over, and the extra second
  // at the end would reveal a second callback.
  fx.Seconds(0.4);
  EXPECT_EQ(listener->calls, 0);
  EXPECT_FALSE(TapReachesUnder());
  fx.Seconds(0.2);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_FLOAT_EQ(listener->alphaAtCall, 1.0f);
  EXPECT_TRUE(TapReachesUnder()) << "the cover stops catching taps after the callback";
  fx.Seconds(1);
  EXPECT_EQ(listener->calls, 1);
}

TEST_F(ScreenFaderTest, FadeInUncoversAndThenLetsTapsThrough) {
  // The scene loads with alpha 0, so the cover is made opaque by hand to give FadeIn something to
  // uncover.
  ScreenFader::Instance()->canvasGroup->alpha = 1;
  ScreenFader::Instance()->FadeIn();
  EXPECT_FALSE(TapReachesUnder());
  fx.Seconds(0.6);
  EXPECT_FLOAT_EQ(ScreenFader::Instance()->canvasGroup->alpha, 0.0f);
  EXPECT_TRUE(TapReachesUnder());
}

TEST_F(ScreenFaderTest, ACopyInANewlyLoadedSceneRemovesItselfAndTheKeptOneStillFades) {
  ScreenFader* kept = ScreenFader::Instance();
  // Alpha 1 and duration 2 differ from the kept fader's values, so a mix-up would show. After 0.6
  // s the kept 0.5 s fade is complete, whereas a 2 s one would not be.
  fx.Install(FaderScene("1", "2"));
  ASSERT_TRUE(ScreenFader::Exists());
  EXPECT_EQ(ScreenFader::Instance(), kept);
  EXPECT_FLOAT_EQ(kept->duration, 0.5f);
  // The copy may last until the end of the frame; the count below is by name, so it would include
  // one left over.
  fx.Frames(1);
  int faders = 0;
  for (engine::GameObject* root : fx.engine->Roots()) faders += root->Name() == "Fader";
  EXPECT_EQ(faders, 1);
  EXPECT_EQ(fx.engine->Roots().back(), kept->gameObject()) << "the kept cover stays on top";
  kept->FadeOut();
  EXPECT_FALSE(TapReachesUnder()) << "the new scene is covered while the fade runs";
  fx.Seconds(0.6);
  EXPECT_FLOAT_EQ(kept->canvasGroup->alpha, 1.0f);
}

TEST(ScreenFaderAbsent, TheTitleShowsWithoutAFadeAndNoFaderIsMade) {
  StageFixture fx;
  fx.OpenStage();
  EXPECT_FALSE(ScreenFader::Exists());
  EXPECT_TRUE(fx.Find("Title")->GetComponent<escape::TitleManager>()->IsTitleActive());
}

TEST(SoundManager, PlayingASoundAgainRestartsItAndAnEmptyNameIsSilent) {
  StageFixture fx;
  escape::SoundManager::Play("button");
  escape::SoundManager::Play("button");
  // Adds no entry to Played, which therefore holds two names after three calls.
  escape::SoundManager::Play("");
  EXPECT_EQ(fx.Audio().PlayingCount("button"), 1);
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"button", "button"}));
}

}  // namespace
