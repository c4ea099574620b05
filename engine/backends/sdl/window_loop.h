// One pass of the game's window at a time: input, game time, paint. The desktop loop paces the
// passes itself; a browser calls one pass from each of its animation frames.
#pragma once

#include <functional>
#include <memory>

#include <SDL.h>

#include "engine/backends/sdl/window.h"

namespace engine::sdl {

class WindowLoop {
 public:
  // `start` makes the game when the loop opens (see RunWindow); what it makes and the options
  // must outlive the loop.
  WindowLoop(std::function<WindowGame()> start, const WindowOptions& options);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Makes the game, steps its first frame, opens the window and its renderer. False (logged)
  // when no window could be opened or nothing was made; true also when the game asked to quit
  // during its first step (Done()).
  bool Open();
  // Handles the events that arrived, steps the engine by the real time since the last pass
  // (at most 0.1 s), and paints when the picture changed. False once the loop should end.
  bool RunPass();
  // A picture unchanged for a second, with no input.
  bool Idle() const;
  // An event that arrived while the caller waited for input between passes.
  void Handle(const SDL_Event& event);
  bool Done() const;
  // Returns once the display has carried out what was sent to it, the last presented frame
  // included, so that ending the process right after loses nothing.
  void WaitForDisplay();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine::sdl
