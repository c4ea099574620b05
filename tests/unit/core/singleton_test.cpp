// Singleton components: one live instance, duplicates remove themselves, kept across loads.
#include "engine/core/singleton.h"

#include <gtest/gtest.h>

#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// Checks how singleton components are found, created, kept and dropped as scenes come and go.
// Fader uses the default behaviour and survives a scene change, while StageOnly opts out and goes
// with its scene. EarlyReader has a lower execution order than StageOnly, so it asks for the
// instance before that component's Awake. Instance may create an object when there is none, so
// tests that check for absence ask Exists instead.
class Fader : public SingletonComponent<Fader> {
 public:
  static constexpr std::string_view kTypeName = "Fader";
  int generation = 0;
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("generation", &Self::generation);
  }
};

class StageOnly : public SingletonComponent<StageOnly> {
 public:
  static constexpr std::string_view kTypeName = "StageOnly";
  static constexpr int kExecutionOrder = -100;

 protected:
  void Awake() override {
    // Set before the base Awake runs, so that the base already sees the choice when it decides
    // whether to keep the object.
    dontDestroyObject = false;
    SingletonComponent<StageOnly>::Awake();
  }
};

// Reads the stage singleton during its own creation, before the singleton's creation ran.
class EarlyReader : public Component {
 public:
  static constexpr std::string_view kTypeName = "EarlyReader";
  static constexpr int kExecutionOrder = -200;
  StageOnly* seen = nullptr;

 protected:
  // At order -200 this runs before StageOnly's Awake at -100, so Instance has to find a component
  // that has not registered itself yet.
  void Awake() override { seen = StageOnly::Instance(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    fx.registry.Add<Fader>();
    fx.registry.Add<StageOnly>();
    fx.registry.Add<EarlyReader>();
  }
  EngineFixture fx;
};

TEST_F(SingletonTest, DuplicateInANewlyLoadedSceneRemovesItselfAndTheKeptOneStays) {
  // The %d is filled with 1 and then 2, so the generation tells which scene's copy survived.
  const char* scene =
      R"({"objects": [{"name": "Fader", "components": [{"type": "Fader", "generation": %d}]}]})";
  char text[200];
  std::snprintf(text, sizeof text, scene, 1);
  ASSERT_TRUE(fx.Install(text));
  Fader* first = Fader::Instance();
  std::snprintf(text, sizeof text, scene, 2);
  ASSERT_TRUE(fx.Install(text, "Second"));
  EXPECT_EQ(Fader::Instance(), first);
  // The second scene carries generation 2, so reading 1 shows that the older instance won and took
  // nothing from the newcomer.
  EXPECT_EQ(Fader::Instance()->generation, 1);
  EXPECT_EQ(fx.engine->FindComponents<Fader>(true).size(), 1u) << "the duplicate's object is gone";
}

TEST_F(SingletonTest, StageSingletonGoesWithItsScene) {
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "M", "components": [{"type": "StageOnly"}]}]})"));
  EXPECT_TRUE(StageOnly::Exists());
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "Other"}]})", "Other"));
  EXPECT_FALSE(StageOnly::Exists());
}

TEST_F(SingletonTest, ComponentFoundBeforeItsOwnCreationIsNotDestroyedByIt) {
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "R", "components": [{"type": "EarlyReader"}]},
                                         {"name": "M", "components": [{"type": "StageOnly"}]}]})"));
  auto* reader = fx.Find("R")->GetComponent<EarlyReader>();
  ASSERT_NE(reader->seen, nullptr);
  // Instance returned the scene's own component, not a bare new one, and that component's later
  // Awake did not take itself for a duplicate.
  EXPECT_EQ(reader->seen, fx.Find("M")->GetComponent<StageOnly>());
  EXPECT_EQ(StageOnly::Instance(), reader->seen);
}

TEST_F(SingletonTest, InstanceCreatesABareOneWhenNoneExistsAndExistsNeverCreates) {
  ASSERT_TRUE(fx.Install(R"({"objects": []})"));
  EXPECT_FALSE(Fader::Exists());
  // Looked up by path as well, to show that the Exists call above did not create the object. The
  // Instance call below does, and names it after the type.
  EXPECT_EQ(fx.engine->FindByPath("Fader"), nullptr);
  Fader* made = Fader::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->Name(), "Fader");
  EXPECT_TRUE(Fader::Exists());
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsUnset) {
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "F", "components": [{"type": "Fader"}]}]})"));
  fx.engine->Destroy(fx.Find("F"));
  EXPECT_FALSE(Fader::Exists());
}

}  // namespace
