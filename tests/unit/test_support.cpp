// Helpers shared by the unit tests.
#include "tests/unit/test_support.h"

#include <atomic>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/ui/register_ui.h"
#include "engine/ui/scene_layers.h"

namespace testing_support {

// The process id separates test processes that run at once, the counter separates objects within
// one. Anything left under the same name by an earlier process is removed first.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("escape-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

EngineFixture::EngineFixture() : EngineFixture(engine::DeviceProfile{}) {}

EngineFixture::EngineFixture(engine::DeviceProfile profile) {
  engine::RegisterUiComponents(registry);
  Start(std::move(profile));
}

void EngineFixture::Start(engine::DeviceProfile profile) {
  // The old engine is destroyed before its successor is built, so the two never overlap. The
  // layers must be connected again for each new engine.
  engine.reset();
  engine = std::make_unique<engine::Engine>(registry, std::move(profile), 1);
  engine::ConnectSceneLayers(*engine);
}

bool EngineFixture::Install(const std::string& sceneJson, const std::string& name) {
  engine::SceneLoadResult r =
      engine::LoadSceneText(sceneJson, "scenes/" + name + ".json", registry);
  // Reports every load error before giving up.
  for (const auto& e : r.errors) ADD_FAILURE() << e;
  if (!r.errors.empty()) return false;
  engine->InstallScene(name, 0, std::move(r.roots));
  return true;
}

}  // namespace testing_support
