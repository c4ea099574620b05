// A pick-up that takes the player to another view once the item is taken.
#include "game/rooms/move_after_get_room_manager.h"

#include "game/rooms/room.h"

namespace escape {

void MoveAfterGetRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

}  // namespace escape
