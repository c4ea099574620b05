// A stage scene with the services' components and every SDK sandbox.
#include "tests/unit/services/services_fixture.h"

#include <gtest/gtest.h>

#include "game/hints/register_hints.h"
#include "game/services/purchaser.h"
#include "game/services/register_services.h"

namespace testing_support {
namespace {

// Sets up the engine, components and sandboxes that the services' tests share, and edits the
// stage's scene text for them. The registry is filled once, in the constructor, while the
// sandboxes belong to one engine and are installed again after each restart with the same
// settings. A text edit changes the first match and fails the test when there is none, so a
// reworded scene cannot pass unnoticed.
void ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

}  // namespace

ServicesStage::ServicesStage(engine::DeviceProfile profile,
                             engine::services::SandboxSettings settings)
    : StageFixture(std::move(profile)), settings_(std::move(settings)) {
  escape::Purchaser::ForgetStore();
  escape::RegisterHintComponents(registry);
  escape::RegisterServiceComponents(registry);
  sdk_ = engine::services::InstallSandboxServices(*engine, settings_);
}

ServicesStage::~ServicesStage() { escape::Purchaser::ForgetStore(); }

void ServicesStage::Restart() {
  StageFixture::Restart();
  // The sandboxes went with the old engine, so references taken from Ads() before a restart must
  // be fetched again.
  sdk_ = engine::services::InstallSandboxServices(*engine, settings_);
}

escape::AdManager& ServicesStage::StartAds() {
  escape::AdManager* manager = escape::AdManager::Instance();  // made on demand, kept across loads
  // The ids of both platforms are set before InitializeAds, because the requests it leads to use
  // them.
  manager->androidBannerUnitId = kBannerId;
  manager->androidInterstitialUnitId = kInterstitialId;
  manager->androidRewardUnitId = kRewardId;
  manager->iosBannerUnitId = std::string("ios-") + kBannerId;
  manager->iosInterstitialUnitId = std::string("ios-") + kInterstitialId;
  manager->iosRewardUnitId = std::string("ios-") + kRewardId;
  manager->InitializeAds();
  Seconds(1.0);  // start-up, the requests in the next frame, the loads' latency
  return *manager;
}

std::string ServicesStage::StageWith(const std::string& hintDialog, const std::string& original) {
  std::string scene = StageScene();
  ReplaceOnce(scene, R"({"template": "Dialog", "name": "HintDialog"})", hintDialog);
  ReplaceOnce(scene, R"("type": "TarnwellOriginalManager")", R"("type": ")" + original + R"(")");
  return scene;
}

}  // namespace testing_support
