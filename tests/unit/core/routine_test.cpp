// Routines: eager start, timed waits in frame time, nesting, stopping, ownership.
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// Runs small coroutines on a component and reads back how far each got. The routines append to
// g_trace or count in g_loops, and the fixture's owner component starts them while the tests
// advance frame time. Calling a routine function only creates it: the body begins inside
// StartRoutine and runs to its first real wait. Both globals are shared by all the tests here, so
// the fixture resets them before each one.
std::vector<std::string> g_trace;

Routine Steps(double first, double second) {
  g_trace.push_back("begin");
  co_await WaitForSeconds{first};
  g_trace.push_back("after first");
  co_await WaitForSeconds{second};
  g_trace.push_back("end");
}

Routine Child() {
  g_trace.push_back("child begin");
  co_await WaitForSeconds{0.5};
  g_trace.push_back("child end");
}

Routine Parent() {
  g_trace.push_back("parent begin");
  // The child becomes part of this routine: its first step runs at once, and the parent goes on
  // when the child ends.
  co_await Child();
  g_trace.push_back("parent end");
}

Routine Immediate() {
  g_trace.push_back("immediate");
  co_return;
}

Routine ParentOfImmediate() {
  co_await Immediate();
  g_trace.push_back("parent continues in the same step");
}

Routine Throws() {
  // This wait puts the throw inside a later frame's step rather than inside the StartRoutine call.
  co_await NextFrame{};
  throw std::runtime_error("routine failed on purpose");
}

// Counts resumes of a loop that waits zero seconds each time round.
int g_loops = 0;
Routine ZeroWaitLoop() {
  for (;;) {
    // Counted before the wait, so the number equals the passes begun, including the one that runs
    // inside StartRoutine.
    ++g_loops;
    co_await WaitForSeconds{0};
  }
}

class Runner : public Component {
 public:
  static constexpr std::string_view kTypeName = "Runner";
  RoutineHandle handle;

 protected:
  // Each activation starts a new loop and overwrites the handle, so the handle refers to the
  // latest loop.
  void OnEnable() override { handle = StartRoutine(ZeroWaitLoop()); }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    fx.registry.Add<Runner>();
    g_trace.clear();
    g_loops = 0;
    Log::Clear();
    fx.Install(R"({"objects": [{"name": "Owner"}]})");
    owner = fx.Find("Owner")->AddComponent<Runner>();
    // AddComponent enables the component at once, so its loop is already running here and would
    // add one to the owner's routine count.
    fx.engine->Routines().Stop(
        owner->handle);  // the runner's own loop is for the tests that want it
    // The loop's first pass ran inside AddComponent and left the counter at 1, so it is cleared a
    // second time.
    g_loops = 0;
  }
  EngineFixture fx;
  Runner* owner = nullptr;
};

TEST_F(RoutineTest, FirstStepsRunInsideTheStartingCall) {
  owner->StartRoutine(Steps(1, 1));
  EXPECT_EQ(g_trace, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, TimedWaitEndsOnTheFirstFrameItsLengthHasPassed) {
  owner->StartRoutine(Steps(0.5, 0.25));
  // At 60 frames a second, 29 frames fall just short of 0.5 s and the trace still holds only
  // "begin".
  fx.Frames(29);
  EXPECT_EQ(g_trace.size(), 1u);
  fx.Frames(1);  // 30 frames = 0.5 s
  EXPECT_EQ(g_trace.back(), "after first");
  // The second wait is 0.25 s, or 15 frames, counted from the frame that ended the first one: 14
  // are too few and the next one ends it.
  fx.Frames(14);
  EXPECT_EQ(g_trace.back(), "after first");
  fx.Frames(1);
  EXPECT_EQ(g_trace.back(), "end");
  EXPECT_EQ(fx.engine->Routines().CountOf(owner), 0u);
}

TEST_F(RoutineTest, ZeroWaitStartedInActivationResumesNextFrameNotInTheSameOne) {
  fx.Find("Owner")->SetActive(false);
  fx.Find("Owner")->SetActive(true);  // OnEnable starts the zero-wait loop
  // The fixture left the counter at 0, so 1 is the pass made inside SetActive. Each later frame
  // adds one: 2 after one frame, 5 after three more.
  EXPECT_EQ(g_loops, 1);
  fx.Frames(1);
  EXPECT_EQ(g_loops, 2) << "a zero wait is one frame, never a spin within a frame";
  fx.Frames(3);
  EXPECT_EQ(g_loops, 5);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParent) {
  owner->StartRoutine(Parent());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"parent begin", "child begin"}));
  fx.Seconds(0.5);
  // The parent's last line appears in the same step as the child's end, with no extra frame
  // between them.
  EXPECT_EQ(g_trace,
            (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceContinuesWithoutWaiting) {
  owner->StartRoutine(ParentOfImmediate());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"immediate", "parent continues in the same step"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheNestedRoutine) {
  RoutineHandle h = owner->StartRoutine(Parent());
  owner->StopRoutine(h);
  fx.Seconds(2);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"parent begin", "child begin"}));
  EXPECT_FALSE(fx.engine->Routines().IsRunning(h));
}

TEST_F(RoutineTest, DeactivatingTheOwnerMidWaitStopsItsRoutines) {
  owner->StartRoutine(Steps(1, 1));
  fx.Seconds(0.5);
  fx.Find("Owner")->SetActive(false);
  EXPECT_EQ(fx.engine->Routines().CountOf(owner), 0u);
  fx.Find("Owner")->SetActive(true);
  // Three seconds would cover both one-second waits, so a routine that had merely been paused
  // would show up in the trace.
  fx.Seconds(3);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"begin"})) << "a stopped routine never resumes";
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefused) {
  fx.Find("Owner")->SetActive(false);
  RoutineHandle h = owner->StartRoutine(Steps(1, 1));
  EXPECT_FALSE(h);
  // The routine object was created, but a refused start never runs its body, so not even "begin"
  // is recorded.
  EXPECT_TRUE(g_trace.empty());
  EXPECT_TRUE(Log::Contains("Cannot start a routine on inactive Owner (Runner)"));
}

TEST_F(RoutineTest, ExceptionInAStepIsLoggedAndEndsOnlyThatRoutine) {
  owner->StartRoutine(Throws());
  // Started after the failing routine and still waiting when that one throws, so reaching "end"
  // shows that the failure stayed within its own routine.
  owner->StartRoutine(Steps(0.1, 0.1));
  fx.Seconds(1);
  EXPECT_TRUE(Log::Contains("Exception in routine of Owner (Runner): routine failed on purpose"));
  EXPECT_EQ(g_trace.back(), "end");
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsTheRoutine) {
  owner->StartRoutine(Parent());
  fx.engine->Destroy(fx.Find("Owner"));
  fx.Seconds(1);
  EXPECT_EQ(fx.engine->Routines().Count(), 0u);
  // The two lines are "parent begin" and "child begin", both written before the owner was
  // destroyed.
  EXPECT_EQ(g_trace.size(), 2u);
}

// A routine whose step deactivates its own object: the stop waits until the step returns.
class SelfStopper : public Component {
 public:
  static constexpr std::string_view kTypeName = "SelfStopper";
  std::vector<std::string>* trace = nullptr;
  Routine Run() {
    co_await WaitForSeconds{0.1};
    gameObject()->SetActive(false);
    // The routine is stopped by the line above but is still executing, so this step runs on to its
    // next wait, and that wait is never resumed.
    trace->push_back("still running after deactivating itself");
    co_await WaitForSeconds{0.1};
    trace->push_back("never");
  }
};

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectFinishesItsStepThenStops) {
  auto* s = fx.Find("Owner")->AddComponent<SelfStopper>();
  s->trace = &g_trace;
  s->StartRoutine(s->Run());
  fx.Seconds(1);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"still running after deactivating itself"}));
  EXPECT_EQ(fx.engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOnLaterFrames) {
  bool ready = true;
  // The flag is passed as a parameter because parameters are copied into the coroutine's frame,
  // while captures would stay in the lambda object.
  auto waiter = [](bool* flag) -> Routine {
    co_await WaitUntil{[flag] { return *flag; }};
    g_trace.push_back("condition met");
  };
  owner->StartRoutine(waiter(&ready));
  EXPECT_TRUE(g_trace.empty()) << "even a true condition waits for the next frame";
  fx.Frames(1);
  EXPECT_EQ(g_trace.size(), 1u);
}

}  // namespace
