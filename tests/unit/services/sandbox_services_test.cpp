// The sandboxes installed together: reached by interface, layered, and serving a start-up.
#include "engine/services/sandbox_services.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/services/services_test_support.h"

using namespace engine;
using namespace engine::services;

namespace {

// Exercises the sandboxes as one set on a headless engine. The tests look services up by
// interface, tap overlay objects to learn which layer is on top, and run a start-up in which the
// consent answer decides what an ad request carries. That start-up moves through callbacks: the
// dialog's answer starts the ads, their initialisation queues a main-thread action, and that
// action makes the request. Frames must therefore run after the answer before the recorded loads
// can be checked.
class SandboxServicesTest : public testing_support::ServicesTest {
 protected:
  SandboxServices Install(bool rulesApply) {
    Engine().MutableProfile().consentRules =
        rulesApply ? engine::ConsentRules::Apply : engine::ConsentRules::None;
    return InstallSandboxServices(Engine());
  }
};

TEST_F(SandboxServicesTest, EveryServiceIsReachedThroughItsInterface) {
  SandboxServices s = Install(false);
  engine::Engine* e = engine::Engine::Current();
  EXPECT_EQ(e->System<AdsService>(), s.ads);
  EXPECT_EQ(e->System<ConsentService>(), s.consent);
  EXPECT_EQ(e->System<PurchasingService>(), s.store);
  EXPECT_EQ(e->System<AnalyticsService>(), s.analytics);
  EXPECT_EQ(e->System<UrlOpener>(), s.urls);
  EXPECT_NE(e->System<ServiceOverlay>(), nullptr);
}

TEST_F(SandboxServicesTest, DialogsDrawAboveFullScreenAdsAboveBanners) {
  SandboxServices s = Install(true);
  auto banner = s.ads->CreateBanner("b", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth),
                                    AdPosition::Bottom);
  auto ad = s.ads->CreateInterstitial("i");
  banner->Load(AdRequest::Builder().Build());
  ad->Load(AdRequest::Builder().Build());
  // Gives both loads time to finish, so that the interstitial is ready when Show is called.
  fx.Seconds(0.5);
  ad->Show();
  fx.Frames(1);
  EXPECT_FALSE(TapPath("Services/Banners/Banner")) << "the full-screen ad covers the banner";
  ConsentDialog dialog;
  dialog.AddSectionWithToggle("GDPR_CONSENT", "Ads Personalization", "text", true);
  s.consent->Show(dialog);
  // The layers come off from the top: Close cannot be reached while the dialog is up, takes a tap
  // once Confirm has closed it, and only then is the banner free.
  EXPECT_FALSE(TapPath("Services/Fullscreen/Interstitial/Close")) << lastTap;
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm")) << lastTap;
  ASSERT_TRUE(TapPath("Services/Fullscreen/Interstitial/Close")) << lastTap;
  EXPECT_TRUE(TapPath("Services/Banners/Banner")) << lastTap;
}

// Start-up as the game runs it: ask where the rules apply, then start the ads, whose requests
// carry the answer.
struct StartUp {
  SandboxServices s;
  std::vector<std::shared_ptr<AdObject>> ads;
  void AskThenStartAds() {
    if (s.consent->RulesApply() && s.consent->State("GDPR_CONSENT") == ConsentState::Unknown) {
      ConsentDialog dialog;
      dialog.AddSectionWithToggle("GDPR_CONSENT", "Ads Personalization", "text", true);
      // The callback is bound to this object, so a StartUp must stay alive and in place until its
      // ads have started.
      s.consent->Show(dialog, Callback<>::Of<&StartUp::StartAds>(this));
    } else {
      StartAds();
    }
  }
  void StartAds() { s.ads->Initialize(Callback<const AdsInitStatus&>::Of<&StartUp::OnInit>(this)); }
  void OnInit(const AdsInitStatus&) {
    s.ads->RunOnMainThread(Callback<>::Of<&StartUp::RequestAll>(this));
  }
  void RequestAll() {
    // Only an explicit No counts as a refusal. Unknown, the state where the rules do not apply,
    // sends no npa and tells both partners true.
    const bool refused = s.consent->State("GDPR_CONSENT") == ConsentState::No;
    AdRequest::Builder builder;
    if (refused) builder.AddExtra("npa", "1");
    s.ads->Partner(PartnerNetwork::First).SetConsent(!refused);
    s.ads->Partner(PartnerNetwork::Second).SetConsent(!refused);
    auto rewarded = s.ads->CreateRewarded("r");
    rewarded->Load(builder.Build());
    // Keeps a reference, since the local pointer ends here while the load may still be under way.
    ads.push_back(rewarded);
  }
};

TEST_F(SandboxServicesTest, ARefusalAtFirstStartReachesEveryAdRequest) {
  StartUp app{Install(true), {}};
  app.AskThenStartAds();
  fx.Seconds(2);
  EXPECT_FALSE(app.s.ads->Initialized()) << "no ads before the question is answered";
  // The toggle starts on, so one tap turns it off and Confirm then stores No.
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Toggle0"));
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  fx.Seconds(0.2);
  ASSERT_EQ(app.s.ads->Loads().size(), 1u);
  EXPECT_EQ(app.s.ads->Loads()[0].request.Extra("npa"), "1");
  EXPECT_EQ(app.s.ads->PartnerConsents(PartnerNetwork::First), std::vector<bool>{false});
  EXPECT_EQ(app.s.ads->PartnerConsents(PartnerNetwork::Second), std::vector<bool>{false});
}

TEST_F(SandboxServicesTest, WhereTheRulesDoNotApplyAdsStartAtOnce) {
  StartUp app{Install(false), {}};
  app.AskThenStartAds();
  EXPECT_FALSE(Visible("Services/Dialogs/Consent"));
  fx.Seconds(0.2);
  ASSERT_EQ(app.s.ads->Loads().size(), 1u);
  EXPECT_FALSE(app.s.ads->Loads()[0].request.Extra("npa"));
  EXPECT_EQ(app.s.consent->State("GDPR_CONSENT"), ConsentState::Unknown);
}

}  // namespace
