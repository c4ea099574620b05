// A view of the room graph, with its optional left, down and right neighbours.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace escape {

// On a view object (named by its path, "01", "01_02"), inactive until RoomManager makes it
// current. The links are configured and never change; they need not be symmetric.
class Room : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Room";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("leftRoom", &Self::leftRoom);
    t.Field("downRoom", &Self::downRoom);
    t.Field("rightRoom", &Self::rightRoom);
  }

  engine::Link<Room> leftRoom;   // unset: no left arrow
  engine::Link<Room> downRoom;   // unset: no down arrow
  engine::Link<Room> rightRoom;  // unset: no right arrow

  Room* LeftRoom() const { return leftRoom.Get(); }
  Room* DownRoom() const { return downRoom.Get(); }
  Room* RightRoom() const { return rightRoom.Get(); }
};

}  // namespace escape
