// The consent question: the loading scene's three start-up steps and the options' ads settings.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/services/consent.h"
#include "game/services/consent_ids.h"
#include "game/services/escape_game_utils_consent.h"
#include "game/services/option_dialog.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using engine::services::ConsentState;
using testing_support::ServicesStage;

// Ends in a slash so that Reply can append the name of a control, such as Toggle0 or Confirm.
constexpr const char* kConsentCard = "Services/Dialogs/Consent/Card/";

// The loading scene: the ad manager (kept across loads) and the start-up with a progress bar.
constexpr const char* kLoadingScene = R"({"objects": [
  {"name": "AdManager", "components": [{"type": "AdManager",
    "androidBannerUnitId": "b", "androidInterstitialUnitId": "i", "androidRewardUnitId": "r"}]},
  {"name": "Canvas", "rect": {"size": [720, 1280]}, "components": [
    {"type": "LoadingSceneManager", "sceneIndex": 1, "progressFill": "Canvas/Bar/Fill"}],
   "children": [{"name": "Bar", "rect": {"pos": [40, 0], "size": [400, 20]}, "children": [
     {"name": "Fill", "rect": {"pos": [0, 0], "size": [400, 20]}}]}]}]})";

// Everything but the consent rules keeps its default, so tests using the two profiles differ only
// in whether the question applies.
engine::DeviceProfile RulesApply(bool apply) {
  engine::DeviceProfile profile;
  profile.consentRules = apply ? engine::ConsentRules::Apply : engine::ConsentRules::None;
  return profile;
}

class LoadingSceneTest : public ::testing::Test {
 protected:
  // The default argument lets TEST_F construct the fixture without arguments. The profile goes in
  // while the stage is being built, so a fixture for the other case derives from this one and
  // passes false.
  explicit LoadingSceneTest(bool rulesApply = true) : fx(RulesApply(rulesApply)) {
    std::filesystem::create_directories(fx.ContentDir() / "scenes");
    // Both scene files must be on disk before Boot, as they are loaded by name. Each temporary
    // stream closes at the end of its statement, which completes the file. Broken names a
    // component type that does not exist, so the engine refuses to load it.
    std::ofstream(fx.ContentDir() / "scenes" / "Main.json") << R"({"objects": [{"name": "Main"}]})";
    std::ofstream(fx.ContentDir() / "scenes" / "Broken.json")
        << R"({"objects": [{"name": "Main", "components": [{"type": "NoSuchType"}]}]})";
  }

  // Opens the loading scene and runs its first frame.
  void Boot(const std::string& mainScene = "Main") {
    // The order matters: the loading scene asks for sceneIndex 1, which is the main scene given
    // here, while Loading itself takes index 0.
    fx.engine->SetBuildList({"Loading", mainScene});
    // A failed ASSERT leaves only Boot, not the calling test, which then goes on and fails at its
    // own checks.
    ASSERT_TRUE(fx.Install(kLoadingScene, "Loading"));
    fx.Frames(1);
  }
  bool Asking() { return fx.Sdk().consent->Showing(); }
  ConsentState Answer() { return fx.Sdk().consent->State(escape::kConsentId); }
  // Flips the toggle when asked to, then confirms.
  void Reply(bool flipToggle) {
    // The flag is a change, not an answer. From a toggle that starts on, a flip gives No; from one
    // that starts off, it gives Yes.
    if (flipToggle) {
      ASSERT_TRUE(fx.Tap(std::string(kConsentCard) + "Toggle0"));
    }
    ASSERT_TRUE(fx.Tap(std::string(kConsentCard) + "Confirm"));
  }
  // The optional keeps a request without the npa extra apart from one that carries an empty value.
  std::vector<std::optional<std::string>> NpaOfEveryRequest() {
    std::vector<std::optional<std::string>> out;
    for (const auto& load : fx.Ads().Loads()) out.push_back(load.request.Extra("npa"));
    return out;
  }

  ServicesStage fx;
};

TEST_F(LoadingSceneTest, FirstStartWhereTheRulesApplyAsksBeforeAnyAdIsStarted) {
  Boot();
  EXPECT_TRUE(Asking());
  EXPECT_EQ(fx.Sdk().consent->Toggles(), std::vector<bool>{true}) << "the toggle starts on";
  fx.Seconds(10);  // as long as it takes
  EXPECT_TRUE(Asking());
  EXPECT_EQ(fx.Ads().InitializeCalls(), 0);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Loading");

  Reply(/*flipToggle=*/true);
  EXPECT_EQ(Answer(), ConsentState::No);
  // The answer is stored as soon as Confirm is tapped, but the start-up needs a frame to notice it
  // and go on to the ads.
  fx.Frames(1);
  EXPECT_EQ(fx.Ads().InitializeCalls(), 1);
  fx.Seconds(1);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Main");
  using Npa = std::optional<std::string>;
  // Three requests, as many as the scene configures unit ids, and each is marked after the No.
  EXPECT_EQ(NpaOfEveryRequest(), (std::vector<Npa>{"1", "1", "1"}));
}

TEST_F(LoadingSceneTest, ASecondStartAfterAnsweringDoesNotAsk) {
  Boot();
  Reply(/*flipToggle=*/false);
  fx.Seconds(1);
  // The stored answer has to survive the restart, whereas the count of initialize calls starts
  // again, which is why 1 is expected below and not 2.
  fx.Restart();
  Boot();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Answer(), ConsentState::Yes);
  EXPECT_EQ(fx.Ads().InitializeCalls(), 1);
  fx.Seconds(1);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Main");
  // The parentheses make this a vector of three empty optionals: three requests, none of them with
  // an npa extra.
  EXPECT_EQ(NpaOfEveryRequest(), std::vector<std::optional<std::string>>(3));
}

// A separate fixture is needed because the rules are fixed when the stage is constructed.
class LoadingWithoutRulesTest : public LoadingSceneTest {
 protected:
  LoadingWithoutRulesTest() : LoadingSceneTest(false) {}
};

TEST_F(LoadingWithoutRulesTest, NoQuestionTheAdsStartAtOnceAndTheAnswerStaysUnknown) {
  Boot();
  EXPECT_FALSE(Asking());
  // Already 1 after the single frame that Boot runs, where the same frame leaves it at 0 if the
  // rules apply.
  EXPECT_EQ(fx.Ads().InitializeCalls(), 1);
  fx.Seconds(1);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Main");
  // Skipping the question must not be recorded as a Yes.
  EXPECT_EQ(Answer(), ConsentState::Unknown);
  EXPECT_EQ(fx.Ads().Loads().size(), 3u) << "the ad manager went along to the main scene";
}

TEST_F(LoadingWithoutRulesTest, TheProgressBarGrowsFromItsLeftEdgeAndARefusedSceneLeavesItFull) {
  // A scene that cannot load keeps the loading scene open, so the bar can still be inspected at
  // its full width. It also keeps the reference below valid through all the frames.
  Boot("Broken");
  engine::RectTransform& fill = fx.Find("Canvas/Bar/Fill")->Rect();
  EXPECT_FLOAT_EQ(fill.size.x, 0);
  // The position is the centre of the fill, so it moves as the width grows to hold the left edge
  // at -200. Width 0 sits at -200, width 200 at -100 and width 400 at 0.
  EXPECT_FLOAT_EQ(fill.position.x, -200);
  fx.Frames(1);
  EXPECT_FLOAT_EQ(fill.size.x, 200);
  EXPECT_FLOAT_EQ(fill.position.x, -100);
  fx.Frames(1);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Loading") << "the refused scene leaves it in place";
  EXPECT_FLOAT_EQ(fill.size.x, 400);
  EXPECT_FLOAT_EQ(fill.position.x, 0);
}

// --- the options' ads settings ---------------------------------------------------------------

// The options dialog with its ads-settings button, configured shown or hidden.
std::string OptionsScene(bool buttonActive) {
  // The flag is spliced in as a JSON literal. Each test passes the opposite of what it expects, so
  // the result can only come from the dialog and not from the scene.
  return std::string(R"({"objects": [
  {"name": "Options", "rect": {"size": [720, 1280]}, "components": [
    {"type": "OptionDialog", "adsSettingsButton": "./AdsSettings"}],
   "children": [{"name": "AdsSettings", "active": )") +
         (buttonActive ? "true" : "false") + R"(, "rect": {"size": [300, 90]}, "components": [
     {"type": "Image"},
     {"type": "Button", "onClick": [{"target": "Options", "call": "OptionDialog.ClickAdsSettings"}]}]}]}]})";
}

TEST_F(LoadingSceneTest, TheOptionsShowTheAdsSettingsWhereTheRulesApplyAndAskAgain) {
  Boot();
  Reply(/*flipToggle=*/true);
  // Long enough for the main scene to open and the first ad requests to go out, so that they are
  // all in the count taken next.
  fx.Seconds(1.5);
  const size_t before = fx.Ads().Loads().size();
  ASSERT_TRUE(fx.Install(OptionsScene(false), "Options"));
  fx.Frames(1);
  ASSERT_TRUE(fx.Find("Options/AdsSettings")->ActiveSelf());

  ASSERT_TRUE(fx.Tap("Options/AdsSettings"));
  EXPECT_TRUE(Asking()) << "asked whatever the stored answer";
  EXPECT_EQ(fx.Sdk().consent->Toggles(), std::vector<bool>{false})
      << "the package shows the answer";
  fx.Seconds(2);
  EXPECT_EQ(fx.Ads().Loads().size(), before) << "nothing is requested while it is open";
  // The toggle now starts off because of the earlier No, so the same flip gives Yes this time.
  Reply(/*flipToggle=*/true);  // back on
  EXPECT_EQ(Answer(), ConsentState::Yes);
  fx.Frames(1);
  // A changed answer makes the ads load afresh: three more requests, checked from the old count
  // onwards so that the earlier ones, still marked, are left out.
  ASSERT_EQ(fx.Ads().Loads().size(), before + 3);
  for (size_t i = before; i < before + 3; ++i) {
    EXPECT_TRUE(fx.Ads().Loads()[i].request.Extras().empty());
  }
}

TEST_F(LoadingWithoutRulesTest, TheOptionsHideTheAdsSettingsWhereTheRulesDoNotApply) {
  ASSERT_TRUE(fx.Install(OptionsScene(true), "Options"));
  fx.Frames(1);
  EXPECT_FALSE(fx.Find("Options/AdsSettings")->ActiveSelf());
}

// --- the dialog itself -----------------------------------------------------------------------

// Records the dialog it is asked to show; the test closes it.
class RecordingConsent : public engine::services::ConsentService {
 public:
  // Lets the test decide when the dialog ends, by setting the flag inherited from the base
  // session.
  class Session : public engine::services::ConsentSession {
   public:
    void Close() { closed_ = true; }
  };
  bool RulesApply() const override { return true; }
  ConsentState State(std::string_view) const override { return ConsentState::Unknown; }
  // The callback is ignored, so a caller can learn that the dialog is over only from the session
  // it gets back.
  std::shared_ptr<const engine::services::ConsentSession> Show(
      engine::services::ConsentDialog dialog, const engine::Callback<>&) override {
    shown.push_back(std::move(dialog));
    // Shared between the caller and the test, so closing it here is seen there. A second Show
    // would replace it, leaving the test with the latest session only.
    session = std::make_shared<Session>();
    return session;
  }
  void Tick(double) override {}

  std::vector<engine::services::ConsentDialog> shown;
  std::shared_ptr<Session> session;
};

// A component to run the coroutine on; done turns true only after the awaited dialog has ended.
class Asker : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Asker";
  engine::Routine Ask() {
    co_await escape::EscapeGameUtils::ShowGDPRConsentDialogAndWait();
    done = true;
  }
  bool done = false;
};

TEST(ConsentDialogTest, OneSectionWithItsToggleOnAndTheFourPoliciesInOrder) {
  ServicesStage fx;
  auto consent = std::make_unique<RecordingConsent>();
  RecordingConsent& recorded = *consent;
  // Has to happen before the routine starts, so that the question reaches the recorder. The
  // reference above was taken first because this call moves the pointer away.
  fx.engine->AddSystem<engine::services::ConsentService>(std::move(consent));
  auto* asker = fx.engine->CreateObject("Asker")->AddComponent<Asker>();
  asker->StartRoutine(asker->Ask());

  // No frame has run yet, so the routine must get as far as showing the dialog within StartRoutine
  // itself.
  ASSERT_EQ(recorded.shown.size(), 1u);
  const auto& dialog = recorded.shown[0];
  ASSERT_EQ(dialog.Sections().size(), 1u);
  EXPECT_EQ(dialog.Sections()[0].id, "GDPR_CONSENT");
  EXPECT_EQ(dialog.Sections()[0].title, "Ads Personalization");
  EXPECT_EQ(dialog.Sections()[0].text,
            "When enabled, you'll see ads that are more relevant to you. Otherwise, you will "
            "still receive ads, but they will no longer be tailored toward you.");
  EXPECT_TRUE(dialog.Sections()[0].initialToggle);
  EXPECT_EQ(dialog.PrivacyPolicies(), std::vector<std::string>(escape::kPrivacyPolicies.begin(),
                                                               escape::kPrivacyPolicies.end()));
  // The comparison above uses the constant on both sides and would not notice a policy removed
  // from it; the fixed count does.
  EXPECT_EQ(dialog.PrivacyPolicies().size(), 4u);

  fx.Seconds(3);
  EXPECT_FALSE(asker->done) << "it waits while the dialog is open";
  recorded.session->Close();
  // Closing only sets a flag; the waiting routine sees it when the next frame resumes it.
  fx.Frames(1);
  EXPECT_TRUE(asker->done);
}

}  // namespace
