// Reports the app-open event once per start.
#include "game/services/analytics_manager.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"

namespace escape {

using namespace engine::services;

void AnalyticsManager::Awake() {
  AnalyticsService* analytics = engine().System<AnalyticsService>();
  if (!analytics) {
    engine::Log::Error("AnalyticsManager: no analytics SDK in this build");
    return;
  }
  std::shared_ptr<DependencyTask> check = analytics->CheckAndFixDependenciesAsync();
  // Runs on the SDK's worker thread, which the SDK joins before it goes away, so the SDK pointer
  // outlives the continuation.
  check->ContinueWith([analytics](const DependencyTask& task) {
    const DependencyStatus status = task.Result();
    if (status == DependencyStatus::Available) {
      analytics->LogEvent(kEventAppOpen);
    } else {
      engine::Log::Error("Could not resolve all analytics dependencies: " +
                         std::string(ToString(status)));
    }
  });
}

}  // namespace escape
