// Playing in a browser page: the window loop driven by the page's animation frames.
#pragma once

#include <functional>

#include "engine/backends/sdl/window.h"

namespace engine::sdl {

// Opens the canvas as the game's window and returns at once; the browser then runs one pass of
// the loop (input, game time, paint) on each of its animation frames, for as long as the page
// lives. After a pass in which the save store wrote, `savesWritten` runs, so that the page can
// write its storage back. False (logged) when no window could be opened. The engine, catalog and
// options must live as long as the page. When the game quits, the loop stops and the page's
// Module.escapeEnded runs. Only in the browser build.
bool RunWindowInBrowser(engine::Engine& engine, const engine::SpriteCatalog& sprites,
                        const WindowOptions& options, std::function<void()> savesWritten);

}  // namespace engine::sdl
