// One run of the game: the registry, the engine with its systems, the first scene.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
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
};

}  // namespace escape
