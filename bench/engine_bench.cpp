// Benchmarks of the scene layer: loading, idle frames, hit testing, simulated time.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scene_layers.h"
#include "game/register_game.h"

namespace {

// A scene of `count` objects: panels of ten buttons with an image, a button and a label.
std::string MakeScene(int count) {
  std::string s = R"({"templates": {"Hotspot": {"rect": {"size": [60, 60]}, "components": [
      {"type": "Image", "sprite": "room"}, {"type": "Button"}, {"type": "TextLabel", "text": "x"}]}},
    "objects": [{"name": "Canvas", "rect": {"size": [720, 1280]}, "children": [)";
  // A panel and its ten buttons make 11 objects, and the division drops the rest: 2000 gives 181
  // panels, 1991 objects plus the canvas; 200 gives 18 panels.
  int panels = count / 11;
  for (int p = 0; p < panels; ++p) {
    // The comma goes before each panel but the first, as JSON allows none after the last.
    s += (p ? "," : "") + std::string(R"({"name": "P)") + std::to_string(p) +
         R"(", "components": [{"type": "CanvasGroup"}], "children": [)";
    for (int i = 0; i < 10; ++i) {
      // Buttons stand 60 apart, their own width, with x from -300 to 240. Rows repeat after 20
      // panels, so panel 20 has the same positions as panel 0; with 181 panels each position is
      // used nine or ten times, which gives the hit test stacked candidates.
      s += (i ? "," : "") + std::string(R"({"name": "H)") + std::to_string(i) +
           R"(", "template": "Hotspot", "rect": {"pos": [)" + std::to_string(i * 60 - 300) + ", " +
           std::to_string((p % 20) * 60 - 600) + "]}}";
    }
    s += "]}";
  }
  return s + "]}]}";
}

struct World {
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Engine> engine;
  explicit World(int count) {
    escape::RegisterAllComponents(registry);
    engine = std::make_unique<engine::Engine>(registry, engine::DeviceProfile{}, 1);
    engine::ConnectSceneLayers(*engine);
    auto r = engine::LoadSceneText(MakeScene(count), "scenes/bench.json", registry);
    if (!r.errors.empty()) throw std::runtime_error(r.errors.front());
    engine->InstallScene("Bench", 0, std::move(r.roots));
    // One frame is run here, before a benchmark's loop starts, so that first-frame work stays out
    // of the timings.
    engine->Step(1.0 / 60);
  }
};

void BM_LoadScene2000(benchmark::State& state) {
  engine::ComponentRegistry registry;
  escape::RegisterAllComponents(registry);
  std::string text = MakeScene(2000);
  for (auto _ : state) {
    // A new engine for each pass; its destruction at the end of the body is timed along with the
    // load. The registry and the scene text are made once, outside the loop.
    engine::Engine e(registry, engine::DeviceProfile{}, 1);
    engine::ConnectSceneLayers(e);
    auto r = engine::LoadSceneText(text, "scenes/bench.json", registry);
    e.InstallScene("Bench", 0, std::move(r.roots));
    benchmark::DoNotOptimize(e.Roots().size());
  }
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

void BM_IdleFrame2000(benchmark::State& state) {
  World w(2000);
  for (auto _ : state) w.engine->Step(1.0 / 60);
}
BENCHMARK(BM_IdleFrame2000)->Unit(benchmark::kMicrosecond);

void BM_HitTest2000(benchmark::State& state) {
  World w(2000);
  // The point lies one unit off the middle of the 720 x 1280 canvas on both axes. No frame is
  // stepped between passes, so each one asks the same question of the same scene.
  for (auto _ : state) benchmark::DoNotOptimize(engine::HitTest(*w.engine, {361, 641}));
}
BENCHMARK(BM_HitTest2000)->Unit(benchmark::kMicrosecond);

void BM_TenSimulatedSeconds200(benchmark::State& state) {
  World w(200);
  for (auto _ : state) w.engine->Advance(10.0);
}
BENCHMARK(BM_TenSimulatedSeconds200)->Unit(benchmark::kMillisecond);

}  // namespace
