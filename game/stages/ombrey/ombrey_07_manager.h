// Room 7, the river bank: the bucket on the landing stage, and the barrier once the toll is paid.
#pragma once

#include "engine/ui/image.h"
#include "game/rooms/pick_up_behaviours.h"

namespace escape {

// A GetRoomManager (the bucket) whose picture is after2Sprite once the three pennies are used.
class Ombrey_07_Manager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_07_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("after2Sprite", &Self::after2Sprite);
  }

  engine::SpriteRef after2Sprite;

  void UpdateScreen() override;
};

}  // namespace escape
