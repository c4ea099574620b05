// A use that takes the player to another view once the item is used.
#pragma once

#include "game/rooms/use_room_manager.h"

namespace escape {

class Room;

// As UseRoomManager; a successful use's animation ends with a move to destinationRoom (in the
// same tap with an empty list). A wrong item does nothing and does not move.
class MoveAfterUseRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<Room> destinationRoom;

  void OnAnimeEnd() override;
};

}  // namespace escape
