// A pick-up that takes the player to another view once the item is taken.
#pragma once

#include "game/rooms/get_room_manager.h"

namespace escape {

class Room;

// As GetRoomManager; the pick-up animation ends with a move to destinationRoom, not a redraw.
// The item is in the inventory, and saved, before the animation starts.
class MoveAfterGetRoomManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterGetRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<Room> destinationRoom;

  void OnAnimeEnd() override;
};

}  // namespace escape
