// Reports the analytics SDK's app-open event once per start of the game.
#pragma once

#include "engine/core/component.h"

namespace escape {

// At creation it starts the SDK's dependency check; when the check completes (on the SDK's worker
// thread) the app-open event is logged if the dependencies are Available, else an error line
// names the status. The continuation touches only the SDK and the log, never a scene object.
class AnalyticsManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AnalyticsManager";

  template <class Self, class B>
  static void Describe(B&) {}

 protected:
  void Awake() override;
};

}  // namespace escape
