// Room 4, the workshop: the magic cabinet, the automaton inside it and his breast pocket.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: Item012 and Item013 used -> after4Sprite, else Item013 used -> after3Sprite, else
// LogicFlag007 (the push) clear -> after2Sprite, else Item004 (the crank) used -> after1Sprite,
// else beforeSprite. pocketImage (required) corrects the pocket once the cabinet is open: see
// ShowPocket, with the spring taken = Item010 got, the flower in = Item012 used, the hat on =
// Item013 used.
class Tarnwell_04_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_04_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("after1Sprite", &Self::after1Sprite);
    t.Field("after2Sprite", &Self::after2Sprite);
    t.Field("after3Sprite", &Self::after3Sprite);
    t.Field("after4Sprite", &Self::after4Sprite);
    t.Field("pocketImage", &Self::pocketImage).Required();
    t.Field("noWithoutHatSprite", &Self::noWithoutHatSprite);
    t.Field("flowerWithoutHatSprite", &Self::flowerWithoutHatSprite);
    t.Field("springWithHatSprite", &Self::springWithHatSprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef after1Sprite;
  engine::SpriteRef after2Sprite;
  engine::SpriteRef after3Sprite;
  engine::SpriteRef after4Sprite;
  engine::Link<engine::Image> pocketImage;
  engine::SpriteRef noWithoutHatSprite;
  engine::SpriteRef flowerWithoutHatSprite;
  engine::SpriteRef springWithHatSprite;

  void UpdateScreen() override;
};

}  // namespace escape
