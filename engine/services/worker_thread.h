// One background thread that runs SDK jobs in order, as a phone SDK's own threads would.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::services {

// Jobs run one at a time, in post order, on a thread started with the first job. A job must not
// touch engine objects: it hands results to the main thread through a MainThreadQueue. The
// destructor lets queued jobs finish, then joins; posting after that point is ignored.
class WorkerThread {
 public:
  using Job = std::function<void()>;

  WorkerThread() = default;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread();

  // Any thread, including a job of this worker.
  void Post(Job job);
  // Blocks until no job is queued or running, or `bound` has passed; true when idle.
  bool WaitIdle(std::chrono::milliseconds bound);
  bool IsWorkerThread() const { return std::this_thread::get_id() == threadId_.load(); }
  // The worker's id once it has started; a default id before.
  std::thread::id ThreadId() const { return threadId_.load(); }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool running_ = false;  // a job is executing
  bool stopping_ = false;
  std::thread thread_;
  std::atomic<std::thread::id> threadId_{};
};

}  // namespace engine::services
