// Canvas group: opacity and a tap lock for a whole subtree.
#pragma once

#include "engine/core/component.h"

namespace engine {

// Opacity multiplies into everything drawn below. A locked group (interactable false) still
// catches taps on its images, so nothing below it is reached, but delivers none of them.
class CanvasGroup final : public Component {
 public:
  static constexpr std::string_view kTypeName = "CanvasGroup";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("alpha", &Self::alpha);
    t.Field("interactable", &Self::interactable);
    t.Field("blocksRaycasts", &Self::blocksRaycasts);
  }

  float alpha = 1;
  bool interactable = true;    // false = locked against taps
  bool blocksRaycasts = true;  // false = its images let taps through

  void Lock() { interactable = false; }
  void Unlock() { interactable = true; }
  bool Locked() const { return !interactable; }
};

}  // namespace engine
