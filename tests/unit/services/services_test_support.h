// Helpers for the SDK stand-in tests: an engine with a save directory, taps on overlay objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/ui/hit_test.h"
#include "tests/unit/test_support.h"

namespace testing_support {

inline engine::DeviceProfile ServicesProfile(const TempDir& dir) {
  engine::DeviceProfile profile;
  profile.saveDir = dir.path();
  profile.headless = true;
  return profile;
}

// An engine whose profile saves into a fresh directory.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() : fx(ServicesProfile(dir)) { engine::Log::Clear(); }

  engine::Engine& Engine() { return *fx.engine; }
  // Taps the centre of the object at `path` as a finger would; false when the tap did not reach
  // a button there (hidden, covered, missing).
  bool TapPath(const std::string& path) {
    engine::GameObject* object = fx.Find(path);
    if (!object) return false;
    engine::Vec2 centre;
    if (!engine::CentreOf(*fx.engine, object, centre)) return false;
    engine::TapResult result = fx.engine->Tap(centre);
    return result.delivered && result.hit == object;
  }
  bool Visible(const std::string& path) {
    engine::GameObject* object = fx.Find(path);
    return object && object->ActiveInHierarchy();
  }

  TempDir dir;
  EngineFixture fx;
  const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace testing_support
