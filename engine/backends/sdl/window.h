// Playing in a desktop window: the frame loop, input and presentation on SDL2.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/engine.h"
#include "engine/data/sprite_catalog.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 450, height = 800;     // initial window size, portrait
  std::filesystem::path fontPath;    // empty = the default Noto CJK font path
  bool backKeyIsEscape = true;       // Android profile: Escape is the back key
  bool exitAfterFirstFrame = false;  // for the first-frame benchmark: present once, then return
  bool redrawEveryFrame = false;     // for measuring: paint even frames that show nothing new
  std::function<void()> afterFirstFrame;  // runs once the first frame is on screen (slow set-up)
  // Runs once the loop is over, with the window still open. It may end the process: the
  // window, its renderer and textures are then left to the system, as at any exit.
  std::function<void()> afterLastFrame;
};

// Runs the game in a resizable window until it is closed or engine.QuitRequested(). Each frame
// handles the window's events (a tap is a click or touch released where it was pressed; the
// back key becomes engine.PressBack()), calls engine.Step with the real elapsed time (at most
// 0.1 s), and paints when the picture changed. Frames are paced at 60 a second by sleeping
// between them (vsync may pace them too); after a second without a change or input the pace drops
// to 20 a second, waiting for input that wakes it at once, so an idle game uses almost no CPU.
// Returns 0, or 1 (logged) when no window could be opened. The catalog must outlive the call.
int RunWindow(engine::Engine& engine, const engine::SpriteCatalog& sprites,
              const WindowOptions& options);

// What a window plays, as its maker hands it over; a null engine when it could not be made.
struct WindowGame {
  engine::Engine* engine = nullptr;
  const engine::SpriteCatalog* sprites = nullptr;
};

// As above, for a game that is not made yet: `start` makes it on a thread of its own while SDL
// opens the window and its renderer (most of the time before a first frame), and that thread
// also runs the first step and rasterises what the first frame shows. Everything is used on the
// calling thread only after that thread is done. Returns 1 (logged) when `start` made nothing.
int RunWindow(const std::function<WindowGame()>& start, const WindowOptions& options);

}  // namespace engine::sdl
