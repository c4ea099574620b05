// Playing in a desktop window.
#include "engine/backends/sdl/window.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/backends/sdl/window_loop.h"

namespace engine::sdl {
namespace {

// A picture unchanged for a second, with no input, slows the loop to this pace; input wakes it
// at once, and any change brings back the full rate.
constexpr double kIdleFrameSeconds = 1.0 / 20.0;

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int RunWindow(engine::Engine& engine, const engine::SpriteCatalog& sprites,
              const WindowOptions& options) {
  return RunWindow([&engine, &sprites] { return WindowGame{&engine, &sprites}; }, options);
}

int RunWindow(const std::function<WindowGame()>& start, const WindowOptions& options) {
  WindowLoop loop(start, options);
  if (!loop.Open()) return 1;
  double nextFrame = Seconds();
  SDL_Event event;
  while (loop.RunPass()) {
    // Sleep until the next frame is due: a plain sleep while things move (input waits at most a
    // frame), a wait that input ends while idle.
    const bool idle = loop.Idle();
    nextFrame = std::max(nextFrame + (idle ? kIdleFrameSeconds : kFixedStep), Seconds());
    const double left = nextFrame - Seconds();
    if (left <= 0) continue;
    if (!idle) {
      SDL_Delay(static_cast<Uint32>(left * 1000));
    } else if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)))) {
      loop.Handle(event);
      nextFrame = Seconds();
    }
  }
  if (options.afterLastFrame) {
    loop.WaitForDisplay();
    options.afterLastFrame();
  }
  return 0;
}

}  // namespace engine::sdl
