// One background thread running SDK jobs in order.
#include "engine/services/worker_thread.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine::services {

#ifdef __EMSCRIPTEN__
// A browser build has no threads: jobs run on the main thread, in post order, as soon as they
// are posted (a job's own posts run after it). Results still reach the game through its
// MainThreadQueue, on the next step, as they would from a thread.
WorkerThread::~WorkerThread() { stopping_ = true; }

void WorkerThread::Post(Job job) {
  if (!job || (stopping_ && !running_)) return;
  jobs_.push_back(std::move(job));
  if (running_) return;  // the job running now drains the queue
  running_ = true;
  threadId_.store(std::this_thread::get_id());
  while (!jobs_.empty()) {
    Job next = std::move(jobs_.front());
    jobs_.pop_front();
    try {
      next();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an SDK worker job: ") + e.what());
    } catch (...) {
      Log::Error("Exception in an SDK worker job: unknown exception");
    }
  }
  running_ = false;
}

bool WorkerThread::WaitIdle(std::chrono::milliseconds) { return jobs_.empty() && !running_; }

void WorkerThread::Run() {}

#else

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::Post(Job job) {
  if (!job) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && !IsWorkerThread()) return;
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { Run(); });
      threadId_.store(thread_.get_id());
    }
  }
  wake_.notify_one();
}

bool WorkerThread::WaitIdle(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, bound, [&] { return jobs_.empty() && !running_; });
}

void WorkerThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, and everything queued has run
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an SDK worker job: ") + e.what());
    } catch (...) {
      Log::Error("Exception in an SDK worker job: unknown exception");
    }
    job = nullptr;  // release what the job captured before reporting idle
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
}

#endif

}  // namespace engine::services
