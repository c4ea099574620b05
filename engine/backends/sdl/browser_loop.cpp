// Playing in a browser page.
#ifdef __EMSCRIPTEN__
#include "engine/backends/sdl/browser_loop.h"

#include <memory>

#include <emscripten.h>

#include "engine/backends/sdl/window_loop.h"
#include "engine/io/key_value_store.h"

namespace engine::sdl {
namespace {

struct BrowserGame {
  BrowserGame(engine::Engine& e, const engine::SpriteCatalog& sprites, const WindowOptions& o,
              std::function<void()> written)
      : engine(e),
        loop(
            [&e, &sprites] {
              return WindowGame{&e, &sprites};
            },
            o),
        savesWritten(std::move(written)) {}

  uint64_t Writes() const {
    const auto* store = engine.System<engine::KeyValueStore>();
    return store ? store->Writes() : 0;
  }

  engine::Engine& engine;
  WindowLoop loop;
  std::function<void()> savesWritten;
  uint64_t writesSeen = 0;
};

void Pass(void* arg) {
  auto* game = static_cast<BrowserGame*>(arg);
  if (!game->loop.RunPass()) {
    // The game quit (the back key on its first screen): a page cannot close itself, so it
    // says so and offers to start again.
    emscripten_cancel_main_loop();
    EM_ASM({
      if (Module.escapeEnded) Module.escapeEnded();
    });
    return;
  }
  // A tap commits its saves within its pass: one write-back covers all of them.
  const uint64_t writes = game->Writes();
  if (writes != game->writesSeen) {
    game->writesSeen = writes;
    if (game->savesWritten) game->savesWritten();
  }
}

}  // namespace

bool RunWindowInBrowser(engine::Engine& engine, const engine::SpriteCatalog& sprites,
                        const WindowOptions& options, std::function<void()> savesWritten) {
  // The page owns the game from here on: it lives until the page is closed.
  auto game = std::make_unique<BrowserGame>(engine, sprites, options, std::move(savesWritten));
  if (!game->loop.Open()) return false;
  game->writesSeen = game->Writes();
  // 0 frames a second: the browser's own animation frames pace the loop.
  emscripten_set_main_loop_arg(Pass, game.release(), 0, false);
  return true;
}

}  // namespace engine::sdl
#endif
