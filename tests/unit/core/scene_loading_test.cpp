// Scene loading from content files: by index and by name, deferred, asynchronous, refused whole.
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_layers.h"
#include "tests/unit/core/recorder.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Loads scenes from the fixture content folder through the engine, and also covers the log, the
// random numbers and engine systems. The profile built here points the engine at that folder,
// whose build list names First, Second and Broken. A load called directly replaces the scene
// before it returns, one asked for inside a tap waits for the tap to end, and an asynchronous one
// completes over several frames. The last tests build bare engines or use the log alone, without
// this fixture.
DeviceProfile FixtureProfile() {
  DeviceProfile p;
  p.contentDir = ESCAPE_TEST_FIXTURES "/content";
  return p;
}

class Loader : public Component {
 public:
  static constexpr std::string_view kTypeName = "Loader";
  std::shared_ptr<SceneLoadOperation> op;
  // Owned by the test, so the recorded values can still be read after the loader is destroyed with
  // its scene.
  std::vector<float>* progress = nullptr;
  Routine LoadSecond() {
    op = engine().LoadSceneAsync(1);
    while (!op->IsDone()) {
      // Progress is recorded before each wait, so the first value is taken in the same step that
      // asked for the load.
      progress->push_back(op->Progress());
      co_await NextFrame{};
    }
  }
};

class SceneLoadingTest : public ::testing::Test {
 protected:
  SceneLoadingTest() : fx(FixtureProfile()) {
    fx.registry.Add<Recorder>();
    fx.registry.Add<Loader>();
    fx.Start(FixtureProfile());  // the engine reads the build list at construction
    Journal().clear();
    Log::Clear();
  }
  EngineFixture fx;
};

TEST_F(SceneLoadingTest, LoadsByBuildIndexAndByName) {
  EXPECT_EQ(fx.engine->BuildList(), (std::vector<std::string>{"First", "Second", "Broken"}));
  ASSERT_TRUE(fx.engine->LoadScene(0));
  EXPECT_NE(fx.Find("FirstRoot"), nullptr);
  EXPECT_EQ(fx.engine->ActiveSceneIndex(), 0);
  ASSERT_TRUE(fx.engine->LoadScene("Second"));
  EXPECT_EQ(fx.Find("FirstRoot"), nullptr);
  EXPECT_NE(fx.Find("SecondRoot"), nullptr);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Second");
  // An unknown name and an index past the three listed scenes are both answered with false, not
  // with an exception.
  EXPECT_FALSE(fx.engine->LoadScene("Nowhere"));
  EXPECT_FALSE(fx.engine->LoadScene(7));
}

TEST_F(SceneLoadingTest, SceneWithErrorsIsRefusedWholeAndTheCurrentOneStays) {
  ASSERT_TRUE(fx.engine->LoadScene(0));
  EXPECT_FALSE(fx.engine->LoadScene("Broken"));
  EXPECT_NE(fx.Find("FirstRoot"), nullptr);
  EXPECT_EQ(fx.Find("BrokenRoot"), nullptr);
  EXPECT_EQ(fx.engine->LastLoadErrors().size(), 2u);
  // The scene file misspells the field name, and the message repeats the spelling it found, with
  // file, object path and component.
  EXPECT_TRUE(Log::Contains("scenes/Broken.json: BrokenRoot/Recorder.lable: unknown field"));
  // The refusal comes before any creation hook, so the recorder in the broken scene leaves no line
  // in the journal.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "typo.Awake"), 0)
      << "no hook of a refused scene runs";
}

TEST_F(SceneLoadingTest, LoadAskedForDuringATapHappensWhenTheTapReturns) {
  ASSERT_TRUE(fx.engine->LoadScene(0));
  GameObject* root = fx.Find("FirstRoot");
  root->AddComponent<Image>();
  Button* button = root->AddComponent<Button>();
  // Stands in for a game handler: it asks for a load and then looks at once whether the old scene
  // can still be found.
  struct Switcher {
    Engine* engine;
    std::vector<std::string>* seen;
    void Go() {
      engine->LoadScene(1);
      seen->push_back(engine->FindByPath("FirstRoot") ? "old scene still there" : "gone");
    }
  };
  std::vector<std::string> seen;
  Switcher s{fx.engine.get(), &seen};
  button->clicked.Add(Callback<>::Of<&Switcher::Go>(&s));
  EXPECT_TRUE(fx.engine->Tap({360, 640}).delivered);
  EXPECT_EQ(seen, (std::vector<std::string>{"old scene still there"}));
  // Read straight after Tap with no frame run, so the waiting load was carried out before Tap
  // returned.
  EXPECT_NE(fx.Find("SecondRoot"), nullptr);
}

TEST_F(SceneLoadingTest, AsyncLoadReportsProgressToAWaitingRoutine) {
  ASSERT_TRUE(fx.engine->LoadScene(0));
  auto* loader = fx.Find("FirstRoot")->AddComponent<Loader>();
  std::vector<float> progress;
  loader->progress = &progress;
  // The raw pointer dangles once the scene is replaced, so the test asks this link whether the
  // loader is still alive.
  Link<Loader> link(loader);
  loader->StartRoutine(loader->LoadSecond());
  fx.Frames(4);
  EXPECT_NE(fx.Find("SecondRoot"), nullptr);
  EXPECT_FALSE(link) << "the loader went with its scene";
  ASSERT_GE(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress.front(), 0.0f);
  // The loader goes away with the old scene, so the last value it recorded is 0.5 and not 1.
  EXPECT_FLOAT_EQ(progress.back(), 0.5f);
}

TEST_F(SceneLoadingTest, ExceptionInATapHandlerIsLoggedAndTheGameGoesOn) {
  ASSERT_TRUE(fx.engine->LoadScene(0));
  GameObject* root = fx.Find("FirstRoot");
  root->AddComponent<Image>();
  Button* button = root->AddComponent<Button>();
  struct Thrower {
    void Go() { throw std::runtime_error("handler failed on purpose"); }
  } thrower;
  button->clicked.Add(Callback<>::Of<&Thrower::Go>(&thrower));
  // A handler that throws still counts as a delivered tap: the exception ends up in the log and
  // does not reach the caller.
  EXPECT_TRUE(fx.engine->Tap({360, 640}).delivered);
  EXPECT_TRUE(Log::Contains("handler failed on purpose"));
  fx.Frames(1);
}

TEST(LogTest, LinesFromOtherThreadsAreAllKept) {
  Log::Clear();
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value, since the loop changes t while the writers are
    // running.
    writers.emplace_back([t] {
      for (int i = 0; i < 500; ++i) Log::Debug("thread " + std::to_string(t) + " line");
    });
  }
  for (auto& w : writers) w.join();
  // Four threads writing 500 lines each make 2000, so a single line lost in a race fails the test.
  EXPECT_EQ(Log::Count(" line"), 2000u);
  size_t cursor = 0;
  EXPECT_EQ(Log::TakeNew(cursor).size(), 2000u);
  // TakeNew moved the cursor past everything it returned, so a second call without new lines gives
  // nothing.
  EXPECT_TRUE(Log::TakeNew(cursor).empty());
}

TEST(RandomTest, SeededRangeIsRepeatableAndWithinBounds) {
  ComponentRegistry registry;
  Engine a(registry, DeviceProfile{}, 42), b(registry, DeviceProfile{}, 42);
  for (int i = 0; i < 200; ++i) {
    int x = a.RandomRange(3, 9);
    EXPECT_EQ(x, b.RandomRange(3, 9));
    EXPECT_GE(x, 3);
    // The upper bound is exclusive: 3 to 9 gives 3 up to 8. An empty range such as 5 to 5 gives
    // its lower bound.
    EXPECT_LT(x, 9);
  }
  EXPECT_EQ(a.RandomRange(5, 5), 5);
}

}  // namespace

namespace {
// Counts its ticks in an integer the test owns, so the test can still tell two systems apart after
// handing both to the engine.
class CountingSystem : public engine::EngineSystem {
 public:
  explicit CountingSystem(int* ticks) : ticks_(ticks) {}
  void Tick(double) override { ++*ticks_; }

 private:
  int* ticks_;
};
}  // namespace

TEST(EngineSystemTest, AddingASystemOfTheSameTypeReplacesTheFirst) {
  engine::ComponentRegistry registry;
  engine::Engine e(registry, engine::DeviceProfile{}, 1);
  engine::ConnectSceneLayers(e);
  int first = 0, second = 0;
  e.AddSystem(std::make_unique<CountingSystem>(&first));
  e.AddSystem(std::make_unique<CountingSystem>(&second));
  e.Step(engine::kFixedStep);
  // Both systems have the same type, so adding the second removed the first before any step: one
  // step gives 0 and 1.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}
