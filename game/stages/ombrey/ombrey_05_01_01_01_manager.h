// View 5-1-1-1, the hay store behind Bess's stall: the penny, the ladder and the mice.
#pragma once

#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Pictures only: after3Sprite once Item029 (the warm pie) is used, else after2Sprite once Item023
// (the ladder) is used, else after1Sprite once Item011 (the copper penny) is got, else
// beforeSprite. The penny, the ladder, the mice and the doll by their hole are child behaviours
// of the view that re-enter it when they are done, so this picture follows them.
class Ombrey_05_01_01_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_05_01_01_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("after1Sprite", &Self::after1Sprite);
    t.Field("after2Sprite", &Self::after2Sprite);
    t.Field("after3Sprite", &Self::after3Sprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef after1Sprite;
  engine::SpriteRef after2Sprite;
  engine::SpriteRef after3Sprite;

  void UpdateScreen() override;

 protected:
  // The base refresh only.
  void OnEnable() override { BaseRoomManager::OnEnable(); }
};

}  // namespace escape
