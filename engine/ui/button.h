// Button: calls its bound tap handlers when a tap reaches its object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/data/scene_values.h"

namespace engine {

class Button final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Button";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("interactable", &Self::interactable);
    t.Field("onClick", &Self::onClick);
  }

  bool interactable = true;
  std::vector<TapBinding> onClick;  // bound in the scene, called in order
  CallbackList<> clicked;           // added from code, called after the bound ones

  // Runs the handlers as a tap would; each one's exception is logged and the rest still run.
  void Click();
};

}  // namespace engine
