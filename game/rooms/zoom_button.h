// A hotspot that jumps straight to a configured view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace escape {

class Room;

class ZoomButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ZoomButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("destinationRoom", &Self::destinationRoom).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<Room> destinationRoom;

  // Tap handler: RoomManager::Instance()->MoveRoom(destinationRoom). Plays no sound.
  void OnClicked();
};

}  // namespace escape
