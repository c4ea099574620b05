// The ads SDK's sandbox: loads that fill, find no fill or fail after a latency, test ads drawn
// in the window (and headless) above the game, and a record of every request.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/services/ads.h"
#include "engine/services/sdk_event_pump.h"
#include "engine/services/service_overlay.h"
#include "engine/ui/text_label.h"

namespace engine::services {

struct AdsSandboxSettings {
  double loadLatency = 0.5;     // frame seconds from Load to its outcome
  double initLatency = 0.1;     // frame seconds from Initialize to its completion
  double rewardedLength = 5.0;  // seconds a rewarded video plays before it pays
  AdReward reward{"reward", 1};
  // The ad unit ids this sandbox serves (test ids, configured, never real ones in code). When
  // not empty, a load for any other id fails as an invalid request.
  std::vector<std::string> knownUnitIds;
  std::array<std::string, 2> partnerNames{"PartnerOne", "PartnerTwo"};
};

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view ToString(AdFormat format);

// One Load as the sandbox saw it.
struct AdLoadRecord {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  AdRequest request;
  double requestedAt = 0;  // frame time of the Load
  // Empty while loading, then "loaded", "no fill", "network error", "invalid request", or
  // "dropped" (superseded by a newer Load or the ad was destroyed first).
  std::string outcome;
  std::thread::id answeredOn;  // the thread that raised the outcome (the SDK worker)
};

// The outcome of each load comes from the device profile's ads mode at the time of the Load:
// "fill" loads, "nofill" fails with kNoFill, "fail" fails with kNetwork; anything else is
// logged and fails like "fail". Outcomes are decided and raised on the SDK's worker thread and
// handed to the main thread (see SdkEventPump; deterministic when the profile is headless).
//
// On screen, under the ServiceOverlay: "Services/Banners/Banner" for each visible banner;
// "Services/Fullscreen/Interstitial" or ".../Rewarded" with a "Close" button and, for the
// rewarded video, a "Countdown" label. Full-screen ads catch every tap, and take the back key
// while they are up: it closes the ad as the Close button does (so a rewarded video closed
// before its end pays nothing), and the game never sees it.
class SandboxAds : public AdsService {
 public:
  explicit SandboxAds(Engine& engine, AdsSandboxSettings settings = {});
  ~SandboxAds() override;

  void Initialize(const Callback<const AdsInitStatus&>& onComplete) override;
  void RunOnMainThread(const Callback<>& action) override;
  void SetIosAppPauseOnBackground(bool pause) override { iosPauseOnBackground_ = pause; }
  MediationPartner& Partner(PartnerNetwork which) override;
  std::shared_ptr<BannerAd> CreateBanner(std::string unitId, AdSize size,
                                         AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(std::string unitId) override;
  void Tick(double deltaTime) override;
  bool TakeBackKey() override;

  // --- what tests and the automation driver read -------------------------------------------
  const std::vector<AdLoadRecord>& Loads() const { return loads_; }
  bool Initialized() const { return initialized_; }
  int InitializeCalls() const { return initializeCalls_; }
  std::optional<bool> IosPauseOnBackground() const { return iosPauseOnBackground_; }
  bool PartnerStarted(PartnerNetwork which) const;
  // Every value each partner was told, oldest first.
  const std::vector<bool>& PartnerConsents(PartnerNetwork which) const;
  int BannerTaps() const { return bannerTaps_; }
  // The full-screen ad on screen: std::nullopt, or its format.
  std::optional<AdFormat> FullscreenShowing() const;
  SdkEventPump& Pump() { return pump_; }

  struct AdCore;  // the sandbox's state of one ad object

 private:
  class PartnerImpl;
  struct InFlight {
    std::shared_ptr<AdObject> ad;  // kept alive until its outcome is raised
    AdCore* core = nullptr;
    size_t record = 0;
  };
  struct Showing {
    Showing(std::shared_ptr<FullScreenAd> shown, AdCore* shownCore, double at)
        : ad(std::move(shown)), core(shownCore), shownAt(at) {}
    std::shared_ptr<FullScreenAd> ad;
    AdCore* core = nullptr;
    double shownAt = 0;
    bool paid = false;
    Link<GameObject> panel;
    Link<TextLabel> countdown;
    uint64_t generation = 0;
  };
  struct BannerSlot {
    std::weak_ptr<BannerAd> ad;
    Link<GameObject> panel;
    uint64_t generation = 0;
  };
  // Called by the ad objects, through their AdCore.
  void StartLoad(const std::shared_ptr<AdObject>& ad, AdCore& core, const AdRequest& request);
  void Show(const std::shared_ptr<FullScreenAd>& ad, AdCore& core);
  void Destroyed(AdCore& core);
  void BannerVisibilityChanged() { SyncViews(); }

  void FinishLoad(uint64_t loadId, AdError error, bool filled, std::thread::id answeredOn);
  void PayRewardIfWatched(double now);
  void OnCloseTapped();
  void OnBannerTapped() { ++bannerTaps_; }
  void CloseFullscreen(bool raiseClosed);
  void SyncViews();
  void SyncBanner(BannerSlot& slot);
  void SyncFullscreen();
  AdError OutcomeFor(const std::string& unitId) const;
  AdCore NewCore(AdFormat format, std::string unitId);

  Engine& engine_;
  AdsSandboxSettings settings_;
  ServiceOverlay& overlay_;
  LifeToken life_;  // lets ad objects outliving the SDK find it gone
  std::vector<AdLoadRecord> loads_;
  std::map<uint64_t, InFlight> inFlight_;
  std::optional<Showing> showing_;
  std::vector<BannerSlot> banners_;
  std::array<std::unique_ptr<PartnerImpl>, 2> partners_;
  uint64_t nextId_ = 1;
  bool initialized_ = false;
  int initializeCalls_ = 0;
  int bannerTaps_ = 0;
  std::optional<bool> iosPauseOnBackground_;
  SdkEventPump pump_;  // declared last: its worker is joined before the rest goes away
};

}  // namespace engine::services
