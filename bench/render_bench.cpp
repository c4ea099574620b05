// Painting costs of the SDL front end, offscreen on the software renderer: a first frame of 60
// SVG sprites (cold and warm caches), a typical view, and the per-frame work of an idle window.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/engine.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/data/sprite_catalog.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/scene_layers.h"

namespace {

namespace fs = std::filesystem;

// An engine showing one scene, with the catalog its sprites come from.
struct Stage {
  engine::ComponentRegistry registry;
  engine::SpriteCatalog sprites;
  std::unique_ptr<engine::Engine> engine;

  bool Load(const std::string& sceneText, const fs::path& artDir) {
    engine::RegisterUiComponents(registry);
    sprites = engine::SpriteCatalog::Scan(artDir, nullptr);
    engine::SceneLoadResult loaded =
        engine::LoadSceneText(sceneText, "bench.json", registry, &sprites);
    if (!loaded.errors.empty()) return false;
    engine = std::make_unique<engine::Engine>(registry, engine::DeviceProfile{});
    engine::ConnectSceneLayers(*engine);
    engine->InstallScene("Bench", 0, std::move(loaded.roots));
    engine->Step(engine::kFixedStep);
    return true;
  }
};

// 60 different pictures, each with a gradient, a few shapes and a stroke, like item and
// furniture art; laid out in a 6 x 10 grid over a full-canvas background.
fs::path SixtySprites(std::string& sceneText) {
  fs::path dir = fs::temp_directory_path() / "escape-bench-sixty";
  fs::create_directories(dir);
  sceneText = R"({"objects": [{"name": "Back", "rect": {"size": [720, 1280]},
                  "components": [{"type": "Image", "sprite": "s0"}]})";
  for (int i = 0; i < 60; ++i) {
    std::ofstream(dir / ("s" + std::to_string(i) + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120"><defs>)"
        << R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)"
        << R"(<stop offset="0%" stop-color="#)" << std::hex << (0x204060 + i * 0x030201) << R"("/>)"
        << R"(<stop offset="100%" stop-color="#102030"/></linearGradient></defs>)"
        << R"svg(<rect x="4" y="4" width="112" height="112" rx="14" fill="url(#g)" stroke="#000" stroke-width="4"/>)svg"
        << R"(<circle cx="60" cy="50" r=")" << std::dec << (10 + i % 20) << R"(" fill="#f4d67a"/>)"
        << R"(<path d="M20 100 Q60 )" << (60 + i)
        << R"( 100 100" fill="none" stroke="#fff" stroke-width="6"/>)"
        << "</svg>";
    if (i == 0) continue;
    int col = i % 6, row = i / 6;
    sceneText += R"(, {"name": "S)" + std::to_string(i) + R"(", "rect": {"pos": [)" +
                 std::to_string(-300 + col * 120) + ", " + std::to_string(-570 + row * 120) +
                 R"(], "size": [110, 110]},
                 "components": [{"type": "Image", "sprite": "s)" +
                 std::to_string(i) + R"("}]})";
  }
  sceneText += "]}";
  return dir;
}

std::string FixtureScene() {
  std::ifstream in(fs::path(ESCAPE_SDL_FIXTURES) / "scene.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void FirstFrameOfSixtySprites(benchmark::State& state, bool cold) {
  std::string scene;
  fs::path art = SixtySprites(scene);
  Stage stage;
  if (!stage.Load(scene, art)) return state.SkipWithError("scene did not load");
  engine::sdl::OffscreenRenderer renderer(stage.sprites, static_cast<int>(state.range(0)),
                                          static_cast<int>(state.range(1)));
  renderer.Render(*stage.engine);
  for (auto _ : state) {
    if (cold) renderer.DropCaches();
    renderer.Render(*stage.engine);
  }
}
void BM_SixtySpritesColdCache(benchmark::State& state) { FirstFrameOfSixtySprites(state, true); }
void BM_SixtySpritesWarmCache(benchmark::State& state) { FirstFrameOfSixtySprites(state, false); }
BENCHMARK(BM_SixtySpritesColdCache)
    ->Args({450, 800})
    ->Args({720, 1280})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixtySpritesWarmCache)
    ->Args({450, 800})
    ->Args({720, 1280})
    ->Unit(benchmark::kMillisecond);

// A full repaint of a typical view (room, sign, two labels, a hint text, arrows, inventory) in
// the default 450 x 800 window, software-rendered: the upper bound of a frame's CPU.
void BM_TypicalViewRepaint(benchmark::State& state) {
  Stage stage;
  if (!stage.Load(FixtureScene(), fs::path(ESCAPE_SDL_FIXTURES) / "art"))
    return state.SkipWithError("no scene");
  engine::sdl::OffscreenRenderer renderer(stage.sprites, static_cast<int>(state.range(0)),
                                          static_cast<int>(state.range(1)));
  renderer.Render(*stage.engine);
  for (auto _ : state) renderer.Render(*stage.engine);
}
BENCHMARK(BM_TypicalViewRepaint)
    ->Args({450, 800})
    ->Args({720, 1280})
    ->Unit(benchmark::kMicrosecond);

// What an idle window does each frame: step the engine, list what it shows, and find it
// unchanged (no paint).
void BM_IdleFrameWithoutPaint(benchmark::State& state) {
  Stage stage;
  if (!stage.Load(FixtureScene(), fs::path(ESCAPE_SDL_FIXTURES) / "art"))
    return state.SkipWithError("no scene");
  engine::sdl::DrawList shown = engine::sdl::BuildDrawList(*stage.engine);
  for (auto _ : state) {
    stage.engine->Step(engine::kFixedStep);
    engine::sdl::DrawList list = engine::sdl::BuildDrawList(*stage.engine);
    benchmark::DoNotOptimize(list == shown);
  }
}
BENCHMARK(BM_IdleFrameWithoutPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
