// The stage-clear dialog: replays its label's text animation each time it opens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text_label.h"

namespace escape {

// `clearText` carries an engine::TextAnimation on its object; every opening plays it from the
// first letter with no delay. A label without one is simply shown.
class ClearDialog : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ClearDialog";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("clearText", &Self::clearText).Required();
  }

  engine::Link<engine::TextLabel> clearText;

 protected:
  void OnEnable() override;
};

}  // namespace escape
