// Helpers for the SDK stand-in tests: an engine with a save directory, taps on overlay objects.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/ui/hit_test.h"
#include "tests/unit/test_support.h"

namespace testing_support {

// Counts the frames in which the game saw the back key (what a stage's ScreenManager reads).
class BackKeyProbe : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BackKeyProbe";
  int seen = 0;

 protected:
  void Update() override { seen += engine().BackKeyDown() ? 1 : 0; }
};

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
    lastTap = "no object at " + path;
    if (!object) return false;
    engine::Vec2 centre;
    lastTap = path + " is not shown";
    if (!engine::CentreOf(*fx.engine, object, centre)) return false;
    // Read what the finger would hit first: a delivered tap may destroy it.
    engine::HitInfo hit = engine::HitTest(*fx.engine, centre);
    lastTap = hit.hit ? "the tap would reach " + hit.hit->Path() : "nothing there";
    if (hit.hit != object) return false;
    engine::TapResult result = fx.engine->Tap(centre);
    lastTap = result.reason;
    return result.delivered;
  }
  bool Visible(const std::string& path) {
    engine::GameObject* object = fx.Find(path);
    return object && object->ActiveInHierarchy();
  }

  TempDir dir;
  EngineFixture fx;
  std::string lastTap;  // why the last TapPath reached nothing, if it did not
  const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace testing_support
