// The mobile ads SDK as the game needs it: start-up, banners, interstitials, rewarded videos,
// requests with extras and the consent setters of the two mediation partner networks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback_list.h"
#include "engine/core/engine.h"
#include "engine/core/rect_transform.h"

namespace engine::services {

// What a load asks for, beyond the unit id: key/value extras such as "npa" = "1"
// (non-personalised ads). Built once, then read only.
class AdRequest {
 public:
  class Builder {
   public:
    // A repeated key keeps the last value.
    Builder& AddExtra(std::string key, std::string value);
    AdRequest Build() const { return AdRequest(extras_); }

   private:
    std::map<std::string, std::string> extras_;
  };

  AdRequest() = default;
  const std::map<std::string, std::string>& Extras() const { return extras_; }
  std::optional<std::string> Extra(std::string_view key) const;

 private:
  explicit AdRequest(std::map<std::string, std::string> extras) : extras_(std::move(extras)) {}
  std::map<std::string, std::string> extras_;
};

// Why a load failed. Codes as ad networks report them.
struct AdError {
  enum Code { kInternal = 0, kInvalidRequest = 1, kNetwork = 2, kNoFill = 3 };
  int code = kInternal;
  std::string message;
};

// A banner's size on the canvas.
struct AdSize {
  float width = 0;
  float height = 0;
  // Width of the whole screen, for banners that span it.
  static constexpr float kFullWidth = kCanvasWidth;
  // The height a network picks for a banner anchored to a screen edge in portrait orientation.
  static AdSize AnchoredAdaptivePortrait(float width);
};

enum class AdPosition { Top, Bottom };

// What a rewarded video pays when it was watched to the end.
struct AdReward {
  std::string type;
  double amount = 0;
};

// Reported when start-up completes: each mediation partner's adapter by name, ready or not.
struct AdsInitStatus {
  std::map<std::string, bool> adapterReady;
};

// Events of every ad object. All of them are raised on the main thread, inside the ads
// service's Tick, whatever thread the network answered on. Handlers may drop or destroy the
// ad they are called for. Nothing is raised after Destroy.
class AdObject {
 public:
  AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;
  virtual ~AdObject() = default;

  CallbackList<> loaded;
  CallbackList<const AdError&> failedToLoad;

  virtual const std::string& UnitId() const = 0;
  // Asynchronous: exactly one of `loaded` or `failedToLoad` follows, unless another Load of the
  // same object comes first (the newer one wins) or the object is destroyed.
  virtual void Load(const AdRequest& request) = 0;
  // Releases and hides the ad; later calls do nothing.
  virtual void Destroy() = 0;
};

// Shown at a screen edge as soon as it has loaded, until hidden or destroyed.
class BannerAd : public AdObject {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
};

// An ad shown once over the whole screen. `opened` follows Show; `closed` follows when the
// player closes it. An ad is shown at most once: load a new one after `closed`.
class FullScreenAd : public AdObject {
 public:
  CallbackList<> opened;
  CallbackList<> closed;

  // True when Show would present the ad now.
  virtual bool IsLoaded() const = 0;
  // Does nothing (logged) unless IsLoaded, or while another full-screen ad is on screen.
  virtual void Show() = 0;
};

class InterstitialAd : public FullScreenAd {};

// Raises `rewarded` once, only when the video was watched to its end, before `closed`; a video
// closed early raises `closed` alone.
class RewardedAd : public FullScreenAd {
 public:
  CallbackList<const AdReward&> rewarded;
};

enum class PartnerNetwork { First, Second };

// A mediation partner network: its consent is told to it separately from the ad requests.
class MediationPartner {
 public:
  virtual ~MediationPartner() = default;
  virtual std::string_view Name() const = 0;
  // Explicit start-up for the partners that need it; returns at once.
  virtual void Initialize() = 0;
  // Whether the player has consented to personalised ads.
  virtual void SetConsent(bool hasConsented) = 0;
};

// The ads SDK. An engine system: reach it with Engine::Current()->System<AdsService>().
// Everything but RunOnMainThread is called on the main thread. Ad objects are shared between
// the game and the SDK: the SDK keeps one alive while it is loading or on screen, so dropping
// the game's pointer does not cut an event short (the events still go to the handlers added).
class AdsService : public EngineSystem {
 public:
  // Starts the SDK; `onComplete` is called once, on the main thread in a later Tick. Loads may
  // be started before it completes.
  virtual void Initialize(const Callback<const AdsInitStatus&>& onComplete) = 0;
  // Any thread: runs `action` once on the main thread, in the next Tick.
  virtual void RunOnMainThread(const Callback<>& action) = 0;
  // iOS only: whether the app pauses while a full-screen ad covers it.
  virtual void SetIosAppPauseOnBackground(bool pause) = 0;
  virtual MediationPartner& Partner(PartnerNetwork which) = 0;

  virtual std::shared_ptr<BannerAd> CreateBanner(std::string unitId, AdSize size,
                                                 AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(std::string unitId) = 0;
};

}  // namespace engine::services
