// Lifecycle hooks, activation, destruction and links.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/unit/core/recorder.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EarlyRecorder;
using testing_support::EngineFixture;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Checks the order of component hooks as scenes are installed, activated, destroyed and replaced.
// The fixture registers two recorder types, each test installs scene text, and every hook appends
// "label.Hook" to one shared journal. Tests compare that journal exactly, or clear it first to
// look at a single step. Creation and enabling happen inside the call that causes them, while
// Start waits for the next frame, so a test that expects Start has to run a frame first.
class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() {
    fx.registry.Add<Recorder>();
    fx.registry.Add<EarlyRecorder>();
    // The journal is a static that outlives each fixture, so lines from an earlier test in the
    // same process would otherwise spoil the exact comparisons.
    Journal().clear();
    Log::Clear();
  }
  EngineFixture fx;
};

// The manager stands last in the file but has execution order -100, so its hooks come before those
// of "a". Hidden starts inactive: it gets Awake, but neither OnEnable nor Start.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder", "label": "a"}], "children": [
    {"name": "Hidden", "active": false, "components": [{"type": "Recorder", "label": "hidden"}]}]},
  {"name": "M", "components": [{"type": "EarlyRecorder", "label": "manager"}]}
]})";

TEST_F(LifecycleTest, LoadRunsCreationForAllThenActivationThenStartBeforeFirstFrame) {
  ASSERT_TRUE(fx.Install(kScene));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"manager.Awake", "a.Awake", "hidden.Awake",
                                                 "manager.OnEnable", "a.OnEnable"}));
  Journal().clear();
  fx.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"manager.Start", "a.Start"}));
  fx.Frames(1);
  // The journal was cleared before the previous frame and held two Start lines, so a size still at
  // 2 means this frame added nothing.
  EXPECT_EQ(Journal().size(), 2u) << "Start runs once";
}

TEST_F(LifecycleTest, ActivatingASubtreeEnablesItsComponentsAndStartsThemNextFrame) {
  ASSERT_TRUE(fx.Install(kScene));
  fx.Frames(1);
  Journal().clear();
  GameObject* hidden = fx.Find("A/Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->ActiveInHierarchy());
  hidden->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"hidden.OnEnable"}));
  fx.Frames(1);
  EXPECT_EQ(Journal().back(), "hidden.Start");
  fx.Find("A")->SetActive(false);
  EXPECT_FALSE(hidden->ActiveInHierarchy());
  EXPECT_TRUE(hidden->ActiveSelf());
  // Hidden keeps its own active flag, yet switching off its parent disables its component too,
  // after the parent's.
  EXPECT_EQ(Journal().back(), "hidden.OnDisable");
}

TEST_F(LifecycleTest, ActiveInHierarchyNeedsEveryParentActive) {
  ASSERT_TRUE(fx.Install(kScene));
  GameObject* a = fx.Find("A");
  GameObject* hidden = fx.Find("A/Hidden");
  a->SetActive(false);
  // The flag is set under an inactive parent, so no OnEnable can follow yet. It arrives when the
  // parent is switched on below, parent first and then child.
  hidden->SetActive(true);
  EXPECT_TRUE(hidden->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveInHierarchy());
  Journal().clear();
  a->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnEnable", "hidden.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAndLinksReadUnset) {
  ASSERT_TRUE(fx.Install(kScene));
  Link<GameObject> link(fx.Find("A"));
  Link<Recorder> comp(fx.Find("A")->GetComponent<Recorder>());
  Journal().clear();
  fx.engine->Destroy(fx.Find("A"));
  // Hidden was never enabled, so it gets OnDestroy without OnDisable. The child's OnDestroy comes
  // before the parent's.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"a.OnDisable", "hidden.OnDestroy", "a.OnDestroy"}));
  EXPECT_FALSE(link);
  EXPECT_FALSE(comp);
  EXPECT_EQ(link.Get(), nullptr);
  // Get() on a dead link gives null, but reaching through the arrow throws instead of
  // dereferencing null.
  EXPECT_THROW((void)comp->pokes, UnsetLinkError);
  EXPECT_EQ(fx.Find("A"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInCreationHookIsLoggedAndTheSceneGoesOn) {
  // Bad comes first in the file, so Good reaching its Start shows that the exception did not cut
  // the creation pass short.
  ASSERT_TRUE(fx.Install(R"({"objects": [
    {"name": "Bad", "components": [{"type": "Recorder", "label": "bad", "throwInAwake": true}]},
    {"name": "Good", "components": [{"type": "Recorder", "label": "good"}]}]})"));
  EXPECT_TRUE(Log::Contains("Exception in Awake of Bad (Recorder): awake failed on purpose"));
  fx.Frames(1);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "good.Start"), Journal().end());
}

TEST_F(LifecycleTest, FindsByTagActiveOrNot) {
  ASSERT_TRUE(fx.Install(R"({"objects": [
    {"name": "Root", "children": [{"name": "T", "tag": "Original", "active": false}]}]})"));
  ASSERT_NE(fx.engine->FindWithTag("Original"), nullptr);
  EXPECT_EQ(fx.engine->FindWithTag("Original")->Path(), "Root/T");
  EXPECT_EQ(fx.engine->FindWithTag("Nothing"), nullptr);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneInstallsOthersGo) {
  ASSERT_TRUE(fx.Install(kScene));
  GameObject* kept = fx.Find("M");
  fx.engine->KeepAcrossLoads(kept);
  Link<GameObject> keptLink(kept);
  Link<GameObject> goneLink(fx.Find("A"));
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "B"}]})", "Other"));
  EXPECT_TRUE(keptLink);
  EXPECT_FALSE(goneLink);
  EXPECT_NE(fx.Find("B"), nullptr);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Other");
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsAwokenAndEnabledAtOnce) {
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "A"}]})"));
  Journal().clear();
  auto* r = fx.Find("A")->AddComponent<Recorder>();
  // The label is empty, so the lines begin with the dot. Start is absent because no frame has run.
  EXPECT_EQ(Journal(), (std::vector<std::string>{".Awake", ".OnEnable"}));
  EXPECT_EQ(r->DebugName(), "A (Recorder)");
}

}  // namespace
