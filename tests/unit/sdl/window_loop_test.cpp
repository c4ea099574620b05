// The window's frame loop, on SDL's dummy video driver (no display needed).
#include <cstdlib>
#include <string>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/window.h"
#include "tests/unit/sdl/render_support.h"
#include "tests/unit/test_support.h"

using testing_support::EngineFixture;

namespace {

// Records the frame times the loop hands the engine and quits after a few frames.
class QuitAfterFrames : public engine::EngineSystem {
 public:
  // The engine is held by reference and must outlive the system. With frames = 3 the countdown
  // goes 2, 1, 0 and the third tick asks to quit; zero or less quits on the first tick.
  QuitAfterFrames(engine::Engine& engine, int frames) : engine_(engine), left_(frames) {}
  void Tick(double dt) override {
    // Keeps the largest step seen, so one long frame among short ones is enough to fail the clamp
    // check.
    longest = std::max(longest, dt);
    if (--left_ <= 0) engine_.Quit();
  }
  double longest = 0;

 private:
  engine::Engine& engine_;
  int left_;
};

class WindowLoopTest : public ::testing::Test {
 protected:
  // SDL reads the driver's name from the environment when its video starts, so it has to be set
  // before a test calls `RunWindow`. The scene is checked with EXPECT because the ASSERT macros
  // return from the function, which a constructor does not allow.
  WindowLoopTest() : sprites(sdl_testing::FixtureSprites()) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_TRUE(fx.Install(sdl_testing::ReadText(sdl_testing::FixtureDir() / "scene.json")));
  }
  ~WindowLoopTest() override { unsetenv("SDL_VIDEODRIVER"); }

  EngineFixture fx;
  engine::SpriteCatalog sprites;
};

TEST_F(WindowLoopTest, StepsTheGameUntilItQuitsThenReturnsZero) {
  // The engine takes ownership of the system; the returned reference stays usable after the loop
  // because the fixture still holds the engine.
  auto& quit = fx.engine->AddSystem(std::make_unique<QuitAfterFrames>(*fx.engine, 3));
  EXPECT_EQ(engine::sdl::RunWindow(*fx.engine, sprites, {}), 0);
  // The tick that asks to quit belongs to the third frame, and that frame is still counted.
  EXPECT_EQ(fx.engine->FrameCount(), 3u);
  EXPECT_LE(quit.longest, 0.1) << "frame time is clamped";
}

TEST_F(WindowLoopTest, FirstFrameOptionReturnsAfterOnePaintedFrame) {
  // No system quits here, so only the option can end the loop. The odd size must not lead to a
  // "cannot" message in the log.
  engine::sdl::WindowOptions options;
  options.exitAfterFirstFrame = true;
  options.width = 333;
  options.height = 777;
  EXPECT_EQ(engine::sdl::RunWindow(*fx.engine, sprites, options), 0);
  EXPECT_EQ(fx.engine->FrameCount(), 1u);
  EXPECT_FALSE(engine::Log::Contains("cannot"));
}

TEST_F(WindowLoopTest, AGameMadeWhileTheWindowOpensIsMadeOffTheCallingThreadAndPlayedOnIt) {
  engine::sdl::WindowOptions options;
  options.exitAfterFirstFrame = true;
  std::thread::id madeOn;
  int made = 0;
  const int status = engine::sdl::RunWindow(
      [&] {
        madeOn = std::this_thread::get_id();
        ++made;
        return engine::sdl::WindowGame{fx.engine.get(), &sprites};
      },
      options);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(made, 1);
  EXPECT_NE(madeOn, std::this_thread::get_id());
  EXPECT_EQ(fx.engine->FrameCount(), 1u) << "the first step, then the painted frame";
}

TEST_F(WindowLoopTest, AGameThatCouldNotBeMadeEndsTheRunWithOne) {
  // A default `WindowGame` reports that no game was made. `RunWindow` then returns 1 instead of 0,
  // and the fixture's engine, never handed over, has stepped no frame.
  EXPECT_EQ(engine::sdl::RunWindow([] { return engine::sdl::WindowGame{}; }, {}), 1);
  EXPECT_TRUE(engine::Log::Contains("could not be started"));
  EXPECT_EQ(fx.engine->FrameCount(), 0u);
}

// The hook that may end the process runs once, after the last frame, while the window is still
// open (SDL's video still up): what it skips is the teardown, never a frame.
struct LastFrameCase {
  const char* name;
  bool exitAfterFirstFrame;
  int quitAfterFrames;  // 0: none
  uint64_t frames;
};

class AfterLastFrame : public WindowLoopTest,
                       public ::testing::WithParamInterface<LastFrameCase> {};

TEST_P(AfterLastFrame, RunsOnceAfterTheLastFrameWithTheWindowStillOpen) {
  const LastFrameCase& c = GetParam();
  // The quitting system is left out when the count is 0, since it would quit on its first tick and
  // hide whether the option ended the loop.
  if (c.quitAfterFrames > 0)
    fx.engine->AddSystem(std::make_unique<QuitAfterFrames>(*fx.engine, c.quitAfterFrames));
  engine::sdl::WindowOptions options;
  options.exitAfterFirstFrame = c.exitAfterFirstFrame;
  int calls = 0;
  uint64_t framesThen = 0;
  bool videoUp = false;
  // The frame count and SDL's state are copied inside the hook because they say something only at
  // that moment: by the time `RunWindow` returns, video is down again.
  options.afterLastFrame = [&] {
    ++calls;
    framesThen = fx.engine->FrameCount();
    videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  };
  EXPECT_EQ(engine::sdl::RunWindow(*fx.engine, sprites, options), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(framesThen, c.frames);
  EXPECT_EQ(fx.engine->FrameCount(), c.frames) << "no frame after it";
  EXPECT_TRUE(videoUp);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "and the full teardown when it returns";
}

// One row for each way the loop ends: the option after 1 frame, and the game quitting in its 3rd.
// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Ends, AfterLastFrame,
                         ::testing::Values(LastFrameCase{"FirstFrameOption", true, 0, 1},
                                           LastFrameCase{"GameQuits", false, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLoopTest, AWindowThatNeverRanDoesNotCallTheLastFrameHook) {
  engine::sdl::WindowOptions options;
  int calls = 0;
  options.afterLastFrame = [&] { ++calls; };
  // The same empty game as above, now with a hook set: with status 1 there was no last frame for
  // it to follow.
  EXPECT_EQ(engine::sdl::RunWindow([] { return engine::sdl::WindowGame{}; }, options), 1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
