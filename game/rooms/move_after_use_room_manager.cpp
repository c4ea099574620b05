// A use that takes the player to another view once the item is used.
#include "game/rooms/move_after_use_room_manager.h"

#include "game/rooms/room.h"

namespace escape {

void MoveAfterUseRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

}  // namespace escape
