// Save store costs: one durable save of a 200-entry list (median and 99th percentile), the same
// without the fsyncs to show what durability costs, and loads from memory and from disk.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_file_format.h"

namespace {

// A fresh directory under the system's temporary directory, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<int32_t> Flags(int32_t seed) {
  std::vector<int32_t> flags(200);
  for (size_t i = 0; i < flags.size(); ++i)
    flags[i] = static_cast<int32_t>((i * 7 + static_cast<size_t>(seed)) % 3);
  flags[0] = seed;
  return flags;
}

// Times each save on its own and reports the median and the 99th percentile in microseconds.
void SaveLatency(benchmark::State& state, engine::PosixFileSystem::Durability durability) {
  BenchDir dir;
  engine::KeyValueStore store(dir.path(), std::make_unique<engine::PosixFileSystem>(durability));
  store.SaveBool("is_data_created", true, "stage");
  std::vector<double> micros;
  int32_t n = 0;
  for (auto _ : state) {
    std::vector<int32_t> flags = Flags(++n);
    auto start = std::chrono::steady_clock::now();
    bool saved = store.SaveIntList("flag_status", flags, "stage");
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    if (!saved) state.SkipWithError("save failed");
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_DurableSave200(benchmark::State& state) {
  SaveLatency(state, engine::PosixFileSystem::Durability::kDurable);
}
BENCHMARK(BM_DurableSave200)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_NoSyncSave200(benchmark::State& state) {
  SaveLatency(state, engine::PosixFileSystem::Durability::kNoSync);
}
BENCHMARK(BM_NoSyncSave200)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// What DataManager and the menus pay for every Load once the file has been read.
void BM_CachedLoad200(benchmark::State& state) {
  BenchDir dir;
  engine::KeyValueStore store(dir.path());
  store.SaveIntList("flag_status", Flags(1), "stage");
  for (auto _ : state) benchmark::DoNotOptimize(store.LoadIntList("flag_status", "stage"));
}
BENCHMARK(BM_CachedLoad200);

// The first Load of a file after start-up: both copies read and checked.
void BM_FirstLoadOfAStageFile(benchmark::State& state) {
  BenchDir dir;
  {
    engine::KeyValueStore store(dir.path());
    store.SaveIntList("item_belonging", std::vector<int32_t>(6, -1), "stage");
    store.SaveIntList("item_status", std::vector<int32_t>(100, 0), "stage");
    store.SaveIntList("flag_status", Flags(1), "stage");
    store.SaveBool("is_data_created", true, "stage");
  }
  for (auto _ : state) {
    engine::KeyValueStore store(dir.path());
    benchmark::DoNotOptimize(store.KeyExists("is_data_created", "stage"));
  }
}
BENCHMARK(BM_FirstLoadOfAStageFile)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndDecodeAStageFile(benchmark::State& state) {
  engine::SaveEntries entries = {{"item_belonging", std::vector<int32_t>(6, -1)},
                                 {"item_status", std::vector<int32_t>(100, 0)},
                                 {"flag_status", Flags(1)},
                                 {"is_data_created", true}};
  for (auto _ : state) {
    std::optional<std::string> bytes = engine::EncodeSaveFile(entries);
    benchmark::DoNotOptimize(engine::DecodeSaveFile(*bytes));
  }
}
BENCHMARK(BM_EncodeAndDecodeAStageFile)->Unit(benchmark::kMicrosecond);

}  // namespace
