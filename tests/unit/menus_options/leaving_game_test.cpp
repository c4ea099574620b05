// Leaving the game for the title: the back key and the home button, through an interstitial.
#include <gtest/gtest.h>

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

class LeavingTest : public ::testing::Test {
 protected:
  LeavingTest() { fx.OpenStage(); }

  escape::ScreenManager& Screens() {
    return *fx.Find("ScreenManager")->GetComponent<escape::ScreenManager>();
  }
  escape::TitleManager& Title() { return *fx.Find("Title")->GetComponent<escape::TitleManager>(); }
  bool InGame() { return escape::GameManager::Instance()->IsGameActive(); }
  escape::HomeButton& Home() {
    return *fx.engine->CreateObject("Home")->AddComponent<escape::HomeButton>();
  }
  // An SDK whose interstitial is loaded and opens only when the test says so.
  testing_support::ScriptedInterstitial& LoadedInterstitial() {
    auto sdk = std::make_unique<ScriptedAds>();
    ScriptedAds& ads = *sdk;
    fx.engine->AddSystem<engine::services::AdsService>(std::move(sdk));
    escape::AdManager* manager = escape::AdManager::Instance();
    manager->androidInterstitialUnitId = "interstitial";
    manager->RequestInterstitial();
    ads.interstitials[0]->FinishLoad();
    return *ads.interstitials[0];
  }
  size_t Waiting() { return escape::AdManager::Instance()->OnCompleteInterstitial.Count(); }

  ServicesStage fx;
};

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
  EXPECT_EQ(ad.shows, 1);
  EXPECT_TRUE(InGame()) << "nothing before the ad opens";
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(InGame());
  EXPECT_EQ(Waiting(), 2u);
  ad.Open();
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Waiting(), 0u) << "each run removed its own entry";
}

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

TEST_F(LeavingTest, TheBackKeyOnTheTitleQuitsAndAsksForNoAd) {
  fx.StartAds();
  Title().ShowOptionDialog();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_TRUE(fx.engine->QuitRequested());
  EXPECT_EQ(fx.Ads().FullscreenShowing(), std::nullopt);
}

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

}  // namespace
