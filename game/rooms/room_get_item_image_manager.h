// A pick-up whose item is drawn as a separate object lying in the view.
#pragma once

#include "game/rooms/get_room_manager.h"

namespace escape {

// Drawn as GetRoomManager, then itemImage shows while the item was never got.
class RoomGetItemImageManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "RoomGetItemImageManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("itemImage", &Self::itemImage).Required();
  }

  engine::Link<engine::GameObject> itemImage;

  void UpdateScreen() override;
};

}  // namespace escape
