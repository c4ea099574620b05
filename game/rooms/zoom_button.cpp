// A hotspot that jumps to a configured view.
#include "game/rooms/zoom_button.h"

#include "game/rooms/room_manager.h"

namespace escape {

void ZoomButton::OnClicked() { RoomManager::Instance()->MoveRoom(destinationRoom.Get()); }

}  // namespace escape
