// Programmer errors: in debug and sanitizer builds they stop with a message naming the fix; in a
// release build the engine takes its safe path instead.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/data/registry.h"

namespace {

// Exercises the engine before its parts are connected: a tap or a scene load without
// ConnectSceneLayers, and a component asked for its engine while it belongs to no scene. The
// preprocessor condition compiles one of two test sets, so a single build never runs both. Each
// set makes the same three mistakes, and a change to one of these checks has to be reflected in
// both branches.
class Probe : public engine::Component {};

#if !defined(NDEBUG) || defined(ESCAPE_CHECKS)

TEST(ChecksDeathTest, ATapOnAnEngineWithoutItsSceneLayersNamesTheCallThatConnectsThem) {
  engine::ComponentRegistry registry;
  engine::Engine e(registry, engine::DeviceProfile{}, 1);
  EXPECT_DEATH(e.Tap({10, 10}), "ConnectSceneLayers");
}

TEST(ChecksDeathTest, ASceneLoadWithoutASceneSourceNamesTheCallThatConnectsIt) {
  engine::ComponentRegistry registry;
  engine::Engine e(registry, engine::DeviceProfile{}, 1);
  // With a list of one name, index 0 is valid, so the stop comes from the missing scene source.
  e.SetBuildList({"Somewhere"});
  EXPECT_DEATH(e.LoadScene(0), "ConnectSceneLayers");
}

TEST(ChecksDeathTest, AComponentAskedForItsEngineBeforeItsSceneIsBuiltSaysSo) {
  Probe probe;
  EXPECT_DEATH(probe.engine(), "before the component's scene is built");
}

#else

TEST(Checks, AnEngineWithoutItsSceneLayersDeliversNoTapAndLoadsNoScene) {
  engine::ComponentRegistry registry;
  engine::Engine e(registry, engine::DeviceProfile{}, 1);
  engine::TapResult tap = e.Tap({10, 10});
  EXPECT_FALSE(tap.delivered);
  EXPECT_EQ(tap.reason, "no tap router");
  e.SetBuildList({"Somewhere"});
  EXPECT_FALSE(e.LoadScene(0));
  EXPECT_FALSE(e.LastLoadErrors().empty());
}

TEST(Checks, AComponentAskedForItsEngineBeforeItsSceneIsBuiltThrows) {
  Probe probe;
  EXPECT_THROW(probe.engine(), std::logic_error);
}

#endif

}  // namespace
