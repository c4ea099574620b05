// The loading scene's only job for now: open the stage-select scene on the first frame.
#pragma once

#include "engine/core/component.h"

namespace escape {

class BootLoader : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BootLoader";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("nextSceneIndex", &Self::nextSceneIndex);
  }

  int nextSceneIndex = 1;  // the stage-select scene

 protected:
  void Update() override;

 private:
  bool requested_ = false;
};

}  // namespace escape
