// The analytics SDK's sandbox: a dependency check on its worker thread and events appended as
// JSON lines to a file in the save directory.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/analytics.h"
#include "engine/services/worker_thread.h"

namespace engine::services {

struct AnalyticsSandboxSettings {
  DependencyStatus dependencyStatus = DependencyStatus::Available;  // what every check finds
  std::string fileName = "analytics.jsonl";
};

// Each event is one line of the file `saveDir/<fileName>` (kept in memory only when the
// profile has no save directory), appended and flushed at once:
//   {"seq": 1, "time": 0.25, "event": "app_open", "params": {}}
// "seq" counts this run's events from 1; "time" is the frame time when it was logged. Lines
// from several threads never interleave.
class SandboxAnalytics : public AnalyticsService {
 public:
  explicit SandboxAnalytics(Engine& engine, AnalyticsSandboxSettings settings = {});
  ~SandboxAnalytics() override;

  std::shared_ptr<DependencyTask> CheckAndFixDependenciesAsync() override;
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) override;
  // Publishes the frame time for event stamps.
  void Tick(double deltaTime) override;

  // --- what tests and the automation driver read -------------------------------------------
  // Blocks until the worker has run every check and continuation queued, or `bound` passed.
  bool WaitIdle(std::chrono::milliseconds bound);
  // This run's events, in order, as written.
  std::vector<nlohmann::ordered_json> Events() const;
  // Empty when events are kept in memory only.
  const std::filesystem::path& File() const { return file_; }
  std::thread::id WorkerThreadId() const { return worker_.ThreadId(); }

  class Gate;  // lets tasks reach the worker while it lives

 private:
  void Append(std::string event, nlohmann::ordered_json params);

  Engine& engine_;
  AnalyticsSandboxSettings settings_;
  std::filesystem::path file_;
  std::atomic<double> frameTime_{0};
  std::atomic<int> lastCheck_{-1};  // a DependencyStatus once a check has completed

  struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
  };
  mutable std::mutex mutex_;  // guards events_, out_ and reportedWriteFailure_
  std::vector<nlohmann::ordered_json> events_;
  std::unique_ptr<FILE, FileCloser> out_;
  bool reportedWriteFailure_ = false;

  std::shared_ptr<Gate> gate_;
  WorkerThread worker_;  // declared last: joined before the rest goes away
};

}  // namespace engine::services
