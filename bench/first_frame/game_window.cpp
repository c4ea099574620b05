// The game's window on a scene file, for timing the first frame, idle CPU and frame cost, and
// for taking screenshots. Stands in for `escape --exit-after-first-frame` while measuring.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include "engine/backends/sdl/sdl_frontend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/data/sprite_catalog.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/scene_layers.h"

namespace {

// Declared ahead because QuitAfter calls it and the definition comes after the class.
double CpuSeconds();

// Ends the run after a stretch of game time, so a running window can be measured. The first
// second (window, renderer and first rasterising) is left out of the steady figures.
class QuitAfter : public engine::EngineSystem {
 public:
  static constexpr double kSettle = 1.0;

  // The settling second is added on top: `--seconds 5` quits after 6 seconds of ticks, about 5 of
  // them measured.
  QuitAfter(engine::Engine& engine, double seconds) : engine_(engine), left_(seconds + kSettle) {}
  void Tick(double dt) override {
    left_ -= dt;
    // The -1 in settledAt_ means "not settled yet". CPU time is never negative, so this block runs
    // once, and the three baselines come from the same tick; Report's differences then cover one
    // and the same stretch.
    if (settledAt_ < 0 && engine_.Time() >= kSettle) {
      settledAt_ = CpuSeconds();
      settledTime_ = engine_.Time();
      settledFrame_ = engine_.FrameCount();
    }
    if (left_ <= 0) engine_.Quit();
  }
  // Figures since the baselines: 300 frames in 5 s with 0.6 s of CPU print as 2.000 ms a frame and
  // 12.00 % of a core.
  void Report() const {
    double cpu = CpuSeconds() - settledAt_, time = engine_.Time() - settledTime_;
    auto frames = static_cast<double>(engine_.FrameCount() - settledFrame_);
    std::printf("steady: %.0f frames in %.2f s, cpu %.3f s = %.3f ms a frame, %.2f %% of a core\n",
                frames, time, cpu, 1000.0 * cpu / frames, 100.0 * cpu / time);
  }

 private:
  engine::Engine& engine_;
  double left_;
  double settledAt_ = -1, settledTime_ = 0;
  uint64_t settledFrame_ = 0;
};

double CpuSeconds() {
  // User plus system time of the whole process, all threads together, so the share of a core can
  // pass 100 %.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: game_window [--scene FILE] [--art DIR] [--exit-after-first-frame] [--seconds S]\n"
      "                   [--redraw-every-frame] [--screenshot PNG] [--size W H]\n");
  // Kept apart from 1, which main returns when loading or drawing fails.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = ESCAPE_SOURCE_DIR "/tests/fixtures/sdl/scene.json";
  std::string art = ESCAPE_SOURCE_DIR "/tests/fixtures/sdl/art";
  std::string screenshot;
  double seconds = 0;
  engine::sdl::WindowOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Steps i onto the next argument and returns it. Each caller checks first that the argument
    // exists, so the null is not reached there; an option without its value falls through to
    // Usage.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--scene" && i + 1 < argc) {
      scene = value();
    } else if (arg == "--art" && i + 1 < argc) {
      art = value();
    } else if (arg == "--exit-after-first-frame") {
      options.exitAfterFirstFrame = true;
    } else if (arg == "--redraw-every-frame") {
      options.redrawEveryFrame = true;
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(value());
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = value();
    } else if (arg == "--size" && i + 2 < argc) {
      // Two separate statements, because each call consumes one argument and the width comes
      // first.
      options.width = std::atoi(value());
      options.height = std::atoi(value());
    } else {
      return Usage();
    }
  }

  engine::Log::SetEcho(true);
  engine::ComponentRegistry registry;
  engine::RegisterUiComponents(registry);
  std::vector<std::string> errors;
  engine::SpriteCatalog sprites = engine::SpriteCatalog::Scan(art, &errors);
  engine::SceneLoadResult loaded = engine::LoadSceneFile(scene, registry, &sprites);
  // Sprite and scene errors are gathered into one list, so a single run prints them all before it
  // gives up.
  errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!errors.empty()) return 1;
  engine::DeviceProfile profile;
  profile.headless = false;
  engine::Engine engine(registry, profile);
  engine::ConnectSceneLayers(engine);
  engine.InstallScene("Bench", 0, std::move(loaded.roots));

  // This path opens no window through RunWindow and returns before QuitAfter is added, so
  // `--seconds` has no effect on it. The step gives the scene one frame before it is drawn.
  if (!screenshot.empty()) {
    engine.Step(engine::kFixedStep);
    std::string error;
    // True for any size other than 450 x 800, whatever its shape: 600 x 600 is drawn as asked,
    // while 450 x 800 is drawn at 720 x 1280.
    bool portrait = options.width != 450 || options.height != 800;
    if (!engine::sdl::RenderToPng(engine, sprites, screenshot, &error,
                                  portrait ? options.width : 720,
                                  portrait ? options.height : 1280)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }

  QuitAfter* quit = nullptr;
  // The engine owns the system; this pointer only borrows it, so that Report can run once the
  // window loop has returned. It stays null without a positive `--seconds`.
  if (seconds > 0) quit = &engine.AddSystem(std::make_unique<QuitAfter>(engine, seconds));
  int status = engine::sdl::RunWindow(engine, sprites, options);
  if (quit) quit->Report();
  return status;
}
