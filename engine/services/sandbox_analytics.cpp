// The analytics SDK's sandbox: dependency checks on a worker, events as JSON lines.
#include "engine/services/sandbox_analytics.h"

#include <cctype>

#include "engine/core/log.h"

namespace engine::services {

// Completes dependency checks on a worker thread and turns accepted events into JSON lines, kept
// in memory and also appended to a file when there is a save directory. A check posts a job
// through the gate; the job publishes the status in lastCheck_, then runs the task's
// continuations. LogEvent drops events until the latest finished check found Available, so callers
// must check first. Time stamps come from the last Tick, and one mutex keeps memory and file in
// the same order.
std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

// Tasks may outlive the SDK; they reach its worker only through this gate, closed first when
// the SDK goes.
class SandboxAnalytics::Gate {
 public:
  explicit Gate(WorkerThread* worker) : worker_(worker) {}
  // The lock is held while the job is handed over, so Close cannot return in the middle of a Post.
  // After Close, jobs are dropped silently.
  void Post(WorkerThread::Job job) {
    std::lock_guard lock(mutex_);
    if (worker_) worker_->Post(std::move(job));
  }
  void Close() {
    std::lock_guard lock(mutex_);
    worker_ = nullptr;
  }

 private:
  std::mutex mutex_;
  WorkerThread* worker_;
};

namespace {

using Continuation = std::function<void(const DependencyTask&)>;

class CheckTask : public DependencyTask, public std::enable_shared_from_this<CheckTask> {
 public:
  explicit CheckTask(std::weak_ptr<SandboxAnalytics::Gate> gate) : gate_(std::move(gate)) {}

  bool IsCompleted() const override {
    std::lock_guard lock(mutex_);
    return done_;
  }
  DependencyStatus Result() const override {
    std::lock_guard lock(mutex_);
    return result_;
  }
  // Before completion the action is stored for Complete to run; afterwards it is posted to the
  // worker, or dropped once the gate is closed or gone. done_ is tested under the mutex that
  // Complete takes, so no action can fall between the two paths.
  void ContinueWith(Continuation action) override {
    if (!action) return;
    {
      std::lock_guard lock(mutex_);
      if (!done_) {
        continuations_.push_back(std::move(action));
        return;
      }
    }
    if (auto gate = gate_.lock()) {
      gate->Post([self = shared_from_this(), action = std::move(action)] { action(*self); });
    }
  }

  // On the worker: completes the task and runs what waited for it, there and then.
  void Complete(DependencyStatus status) {
    std::vector<Continuation> waiting;
    {
      std::lock_guard lock(mutex_);
      done_ = true;
      result_ = status;
      waiting.swap(continuations_);
    }
    // Runs outside the lock, because an action may call Result or ContinueWith, which take the
    // same non-recursive mutex.
    for (Continuation& action : waiting) action(*this);
  }

 private:
  std::weak_ptr<SandboxAnalytics::Gate> gate_;
  mutable std::mutex mutex_;
  bool done_ = false;
  DependencyStatus result_ = DependencyStatus::UnavailableOther;
  std::vector<Continuation> continuations_;
};

// Accepts 1 to 40 characters, a letter first, then letters, digits or underscores: "level_1"
// passes, "1_level" does not. The casts are needed because the cctype functions are undefined for
// negative char values.
bool IsEventName(std::string_view name) {
  if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) {
    return false;
  }
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

}  // namespace

SandboxAnalytics::SandboxAnalytics(Engine& engine, AnalyticsSandboxSettings settings)
    : engine_(engine), settings_(std::move(settings)), gate_(std::make_shared<Gate>(&worker_)) {
  const auto& dir = engine_.Profile().saveDir;
  if (!dir.empty()) file_ = dir / settings_.fileName;
}

SandboxAnalytics::~SandboxAnalytics() { gate_->Close(); }

std::shared_ptr<DependencyTask> SandboxAnalytics::CheckAndFixDependenciesAsync() {
  auto task = std::make_shared<CheckTask>(gate_);
  const DependencyStatus status = settings_.dependencyStatus;
  gate_->Post([this, task, status] {
    // Stored before Complete, so that a continuation can already log events.
    lastCheck_.store(static_cast<int>(status));
    task->Complete(status);
  });
  return task;
}

void SandboxAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
  const std::string event(name);
  if (!IsEventName(event)) {
    Log::Error("Analytics: event name '" + event + "' is not valid; dropped");
    return;
  }
  if (lastCheck_.load() != static_cast<int>(DependencyStatus::Available)) {
    Log::Error("Analytics: event '" + event +
               "' logged before the dependencies were available; dropped");
    return;
  }
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters) {
    if (!IsEventName(p.name)) {
      Log::Error("Analytics: parameter name '" + p.name + "' of '" + event +
                 "' is not valid; dropped");
      return;
    }
    // A repeated parameter name overwrites the earlier value, so the last one wins.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  Append(event, std::move(params));
}

void SandboxAnalytics::Append(std::string event, nlohmann::ordered_json params) {
  std::lock_guard lock(mutex_);
  // The new event is not in events_ yet, hence the + 1: the first event gets seq 1.
  nlohmann::ordered_json line = {{"seq", events_.size() + 1},
                                 {"time", frameTime_.load()},
                                 {"event", std::move(event)},
                                 {"params", std::move(params)}};
  // Kept in memory before the file is touched, so a failed write loses nothing from Events().
  events_.push_back(line);
  if (file_.empty()) return;
  // Opened at the first event that needs it. Append mode keeps the lines of earlier runs, and a
  // failed open is tried again at the next event.
  if (!out_) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.reset(std::fopen(file_.c_str(), "ae"));
  }
  const std::string text = line.dump() + "\n";
  const bool written = out_ &&
                       std::fwrite(text.data(), 1, text.size(), out_.get()) == text.size() &&
                       std::fflush(out_.get()) == 0;
  if (!written && !reportedWriteFailure_) {
    reportedWriteFailure_ = true;
    Log::Error("Analytics: cannot append to " + file_.string() + "; events kept in memory only");
  }
}

void SandboxAnalytics::Tick(double) { frameTime_.store(engine_.Time()); }

bool SandboxAnalytics::WaitIdle(std::chrono::milliseconds bound) { return worker_.WaitIdle(bound); }

std::vector<nlohmann::ordered_json> SandboxAnalytics::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace engine::services
