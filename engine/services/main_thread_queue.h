// A thread-safe queue of work that SDK threads hand to the engine's main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::services {

// Post may be called from any thread; Drain runs on the main thread (inside a system's Tick) and
// runs what was posted before it began, in post order. Work posted while a drain runs waits for
// the next drain, so a task that posts again cannot keep one frame busy.
class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  void Post(Task task);
  // Runs the tasks posted so far; returns how many ran. A task's exception is logged and the
  // rest still run.
  size_t Drain();
  size_t Pending() const;
  // Blocks until at least `count` tasks are pending or `bound` has passed; true when they are.
  // For hand-overs that must be deterministic (headless runs, tests); the bound only guards
  // against a stuck producer.
  bool WaitForPending(size_t count, std::chrono::milliseconds bound) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable posted_;
  std::vector<Task> tasks_;
};

}  // namespace engine::services
