// Open and close buttons for the services' plain dialogs (donation, cross-promotion).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace escape {

// OnClicked plays "button" and shows `dialog`.
class DialogOpenButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "DialogOpenButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("dialog", &Self::dialog).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::GameObject> dialog;

  void OnClicked();
};

// OnClicked plays "cancel" and hides `dialog`.
class DialogCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "DialogCloseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("dialog", &Self::dialog).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::GameObject> dialog;

  void OnClicked();
};

}  // namespace escape
