// The one place that talks to the ads SDK.
#include "game/services/ad_manager.h"

#include "engine/core/engine.h"
#include "engine/services/consent.h"
#include "game/services/consent_ids.h"

namespace escape {

using engine::Callback;
using namespace engine::services;

// Runs three ad formats through one cycle: a request creates an ad object, attaches handlers and
// loads it. InitializeAds starts the chain, and the SDK's completion report leads to RequestAllAds
// on the main thread. Closing an interstitial or a rewarded video requests its successor directly,
// while a failed load only clears that format's flag. Update watches the three flags, gathers
// frame time and repeats requests. Outcomes reach the game through the two callback lists.
void AdManager::Awake() {
  SingletonComponent::Awake();
  // True means no failure is waiting for a retry, not that an ad is loaded, so Update stays idle
  // until some load fails.
  loadReward = true;
  loadBanner = true;
  loadInterstitial = true;
  elapsedTime = 0;
}

// Null when the engine has no ads service; each caller tests it before use.
AdsService* AdManager::Sdk() const { return engine().System<AdsService>(); }

bool AdManager::OnIos() const { return engine().Profile().platform == engine::PlatformKind::IOS; }

const std::string& AdManager::BannerUnitId() const {
  // Any platform other than iOS takes the Android id, and the same holds for the other two
  // formats.
  return OnIos() ? iosBannerUnitId : androidBannerUnitId;
}

const std::string& AdManager::InterstitialUnitId() const {
  return OnIos() ? iosInterstitialUnitId : androidInterstitialUnitId;
}

const std::string& AdManager::RewardUnitId() const {
  return OnIos() ? iosRewardUnitId : androidRewardUnitId;
}

// --- start-up and requests -----------------------------------------------------------------

void AdManager::InitializeAds() {
  AdsService* sdk = Sdk();
  if (!sdk) return;
  sdk->Partner(PartnerNetwork::First).Initialize();
  sdk->SetIosAppPauseOnBackground(true);
  sdk->Initialize(Callback<const AdsInitStatus&>::Of<&AdManager::HandleInitCompleteAction>(this));
}

void AdManager::HandleInitCompleteAction(const AdsInitStatus&) {
  // The SDK may report from its own thread; the requests touch the scene, so they wait for the
  // next frame update on the main thread.
  if (AdsService* sdk = Sdk())
    sdk->RunOnMainThread(Callback<>::Of<&AdManager::RequestAllAds>(this));
}

void AdManager::RequestAllAds() {
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

AdRequest AdManager::CreateAdRequest() {
  ConsentService* consent = engine().System<ConsentService>();
  // Without a consent service the state counts as Unknown, which is treated like consent. Only No
  // differs: it gives "npa" = "1" and false for both partners, while Unknown gives no extra and
  // true.
  const ConsentState state = consent ? consent->State(kConsentId) : ConsentState::Unknown;
  AdRequest::Builder builder;
  if (state == ConsentState::No) builder.AddExtra("npa", "1");
  // The partners must agree with the extra: consented exactly when it is absent.
  const bool hasConsented = state != ConsentState::No;
  if (AdsService* sdk = Sdk()) {
    sdk->Partner(PartnerNetwork::First).SetConsent(hasConsented);
    sdk->Partner(PartnerNetwork::Second).SetConsent(hasConsented);
  }
  return builder.Build();
}

void AdManager::RequestBanner() {
  AdsService* sdk = Sdk();
  const std::string& unitId = BannerUnitId();
  // Leaving here keeps any existing banner and the load flag untouched, so an empty id never
  // starts the retry timer.
  if (!sdk || unitId.empty()) return;
  if (bannerView) bannerView->Destroy();
  bannerView = sdk->CreateBanner(unitId, AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth),
                                 AdPosition::Bottom);
  // Handlers are attached before Load, so a failure reported early still reaches them.
  bannerView->failedToLoad.Add(
      Callback<const AdError&>::Of<&AdManager::HandleAdFailedToLoad>(this));
  // The argument is evaluated before Load runs, so both partner networks have been told the
  // current consent when loading begins.
  bannerView->Load(CreateAdRequest());
}

void AdManager::RequestInterstitial() {
  AdsService* sdk = Sdk();
  const std::string& unitId = InterstitialUnitId();
  if (!sdk || unitId.empty()) return;
  if (interstitial) interstitial->Destroy();
  interstitial = sdk->CreateInterstitial(unitId);
  interstitial->opened.Add(Callback<>::Of<&AdManager::HandleInterstitialOpening>(this));
  // Closing is what fetches the next interstitial; opening only reports completion to the caller.
  interstitial->closed.Add(Callback<>::Of<&AdManager::HandleInterstitialClosed>(this));
  interstitial->failedToLoad.Add(
      Callback<const AdError&>::Of<&AdManager::HandleInterstitialFailedToLoad>(this));
  interstitial->Load(CreateAdRequest());
}

void AdManager::RequestRewardBasedVideo() {
  AdsService* sdk = Sdk();
  const std::string& unitId = RewardUnitId();
  if (!sdk || unitId.empty()) return;
  // The previous video is only dropped: the SDK keeps it while it is busy.
  rewardedAd = sdk->CreateRewarded(unitId);
  rewardedAd->rewarded.Add(
      Callback<const AdReward&>::Of<&AdManager::HandleRewardBasedVideoRewarded>(this));
  rewardedAd->closed.Add(Callback<>::Of<&AdManager::HandleRewardBasedVideoClosed>(this));
  rewardedAd->failedToLoad.Add(
      Callback<const AdError&>::Of<&AdManager::HandleRewardBasedVideoFailedToLoad>(this));
  rewardedAd->Load(CreateAdRequest());
}

// --- showing -------------------------------------------------------------------------------

void AdManager::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();  // OnCompleteInterstitial follows when it opens
  } else {
    // Raised inside this call, so the caller's handler must be registered before ShowInterstitial
    // is called.
    OnCompleteInterstitial.Raise();
  }
}

void AdManager::ShowRewardBasedVideo() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();  // OnCompleteReward(true) follows when the reward is earned
  } else {
    OnCompleteReward.Raise(false);
  }
}

// --- SDK events ----------------------------------------------------------------------------

void AdManager::HandleAdFailedToLoad(const AdError&) { loadBanner = false; }

void AdManager::HandleInterstitialOpening() { OnCompleteInterstitial.Raise(); }

void AdManager::HandleInterstitialClosed() { RequestInterstitial(); }

void AdManager::HandleInterstitialFailedToLoad(const AdError&) {
  // Clearing the flag lets Update's timer run. If the retry fails too, this handler clears it
  // again, so attempts go on until a load no longer fails.
  loadInterstitial = false;
  OnCompleteInterstitial.Raise();
}

void AdManager::HandleRewardBasedVideoRewarded(const AdReward&) { OnCompleteReward.Raise(true); }

void AdManager::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdManager::HandleRewardBasedVideoFailedToLoad(const AdError&) {
  loadReward = false;
  OnCompleteReward.Raise(false);
}

// --- retry pass ----------------------------------------------------------------------------

void AdManager::Update() {
  // Only the flags open this gate; a null or unloaded ad alone does not.
  if (loadBanner && loadInterstitial && loadReward) return;
  elapsedTime += static_cast<float>(engine().DeltaTime());
  // With frames of 0.5 seconds, the first nine return here and the tenth reaches 5.0 and runs the
  // pass.
  if (elapsedTime < RetryPeriod) return;
  // Every format that is missing or not ready is asked for again, not only the failed one.
  if (!bannerView || !loadBanner) {
    // Set before the request, because a failure reported during it clears the flag, and setting it
    // afterwards would lose that failure.
    loadBanner = true;
    RequestBanner();
  }
  if (!interstitial || !loadInterstitial) {
    loadInterstitial = true;
    RequestInterstitial();
  }
  // Unlike the other two formats, a video that is not loaded yet is also replaced, even when the
  // failure that opened this pass was the banner's.
  if (!rewardedAd || !rewardedAd->IsLoaded() || !loadReward) {
    loadReward = true;
    RequestRewardBasedVideo();
  }
  elapsedTime = 0;
}

// The rewarded video gets no Destroy call, just as when it is replaced; its shared pointer is
// released with the component.
void AdManager::OnDestroy() {
  if (bannerView) bannerView->Destroy();
  if (interstitial) interstitial->Destroy();
}

}  // namespace escape
