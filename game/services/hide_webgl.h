// A web build's hook to hide what a browser cannot show; phones have nothing to hide.
#pragma once

#include "engine/core/component.h"

namespace escape {

// Its start-up hook does nothing on Android and iOS.
class HideWebGL : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HideWebGL";

  template <class Self, class B>
  static void Describe(B&) {}

 protected:
  void Start() override {}
};

}  // namespace escape
