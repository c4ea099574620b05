// Leaving the game for the title: the back key and the home button, through an interstitial.
#include <gtest/gtest.h>

#include "engine/services/consent.h"
#include "game/hints/hint_buttons.h"
#include "game/menus/options_buttons.h"
#include "game/services/ad_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"
#include "tests/unit/services/scripted_ads.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using testing_support::ScriptedAds;
using testing_support::ServicesStage;

// Opens the stage and offers both ways out of the game, the back key and the home button. Tests
// without an ad expect the title at once; with one, the change waits as a handler on AdManager
// until the ad opens, and Waiting counts those handlers.
class LeavingTest : public ::testing::Test {
 protected:
  LeavingTest() { fx.OpenStage(); }

  escape::ScreenManager& Screens() {
    return *fx.Find("ScreenManager")->GetComponent<escape::ScreenManager>();
  }
  escape::TitleManager& Title() { return *fx.Find("Title")->GetComponent<escape::TitleManager>(); }
  bool InGame() { return escape::GameManager::Instance()->IsGameActive(); }
  // Creates a button object of its own, so tests call OnClicked directly and need no place on the
  // screen to tap.
  escape::HomeButton& Home() {
    return *fx.engine->CreateObject("Home")->AddComponent<escape::HomeButton>();
  }
  // An SDK whose interstitial is loaded and opens only when the test says so.
  testing_support::ScriptedInterstitial& LoadedInterstitial() {
    auto sdk = std::make_unique<ScriptedAds>();
    // The reference is taken before the move, because the pointer is empty afterwards. The engine
    // owns the service from then on, and the returned interstitial belongs to that service too.
    ScriptedAds& ads = *sdk;
    fx.engine->AddSystem<engine::services::AdsService>(std::move(sdk));
    escape::AdManager* manager = escape::AdManager::Instance();
    manager->androidInterstitialUnitId = "interstitial";
    // The unit id is set before the request, and the load is then finished by hand. The ad is
    // ready, but it opens only when the test calls Open.
    manager->RequestInterstitial();
    ads.interstitials[0]->FinishLoad();
    return *ads.interstitials[0];
  }
  size_t Waiting() { return escape::AdManager::Instance()->OnCompleteInterstitial.Count(); }
  size_t WaitingForReward() { return escape::AdManager::Instance()->OnCompleteReward.Count(); }
  // The hint dialog's "watch a video" button, without its dialog: its handler only removes itself.
  escape::HintYesButton& WatchVideo() {
    return *fx.engine->CreateObject("WatchVideo")->AddComponent<escape::HintYesButton>();
  }

  ServicesStage fx;
};

// Ads were never started, so there is nothing to wait for: the title shows in the frame that
// handles the key, and no handler is left behind.
TEST_F(LeavingTest, TheBackKeyWithNoAdReadyShowsTheTitleInTheSameFrame) {
  Screens().ShowGame();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Waiting(), 0u);
  EXPECT_FALSE(fx.engine->QuitRequested());
}

TEST_F(LeavingTest, TheBackKeyShowsTheTitleWhenTheAdOpensAndALoadsTheNextAfterItCloses) {
  fx.StartAds();
  Screens().ShowGame();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_EQ(fx.Ads().FullscreenShowing(), engine::services::AdFormat::Interstitial);
  EXPECT_TRUE(Title().IsTitleActive()) << "set up as the ad opens, under it";
  EXPECT_EQ(Waiting(), 0u);
  // Counted while the ad is showing, so the one extra load below is the request made after
  // closing.
  const size_t before = fx.Ads().Loads().size();
  ASSERT_TRUE(fx.Tap("Services/Fullscreen/Interstitial/Close"));
  fx.Frames(1);
  ASSERT_EQ(fx.Ads().Loads().size(), before + 1);
  EXPECT_EQ(fx.Ads().Loads().back().format, engine::services::AdFormat::Interstitial);
}

TEST_F(LeavingTest, TheBackKeyTwiceBeforeTheAdOpensRunsBothEntriesWhenItOpens) {
  testing_support::ScriptedInterstitial& ad = LoadedInterstitial();
  Screens().ShowGame();
  fx.engine->PressBack();
  fx.Frames(1);
  // The ad has been asked to show but has not opened, and the game stays active for that whole
  // time.
  EXPECT_EQ(ad.shows, 1);
  EXPECT_TRUE(InGame()) << "nothing before the ad opens";
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(InGame());
  // The second key press adds another entry although the first is still waiting. Opening the ad
  // runs both, and each must remove its own, or a leftover would run again with the next ad.
  EXPECT_EQ(Waiting(), 2u);
  ad.Open();
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Waiting(), 0u) << "each run removed its own entry";
}

// The home button follows the same path as the back key: two taps leave two entries, and the
// single opening clears both. The tap sound plays each time, without waiting for the ad.
TEST_F(LeavingTest, TheHomeButtonTappedTwiceBeforeTheAdOpensShowsTheTitleOnceItOpens) {
  testing_support::ScriptedInterstitial& ad = LoadedInterstitial();
  Screens().ShowGame();
  escape::HomeButton& home = Home();
  home.OnClicked();
  home.OnClicked();
  EXPECT_TRUE(InGame()) << "nothing before the ad opens";
  EXPECT_EQ(Waiting(), 2u);
  ad.Open();
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Waiting(), 0u);
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"button", "button"}));
}

TEST_F(LeavingTest, TheHomeButtonWithoutAnAdGoesStraightToTheTitle) {
  Screens().ShowGame();
  Home().OnClicked();
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Waiting(), 0u);
}

// An open options dialog does not hold the key back: the title still quits, and no interstitial
// shows although ads are running.
TEST_F(LeavingTest, TheBackKeyOnTheTitleQuitsAndAsksForNoAd) {
  fx.StartAds();
  Title().ShowOptionDialog();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(fx.engine->QuitRequested());
  EXPECT_EQ(fx.Ads().FullscreenShowing(), std::nullopt);
}

// The platform is part of the profile given to the fixture's constructor, so this test builds its
// own stage instead of using LeavingTest.
TEST(LeavingOnIos, TheBackKeyDuringTheGameIsIgnored) {
  engine::DeviceProfile ios;
  ios.platform = engine::PlatformKind::IOS;
  ServicesStage fx(ios);
  fx.OpenStage();
  fx.Find("ScreenManager")->GetComponent<escape::ScreenManager>()->ShowGame();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(escape::GameManager::Instance()->IsGameActive());
}

// The back key while a full-screen ad is up is the ad's, as on a phone: it closes the ad, and the
// game goes on under it as it was, the title neither quitting nor asking for another ad.
struct BackDuringAd {
  const char* name;
  // The two rewarded cases differ in whether the reward was paid before the key, which decides
  // whether its handler is still waiting.
  enum Ad { InterstitialOverTheTitle, RewardedBeforeItPays, RewardedAfterItPaid } ad;
  double watched;  // seconds on screen before the key
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const BackDuringAd& c, std::ostream* out) { *out << c.name; }

// Adds a parameter to LeavingTest, so its helpers also serve the cases listed below.
class BackDuringAdTest : public LeavingTest, public ::testing::WithParamInterface<BackDuringAd> {};

TEST_P(BackDuringAdTest, ClosesTheAdAndLeavesTheGameAndTheHandlerListsAsTheyWere) {
  using engine::services::AdFormat;
  fx.StartAds();
  Screens().ShowGame();
  const bool interstitial = GetParam().ad == BackDuringAd::InterstitialOverTheTitle;
  if (interstitial) {
    // The home button brings up the interstitial and the hint button the rewarded video. From here
    // on both run through the same steps.
    Home().OnClicked();
  } else {
    WatchVideo().OnClicked();
  }
  fx.Seconds(GetParam().watched);
  ASSERT_EQ(fx.Ads().FullscreenShowing(),
            interstitial ? AdFormat::Interstitial : AdFormat::Rewarded);
  // Screen, handler counts and load count are taken before the key, so the checks after it compare
  // with the state under the ad and not with fixed values.
  const bool onTitle = Title().IsTitleActive();
  EXPECT_EQ(onTitle, interstitial) << "the title is set up as the interstitial opens";
  const size_t interstitialHandlers = Waiting();
  const size_t rewardHandlers = WaitingForReward();
  // After 2 seconds the video has not paid and its handler still waits. After 6 seconds it has
  // paid, and the handler has removed itself.
  EXPECT_EQ(rewardHandlers, GetParam().ad == BackDuringAd::RewardedBeforeItPays ? 1u : 0u);
  const size_t loads = fx.Ads().Loads().size();

  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_EQ(fx.Ads().FullscreenShowing(), std::nullopt) << "the ad took the key and closed";
  EXPECT_FALSE(fx.engine->QuitRequested());
  EXPECT_EQ(Title().IsTitleActive(), onTitle);
  EXPECT_EQ(InGame(), !onTitle);
  EXPECT_EQ(Waiting(), interstitialHandlers);
  EXPECT_EQ(WaitingForReward(), rewardHandlers);
  // Ten more seconds go well past the point where an unclosed video would have paid: the early
  // case reaches 12, while the paid case needed no more than 6.
  fx.Seconds(10);
  EXPECT_EQ(WaitingForReward(), rewardHandlers) << "a video closed before its end pays nothing";
  // Exactly one new load, of the same format as the ad that was closed.
  ASSERT_EQ(fx.Ads().Loads().size(), loads + 1) << "the next one is asked for, as after Close";
  EXPECT_EQ(fx.Ads().Loads().back().format,
            interstitial ? AdFormat::Interstitial : AdFormat::Rewarded);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, BackDuringAdTest,
    ::testing::Values(BackDuringAd{"InterstitialOverTheTitle",
                                   BackDuringAd::InterstitialOverTheTitle, 0.1},
                      BackDuringAd{"RewardedBeforeItPays", BackDuringAd::RewardedBeforeItPays, 2},
                      BackDuringAd{"RewardedAfterItPaid", BackDuringAd::RewardedAfterItPaid, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeavingTest, OnceTheAdHasClosedTheBackKeyOnTheTitleQuitsAgain) {
  fx.StartAds();
  Screens().ShowGame();
  Home().OnClicked();
  fx.Frames(1);
  // The first press goes to the ad and the second to the title. The frame between them lets the ad
  // finish closing before the next key arrives.
  fx.engine->PressBack();  // closes the interstitial
  fx.Frames(1);
  ASSERT_FALSE(fx.engine->QuitRequested());
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(fx.engine->QuitRequested());
}

// With the consent dialog up, the key must reach neither the title, which would quit, nor the
// dialog, which would close; it stays open until it is answered.
TEST_F(LeavingTest, TheBackKeyUnderTheConsentDialogOnTheTitleNeitherQuitsNorAnswers) {
  engine::services::ConsentDialog dialog;
  dialog.AddSectionWithToggle("GDPR_CONSENT", "Ads Personalization", "...", true);
  fx.Sdk().consent->Show(std::move(dialog));
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_FALSE(fx.engine->QuitRequested());
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_TRUE(fx.Sdk().consent->Showing());
}

}  // namespace
