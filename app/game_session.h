// One run of the game: the registry, the engine with its systems, the first scene.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/backends/sdl/window.h"
#include "engine/core/engine.h"
#include "engine/data/registry.h"
#include "engine/data/sprite_catalog.h"

namespace engine {
class Driver;
namespace sdl {
class OffscreenRenderer;
}
}  // namespace engine

namespace escape {

class GameSession {
 public:
  explicit GameSession(const AppOptions& options);
  ~GameSession();

  engine::Engine& Engine() { return *engine_; }
  // Screenshots, the game's commands and state keys.
  void InstallAutomation(engine::Driver& driver);
  // Plays in a desktop window; the session is made while the window opens.
  static int PlayInWindow(const AppOptions& options);
#ifdef __EMSCRIPTEN__
  // The browser build: opens the page's canvas and returns; the page's frames run the game.
  // `savesWritten` runs after each frame in which the save store wrote, `firstFrameShown` once
  // the first frame is on the canvas.
  bool RunInBrowser(std::function<void()> savesWritten, std::function<void()> firstFrameShown);
#endif

  static void Register(engine::ComponentRegistry& registry);
  static std::vector<std::string> ValidateContent(const std::filesystem::path& contentDir,
                                                  const std::filesystem::path& fontPath = {});
  static std::string LibraryVersions();

 private:
  void AddSystems();

  AppOptions options_;
  engine::ComponentRegistry registry_;
  engine::SpriteCatalog sprites_;
  std::unique_ptr<engine::Engine> engine_;
  // Screenshots share one painter, so what one rasterised the next reuses.
  std::unique_ptr<engine::sdl::OffscreenRenderer> screenshots_;
  std::unique_ptr<engine::sdl::WindowOptions> browserWindow_;
};

}  // namespace escape
