// A door that opens with an item and then leads to another view.
#pragma once

#include "game/rooms/use_room_manager.h"

namespace escape {

class Room;

// Drawn as UseRoomManager; openButton's visibility comes from the scene. Every animation of this
// behaviour (the use, and each later open tap) ends with a move to destinationRoom instead of a
// redraw.
class DoorAfterUseRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "DoorAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("openButton", &Self::openButton);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<EventButton> openButton;  // optional: the opened door
  engine::Link<Room> destinationRoom;

  void OnAnimeEnd() override;
  // openButton's handler: its sound, then the use's frames again, then the move.
  virtual void Open(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
