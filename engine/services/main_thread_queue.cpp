// A thread-safe queue of work handed to the main thread.
#include "engine/services/main_thread_queue.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine::services {

// Collects tasks under a mutex and runs them in batches on the draining thread. Post drops empty
// tasks and wakes waiters after releasing the lock. Drain empties the queue, so Pending and
// WaitForPending count only work not yet taken.
void MainThreadQueue::Post(Task task) {
  if (!task) return;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  posted_.notify_all();
}

size_t MainThreadQueue::Drain() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    // Tasks run after the lock is released, so one that calls Post does not deadlock.
    batch.swap(tasks_);
  }
  for (Task& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an SDK event handler: ") + e.what());
    } catch (...) {
      Log::Error("Exception in an SDK event handler: unknown exception");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

bool MainThreadQueue::WaitForPending(size_t count, std::chrono::milliseconds bound) const {
  std::unique_lock lock(mutex_);
  return posted_.wait_for(lock, bound, [&] { return tasks_.size() >= count; });
}

}  // namespace engine::services
