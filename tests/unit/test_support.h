// Helpers shared by the unit tests: a registry, an engine on the headless clock, scene text.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"

namespace testing_support {

inline constexpr double kFrame = engine::kFixedStep;

// A fresh temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An engine over a registry with the UI components plus whatever the test adds.
class EngineFixture {
 public:
  EngineFixture();
  explicit EngineFixture(engine::DeviceProfile profile);
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Engine> engine;
  // Builds the scene text and installs it; fails the test on load errors.
  bool Install(const std::string& sceneJson, const std::string& name = "Test");
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(kFrame);
  }
  void Seconds(double s) { engine->Advance(s, kFrame); }
  engine::GameObject* Find(const std::string& path) const { return engine->FindByPath(path); }
  void Start(engine::DeviceProfile profile);
};

}  // namespace testing_support
