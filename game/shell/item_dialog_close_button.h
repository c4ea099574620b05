// The close button of the item inspection dialog.
#pragma once

#include "engine/core/component.h"

namespace escape {

class ItemDialogCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ItemDialogCloseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  // Plays "cancel", then GameManager::Instance()->HideItemDialog().
  void OnClicked();
};

}  // namespace escape
