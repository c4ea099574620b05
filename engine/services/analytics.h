// The analytics SDK as the game needs it: an asynchronous dependency check whose continuation
// runs on the SDK's worker thread, and events logged from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/engine.h"

namespace engine::services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};
// The status's name as it appears in logs: "Available", "UnavailableMissing", ...
std::string_view ToString(DependencyStatus status);

// Predefined event names.
inline constexpr std::string_view kEventAppOpen = "app_open";

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

// The pending result of a dependency check.
class DependencyTask {
 public:
  virtual ~DependencyTask() = default;
  virtual bool IsCompleted() const = 0;
  // Meaningful once IsCompleted.
  virtual DependencyStatus Result() const = 0;
  // `action` runs once, on the SDK's worker thread, when the check has completed (soon after
  // the call if it already has). It must not touch engine objects; the log is safe.
  virtual void ContinueWith(std::function<void(const DependencyTask&)> action) = 0;
};

// The SDK. An engine system: reach it with Engine::Current()->System<AnalyticsService>().
class AnalyticsService : public EngineSystem {
 public:
  // Main thread. Checks (and, where it can, fixes) what the SDK needs, on its worker thread.
  virtual std::shared_ptr<DependencyTask> CheckAndFixDependenciesAsync() = 0;
  // Any thread. Names are 1 to 40 letters, digits or '_', starting with a letter; an event
  // with a bad name, or logged before a check has found the dependencies Available, is
  // dropped with an error in the log.
  virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) = 0;
};

}  // namespace engine::services
