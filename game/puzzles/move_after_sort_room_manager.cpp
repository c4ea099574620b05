// A sort puzzle view that moves to another view after the solve animation.
#include "game/puzzles/move_after_sort_room_manager.h"

#include "game/rooms/room.h"

namespace escape {

void MoveAfterSortRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

}  // namespace escape
