// The one place that talks to the ads SDK: start-up, one ad of each format kept loaded, retries.
#pragma once

#include <memory>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/singleton.h"
#include "engine/services/ads.h"

namespace escape {

// Survives scene loads (the loading scene creates it, the stage scenes use it). Reached as
// AdManager::Instance(); an instance created on demand has no unit ids and so never shows an ad.
//
// Callers use the two callback lists one request at a time: add a handler, call the show
// operation, and remove the handler inside it when it is called.
// - OnCompleteInterstitial is raised when the interstitial opens, at once when none is loaded,
//   and when an interstitial load fails (whoever listens then).
// - OnCompleteReward(true) when the player earned the reward; (false) at once when no video is
//   loaded and when a rewarded load fails. A video closed without the reward raises nothing.
// Every SDK event reaches the handlers on the main thread (the SDK raises them inside its Tick).
// Without an ads SDK in the engine nothing is requested and both show operations complete at
// once, the way an empty unit id does.
class AdManager : public engine::SingletonComponent<AdManager> {
 public:
  static constexpr std::string_view kTypeName = "AdManager";
  // Seconds of frame time between retry passes while a load has failed.
  static constexpr float RetryPeriod = 5.0f;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("iosBannerUnitId", &Self::iosBannerUnitId);
    t.Field("iosInterstitialUnitId", &Self::iosInterstitialUnitId);
    t.Field("iosRewardUnitId", &Self::iosRewardUnitId);
    t.Field("androidBannerUnitId", &Self::androidBannerUnitId);
    t.Field("androidInterstitialUnitId", &Self::androidInterstitialUnitId);
    t.Field("androidRewardUnitId", &Self::androidRewardUnitId);
  }

  // Unit ids per platform; an empty id means that format is never requested.
  std::string iosBannerUnitId;
  std::string iosInterstitialUnitId;
  std::string iosRewardUnitId;
  std::string androidBannerUnitId;
  std::string androidInterstitialUnitId;
  std::string androidRewardUnitId;

  engine::CallbackList<> OnCompleteInterstitial;
  engine::CallbackList<bool> OnCompleteReward;

  std::shared_ptr<engine::services::BannerAd> bannerView;
  std::shared_ptr<engine::services::InterstitialAd> interstitial;
  std::shared_ptr<engine::services::RewardedAd> rewardedAd;

  float elapsedTime = 0;  // frame time gathered toward the next retry pass
  // True while no retry of that format is pending; a failed load sets it false.
  bool loadBanner = true;
  bool loadInterstitial = true;
  bool loadReward = true;

  // Starts the partner network that needs it, then the SDK; RequestAllAds follows in the frame
  // after the SDK reports completion.
  void InitializeAds();
  // RequestBanner, RequestInterstitial, RequestRewardBasedVideo, in this order.
  void RequestAllAds();
  // Each (re)creates and loads one format; nothing when its unit id is empty. A banner or an
  // interstitial replaced is destroyed first; a rewarded video replaced is only dropped.
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  // A request carrying the stored consent: "npa" = "1" when it is No. Tells both partner networks
  // the same (consented exactly when the extra is absent).
  engine::services::AdRequest CreateAdRequest();
  void ShowInterstitial();
  void ShowRewardBasedVideo();

  // SDK handlers.
  void HandleInitCompleteAction(const engine::services::AdsInitStatus& status);
  void HandleAdFailedToLoad(const engine::services::AdError& error);
  void HandleInterstitialOpening();
  void HandleInterstitialClosed();
  void HandleInterstitialFailedToLoad(const engine::services::AdError& error);
  void HandleRewardBasedVideoRewarded(const engine::services::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoFailedToLoad(const engine::services::AdError& error);

 protected:
  void Awake() override;
  // The retry pass.
  void Update() override;
  void OnDestroy() override;

 private:
  engine::services::AdsService* Sdk() const;
  const std::string& BannerUnitId() const;
  const std::string& InterstitialUnitId() const;
  const std::string& RewardUnitId() const;
  bool OnIos() const;
};

}  // namespace escape
