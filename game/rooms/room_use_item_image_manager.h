// A use whose before and after states are drawn as separate objects in the view.
#pragma once

#include "game/rooms/use_room_manager.h"

namespace escape {

// Drawn as UseRoomManager, then beforeImage while not used and afterImage once used; both hide
// as the use animation starts.
class RoomUseItemImageManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "RoomUseItemImageManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("beforeImage", &Self::beforeImage);
    t.Field("afterImage", &Self::afterImage);
  }

  engine::Link<engine::GameObject> beforeImage;  // optional
  engine::Link<engine::GameObject> afterImage;   // optional

  void UpdateScreen() override;
  void OnAnimeStart() override;
};

}  // namespace escape
