// An arrow of the game screen.
#include "game/rooms/arrow_button.h"

#include "engine/ui/button.h"
#include "game/rooms/room_manager.h"

namespace escape {

void ArrowButton::OnClicked() { RoomManager::Instance()->ChangeDirection(arrowDirection); }

// Changes only whether the button reacts; the object's active state, which RoomManager controls,
// is left alone. An object without a Button is skipped.
void ArrowButton::SetEnabled(bool enabled) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = enabled;
}

}  // namespace escape

const std::vector<engine::EnumMember<escape::ArrowButton::Directions>>&
engine::EnumInfo<escape::ArrowButton::Directions>::Members() {
  using D = escape::ArrowButton::Directions;
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<EnumMember<D>> members{
      {"Left", D::Left}, {"Right", D::Right}, {"Down", D::Down}};
  return members;
}
