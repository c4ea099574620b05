// One progress save as play makes it: SaveFlagStatus writes the whole 200-entry flag list, atomic
// and durable; and the same without the flushes, to show what durability costs.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/scene_layers.h"
#include "game/progress/data_manager.h"
#include "game/register_game.h"

namespace {

constexpr const char* kStage = R"({"objects": [
  {"name": "Original", "tag": "Original", "components": [{"type": "TarnwellOriginalManager",
    "saveDataDir": "bench_stage", "languageDir": "Tarnwell", "gameTitle": "Bench"}]},
  {"name": "Managers", "components": [{"type": "DataManager"}]}]})";

// A stage scene over a save store in a fresh directory (removed afterwards).
struct Stage {
  std::filesystem::path dir;
  // Declared before the engine, which is built on it, so that it is destroyed after the engine.
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Engine> engine;

  explicit Stage(engine::PosixFileSystem::Durability durability) {
    // The process id keeps two runs at once apart, but each Stage of one process gets this same
    // path, so only one may live at a time.
    dir = std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    escape::RegisterAllComponents(registry);
    engine = std::make_unique<engine::Engine>(registry, engine::DeviceProfile{}, 1);
    engine::ConnectSceneLayers(*engine);
    engine->AddSystem(std::make_unique<engine::KeyValueStore>(
        dir, std::make_unique<engine::PosixFileSystem>(durability)));
    auto r = engine::LoadSceneText(kStage, "scenes/bench.json", registry);
    if (!r.errors.empty()) throw std::runtime_error(r.errors.front());
    engine->InstallScene("Bench", 0, std::move(r.roots));
  }
  ~Stage() {
    // The engine goes before the directory, since its store keeps its files there.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
};

// Each save is timed on its own so the tail shows: median and 99th percentile in microseconds.
void SaveFlagStatus(benchmark::State& state, engine::PosixFileSystem::Durability durability) {
  Stage stage(durability);
  escape::DataManager* data = escape::DataManager::Instance();
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    // Walks flags 0 to 199, then starts over with the other status: n = 0 to 199 writes 1, n = 200
    // to 399 writes 0, and n = 450 writes 1 to flag 50. With one fixed status, later rounds would
    // save a value the flag already has.
    auto flag = static_cast<escape::LogicFlags>(n % 200);
    auto status = static_cast<escape::LogicStatus>((n / 200) % 2 == 0 ? 1 : 0);
    auto start = std::chrono::steady_clock::now();
    data->SaveFlagStatus(flag, status);
    auto end = std::chrono::steady_clock::now();
    // Recorded after the second clock reading, so growing the vector is not part of the figure.
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++n;
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    // Indexes into the sorted times: 500 saves give 250 for the median, the upper of the two
    // middle ones, and 495 for the 99th percentile.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  }
}

void BM_SaveFlagStatus_Durable(benchmark::State& state) {
  SaveFlagStatus(state, engine::PosixFileSystem::Durability::kDurable);
}
void BM_SaveFlagStatus_NoFlush(benchmark::State& state) {
  SaveFlagStatus(state, engine::PosixFileSystem::Durability::kNoSync);
}

// A fixed count gives the percentiles a known number of samples: 500 saves go round the 200 flags
// two and a half times, 2000 saves ten times.
BENCHMARK(BM_SaveFlagStatus_Durable)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_SaveFlagStatus_NoFlush)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
