// Room 2, the hall's loft wall: ladder, sprout and lily, and the zooms the ladder opens.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: Item007 used -> after3Sprite, else Item003 used -> after2Sprite, else Item031 used ->
// after1Sprite, else beforeSprite. Until the ladder (Item031) stands, zoomLadderBefore; after it,
// zoomLadderAfter and zoomSecondFloor.
class Tarnwell_02_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("after1Sprite", &Self::after1Sprite);
    t.Field("after2Sprite", &Self::after2Sprite);
    t.Field("after3Sprite", &Self::after3Sprite);
    t.Field("zoomLadderBefore", &Self::zoomLadderBefore).Required();
    t.Field("zoomLadderAfter", &Self::zoomLadderAfter).Required();
    t.Field("zoomSecondFloor", &Self::zoomSecondFloor).Required();
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef after1Sprite;
  engine::SpriteRef after2Sprite;
  engine::SpriteRef after3Sprite;
  engine::Link<engine::GameObject> zoomLadderBefore;
  engine::Link<engine::GameObject> zoomLadderAfter;
  engine::Link<engine::GameObject> zoomSecondFloor;

  void UpdateScreen() override;
};

}  // namespace escape
