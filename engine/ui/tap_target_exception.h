// Marks a control or hotspot that may stay under the smallest tap target, with the reason why.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

// Read only by the content checks; it changes nothing in play. The reason must say why a
// finger still finds the target (say, a larger control around it takes the same tap).
class TapTargetException : public Component {
 public:
  static constexpr std::string_view kTypeName = "TapTargetException";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("reason", &Self::reason).Required();
  }

  std::string reason;
};

}  // namespace engine
