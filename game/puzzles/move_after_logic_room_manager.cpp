// A puzzle view that plays an animation and moves to another view when its puzzle is solved.
#include "game/puzzles/move_after_logic_room_manager.h"

#include "game/rooms/room.h"

namespace escape {

void MoveAfterLogicRoomManager::UpdateScreen() {
  ShowSprite(logicSprite);
  SetShown(inputUI, true);
}

void MoveAfterLogicRoomManager::Correct() {
  SetShown(inputUI, false);
  StartAnimation(animeParam);
}

void MoveAfterLogicRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

}  // namespace escape
