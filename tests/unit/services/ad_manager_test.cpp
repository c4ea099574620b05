// The ad manager: start-up, the consent carried by every request, showing, the retry pass.
#include "game/services/ad_manager.h"

#include <gtest/gtest.h>

#include "engine/services/consent.h"
#include "tests/unit/services/scripted_ads.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using engine::services::ConsentState;
using testing_support::ScriptedAds;
using testing_support::ServicesStage;

// A consent package whose stored answer the test sets.
class FixedConsent : public engine::services::ConsentService {
 public:
  explicit FixedConsent(ConsentState state) : state_(state) {}
  bool RulesApply() const override { return true; }
  // Only the id "GDPR_CONSENT" gets the chosen answer. Code asking under another id would read
  // Unknown, and the case for No would then fail.
  ConsentState State(std::string_view id) const override {
    return id == "GDPR_CONSENT" ? state_ : ConsentState::Unknown;
  }
  // No dialog is ever opened: these tests start from an answer already stored.
  std::shared_ptr<const engine::services::ConsentSession> Show(engine::services::ConsentDialog,
                                                               const engine::Callback<>&) override {
    return nullptr;
  }
  void Tick(double) override {}

 private:
  ConsentState state_;
};

// Counts what the callback lists raise.
class Listener : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Listener";
  void Interstitial() { ++interstitials; }
  // Every payout is kept in order, so a test can tell "called once with false" from "not called"
  // and from "called twice".
  void Reward(bool rewarded) { rewards.push_back(rewarded); }
  int interstitials = 0;
  std::vector<bool> rewards;
};

class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() { fx.OpenStage(); }

  // Swaps the sandbox for an SDK the test drives step by step.
  ScriptedAds& UseScriptedAds() {
    // The reference is taken before the pointer is moved into the engine. Moving a unique_ptr
    // leaves the object where it is, so the reference holds for as long as the engine keeps the
    // service. Call this before the manager requests anything, or those requests go to the
    // sandbox.
    auto ads = std::make_unique<ScriptedAds>();
    ScriptedAds& ref = *ads;
    fx.engine->AddSystem<engine::services::AdsService>(std::move(ads));
    return ref;
  }
  // Writes the three Android unit ids on every call, not just the first. A test that clears an id
  // gets it back as soon as it calls this or `Listen`, so the order of those calls matters.
  escape::AdManager& Manager() {
    escape::AdManager* m = escape::AdManager::Instance();
    m->androidBannerUnitId = "banner";
    m->androidInterstitialUnitId = "interstitial";
    m->androidRewardUnitId = "reward";
    return *m;
  }
  Listener& Listen() {
    // The listener sits on an object of its own and is added to both lists. The lists call it
    // through a pointer, so it has to stay alive while they may be raised.
    auto* listener = fx.engine->CreateObject("Listener")->AddComponent<Listener>();
    Manager().OnCompleteInterstitial.Add(engine::Callback<>::Of<&Listener::Interstitial>(listener));
    Manager().OnCompleteReward.Add(engine::Callback<bool>::Of<&Listener::Reward>(listener));
    return *listener;
  }

  ServicesStage fx;
};

TEST_F(AdManagerTest, StartsThePartnerAndTheSdkAndRequestsEveryFormatInTheFrameAfterCompletion) {
  ScriptedAds& ads = UseScriptedAds();
  // Initialising starts the partner and the SDK but requests nothing yet; requests before
  // completion would break the count of zero below.
  Manager().InitializeAds();
  EXPECT_TRUE(ads.first.started);
  EXPECT_EQ(ads.iosPause, true);
  EXPECT_EQ(ads.initializeCalls, 1);
  EXPECT_EQ(ads.Requests(), 0u);

  ads.CompleteInitialization();
  EXPECT_EQ(ads.Requests(), 0u) << "the requests wait for the next frame update";
  // Completion only hands the work over, and the next frame sends one request for each of the
  // three formats.
  fx.Frames(1);
  ASSERT_EQ(ads.banners.size(), 1u);
  ASSERT_EQ(ads.interstitials.size(), 1u);
  ASSERT_EQ(ads.rewardeds.size(), 1u);
  EXPECT_EQ(ads.banners[0]->UnitId(), "banner");
  EXPECT_EQ(ads.bannerPositions[0], engine::services::AdPosition::Bottom);
  // The banner is asked for at the canvas's full width.
  EXPECT_EQ(ads.bannerSizes[0].width, engine::kCanvasWidth);
  EXPECT_EQ(ads.banners[0]->requests.size(), 1u);
  EXPECT_EQ(ads.interstitials[0]->requests.size(), 1u);
  EXPECT_EQ(ads.rewardeds[0]->requests.size(), 1u);
}

// Pairs a stored answer with whether the requests must be marked non-personalised. Only No marks
// them; Unknown behaves like Yes.
struct ConsentCase {
  ConsentState state;
  bool nonPersonalised;
};

class AdRequestConsentTest : public AdManagerTest,
                             public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdRequestConsentTest, TheRequestAndBothPartnersCarryTheStoredAnswer) {
  // The consent service has to be in place before `StartAds`, because the requests that carry the
  // answer go out during it.
  fx.engine->AddSystem<engine::services::ConsentService>(
      std::make_unique<FixedConsent>(GetParam().state));
  fx.StartAds();
  const auto& loads = fx.Ads().Loads();
  ASSERT_EQ(loads.size(), 3u);
  for (const auto& load : loads) {
    // After No, "npa" = "1" is the only extra. Otherwise the extras must be empty: the key is left
    // out, not sent with another value.
    if (GetParam().nonPersonalised) {
      EXPECT_EQ(load.request.Extra("npa"), "1") << ToString(load.format);
      EXPECT_EQ(load.request.Extras().size(), 1u);
    } else {
      EXPECT_TRUE(load.request.Extras().empty()) << ToString(load.format);
    }
  }
  using engine::services::PartnerNetwork;
  // Three equal entries, one for each of the three loads. For No that is {false, false, false},
  // and both partners must have been told the same.
  const std::vector<bool> told(3, !GetParam().nonPersonalised);
  EXPECT_EQ(fx.Ads().PartnerConsents(PartnerNetwork::First), told);
  EXPECT_EQ(fx.Ads().PartnerConsents(PartnerNetwork::Second), told);
}

INSTANTIATE_TEST_SUITE_P(Answers, AdRequestConsentTest,
                         ::testing::Values(ConsentCase{ConsentState::Unknown, false},
                                           ConsentCase{ConsentState::No, true},
                                           ConsentCase{ConsentState::Yes, false}),
                         [](const auto& info) { return std::string(ToString(info.param.state)); });

TEST_F(AdManagerTest, AnIosBuildRequestsTheIosUnits) {
  // The platform is changed before the ads start, since the unit ids are chosen when the requests
  // are made. The order below is the order of the requests: banner, interstitial, rewarded.
  fx.engine->MutableProfile().platform = engine::PlatformKind::IOS;
  fx.StartAds();
  std::vector<std::string> units;
  for (const auto& load : fx.Ads().Loads()) units.push_back(load.unitId);
  EXPECT_EQ(units, (std::vector<std::string>{"ios-test-banner", "ios-test-interstitial",
                                             "ios-test-reward"}));
}

TEST_F(AdManagerTest, WithNothingLoadedBothShowOperationsCompleteAtOnce) {
  Listener& listener = Listen();
  // No frame is stepped between the calls and the checks, so both lists are raised inside the
  // calls. Code that waits for an ad to finish is released even when there is no ad, with false as
  // the reward.
  Manager().ShowInterstitial();  // before the SDK has even started
  Manager().ShowRewardBasedVideo();
  EXPECT_EQ(listener.interstitials, 1);
  EXPECT_EQ(listener.rewards, std::vector<bool>{false});
  EXPECT_EQ(fx.Ads().FullscreenShowing(), std::nullopt);
}

TEST_F(AdManagerTest, AFormatWithoutAUnitIdIsNeverRequestedAndNeverAwaited) {
  escape::AdManager& ads = fx.StartAds();
  // `StartAds` has already loaded every format, so the ids are cleared and the two ad objects
  // dropped to reach the state of a manager that never had them.
  ads.androidInterstitialUnitId.clear();
  ads.androidRewardUnitId.clear();
  ads.interstitial.reset();
  ads.rewardedAd.reset();
  // Loads are only ever compared with this count, which leaves out those made at start-up.
  const size_t before = fx.Ads().Loads().size();
  ads.RequestAllAds();
  fx.Seconds(12);  // two retry passes' worth
  ASSERT_EQ(fx.Ads().Loads().size(), before + 1) << "only the banner";
  EXPECT_EQ(fx.Ads().Loads().back().format, engine::services::AdFormat::Banner);
  // `Listen` comes after the loads are checked because it goes through `Manager()`, which sets the
  // cleared ids again. The ad objects are still empty, so both show calls complete at once.
  Listener& listener = Listen();
  ads.ShowInterstitial();
  ads.ShowRewardBasedVideo();
  EXPECT_EQ(listener.interstitials, 1);
  EXPECT_EQ(listener.rewards, std::vector<bool>{false});
}

TEST_F(AdManagerTest, TheInterstitialCompletesWhenItOpensAndTheNextOneLoadsAfterItCloses) {
  escape::AdManager& ads = fx.StartAds();
  Listener& listener = Listen();
  ads.ShowInterstitial();
  EXPECT_EQ(listener.interstitials, 0) << "not before it opens";
  // Showing is a request; the opening is reported in the next frame, and that is when the list is
  // raised.
  fx.Frames(1);
  EXPECT_EQ(listener.interstitials, 1);
  EXPECT_EQ(fx.Ads().FullscreenShowing(), engine::services::AdFormat::Interstitial);
  // Taken while the ad is on screen, so the one extra load found below can only come from closing
  // it.
  const size_t before = fx.Ads().Loads().size();
  ASSERT_TRUE(fx.Tap("Services/Fullscreen/Interstitial/Close"));
  fx.Frames(1);
  ASSERT_EQ(fx.Ads().Loads().size(), before + 1);
  EXPECT_EQ(fx.Ads().Loads().back().format, engine::services::AdFormat::Interstitial);
  EXPECT_EQ(listener.interstitials, 1) << "closing raises nothing";
}

TEST_F(AdManagerTest, FailedLoadsOfFullScreenAdsRaiseTheirListsWithoutAReward) {
  // The mode is set and the listener added before the start, because the loads already fail during
  // `StartAds`.
  fx.engine->MutableProfile().ads = engine::AdsMode::NoFill;
  Listener& listener = Listen();
  escape::AdManager& ads = fx.StartAds();
  EXPECT_EQ(listener.interstitials, 1);
  EXPECT_EQ(listener.rewards, std::vector<bool>{false});
  // A cleared flag marks a format whose load failed; the retry pass looks at these flags.
  EXPECT_FALSE(ads.loadBanner);
  EXPECT_FALSE(ads.loadInterstitial);
  EXPECT_FALSE(ads.loadReward);
}

TEST_F(AdManagerTest, TheRewardIsPaidOnlyForAVideoWatchedToItsEnd) {
  escape::AdManager& ads = fx.StartAds();
  Listener& listener = Listen();
  ads.ShowRewardBasedVideo();
  // The video pays after 5 seconds, so 5.1 is just past its end with the ad still open.
  fx.Seconds(5.1);
  EXPECT_EQ(listener.rewards, std::vector<bool>{true});
  const size_t before = fx.Ads().Loads().size();
  ASSERT_TRUE(fx.Tap("Services/Fullscreen/Rewarded/Close"));
  fx.Frames(1);
  ASSERT_EQ(fx.Ads().Loads().size(), before + 1) << "the next video is asked for";
  EXPECT_EQ(fx.Ads().Loads().back().format, engine::services::AdFormat::Rewarded);
  // Closing after the payout must not add a second entry, neither true nor false.
  EXPECT_EQ(listener.rewards, std::vector<bool>{true});
}

TEST_F(AdManagerTest, AHandlerLeftOverFromAVideoClosedWithoutRewardIsRaisedWithTheNewOne) {
  escape::AdManager& ads = fx.StartAds();
  // This handler is added before the first video and never removed. Closing that video early
  // raises nothing, so it is still in the list when the second handler joins, and the one
  // completed video pays both.
  Listener& leftOver = Listen();
  ads.ShowRewardBasedVideo();
  fx.Seconds(1);
  ASSERT_TRUE(fx.Tap("Services/Fullscreen/Rewarded/Close"));  // too early: no reward
  fx.Seconds(1);                                              // the next video loads
  EXPECT_TRUE(leftOver.rewards.empty());

  auto* second = fx.engine->CreateObject("Second")->AddComponent<Listener>();
  ads.OnCompleteReward.Add(engine::Callback<bool>::Of<&Listener::Reward>(second));
  ads.ShowRewardBasedVideo();
  fx.Seconds(5.1);
  EXPECT_EQ(leftOver.rewards, std::vector<bool>{true});
  EXPECT_EQ(second->rewards, std::vector<bool>{true});
}

TEST_F(AdManagerTest, TheRetryPassWaitsFiveSecondsOfFrameTimeAfterAFailure) {
  ScriptedAds& sdk = UseScriptedAds();
  escape::AdManager& ads = Manager();
  ads.RequestAllAds();
  // Leaves the formats in three different states: the banner failed, the interstitial ready, the
  // video unanswered. Only the failure clears a flag, and that is what lets the timer run.
  sdk.banners[0]->FailLoad();
  sdk.interstitials[0]->FinishLoad();  // the rewarded video is still loading
  EXPECT_FALSE(ads.loadBanner);

  // 2.5 + 2.0 = 4.5 stays under the wait, and the further 0.5 reaches exactly 5.0, so the pass
  // must run at five seconds and not only beyond them. All these values are exact in binary, so no
  // rounding blurs the edge.
  fx.engine->Step(2.5);
  fx.engine->Step(2.0);
  EXPECT_EQ(sdk.Requests(), 3u) << "4.5 s: nothing yet";
  EXPECT_FLOAT_EQ(ads.elapsedTime, 4.5f);
  fx.engine->Step(0.5);
  // The failed banner, and the video that is not ready; not the loaded interstitial.
  EXPECT_EQ(sdk.banners.size(), 2u);
  EXPECT_EQ(sdk.rewardeds.size(), 2u);
  EXPECT_EQ(sdk.interstitials.size(), 1u);
  // Asking again sets the flag, and the timer is back at zero.
  EXPECT_TRUE(ads.loadBanner);
  EXPECT_EQ(ads.elapsedTime, 0.0f);
  EXPECT_TRUE(sdk.banners[0]->destroyed) << "a replaced banner is destroyed";
  EXPECT_FALSE(sdk.rewardeds[0]->destroyed) << "a replaced video is only dropped";

  // The new banner and video are unanswered, but no flag is cleared, so even 30 seconds start no
  // pass and the timer does not move. The total stays at 3 + 2 = 5 requests.
  fx.engine->Step(30);
  EXPECT_EQ(sdk.Requests(), 5u) << "with every flag set the pass does nothing";
  EXPECT_EQ(ads.elapsedTime, 0.0f);
}

TEST_F(AdManagerTest, TheRetryPassReRequestsAFormatThatFailedEvenWhenItsObjectExists) {
  ScriptedAds& sdk = UseScriptedAds();
  escape::AdManager& ads = Manager();
  ads.RequestAllAds();
  sdk.banners[0]->FinishLoad();
  // The only failure. Its ad object still exists, so the pass must go by the cleared flag and not
  // by whether there is an object. The failed ad is destroyed as it is replaced, and the two
  // loaded formats are left alone.
  sdk.interstitials[0]->FailLoad();
  sdk.rewardeds[0]->FinishLoad();
  fx.engine->Step(5.0);
  EXPECT_EQ(sdk.banners.size(), 1u);
  EXPECT_EQ(sdk.interstitials.size(), 2u);
  EXPECT_TRUE(sdk.interstitials[0]->destroyed);
  EXPECT_EQ(sdk.rewardeds.size(), 1u);
}

TEST_F(AdManagerTest, DestroyingTheManagerDestroysTheBannerAndTheInterstitialOnly) {
  ScriptedAds& sdk = UseScriptedAds();
  escape::AdManager& ads = Manager();
  ads.RequestAllAds();
  // No frame follows, so the banner and the interstitial must be destroyed within this call. The
  // rewarded video is not destroyed explicitly.
  fx.engine->Destroy(ads.gameObject());
  EXPECT_TRUE(sdk.banners[0]->destroyed);
  EXPECT_TRUE(sdk.interstitials[0]->destroyed);
  EXPECT_FALSE(sdk.rewardeds[0]->destroyed);
}

TEST_F(AdManagerTest, TheManagerSurvivesASceneLoadAndADuplicateRemovesItself) {
  escape::AdManager& ads = fx.StartAds();
  // Opening the stage again must leave the same manager in charge, compared by address, so its
  // loaded ads and flags carry over.
  fx.OpenStage();
  EXPECT_EQ(escape::AdManager::Instance(), &ads);
  auto* duplicate = fx.engine->CreateObject("Again")->AddComponent<escape::AdManager>();
  // The second manager is already marked destroyed when `AddComponent` returns, without a frame in
  // between, and the first stays the instance.
  EXPECT_TRUE(duplicate->IsDestroyed());
  EXPECT_EQ(escape::AdManager::Instance(), &ads);
}

}  // namespace
