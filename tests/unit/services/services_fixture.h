// A stage scene with the services' components and every SDK sandbox, for the services' tests.
#pragma once

#include <string>
#include <vector>

#include "engine/services/sandbox_services.h"
#include "game/services/ad_manager.h"
#include "tests/unit/shell/stage_fixture.h"

namespace testing_support {

// StageFixture plus the hint and service components in the registry and the SDK sandboxes on
// every engine (also after Restart). The store's shared controller is forgotten on both ends, so
// no test sees another's store.
class ServicesStage : public StageFixture {
 public:
  explicit ServicesStage(engine::DeviceProfile profile = {},
                         engine::services::SandboxSettings settings = {});
  ~ServicesStage();

  // A fresh engine with its sandboxes over the same save directory, as after a restart.
  void Restart();
  engine::services::SandboxServices& Sdk() { return sdk_; }
  engine::services::SandboxAds& Ads() { return *sdk_.ads; }

  // The unit ids StartAds configures (iOS: with "ios-" in front).
  static constexpr const char* kBannerId = "test-banner";
  static constexpr const char* kInterstitialId = "test-interstitial";
  static constexpr const char* kRewardId = "test-reward";
  // Makes the ad manager (as the loading scene leaves it, kept across loads) with those ids,
  // starts the SDK and waits until the three formats have loaded (or failed, by the ads mode).
  escape::AdManager& StartAds();

  // Scene text with the stage's placeholder hint dialog replaced by `hintDialog` and the stage
  // settings by `original` (a component type name).
  static std::string StageWith(const std::string& hintDialog,
                               const std::string& original = "TarnwellOriginalManager");

 private:
  engine::services::SandboxSettings settings_;
  engine::services::SandboxServices sdk_;
};

}  // namespace testing_support
