// An arrow of the game screen: follows the current view's link in its direction.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/data/enum_info.h"

namespace escape {

// On each arrow's button object. RoomManager shows the arrow's object exactly when the current
// view has a link in its direction.
class ArrowButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ArrowButton";
  enum class Directions : int32_t { Left = 0, Right = 1, Down = 2 };

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("arrowDirection", &Self::arrowDirection);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  Directions arrowDirection = Directions::Left;

  // Tap handler: RoomManager::Instance()->ChangeDirection(arrowDirection). Plays no sound.
  void OnClicked();
  // Whether the button on the same object takes taps; its picture stays.
  void SetEnabled(bool enabled);
};

}  // namespace escape

template <>
struct engine::EnumInfo<escape::ArrowButton::Directions> {
  static const std::vector<EnumMember<escape::ArrowButton::Directions>>& Members();
};
