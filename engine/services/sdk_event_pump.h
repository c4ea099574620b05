// Carries SDK work from the main thread to a worker after a latency and its events back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/services/main_thread_queue.h"
#include "engine/services/worker_thread.h"

namespace engine::services {

// The sandboxes' shared plumbing. The main thread schedules work for a frame time; once the
// clock reaches it the work runs on the worker thread, and whatever events it posts reach the
// main thread in Pump, which a system calls from its Tick. So an SDK event is raised off the
// main thread, as on a phone, but its handlers only ever run inside Tick on the main thread.
//
// Deterministic pumps (headless runs and tests) wait, bounded, for the work they handed over
// before running events, so an event arrives at the first Tick at or after its due time
// whatever the threads do. Otherwise (a window) the frame never waits: events arrive at the
// first Tick after the worker posted them.
class SdkEventPump {
 public:
  explicit SdkEventPump(bool deterministic) : deterministic_(deterministic) {}

  // Main thread. Work with equal due times runs in schedule order.
  void ScheduleWork(double due, WorkerThread::Job work);
  // Any thread: an event for the main thread, run by the next Pump.
  void PostEvent(MainThreadQueue::Task event) { events_.Post(std::move(event)); }
  // Main thread, from Tick.
  void Pump(double now);

  size_t ScheduledCount() const { return scheduled_.size(); }
  MainThreadQueue& Events() { return events_; }
  WorkerThread& Worker() { return worker_; }

 private:
  struct Scheduled {
    double due;
    uint64_t order;
    WorkerThread::Job work;
  };

  bool deterministic_;
  uint64_t nextOrder_ = 0;
  bool reportedStall_ = false;
  std::vector<Scheduled> scheduled_;
  MainThreadQueue events_;
  WorkerThread worker_;  // declared last: joined before the queue it posts to goes away
};

}  // namespace engine::services
