// The ads SDK's sandbox: latent loads on a worker thread, test ads drawn above the game.
#include "engine/services/sandbox_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/services/overlay_widgets.h"

namespace engine::services {

// Simulates an ads SDK: ad objects forward Load, Show and Destroy through their AdCore to
// SandboxAds, which keeps the requests, the one full-screen ad on screen and the banner slots. A
// load's verdict travels through the pump's worker and back as a posted event, and FinishLoad then
// updates the ad and raises its events. Each Tick pays a due reward, runs the pump and then brings
// the overlay panels in line with the ads' states. The in-flight and showing entries pair a raw
// AdCore pointer with a shared pointer to the ad that contains it, so the core lives as long as
// the entry.
std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "?";
}

// --- ad objects ----------------------------------------------------------------------------

struct SandboxAds::AdCore {
  // A Load leads through Loading to Loaded or Failed. A full-screen ad goes on from Loaded to
  // Showing and Shown, and needs another Load before it can be shown again. Destroyed is final:
  // each later transition checks for it.
  enum class State { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };

  SandboxAds* sdk = nullptr;
  // Guards the raw sdk pointer, which may be used only while this has not expired; Sdk() makes
  // that check.
  std::weak_ptr<const void> sdkAlive;
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  State state = State::Idle;
  // Id of the newest Load. An answer carrying an older id is dropped.
  uint64_t currentLoad = 0;
  AdSize size;  // banners only
  AdPosition position = AdPosition::Bottom;
  // Kept apart from state, so a banner hidden while loading stays hidden when it fills.
  bool hidden = false;

  SandboxAds* Sdk() const { return sdkAlive.expired() ? nullptr : sdk; }
  bool Destroyed() const { return state == State::Destroyed; }

  void Load(const std::shared_ptr<AdObject>& self, const AdRequest& request) {
    if (SandboxAds* s = Sdk()) s->StartLoad(self, *this, request);
  }
  void Show(const std::shared_ptr<FullScreenAd>& self) {
    if (SandboxAds* s = Sdk()) s->Show(self, *this);
  }
  void Destroy() {
    if (Destroyed()) return;
    // Set before telling the SDK, so that closing the ad's panel sees Destroyed and does not
    // overwrite it with Shown.
    state = State::Destroyed;
    if (SandboxAds* s = Sdk()) s->Destroyed(*this);
  }
  void SetHidden(bool value) {
    if (Destroyed() || hidden == value) return;
    hidden = value;
    if (SandboxAds* s = Sdk()) s->BannerVisibilityChanged();
  }
};

namespace {

using AdCore = SandboxAds::AdCore;

// Shared part of the ad objects. Load and Show hand the SDK a shared pointer to the ad itself, so
// an ad must be owned by a shared_ptr, as the Create methods arrange with make_shared.
template <class Interface>
class SandboxAd : public Interface, public std::enable_shared_from_this<SandboxAd<Interface>> {
 public:
  explicit SandboxAd(AdCore core) : core_(std::move(core)) {}
  const std::string& UnitId() const override { return core_.unitId; }
  void Load(const AdRequest& request) override { core_.Load(this->shared_from_this(), request); }
  void Destroy() override { core_.Destroy(); }
  AdCore& Core() { return core_; }

 protected:
  AdCore core_;
};

class SandboxBanner final : public SandboxAd<BannerAd> {
 public:
  using SandboxAd::SandboxAd;
  void Show() override { core_.SetHidden(false); }
  void Hide() override { core_.SetHidden(true); }
  bool IsVisible() const override {
    // A reload moves the state to Loading, so a banner on screen disappears until the new load
    // fills, and stays away if it fails.
    return core_.state == AdCore::State::Loaded && !core_.hidden && core_.Sdk();
  }
};

template <class Interface>
class SandboxFullScreenAd final : public SandboxAd<Interface> {
 public:
  using SandboxAd<Interface>::SandboxAd;
  bool IsLoaded() const override { return this->core_.state == AdCore::State::Loaded; }
  void Show() override { this->core_.Show(this->shared_from_this()); }
};

AdCore::State StateAfter(bool filled) {
  return filled ? AdCore::State::Loaded : AdCore::State::Failed;
}

std::string OutcomeName(const AdError& error, bool filled) {
  // Tested first, so the error's code is not consulted for a load that filled.
  if (filled) return "loaded";
  switch (error.code) {
    case AdError::kNoFill:
      return "no fill";
    case AdError::kNetwork:
      return "network error";
    case AdError::kInvalidRequest:
      return "invalid request";
    default:
      return "internal error";
  }
}

}  // namespace

// --- partners ------------------------------------------------------------------------------

class SandboxAds::PartnerImpl : public MediationPartner {
 public:
  explicit PartnerImpl(std::string name) : name_(std::move(name)) {}
  std::string_view Name() const override { return name_; }
  void Initialize() override { started_ = true; }
  void SetConsent(bool hasConsented) override { consents_.push_back(hasConsented); }

  bool started_ = false;
  // Appended to, never replaced: consent given and then withdrawn reads true, false.
  std::vector<bool> consents_;

 private:
  std::string name_;
};

// --- the SDK -------------------------------------------------------------------------------

SandboxAds::SandboxAds(Engine& engine, AdsSandboxSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      overlay_(ServiceOverlay::Of(engine)),
      pump_(engine.Profile().headless) {
  for (size_t i = 0; i < partners_.size(); ++i) {
    partners_[i] = std::make_unique<PartnerImpl>(settings_.partnerNames[i]);
  }
}

// The body runs before the members are destroyed, so ads released along with them, or living on
// elsewhere, already find the SDK gone.
SandboxAds::~SandboxAds() { life_.Expire(); }

void SandboxAds::Initialize(const Callback<const AdsInitStatus&>& onComplete) {
  ++initializeCalls_;
  AdsInitStatus status;
  // Each adapter is reported ready whether or not its partner's Initialize was called.
  for (const auto& partner : partners_) status.adapterReady[std::string(partner->Name())] = true;
  // The adapters answer on the SDK's thread; the game hears of it on the main thread.
  pump_.ScheduleWork(engine_.Time() + settings_.initLatency, [this, status, onComplete] {
    pump_.PostEvent([this, status, onComplete] {
      // Set before the callback, which therefore already sees Initialized() as true. A repeated
      // Initialize schedules another completion.
      initialized_ = true;
      Log::Debug("Ads sandbox: initialization complete");
      onComplete(status);
    });
  });
}

void SandboxAds::RunOnMainThread(const Callback<>& action) {
  pump_.PostEvent([action] { action(); });
}

MediationPartner& SandboxAds::Partner(PartnerNetwork which) {
  // The enum value is the array index, so it must stay below two and follow the order of
  // partnerNames.
  return *partners_[static_cast<size_t>(which)];
}

bool SandboxAds::PartnerStarted(PartnerNetwork which) const {
  return partners_[static_cast<size_t>(which)]->started_;
}

const std::vector<bool>& SandboxAds::PartnerConsents(PartnerNetwork which) const {
  return partners_[static_cast<size_t>(which)]->consents_;
}

SandboxAds::AdCore SandboxAds::NewCore(AdFormat format, std::string unitId) {
  AdCore core;
  core.sdk = this;
  core.sdkAlive = life_.Watch();
  core.format = format;
  core.unitId = std::move(unitId);
  return core;
}

std::shared_ptr<BannerAd> SandboxAds::CreateBanner(std::string unitId, AdSize size,
                                                   AdPosition position) {
  AdCore core = NewCore(AdFormat::Banner, std::move(unitId));
  core.size = size;
  core.position = position;
  auto banner = std::make_shared<SandboxBanner>(std::move(core));
  // The slot holds a weak pointer: dropping the last reference to a banner is enough for SyncViews
  // to remove it. The panel starts empty and is built by SyncBanner once the banner is visible.
  banners_.push_back({banner, {}, 0});
  return banner;
}

std::shared_ptr<InterstitialAd> SandboxAds::CreateInterstitial(std::string unitId) {
  return std::make_shared<SandboxFullScreenAd<InterstitialAd>>(
      NewCore(AdFormat::Interstitial, std::move(unitId)));
}

std::shared_ptr<RewardedAd> SandboxAds::CreateRewarded(std::string unitId) {
  return std::make_shared<SandboxFullScreenAd<RewardedAd>>(
      NewCore(AdFormat::Rewarded, std::move(unitId)));
}

std::optional<AdFormat> SandboxAds::FullscreenShowing() const {
  if (!showing_) return std::nullopt;
  return showing_->core->format;
}

void SandboxAds::Tick(double) {
  double now = engine_.Time();
  // Paying first queues the reward before the pump runs, and syncing last shows what the handlers
  // changed during this frame.
  PayRewardIfWatched(now);
  pump_.Pump(now);
  SyncViews();
}

// --- loading -------------------------------------------------------------------------------

AdError SandboxAds::OutcomeFor(const std::string& unitId) const {
  // The id is checked before the ads mode, so an unknown id is an invalid request even when the
  // mode is no fill. With an empty list, every non-empty id is accepted.
  const auto& known = settings_.knownUnitIds;
  if (unitId.empty() ||
      (!known.empty() && std::find(known.begin(), known.end(), unitId) == known.end())) {
    return {AdError::kInvalidRequest, "Invalid request: unknown ad unit id '" + unitId + "'"};
  }
  switch (engine_.Profile().ads) {
    case AdsMode::Fill:
      // An empty message means filled: StartLoad tests just that, so every failure returned here
      // must carry a message.
      return {};
    case AdsMode::NoFill:
      return {AdError::kNoFill, "No fill"};
    case AdsMode::Fail:
      break;
  }
  return {AdError::kNetwork, "Network error"};
}

void SandboxAds::StartLoad(const std::shared_ptr<AdObject>& ad, AdCore& core,
                           const AdRequest& request) {
  if (core.Destroyed()) {
    Log::Debug("Ads sandbox: Load of a destroyed " + std::string(ToString(core.format)) +
               " ignored");
    return;
  }
  // Otherwise the load would overwrite Showing while the panel is still up. Loading and Loaded ads
  // may load again; the earlier load or fill is then given up.
  if (core.state == AdCore::State::Showing) {
    Log::Debug("Ads sandbox: Load of a " + std::string(ToString(core.format)) +
               " on screen ignored");
    return;
  }
  const uint64_t loadId = nextId_++;
  // If loads 1 and 2 are started on one ad before either answers, currentLoad is 2; answer 1 is
  // recorded as dropped and answer 2 decides the state.
  core.currentLoad = loadId;
  core.state = AdCore::State::Loading;
  loads_.push_back({core.format, core.unitId, request, engine_.Time(), "", {}});
  // The record is kept as an index because loads_ may reallocate as it grows; entries are never
  // removed, so the index stays valid.
  inFlight_[loadId] = {ad, &core, loads_.size() - 1};

  // The network's answer is decided and raised on the SDK's worker, as a phone SDK would.
  AdError verdict = OutcomeFor(core.unitId);
  // The verdict is already fixed here, so a profile change during the latency has no effect. The
  // closures carry the load's id rather than the ad, leaving inFlight_ to the main thread. A Load
  // at time 10.0 with a latency of 0.5 is due at 10.5.
  pump_.ScheduleWork(engine_.Time() + settings_.loadLatency, [this, loadId, verdict] {
    const bool filled = verdict.message.empty();
    const std::thread::id answeredOn = std::this_thread::get_id();
    pump_.PostEvent([this, loadId, verdict, filled, answeredOn] {
      FinishLoad(loadId, verdict, filled, answeredOn);
    });
  });
}

void SandboxAds::FinishLoad(uint64_t loadId, AdError error, bool filled,
                            std::thread::id answeredOn) {
  auto it = inFlight_.find(loadId);
  if (it == inFlight_.end()) return;
  InFlight flight = std::move(it->second);  // keeps the ad alive through its handlers
  inFlight_.erase(it);
  // This reference must not be used after the events below are raised: a handler may call Load,
  // which appends to loads_ and can move the records.
  AdLoadRecord& record = loads_[flight.record];
  record.answeredOn = answeredOn;
  AdCore& core = *flight.core;
  // A dropped answer leaves the ad's state alone and raises nothing; a newer load still has its
  // own entry.
  if (core.Destroyed() || core.currentLoad != loadId) {
    record.outcome = "dropped";
    return;
  }
  record.outcome = OutcomeName(error, filled);
  // Set before the events, so a loaded handler can call Show at once.
  core.state = StateAfter(filled);
  Log::Debug("Ads sandbox: " + std::string(ToString(core.format)) + " '" + core.unitId + "' " +
             record.outcome);
  // Puts the banner on screen, or takes it off, before its handlers run instead of waiting for the
  // next Tick.
  if (core.format == AdFormat::Banner) SyncViews();
  if (filled) {
    flight.ad->loaded.Raise();
  } else {
    flight.ad->failedToLoad.Raise(error);
  }
}

// --- full-screen ads -----------------------------------------------------------------------

void SandboxAds::Show(const std::shared_ptr<FullScreenAd>& ad, AdCore& core) {
  const std::string what(ToString(core.format));
  // This also refuses idle, already shown and destroyed ads, so Show needs no separate check for
  // them.
  if (core.state != AdCore::State::Loaded) {
    Log::Debug("Ads sandbox: Show of a " + what + " that is not loaded ignored");
    return;
  }
  if (showing_) {
    Log::Debug("Ads sandbox: Show of a " + what + " while another ad is on screen ignored");
    return;
  }
  core.state = AdCore::State::Showing;
  // Holds a shared pointer, so the ad stays up even if the game drops its own reference.
  showing_.emplace(ad, &core, engine_.Time());
  SyncFullscreen();
  Log::Debug("Ads sandbox: " + what + " opened");
  // Posted rather than raised inside Show; the captured pointer keeps the ad alive until the
  // handlers have run.
  pump_.PostEvent([ad] { ad->opened.Raise(); });
}

void SandboxAds::PayRewardIfWatched(double now) {
  if (!showing_ || showing_->paid || showing_->core->format != AdFormat::Rewarded) return;
  // The small tolerance absorbs rounding in frame times: with a length of 5, an elapsed
  // 4.9999999999 counts as watched to the end.
  if (now - showing_->shownAt + 1e-9 < settings_.rewardedLength) return;
  // Both Tick and the close path come here, and this flag limits them to one reward per showing.
  showing_->paid = true;
  // The cast holds because only CreateRewarded gives an ad the Rewarded format. The raw pointer
  // stays valid in the event because keep is captured beside it.
  auto* rewarded = static_cast<RewardedAd*>(showing_->ad.get());
  std::shared_ptr<FullScreenAd> keep = showing_->ad;
  AdReward reward = settings_.reward;
  Log::Debug("Ads sandbox: rewarded video watched to the end");
  pump_.PostEvent([keep, rewarded, reward] { rewarded->rewarded.Raise(reward); });
}

void SandboxAds::OnCloseTapped() {
  // A video that has just run out pays before it closes, whatever Tick has seen so far.
  PayRewardIfWatched(engine_.Time());
  CloseFullscreen(true);
}

bool SandboxAds::TakeBackKey() {
  if (!showing_) return false;
  Log::Debug("Ads sandbox: back key closes the " + std::string(ToString(showing_->core->format)));
  OnCloseTapped();
  return true;
}

// Takes the ad off the screen. With raiseClosed false, used when the ad itself is destroyed, no
// closed event follows.
void SandboxAds::CloseFullscreen(bool raiseClosed) {
  if (!showing_) return;
  // Moved out so that showing_ is free for another ad, while the local copy keeps the ad and its
  // core alive to the end of this call.
  Showing closing = std::move(*showing_);
  showing_.reset();
  if (GameObject* panel = closing.panel.Get()) engine_.Destroy(panel);
  if (!closing.core->Destroyed()) closing.core->state = AdCore::State::Shown;
  if (!raiseClosed) return;
  Log::Debug("Ads sandbox: " + std::string(ToString(closing.core->format)) + " closed");
  std::shared_ptr<FullScreenAd> ad = closing.ad;
  pump_.PostEvent([ad] { ad->closed.Raise(); });
}

void SandboxAds::Destroyed(AdCore& core) {
  // Only take the ad's own panel away: this may run while the engine tears the scene down
  // (a manager destroying its ads), when nothing may be built.
  if (showing_ && showing_->core == &core) CloseFullscreen(false);
  for (BannerSlot& slot : banners_) {
    auto banner = std::static_pointer_cast<SandboxBanner>(slot.ad.lock());
    // Cores are matched by address. A full-screen ad matches no slot, so the loop leaves the
    // banners alone.
    if (!banner || &banner->Core() != &core) continue;
    // Only the panel goes; the slot remains until the ad object expires and SyncViews erases it.
    if (GameObject* panel = slot.panel.Get()) engine_.Destroy(panel);
  }
}

// --- what the player sees ------------------------------------------------------------------

void SandboxAds::SyncViews() {
  // The panel has to go along with its slot, because the slot holds the link through which it is
  // found.
  std::erase_if(banners_, [&](BannerSlot& slot) {
    if (!slot.ad.expired()) return false;
    if (GameObject* panel = slot.panel.Get()) engine_.Destroy(panel);
    return true;
  });
  for (BannerSlot& slot : banners_) SyncBanner(slot);
  SyncFullscreen();
}

void SandboxAds::SyncBanner(BannerSlot& slot) {
  auto ad = std::static_pointer_cast<SandboxBanner>(slot.ad.lock());
  const bool visible = ad && ad->IsVisible();
  GameObject* panel = slot.panel.Get();
  // A panel is also discarded when the overlay's generation has moved on since it was built, and
  // is then built afresh below.
  if (panel && (!visible || slot.generation != overlay_.Generation())) {
    engine_.Destroy(panel);
    panel = nullptr;
  }
  if (!visible || panel) return;

  const AdCore& core = ad->Core();
  GameObject* layer = overlay_.Layer(ServiceOverlay::LayerKind::Banners);
  // Positions count from the canvas centre with y growing downwards, so this offset puts the
  // banner flush with the edge: on a canvas 800 high, a banner 50 high sits at 375, which is 400
  // less 25.
  const float edge = (kCanvasHeight - core.size.height) / 2;
  Vec2 position{0, core.position == AdPosition::Bottom ? edge : -edge};
  Button* button =
      AddButton(engine_, layer, "Banner", position, {core.size.width, core.size.height},
                palette::kBanner, "Test Ad", Callback<>::Of<&SandboxAds::OnBannerTapped>(this));
  AddLabel(engine_, button->gameObject(), "Unit", {0, core.size.height / 2 - 14},
           {core.size.width, 24}, core.unitId, 16);
  slot.panel = button->gameObject();
  slot.generation = overlay_.Generation();
}

void SandboxAds::SyncFullscreen() {
  if (!showing_) return;
  Showing& s = *showing_;
  const bool rewarded = s.core->format == AdFormat::Rewarded;
  // Builds the panel on the first call and again when the overlay's generation changes. The start
  // time and the paid flag live in Showing, not in the panel, so a rebuild does not restart the
  // countdown.
  if (!s.panel || s.generation != overlay_.Generation()) {
    if (GameObject* old = s.panel.Get()) engine_.Destroy(old);
    GameObject* layer = overlay_.Layer(ServiceOverlay::LayerKind::Fullscreen);
    GameObject* panel = AddBox(engine_, layer, rewarded ? "Rewarded" : "Interstitial", {0, 0},
                               {kCanvasWidth, kCanvasHeight}, palette::kAdBackdrop);
    AddLabel(engine_, panel, "Title", {0, -120}, {640, 80},
             rewarded ? "Test rewarded video" : "Test interstitial ad", 44, palette::kPaper);
    AddLabel(engine_, panel, "Unit", {0, -50}, {640, 40}, s.core->unitId, 20, palette::kQuiet);
    if (rewarded) {
      s.countdown =
          AddLabel(engine_, panel, "Countdown", {0, 80}, {640, 60}, "", 36, palette::kPaper);
    }
    AddButton(engine_, panel, "Close", {kCanvasWidth / 2 - 110, -kCanvasHeight / 2 + 70}, {180, 88},
              palette::kQuiet, "Close", Callback<>::Of<&SandboxAds::OnCloseTapped>(this));
    s.panel = panel;
    s.generation = overlay_.Generation();
  }
  // An interstitial has no countdown, so its link is empty and this is skipped.
  if (TextLabel* countdown = s.countdown.Get()) {
    if (s.paid) {
      countdown->text = "Reward granted";
    } else {
      double left = settings_.rewardedLength - (engine_.Time() - s.shownAt);
      // Rounds up to whole seconds: 1.8 left reads 2. The tolerance keeps 3.0000000001 at 3
      // instead of 4, and the lower bound of 1 avoids showing 0 before the reward is paid.
      countdown->text =
          "Reward in " + std::to_string(std::max(1, int(std::ceil(left - 1e-9)))) + " s";
    }
  }
}

}  // namespace engine::services
