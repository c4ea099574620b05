// A sort puzzle view that moves to another view after the solve animation.
#pragma once

#include "game/puzzles/sort_room_manager.h"

namespace escape {

class Room;

class MoveAfterSortRoomManager : public SortRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterSortRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    SortRoomManager::Describe<Self>(t);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<Room> destinationRoom;

  // The move instead of a redraw.
  void OnAnimeEnd() override;
};

}  // namespace escape
