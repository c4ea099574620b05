// Painting the game's own views, not a fixture: each stage's whole playthrough is played through
// the automation driver, and at every tap's result (each view, dialog and puzzle a player sees
// on the way) the frame is repainted in the default 450 x 800 window with the software renderer,
// or taken as a 720 x 1280 screenshot. The counters are the figures; an iteration is one whole
// playthrough, so its own time means little.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/game_session.h"
#include "app/options.h"
#include "engine/automation/driver.h"
#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/rect_transform.h"
#include "engine/data/sprite_catalog.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The stage's playthrough with a stop after each tap; a stop is a `screenshot` command.
std::string PlaythroughWithStops(const std::string& stage) {
  std::ifstream in(fs::path(ESCAPE_SOURCE_DIR) / "tests" / "e2e" / (stage + "_full.script"));
  std::string line, text;
  while (std::getline(in, line)) {
    if (line.rfind("screenshot ", 0) == 0) continue;  // the stops below replace the script's own
    text += line + "\n";
    if (line.rfind("tap ", 0) == 0 || line.rfind("key ", 0) == 0) text += "screenshot stop.png\n";
  }
  return text;
}

// Plays the stage from a fresh save; `atStop` sees the engine at each stop. False with the
// driver's complaint when the playthrough did not run to its end.
bool Play(const std::string& stage, const std::function<void(const engine::Engine&)>& atStop,
          std::string& error) {
  const fs::path saves = fs::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()));
  fs::remove_all(saves);
  std::optional<escape::AppOptions> options =
      escape::ParseOptions({"--headless", "--script", "-", "--save-dir", saves.string(),
                            "--content-dir", ESCAPE_CONTENT_DIR, "--system-language", "English"},
                           &error);
  if (!options) return false;
  bool finished = false;
  {
    escape::GameSession session(*options);
    std::ostringstream out, err;
    engine::Driver driver(session.Engine(), out, err);
    session.InstallAutomation(driver);
    driver.SetScreenshotter([&atStop](const engine::Engine& e, const fs::path&, std::string*) {
      atStop(e);
      return true;
    });
    std::istringstream script(PlaythroughWithStops(stage));
    finished = driver.Run(script) == 0;
    if (!finished) error = err.str();
  }
  fs::remove_all(saves);
  return finished;
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void Report(benchmark::State& state, std::vector<double> costs, const char* what) {
  if (costs.empty()) return state.SkipWithError("no stops");
  std::sort(costs.begin(), costs.end());
  state.counters["stops"] = static_cast<double>(costs.size());
  state.counters[std::string(what) + "_median_us"] = costs[costs.size() / 2];
  // The slowest tenth of the stops are the views shown for the first time: steadier than the
  // single worst one on a busy machine.
  state.counters[std::string(what) + "_p90_us"] = costs[costs.size() * 9 / 10];
  state.counters[std::string(what) + "_worst_us"] = costs.back();
}

engine::SpriteCatalog Sprites() {
  return engine::SpriteCatalog::Scan(fs::path(ESCAPE_CONTENT_DIR) / "art", nullptr);
}

// A full repaint of each frame a player sees, once its pictures are rasterised (the first paint
// of a view rasterises), and the frames of a fade over it: a veil over the whole canvas whose
// opacity changes each frame, as the screen fader's does, painted whole (`fade_frame_whole`)
// and as the painter paints them, over what it composed of the view (`fade_frame`).
void BM_RealViewRepaint(benchmark::State& state, const std::string& stage) {
  const engine::SpriteCatalog sprites = Sprites();
  engine::sdl::OffscreenRenderer painter(sprites, 450, 800);
  if (!painter.Ok()) return state.SkipWithError(painter.Error().c_str());
  constexpr int kRepaints = 8, kFadeFrames = 8;
  std::vector<double> full, fade, wholeFade;
  std::string error;
  for (auto _ : state) {
    full.clear();
    fade.clear();
    wholeFade.clear();
    const bool played = Play(
        stage,
        [&](const engine::Engine& e) {
          const engine::sdl::DrawList view = engine::sdl::BuildDrawList(e);
          painter.Render(view);
          Clock::time_point start = Clock::now();
          for (int i = 0; i < kRepaints; ++i) {
            painter.ForgetComposite();  // every command painted, as when the view first shows
            painter.Render(view);
          }
          full.push_back(Micros(Clock::now() - start) / kRepaints);

          engine::sdl::DrawList veiled = view;
          engine::sdl::DrawCommand& veil = veiled.emplace_back();
          veil.world =
              engine::Affine::Translate({engine::kCanvasWidth / 2, engine::kCanvasHeight / 2});
          veil.size = {engine::kCanvasWidth, engine::kCanvasHeight};
          veil.color = {0, 0, 0, 0.05f};
          start = Clock::now();
          for (int i = 1; i <= kFadeFrames; ++i) {
            veil.color.a = 0.05f * static_cast<float>(i);
            painter.ForgetComposite();
            painter.Render(veiled);
          }
          wholeFade.push_back(Micros(Clock::now() - start) / kFadeFrames);
          painter.Render(veiled);  // the fade's first frame composes what lies beneath
          start = Clock::now();
          for (int i = 1; i <= kFadeFrames; ++i) {
            veil.color.a = 0.5f + 0.05f * static_cast<float>(i);
            painter.Render(veiled);
          }
          fade.push_back(Micros(Clock::now() - start) / kFadeFrames);
        },
        error);
    if (!played) return state.SkipWithError(error.c_str());
  }
  Report(state, full, "repaint");
  Report(state, fade, "fade_frame");
  Report(state, wholeFade, "fade_frame_whole");
}
BENCHMARK_CAPTURE(BM_RealViewRepaint, Tarnwell, std::string("tarnwell"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RealViewRepaint, Ombrey, std::string("ombrey"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A `screenshot` as a script takes it: paint at 720 x 1280 and write the PNG file, with what
// earlier screenshots rasterised kept (a view seen for the first time is rasterised here).
void BM_RealScreenshot(benchmark::State& state, const std::string& stage) {
  const engine::SpriteCatalog sprites = Sprites();
  engine::sdl::OffscreenRenderer painter(sprites, 720, 1280);
  if (!painter.Ok()) return state.SkipWithError(painter.Error().c_str());
  const fs::path png =
      fs::temp_directory_path() / ("escape-bench-shot-" + std::to_string(getpid()) + ".png");
  std::vector<double> costs;
  std::string error;
  for (auto _ : state) {
    costs.clear();
    const bool played = Play(
        stage,
        [&](const engine::Engine& e) {
          const Clock::time_point start = Clock::now();
          painter.Render(e);
          std::string why;
          if (!painter.SavePng(png, &why)) error = why;
          costs.push_back(Micros(Clock::now() - start));
        },
        error);
    if (!played || !error.empty()) return state.SkipWithError(error.c_str());
  }
  fs::remove(png);
  Report(state, costs, "screenshot");
}
BENCHMARK_CAPTURE(BM_RealScreenshot, Tarnwell, std::string("tarnwell"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RealScreenshot, Ombrey, std::string("ombrey"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
