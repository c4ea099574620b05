// An ads SDK driven by the test: loads, openings, rewards and closings happen when it says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.h"

namespace testing_support {

// One ad of any format. Nothing happens on its own: the test raises its events.
template <class Interface>
class ScriptedAd : public Interface {
 public:
  explicit ScriptedAd(std::string unitId) : unitId_(std::move(unitId)) {}

  const std::string& UnitId() const override { return unitId_; }
  void Load(const engine::services::AdRequest& request) override {
    requests.push_back(request);
    ready = false;
  }
  void Destroy() override { destroyed = true; }

  // --- the test's side -----------------------------------------------------------------------
  void FinishLoad() {
    ready = true;
    this->loaded.Raise();
  }
  void FailLoad() { this->failedToLoad.Raise({engine::services::AdError::kNoFill, "No fill"}); }

  std::vector<engine::services::AdRequest> requests;
  bool ready = false;
  bool destroyed = false;
  int shows = 0;

 protected:
  std::string unitId_;
};

template <class Interface>
class ScriptedFullScreen : public ScriptedAd<Interface> {
 public:
  using ScriptedAd<Interface>::ScriptedAd;
  bool IsLoaded() const override { return this->ready && !this->destroyed; }
  // As on a phone, the ad still reads as loaded until it has opened.
  void Show() override { ++this->shows; }
  void Open() {
    this->ready = false;  // shown once
    this->opened.Raise();
  }
  void Close() { this->closed.Raise(); }
};

class ScriptedBanner : public ScriptedAd<engine::services::BannerAd> {
 public:
  using ScriptedAd::ScriptedAd;
  void Show() override {}
  void Hide() override {}
  bool IsVisible() const override { return ready && !destroyed; }
};

using ScriptedInterstitial = ScriptedFullScreen<engine::services::InterstitialAd>;

class ScriptedRewarded : public ScriptedFullScreen<engine::services::RewardedAd> {
 public:
  using ScriptedFullScreen::ScriptedFullScreen;
  void Reward() { rewarded.Raise({"reward", 1}); }
};

class ScriptedPartner : public engine::services::MediationPartner {
 public:
  std::string_view Name() const override { return "Scripted"; }
  void Initialize() override { started = true; }
  void SetConsent(bool hasConsented) override { consents.push_back(hasConsented); }
  bool started = false;
  std::vector<bool> consents;
};

// Every ad made, in order of creation; actions handed to the main thread run in the next Tick.
class ScriptedAds : public engine::services::AdsService {
 public:
  void Initialize(const engine::Callback<const engine::services::AdsInitStatus&>& done) override {
    ++initializeCalls;
    onInitialized = done;
  }
  void RunOnMainThread(const engine::Callback<>& action) override { queued.push_back(action); }
  void SetIosAppPauseOnBackground(bool pause) override { iosPause = pause; }
  engine::services::MediationPartner& Partner(engine::services::PartnerNetwork which) override {
    return which == engine::services::PartnerNetwork::First ? first : second;
  }
  std::shared_ptr<engine::services::BannerAd> CreateBanner(
      std::string unitId, engine::services::AdSize size, engine::services::AdPosition at) override {
    banners.push_back(std::make_shared<ScriptedBanner>(std::move(unitId)));
    bannerSizes.push_back(size);
    bannerPositions.push_back(at);
    return banners.back();
  }
  std::shared_ptr<engine::services::InterstitialAd> CreateInterstitial(
      std::string unitId) override {
    interstitials.push_back(std::make_shared<ScriptedInterstitial>(std::move(unitId)));
    return interstitials.back();
  }
  std::shared_ptr<engine::services::RewardedAd> CreateRewarded(std::string unitId) override {
    rewardeds.push_back(std::make_shared<ScriptedRewarded>(std::move(unitId)));
    return rewardeds.back();
  }
  void Tick(double) override {
    std::vector<engine::Callback<>> now;
    now.swap(queued);
    for (const auto& action : now) action();
  }

  // Completes start-up the way the SDK would: the callback, from outside the frame update.
  void CompleteInitialization() { onInitialized({}); }
  // Ads made so far, of every format: each request makes one.
  size_t Requests() const { return banners.size() + interstitials.size() + rewardeds.size(); }

  int initializeCalls = 0;
  engine::Callback<const engine::services::AdsInitStatus&> onInitialized;
  std::vector<engine::Callback<>> queued;
  std::optional<bool> iosPause;
  ScriptedPartner first;
  ScriptedPartner second;
  std::vector<std::shared_ptr<ScriptedBanner>> banners;
  std::vector<engine::services::AdSize> bannerSizes;
  std::vector<engine::services::AdPosition> bannerPositions;
  std::vector<std::shared_ptr<ScriptedInterstitial>> interstitials;
  std::vector<std::shared_ptr<ScriptedRewarded>> rewardeds;
};

}  // namespace testing_support
