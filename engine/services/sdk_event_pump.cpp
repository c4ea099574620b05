// Carries SDK work to a worker after a latency and its events back to the main thread.
#include "engine/services/sdk_event_pump.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::services {
namespace {
// A frame-time comparison that a latency summed from 1/60 s steps still meets.
constexpr double kClockSlack = 1e-9;
constexpr std::chrono::milliseconds kWorkerBound{2000};
}  // namespace

void SdkEventPump::ScheduleWork(double due, WorkerThread::Job work) {
  scheduled_.push_back({due, nextOrder_++, std::move(work)});
}

void SdkEventPump::Pump(double now) {
  // Hand over what is due, earliest first.
  std::vector<Scheduled> due;
  auto notDue =
      std::stable_partition(scheduled_.begin(), scheduled_.end(),
                            [&](const Scheduled& s) { return s.due <= now + kClockSlack; });
  std::move(scheduled_.begin(), notDue, std::back_inserter(due));
  scheduled_.erase(scheduled_.begin(), notDue);
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Scheduled& s : due) worker_.Post(std::move(s.work));

  if (deterministic_ && !due.empty() && !worker_.WaitIdle(kWorkerBound) && !reportedStall_) {
    reportedStall_ = true;
    Log::Error("SDK sandbox: the worker thread did not finish in time; events may arrive late");
  }
  events_.Drain();
}

}  // namespace engine::services
