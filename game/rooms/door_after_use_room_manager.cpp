// A door that opens with an item and then leads to another view.
#include "game/rooms/door_after_use_room_manager.h"

#include "game/rooms/room.h"

namespace escape {

namespace {
EventButton::ClickHandler OpenHandler(DoorAfterUseRoomManager* self) {
  return EventButton::ClickHandler::Of<&DoorAfterUseRoomManager::Open>(self);
}
}  // namespace

void DoorAfterUseRoomManager::OnEnable() {
  UseRoomManager::OnEnable();
  AddClickHandler(openButton.Get(), OpenHandler(this));
}

void DoorAfterUseRoomManager::OnDisable() {
  UseRoomManager::OnDisable();
  RemoveClickHandler(openButton.Get(), OpenHandler(this));
}

void DoorAfterUseRoomManager::Open(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  StartAnimation(useParam.AnimeParamList);
}

void DoorAfterUseRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

}  // namespace escape
