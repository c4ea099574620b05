// View 1-1-2-2, the plate stack on the hearth shelf: each tap sets the front plate aside.
#include "game/stages/ombrey/ombrey_01_01_02_02_manager.h"

namespace escape {

namespace {
// Builds the same handler for adding and removing, so OnDisable takes off exactly what OnEnable
// put on.
EventButton::ClickHandler TapDishHandler(Ombrey_01_01_02_02_Manager* self) {
  return EventButton::ClickHandler::Of<&Ombrey_01_01_02_02_Manager::TapDish>(self);
}
}  // namespace

void Ombrey_01_01_02_02_Manager::OnEnable() {
  // Reset before the base refresh, which draws currentIndex; reset later, the view would open on
  // the plate left showing last time.
  currentIndex = 0;
  BaseRoomManager::OnEnable();
  AddClickHandler(tapButton.Get(), TapDishHandler(this));
}

void Ombrey_01_01_02_02_Manager::OnDisable() {
  RemoveClickHandler(tapButton.Get(), TapDishHandler(this));
}

void Ombrey_01_01_02_02_Manager::TapDish(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  ++currentIndex;
  // With three pictures, index 2 steps to 3 and wraps to 0.
  if (currentIndex >= static_cast<int>(defaultSprites.size())) currentIndex = 0;
  UpdateScreen();
}

void Ombrey_01_01_02_02_Manager::UpdateScreen() {
  if (currentIndex >= 0 && currentIndex < static_cast<int>(defaultSprites.size())) {
    ShowSprite(defaultSprites[static_cast<size_t>(currentIndex)]);
  }
}

}  // namespace escape
