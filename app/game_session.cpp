// One run of the game.
#include "app/game_session.h"

#include <cstdlib>
#include <iostream>

#include "app/content_rules/player_rules.h"
#include "app/window_exit.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_recipe.h"
#include "engine/automation/driver.h"
#include "engine/backends/sdl/browser_loop.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_frontend.h"
#include "engine/backends/sdl/sdl_info.h"
#include "engine/backends/sdl/sprite_checks.h"
#include "engine/core/log.h"
#include "engine/data/content_validator.h"
#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "engine/io/memory_file_system.h"
#include "engine/services/sandbox_services.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/scene_layers.h"
#include "game/automation/game_automation.h"
#include "game/register_game.h"

namespace escape {

// Builds one run of the game and offers the ways to play it. The constructor fills the registry,
// scans the sprites, creates the engine on that registry and adds the systems before it loads
// scene 0, so the scene finds them in place. PlayInWindow makes its own session while the window
// opens, whereas RunInBrowser runs an existing one. Both start with the recording audio backend
// and swap it for the mixer after the first frame. ValidateContent needs no session, only a
// registry of its own.
GameSession::GameSession(const AppOptions& options) : options_(options) {
  Register(registry_);
  std::vector<std::string> spriteErrors;
  // Scan errors are only logged: the session goes on with the catalog it was given.
  sprites_ = engine::SpriteCatalog::Scan(options_.profile.contentDir / "art", &spriteErrors);
  for (const std::string& e : spriteErrors) engine::Log::Error(e);
  engine_ = std::make_unique<engine::Engine>(registry_, options_.profile, options_.seed);
  engine::ConnectSceneLayers(*engine_);
  AddSystems();
  // With an empty build list the session is still constructed, but no scene is loaded; the caller
  // learns of it from the log alone.
  if (engine_->BuildList().empty()) {
    engine::Log::Error(
        "No scenes: " + (options_.profile.contentDir / "scenes" / "build.json").string() +
        " is missing or empty");
  } else {
    engine_->LoadScene(0);
  }
}

// Defined here because the header only forward-declares OffscreenRenderer, and a unique_ptr needs
// the full type to delete what it owns.
GameSession::~GameSession() = default;

void GameSession::AddSystems() {
  // The in-memory store keeps the same saveDir as its path, so only the file system beneath it
  // differs.
  auto store = options_.saveInMemory
                   ? std::make_unique<engine::KeyValueStore>(
                         options_.profile.saveDir, std::make_unique<engine::MemoryFileSystem>())
                   : std::make_unique<engine::KeyValueStore>(options_.profile.saveDir);
  // Has to come before the move below, which leaves `store` null.
  if (options_.saveEachChange) store->SetCommitMode(engine::KeyValueStore::CommitMode::kEachSave);
  engine_->AddSystem(std::move(store));
  engine_->AddSystem(std::make_unique<engine::TweenSystem>());
  // Headless runs record what would play (with the recipes' lengths). A window plays for real,
  // but opens the device only once its first frame is on screen (RunWindow).
  // A recipe is read when its sound is first named, not all at start.
  engine_->AddSystem(
      std::make_unique<engine::AudioManager>(std::make_unique<engine::RecordingAudioBackend>(
          [dir = options_.profile.contentDir / "sounds"](const std::string& group) {
            // `dir` is captured by value because the backend keeps this callback after AddSystems
            // has returned.
            return engine::SoundLengthFromRecipe(dir, group);
          })));
  engine::services::InstallSandboxServices(*engine_);
}

// Static, so that ValidateContent can fill a registry without building an engine.
void GameSession::Register(engine::ComponentRegistry& registry) { RegisterAllComponents(registry); }

// The screenshot callback captures `this`, so the driver must not take a picture once the session
// is gone.
void GameSession::InstallAutomation(engine::Driver& driver) {
  driver.SetScreenshotDir(options_.screenshotDir);
  driver.SetScreenshotter(
      [this](const engine::Engine& e, const std::filesystem::path& png, std::string* error) {
        // Made at the first screenshot, so runs without any never build it. One that failed is
        // kept too, and later screenshots do not build another.
        if (!screenshots_)
          screenshots_ = std::make_unique<engine::sdl::OffscreenRenderer>(sprites_);
        if (!screenshots_->Ok()) {
          if (error) *error = screenshots_->Error();
          return false;
        }
        screenshots_->Render(e);
        return screenshots_->SavePng(png, error);
      });
  InstallGameAutomation(driver);
}

int GameSession::PlayInWindow(const AppOptions& options) {
  engine::sdl::WindowOptions window;
  window.fontPath = options.fontPath;
  window.backKeyIsEscape = options.profile.platform == engine::PlatformKind::Android;
  window.exitAfterFirstFrame = options.exitAfterFirstFrame;
  // Declared empty ahead of the callbacks, which hold it by reference. They dereference it
  // unchecked, so they may run only after the lambda given to RunWindow has filled it, and not
  // after this method returns.
  std::unique_ptr<GameSession> session;
  window.afterFirstFrame = [&session, &options] {
    if (auto* audio = session->engine_->System<engine::AudioManager>()) {
      audio->SetBackend(engine::sdl::CreateMixerBackend(options.soundDir));
    }
  };
  if (MayLeaveWithoutTeardown()) {
    window.afterLastFrame = [&session] {
      // std::_Exit runs no destructors or atexit handlers and need not flush open streams, so
      // whatever must be written has to be done before this callback is called. The process then
      // ends with status 0 and RunWindow's result is not used.
      EndSessionThenExit(session, 0, [](int status) { std::_Exit(status); });
    };
  }
  // Nothing of the game is needed to open a window: the session is made while it opens.
  return engine::sdl::RunWindow(
      [&session, &options] {
        session = std::make_unique<GameSession>(options);
        // Both pointers belong to the session, which lives in this method's frame until RunWindow
        // returns.
        return engine::sdl::WindowGame{session->engine_.get(), &session->sprites_};
      },
      window);
}

#ifdef __EMSCRIPTEN__
bool GameSession::RunInBrowser(std::function<void()> savesWritten,
                               std::function<void()> firstFrameShown) {
  // The loop keeps a reference to its options: they live as long as the session, as the page.
  browserWindow_ = std::make_unique<engine::sdl::WindowOptions>();
  browserWindow_->fontPath = options_.fontPath;
  browserWindow_->backKeyIsEscape = options_.profile.platform == engine::PlatformKind::Android;
  browserWindow_->afterFirstFrame = [this, shown = std::move(firstFrameShown)] {
    // Calling an empty std::function throws, hence the test. The page is told of the first frame
    // before the mixer is created.
    if (shown) shown();
    if (auto* audio = engine_->System<engine::AudioManager>()) {
      audio->SetBackend(engine::sdl::CreateMixerBackend(options_.soundDir));
    }
  };
  return engine::sdl::RunWindowInBrowser(*engine_, sprites_, *browserWindow_,
                                         std::move(savesWritten));
}
#endif

// Runs every check and gathers all their errors instead of stopping at the first, in the order
// scenes, game content, player rules, pictures, sounds. An empty result means that none of them
// found anything.
std::vector<std::string> GameSession::ValidateContent(const std::filesystem::path& contentDir,
                                                      const std::filesystem::path& fontPath) {
  engine::ComponentRegistry registry;
  Register(registry);
  std::vector<std::string> errors = engine::ValidateScenes(contentDir, registry);
  std::vector<std::string> game = ValidateGameContent(contentDir, registry);
  errors.insert(errors.end(), game.begin(), game.end());
  std::vector<std::string> player = content_rules::CheckPlayerRules(contentDir, registry, fontPath);
  errors.insert(errors.end(), player.begin(), player.end());
  // What the game would only find while playing: art its renderer refuses, broken sounds.
  for (auto more :
       {engine::sdl::CheckSpritePictures(contentDir), engine::CheckSoundRecipes(contentDir)}) {
    errors.insert(errors.end(), more.begin(), more.end());
  }
  return errors;
}

std::string GameSession::LibraryVersions() { return engine::sdl::LibraryVersions(); }

}  // namespace escape
