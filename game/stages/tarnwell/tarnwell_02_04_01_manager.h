// View 2-4-1, above the lily pot: nothing, the sprout, then the bloom whose colours are a clue.
#pragma once

#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: Item007 used -> after2Sprite, else Item003 used -> after1Sprite, else beforeSprite.
class Tarnwell_02_04_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_02_04_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("after1Sprite", &Self::after1Sprite);
    t.Field("after2Sprite", &Self::after2Sprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef after1Sprite;
  engine::SpriteRef after2Sprite;

  void UpdateScreen() override;
};

}  // namespace escape
